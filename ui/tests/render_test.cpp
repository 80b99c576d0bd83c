// Widgets drawn through the picture database and the text renderer into the back surface,
// compared with pictures the tests compose from the same fixture pictures and fonts.
#include <gtest/gtest.h>

#include "gfx/cache_pic_db.h"
#include "gfx/display_mode.h"
#include "gfx/display_surfaces.h"
#include "gfx/wb_tpu_chin.h"
#include "ui/kit_clock.h"
#include "ui/tests/kit_fixture.h"
#include "ui/wb_button.h"
#include "ui/wb_label.h"
#include "ui/wb_listbox.h"
#include "ui/wb_scroll.h"

namespace {

constexpr uint16_t kBackground = 0x4208;
constexpr uint16_t kResting = 0x001F;
constexpr uint16_t kPressed = 0xF800;

// A window that shows its background picture.
class PictureForm : public Twb_Form {
 public:
  void Paint() override {
    const Point at = ScreenPos();
    CachePicDB->DrawPicture(Picture, *BackSurface, at.x, at.y, true);
  }
};

class RenderTest : public KitDrawTest {
 protected:
  void SetUp() override {
    KitDrawTest::SetUp();
    OpenPictures({
        {"bg", 300, 200, kBackground},
        // two frames of 60 x 20; the resting frame's corner is transparent
        {"btn", 120, 20, kResting, Rect{0, 0, 4, 4}, 60, kPressed},
        {"up", 36, 20, 0x0101, {}, 18, 0x07E0},
        {"thumb", 24, 20, 0xFFE0},
        {"brd201", 2, 2, 1},
        {"brd309", 2, 2, 1},
    });
    window_.SetBounds(100, 80, 300, 200);
    window_.Picture = CachePicDB->FindPicture("bg");
    Handler().AddForm(&window_);
  }
  void TearDown() override {
    Handler().RemoveForm(&window_);
    KitDrawTest::TearDown();
  }
  Twb_Button& AddButton() {
    auto* button = new Twb_Button(&window_);
    button->SetBounds(20, 30, 60, 20);
    button->Picture = CachePicDB->FindPicture("btn");
    return *button;
  }
  // The button's resting frame as the database draws it: the transparent corner shows what
  // lies below.
  static void ComposeButton(platform::Surface& s, int32_t x, int32_t y, uint16_t colour) {
    s.Fill(Rect{x, y, x + 60, y + 20}, colour);
    if (colour == kResting) s.Fill(Rect{x, y, x + 4, y + 4}, kBackground);
  }

