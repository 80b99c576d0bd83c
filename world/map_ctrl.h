// The map view: the list of objects drawn on the map in depth order, and the drawing of one
// frame of the map.
#pragma once

#include <cstdint>
#include <vector>

#include "base/globals.h"

// An object the map view draws; (viewX, viewY) is the map pixel of the view's top-left corner.
class MapDrawable {
 public:
  virtual void Draw(int32_t viewX, int32_t viewY) = 0;

 protected:
  ~MapDrawable() = default;
};

struct MapDrawEntry {
  MapDrawable* object = nullptr;
  int32_t kind = 0;
  int32_t x = 0, y = 0;
};

class Twb_MapCtrl {
 public:
  static constexpr size_t kMaxDrawItems = 2000;

  // Inserts the object after every entry of a smaller or equal (y, x); once the list holds
  // 2000 entries further objects are left out of the frame.
  void AddDrawItem(MapDrawable* object, int32_t kind, int32_t x, int32_t y);
  const std::vector<MapDrawEntry>& DrawList() const { return drawList_; }

  // One drawn frame: the objects of the frame go into the list, are drawn in its order and
  // the list is emptied; then the item shower takes its step and is freed once it is over, and
  // so does the flung-gift show.
  void DrawScene(int32_t viewX, int32_t viewY);

  // The map pixel at the view's top-left corner; the effects draw their map positions less it.
  int32_t viewX = 0, viewY = 0;

 private:
  std::vector<MapDrawEntry> drawList_;
};

inline Global<Twb_MapCtrl> MapCtrl;
