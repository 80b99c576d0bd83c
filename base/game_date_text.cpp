#include "base/game_date_text.h"

namespace {

constexpr uint32_t kQuartersYear = 34560, kQuartersMonth = 2880, kQuartersDay = 96;
constexpr const char* kDoubleHours[] = {"子", "丑", "寅", "卯", "辰", "巳",
                                        "午", "未", "申", "酉", "戌", "亥"};

}  // namespace

std::string GameDateText(uint32_t quarters) {
  const uint32_t inDay = quarters % kQuartersDay;
  return "Tarvel" + std::to_string(quarters / kQuartersYear + 1) + "年" +
         std::to_string(quarters % kQuartersYear / kQuartersMonth + 1) + "月" +
         std::to_string(quarters % kQuartersMonth / kQuartersDay + 1) + "日" +
         kDoubleHours[inDay / 8] + "时" + std::to_string(inDay % 8) + "刻";
}
