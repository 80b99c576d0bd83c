// A hall's health follows the life of the NPC standing for it; a building's fall.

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
  OutcomeDecided = 1;
  DestroyBattleObject(npc.LinkIndex, npc.LinkIndex);
  RosterChanged = 1;
  ResultCheckRequest = 1;
}

void TLUMEK_Fight::DestroyBattleObject(int32_t i, int32_t record) {
  constexpr uint8_t kDestroyed = 2;
  BattleObject& o = BattleObjects[size_t(i)];
  // A repeated report of the fall changes nothing more (the standing towers stay counted right).
  if (o.State == kDestroyed) return;
  o.State = kDestroyed;
  if (TowerRange(o.Kind) > 0 && TowerCount >= 1) --TowerCount;
  OpenRectangle(o.Row, o.Col, o.Rows, o.Cols);
  Reach<HousingPort>().SetObjectState(i, kDestroyed, record);
}
