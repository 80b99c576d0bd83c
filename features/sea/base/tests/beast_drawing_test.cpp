// What the sacred beast window draws by level: the fed part of the bar inside its frame, the feed
// button's second frame, the feed points while the mouse lies over the bar, and at level 5
// neither button, scale nor bar.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "features/sea/base/feed_st_beast.h"
#include "gfx/back_surface.h"
#include "net/msg_fields.h"
#include "ui/tests/kit_fixture.h"

namespace {

// Each picture is one flat colour of its own, so counting the pixels of a colour tells how much of
// that picture was drawn and where. kBeastNumber belongs to no picture: it is the colour searched
// for where the feed points are written.
constexpr uint16_t kBeastBody = 0x4208, kBeastFrame = 0x07E0, kBeastBar = 0x001F,
                   kBeastButtonFirst = 0xF81F, kBeastButtonSecond = 0x07FF, kBeastNumber = 21;

class BeastDrawingTest : public KitDrawTest {
 protected:
  void SetUp() override {
    KitDrawTest::SetUp();
    // The bar leaves 6 pixels of the frame on every side: 230 + 12 = 242 and 26 + 12 = 38. The
    // button picture holds two frames of 86 pixels in different colours, so the frame drawn can be
    // told.
    OpenPictures({{"seaf09", 489, 331, kBeastBody},
                  {"market01", 522, 397, kBeastBody},
                  {"gstove1", 242, 38, kBeastFrame},
                  {"gstove2", 230, 26, kBeastBar},
                  {"lote01", 172, 30, kBeastButtonFirst, {}, 86, kBeastButtonSecond}});
  }
  // Closes the window of an earlier call and ticks to free it, so a reference returned before must
  // not be used after a second call. The default mouse position lies off the bar.
  TZUL_FeedStBeast& Drawn(uint8_t level, int32_t feed, int32_t mouseX = 0, int32_t mouseY = 0) {
    if (FeedStBeast) FeedStBeast->CloseForm();
    Handler().Tick();
    OpenSacredBeast();
    EXPECT_TRUE(FeedStBeast->ReadState(std::string(1, char(level)) + MsgPackInt(feed) +
                                       MsgPackInt(0)));
    FeedStBeast->ShowForm();
    Handler().Tick();
    MoveMouse(mouseX, mouseY);
    // Cleared first, or pixels left from an earlier frame would be counted.
    BackSurface->Fill(Rect{0, 0, 800, 600}, 0);
    Frame();
    return *FeedStBeast;
  }
};

TEST_F(BeastDrawingTest, TheBarButtonAndPointsStandInTheLevelsColumn) {
  struct Case {
    uint8_t level;
    int32_t feed;
    int32_t frameX, frameY, buttonX, buttonY;  // window-relative
    int32_t bar;                                // fed pixels
    int32_t hoverY;                             // the top of the area that shows the points
  } cases[] = {
      {0, 250, 204, 260, 335, 215, 115, 266},
      {3, 75000, 204, 260, 335, 215, 230, 266},
      {4, 187500, 264, 330, 405, 253, 115, 326},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.level));
    const TZUL_FeedStBeast& w = Drawn(c.level, c.feed);
    // Copied because the second Drawn below closes and frees this window.
    const int32_t left = w.Left, top = w.Top;
    const int32_t barX = c.frameX + 6, barY = c.frameY + 6;
    EXPECT_GT(Count(left, top, Rect{0, 0, w.Width, w.Height}, kBeastBody), 0);
    EXPECT_EQ(Count(left, top, Rect{barX, barY, barX + c.bar, barY + 26}, kBeastBar), c.bar * 26);
    EXPECT_EQ(Count(0, 0, Rect{0, 0, 800, 600}, kBeastBar), c.bar * 26) << "only the fed part";
    EXPECT_GT(Count(left, top, Rect{c.frameX, c.frameY, c.frameX + 6, c.frameY + 38}, kBeastFrame),
              0);
    EXPECT_GT(Count(left, top, Rect{c.buttonX, c.buttonY, c.buttonX + 86, c.buttonY + 30},
                    kBeastButtonSecond),
              0);
    EXPECT_EQ(Count(0, 0, Rect{0, 0, 800, 600}, kBeastButtonFirst), 0) << "the second frame only";
    // The feed points show only while the mouse lies over the bar.
    const Rect number{barX + 100, c.hoverY, barX + 230, c.hoverY + 40};
    EXPECT_EQ(Count(left, top, number, kBeastNumber), 0);
    // The pointer stands 200 pixels along the bar, past a fed part of 115, so the unfed part
    // reacts too. At level 4 the area begins 10 pixels above the bar (326 against 336).
    Drawn(c.level, c.feed, left + barX + 200, top + c.hoverY + 1);
    EXPECT_GT(Count(left, top, number, kBeastNumber), 0);
  }
}

TEST_F(BeastDrawingTest, LevelFiveShowsNeitherButtonNorScaleNorBar) {
  // The point (280, 340) in the window lies where level 4 has its bar (270 to 500, 336 to 362), so
  // a level 5 that still showed the points would be caught.
  const TZUL_FeedStBeast& w = Drawn(5, 375000, 180 + 280, 70 + 340);
  EXPECT_EQ(w.Left, 180);
  EXPECT_GT(Count(w.Left, w.Top, Rect{0, 0, w.Width, w.Height}, kBeastBody), 0);
  for (uint16_t colour : {kBeastFrame, kBeastBar, kBeastButtonFirst, kBeastButtonSecond,
                          kBeastNumber}) {
    EXPECT_EQ(Count(0, 0, Rect{0, 0, 800, 600}, colour), 0) << colour;
  }
}

}  // namespace
