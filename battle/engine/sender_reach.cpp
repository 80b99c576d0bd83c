// The battle command sender's reach reports: fighters a zone object reaches (241), zone objects
// an attack strikes (242), a zone object's action (243), scene elements struck at sea (246).
#include <cstdint>
#include <deque>
#include <string>

#include "base/file_log.h"
#include "base/list_has.h"
#include "base/shared_random.h"
#include "battle/engine/battle_kinds.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/sender_parts.h"
#include "battle/engine/siege_kinds.h"

namespace {

constexpr size_t kMostElements = 6;
constexpr uint8_t kTrap = 3, kBurning = 5;

bool Attacking(const Human& f) {
  return f.InUse != 0 && f.Dead == 0 && f.CurrentAction >= 2 && f.CurrentAction <= 5;
}

BattleObject* ObjectAt(TLUMEK_Fight& fight, int32_t index, uint8_t code) {
  if (index >= 0 && index < kBattleObjects) return &fight.BattleObjects[size_t(index)];
  WriteClientLog("battle message " + std::to_string(code) + " for object " + std::to_string(index) +
                 " outside 0..1500: nothing sent");
  return nullptr;
}

// The area of the NPC's action covers the cell.
bool InNpcArea(const TLUMEK_Fight& fight, const Human& npc, int32_t slot, int32_t row,
               int32_t column) {
  const GridPoint aim{npc.AimCellY, npc.AimCellX};
  return fight.InEffectArea({row, column}, aim, aim, npc.CurrentAction, 2, slot);
}

void SendList(TLUMEK_Fight& fight, uint8_t code, int32_t source, const std::deque<int32_t>& ids) {
  BattlePayload p;
  p.Long(source).Stamp(fight).Check(code);
  for (const int32_t id : ids) p.Long(id);
  QueueBattleMessage(code, p.str());
}

// The fighter of another camp than the object's that the trap's or the fire's cell holds.
int32_t VictimOf(const TLUMEK_Fight& fight, const BattleObject& o, uint8_t subject) {
  const auto fighters = fight.MergedFighters();
  for (int32_t i = 0; i < int32_t(fighters.size()); ++i) {
    const Human& h = fighters[size_t(i)];
    if (h.InUse == 0 || h.Dead != 0 || h.Camp == o.Camp) continue;
    if (subject == kTrap) {
      if (h.CellY == o.Row && h.CellX == o.Col && fight.FighterVisible(i)) return h.ManId;
    } else if (h.Hidden == 0 && h.CellY == o.TargetRow && h.CellX == o.TargetCol) {
      // A fighter the last life message hit is passed over one time in four.
      if (h.DamageColumnStep == 0 || SharedRandom(4) != 0) return h.ManId;
    }
  }
  return 0;
}

}  // namespace

// Subject 3: a sprung trap, 5: a burning object; value: the object's index.
void Send241(TLUMEK_Fight& fight, uint8_t subject, int32_t value) {
  const uint8_t k = fight.BattleKind;
  if ((k >= 11 && k <= 14) || (k >= 23 && k <= 27) || k == 30) return;
  const BattleObject* o = ObjectAt(fight, value, 241);
  if (!o) return;
  std::deque<int32_t> ids;
  const bool acting = o->InUse != 0 && o->State != 2 && o->FireState >= 2 && o->FireState <= 5;
  // The trap's anchor must be a cell a fighter can stand on.
  const bool anchorUsable = fight.IsObjectAnchorCell(value, o->Row, o->Col);
  if (acting &&
      ((subject == kTrap && IsTrapKind(o->Kind) && anchorUsable) || subject == kBurning)) {
    if (const int32_t victim = VictimOf(fight, *o, subject)) ids.push_back(victim);
  }
  SendList(fight, 241, o->Id, ids);
}

void Send242(TLUMEK_Fight& fight, uint8_t subject, int32_t value) {
  const bool zoneKind = fight.IsObjectiveBattle();
  Human* f = subject == 0 ? &fight.Players[0] : SenderNpc(fight, value, 242);
  if (!f) return;
  if (subject == 0 && zoneKind) {
    if (fight.ZoneHit != 1) return;
    fight.ZoneHit = 0;
    BattlePayload p;
    p.Long(f->ManId).Stamp(fight).Check(242).Word(f->TargetCellX).Word(f->TargetCellY);
    return QueueBattleMessage(242, p.str());
  }
  if (subject != 0 && fight.NpcThinker == 0) return;
  std::deque<int32_t> ids;
  if (Attacking(*f)) {
    for (int32_t i = 0; i < fight.ObjectCount && i < kBattleObjects; ++i) {
      const BattleObject& o = fight.BattleObjects[size_t(i)];
      if (o.InUse == 0 || o.State == 2 || o.Camp == f->Camp || o.Number == 0) continue;
      if (IsTrapKind(o.Kind)) continue;
      const bool struck =
          subject == 0 ? o.InEffectMark != 0 : InNpcArea(fight, *f, value, o.Row, o.Col);
      if (!struck) continue;
      if (IsGateKind(o.Kind))
        ids.push_front(o.Id);
      else
        ids.push_back(o.Id);
    }
  }
  SendList(fight, 242, f->ManId, ids);
}

// Subject 3, value: the index of the object that acts.
void Send243(TLUMEK_Fight& fight, uint8_t subject, int32_t value) {
  BattlePayload p;
  if (subject == kTrap && !ListHas({11, 12, 13, 15, 23, 24, 25, 26, 28, 31}, fight.BattleKind)) {
    const BattleObject* o = ObjectAt(fight, value, 243);
    if (!o) return;
    p.Long(o->Id).Byte(o->FireState).Byte(o->TargetRow).Byte(o->TargetCol);
  }
  QueueBattleMessage(243, p.str());
}

void Send246(TLUMEK_Fight& fight, uint8_t subject, int32_t value) {
  Human* f = subject == 0 ? &fight.Players[0] : SenderNpc(fight, value, 246);
  if (!f || (subject != 0 && fight.NpcThinker == 0)) return;
  std::deque<int32_t> ids;
  if (Attacking(*f)) {
    for (int32_t i = 0; i < fight.LargeObjectCount && i < kLargeObjects; ++i) {
      const LargeObject& e = fight.LargeObjects[size_t(i)];
      if (e.InUse == 0 || e.State == 2 || e.Camp == f->Camp || e.Id == 0) continue;
      const bool struck =
          subject == 0 ? e.InEffectMark != 0 : InNpcArea(fight, *f, value, e.Row, e.Col);
      if (struck && ids.size() < kMostElements) ids.push_back(e.Id);
    }
  }
  SendList(fight, 246, f->ManId, ids);
}
