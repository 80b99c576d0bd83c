// The two per-fighter target marks: MarkA, the fighter covers the aimed cell; MarkB, it is a
// valid target inside the pending command's effect area; and TargetInRange of race battles.
#include "battle/engine/battle_state.h"
#include "battle/engine/siege_kinds.h"

namespace {

bool IsSiegeKind(uint8_t kind) {
  return kind == 5 || kind == 11 || kind == 13 || kind == 15;
}

}  // namespace

// Command 17 aims at friends only with sub-commands 1 to 3; with another sub-command it aims at
// the other camps.
bool TLUMEK_Fight::PendingAimsAtFriends() const {
  return PendingCommand == 6 || (PendingCommand == 17 && PendingSubCommand >= 1 &&
                                 PendingSubCommand <= 3);
}

// Both sides of the comparison are booleans: a friendly command wants the own fighter's camp, any
// other command wants a different one.
bool TLUMEK_Fight::IsValidTarget(const Human& h) const {
  return (h.Camp == Players[0].Camp) == PendingAimsAtFriends();
}

// Looks outward from the NPC's cell both up-left and down-right, and lets the hull test decide
// which of those cells it really covers. One marked cell is enough.
bool TLUMEK_Fight::NpcInEffect(int32_t npc) const {
  if (npc < 0 || npc >= kSlots) return false;
  const Human& n = Npcs[size_t(npc)];
  const int32_t y = n.CellY, x = n.CellX, last = LastCell();
  auto hit = [&](int32_t row, int32_t column) {
    return CellRecordAt(row, column).EffectMark != 0 && HullContainsCell(npc, row, column);
  };
  for (int32_t a = 0; a <= n.FootprintA; ++a) {
    for (int32_t b = 0; b <= n.FootprintB; ++b) {
      // The bounds tests stand first so that the short circuit keeps hit from reading a record off
      // the grid.
      if (y - a >= 0 && x - b >= 0 && hit(y - a, x - b)) return true;
      if (y + a <= last && x + b <= last && hit(y + a, x + b)) return true;
    }
  }
  return false;
}

void TLUMEK_Fight::UpdateFighterMarks() {
  // The old value is kept because the flag is rebuilt from 0 below, and the last step acts only on
  // a change.
  const uint8_t before = TargetInRange;
  TargetInRange = 0;
  const bool race = IsRaceBattle();
  auto inReach = [this](const Human& h) {
    return InGrid(h.CellY, h.CellX) && CellRecordAt(h.CellY, h.CellX).RangeMark != 0 &&
           IsValidTarget(h);
  };
  for (int32_t i = 0; i < PlayerCount && i < kSlots; ++i) {
    Human& p = Players[size_t(i)];
    // A skipped fighter keeps the marks it had, since nothing here clears them. The own fighter is
    // also skipped until it has arrived.
    if (!p.InUse || p.Dead || (i == 0 && p.Arrived == 0)) continue;
    // Slot 0 is left out: with a friendly command the own fighter would match its own camp and
    // count as a target.
    if (race && TargetInRange == 0 && i != 0 && inReach(p)) TargetInRange = 1;
    p.MarkA = p.CellY == AimY && p.CellX == AimX ? 1 : 0;
    p.MarkB = InGrid(p.CellY, p.CellX) && CellRecordAt(p.CellY, p.CellX).EffectMark != 0 &&
                      IsValidTarget(p)
                  ? 1
                  : 0;
  }
  for (int32_t i = 0; i < NpcCount && i < kSlots; ++i) {
    Human& n = Npcs[size_t(i)];
    if (!n.InUse || n.Dead) continue;
    if (race && TargetInRange == 0 && inReach(n)) TargetInRange = 1;
    // The footprint reaches up and left from the NPC's cell: with CellY 20 and FootprintA 2 it
    // spans rows 18 to 20. This is only a first filter, as the hull test must also agree.
    const bool inFootprint = AimY >= n.CellY - n.FootprintA && AimY <= n.CellY &&
                             AimX >= n.CellX - n.FootprintB && AimX <= n.CellX;
    n.MarkA = (inFootprint || InForwardExtent(i, AimY, AimX)) && HullContainsCell(i, AimY, AimX);
    const BattleObject* object = n.LinkIndex >= 0 && size_t(n.LinkIndex) < BattleObjects.size()
                                     ? &BattleObjects[size_t(n.LinkIndex)]
                                     : nullptr;
    // A hall in a siege kind takes its mark from the linked battle object, with no test of cells
    // or camp here.
    if (IsSiegeKind(BattleKind) && object && IsHallKind(object->Kind))
      n.MarkB = object->InEffectMark != 0 ? 1 : 0;
    else
      n.MarkB = NpcInEffect(i) && IsValidTarget(n) ? 1 : 0;
  }
  const bool aimsAtTargets = (PendingCommand >= 2 && PendingCommand <= 6) || PendingCommand == 27;
  if (IsSiegeKind(BattleKind) && TargetInRange != before && aimsAtTargets) UpdateObjectSeeThrough();
}
