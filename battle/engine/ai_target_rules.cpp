#include "battle/engine/ai_target_rules.h"

#include <algorithm>

#include "base/list_has.h"
#include "battle/engine/ai_rule_kinds.h"
#include "battle/engine/battle_state.h"

namespace {

constexpr int32_t kWanderersFirst = 60725, kWanderersLast = 60734;
constexpr int32_t kTallyKeepersFirst = 60720, kTallyKeepersLast = 60723;
constexpr int32_t kArenaNpcsFirst = 56963, kArenaNpcsLast = 56968;

bool RuleLiving(const Human& e) {
  return e.InUse && !e.Dead;
}
bool RuleStanding(const Human& e) {
  return RuleLiving(e) && !e.Hidden;
}

struct RuleScan {
  TLUMEK_Fight& fight;
  Human& n;

  // The first merged entry that passes `pred`, or -1.
  template <class Pred>
  int32_t First(Pred&& pred) const {
    const auto merged = fight.MergedFighters();
    const auto found = std::find_if(merged.begin(), merged.end(), pred);
    return found == merged.end() ? -1 : int32_t(found - merged.begin());
  }
  // A rule that finds nobody leaves the stored target as it was.
  void Take(int32_t index, uint8_t kind) const {
    if (index < 0) return;
    n.TargetIndex = index;
    n.TargetKind = kind;
  }
};

// The arena maps: while no player has struck yet, the last arena NPC of camp 1 met; then the
// camp-1 player who has struck most (ActionCount counts the strikes).
void ChaseOnArena(const RuleScan& s) {
  int32_t best = 0;
  const auto merged = s.fight.MergedFighters();
  for (size_t i = 0; i < merged.size(); ++i) {
    const Human& e = merged[i];
    if (!RuleStanding(e) || e.Camp != 1) continue;
    if (best == 0 && e.NpcKind >= kArenaNpcsFirst && e.NpcKind <= kArenaNpcsLast) {
      s.Take(int32_t(i), TLUMEK_Fight::kNpcTarget);
    } else if (e.ActionCount > best) {
      s.Take(int32_t(i), TLUMEK_Fight::kPlayerTarget);
      best = e.ActionCount;
    }
  }
}

}  // namespace

void ApplyAiTargetRules(TLUMEK_Fight& fight, int32_t slot, int32_t handed) {
  Human& n = fight.Npcs[size_t(slot)];
  const RuleScan s{fight, n};
  const uint8_t battle = fight.BattleKind;
  const int32_t map = fight.MapId;
  if (battle == 13 && map == 136 && n.Camp != 1 && n.NpcKind != 58130)
    s.Take(0, TLUMEK_Fight::kPlayerTarget);
  if (ListHas(ai_rule_kinds::kEscorts, n.NpcKind) && n.FollowOff == 0)
    s.Take(s.First([&](const Human& e) { return !e.Dead && e.ManId == n.LinkId; }),
           TLUMEK_Fight::kPlayerTarget);
  // A guard never strikes the one it guards.
  if (ListHas(ai_rule_kinds::kGuards, n.NpcKind) && n.TargetIndex >= 0 &&
      (n.TargetKind == TLUMEK_Fight::kPlayerTarget || n.TargetKind == TLUMEK_Fight::kNpcTarget) &&
      n.TargetIndex < fight.MergedCount() &&
      fight.Fighters[size_t(n.TargetIndex)].NpcKind == ai_rule_kinds::kGuarded)
    n.TargetIndex = -1;
  if (battle == 23 || battle == 31) {
    s.Take(s.First([&](const Human& e) {
      return RuleStanding(e) && e.Camp != n.Camp && e.ManId < BattleFighters::kNpcIdBase;
    }),
           TLUMEK_Fight::kPlayerTarget);
  }
  if (battle == 14 && n.Camp != 1 && ListHas(ai_rule_kinds::kArenaMaps, map)) ChaseOnArena(s);
  // Without a camp-1 wanderer to go after, the NPC keeps the target it was handed.
  if (battle == 14 && n.Camp != 1 && map == 1713400) {
    const int32_t wanderer = s.First([](const Human& e) {
      return RuleStanding(e) && e.Camp == 1 && e.NpcKind >= kWanderersFirst &&
             e.NpcKind <= kWanderersLast;
    });
    if (wanderer != -1)
      s.Take(wanderer, TLUMEK_Fight::kNpcTarget);
    else
      n.TargetIndex = handed;
  }
  if (battle == 3 && (map == 19002 || map == 19003) && n.Camp != 1)
    s.Take(s.First([](const Human& e) { return RuleLiving(e) && e.HoldsTally; }),
           TLUMEK_Fight::kPlayerTarget);
  if (battle == 14 && ListHas({127501, 127502, 127505, 211600}, map)) {
    if (const int32_t quarry = ai_rule_kinds::PairedQuarryKind(map, n.NpcKind))
      s.Take(fight.FindFighterByKind(quarry), TLUMEK_Fight::kNpcTarget);
  }
  if (battle == 14 && map == 1713200 && n.NpcKind >= kTallyKeepersFirst &&
      n.NpcKind <= kTallyKeepersLast) {
    // The tally's lead id names the fighter this kind of NPC goes after (0: none).
    const int32_t chosen = fight.Tallies[size_t(n.NpcKind - kTallyKeepersFirst)][0].Spare;
    s.Take(s.First([chosen](const Human& e) {
      return RuleLiving(e) && e.NpcKind != 0 && e.NpcKind == chosen;
    }),
           TLUMEK_Fight::kPlayerTarget);
  }
}
