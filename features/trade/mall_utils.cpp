/*
 * Words a duration in days, hours, minutes and seconds, and finds the first slot holding an item
 * id in the own role's third bag.
 */
#include "features/trade/mall_utils.h"

#include "base/text_utils.h"
#include "ui/kit_records.h"
#include "ui/ports/role_port.h"

namespace {

constexpr size_t kBagSlots = 515;
constexpr int32_t kSearchedBag = 3;

}  // namespace

std::string FormatDuration(uint32_t seconds) {
  const std::string text = FormatTimeParts(seconds, {"天", "小时", "分", "秒"});
  return text.empty() ? "无" : text;
}

int32_t FindOwnItemSlot(uint16_t key) {
  const std::vector<KitBagItem> bag = Reach<RolePort>().RoleBag(kSearchedBag);
  // With duplicates the lowest slot wins.
  for (size_t i = 0; i < bag.size() && i < kBagSlots; ++i) {
    if (bag[i].id == key) return int32_t(i);
  }
  return -1;
}
