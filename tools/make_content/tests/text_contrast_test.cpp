// The generated pictures under the client's texts let those texts be read: the colours come from
// the client's own tables, the pictures from a generated installation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "gfx/cache_pic_db.h"
#include "tools/make_content/tests/installation_fixture.h"
#include "windows/chat/maps/world_map_places.h"

namespace {

// The relative luminance of an RGB565 colour.
double Luminance(uint16_t colour) {
  const auto linear = [](double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const double r = ((colour >> 11) & 31) / 31.0, g = ((colour >> 5) & 63) / 63.0,
               b = (colour & 31) / 31.0;
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

double ContrastRatio(double a, double b) {
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

class TextContrastTest : public GeneratedInstallationTest {
 protected:
  void SetUp() override {
    GeneratedInstallationTest::SetUp();
    db_ = &CreateCachePicDB(3, 2);
  }

  // The mean luminance of the part of the named picture inside the rectangle (clipped to the
  // picture), and the pixel count it was taken from.
  std::pair<double, int> MeanLuminance(const char* name, int left, int top, int right, int bottom) {
    const int32_t index = db_->FindPicture(name);
    EXPECT_GE(index, 0) << name;
    if (index < 0 || !db_->LoadPicture(index)) {
      ADD_FAILURE() << name << " does not load";
      return {0, 0};
    }
    const TPicSlot& slot = db_->Slots[size_t(db_->PicRecords[size_t(index)].Slot)];
    left = std::max(left, 0), top = std::max(top, 0);
    right = std::min(right, slot.Width), bottom = std::min(bottom, slot.Height);
    double sum = 0;
    int count = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x, ++count) sum += Luminance(db_->GetPixel(index, x, y));
    }
    return {count ? sum / count : 0, count};
  }

  Twb_CachePicDB* db_ = nullptr;
};

// Every place name against every world picture under it: the names are drawn on all pages, so
// wherever a picture lies beneath one it must let the name be read.
TEST_F(TextContrastTest, TheWorldMapsPlaceNamesStandOutFromTheWorldPicture) {
  int checked = 0;
  for (const WorldMapPlaceName& place : WorldMapPlaceNames()) {
    // The small font: 8 pixels a byte, rows 15 high.
    const int width = int(std::strlen(place.text)) * 8, height = 15;
    for (const WorldMapPicture& picture : WorldMapPictures()) {
      const auto [mean, pixels] =
          MeanLuminance(picture.name, place.x - picture.x, place.y - picture.y,
                        place.x - picture.x + width, place.y - picture.y + height);
      if (pixels < width * height / 2) continue;  // the name lies mostly off this picture
      ++checked;
      EXPECT_GE(ContrastRatio(mean, Luminance(place.colour)), 3.0)
          << place.text << " on " << picture.name;
    }
  }
  EXPECT_GE(checked, 76);
}

// The small boxes of the widget kit under the texts the client writes on them: the message and
// question boxes' prompts in near-black, the lines of the lists on them (the death-notice query
// among them) in blue. Measured inside the frame.
TEST_F(TextContrastTest, TheKitsSmallBoxesLetTheirPromptsAndLinesBeRead) {
  constexpr uint16_t kPrompt = 0x0841, kLine = 0x001F;
  const struct {
    const char* picture;
    int width, height;
    uint16_t colour;
  } cases[] = {
      {"add004", 196, 144, kPrompt}, {"add004", 196, 144, kLine},   {"add009", 194, 133, kPrompt},
      {"add009", 194, 133, kLine},   {"add001", 194, 195, kPrompt}, {"add001", 194, 195, kLine},
      {"add002", 150, 240, kPrompt},
  };
  for (const auto& c : cases) {
    const auto [mean, pixels] = MeanLuminance(c.picture, 10, 10, c.width - 10, c.height - 10);
    ASSERT_EQ(pixels, (c.width - 20) * (c.height - 20)) << c.picture;
    EXPECT_GE(ContrastRatio(mean, Luminance(c.colour)), 4.5) << c.picture << " " << c.colour;
  }
}

// The teaching window writes its headings, rows and school name in colour 0, which the screen
// keys out: the picture beneath shows through the strokes on the box of the text's back colour
// (headings and the row under the pointer yellow, other rows white, the school name blue 21).
// Its memo writes the introduction in blue 31 with no box. Points are the window's.
TEST_F(TextContrastTest, TheTeachingWindowsTextsShowThroughOnTheirBoxes) {
  constexpr uint16_t kYellow = 0xFFE0, kWhite = 0xFFFF, kSchoolBox = 21, kMemoText = 31;
  const struct {
    const char* picture;
    int pictureX, pictureY;  // where the window draws it
    int left, top, right, bottom;
    uint16_t colour;
  } cases[] = {
      {"teach07", 55, 160, 64, 201, 320, 348, kWhite},   // the rows of the left list
      {"teach07", 55, 160, 64, 201, 320, 348, kYellow},  // the row under the pointer
      {"teach07", 383, 160, 393, 201, 649, 348, kWhite},
      {"teach07", 55, 160, 64, 170, 144, 186, kYellow},    // 武功一览
      {"teach07", 383, 160, 393, 170, 489, 186, kYellow},  // 徒弟可学武功
      {"teach01", 0, 0, 300, 50, 364, 66, kYellow},        // 自我介绍
      {"teach02", 76, 65, 140, 75, 156, 91, kSchoolBox},   // one character of the school name
      {"teach04", 300, 65, 312, 77, 572, 185, kMemoText},
  };
  for (const auto& c : cases) {
    const auto [mean, pixels] = MeanLuminance(c.picture, c.left - c.pictureX, c.top - c.pictureY,
                                              c.right - c.pictureX, c.bottom - c.pictureY);
    ASSERT_EQ(pixels, (c.right - c.left) * (c.bottom - c.top)) << c.picture;
    EXPECT_GE(ContrastRatio(mean, Luminance(c.colour)), 4.5)
        << c.picture << " at " << c.left << ", " << c.top << " under " << c.colour;
  }
}

}  // namespace

// The bar writes the input-method name at (765, T - 42) under the log-size button at
// (761, T - 57), 19 x 19: the button's rows over the name are transparent.
TEST_F(TextContrastTest, TheInputMethodNameIsNotCoveredByTheLogSizeButton) {
  const int32_t index = db_->FindPicture("yu007");
  ASSERT_GE(index, 0);
  ASSERT_TRUE(db_->LoadPicture(index));
  constexpr int kNameTop = 57 - 42, kNameLeft = 765 - 761;
  int opaque = 0, face = 0;
  for (int y = 0; y < 19; ++y) {
    for (int x = kNameLeft; x < 19; ++x) {
      const bool drawn = db_->GetPixel(index, x, y) != 0;
      (y >= kNameTop ? opaque : face) += drawn;
    }
  }
  EXPECT_EQ(opaque, 0);
  EXPECT_GT(face, 0);
}
