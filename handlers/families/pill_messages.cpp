/*
 * Turns pill sub-codes into player notices and stored start times. RunPillMessage picks a handler
 * by sub-code, and the handler takes its fields off the body one by one, so the order of the reads
 * is the message format. Defence pills and the self-training deadline write to
 * HighLevelSkillController, which may be absent, while timed pills go through SkillsPort. Starting
 * a pill stores wb_NowTime and ending one stores 0. Pill numbers arrive counted from 1 and are
 * stored from 0.
 */
#include "handlers/families/pill_messages.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "base/display_text.h"
#include "base/errors.h"
#include "base/file_log.h"
#include "base/globals.h"
#include "base/now_time.h"
#include "handlers/core/social/held_players.h"
#include "platform/clock.h"
#include "ui/ports/skills_port.h"
#include "world/scene/services/high_level_skill.h"

namespace pill188 {

struct PillTexts {
  const char* started;
  const char* ended;
};

constexpr PillTexts kDefencePills[] = {{"烈日丹药效开始 日防加200", "烈日丹药效结束"},
                                       {"月痕丹药效开始 月防加200", "月痕丹药效结束"},
                                       {"星梦丹药效开始 星防加200", "星梦丹药效结束"},
                                       {"寒冰丹药效开始 冰防加200", "寒冰丹药效结束"}};

// The position is the pill number less 1, so the order must stay: number 13, the large
// self-training pill, is entry 12, the slot SelfTrainDeadline stamps.
constexpr PillTexts kTimedPills[] = {{"自修加倍丹药效开始", "自修加倍丹药效结束"},
                                     {"海洋之心药效开始", "海洋之心药效结束"},
                                     {"圣洁之心药效开始", "圣洁之心药效结束"},
                                     {"热血之心药效开始", "热血之心药效结束"},
                                     {"涌泉之心药效开始", "涌泉之心药效结束"},
                                     {"正露丸药效开始", "正露丸药效结束"},
                                     {"战斗狼烟药效开始", "战斗狼烟药效结束"},
                                     {"朝阳无极丹药效开始", "朝阳无极丹药效结束"},
                                     {"烈阳乾坤丹药效开始", "烈阳乾坤丹药效结束"},
                                     {"炽阳扭转丹药效开始", "炽阳扭转丹药效结束"},
                                     {"幸运之星药效开始", "幸运之星药效结束"},
                                     {"无敌幸运之星药效开始", "无敌幸运之星药效结束"},
                                     {"自修加倍丹(大)药效开始", "自修加倍丹(大)药效结束"},
                                     {"无极武卷开始使用", "无极武卷结束使用"},
                                     {"无极铠卷开始使用", "无极铠卷结束使用"},
                                     {"", ""},
                                     {"", ""}};

constexpr int32_t kDefenceBonus = 200;
// Pills 2 to 5, the four hearts, exclude each other.
constexpr uint8_t kFirstHeart = 2, kLastHeart = 5;
constexpr double kLongestDays = 36500;
constexpr const char* kTokens[] = {"根骨令牌", "胆识令牌"};

// Returns a number from 1 to count, so callers may index their table with it less 1. Zero or a
// larger number throws before any notice or state change.
uint8_t ReadPill(FamilyBody& body, size_t count) {
  const uint8_t pill = body.Byte();
  if (pill == 0 || pill > count) throw RangeError("pill " + std::to_string(pill));
  return pill;
}

void DefencePill(FamilyBody& body) {
  const uint8_t pill = ReadPill(body, std::size(kDefencePills));
  const bool started = body.Byte() == 1;
  const PillTexts& texts = kDefencePills[pill - 1];
  // The notice comes before the controller check, so it is given even when there is nowhere to
  // store the effect.
  Notice(started ? texts.started : texts.ended);
  if (!HighLevelSkillController) return;
  Tmev_HighLevelSkill& skill = *HighLevelSkillController;
  skill.buffStart[pill - 1] = started ? wb_NowTime : 0;
  // Buff slots 1-3 raise the sun, moon and star defence sums; slot 4 the ice defence, which the
  // gear's ice sums count from its start time.
  constexpr size_t kSeriesDefences = 3;
  // Pill 1 changes entry 1, pill 2 entry 3 and pill 3 entry 5.
  if (pill <= kSeriesDefences)
    skill.gearSums[2 * size_t(pill - 1) + 1] += started ? kDefenceBonus : -kDefenceBonus;
}

void TimedPill(FamilyBody& body) {
  const uint8_t pill = ReadPill(body, std::size(kTimedPills));
  const bool started = body.Byte() == 1;
  if (started) {
    if (pill >= kFirstHeart && pill <= kLastHeart) {
      // All four hearts are stopped before the new one starts: pill 3 clears slots 1 to 4, then
      // starts slot 2.
      for (uint8_t heart = kFirstHeart; heart <= kLastHeart; ++heart)
        Reach<SkillsPort>().SetPillRunning(heart - 1, 0);
    }
    Reach<SkillsPort>().SetPillRunning(pill - 1, wb_NowTime);
    return Notice(kTimedPills[pill - 1].started);
  }
  Reach<SkillsPort>().StorePill(pill - 1, 0, 0, 0);
  Reach<SkillsPort>().SetPillRunning(pill - 1, 0);
  Notice(kTimedPills[pill - 1].ended);
}

double TodayAsDays() {
  constexpr double kDayMs = 86400000, kDaysTo1970 = 25569;
  // Days since 1970 with their fraction, moved to a day count in which 1970 begins at 25569: noon
  // on 2 January 1970 is 25570.5.
  return double(platform::MillisecondsFromCivil(platform::GetLocalTime())) / kDayMs + kDaysTo1970;
}

void SelfTrainDeadline(FamilyBody& body) {
  const double days = body.Real();
  // NaN and infinities are refused along with negative values, since the number is added to a
  // date; exactly 36500 days still passes.
  if (!std::isfinite(days) || days < 0 || days > kLongestDays) {
    return WriteErrorLog("message 188: a self-training pill duration that is no number of days");
  }
  const double deadline = TodayAsDays() + days;
  if (HighLevelSkillController) {
    HighLevelSkillController->selfTrainDeadline = deadline;
    HighLevelSkillController->timedSlots[12].start = wb_NowTime;
  }
  Notice("自修加倍丹(大)期限至" + DateTimeToText(deadline));
}

void TokenTime(FamilyBody& body) {
  if (body.AtEnd()) return;
  const uint8_t token = body.Byte();
  // An unknown token is passed over without a notice, unlike a bad pill number, which throws.
  if (token == 0 || token > std::size(kTokens)) return;
  const uint16_t minutes = body.Word();
  char text[64];
  // For example, 125 minutes are shown as 2小时5分.
  std::snprintf(text, sizeof text, "效果剩余约%d小时%d分", minutes / 60, minutes % 60);
  Notice(kTokens[token - 1] + std::string(text));
}

}  // namespace pill188

void RunPillMessage(uint8_t sub, FamilyBody& body) {
  using namespace pill188;
  switch (sub) {
    case 91:
      return DefencePill(body);
    case 95:
      return TimedPill(body);
    case 98:
      return SelfTrainDeadline(body);
    case 99:
      return TokenTime(body);
  }
}
