// What the skill deletion list shows: each line's marker, ticked once marked; the line under the
// pointer green on red, the others white; and only the lines there are, eleven at the most.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/rect.h"
#include "ui/tests/kit_fixture.h"
#include "windows/skills/skill_delete_form.h"
#include "world/role/own_role.h"
#include "world/skills/kf_manager.h"

namespace {

// The pictures for the body and the two marker states have different colours, so a pixel's colour
// tells what was drawn there. The values are 16-bit 5-6-5 colours: 0xF800 is pure red, 0x07E0 pure
// green.
constexpr uint16_t kDelBody = 0x18E3, kDelUnticked = 0x2104, kDelTicked = 0x3186;
constexpr uint16_t kDelBack = 0x31E0, kDelWhite = 0xFFFF, kDelHotBox = 0xF800, kDelHotText = 0x07E0;

class SkillDeleteDrawingTest : public KitDrawTest {
 protected:
  void SetUp() override {
    KitDrawTest::SetUp();
    OpenPictures({{"skl001", 400, 350, kDelBody},
                  {"skl001s", 400, 350, kDelBody},
                  {"Skl007", 23, 12, kDelUnticked, {}, 11, kDelTicked}});
    Twb_Role& role = wb_Role1.Create();
    for (uint16_t k = 0; k < 3; ++k) role.skills[k] = {0, 10, 0, uint16_t(1003 + k)};
    role.skillCount = 3;
    role.practiceRecords[4] = {2, 3, 120, 0};  // a twelfth life-skill line
    // The role's skills and records are filled in before this call, so that the opened list
    // already holds them.
    OpenSkillDeletion();
  }
  void TearDown() override {
    KFManager.Free();
    KitDrawTest::TearDown();
  }
  // Row r's band of the list between two x points of the list.
  Rect Row(int32_t r, int32_t left, int32_t right) const {
    // The first row starts 10 below the list's top. The height is read from the list itself, so
    // the bands follow a change of it.
    const int32_t height = SkillDeleteWindow->list->lineHeight;
    return Rect{left, 10 + r * height, right, 10 + (r + 1) * height};
  }
  Point List() const { return SkillDeleteWindow->list->ScreenPos(); }
  void Draw(int32_t pointerRow) {
    // Row is relative to the list, so the list's screen position is added. The pointer moves
    // before the drawing because the highlighted line depends on it.
    MoveMouse(List().x + 40, List().y + Row(pointerRow, 0, 0).top + 4);
    SkillDeleteWindow->Draw(*MenuHandler);
  }
};

TEST_F(SkillDeleteDrawingTest, MarkersThePointedLineAndTheElevenRows) {
  SkillDeleteWindow->list->entries[0].marked = true;
  Draw(1);
  // The flag says whether the colour must occur in the band or be absent. Points 2 to 20 hold the
  // marker, 20 to 300 the text.
  ExpectColours(List().x, List().y,
                {
                    {"a marked line's ticked marker", Row(0, 2, 20), kDelTicked, true},
                    {"not the empty box", Row(0, 2, 20), kDelUnticked, false},
                    {"an unmarked line's empty box", Row(2, 2, 20), kDelUnticked, true},
                    {"the pointed line on red", Row(1, 20, 300), kDelHotBox, true},
                    {"in green", Row(1, 20, 300), kDelHotText, true},
                    {"another line in white", Row(2, 20, 300), kDelWhite, true},
                    {"on the list's back", Row(2, 20, 300), kDelBack, true},
                    {"not on red", Row(2, 20, 300), kDelHotBox, false},
                    {"no twelfth row", Row(11, 0, 300), kDelWhite, false},
                });
}

TEST_F(SkillDeleteDrawingTest, AShortListDrawsOnlyItsLines) {
  // The martial page has three lines, so row 5 under the pointer is empty and must not turn red.
  SkillDeleteWindow->MartialTabClicked();
  Draw(5);
  // Without a line that is really drawn, the zero counts below would also hold for a blank list.
  EXPECT_GT(Count(List().x, List().y, Row(2, 20, 300), kDelWhite), 0);
  for (int32_t r = 3; r < 11; ++r) {
    EXPECT_EQ(Count(List().x, List().y, Row(r, 0, 300), kDelWhite), 0) << r;
    EXPECT_EQ(Count(List().x, List().y, Row(r, 0, 300), kDelHotBox), 0) << r;
  }
}

}  // namespace
