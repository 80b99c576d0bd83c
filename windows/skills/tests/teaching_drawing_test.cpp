// What the master's teaching window shows: the row under the pointer and the marked teach row in
// red on yellow, the other rows on white with the list's picture through their strokes, and the
// introduction in blue in the memo.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/rect.h"
#include "ui/tests/kit_fixture.h"
#include "windows/skills/teaching_form.h"
#include "world/role/own_role.h"
#include "world/skills/kf_manager.h"

namespace {

constexpr int32_t kLeft = 25, kTop = 52;
constexpr uint16_t kListWell = 0x2104, kMemoWell = 0xE71C, kBody = 0x18E3;
constexpr uint16_t kRed = 0xF800, kYellow = 0xFFE0, kWhite = 0xFFFF, kMemoBlue = 31;

class TeachingDrawingTest : public KitDrawTest {
 protected:
  void SetUp() override {
    KitDrawTest::SetUp();
    OpenPictures({{"teach01", 750, 408, kBody},
                  {"teach07", 305, 206, kListWell},
                  {"teach04", 284, 132, kMemoWell}});
    wb_Role1.Create();
    wb_Role1->basicSkills[2].level = 40;
    wb_Role1->basicSkills[5].level = 60;
    TeachingData& data = SkillData().Teaching;
    data.configured = 1;
    data.introduction = "Hi";
    data.entries[0].current = data.entries[0].saved = {8003, 20, "基本剑法"};
    data.entries[1].current = data.entries[1].saved = {8006, 30, "基本内功"};
    data.entries[1].current.marked = 1;
    data.entryCount = 2;
  }
};

// Row r of a list from x: the 16 pixels high band of its text.
Rect RowBand(int32_t x, int32_t r) {
  return Rect{x, 201 + 21 * r, x + 256, 201 + 21 * r + 16};
}

TEST_F(TeachingDrawingTest, TheRowUnderThePointerAndTheMarkedRowStandOut) {
  OpenTeachingWindow();
  MouseX = kLeft + 100;
  MouseY = kTop + 201 + 21 * 2 + 4;  // over basic row 2
  TeachingWindow->Draw(*MenuHandler);
  ExpectColours(
      kLeft, kTop,
      {
          {"the row under the pointer in red", RowBand(64, 2), kRed, true},
          {"on yellow", RowBand(64, 2), kYellow, true},
          {"another row not in red", RowBand(64, 0), kRed, false},
          {"on white", RowBand(64, 0), kWhite, true},
          {"with the list's picture through its strokes", RowBand(64, 0), kListWell, true},
          {"an unmarked teach row on white", RowBand(393, 0), kWhite, true},
          {"not in red", RowBand(393, 0), kRed, false},
          {"the marked teach row in red", RowBand(393, 1), kRed, true},
          {"the introduction in blue", Rect{312, 77, 572, 185}, kMemoBlue, true},
      });
}

}  // namespace