  PictureForm window_;
};

TEST_F(RenderTest, AWindowWithAButtonALabelAndAList) {
  Twb_Button& button = AddButton();
  button.SetCaption("OK");
  auto* label = new Twb_Label(&window_);
  label->SetFontColor(0xFFFF);
  label->SetCaption("Name");
  label->SetPosition(20, 70);
  auto* list = new Twb_ListBox(&window_);
  list->SetBounds(150, 20, 50, 20);
  list->AddItem("one");
  list->AddItem("two");
  list->Selected = 1;
  window_.SetVisible(true);
  MoveMouse(275, 115);  // on the list's first line
  Frame();
  EXPECT_EQ(Handler().MouseOverWidget(), list);

  auto expected = Blank(0);
  Twb_Chinese& text = *TextRenderer;
  expected->Fill(Rect{100, 80, 400, 280}, kBackground);
  // The children from the last added to the first: the list, the label, the button.
  expected->Fill(Rect{250, 100, 250 + list->Width, 100 + list->Height}, 0x07E0);
  text.DrawText(270, 110, 0, 0x07E0, 0xF800, list->Width, 15, "one", *expected, 1);
  text.DrawText(270, 125, 0, 0xFFE0, 0x001F, list->Width, 15, "two", *expected, 0);
  text.DrawText(120, 150, 0, 0xFFFF, 0xFFFF, 32, 15, "Name", *expected, 1);
  ComposeButton(*expected, 120, 110, kResting);
  text.DrawText(100 + 20 + 22, 80 + 30 + 2, 0, 0x0841, 0, 60, 15, "OK", *expected, 1);
  EXPECT_EQ(DifferingPixels(*expected), 0);
}

TEST_F(RenderTest, APressOnATransparentPixelReachesTheWidgetBelow) {
  Twb_Button& button = AddButton();
  auto* below = new Twb_Label(&window_);  // added later: drawn first, lies below
  below->AutoSize = false;
  below->SetBounds(10, 20, 40, 40);
  window_.SetVisible(true);
  struct Case {
    int32_t x, y;
    Twb_GrBasic* over;
  };
  for (const Case& c : {Case{121, 111, below}, Case{125, 111, &button}, Case{179, 129, &button},
                        Case{181, 111, &window_}}) {
    MoveMouse(c.x, c.y);
    Frame();
    EXPECT_EQ(Handler().MouseOverWidget(), c.over) << c.x << "," << c.y;
  }
  // The pressed frame has no hole: its corner is the button's.
  MainLoopClock = 5000;
  button.MouseDown(0, 121, 111);
  MoveMouse(121, 111);
  Frame();
  EXPECT_EQ(Handler().MouseOverWidget(), &button);
  EXPECT_EQ(Pixel(120, 110), kPressed);
  MainLoopClock = 5251;
  Frame();
  EXPECT_EQ(Pixel(120, 110), kBackground);
  EXPECT_EQ(Pixel(124, 110), kResting);
}

TEST_F(RenderTest, AScrollBarDrawsItsPressedArrowForOneFrame) {
  auto* bar = new Twb_ScrollBar(&window_);
  bar->SetBounds(200, 0, 26, 166);
  bar->Step = 1;
  bar->ArrowWidth = 18;
  bar->ArrowHeight = 20;
  bar->TrackWidth = 10;
  bar->TrackLength = 110;
  bar->ThumbWidth = 24;
  bar->ThumbLength = 20;
  bar->UpPicture = CachePicDB->FindPicture("up");
  bar->ThumbPicture = CachePicDB->FindPicture("thumb");
  bar->SetRange(0, 9, 3);
  window_.SetVisible(true);
  bar->MouseDown(0, 300 + 5, 80 + 5);  // the up arrow
  Frame();
  EXPECT_EQ(Pixel(304, 84), 0x07E0);            // the pressed frame of the arrow strip
  EXPECT_EQ(Pixel(300, 80 + 28 + 20), 0xFFE0);  // the thumb at position 2
  EXPECT_EQ(Pixel(300, 80 + 28 + 19), kBackground);
  Frame();
  EXPECT_EQ(Pixel(304, 84), kBackground);
}

TEST_F(RenderTest, AHintBoxBelowTheLabel) {
  auto* label = new TVorn_Label(&window_);
  label->SetBounds(20, 30, 60, 20);
  label->ShowHintFlag = true;
  label->SetHint("hint");
  window_.SetVisible(true);
  MainLoopClock = 3000;
  MoveMouse(125, 115);
  MainLoopClock = 3401;
  Frame();
  EXPECT_EQ(Handler().MouseOverWidget(), label);
  auto expected = Blank(0);
  expected->Fill(Rect{100, 80, 400, 280}, kBackground);
  expected->Fill(Rect{120, 130, 120 + 36, 149}, 0xFFE0);
  TextRenderer->DrawText(122, 132, 0, 0x0841, 0, 36, 19, "hint", *expected, 1);
  EXPECT_EQ(DifferingPixels(*expected), 0);
}

TEST_F(RenderTest, FrameSetsLookTheirNamesUp) {
  Twb_Form window;
  EXPECT_EQ(window.Frame[0], -1);  // "brd001" is not in the archive
  window.UseFrameSet2();
  EXPECT_EQ(window.Frame[0], CachePicDB->FindPicture("brd201"));
  EXPECT_EQ(window.Frame[8], -1);
  window.UseFrameSet3();
  EXPECT_EQ(window.Frame[8], CachePicDB->FindPicture("brd309"));
  EXPECT_NE(window.Frame[8], -1);
}

TEST_F(RenderTest, FillsAreWrittenInTheDisplaysForm) {
  DisplayIs555 = true;
  BackSurface.Create(800, 600, platform::PixelFormat::kRgb555);
  auto* list = new Twb_ListBox(&window_);
  list->Visible = true;
  list->Draw(Handler());
  EXPECT_EQ(Pixel(100, 80), 0x03E0);  // 0x07E0 in 555
  DisplayIs555 = false;
}

}  // namespace
