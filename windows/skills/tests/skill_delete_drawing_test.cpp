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
    OpenSkillDeletion();
  }
  void TearDown() override {
    KFManager.Free();
    KitDrawTest::TearDown();
  }
  // The pixels of the colour in row r's band of the list, from x (list points) to the band's end.
  int32_t CountInRow(int32_t r, int32_t left, int32_t right, uint16_t colour) const {
    const NQV_DelSkillListBox& list = *SkillDeleteWindow->list;
    const Point at = list.ScreenPos();
    const int32_t top = at.y + 10 + r * list.lineHeight;
    int32_t n = 0;
    for (int32_t y = top; y < top + list.lineHeight && y < at.y + list.Height; ++y) {
      for (int32_t x = at.x + left; x < at.x + right; ++x) n += Pixel(x, y) == colour;
    }
    return n;
  }
  void Draw(int32_t pointerRow) {
    const NQV_DelSkillListBox& list = *SkillDeleteWindow->list;
    const Point at = list.ScreenPos();
    MoveMouse(at.x + 40, at.y + 10 + pointerRow * list.lineHeight + 4);
    SkillDeleteWindow->Draw(*MenuHandler);
  }
};

TEST_F(SkillDeleteDrawingTest, MarkersThePointedLineAndTheElevenRows) {
  SkillDeleteWindow->list->entries[0].marked = true;
  Draw(1);
  const struct {
    const char* what;
    int32_t row, left, right;
    uint16_t colour;
    bool shown;
  } cases[] = {
      {"a marked line's ticked marker", 0, 2, 20, kDelTicked, true},
      {"not the empty box", 0, 2, 20, kDelUnticked, false},
      {"an unmarked line's empty box", 2, 2, 20, kDelUnticked, true},
      {"the pointed line on red", 1, 20, 300, kDelHotBox, true},
      {"in green", 1, 20, 300, kDelHotText, true},
      {"another line in white", 2, 20, 300, kDelWhite, true},
      {"on the list's back", 2, 20, 300, kDelBack, true},
      {"not on red", 2, 20, 300, kDelHotBox, false},
      {"no twelfth row", 11, 0, 300, kDelWhite, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CountInRow(c.row, c.left, c.right, c.colour) > 0, c.shown) << c.what;
}

TEST_F(SkillDeleteDrawingTest, AShortListDrawsOnlyItsLines) {
  SkillDeleteWindow->MartialTabClicked();
  Draw(5);
  EXPECT_GT(CountInRow(2, 20, 300, kDelWhite), 0);
  for (int32_t r = 3; r < 11; ++r) {
    EXPECT_EQ(CountInRow(r, 0, 300, kDelWhite), 0) << r;
    EXPECT_EQ(CountInRow(r, 0, 300, kDelHotBox), 0) << r;
  }
}

}  // namespace
