/*
 * Cuts a checked block of item links off the front of a text into a set, which IsItemLinkListed
 * then searches.
 */
#include "ui/item_links.h"

#include <algorithm>
#include <cstdio>

#include "base/byte_order.h"
#include "base/errors.h"
#include "ui/ports/items_port.h"

ItemLinkRef ItemRefAt(std::string_view bytes) {
  return {LoadLe16(bytes.data()), LoadLe16(bytes.data() + 2), uint8_t(bytes[4])};
}

void ReadItemLinks(ItemLinkSet& links, std::string& text) {
  if (text.empty()) throw RangeError("item links: no count byte");
  const uint8_t count = uint8_t(text[0]);
  if (count > kMaxItemRefs) {
    char message[48];
    std::snprintf(message, sizeof message, "item links: count %u above 5", unsigned(count));
    throw RangeError(message);
  }
  // Two links, for example, take 1 + 2 * 5 = 11 bytes, and the second one starts at offset 6.
  const size_t size = 1 + count * kItemRefSize;
  if (text.size() < size) throw RangeError("item links: the text ends inside a link");
  // A fresh set leaves the slots past the count zeroed, so no link of an earlier line stays
  // behind.
  ItemLinkSet read;
  read.count = count;
  for (uint8_t i = 0; i < count; ++i) {
    read.refs[i] = ItemRefAt(std::string_view(text).substr(1 + i * kItemRefSize, kItemRefSize));
  }
  links = read;
  text.erase(0, size);
}

bool IsItemLinkListed(const ItemLinkSet& links, const ItemLinkRef& ref) {
  // Only the first count slots are valid; the cap keeps the end inside the array.
  const auto end = links.refs.begin() + std::min(links.count, kMaxItemRefs);
  return std::find(links.refs.begin(), end, ref) != end;
}

void ShowItemRef(const ItemLinkRef& ref, int32_t x, int32_t y) {
  Reach<ItemsPort>().ShowItemInfo(ref.item, ref.value, -1, x, y, ref.count);
}
