/*
 * Unpacks the item references at the front of a chat line into a log window's slots, looks
 * references up there and passes one on to the item pop-up. ReadItemLinks has to run first for a
 * line, since the lookup searches what it stored.
 */
#include "windows/item_links.h"

#include <algorithm>
#include <cstdio>

#include "base/byte_order.h"
#include "base/errors.h"
#include "ui/kit_link.h"

void ReadItemLinks(ItemLinkSlots& slots, std::string& text) {
  if (text.empty()) throw RangeError("ReadItemLinks: no reference count");
  // Read as unsigned, so a byte of 200 is a count of 200 and fails the limit instead of turning
  // negative.
  const int32_t count = uint8_t(text[0]);
  const size_t needed = 1 + size_t(count) * ItemRef::kSize;
  // Checked before anything is written, so a throw leaves slots and text as they were. Two
  // references need 1 + 2 x 5 = 11 bytes.
  if (count > ItemLinkSlots::kMost || text.size() < needed) {
    char message[96];
    std::snprintf(message, sizeof message, "ReadItemLinks: %d references in %d bytes",
                  int(count), int(text.size()));
    throw RangeError(message);
  }
  for (int32_t i = 0; i < count; ++i) {
    // With two references they start at bytes 1 and 6.
    const char* at = text.data() + 1 + size_t(i) * ItemRef::kSize;
    slots.refs[size_t(i + 1)] = {LoadLe16(at), LoadLe16(at + 2), uint8_t(at[4])};
  }
  slots.count = count;
  text.erase(0, needed);
}

bool IsItemLinkListed(const ItemLinkSlots& slots, const ItemRef& ref) {
  // Slot 0 is skipped because references start at 1. The clamp keeps the search inside the array
  // whatever count holds.
  const auto first = slots.refs.begin() + 1;
  return std::find(first, first + std::clamp(slots.count, 0, ItemLinkSlots::kMost), ref) !=
         first + std::clamp(slots.count, 0, ItemLinkSlots::kMost);
}

void ShowItemRef(const ItemRef& ref, int32_t price, int32_t y, int32_t x) {
  // The pop-up takes x before y, the reverse of this function's own parameters.
  Kit().ShowItemInfo(ref.id, ref.value, price, x, y, ref.count);
}
