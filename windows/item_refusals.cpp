/*
 * Decides from an item's id and stored numbers whether an action on it is refused or it may be
 * stored. One check derives an activation state and adds a notice when it refuses; the other looks
 * up the item class and answers silently.
 */
#include "windows/item_refusals.h"

#include <algorithm>
#include <iterator>

#include "base/item_table.h"
#include "ui/kit_link.h"

namespace {

// Gear whose state is (value & 3) x 256 + count; 26098 and 26099 keep it in the value.
constexpr uint16_t kCountStateGear[] = {11178, 12179, 13103, 14093, 15117,
                                        18118, 23053, 24045, 24086};
constexpr uint16_t kValueStateGear[] = {26098, 26099};
// Also the starting value below, so items in neither list count as switched off. For count-state
// gear it is value bits 3 with count 232: 3 x 256 + 232 = 1000.
constexpr int32_t kSwitchedOff = 1000;

template <size_t N>
bool Listed(const uint16_t (&ids)[N], uint16_t id) {
  return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

}  // namespace

bool RefuseActivatedItem(uint16_t id, uint16_t value, uint8_t count) {
  int32_t state = kSwitchedOff;
  // Value 6 and count 10 give 2 x 256 + 10 = 522, which is refused. Any state other than 1000 is,
  // 0 included.
  if (Listed(kCountStateGear, id)) state = (value & 3) * 256 + count;
  if (Listed(kValueStateGear, id)) state = value;
  if (state == kSwitchedOff) return false;
  Kit().AddNotice("该物品已启用，无法执行此动作", 0);
  return true;
}

// Mode 0 bars classes 4, 5, 8, 9 and 12, mode 1 lets class 9 through, and other modes accept every
// class.
bool IsItemKindStorable(uint16_t id, int32_t mode) {
  uint16_t index = 0;
  const uint8_t itemClass = GetItemDef(id, index).ItemClass();
  const bool barred = itemClass == 4 || itemClass == 5 || itemClass == 8 || itemClass == 12;
  if (mode == 0) return !(barred || itemClass == 9);
  if (mode == 1) return !barred;
  return true;
}
