/*
 * Plays the picture movies on a simulated clock, from an archive that holds just a handful of
 * their frames. The fixture writes the archive into a temporary data root, and the tests open a
 * movie window, move the clock forward and look at the frame index, the window manager and the
 * drawn pixels. The global JpgAnim holds the one open movie and becomes empty once it has ended.
 */
#include "ui/jpg_anim.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/sprites/frame_pics.h"
#include "gfx/tests/picture_entries.h"
#include "gfx/text_setting.h"
#include "gfx/wb_file.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/mrg_writer.h"
#include "ui/kit_clock.h"
#include "ui/tests/kit_fixture.h"

namespace {

using namespace picture_fixtures;

uint32_t Solid(int, int) {
  return 0x2060A0;  // blue 0xA0, green 0x60, red 0x20
}

// A movie archive holding a few frames of movie 0 and movie 1, and the frame picture.
class JpgAnimTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    savedRoot_ = DataRoot;
    DataRoot = dir_.Path();
    frame1_ = JpegEntry(240, 180, Solid);
    MrgWriter writer;
    // Each name gets the same picture, since the tests tell frames apart by archive index. The two
    // frames with text exist under both letters, so either language setting finds its own.
    for (const char* name : {"T10001", "T10003", "G10040", "T10040", "G20235", "T20235"}) {
      writer.Add(name, frame1_);
    }
    dir_.Write("pic/smlanti.mrg", writer.Build());
    FramePic.Create().SetSize(800, 600);
    TraditionalTextSetting = 0;
  }
  void TearDown() override {
    // The base fixture tears down while DataRoot still points to the temporary directory.
    KitTest::TearDown();
    DataRoot = savedRoot_;
    TraditionalTextSetting = 0;
  }
  // Frames 20 ms apart, each drawn by the window manager, until the clock has moved by ms.
  void Run(uint32_t ms) {
    // The clock moves before the tick and the drawing, so both see the new time. A span that is no
    // multiple of 20 is rounded up.
    for (uint32_t t = 0; t < ms; t += 20) {
      MainLoopClock += 20;
      Handler().Tick();
      Frame();
    }
  }

  TempDir dir_;
  std::string savedRoot_;
  std::string frame1_;
};

TEST_F(JpgAnimTest, FrameNamesTakeTheLanguageLetterWhereTheyShowText) {
  for (int32_t setting : {0, 1}) {
    TraditionalTextSetting = setting;
    Twb_MrgFile archive("pic\\smlanti.mrg");
    TB_JPGAnim zero(0), one(1);
    ASSERT_EQ(zero.FrameEntries.size(), 157u);
    ASSERT_EQ(one.FrameEntries.size(), 239u);
    EXPECT_EQ(zero.FrameEntries[0], archive.IndexOf("T10001"));
    EXPECT_EQ(zero.FrameEntries[1], -1) << "a missing frame keeps the not-found index";
    // Entries count from 0 and frame names from 1, so entry 39 is frame 40. Setting 0 picks the
    // letter G, any T here comes from setting 1.
    EXPECT_EQ(zero.FrameEntries[39], archive.IndexOf(setting == 0 ? "G10040" : "T10040"));
    EXPECT_EQ(one.FrameEntries[234], archive.IndexOf(setting == 0 ? "G20235" : "T20235"));
  }
}

TEST_F(JpgAnimTest, OpeningAgainOnlyFocusesTheOpenMovie) {
  TB_JPGAnim::Open(0);
  ASSERT_TRUE(JpgAnim);
  TB_JPGAnim* window = JpgAnim.get();
  EXPECT_EQ(Handler().Modal, window);
  EXPECT_TRUE(window->Visible);
  // Long enough to leave the first frame, so that the index compared below can tell a movie that
  // kept running from one that restarted.
  Run(400);
  const uint8_t index = window->FrameIndex;
  EXPECT_GT(index, 0);
  // Taking the modal state away makes the second Open prove that it gives it back.
  Handler().SetModal(0, nullptr);
  TB_JPGAnim::Open(1);
  EXPECT_EQ(JpgAnim.get(), window);
  EXPECT_EQ(window->Movie, 0);
  EXPECT_EQ(window->FrameIndex, index);
  EXPECT_EQ(Handler().Modal, window);
  EXPECT_EQ(Handler().Focus, window);
}

TEST_F(JpgAnimTest, EachFrameStaysForItsInterval) {
  TB_JPGAnim::Open(1);
  TB_JPGAnim& window = *JpgAnim;
  EXPECT_EQ(window.FrameInterval, 115u);
  window.FrameIndex = 233;
  window.LastFrameTime = MainLoopClock;
  // A frame changes once more than its interval has passed: 116 ms is past 115, while exactly 1500
  // ms below still keeps the frame and one more moves on.
  MainLoopClock += 116;
  window.Paint();
  EXPECT_EQ(window.FrameIndex, 234);
  EXPECT_EQ(window.FrameInterval, 1500u);
  MainLoopClock += 1500;
  window.Paint();
  EXPECT_EQ(window.FrameIndex, 234) << "1.5 seconds on screen";
  MainLoopClock += 1;
  window.Paint();
  EXPECT_EQ(window.FrameIndex, 235);
  EXPECT_EQ(window.FrameInterval, 115u);
}

TEST_F(JpgAnimTest, TheEndRunsTheContinuationWithTheLastIndexAndCloses) {
  TB_JPGAnim::Open(0);
  std::vector<int32_t> ends;
  JpgAnim->OnEnd = [&ends](int32_t last) { ends.push_back(last); };
  Run(30000);
  // The movie has 157 frames, so 156 is the last index, and the continuation runs once.
  EXPECT_EQ(ends, std::vector<int32_t>{156});
  EXPECT_FALSE(JpgAnim);
  EXPECT_EQ(Handler().Modal, nullptr);
  EXPECT_EQ(Handler().WindowCount, 0) << "freed at the manager's tick";

  TB_JPGAnim::Open(0);  // without a continuation it simply closes
  Run(30000);
  EXPECT_FALSE(JpgAnim);
}

TEST_F(JpgAnimTest, TheMovieIsDrawnInsideItsFrameAndAMissingFrameKeepsThePrevious) {
  TB_JPGAnim::Open(0);
  TB_JPGAnim& window = *JpgAnim;
  const uint16_t shown = JpegPixel565(frame1_, 0, 0);
  window.Paint();
  // Pixels are stored row by row, 800 to a row. The window's corner is at column 273, row 130, and
  // a 7-pixel border puts the picture's first pixel at column 280, row 137.
  EXPECT_EQ(FramePic->Pixels[(130 + 7) * 800 + 273 + 7], shown);
  EXPECT_EQ(FramePic->Pixels[(130 + 7 + 179) * 800 + 273 + 7 + 239],
            JpegPixel565(frame1_, 239, 179));
  MainLoopClock += 131;  // frame 2 (T10002) is missing
  window.Paint();
  // The index moves on although the frame has no entry, so the movie keeps its timing while the
  // old picture stays.
  EXPECT_EQ(window.FrameIndex, 1);
  EXPECT_EQ(window.MoviePic.Pixels[0], shown);
}

}  // namespace
