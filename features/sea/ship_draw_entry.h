// A ship's entry in the map's depth-sorted list: the map draws the ship through it, and its name
// in the names pass.
#pragma once

#include <cstdint>

#include "world/scene/map/map_drawable.h"

class TVorn_Boat;
class TVorn_NpcBoat;

class ShipDrawEntry final : public MapDrawable {
 public:
  ShipDrawEntry() = default;
  ShipDrawEntry(const ShipDrawEntry&) = delete;
  ShipDrawEntry& operator=(const ShipDrawEntry&) = delete;
  ~ShipDrawEntry() = default;

  void Show(TVorn_Boat* ship);
  void Show(TVorn_NpcBoat* ship);

  MapObjectKind DrawKind() const override;
  void Draw(int32_t viewX, int32_t viewY) override;
  void DrawName() override;

 private:
  TVorn_Boat* boat_ = nullptr;
  TVorn_NpcBoat* npcBoat_ = nullptr;
  int32_t viewX_ = 0, viewY_ = 0;  // the view its frame was drawn at, for the names pass
};
