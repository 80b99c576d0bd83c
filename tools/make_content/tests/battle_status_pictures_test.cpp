// The generated pictures of the battle status display: every button cell the command bar cuts
// shows a face, lit under the pointer.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gfx/cache_pic_db.h"
#include "platform/rect.h"
#include "tools/make_content/tests/installation_fixture.h"

namespace {

// Every button is checked by comparing pixels in the loaded picture: the cell at rest and the cell
// under the pointer must each be more than two thirds painted, and the two must differ. kCells
// drives this for the sheets that keep their two states in separate rows. The peace button keeps
// them side by side with its modes stacked, so it has its own loop at the end. Both loops share
// one lambda, and each picture is loaded before its pixels are read.
class BattleStatusPictures : public GeneratedInstallationTest {};

// xs holds the cells' left edges; normalY and pointerY are the tops of the two states, which share
// one size. Cells 50 wide at a step of 48 overlap by two columns: x 0 covers 0 to 49, x 48 starts
// inside it.
struct ButtonCells {
  const char* picture;
  std::vector<int32_t> xs;
  int32_t width, height, normalY, pointerY;
};

// The cells the command bar cuts: Table2's fourteen commands and the simplified 8 and 6, the
// traditional and simplified columns of the others, the peace button's three modes.
const ButtonCells kCells[] = {
    {"Table2",
     {0, 48, 96, 144, 192, 240, 288, 336, 384, 432, 480, 528, 576, 624, 672, 720},
     50,
     48,
     48,
     96},
    {"Table4", {0, 48, 96, 144}, 50, 48, 48, 97},
    {"Table7", {0, 48, 96, 144, 192, 240}, 50, 48, 48, 97},
    {"Table8", {0, 48}, 50, 48, 48, 97},
    {"Table9", {0, 48}, 50, 48, 48, 97},
    {"Table10", {0, 48}, 50, 48, 48, 97},
    {"Table30s", {0, 44, 88, 132}, 44, 48, 48, 96},
};

// Right and bottom are exclusive. Pixels are gathered row by row, so two rectangles of equal size
// give vectors that compare position by position.
std::vector<uint16_t> Part(Twb_CachePicDB& db, int32_t index, const Rect& r) {
  std::vector<uint16_t> pixels;
  for (int32_t y = r.top; y < r.bottom; ++y)
    for (int32_t x = r.left; x < r.right; ++x) pixels.push_back(db.GetPixel(index, x, y));
  return pixels;
}

int32_t Painted(const std::vector<uint16_t>& pixels) {
  int32_t n = 0;
  for (uint16_t p : pixels) n += p != 0;
  return n;
}

TEST_F(BattleStatusPictures, EveryButtonCellShowsAFaceLitUnderThePointer) {
  Twb_CachePicDB& db = CreateCachePicDB(3, 2);
  auto expectButton = [&](int32_t index, const Rect& normal, const Rect& pointer) {
    const std::vector<uint16_t> rest = Part(db, index, normal), lit = Part(db, index, pointer);
    const int32_t area = (normal.right - normal.left) * (normal.bottom - normal.top);
    // In whole numbers, a 50 x 48 cell has area 2400 and needs at least 1601 painted pixels.
    EXPECT_GT(Painted(rest), area * 2 / 3);
    EXPECT_GT(Painted(lit), area * 2 / 3);
    EXPECT_NE(rest, lit);
  };
  for (const ButtonCells& cells : kCells) {
    const int32_t index = db.FindPicture(cells.picture);
    ASSERT_GE(index, 0) << cells.picture;
    ASSERT_TRUE(db.LoadPicture(index)) << cells.picture;
    for (int32_t x : cells.xs) {
      SCOPED_TRACE(std::string(cells.picture) + " x " + std::to_string(x));
      expectButton(index, Rect{x, cells.normalY, x + cells.width, cells.normalY + cells.height},
                   Rect{x, cells.pointerY, x + cells.width, cells.pointerY + cells.height});
    }
  }
  const int32_t peace = db.FindPicture("m9_004");
  ASSERT_TRUE(db.LoadPicture(peace));
  for (int32_t mode = 0; mode < 3; ++mode) {
    SCOPED_TRACE(mode);
    // Mode 2 covers rows 66 to 98: at rest in columns 0 to 81, lit in columns 82 to 163.
    expectButton(peace, Rect{0, 33 * mode, 82, 33 * mode + 33},
                 Rect{82, 33 * mode, 164, 33 * mode + 33});
  }
}

}  // namespace
