// The items lying on the ground of the map, in the ground-item manager's 10,000 slots: dropped by
// men, shown by the server, landed from the gift showers, and the goods of placed stalls. The
// server's ground messages fill, confirm and remove them through the state each item keeps; the
// player carries one onto the own man to ask for it (ground_item_use.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "base/globals.h"
#include "world/scene/map/map_drawable.h"

class Twb_GroundItem final : public MapDrawable {
 public:
  static constexpr uint8_t kLying = 0;
  static constexpr uint8_t kPickUpAsked = 1;      // hidden until the server answers
  static constexpr uint8_t kOwnDropWaiting = 16;  // the own drop, shown before the server has it
  static constexpr uint8_t kStallBase = 20;       // 20 + n: the goods of stall slot n (from 1)
  static constexpr uint8_t kGiftKind = 200;       // gifts and stall goods

  // ---- The player's hand (ground_item_use.cpp) ----
  MapObjectKind DrawKind() const override { return MapObjectKind::kGroundItem; }
  // The icon at its place less the view; the mouse on one of its pixels makes it the object
  // under the mouse.
  void Draw(int32_t viewX, int32_t viewY) override;
  // The item's name over it: green, red for stall goods.
  void DrawName() override;
  // A press: a stall's goods open the stall; a lying item goes onto the cursor.
  void Click();
  // The button let go over `underMouse`: off the cursor, and onto the own man it is asked for.
  void Release(const void* underMouse);

  uint16_t X = 0, Y = 0;  // map pixels
  uint8_t Kind = 0;       // the kind byte the server reports
  uint8_t State = kLying;
  uint8_t Carried = 0;  // 1 while on the cursor
  int32_t Owner = 0;    // the owner of a stall's goods
  uint16_t ItemId = 0;
  uint16_t Value = 0;
};

class Twb_GdItemManager {
 public:
  static constexpr int32_t kSlots = 10000;

  // A lying item in the first hole below Used, else in slot Used; nothing when all are used.
  Twb_GroundItem* AddItem(uint16_t itemId, uint16_t value, uint8_t kind, uint16_t y, uint16_t x);
  // As AddItem; owner -1 is the own role's drop (state 16, no owner), any other owner takes
  // the state given (the goods of a stall: 20 + slot).
  Twb_GroundItem* AddItemEx(uint16_t itemId, uint16_t value, uint8_t state, int32_t owner,
                            uint8_t kind, uint16_t y, uint16_t x);
  // A drop the server reports: the own role's waiting drop with these values lies from now on;
  // any other drop is a new lying item.
  void AddDropped(int32_t characterId, uint16_t itemId, uint8_t kind, uint16_t y, uint16_t x,
                  uint16_t value);

  // The first item with all these values; -1 when none.
  int32_t FindItem(uint16_t itemId, uint16_t value, uint8_t state, uint8_t kind, uint16_t y,
                   uint16_t x) const;
  int32_t FindStallItem(int32_t owner, int32_t n) const;
  int32_t IndexOf(const Twb_GroundItem* item) const;

  // Frees the item of a slot; the cursor lets it go when it carries it ("物品已被别人捡走").
  void RemoveAt(int32_t slot);
  // n -1: every item of the owner; else the owner's goods of stall slot n.
  void RemoveById(int32_t owner, int32_t n);
  // Frees the first own drop still waiting with these values.
  void RemoveOwnDrop(uint16_t itemId, uint16_t value, uint8_t kind);
  // Before a new ground list: every item goes but the goods of placed stalls; the own role gives
  // up the bag place of a pick-up asked for and keeps the piece of a drop waiting.
  void ClearForList();

  // The pick-up was asked for: a lying item is hidden and the own role reserves its bag place.
  void MarkPickUp(Twb_GroundItem& item);
  // The server's answers on an item with these values: taken by someone (53), picked up by a
  // man (17), picked up by the own man (16; false when none was asked for) and refused (168).
  void RemoveReported(uint16_t itemId, uint16_t value, uint8_t kind, uint16_t y, uint16_t x);
  void RemovePicked(uint16_t itemId, uint16_t value, uint8_t kind, uint16_t y, uint16_t x);
  bool ConfirmPickUp(uint16_t itemId, uint16_t value, uint8_t kind, uint16_t y, uint16_t x);
  void RefusePickUp(uint16_t itemId, uint16_t value, uint8_t kind, uint16_t y, uint16_t x);

  // The items not asked for whose place lies near the view into the map's draw list: (view x -
  // 14, view y - 14) to (+ 814, + 554) on a normal map, (- 18, - 18) to (+ 818, + 558) in modes
  // 1, 6 and 8.
  void CollectDrawItems(int32_t viewX, int32_t viewY);
  // A click on another man's stall goods asks for his stall (160, 47).
  void OpenStall(int32_t owner, int32_t n);

  std::array<std::unique_ptr<Twb_GroundItem>, kSlots> Items;
  int32_t Count = 0;
  int32_t Used = 0;  // one past the highest slot that may be filled

 private:
  // Frees a slot's item and lets the cursor go of it; the counts are the caller's.
  void FreeItem(int32_t slot);
  void ShrinkUsed();
  // The own role's pick-up was not granted: the reserved bag place goes.
  static void GiveUpReservation(const Twb_GroundItem& item);

  // No slot below this one is empty: a list of thousands is added without rescanning.
  int32_t firstFree_ = 0;
};

inline Global<Twb_GdItemManager> GdItemManager;
