// The generated pictures under the client's texts let those texts be read: the colours come from
// the client's own tables, the pictures from a generated installation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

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

  // The luminance of every pixel of the named picture inside the rectangle (clipped to the
  // picture).
  std::vector<double> Luminances(const char* name, int left, int top, int right, int bottom) {
    const int32_t index = db_->FindPicture(name);
    EXPECT_GE(index, 0) << name;
    if (index < 0 || !db_->LoadPicture(index)) {
      ADD_FAILURE() << name << " does not load";
      return {};
    }
    const TPicSlot& slot = db_->Slots[size_t(db_->PicRecords[size_t(index)].Slot)];
    left = std::max(left, 0), top = std::max(top, 0);
    right = std::min(right, slot.Width), bottom = std::min(bottom, slot.Height);
    std::vector<double> values;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) values.push_back(Luminance(db_->GetPixel(index, x, y)));
    }
    return values;
  }

  // Their mean, and the pixel count it was taken from.
  std::pair<double, int> MeanLuminance(const char* name, int left, int top, int right, int bottom) {
    const std::vector<double> values = Luminances(name, left, top, right, bottom);
    double sum = 0;
    for (const double v : values) sum += v;
    return {values.empty() ? 0 : sum / double(values.size()), int(values.size())};
  }

  // A text the client cuts from a box of `colour` (or writes in it) over a picture it draws at
  // (pictureX, pictureY); the rectangle is in the same window points.
  struct TextOnPicture {
    const char* picture;
    int pictureX, pictureY;
    int left, top, right, bottom;
    uint16_t colour;
    double minimum;
  };

  // The picture's mean under each text contrasts with the colour by at least the case's minimum,
  // and no painted mark lies under it: at most 2% of its pixels contrast below 2 with the colour.
  void ExpectReadable(std::initializer_list<TextOnPicture> cases) {
    for (const TextOnPicture& c : cases) {
      const std::vector<double> under =
          Luminances(c.picture, c.left - c.pictureX, c.top - c.pictureY, c.right - c.pictureX,
                     c.bottom - c.pictureY);
      ASSERT_EQ(int(under.size()), (c.right - c.left) * (c.bottom - c.top)) << c.picture;
      const double colour = Luminance(c.colour);
      double sum = 0;
      int marks = 0;
      for (const double v : under) sum += v, marks += ContrastRatio(v, colour) < 2.0;
      EXPECT_GE(ContrastRatio(sum / double(under.size()), colour), c.minimum)
          << c.picture << " at " << c.left << ", " << c.top << " under " << c.colour;
      EXPECT_LE(marks, int(under.size()) / 50)
          << c.picture << " at " << c.left << ", " << c.top << " has marks under " << c.colour;
    }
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
      {"add002", 150, 240, kPrompt}, {"add006", 238, 150, kPrompt}, {"add006", 238, 150, kLine},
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
// Its memo writes the introduction in blue 31 with no box. The condition window and the
// apprentice view share its body: they cut their top line from green (2016) and near-black
// (2113) boxes in the same band, which no single tone lets reach 4.5 with both, so there the
// band's mid tone must give each at least 3.5. Points are the window's.
TEST_F(TextContrastTest, TheTeachingWindowsTextsShowThroughOnTheirBoxes) {
  constexpr uint16_t kYellow = 0xFFE0, kWhite = 0xFFFF, kSchoolBox = 21, kMemoText = 31,
                     kViewName = 2113, kConditionTitle = 2016;
  constexpr double kAlone = 4.5, kSharedBand = 3.5;
  ExpectReadable({
      {"teach07", 55, 160, 64, 201, 320, 348, kWhite, kAlone},   // the rows of the left list
      {"teach07", 55, 160, 64, 201, 320, 348, kYellow, kAlone},  // the row under the pointer
      {"teach07", 383, 160, 393, 201, 649, 348, kWhite, kAlone},
      {"teach07", 55, 160, 64, 170, 144, 186, kYellow, kAlone},    // 武功一览
      {"teach07", 383, 160, 393, 170, 489, 186, kYellow, kAlone},  // 徒弟可学武功
      {"teach01", 0, 0, 300, 50, 364, 66, kYellow, kAlone},        // 自我介绍
      {"teach02", 76, 65, 140, 75, 156, 91, kSchoolBox, kAlone},   // one character of the school
      {"teach04", 300, 65, 312, 77, 572, 185, kMemoText, kAlone},
      // The apprentice view: "…要收你为徒 请点选愿意或不愿意" (the master's name and school), the
      // school features and the introduction on blue 21 (its rows are the teaching window's).
      {"teach01", 0, 0, 69, 48, 389, 64, kViewName, kSharedBand},
      {"teach04", 55, 65, 140, 73, 300, 153, kSchoolBox, kAlone},
      {"teach04", 403, 65, 418, 75, 658, 155, kSchoolBox, kAlone},
      // The condition window: the art's name, and its title in the large font.
      {"teach01", 0, 0, 68, 50, 124, 66, kConditionTitle, kSharedBand},
      {"teach01", 0, 0, 208, 50, 556, 74, kConditionTitle, kSharedBand},
  });
}

// The share-of-inner-power window cuts its share names from near-black cells: the pixels of
// their strokes that the outline leaves in colour 0 show the picture. Its title is yellow on no
// cell, so it needs the dark body. The month and assistant lists on the same picture write blue
// lines (centred, from y 80).
TEST_F(TextContrastTest, TheShareWindowsNamesShowThroughTheirCells) {
  constexpr uint16_t kShareCell = 0x0841, kTitle = 0xFFE0, kListLine = 0x001F;
  ExpectReadable({
      {"add003", 0, 0, 20, 45, 84, 141, kShareCell, 4.5},    // 一成功力 .. 九成功力
      {"add003", 0, 0, 130, 45, 194, 141, kShareCell, 4.5},  // 二成功力 .. 十成功力
      {"add003", 0, 0, 20, 25, 116, 41, kTitle, 4.5},        // 设定内力成数
      {"add003", 0, 0, 70, 80, 168, 156, kListLine, 4.5},
  });
}

// The third-rebirth set-up writes its headings near-black, its rows blue and the level caps red
// straight on its body, which it draws as columns 0-400 at its corner and 300-500 at x 400 (the
// third column's part right of 400 lies 100 pixels further left in the picture). Red on any
// light tone stays below 4.5, so the caps need 3. Points are the window's.
TEST_F(TextContrastTest, TheRebirthSetUpsHeadingsRowsAndCapsReadOnItsBody) {
  constexpr uint16_t kHeading = 0x0841, kRow = 0x001F, kCap = 0xF800;
  ExpectReadable({
      {"ash005", 0, 0, 20, 50, 396, 66, kHeading, 4.5},  // 绝学: .. 格档武功:, left part
      {"ash005", 100, 0, 400, 50, 470, 66, kHeading, 4.5},
      {"ash005", 0, 0, 20, 70, 372, 330, kRow, 4.5},  // the rows of the first two columns
      {"ash005", 100, 0, 400, 70, 560, 330, kRow, 4.5},
      {"ash005", 0, 0, 396, 70, 400, 330, kRow, 4.5},
      {"ash005", 0, 0, 150, 50, 190, 66, kCap, 3},  // LV500
      {"ash005", 0, 0, 335, 50, 375, 66, kCap, 3},  // LV250
      {"ash005", 100, 0, 520, 50, 560, 66, kCap, 3},  // LV400
  });
}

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

}  // namespace
