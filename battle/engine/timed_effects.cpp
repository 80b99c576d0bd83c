// The ends of the timed item effects a battle knows: the running shoes of battle kind 15, and
// the berserk pill, the iron pill and the unbalanced shoes of the team kinds 11 and 13.
#include <cstdint>
#include <optional>
#include <string>

#include "base/now_time.h"
#include "base/port.h"
#include "battle/engine/battle_kinds.h"
#include "battle/engine/battle_state.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/war_port.h"
#include "world/role/own_role.h"

namespace {

constexpr uint8_t kRunningShoesKind = 15, kShoesEffect = 8;
constexpr uint32_t kRunningShoesSeconds = 90;
constexpr uint8_t kPlainMoveRange = 4;
constexpr uint8_t kRaceKind = 11, kDuelKind = 13;
constexpr uint32_t kShortLimitMs = 30000, kPillLimitMs = 60000, kShoesLimitMs = 120000;

// Ends the effect once its limit has passed: the notice names who used which item.
bool EndWhenDue(std::optional<TGTime>& timer, uint32_t limitMs, const char* item) {
  if (!timer || timer->ElapsedMs() < limitMs) return false;
  Reach<ChatPort>().AddNotice(timer->Text + "使用" + item + "结束", 0);
  timer.reset();
  return true;
}

}  // namespace

void TLUMEK_Fight::EndTimedEffects() {
  Human& own = Players[0];
  if (BattleKind == kRunningShoesKind && wb_Role1) {
    Twb_Role::TimedItemEffect& effect = wb_Role1->timedItemEffect;
    if (effect.kind == kShoesEffect && (wb_NowTime - effect.start) / 1000 >= kRunningShoesSeconds) {
      own.MoveRange = kPlainMoveRange;
      effect = {};
    }
  }
  if (BattleKind != kRaceKind && BattleKind != kDuelKind) return;
  const bool shortLimits = BattleKind == kRaceKind || IsSiegeMap(MapId);
  const uint32_t pillMs = shortLimits ? kShortLimitMs : kPillLimitMs;
  const uint32_t shoesMs = shortLimits ? kShortLimitMs : kShoesLimitMs;
  EndWhenDue(BerserkTimer, pillMs, "狂暴丹");
  EndWhenDue(IronTimer, pillMs, "铁甲丸");
  if (EndWhenDue(ShoesTimer, shoesMs, "不平衡慢跑鞋") && BattleKind == kDuelKind) {
    if (const std::optional<uint8_t> range = Reach<WarPort>().DuelMoveRange(own.NpcKind))
      own.MoveRange = *range;
  }
}
