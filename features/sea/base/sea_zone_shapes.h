// The fixed geometry of the sea-zone map 9857 that the editor places facilities on: footprints
// and solid cells of the kinds on the 16-pixel grid, the editable area, the excluded rectangles,
// the two safe-area polygons and the water gates' places.
#pragma once

#include <cstdint>

struct SeaZoneRect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const SeaZoneRect&) const = default;
};

constexpr int32_t kSeaZoneCell = 16;

// The footprint of a facility of the editor kind anchored at the map point; all zero for an
// unknown kind.
SeaZoneRect SeaZoneFootprint(uint8_t kind, int32_t x, int32_t y);
// Whether cell (column, row) of the kind's footprint, counted from its top-left cell, is solid.
bool SeaZoneSolidCell(uint8_t kind, int32_t column, int32_t row);
// Width and height of the kind's footprint in cells (0 for an unknown kind).
int32_t SeaZoneShapeColumns(uint8_t kind);
int32_t SeaZoneShapeRows(uint8_t kind);

// Map points where nothing may be placed: outside the editable area, in an excluded rectangle or
// in one of the two safe areas.
bool SeaZoneForbiddenPoint(int32_t x, int32_t y);

struct SeaZoneGate {
  int32_t x, y;         // the anchor point
  int32_t right, bottom;  // its footprint's right and bottom edges
};
// Gate 0 and gate 1 (the first and the second water gate).
const SeaZoneGate& SeaZoneGateAt(int32_t gate);
