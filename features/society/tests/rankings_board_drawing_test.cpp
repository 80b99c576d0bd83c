// What the rankings board draws: its mode's caption in the large font, each entry centred in its
// column, the entry under the mouse yellow on red.
#include <gtest/gtest.h>

#include <string>

#include "features/society/rankings_board.h"
#include "gfx/back_surface.h"
#include "gfx/wb_tpu_chin.h"
#include "ui/tests/kit_fixture.h"

namespace {

constexpr uint16_t kBoardBody = 0x4208;

class RankingsBoardDrawingTest : public KitDrawTest {
 protected:
  void SetUp() override {
    KitDrawTest::SetUp();
    OpenPictures({{"add010", 260, 350, kBoardBody}, {"cls002", 16, 16, 0x001F}});
  }
  TVorn_billboard& Open(uint8_t mode) {
    TVorn_billboard& board = Billboard.Create();
    Handler().AddForm(&board);
    board.SetMode(mode);
    return board;
  }
  void Show() {
    Handler().Tick();
    BackSurface->Fill(Rect{0, 0, 800, 600}, 0);
    Frame();
  }
  // Every pixel of the text in the large font at (x, y) of the screen is on it.
  bool ShowsLarge(const std::string& text, int32_t x, int32_t y, int32_t width) const {
    auto expected = Blank(0);
    TextRenderer->DrawTextLarge(x, y, 0, 0xFFE0, 0, width, 20, text, *expected, 1);
    return Lit(*expected);
  }
  // Every lit pixel of the expected drawing shows on the back surface.
  bool Lit(platform::Surface& expected) const {
    const platform::LockedPixels p = expected.Lock();
    int32_t lit = 0, differing = 0;
    for (int32_t py = 0; py < 600; ++py) {
      const auto* row = reinterpret_cast<const uint16_t*>(
          reinterpret_cast<const uint8_t*>(p.pixels) + py * p.pitch);
      for (int32_t px = 0; px < 800; ++px) {
        if (row[px] == 0) continue;
        ++lit;
        differing += Pixel(px, py) != row[px];
      }
    }
    expected.Unlock();
    return lit > 0 && differing == 0;
  }
};

TEST_F(RankingsBoardDrawingTest, EachModeCaptionsItselfInTheLargeFont) {
  const struct {
    uint8_t mode;
    const char* caption;
    int32_t x, width;
  } cases[] = {{1, "观看十大金榜", 48, 160}, {2, "观看十大技能", 48, 160},
               {3, "各大门派十大高手", 32, 224}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    TVorn_billboard& board = Open(c.mode);
    Show();
    EXPECT_TRUE(ShowsLarge(c.caption, board.Left + c.x, board.Top + 15, c.width));
    board.Close();
    Handler().Tick();
  }
}

// Mode 3: the first entry cyan in the first column, the seventeenth under the mouse in the second
// column's eighth row, yellow on red.
TEST_F(RankingsBoardDrawingTest, TheEntriesStandInTheirColumnsAndTheOneUnderTheMouseLightsUp) {
  TVorn_billboard& board = Open(3);
  const Rect last = board.EntryRect(16);
  MoveMouse(last.left + 4, last.top + 8);
  Show();
  const Rect first = board.EntryRect(0);
  EXPECT_TRUE(ShowsText("少 林 派", 0x07FF, first.left, first.top, 0, 128));
  EXPECT_FALSE(ShowsText("无 门 派", 0x07FF, last.left, last.top, 0, 128));
  EXPECT_GT(Count(0, 0, Rect{last.left, last.top, last.right, last.top + 14}, 0xF800), 0)
      << "the red backing of the entry under the mouse";
  EXPECT_GT(Count(0, 0, Rect{last.left, last.top, last.right, last.top + 14}, 0xFFE0), 0)
      << "its yellow text";
  EXPECT_EQ(Count(0, 0, Rect{first.left, first.top, first.right, first.top + 14}, 0xF800), 0);
}

// A mode outside 1..3 lists nothing and asks for nothing.
TEST_F(RankingsBoardDrawingTest, AnUnknownModeListsNothing) {
  for (uint8_t mode : {0, 4}) {
    TVorn_billboard& board = Open(mode);
    EXPECT_TRUE(board.Entries.empty()) << int(mode);
    EXPECT_EQ(TVorn_billboard::RequestCode(mode, 0), 0) << int(mode);
    Show();
    board.Close();
    Handler().Tick();
  }
}

}  // namespace
