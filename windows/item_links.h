// Item references as chat lines carry them: a message log window keeps those of its current
// line, tells whether a reference is among them, and shows one in the item pop-up.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// [id:2][value:2][count:1], low byte first.
struct ItemRef {
  static constexpr size_t kSize = 5;
  uint16_t id = 0;
  uint16_t value = 0;
  uint8_t count = 0;
  bool operator==(const ItemRef&) const = default;
};

// The references of a log window's current line, in slots 1..count.
struct ItemLinkSlots {
  static constexpr int32_t kMost = 5;
  std::array<ItemRef, kMost + 1> refs{};
  int32_t count = 0;
};

// Takes the text's first byte as the number of references and moves that many references from
// the front of the text into slots 1, 2, ...; the text keeps what follows. RangeError, with the
// slots and the text untouched, for an empty text, a count above 5 or a text shorter than its
// references.
void ReadItemLinks(ItemLinkSlots& slots, std::string& text);
bool IsItemLinkListed(const ItemLinkSlots& slots, const ItemRef& ref);
// The item pop-up for a reference, at the place the log gives.
void ShowItemRef(const ItemRef& ref, int32_t price, int32_t y, int32_t x);
