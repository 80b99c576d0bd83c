/*
 * Turns a number of seconds into readable text and finds an item's slot in one of the role's bags.
 */
#include "ui/mall_utils.h"

#include <cstdio>

#include "ui/kit_link.h"

namespace {

constexpr size_t kBagSlots = 515;
constexpr int32_t kSearchedBag = 3;

}  // namespace

std::string FormatDuration(uint32_t seconds) {
  // 3661 seconds give 0, 1, 1, 1 and so "1小时1分1秒", the zero days left out.
  const uint32_t parts[] = {seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60};
  const char* const units[] = {"天", "小时", "分", "秒"};
  std::string text;
  for (size_t i = 0; i < 4; ++i) {
    if (parts[i] == 0) continue;
    char part[32];
    std::snprintf(part, sizeof part, "%u%s", parts[i], units[i]);
    text += part;
  }
  return text.empty() ? "无" : text;
}

int32_t FindOwnItemSlot(uint16_t key) {
  const std::vector<KitBagItem> bag = Kit().RoleBag(kSearchedBag);
  for (size_t i = 0; i < bag.size() && i < kBagSlots; ++i) {
    // The first match wins when several slots hold the same id.
    if (bag[i].id == key) return int32_t(i);
  }
  return -1;
}
