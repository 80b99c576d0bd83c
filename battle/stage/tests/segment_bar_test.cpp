// The gauge bar read back from the frame picture: every source pixel of the two sets carries
// its set and its own coordinates, so each drawn pixel tells where it was copied from.
#include "battle/stage/segment_bar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "base/globals.h"
#include "battle/stage/battle_screen.h"
#include "gfx/sprites/frame_pics.h"

namespace {

constexpr uint16_t kBarBackground = 0;
constexpr uint16_t kLargeSetBit = 0x8000;

uint16_t SourceColour(bool large, int32_t x, int32_t y) {
  return uint16_t((large ? kLargeSetBit : 0) | (y << 10) | (x + 1));
}

struct CodedPicture : Twb_Mem8bit {
  CodedPicture(bool large, int32_t w, int32_t h) {
    AllocatePixels(w, h);
    for (int32_t y = 0; y < h; ++y)
      for (int32_t x = 0; x < w; ++x) Pixels[size_t(y) * w + size_t(x)] = SourceColour(large, x, y);
  }
};

// A copy of a source rectangle of one set to a frame point.
struct Copy {
  bool large;
  int32_t sourceX, sourceY, width, height, x, y;
};

class SegmentBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FramePic.Create().SetSize(800, 600);
    TLUMEK& stage = BattleScreen.Create();
    for (const auto& [index, large] : {std::pair{0, false}, std::pair{21, true}}) {
      stage.FightPictures[size_t(index)] =
          std::make_unique<TMyImage>(kFightPictureNames[size_t(index)].name, PictureSearch{});
      stage.FightPictures[size_t(index)]->Picture =
          large ? std::make_unique<CodedPicture>(true, 60, 20)
                : std::make_unique<CodedPicture>(false, 900, 20);
    }
  }
  void TearDown() override { FreeAllGlobals(); }

  // The frame as the copies in their order make it.
  static std::vector<uint16_t> Expected(const std::vector<Copy>& copies) {
    std::vector<uint16_t> frame(size_t(800) * 600, kBarBackground);
    for (const Copy& c : copies)
      for (int32_t dy = 0; dy < c.height; ++dy)
        for (int32_t dx = 0; dx < c.width; ++dx)
          frame[size_t(c.y + dy) * 800 + size_t(c.x + dx)] =
              SourceColour(c.large, c.sourceX + dx, c.sourceY + dy);
    return frame;
  }
  static std::vector<uint16_t> Drawn() {
    return std::vector<uint16_t>(FramePic->Pixels, FramePic->Pixels + 800 * 600);
  }
};

TEST_F(SegmentBarTest, LengthInUnitsOfTheMaximumAndTheStylesPlaces) {
  constexpr int32_t x = 400, y = 300;
  struct Case {
    int32_t maximum, style, value;
    std::vector<Copy> copies;
  };
  const Case cases[] = {
      {43, 0, 20, {{false, 799, 11, 20, 3, x - 116, y - 18}}},  // 43 / 35 is a unit of 1
      {43, 0, 43, {{false, 799, 11, 35, 3, x - 116, y - 18}}},  // never past 35 pixels
      {52, 1, 10, {{false, 799, 15, 10, 3, x - 112, y - 18}}},
      {53, 0, 11, {{false, 799, 11, 5, 3, x - 116, y - 18}}},   // 53 / 35 rounds to 2
      {700, 1, 119, {{false, 799, 15, 5, 3, x - 112, y - 18}}},  // units of 20
      {0, 0, 5, {{false, 799, 11, 5, 3, x - 116, y - 18}}},     // a unit of at least 1
      {43, 0, -5, {}},                                          // a negative value: no strip
      {43, 7, 10, {{true, 0, 9, 46, 10, x - 115, y - 22}, {true, 5, 0, 11, 6, x - 113, y - 17}}},
      {43, 2, -1, {{true, 0, 9, 46, 10, x - 115, y - 22}, {true, 5, 0, 1, 6, x - 113, y - 17}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.maximum << " " << c.style << " " << c.value);
    std::fill_n(FramePic->Pixels, 800 * 600, kBarBackground);
    DrawSegmentBar(c.maximum, c.style, y, x, c.value);
    EXPECT_TRUE(Drawn() == Expected(c.copies));
  }
}

}  // namespace
