// The entries of a battle frame's depth list: what stands on the field (objects and fighters),
// each with the screen row of its foot line, drawn from the top of the screen down.
#pragma once

#include <cstdint>

// 2,500 objects (the layout drawing's most) and 500 fighters (PlayerCount + NpcCount), with room.
inline constexpr int32_t kDrawObjects = 2500, kDrawEntries = 3001;
// Ref of an object entry: kObjectRef + its object index; below it, an index into Fighters.
inline constexpr int32_t kObjectRef = 1000;

struct DepthEntry {
  int32_t X = 0;    // the screen x, not used for the order
  int32_t Key = 0;  // the screen y of the foot line
  int32_t Ref = -1;
};

// An object entry's drawing facts, by object index.
struct DepthCell {
  int32_t ScreenX = 0, ScreenY = 0;
  uint8_t Frame = 0;       // a cell object's column; a marker's cell x
  uint8_t ObjectKind = 0;  // a cell object's kind; a marker's cell y
  // The scene element's number, or the battle object a layout piece names; -1 for cells and
  // markers. The entry keeps it, so the drawing never reads a list that changed since.
  int32_t Source = -1;
};
