/*
 * Paints one sheet with a house for each kind, seven to a row, and adds it to the menu archive as
 * a single picture. PaintHouse finds the kind's cell from its number and works from back to front:
 * sky and grass, storeys with their windows, door, roof.
 */
#include "tools/make_content/house_purchase_pictures.h"

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "world/scene/services/house_plots.h"

namespace {

constexpr int kHouseCellW = 170, kHouseCellH = 113, kHousesPerRow = 7, kHouseKinds = 20;
constexpr Rgb kHouseSky{120, 168, 208}, kHouseGrass{92, 140, 70}, kVillageWall{196, 170, 120},
    kTownWall{214, 206, 190}, kVillageRoof{120, 72, 40}, kTownRoof{60, 70, 96},
    kHouseDoor{80, 50, 30}, kHouseWindow{240, 220, 140};

// A house of kind k in its cell: village kinds (1-11) in earth and thatch, town kinds in stone
// and tiles; a second storey for the two-floor kinds, wider bodies for the large ones.
void PaintHouse(Canvas& sheet, int kind) {
  // Kinds count from 1: kind 9 lands in column 1 of row 1, at (170, 113).
  const int left = (kind - 1) % kHousesPerRow * kHouseCellW;
  const int top = (kind - 1) / kHousesPerRow * kHouseCellH;
  sheet.VerticalGradient(left, top, kHouseCellW, 80, kHouseSky, Rgb{180, 210, 230});
  sheet.FillRect(left, top + 80, kHouseCellW, kHouseCellH - 80, kHouseGrass);
  const Rmev_HomeStyle* style = HomeStyleOf(uint8_t(kind));
  // A kind without a style entry counts as one floor.
  const bool town = kind >= 12, twoFloors = style && style->floors >= 2;
  const int width = twoFloors ? 110 : 80 + 4 * (kind % 5);
  const int storeyH = 28, floors = twoFloors ? 2 : 1;
  const int bodyLeft = left + (kHouseCellW - width) / 2, ground = top + 96;
  const Rgb wall = town ? kTownWall : kVillageWall, roof = town ? kTownRoof : kVillageRoof;
  for (int f = 0; f < floors; ++f) {
    const int y = ground - storeyH * (f + 1);
    sheet.FillRect(bodyLeft, y, width, storeyH, wall);
    sheet.FrameRect(bodyLeft, y, width, storeyH, 1, Rgb{90, 80, 70});
    for (int wx = bodyLeft + 10; wx + 14 < bodyLeft + width; wx += 28) {
      // On the ground floor a window that would crowd the door is left out: at width 110 the
      // offsets are 10, 38, 66 and 94, and 38 goes.
      if (f == 0 && wx + 14 > bodyLeft + width / 2 - 8 && wx < bodyLeft + width / 2 + 8) continue;
      sheet.FillRect(wx, y + 8, 12, 10, kHouseWindow);
    }
  }
  sheet.FillRect(bodyLeft + width / 2 - 7, ground - 20, 14, 20, kHouseDoor);
  // The roof: rows narrowing upward from the eaves.
  const int eaves = ground - storeyH * floors;
  for (int row = 0; row < 18; ++row) {
    // At width 110 the rows shrink from 126 pixels, 8 past each wall, to 34 at row 17.
    const int inset = row * (width / 2) / 20;
    sheet.FillRect(bodyLeft - 8 + inset, eaves - row - 1, width + 16 - 2 * inset, 1, roof);
  }
}

}  // namespace

void AddHousePurchasePictures(MrgWriter& menu) {
  // Three rows hold 21 cells, so the last one stays unpainted.
  Canvas sheet(kHouseCellW * kHousesPerRow, kHouseCellH * 3);
  for (int kind = 1; kind <= kHouseKinds; ++kind) PaintHouse(sheet, kind);
  menu.Add("home07", CountedEntry(sheet));
}
