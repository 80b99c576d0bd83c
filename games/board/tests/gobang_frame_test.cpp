// Game 39 started through the scene controller's host with a filled table context: one frame of
// the board with stones, the last-move marker and the turn label drawn into the frame picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "games/board/gobang_table.h"
#include "games/host/game_makers.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_pic.h"
#include "ui/tests/kit_fixture.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

namespace {

// The values are 16-bit pixels, five bits red, six green and five blue. They differ from each
// other and from 0, so one pixel shows which picture was drawn last there.
constexpr uint16_t kGoBangBoardColour = 0x8A20, kGoBangBlack = 0x0841, kGoBangWhite = 0xEF7D, kGoBangMarker = 0xF800;

// Stands in for pictures otherwise loaded from files. Colour 0 is the transparent key, so a colour
// passed here must not be 0 if it is to be seen.
struct GoBangSolid : Twb_Mem8bit {
  // Colour a in the left half, b in the right, keyed on 0.
  GoBangSolid(int32_t w, int32_t h, uint16_t a, uint16_t b) {
    AllocatePixels(w, h);
    for (int32_t y = 0; y < h; ++y)
      for (int32_t x = 0; x < w; ++x) Pixels[y * w + x] = x < w / 2 ? a : b;
    SetKeyFlag(1);
  }
};

// The frame as a 24-bit BMP, for looking at it.
void WriteFrameBmp(const std::string& path) {
  // Rows are written without padding, so the width has to be a multiple of four, as BMP rows are
  // aligned to four bytes.
  const int32_t w = FramePic->Width, h = FramePic->Height, row = w * 3;
  std::string bmp(54 + row * h, '\0');
  // BMP numbers are stored low byte first, whatever the machine's own order.
  const auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) bmp[at + i] = char(v >> (8 * i));
  };
  bmp[0] = 'B';
  bmp[1] = 'M';
  put32(2, uint32_t(bmp.size()));
  // Pixels start after the 14-byte file header and the 40-byte info header, at 54.
  put32(10, 54);
  put32(14, 40);
  put32(18, uint32_t(w));
  put32(22, uint32_t(h));
  bmp[26] = 1;
  bmp[28] = 24;
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      const uint16_t p = FramePic->Pixels[y * (FramePic->Pitch / 2) + x];
      // With a positive height a BMP stores its bottom row first, so row y goes to h - 1 - y; the
      // bytes are blue, green, red.
      char* out = &bmp[54 + (h - 1 - y) * row + x * 3];
      out[0] = char((p & 31) << 3);
      out[1] = char(((p >> 5) & 63) << 2);
      out[2] = char((p >> 11) << 3);
    }
  }
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(bmp.data(), 1, bmp.size(), f);
    std::fclose(f);
  }
}

class GoBangFrameTest : public KitDrawTest {
 protected:
  // Pitch is in bytes and a pixel takes two, hence the division. Text is checked by counting its
  // colour in a rectangle, which does not depend on the exact glyphs.
  static int32_t CountIn(int32_t x, int32_t y, int32_t w, int32_t h, uint16_t colour) {
    int32_t n = 0;
    for (int32_t j = y; j < y + h; ++j)
      for (int32_t i = x; i < x + w; ++i)
        n += FramePic->Pixels[j * (FramePic->Pitch / 2) + i] == colour;
    return n;
  }
};

TEST_F(GoBangFrameTest, HostedTableDrawsBoardStonesAndMarker) {
  wb_Role1.Create().roleId = 77;
  SceneCtrl.Create();
  SceneCtrl->tableNumber = 3;
  SceneCtrl->tableSeats = {77, 78};
  SceneCtrl->clockSetting1 = 20;
  FramePic.Create().SetSize(kFramePicWidth, kFramePicHeight);
  // A new picture's pixels are undefined: clear them so "nothing drawn" reads 0.
  std::fill_n(FramePic->Pixels, size_t(FramePic->Height) * size_t(FramePic->Pitch / 2), 0);
  // The makers have to be installed before the start, or the host has nothing to make game 39
  // with.
  InstallGameMakers();
  SceneCtrl->StartMiniGame(39);
  ASSERT_TRUE(GoBangTable) << "game 39 makes the five-in-a-row table";
  TB_GoBang& t = *GoBangTable;
  // The pictures are replaced after the start, once the table exists. The board is 537 wide and
  // its right edge is at 800, so it begins at 263.
  t.boardPicture = std::make_unique<GoBangSolid>(537, 487, kGoBangBoardColour, kGoBangBoardColour);
  t.stonePicture = std::make_unique<GoBangSolid>(20, 10, kGoBangBlack, kGoBangWhite);
  t.selPicture = std::make_unique<GoBangSolid>(24, 24, kGoBangMarker, kGoBangMarker);
  t.lastMoveMarker.Picture8 = std::make_unique<GoBangSolid>(24, 24, kGoBangMarker, kGoBangMarker);
  t.NewGame(2, 10, 20);  // the opponent starts
  t.PlaceStone(1, 2, 3, 1);
  t.PlaceStone(1, 9, 9, 1);  // out of turn on the server's word: still drawn
  SceneCtrl->DrawMiniGame();
  if (const char* dir = std::getenv("GOBANG_SHOT_DIR"))
    WriteFrameBmp(std::string(dir) + "/gobang.bmp");
  const auto pixel = [](int32_t x, int32_t y) {
    return FramePic->Pixels[y * (FramePic->Pitch / 2) + x];
  };
  const GoBangPointRecord& centre = t.points[9][9];
  EXPECT_EQ(pixel(263, 0), kGoBangBoardColour);
  EXPECT_EQ(pixel(799, 486), kGoBangBoardColour);
  EXPECT_EQ(pixel(262, 0), 0) << "nothing left of the board";
  // The 24-pixel marker is wider than the 21-pixel point and covers this corner, where the stone's
  // own colour would otherwise show.
  EXPECT_EQ(pixel(centre.left + 1, centre.top + 1), kGoBangMarker) << "the last move is marked";
  const GoBangPointRecord& other = t.points[2][3];
  EXPECT_EQ(pixel(other.stoneX + 5, other.stoneY + 5), kGoBangBlack) << "colour 1 is the left half";
  EXPECT_EQ(pixel(t.points[4][4].stoneX + 5, t.points[4][4].stoneY + 5), kGoBangBoardColour);
  EXPECT_GT(CountIn(712, 325, 80, 16, 0xFFFF), 0) << "the own stones text, bottom";
  EXPECT_GT(CountIn(712, 125, 80, 16, 0xFFFF), 0) << "the opponent's stones text, top";
  EXPECT_GT(CountIn(711, 17, 75, 20, 0xFFFF), 0) << "the opponent's points";
  // Seat 1 placed the last stone, so the turn is with the own seat.
  EXPECT_GT(CountIn(719, 235, 86, 48, 0x07FF), 0) << "the own turn's label";
  // This frees the table, so t, centre and other must not be used after it.
  SceneCtrl->EndMiniGame();
  EXPECT_FALSE(GoBangTable) << "the end frees the table";
}

}  // namespace
