// The object stalls: a stall that a man sets out on the map, its goods laid out on the ground
// around it by its style, and its owner marked as keeping a stall. The stall lists of the
// server's resource family place and take them away.
#pragma once

#include <cstdint>
#include <vector>

class TVorn_ItemNpcManager;
struct PlacedObject;

// One piece of a stall's goods: the picture byte and the item.
struct StallGoodsRecord {
  uint8_t picture = 0;
  uint16_t item = 0;
};

// The stall at the server point (x, y) of a man on the map: its first ten goods as ground items
// by the style's layout, the stall object, and the man marked and turned to the front. A stall
// the owner already has is replaced.
void AddManStall(TVorn_ItemNpcManager& registry, int32_t owner, int32_t x,
                 const std::vector<StallGoodsRecord>& goods, uint8_t value, uint8_t style,
                 int32_t y);
// As AddManStall for a stall that carries the messages and owner name staged in the registry;
// the man, when he is on the map, is marked but not turned.
void AddStall(TVorn_ItemNpcManager& registry, int32_t owner, int32_t x,
              const std::vector<StallGoodsRecord>& goods, uint8_t value, uint8_t style, int32_t y);
// The owner's stall object and goods go; his mark too, and for the own character the control
// bar's own-stall flag.
void RemoveStall(TVorn_ItemNpcManager& registry, int32_t owner);

// The RGB565 colour of a stall's messages by its style (1-10); a new stall's red for another.
uint16_t StallMessageColour(uint8_t style);

// The stall's style picture at its origin and the sign at its second point, colour-keyed and
// never picked: a stall takes no clicks, its goods do.
void DrawStall(const PlacedObject& stall, int32_t viewX, int32_t viewY);
// The owner label (names shown or Ctrl held) and the balloon with the current message, the next
// one every 3 s.
void DrawStallMessages(PlacedObject& stall, int32_t viewX, int32_t viewY);
