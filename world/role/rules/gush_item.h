// Item showers: items burst out of one point of the map, fly each on its own arc and at its
// own speed, and become ground items where they land. The map view draws and steps them once
// per drawn frame.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "base/globals.h"
#include "world/scene/map/map_drawable.h"

// One flying item; positions are map pixels, y growing downwards.
class TWex_GushItem final : public MapDrawable {
 public:
  explicit TWex_GushItem(uint16_t itemId) : itemId(itemId) {}

  // Prepares the flight from (x, y) to (tx, ty), starting now. A landing point less than 5
  // pixels away counts as reached.
  void StartFlight();
  // Moves the item for the time since its start, at most once every 50 ms.
  void Step();
  // The shadow and the picture, for an active item still in flight.
  MapObjectKind DrawKind() const override { return MapObjectKind::kGushItem; }
  void Draw(int32_t viewX, int32_t viewY) override;

  int32_t x = 0, y = 0;
  int32_t z = 0;  // height above the ground, negative upwards
  int32_t tx = 0, ty = 0;
  int32_t startX = 0, startY = 0;
  bool landed = false;
  int32_t distance = 0;
  int32_t speed = 0;  // ground pixels per second
  int32_t half = 0;
  int32_t peak = 0;  // height of the apex, -50 .. -149
  double arcFactor = 0;
  long double angleX = 0;
  long double angleY = 0;
  long double slope = 0;
  long double slopeAngle = 0;
  uint32_t lastStepTime = 0;
  uint32_t startTime = 0;
  uint16_t itemId = 0;
  uint16_t amount = 0;
  uint8_t kind = 0;
  bool active = true;
};

class TWex_GushItemMrg {
 public:
  static constexpr int32_t kSlots = 2000;
  static constexpr int32_t kMaxItems = kSlots - 1;
  static constexpr uint16_t kGushNpcId = 38708;

  // The payload of server message 169, sub-code 211, after the sub-code: a mode byte (1 shows
  // the gushing NPC at the origin), the origin x and y, then 9-byte item records. A payload
  // shorter than its first 5 bytes changes nothing; a final record cut short starts no item.
  // Both throw RangeError (after the whole records have started).
  void Start(std::string_view payload);

  int32_t FindFreeSlot() const;
  // The first active item with these values and landing point; -1 when none.
  int32_t FindItem(uint16_t itemId, uint16_t amount, uint16_t x, uint16_t y, uint8_t kind) const;
  // Stops the item that was picked up before it landed.
  void RemoveItem(uint16_t itemId, uint16_t amount, uint16_t x, uint16_t y, uint8_t kind);
  // RangeError outside 0 .. 1999; an empty slot is left alone.
  void Deactivate(int32_t index);

  // Puts the items inside the view into the map's draw list.
  void AddToDrawList(int32_t viewX, int32_t viewY);
  // Steps the items and hands the landed ones to the ground. True once the shower is over:
  // its owner then frees the manager (FreeManager).
  bool Tick();
  void Clear();
  // Ends the shower at once: no flying item reaches the ground.
  static void FreeManager();

  int32_t Count() const { return count_; }
  uint8_t Mode() const { return mode_; }
  const TWex_GushItem* Item(int32_t slot) const { return items_.at(size_t(slot)).get(); }

 private:
  int32_t count_ = 0;
  uint8_t mode_ = 0;
  std::array<std::unique_ptr<TWex_GushItem>, kSlots> items_;
};

// The one shower under way; empty while there is none.
inline Global<TWex_GushItemMrg> GushItemManager;
