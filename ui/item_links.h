// Item references as chat lines carry them: the links a received line announces in its header,
// the test of a link against them, and the item pop-up a link of the message log opens.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Item id, a 16-bit value and a count byte; in a text an item link is the byte 0 followed by
// these five bytes, little-endian.
struct ItemLinkRef {
  uint16_t item = 0;
  uint16_t value = 0;
  uint8_t count = 0;
  bool operator==(const ItemLinkRef&) const = default;
};

inline constexpr size_t kItemRefSize = 5;
inline constexpr uint8_t kMaxItemRefs = 5;

// The references a log window holds for the line being added.
struct ItemLinkSet {
  uint8_t count = 0;
  std::array<ItemLinkRef, kMaxItemRefs> refs{};
};

// The reference in the first five bytes (which the caller guarantees).
ItemLinkRef ItemRefAt(std::string_view bytes);

// Takes the count byte and that many references off the front of the text into the set.
// RangeError for an empty text, a count above 5 or a text shorter than its references; the set
// and the text are then unchanged.
void ReadItemLinks(ItemLinkSet& links, std::string& text);
bool IsItemLinkListed(const ItemLinkSet& links, const ItemLinkRef& ref);
// Opens the item information pop-up for the reference beside the screen point.
void ShowItemRef(const ItemLinkRef& ref, int32_t x, int32_t y);
