/*
 * Turns a count of quarters into calendar text with years of 12 months, months of 30 days and days
 * of 96 quarters. Years, months and days count from 1, the quarters within a double hour from 0.
 */
#include "base/game_date_text.h"

namespace {

constexpr uint32_t kQuartersYear = 34560, kQuartersMonth = 2880, kQuartersDay = 96;
constexpr const char* kDoubleHours[] = {"子", "丑", "寅", "卯", "辰", "巳",
                                        "午", "未", "申", "酉", "戌", "亥"};

std::string PaddedSmallNumber(uint32_t n) {
  // The blank keeps one-digit numbers as wide as two-digit ones.
  return (n <= 9 ? " " : "") + std::to_string(n);
}

std::string DoubleHourText(uint32_t quarters) {
  const uint32_t inDay = quarters % kQuartersDay;
  return std::string(kDoubleHours[inDay / 8]) + "时" + std::to_string(inDay % 8) + "刻";
}

}  // namespace

// 37545 = 34560 + 2880 + 96 + 9 gives year 2, month 2, day 2; the remaining 9 is 丑时1刻.
std::string GameDateText(uint32_t quarters) {
  return "Tarvel" + std::to_string(quarters / kQuartersYear + 1) + "年" +
         std::to_string(quarters % kQuartersYear / kQuartersMonth + 1) + "月" +
         std::to_string(quarters % kQuartersMonth / kQuartersDay + 1) + "日" +
         DoubleHourText(quarters);
}

std::string GameMonthDayText(uint32_t quarters) {
  return PaddedSmallNumber(quarters % kQuartersYear / kQuartersMonth + 1) + "月" +
         PaddedSmallNumber(quarters % kQuartersMonth / kQuartersDay + 1) + "日" +
         DoubleHourText(quarters);
}
