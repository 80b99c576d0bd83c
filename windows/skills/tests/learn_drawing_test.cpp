// What the learning-condition window shows: each condition's label on white beside its editor's
// well in the four columns, the digits in yellow, the art's name and the title on green.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "gfx/mouse_over.h"
#include "platform/rect.h"
#include "ui/tests/kit_fixture.h"
#include "windows/skills/learn_restriction_form.h"
#include "world/skills/kf_manager.h"

namespace {

constexpr int32_t kLeft = 25, kTop = 52;
constexpr uint16_t kBody = 0x18E3, kWell = 0x2104, kWideWell = 0x3186;
constexpr uint16_t kWhite = 0xFFFF, kYellow = 0xFFE0, kGreen = 2016;

class LearnDrawingTest : public KitDrawTest {
 protected:
  void SetUp() override {
    KitDrawTest::SetUp();
    OpenPictures(
        {{"teach01", 750, 408, kBody}, {"seaf19", 82, 26, kWell}, {"seaf18", 96, 24, kWideWell}});
  }
  // The pixels of the colour in the window's rectangle.
  int32_t Count(const Rect& r, uint16_t colour) const {
    return KitDrawTest::Count(kLeft, kTop, r, colour);
  }
};

TEST_F(LearnDrawingTest, EachConditionShowsItsLabelAndItsEditorInItsColumn) {
  OpenLearnRestriction(1201, "Art");
  MouseX = MouseY = 0;
  LearnRestrictionWindow->Draw(*MenuHandler);
  // Condition d: its column's label x and editor x, its row in the column.
  const struct {
    size_t d;
    int32_t labelX, editorX, row;
    uint16_t well;
  } cases[] = {{0, 63, 140, 0, kWell},      {6, 63, 140, 6, kWell},   {7, 215, 290, 0, kWell},
               {13, 215, 290, 6, kWell},    {14, 363, 438, 0, kWell}, {20, 363, 438, 6, kWell},
               {21, 510, 585, 0, kWell},    {22, 510, 585, 1, kWell}, {23, 510, 585, 2, kWideWell},
               {25, 510, 585, 4, kWideWell}};
  for (const auto& c : cases) {
    const int32_t labelY = 90 + 33 * c.row, editorY = 86 + 33 * c.row;
    const Rect label{c.labelX, labelY, c.labelX + 56, labelY + 16};
    EXPECT_GT(Count(label, kWhite), 0) << c.d << ": the label's box";
    EXPECT_GT(Count(label, kBody), 0) << c.d << ": the window through the label's letters";
    EXPECT_GT(Count(Rect{c.labelX, labelY, c.labelX + 2, labelY + 16}, kWhite), 0)
        << c.d << ": the label from its x";
    EXPECT_EQ(Count(Rect{c.labelX - 2, labelY, c.labelX, labelY + 16}, kWhite), 0)
        << c.d << ": nothing before it";
    // The editor draws its well 10 pixels left of itself.
    EXPECT_GT(Count(Rect{c.editorX - 10, editorY, c.editorX - 8, editorY + 24}, c.well), 0)
        << c.d << ": the editor's well from its x";
    EXPECT_EQ(Count(Rect{c.editorX - 12, editorY, c.editorX - 10, editorY + 24}, c.well), 0)
        << c.d << ": nothing before it";
    const Rect digit{c.editorX + 4, editorY + 5, c.editorX + 12, editorY + 21};
    EXPECT_GT(Count(digit, kYellow), 0) << c.d << ": its 0 in yellow";
  }
  EXPECT_EQ(Count(Rect{140, 86 + 33 * 7, 270, 86 + 33 * 8}, kWell), 0) << "seven rows a column";
  EXPECT_GT(Count(Rect{68, 50, 68 + 24, 66}, kGreen), 0) << "the art's name";
  EXPECT_GT(Count(Rect{208, 50, 614, 74}, kGreen), 0) << "the title";
}

}  // namespace
