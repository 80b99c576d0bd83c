// The data of a normal map: a grid of at most 640 x 480 square cells of 48 pixels, each with its
// ground and overlay bytes; four lists of placed objects; the walk bits of 16-pixel cells and
// the sea block bits of 48-pixel cells. Read from the unpacked map entry, checked first: a map
// that does not fit leaves an empty one, where every cell is blocked.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Division and remainder rounding down, so that views left of or above a map tile as well.
constexpr int32_t FloorDiv(int32_t a, int32_t b) {
  return a / b - (a % b < 0 ? 1 : 0);
}
constexpr int32_t FloorMod(int32_t a, int32_t b) {
  return a - FloorDiv(a, b) * b;
}

struct TMapCell {
  uint8_t ground = 0;      // the ground code
  uint8_t maskColumn = 0;  // the mask column when this ground spills over a neighbour
  uint8_t noGround = 0;    // not 0: the cell gets no ground picture
  uint8_t cliff = 0;       // cliff piece code, 0 none
  uint8_t coast = 0;       // coast piece code, 0 none
};

struct TPlacedObject {
  int32_t number = 0;
  int32_t column = 0, row = 0;
};

// The four object lists: ground objects drawn with the ground, standing objects drawn in depth
// order, upper objects after everything depth-sorted and top objects last.
enum ObjectList : int32_t { kGroundObjects, kStandingObjects, kUpperObjects, kTopObjects };

class NormalMap {
 public:
  static constexpr int32_t kMaxColumns = 640, kMaxRows = 480;
  static constexpr int32_t kCellSize = 48, kWalkCellSize = 16;
  static constexpr int32_t kMaxObjects = 3600;
  static constexpr int32_t kWalkByteRows = 1441, kWalkBytes = 241 * kWalkByteRows;
  static constexpr int32_t kSeaByteRows = 480, kSeaBytes = 80 * kSeaByteRows;
  // The largest map any file or message can name is 65535 cells a side; a cell outside it is
  // damage, and its pixels (cells times the cell size, plus offsets) would overflow.
  static constexpr int32_t kLargestMapCells = 0xFFFF;
  static bool OnLargestMap(int32_t cell) { return cell >= 0 && cell < kLargestMapCells; }

  NormalMap();

  // Reads an unpacked map entry; false, with a log line naming the map and the fault, when the
  // map is wider than 640 or higher than 480 cells, a list holds more than 3600 objects or the
  // entry is shorter than its fields; the map is then empty.
  bool Read(std::string_view entry, const std::string& name);
  void Clear();

  // The cell at (column, row); a zero cell outside the grid.
  const TMapCell& Cell(int32_t column, int32_t row) const;
  bool InMap(int32_t column, int32_t row) const {
    return column >= 0 && row >= 0 && column < width && row < height;
  }

  // The walk bit of 16-pixel cell (x, y): blocked outside three times the map's size.
  bool TestCellBit(int32_t x, int32_t y) const;
  // Sets or clears the walk bit under a pixel; pixels outside the map are ignored.
  void SetWalkBit(int32_t pixelX, int32_t pixelY, bool set);
  // The sea block bit of the 48-pixel cell under a pixel: blocked for negative positions and
  // beyond the sea map.
  bool IsBlockedAt(int32_t pixelX, int32_t pixelY) const;

  int32_t width = 0, height = 0;  // in cells
  int32_t scrollStepX = 1, scrollStepY = 1;
  std::vector<TMapCell> cells;  // kMaxColumns x kMaxRows, by column, then row
  std::array<std::vector<TPlacedObject>, 4> objects;
  std::vector<uint8_t> walkBits;      // kWalkBytes: byte (x div 8) * 1441 + y, high bit first
  std::vector<uint8_t> seaBlockBits;  // kSeaBytes: byte (x div 8) * 480 + y, low bit first
};

// The map cell and the walk cell in pixels, for the files that draw and search a map.
constexpr int32_t kCell = NormalMap::kCellSize, kWalkCell = NormalMap::kWalkCellSize;
