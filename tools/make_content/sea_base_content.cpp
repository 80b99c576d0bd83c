/*
 * Builds one map and two window pictures. A single land test sorts the map's cells, and the map
 * loop closes each cell to one kind of traveller: land gets a bit in the ship block writer, water
 * gets blocked walk cells in the map. The map joins the caller's archive, which the caller still
 * has to build, while the ship bits go straight to a file.
 */
#include "tools/make_content/sea_base_content.h"

#include <string>

#include "tools/content_writer/map_writer.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

constexpr uint8_t kSeaBaseWaterGround = 80, kSeaBaseSandGround = 38;
constexpr int32_t kSeaBaseWalkCellsPerCell = 3;  // 16-pixel walk cells along a 48-pixel cell

// Both corners count as inside, so the pier's {150, 84, 151, 91} is 2 columns by 8 rows.
bool InSeaBaseCells(const int32_t (&cells)[4], int32_t column, int32_t row) {
  return column >= cells[0] && column <= cells[2] && row >= cells[1] && row <= cells[3];
}

// The building window's body: the ink panel with a dark well behind the facility lines and a
// parchment one behind the coordinates, which the window writes in dark blue.
Canvas SeaBuildBackground() {
  Canvas c = PanelPicture(260, 350);
  PaintWell(c, 30, 38, 210, 230);
  PaintLightWell(c, 30, 274, 210, 24);
  return c;
}

}  // namespace

// The shore bounds are exclusive: row 83 is still land, and row 84 is sea from column 60 on unless
// the pier or the island covers it.
bool SeaBaseLandCell(int32_t column, int32_t row) {
  return row < kSeaBaseNorthShoreRows || column < kSeaBaseWestShoreColumns ||
         InSeaBaseCells(kSeaBasePierCells, column, row) ||
         InSeaBaseCells(kSeaBaseIslandCells, column, row);
}

void AddSeaBaseMap(MrgWriter& maps, const OutputFolder& data) {
  NormalMapWriter map(kSeaBaseMapColumns, kSeaBaseMapRows);
  SeaBlockWriter land;
  map.FillGround(kSeaBaseWaterGround);
  for (int32_t c = 0; c < kSeaBaseMapColumns; ++c) {
    for (int32_t r = 0; r < kSeaBaseMapRows; ++r) {
      if (SeaBaseLandCell(c, r)) {
        map.Cell(c, r).ground = kSeaBaseSandGround;
        land.Block(c, r);
        continue;
      }
      // A water cell blocks all nine of its walk cells: cell (100, 90) takes walk columns 300..302
      // and walk rows 270..272.
      for (int32_t dx = 0; dx < kSeaBaseWalkCellsPerCell; ++dx) {
        for (int32_t dy = 0; dy < kSeaBaseWalkCellsPerCell; ++dy) {
          map.BlockWalkCell(c * kSeaBaseWalkCellsPerCell + dx, r * kSeaBaseWalkCellsPerCell + dy);
        }
      }
    }
  }
  maps.Add(std::to_string(kSeaBaseMap), map.Packed());
  data.Write("dat\\9857.sbk", land.Bits());
}

void AddSeaBuildPictures(MrgWriter& menu, FontFace& face) {
  menu.Add("seaedit", CountedEntry(SeaBuildBackground()));
  menu.Add("org015s", CountedEntry(ButtonStrip(face, 48, 20, "新增")));
}
