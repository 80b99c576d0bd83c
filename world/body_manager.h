// The relics that fallen men leave on the map, each holding one item that others may take, in
// the body manager's 2,800 slots.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "base/globals.h"

struct Twb_Body {
  int32_t ownerId = 0;
  uint16_t itemId = 0;
  uint16_t value = 0;
  uint16_t x = 0, y = 0;  // map pixels
  uint8_t pending = 0;    // 1 while the own role's pick-up from it waits for the server
  std::string caption;    // whose relic it is, as the map labels it
};

class Twb_BodyManager {
 public:
  static constexpr int32_t kSlots = 2800;

  void Clear();
  // A body in the first empty slot, else the next unused one; RangeError when all are taken.
  // Its caption names the owner when the player list knows him.
  Twb_Body& AddBody(int32_t ownerId, uint16_t itemId, uint16_t value, uint16_t x, uint16_t y);
  // Someone took the item: the body with these values and place goes, one not waiting for the
  // own pick-up first. Nothing when none lies there.
  void RemoveBodyAt(uint16_t itemId, uint16_t value, uint16_t x, uint16_t y);
  // The server refused the own pick-up: the first body with the item waits no more, and the
  // player is told why (his own relic: too heavy; another's: not his to take).
  void PickUpRefused(uint16_t itemId, uint16_t value);

  int32_t Count() const { return count_; }  // slots 0 .. Count - 1 have been used
  int32_t UsedCount() const { return used_; }
  Twb_Body* Slot(int32_t index) const { return slots_.at(size_t(index)).get(); }

 private:
  int32_t Find(uint16_t itemId, uint16_t value, uint16_t x, uint16_t y, uint8_t pending) const;

  std::array<std::unique_ptr<Twb_Body>, kSlots> slots_;
  int32_t count_ = 0;
  int32_t used_ = 0;
};

inline Global<Twb_BodyManager> BodyManager;
