/*
 * Checks the markup drawing by comparing pictures: the marked-up text goes to the back surface,
 * the pieces it should break into are drawn directly with the text renderer onto a blank surface,
 * and the two must match pixel for pixel. Stripping, cell sizes and colour names are tested on
 * their return values and need no surface.
 */
#include "ui/markup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/display_surfaces.h"
#include "gfx/wb_tpu_chin.h"
#include "ui/tests/kit_fixture.h"

namespace {

// One draw of the renderer's small font as the markup makes it, onto the expected picture.
struct Piece {
  int32_t x, y;
  uint16_t font, back;
  std::string text;
};

class MarkupTest : public KitDrawTest {
 protected:
  // Draws the markup text at (10, 20), 200 wide, in NearBlack on 0, and compares the back
  // surface with the pieces drawn directly; at least one piece must show.
  void Check(const char* markup, int32_t fontKind, const std::vector<Piece>& pieces,
             int32_t width = 200) {
    BackSurface->Fill(0);
    DrawMarkupText(10, 20, width, 0x0841, 0, fontKind, markup);
    auto expected = Blank(0);
    int32_t lineHeight = 0, cellWidth = 0;
    // The pieces use the line height of the same font kind as the markup, since DrawText takes it
    // as the font height.
    GetFontCellSize(fontKind, cellWidth, lineHeight);
    for (const Piece& p : pieces) {
      TextRenderer->DrawText(p.x, p.y, 0, p.font, p.back, width, lineHeight, p.text, *expected, 1);
    }
    EXPECT_EQ(DifferingPixels(*expected), 0) << markup;
    EXPECT_NE(DifferingPixels(*Blank(0)), 0) << markup;
  }
};

// A piece starts where the one before it ends: three cells of 8 put "def" at 10 + 24 = 34, and two
// cells of 10 in font kind 1 put "cd" at 30. Run and colour names match in either case.
TEST_F(MarkupTest, RunsChangeTheColoursOfThePiecesAfterThem) {
  Check("[[[FontColor=Red]]]abc[[[fontcolor=White]]]def", 0,
        {{10, 20, 0xF800, 0, "abc"}, {34, 20, 0xFFFF, 0, "def"}});
  Check("[[[fontcolor=Gold]]]abc", 0, {{10, 20, 0xFE04, 0, "abc"}});
  Check("[[[Shadow=Red FontColor=Green]]]abc", 0, {{10, 20, 0x07E0, 0, "abc"}});
  Check("[[[FontColor=Red BackColor=Blue]]]abc", 0, {{10, 20, 0xF800, 0x001F, "abc"}});
  Check("plain text", 0, {{10, 20, 0x0841, 0, "plain text"}});
  // A closing mark ahead of the first opening one makes the whole text plain, later runs included.
  Check("x]]]y[[[FontColor=Red]]]z", 0, {{10, 20, 0x0841, 0, "x]]]y[[[FontColor=Red]]]z"}});
  Check("ab[[[FontColor=Red]]]cd", 1, {{10, 20, 0x0841, 0, "ab"}, {30, 20, 0xF800, 0, "cd"}});
}

// The tail that moves down is as long as a full line, so 8 - 5 = 3 characters stay above. The next
// run starts after it at 10 + 5 * 8 = 50, on the line at 20 + 15 = 35.
TEST_F(MarkupTest, APieceLongerThanItsLineMovesItsTailToTheNextLine) {
  // 40 pixels hold five cells: "abcdefgh" draws "abc", then "defgh" one line lower at X.
  Check("[[[FontColor=Red]]]abcdefgh[[[FontColor=Blue]]]xy", 0,
        {{10, 20, 0xF800, 0, "abc"}, {10, 35, 0xF800, 0, "defgh"}, {50, 35, 0x001F, 0, "xy"}}, 40);
}

TEST_F(MarkupTest, AnUnknownColourOrFontKindEndsTheDrawing) {
  for (const auto& [text, kind] :
       {std::pair{"[[[FontColor=Crimson]]]abc", 0}, std::pair{"[[[FontColor]]]abc", 0},
        std::pair{"abc", 3}, std::pair{"", 0}}) {
    BackSurface->Fill(0);
    DrawMarkupText(10, 20, 200, 0x0841, 0, kind, text);
    EXPECT_EQ(DifferingPixels(*Blank(0)), 0) << text;
  }
  BackSurface->Fill(0);
  // A width of 3 is less than one 8-pixel cell, and the call must still return and draw something.
  DrawMarkupText(10, 20, 3, 0x0841, 0, 0, "[[[FontColor=Red]]]abc");  // no cell fits
  EXPECT_NE(DifferingPixels(*Blank(0)), 0);
}

TEST(MarkupTextTest, StripAndCells) {
  struct Case {
    const char* text;
    const char* stripped;
  };
  // StripMarkup keeps an unpaired mark as text but still removes a run that follows a stray
  // closing mark, where DrawMarkupText shows such text whole.
  for (const Case& c :
       {Case{"[[[FontColor=Red]]]abc[[[BackColor=Blue]]]def", "abcdef"}, Case{"x]]]y", "x]]]y"},
        Case{"a[[[b", "a[[[b"}, Case{"]]][[[x]]]y", "]]]y"}, Case{"[[[]]]", ""}}) {
    EXPECT_EQ(StripMarkup(c.text), c.stripped) << c.text;
  }
  // The odd starting values show that an unknown font kind leaves both outputs untouched.
  int32_t w = -1, h = -2;
  GetFontCellSize(3, w, h);
  EXPECT_EQ(w, -1);
  EXPECT_EQ(h, -2);
  GetFontCellSize(1, w, h);
  EXPECT_EQ(w, 10);
  EXPECT_EQ(h, 19);
  EXPECT_EQ(FindMarkupColor("darkgray"), 0x528A);
  EXPECT_EQ(FindMarkupColor("Crimson"), std::nullopt);
}

}  // namespace
