/*
 * Writes a count of game quarters as calendar text by division and remainder, with no limit on the
 * year.
 */
#include "ui/game_date_text.h"

#include <cstdio>

namespace {

constexpr uint32_t kQuartersYear = 34560, kQuartersMonth = 2880, kQuartersDay = 96;
constexpr const char* kDoubleHours[12] = {"子", "丑", "寅", "卯", "辰", "巳",
                                          "午", "未", "申", "酉", "戌", "亥"};

}  // namespace

std::string GameDateText(uint32_t count) {
  char text[64];
  // Year, month and day start at 1 but quarters at 0.
  std::snprintf(text, sizeof text, "Tarvel%u年%u月%u日%s时%u刻", count / kQuartersYear + 1,
                count % kQuartersYear / kQuartersMonth + 1, count % kQuartersMonth / kQuartersDay + 1,
                kDoubleHours[count % kQuartersDay / 8], count % 8);
  return text;
}
