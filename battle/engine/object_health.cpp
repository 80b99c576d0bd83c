// A hall's health follows the life of the NPC standing for it.
#include "base/port.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/siege_kinds.h"
#include "ui/ports/housing_port.h"

void TLUMEK_Fight::UpdateObjectHealth(int32_t npcSlot, int32_t life) {
  if (npcSlot < 0 || npcSlot >= kSlots) return;
  const Human& npc = Npcs[size_t(npcSlot)];
  if (!IsHallKind(npc.NpcKind) || npc.LinkIndex < 0 || npc.LinkIndex >= kBattleObjects) return;
  BattleObject& o = BattleObjects[size_t(npc.LinkIndex)];
  constexpr int32_t kFull = 35;
  const int32_t share = npc.MaxLife / kFull > 0 ? npc.MaxLife / kFull : 1;
  o.Health = life / share;
  if (o.Health == 0 && life > 0) o.Health = 1;
  if (life == npc.MaxLife) o.Health = kFull;
  if (o.Health > 0) return;
  constexpr uint8_t kDestroyed = 2;
  o.State = kDestroyed;
  OutcomeDecided = 1;
  OpenRectangle(o.Row, o.Col, o.Rows, o.Cols);
  Reach<HousingPort>().SetObjectState(npc.LinkIndex, kDestroyed, npc.LinkIndex);
  RosterChanged = 1;
  ResultCheckRequest = 1;
}
