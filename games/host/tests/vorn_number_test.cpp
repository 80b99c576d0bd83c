/*
 * Writes an archive with a board and two digit strips into a temporary directory, points DataRoot
 * at it and lets TVorn_Number draw into an 800 x 600 frame. The tests then compare single frame
 * pixels with the colours of the expected cells. DataRoot has to be set before a board is made,
 * since the constructor loads the pictures.
 */
#include "games/host/vorn_number.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gfx/sprites/frame_pics.h"
#include "gfx/tests/picture_entries.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/mrg_writer.h"
#include "ui/tests/kit_fixture.h"

namespace {

using namespace picture_fixtures;

constexpr uint16_t kNumberBoardColour = 0x0101, kNumberLargeBase = 0x1000,
                   kNumberSmallBase = 0x2000;

// A strip of `cells` cells of w x h, cell i filled with colour base + first + i.
std::string NumberStrip(int32_t cells, int32_t w, int32_t h, uint16_t base, int32_t first) {
  // Entry 0 is left to the key colour, so the cells use entries from 1 up.
  std::vector<uint16_t> palette{0};
  for (int32_t i = 0; i < cells; ++i) palette.push_back(uint16_t(base + first + i));
  std::vector<uint8_t> indices;
  // Pixel x belongs to cell x / w: with w 24, columns 0-23 take index 1 and columns 24-47 index 2.
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < cells * w; ++x) indices.push_back(uint8_t(1 + x / w));
  return EightBitEntry(cells * w, h, palette, indices);
}

// Every cell of the strips has a colour of its own, so a pixel of the frame tells which cell
// was drawn there.
class VornNumberTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    savedRoot_ = DataRoot;
    DataRoot = dir_.Path();
    MrgWriter writer;
    writer.Add("NumBoard", NumberStrip(1, 60, 60, kNumberBoardColour, 0));
    // Nine cells for the digits 1 to 9, so the colours count from 1; the small strip has ten and
    // counts from 0.
    writer.Add("Number01", NumberStrip(9, 48, 48, kNumberLargeBase, 1));
    writer.Add("Number", NumberStrip(10, 24, 48, kNumberSmallBase, 0));
    dir_.Write("pic/VornGame.mrg", writer.Build());
    FramePic.Create().SetSize(800, 600);
  }
  void TearDown() override {
    KitTest::TearDown();
    // The root outlives the test, so the old value goes back for the tests that follow.
    DataRoot = savedRoot_;
  }
  static void ClearFrame() { std::fill(FramePic->Pixels, FramePic->Pixels + 800 * 600, 0); }
  uint16_t At(int32_t x, int32_t y) const { return FramePic->Pixels[y * 800 + x]; }

  TempDir dir_;
  std::string savedRoot_;
};

TEST_F(VornNumberTest, DrawsOneLargeDigitOrTheFirstTwoSmallDigits) {
  struct Case {
    int32_t n;
    std::vector<uint16_t> cells;  // what shows at (x + 6, y + 6), (x + 29, y + 6), (x + 18, y + 6)
  };
  constexpr uint16_t L = kNumberLargeBase, S = kNumberSmallBase, B = kNumberBoardColour;
  // For 10 and up the first digit covers x + 6 to x + 29, and the second, drawn later, takes the
  // shared column x + 29. The lone 0 starts at x + 18, which leaves the board showing at x + 6.
  const Case cases[] = {
      {9, {L + 9, L + 9, L + 9}},   {1, {L + 1, L + 1, L + 1}},   {10, {S + 1, S + 0, S + 1}},
      {123, {S + 1, S + 2, S + 1}}, {100, {S + 1, S + 0, S + 1}}, {0, {B, S + 0, S + 0}},
      {-5, {B, S + 0, S + 0}},
  };
  TVorn_Number board;
  board.x = 100;
  board.y = 200;
  for (const Case& c : cases) {
    ClearFrame();
    board.Draw(c.n);
    EXPECT_EQ(At(100, 200), B) << c.n << ": the board";
    const std::vector<uint16_t> shown{At(106, 206), At(129, 206), At(118, 206)};
    EXPECT_EQ(shown, c.cells) << c.n;
    // Row 254 is y + 54, the first row below a digit that starts at y + 6.
    EXPECT_EQ(At(106, 254), B) << c.n << ": a digit is 48 pixels high";
  }
  ClearFrame();
  board.Draw(9);
  EXPECT_EQ(At(153, 206), L + 9) << "the large cell is 48 wide";
  EXPECT_EQ(At(154, 206), B);
}

TEST_F(VornNumberTest, StartsAtItsDefaultPlaceAndDrawsNothingWithoutItsArchive) {
  // Must come before the board is made, as Draw never looks for the archive again.
  DataRoot = savedRoot_;
  TVorn_Number board;
  EXPECT_EQ(board.x, 90);
  EXPECT_EQ(board.y, 60);
  ClearFrame();
  board.Draw(5);
  // A large 5 would start here: the default place (90, 60) plus 6 each way.
  EXPECT_EQ(At(96, 66), 0);
}

}  // namespace
