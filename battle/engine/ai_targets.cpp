// Which fighter an NPC goes after: the searches bounded by its profile's sight, then the fixed
// rules of particular kinds, battle kinds and maps, then the checks on the kept target.
#include <algorithm>
#include <cstdint>

#include "base/id_ranges.h"
#include "base/list_has.h"
#include "battle/engine/ai_rule_kinds.h"
#include "battle/engine/battle_kinds.h"
#include "battle/engine/battle_state.h"

namespace {

// Never a target of the siege kinds: mercenaries, fellow siege pieces and the like.
constexpr IdRange kSiegeSpared[] = {{Human::kMercenaryKind, Human::kMercenaryKind},
                                    {38286, 38286},
                                    {44003, 44007},
                                    {44009, 44999},
                                    {41391, 41399}};
constexpr int32_t kFirstNpcId = 100000000;
constexpr uint8_t kWeakestStance = 1, kStrongestStance = 2;
constexpr int32_t kGuardLeash = 8;

// Cells taken off the distance in the default search, so these kinds are noticed from farther: a
// 50001 standing 12 cells away counts as 4 and beats a fighter at 5.
int32_t HullReach(int32_t kind) {
  if (kind == 50001 || kind == 50002) return 8;
  return kind == 50003 ? 3 : 0;
}

}  // namespace

// Camp 0 on either side rules out enmity. Under rule mode 1 a target at life 1 or less no longer
// counts, and a mode above 1 leaves no enemies.
bool TLUMEK_Fight::IsAiEnemy(const Human& n, const Human& e) const {
  if (!e.InUse || e.Dead || e.Hidden) return false;
  if (e.Camp == n.Camp || e.Camp == 0 || n.Camp == 0 || IsSafeZoneCell(e.CellY)) return false;
  const uint8_t mode = CampRules[0].RuleMode;
  return mode == 0 || (mode == 1 && e.Life > 1);
}

