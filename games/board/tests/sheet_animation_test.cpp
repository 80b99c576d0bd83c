/*
 * Checks sheet animations, which step through the cells of one picture and draw them into the
 * shared frame picture, and the loader for such sheets. The fixture writes a small archive into a
 * temporary directory and points DataRoot at it. An animation is started with a position, a frame
 * interval and a duration, then moves on when Update finds a later clock; EndMode decides how it
 * stops.
 */
#include "games/board/sheet_animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/sprites/frame_pics.h"
#include "gfx/tests/picture_entries.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/mrg_writer.h"
#include "ui/kit_clock.h"
#include "ui/tests/kit_fixture.h"

namespace {

using namespace picture_fixtures;

// A sheet of 3 x 2 frames of 4 x 2 pixels; frame f is filled with colour 0x100 + f.
std::string SheetEntry() {
  // The index is the frame number, row by row: the pixel at x 5, y 2 gives 1 * 3 + 1 = 4 and so
  // the colour 0x104.
  std::vector<uint16_t> palette;
  for (uint16_t f = 0; f < 6; ++f) palette.push_back(uint16_t(0x100 + f));
  std::vector<uint8_t> indices;
  for (int32_t y = 0; y < 4; ++y) {
    for (int32_t x = 0; x < 12; ++x) indices.push_back(uint8_t(y / 2 * 3 + x / 4));
  }
  return EightBitEntry(12, 4, palette, indices);
}

class SheetAnimationTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    savedRoot_ = DataRoot;
    DataRoot = dir_.Path();
    MrgWriter writer;
    writer.Add("A_sheet", SheetEntry());
    dir_.Write("pic/game.mrg", writer.Build());
    FramePic.Create().SetSize(800, 600);
  }
  void TearDown() override {
    KitTest::TearDown();
    // DataRoot is global, so the old value must come back or later tests would read from the
    // temporary directory.
    DataRoot = savedRoot_;
  }
  // One main-loop tick later.
  void Tick(TWex_Ani& ani) {
    MainLoopClock += 20;
    ani.Update();
  }

  TempDir dir_;
  std::string savedRoot_;
};

TEST_F(SheetAnimationTest, FramesPlayRowByRowIntoTheFramePicture) {
  Twb_MrgFile archive("pic\\game.mrg");
  TWex_Ani ani(archive, "A_sheet", 3, 2);
  EXPECT_EQ(ani.FrameWidth, 4);
  EXPECT_EQ(ani.FrameHeight, 2);
  ani.Start(50, 60, 0, 0);
  std::vector<int> shown;
  for (int i = 0; i < 7; ++i) {
    Tick(ani);
    // Reads the frame's top left pixel; taking off 0x100 turns its colour back into the frame
    // number.
    shown.push_back(FramePic->Pixels[60 * 800 + 50] - 0x100);
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 5, 0}));
  EXPECT_TRUE(ani.Running);  // endless by default
}

TEST_F(SheetAnimationTest, OnePassEndsBeforeTheLastCellOfTheFirstRow) {
  TWex_Ani ani(-1, 10, 10, 6, 1);
  int ends = 0;
  ani.OnEnd = [&] { ++ends; };
  ani.EndMode = 2;
  ani.Start(0, 0, 0, 0);
  std::vector<int32_t> lefts;
  // The limit of 10 keeps the loop from hanging should the animation not stop.
  while (ani.Running && lefts.size() < 10) {
    Tick(ani);
    lefts.push_back(ani.SourceRect.left / 10);
  }
  EXPECT_EQ(lefts, (std::vector<int32_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(ends, 1);
}

// The duration must be exceeded: 10 ticks make exactly 200 ms and it still runs, the 11th ends it.
TEST_F(SheetAnimationTest, ATimedAnimationEndsAfterItsDuration) {
  TWex_Ani ani(-1, 10, 10, 2, 1);
  int ends = 0;
  ani.OnEnd = [&] { ++ends; };
  ani.EndMode = 3;
  ani.Start(0, 0, 100, 200);
  for (int i = 0; i < 10; ++i) Tick(ani);  // 200 ms
  EXPECT_TRUE(ani.Running);
  Tick(ani);
  EXPECT_FALSE(ani.Running);
  EXPECT_EQ(ends, 1);
}

// A step is 3 pixels and does not wait for the 1000 ms frame interval: 100, 97, then 94, which is
// past 95 and stops the slide.
TEST_F(SheetAnimationTest, ASlideMovesLeftAndStopsPastItsLimitWithoutEnding) {
  TWex_Ani ani(-1, 10, 10, 2, 1);
  int ends = 0;
  ani.OnEnd = [&] { ++ends; };
  ani.EndMode = 4;
  ani.SlideLimit = 95;
  ani.Start(100, 0, 1000, 0);
  Tick(ani);
  ani.Update();  // the same tick: no second step
  EXPECT_EQ(ani.X, 97);
  Tick(ani);
  EXPECT_EQ(ani.X, 94);
  EXPECT_FALSE(ani.Running);
  EXPECT_EQ(ends, 1);  // only for the step that stayed on the limit
}

// Callers get a picture object even on failure and must look at Pixels, which is null for a
// missing entry and for a damaged archive. Capturing stderr keeps the log out of the test output.
TEST_F(SheetAnimationTest, LoadMem8bitEntryReadsOrLogsAndGivesAnEmptyPicture) {
  const auto sheet = LoadMem8bitEntry("pic\\game.mrg", "A_sheet");
  EXPECT_EQ(sheet->Width, 12);
  EXPECT_EQ(sheet->KeyFlag, 1);
  testing::internal::CaptureStderr();
  const auto missing = LoadMem8bitEntry("pic\\game.mrg", "none");
  const auto damaged = [&] {
    dir_.Write("pic/bad.mrg", "not an archive at all");
    return LoadMem8bitEntry("pic\\bad.mrg", "A_sheet");
  }();
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(missing->Pixels, nullptr);
  EXPECT_EQ(damaged->Pixels, nullptr);
}

}  // namespace
