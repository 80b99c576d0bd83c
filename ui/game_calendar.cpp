/*
 * Turns a count of game quarters into calendar text by division and remainder against fixed unit
 * sizes, and throws RangeError when the year shown would pass 256.
 */
#include "ui/game_calendar.h"

#include <cstdio>

#include "base/errors.h"

namespace {

constexpr uint32_t kQuartersPerYear = 34560;
constexpr uint32_t kQuartersPerMonth = 2880;
constexpr uint32_t kQuartersPerDay = 96;
constexpr uint32_t kQuartersPerHour = 8;
constexpr const char* kBranches[12] = {"子", "丑", "寅", "卯", "辰", "巳",
                                       "午", "未", "申", "酉", "戌", "亥"};

}  // namespace

std::string FormatGameTime(uint32_t time) {
  const uint32_t years = time / kQuartersPerYear;
  if (years > 255) {
    char message[64];
    std::snprintf(message, sizeof message, "FormatGameTime: %u years", years);
    throw RangeError(message);
  }
  // Each remainder drops the larger units: 37547 gives year 2, month 2, day 2, then 11 quarters,
  // which are 丑 (11 / 8 = 1) and quarter 3.
  const uint32_t month = time % kQuartersPerYear / kQuartersPerMonth + 1;
  const uint32_t day = time % kQuartersPerMonth / kQuartersPerDay + 1;
  const uint32_t quarter = time % kQuartersPerDay;
  char text[64];
  std::snprintf(text, sizeof text, "Tarvel%u年%u月%u日%s时%u刻", years + 1, month, day,
                kBranches[quarter / kQuartersPerHour], quarter % kQuartersPerHour);
  return text;
}
