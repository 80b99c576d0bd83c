/*
 * Checks the path from the bytes of a cursor file to the picture on display. The first tests build
 * .cur and .ani files in memory and check what the parser makes of them: frames of ARGB pixels, a
 * hot spot, and steps that each name a frame and a duration. The table tests write such files to a
 * temporary folder, load them into numbered slots, select one and pass in the time by hand, so
 * nothing depends on a real clock. A recording display stands at the end of that path and is
 * attached process-wide for the length of a test.
 */
#include "platform/cursor_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cursor_table.h"
#include "tests/support/bytes.h"
#include "tests/support/cursor_writer.h"
#include "tests/support/temp_dir.h"

namespace platform {
namespace {

// A 2x2 cursor of `bits` colour depth, written by hand: the palette or colours, then the mask
// (top-right pixel masked), rows bottom-up.
std::string SmallCursor(uint16_t bits) {
  Bytes dib;
  // Up to 8 bits the pixels are palette indices. The header states 2 colours used, so the pixels
  // follow right after 8 bytes of palette, not after a full table of 16 or 256 entries.
  const uint32_t paletteSize = bits <= 8 ? 2 : 0;
  // The header gives height 4 for a picture 2 high, since it counts the colour rows and the mask
  // rows together.
  dib.U32(40).I32(2).I32(4).U16(1).U16(bits).U32(0).U32(0).U32(0).U32(0).U32(paletteSize).U32(0);
  if (paletteSize) dib.U32(0x000000FF).U32(0x0000FF00);  // blue, green
  // Bottom row: index/colour 1 then 0; top row: 0 then 1.
  const auto row = [&](bool firstIsOne) {
    // Exactly one of the two pixels is 1, so a row read in the wrong direction gives different
    // colours.
    const uint8_t a = firstIsOne, b = !firstIsOne;
    if (bits == 8) {
      dib.U8(a).U8(b).Zeros(2);
    } else if (bits < 8) {
      // The left pixel takes the highest bits. At 4 bits the shifts are 4 and 0, so (1, 0) gives
      // 0x10; at 1 bit they are 7 and 6, giving 0x80. Three zero bytes fill the row to a multiple
      // of four.
      dib.U8(uint8_t(a << (8 - bits) | b << (8 - 2 * bits))).Zeros(3);
    } else {
      for (bool one : {firstIsOne, !firstIsOne}) {
        const uint32_t c = one ? 0x00FF00 : 0x0000FF;
        dib.U8(uint8_t(c)).U8(uint8_t(c >> 8)).U8(uint8_t(c >> 16));
        // The fourth byte is 0 in each pixel, so this picture has no alpha of its own and its
        // opacity has to come from the mask.
        if (bits == 32) dib.U8(0);
      }
      // Two 24-bit pixels take 6 bytes, padded to 8; two 32-bit pixels already take 8.
      if (bits == 24) dib.Zeros(2);
    }
  };
  row(true);
  row(false);
  dib.U8(0x00).Zeros(3);  // bottom mask row
  dib.U8(0x40).Zeros(3);  // top mask row: second pixel masked
  Bytes file;
  // The 6-byte file header and one 16-byte directory entry make the 22 that the next line gives as
  // the picture's offset. The last two values here are the hot spot, (1, 1).
  file.U16(0).U16(2).U16(1).U8(2).U8(2).U8(0).U8(0).U16(1).U16(1);
  file.U32(uint32_t(dib.size())).U32(22).Raw(dib.str());
  return file.str();
}

TEST(CursorFileTest, DecodesEveryColourDepthWithItsMask) {
  for (uint16_t bits : {1, 4, 8, 24, 32}) {
    std::string error;
    const auto cursor = ParseCursorFile(SmallCursor(bits), error);
    ASSERT_TRUE(cursor) << bits << " " << error;
    const CursorImage& image = cursor->frames.at(0);
    EXPECT_EQ(image.hotX, 1);
    EXPECT_EQ(image.hotY, 1);
    // Pixels come out top row first although the file stores the bottom row first. The top row is
    // blue and then green, but the green one is masked and becomes 0; the bottom row is green and
    // then blue.
    EXPECT_EQ(image.argb, (std::vector<uint32_t>{0xFF0000FF, 0, 0xFF00FF00, 0xFF0000FF})) << bits;
    EXPECT_EQ(cursor->steps.size(), 1u);
  }
}

TEST(CursorFileTest, ThirtyTwoBitPicturesKeepTheirAlpha) {
  std::string error;
  const auto cursor = ParseCursorFile(CurFile(3, 2, 2, 1, 0x80112233), error);
  ASSERT_TRUE(cursor) << error;
  EXPECT_EQ(cursor->frames[0].argb, std::vector<uint32_t>(6, 0x80112233));
  // The directory fields that hold a cursor's hot spot mean something else in an icon, so the 1, 1
  // passed below must not come back as a position.
  EXPECT_EQ(cursor->frames[0].hotX, 2);
  // An icon file has no hot spot.
  const auto icon = ParseCursorFile(CurFile(3, 2, 1, 1, 0xFF000000, 1), error);
  ASSERT_TRUE(icon) << error;
  EXPECT_EQ(icon->frames[0].hotX, 0);
}

TEST(CursorFileTest, RefusesMalformedFilesWithoutReadingPastThem) {
  const std::string good = CurFile(4, 4, 0, 0, 0xFF00FF00);
  std::string png = good;
  // Byte 22 is where the picture starts; a PNG signature there marks a compressed picture in place
  // of a bitmap header.
  png.replace(22, 8, std::string("\x89PNG\r\n\x1a\n", 8));
  std::string huge = good;
  huge[22 + 4] = char(0x10);  // width 4112
  huge[22 + 5] = char(0x10);
  std::string offsetOut = good;
  // Byte 18 is the low byte of the directory entry's picture offset.
  offsetOut[18] = char(0xFF);
  AniParts noFrames;
  AniParts rawFrames{.frames = {good}, .flags = 0};
  // The second step asks for frame 3 when only frame 0 exists.
  AniParts badStep{.frames = {good}, .sequence = {0, 3}};
  std::string cutAni = AniFile({.frames = {good, good}});
  cutAni.resize(cutAni.size() - 10);
  const std::vector<std::string> cases = {
      "",
      good.substr(0, 21),
      good.substr(0, good.size() - 1),
      png,
      huge,
      offsetOut,
      AniFile(noFrames),
      AniFile(rawFrames),
      AniFile(badStep),
      cutAni,
      std::string("RIFF\x04\0\0\0ACON", 12),
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    // A fresh string for each case, so a message left by an earlier case cannot pass for this
    // one's.
    std::string error;
    EXPECT_FALSE(ParseCursorFile(cases[i], error)) << i;
    EXPECT_FALSE(error.empty()) << i;
  }
}

TEST(CursorFileTest, AnimationStepsFollowSequenceAndRates) {
  const std::string red = CurFile(2, 2, 0, 0, 0xFFFF0000);
  const std::string blue = CurFile(2, 2, 0, 0, 0xFF0000FF);
  std::string error;
  const auto plain = ParseCursorFile(AniFile({.frames = {red, blue}}), error);
  ASSERT_TRUE(plain) << error;
  ASSERT_EQ(plain->steps.size(), 2u);
  // With no sequence given, step 1 simply shows frame 1.
  EXPECT_EQ(plain->steps[1].frame, 1u);
  EXPECT_EQ(plain->steps[1].durationMs, 100u);
  const auto sequenced = ParseCursorFile(
      AniFile({.frames = {red, blue}, .rates = {3, 12, 6}, .sequence = {1, 0, 1}}), error);
  ASSERT_TRUE(sequenced) << error;
  ASSERT_EQ(sequenced->steps.size(), 3u);
  EXPECT_EQ(sequenced->steps[0].frame, 1u);
  // Rates count sixtieths of a second: 3 * 1000 / 60 = 50 ms, and 12 gives 200 ms.
  EXPECT_EQ(sequenced->steps[0].durationMs, 50u);
  EXPECT_EQ(sequenced->steps[1].durationMs, 200u);
  EXPECT_EQ(sequenced->frames[1].argb[0], 0xFF0000FFu);
  // A rate whose milliseconds pass the 32-bit clock waits as long as the clock can count.
  const auto slow = ParseCursorFile(AniFile({.frames = {red}, .rates = {0xFFFFFFFFu}}), error);
  ASSERT_TRUE(slow) << error;
  EXPECT_EQ(slow->steps[0].durationMs, 0xFFFFFFFFu);
}

// Remembers what the table showed.
class DisplayLog : public CursorDisplay {
 public:
  // The first pixel stands for the whole picture, so each cursor here is filled with a colour of
  // its own; 0 records a null image, the plain arrow.
  void Show(const CursorImage* image) override { shown.push_back(image ? image->argb[0] : 0); }
  void Forget() override { ++forgotten; }
  void SetHidden(bool hidden) override { hiding.push_back(hidden); }
  std::vector<uint32_t> shown;
  int forgotten = 0;
  std::vector<bool> hiding;
};

class CursorTableTest : public ::testing::Test {
 protected:
  void SetUp() override { SetCursorDisplay(&display_); }
  // The display is set for the whole process, so it is withdrawn before display_ is destroyed with
  // the fixture.
  void TearDown() override { SetCursorDisplay(nullptr); }
  TempDir dir_;
  DisplayLog display_;
  CursorTable table_;
};

// A game hides the pointer while it draws its own; a display attached meanwhile learns the state.
TEST_F(CursorTableTest, TheHiddenPointerReachesTheDisplay) {
  // The hidden state outlives any one display. The first value expected below is false because the
  // pointer is visible when this test begins, and the test ends with it visible again.
  SetPointerHidden(true);
  EXPECT_TRUE(PointerHidden());
  SetPointerHidden(false);
  EXPECT_FALSE(PointerHidden());
  SetCursorDisplay(nullptr);
  SetPointerHidden(true);
  DisplayLog later;
  SetCursorDisplay(&later);
  SetPointerHidden(false);
  // display_ was given the state on attach (shown) and both changes; `later` its attach and one.
  EXPECT_EQ(display_.hiding, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(later.hiding, (std::vector<bool>{true, false}));
}

TEST_F(CursorTableTest, AnimatedCursorStepsAtItsRate) {
  const std::string ani = dir_.Write(
      "cursor/cur41_01.ani",
      AniFile({.frames = {CurFile(2, 2, 0, 0, 0xFF000001), CurFile(2, 2, 0, 0, 0xFF000002),
                          CurFile(2, 2, 0, 0, 0xFF000003)},
               .rates = {6, 6, 12}}));
  std::string error;
  ASSERT_TRUE(table_.Load(9, ani, error)) << error;
  // The rates give 100, 100 and 200 ms, a cycle of 400 ms that starts at 1000. The frame changes
  // exactly at 1100 and 1200 and wraps at 1400. The last entry jumps ten whole cycles and 100 ms
  // on, which lands on step 1 and shows one picture, not those passed over.
  table_.Select(9, 1000);
  const std::vector<std::pair<uint32_t, size_t>> timeline = {
      {1099, 0}, {1100, 1}, {1199, 1}, {1200, 2}, {1399, 2}, {1400, 0}, {1400 + 4000 + 100, 1},
  };
  for (const auto& [now, step] : timeline) {
    table_.Step(now);
    EXPECT_EQ(table_.StepIndex(), step) << now;
  }
  EXPECT_EQ(display_.shown,
            (std::vector<uint32_t>{0xFF000001, 0xFF000002, 0xFF000003, 0xFF000001, 0xFF000002}));
}

TEST_F(CursorTableTest, MissingFileShowsTheArrowForItsSlot) {
  std::string error;
  ASSERT_TRUE(table_.Load(3, dir_.Write("a.cur", CurFile(2, 2, 0, 0, 0xFF000007)), error));
  table_.Select(3, 0);
  // The failed load empties the slot instead of keeping the old cursor. As slot 3 is selected, the
  // display is told at once, which is the first 0 below; selecting the empty slot 0 gives the
  // second.
  EXPECT_FALSE(table_.Load(3, dir_ / "missing.cur", error));
  EXPECT_FALSE(table_.Has(3));
  EXPECT_EQ(table_.Shown(), nullptr);
  table_.Select(0, 0);
  EXPECT_EQ(display_.shown, (std::vector<uint32_t>{0xFF000007, 0, 0}));
  EXPECT_EQ(display_.forgotten, 2);
}

TEST_F(CursorTableTest, StaticCursorAndZeroRatesNeverStep) {
  std::string error;
  ASSERT_TRUE(table_.Load(1, dir_.Write("s.cur", CurFile(2, 2, 0, 0, 0xFF000001)), error));
  ASSERT_TRUE(table_.Load(
      2,
      dir_.Write("z.ani", AniFile({.frames = {CurFile(2, 2, 0, 0, 1), CurFile(2, 2, 0, 0, 2)},
                                   .rates = {0, 0}})),
      error));
  // The second cursor has two frames but a cycle of length 0, so Step must neither advance nor
  // loop without end however late the time is.
  for (int32_t slot : {1, 2}) {
    table_.Select(slot, 0);
    table_.Step(100000);
    EXPECT_EQ(table_.StepIndex(), 0u) << slot;
  }
}

}  // namespace
}  // namespace platform
