/*
 * Decides whether an NPC must give up the step cell it drew. NpcStaysOnCell asks the general rule
 * first, then those of the battle kind and map, and the first refusal ends the check. Nothing here
 * changes the fight, but the camp rule draws from the shared random source, so the order of the
 * tests also decides whether a number is used up.
 */
#include "battle/engine/npc_stay_rules.h"

#include "base/list_has.h"
#include "base/shared_random.h"
#include "battle/engine/battle_state.h"
#include "world/men/man_manager.h"

namespace {

constexpr uint8_t kStayPlayerTarget = 1, kStayNpcTarget = 2, kStayObjectTarget = 3;
constexpr uint8_t kStayArenaKind = 14, kStayWarKind = 19, kStayWallKind = 26, kStayHqKind = 5;
constexpr uint8_t kStayZoneKinds[] = {5, 11, 13, 15};
constexpr int32_t kStayFirstHqMap = 9606, kStayLastHqMap = 9613;
constexpr int32_t kFirstZoneMap = 9601, kLastZoneMap = 9603;
constexpr int32_t kBarrierFreeKind = 58120;
constexpr int32_t kStayGuardKinds[] = {44001, 44002, 44008};
constexpr int32_t kFirstCampRuleKind = 47001, kLastCampRuleKind = 49999;
constexpr uint8_t kStayAttackingCamp = 1, kMercenaryCamp = 3;
constexpr int32_t kLastMasterId = 99999999;
// The rows the two camps keep to: the attackers do not fall back above row 85, the others do
// not come forward below row 35, four times in five.
constexpr int32_t kAttackerHoldRow = 85, kDefenderHoldRow = 35;
constexpr int32_t kHoldChance = 5;
// Battle kind 19: the scene and the rows two NPC kinds keep to.
struct WarRowLimit {
  uint16_t scene;
  int32_t kind;
  bool below;  // the NPC stays when the step row is below the limit, else from the limit on
  int32_t row;
};
// In scene 17128 kind 60850 may step to row 52 but not 53; in scene 17129 kind 60851 may step to
// row 68 but not 67.
constexpr WarRowLimit kWarRowLimits[] = {{17128, 60850, false, 53}, {17129, 60851, true, 68}};

bool IsTargetCell(const TLUMEK_Fight& fight, const Human& n, int32_t stepY, int32_t stepX) {
  // Only target kinds 1 and 2 index the merged fighters. An object's index belongs to another
  // array and must not be looked up here.
  if ((n.TargetKind != kStayPlayerTarget && n.TargetKind != kStayNpcTarget) || n.TargetIndex < 0 ||
      n.TargetIndex >= fight.MergedCount()) {
    return false;
  }
  const Human& target = fight.Fighters[size_t(n.TargetIndex)];
  return target.CellY == stepY && target.CellX == stepX;
}

bool ArenaRefuses(const TLUMEK_Fight& fight, const Human& n, int32_t stepY, int32_t stepX) {
  return fight.IsNpcBarrierCellB(stepY, stepX) ||
         (n.NpcKind != kBarrierFreeKind && fight.IsNpcBarrierCellA(stepY, stepX));
}

bool WarRefuses(const TLUMEK_Fight& fight, const Human& n, int32_t stepY, int32_t stepX) {
  if (fight.IsWarNpcBarrierCell(stepY, stepX)) return true;
  const uint16_t scene = OwnManMap();
  for (const WarRowLimit& limit : kWarRowLimits) {
    if (limit.scene != scene || limit.kind != n.NpcKind) continue;
    if (limit.below ? stepY < limit.row : stepY >= limit.row) return true;
  }
  return false;
}

bool HqMapRefuses(const TLUMEK_Fight& fight, const Human& n, int32_t stepY, int32_t stepX) {
  if (fight.InHqClosedArea(stepY, stepX)) return true;
  // A linked mercenary of camp 3 may not enter a buffer row with a higher number than its own;
  // moving along its row or back to a lower one passes.
  return n.Camp == kMercenaryCamp && n.NpcKind == Human::kMercenaryKind && n.LinkId >= 1 &&
         n.LinkId <= kLastMasterId && fight.IsBufferZoneCell(stepY) && stepY > n.CellY;
}

// Each camp holds its side of the field, four times in five.
bool CampHolds(const Human& n, int32_t stepY) {
  // The draw gives 0 to 4 and only 0 lets the step through. It stands last, so no number is drawn
  // unless the rows already speak against the step: from row 80 to 78 draws, from row 90 to 88
  // does not.
  if (n.Camp == kStayAttackingCamp)
    return n.CellY < kAttackerHoldRow && stepY < n.CellY && SharedRandom(kHoldChance) != 0;
  return n.CellY > kDefenderHoldRow && stepY > n.CellY && SharedRandom(kHoldChance) != 0;
}

bool ZoneRefuses(const TLUMEK_Fight& fight, const Human& n, int32_t stepY, int32_t stepX) {
  if (fight.IsSafeZoneCell(stepY) && stepY > n.CellY) return true;
  const bool guard = ListHas(kStayGuardKinds, n.NpcKind);
  const bool campRuled = n.NpcKind >= kFirstCampRuleKind && n.NpcKind <= kLastCampRuleKind;
  if ((guard || campRuled) && CampHolds(n, stepY)) return true;
  // A guard going for an object refuses any step under distance 2, its own cell included.
  if (guard && n.TargetKind == kStayObjectTarget && CellDistance(stepY, stepX, n.CellY, n.CellX) < 2)
    return true;
  // LinkIndex is -1 for an NPC without a master. Linked ones of camp 1 are kept off buffer rows in
  // either direction, unlike in HqMapRefuses.
  return n.LinkIndex != -1 && n.Camp == kStayAttackingCamp && fight.IsBufferZoneCell(stepY);
}

}  // namespace

bool NpcStaysOnCell(const TLUMEK_Fight& fight, const Human& n, int32_t stepY, int32_t stepX) {
  if (IsTargetCell(fight, n, stepY, stepX)) return true;
  const uint8_t kind = fight.BattleKind;
  const int32_t map = fight.MapId;
  if (kind == kStayArenaKind && ArenaRefuses(fight, n, stepY, stepX)) return true;
  if (kind == kStayWarKind && WarRefuses(fight, n, stepY, stepX)) return true;
  if (kind == kStayWallKind && fight.IsWallLineCell(stepY, stepX)) return true;
  if (kind == kStayHqKind && map >= kStayFirstHqMap && map <= kStayLastHqMap &&
      HqMapRefuses(fight, n, stepY, stepX)) {
    return true;
  }
  // Battle kind 5 is also a zone kind, so on maps 9606 to 9613 a step that HqMapRefuses lets pass
  // must still get past ZoneRefuses. Maps 9601 to 9603 bring in the zone rules whatever the battle
  // kind.
  const bool zoneBattle = ListHas(kStayZoneKinds, kind) || (map >= kFirstZoneMap && map <= kLastZoneMap);
  return zoneBattle && ZoneRefuses(fight, n, stepY, stepX);
}