// Works in three stages: one search picked by kind or stance, then the fixed rules, which may
// replace its pick, then the checks that keep or drop it. Returns a merged index or -1, which
// AiDecide stores as TargetIndex for the next turn to read back here.
int32_t TLUMEK_Fight::AiChooseAction(int32_t slot, int32_t& distance) {
  Human& n = Npcs[size_t(slot)];
  const auto& profile = n.AiProfileCopy;
  const int32_t count = MergedCount();
  // The sight range is the first bound and each pick tightens it; the comparisons use <=, so a
  // later candidate at the same distance can still replace the pick.
  int32_t best = profile[kAiSightRange];
  int32_t target = -1;
  const auto dist = [&](const Human& e) {
    return CellDistance(e.CellY, e.CellX, n.CellY, n.CellX);
  };
  if (ListHas(kSiegePieceKinds, n.NpcKind)) {
    for (int32_t i = count - 1; i >= 0; --i) {
      const Human& e = Fighters[size_t(i)];
      if (!IsAiEnemy(n, e) || (e.ManId > kFirstNpcId && InRanges(kSiegeSpared, e.NpcKind)))
        continue;
      const int32_t d = dist(e);
      if (d <= best) {
        best = d;
        target = i;
      }
      // Among the players only the first one met from the top is compared.
      if (i <= PlayerCount && target != -1) break;
    }
  } else if (n.AiBehaviour == kWeakestStance || n.AiBehaviour == kStrongestStance) {
    const bool weakest = n.AiBehaviour == kWeakestStance;
    // A candidate must be at least as near and at least as weak (or strong) as the pick so far: in
    // the weakest stance, after life 500 at 6 cells, life 300 at 7 cells is refused.
    int32_t bound = weakest ? 999999999 : 0;
    for (int32_t i = 0; i < count; ++i) {
      const Human& e = Fighters[size_t(i)];
      if (!IsAiEnemy(n, e)) continue;
      const int32_t d = dist(e);
      if (d <= best && (weakest ? e.Life <= bound : e.Life >= bound)) {
        best = d;
        bound = e.Life;
        target = i;
      }
    }
  } else {
    for (int32_t i = 0; i < count; ++i) {
      const Human& e = Fighters[size_t(i)];
      if (!IsAiEnemy(n, e) || IsWallLineCell(e.CellY, e.CellX)) continue;
      const int32_t d = dist(e) - HullReach(e.NpcKind);
      if (d <= best) {
        best = d;
        target = i;
      }
    }
  }
  // A rule's pick ignores the sight range and overrides earlier ones, so the order of the rules is
  // their priority and the last match wins. An index of -1 leaves the choice alone.
  const auto take = [&](int32_t f) {
    if (f < 0) return;
    target = f;
    best = dist(Fighters[size_t(f)]);
  };
  const auto firstWhere = [&](auto&& pred) {
    for (int32_t i = 0; i < count; ++i) {
      if (pred(Fighters[size_t(i)])) return i;
    }
    return -1;
  };
  const auto standing = [](const Human& e) { return e.InUse && !e.Dead && !e.Hidden; };
  const Human& own = Players[0];
  if (BattleKind == 13 && MapId == 136 && n.Camp != 1 && n.NpcKind != 58130)
    take(firstWhere([&](const Human& e) { return standing(e) && e.NpcKind == own.NpcKind; }));
  if (ListHas(ai_rule_kinds::kEscorts, n.NpcKind) && n.FollowOff == 0)
    take(firstWhere([&](const Human& e) { return !e.Dead && e.ManId == n.LinkId; }));
  if (ListHas({23, 27, 28, 29, 31}, BattleKind)) {
    take(firstWhere([&](const Human& e) {
      return e.InUse && !e.Dead && e.Camp != n.Camp && e.ManId < kFirstNpcId;
    }));
  }
  if (ListHas(ai_rule_kinds::kGuards, n.NpcKind)) {
    const int32_t keeper = FindFighterByKind(ai_rule_kinds::kGuarded);
    if (keeper != -1) {
      // Too far from the one it guards, the guard walks back to it without striking.
      const bool far = dist(Fighters[size_t(keeper)]) > kGuardLeash;
      if (far) take(keeper);
      // StrikeGated tests this flag in the copy. It is written in both cases, so a guard back
      // within 8 cells is no longer held back by it.
      n.AiProfileCopy[kAiPassive] = far ? 1 : 0;
      AiProfiles[size_t(slot)][kAiPassive] = far ? 1 : 0;
    }
  }
  if (n.NpcKind == 60444) take(FindFighterByKind(60442));
  if (BattleKind == 14) {
    if (const int32_t quarry = ai_rule_kinds::PairedQuarryKind(MapId, n.NpcKind))
      take(FindFighterByKind(quarry));
    if (ListHas({645500, 645600, 819100}, MapId) && n.Camp != 1 &&
        ListHas({58153, 58158, 58161}, n.NpcKind)) {
      take(firstWhere([&](const Human& e) { return standing(e) && e.NpcKind == 58143; }));
    }
    // The arena maps chase the player who has struck most (ActionCount): the last one counted.
    if (ListHas(ai_rule_kinds::kArenaMaps, MapId) && n.Camp != 1) {
      for (int32_t i = 0; i < std::min<int32_t>(PlayerCount, kSlots); ++i) {
        const Human& p = Players[size_t(i)];
        if (standing(p) && p.ActionCount > 0) take(i);
      }
    }
    if (MapId == 1713400 && n.NpcKind >= 60725 && n.NpcKind <= 60734) target = -1;
  }
  if (BattleKind == 3 && (MapId == 19002 || MapId == 19003) && n.Camp != 1)
    take(firstWhere([](const Human& e) { return e.InUse && !e.Dead && e.HoldsTally; }));

  // Set before the stored target can step in, so it may then still hold the sight range;
  // AiExecuteAction measures again from TargetIndex.
  distance = best;
  const bool fighterTarget = n.TargetKind == kPlayerTarget || n.TargetKind == kNpcTarget;
  if (fighterTarget && n.TargetIndex >= 0 && n.TargetIndex < count) {
    const Human& old = Fighters[size_t(n.TargetIndex)];
    // With sight 5 and pursuit 12, a stored target now 9 cells away is kept though the search
    // missed it; at 13 the pursuit check drops it.
    if (target == -1 && old.InUse && !old.Dead) target = n.TargetIndex;
    // A target that died is dropped even for a new one: the next turn chooses afresh.
    if (old.Dead) {
      n.TargetIndex = -1;
      target = -1;
    }
  }
  if (profile[kAiTargets] == 0) target = -1;
  if (target != -1 && dist(Fighters[size_t(target)]) > profile[kAiPursuitRange]) target = -1;
  // Players come first in the merged list, so the index alone tells the kind.
  if (target != -1) n.TargetKind = target < PlayerCount ? kPlayerTarget : kNpcTarget;
  return target;
}
