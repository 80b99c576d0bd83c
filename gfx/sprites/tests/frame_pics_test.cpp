/*
 * Tests the full-screen frame and mask-layer pictures, the mask pictures looked up by kind and
 * frame, and the classing of a machine by its memory. The pictures are globals, so the fixture
 * frees them after every test. The mask archive has to be written before LoadMaskPics reads it.
 */
#include "gfx/sprites/frame_pics.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/errors.h"
#include "gfx/machine_class.h"
#include "gfx/tests/picture_fixtures.h"

namespace {

using namespace picture_fixtures;

class FramePicsTest : public PictureFolderTest {
 protected:
  ~FramePicsTest() override {
    FreeMaskPics();
    FreeFramePictures();
  }
};

TEST_F(FramePicsTest, FrameAndMaskLayerAreFullScreenPictures) {
  CreateFramePictures();
  for (const Twb_PlainPic* pic : {FramePic.get(), static_cast<Twb_PlainPic*>(MaskLayerPic.get())}) {
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->Width, 800);
    EXPECT_EQ(pic->Height, 600);
    EXPECT_TRUE(pic->Allocated);
  }
  FreeFramePictures();
  EXPECT_FALSE(FramePic);
  EXPECT_FALSE(MaskLayerPic);
}

// Kind k, frame f is entry 2 (k - 1) + f in the archive's name order; a missing entry leaves its
// picture empty.
TEST_F(FramePicsTest, MaskPicturesAreTheFirstEightEntries) {
  // Only seven entries are written, so entry 7, which is kind 4, frame 1, is the missing one; each
  // entry's first pixel holds its number.
  Entries entries;
  for (int i = 0; i < 7; ++i) {
    entries.emplace_back("mask" + std::to_string(i), PlainEntry(2, 1, {uint16_t(i), 9}));
  }
  WriteArchive("pic/mask.mrg", entries);
  testing::internal::CaptureStderr();
  LoadMaskPics();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("picture entry 7"), std::string::npos);
  for (int kind = 1; kind <= 4; ++kind) {
    for (int frame = 0; frame < 2; ++frame) {
      const Twb_PlainPic& pic = MaskPic(kind, frame);
      const int entry = 2 * (kind - 1) + frame;
      if (entry == 7) {
        EXPECT_FALSE(pic.Allocated);
      } else {
        ASSERT_TRUE(pic.Allocated);
        EXPECT_EQ(pic.Pixels[0], entry);
      }
    }
  }
  // By the formula alone kind 1, frame 2 would land on entry 2, so the frame needs a range check
  // of its own.
  for (const auto& [kind, frame] :
       {std::pair{0, 0}, std::pair{5, 0}, std::pair{1, 2}, std::pair{1, -1}}) {
    EXPECT_THROW(MaskPic(kind, frame), RangeError) << kind << " " << frame;
  }
}

TEST(MachineClassTest, MemoryClassByPhysicalMemory) {
  // Each limit belongs to the lower class: 50000 KiB gives 0 and 50001 gives 1.
  const struct {
    uint64_t kib;
    int32_t memoryClass;
  } cases[] = {{0, 0},     {50000, 0},  {50001, 1},  {80000, 1},
               {80001, 2}, {150000, 2}, {150001, 3}, {16u << 20, 3}};
  for (const auto& c : cases) EXPECT_EQ(MemoryClassOf(c.kib), c.memoryClass) << c.kib;
}

}  // namespace
