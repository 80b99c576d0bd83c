// What the study window's two columns show: the teacher's rows and the role's own, outlined in
// white; the row under the pointer red outlined in green, the selected row outlined in yellow;
// and no row past a column's lines.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/rect.h"
#include "ui/tests/kit_fixture.h"
#include "windows/skills/study_window.h"
#include "world/role/own_role.h"
#include "world/skills/kf_manager.h"

namespace {

// The window stands at (40, 100); row r's band starts 180 + 21r into it, 20 high.
constexpr int32_t kStudyLeft = 40, kStudyTop = 100;
constexpr uint16_t kStudyBody = 0x18E3, kStudyWell = 0x2104;
constexpr uint16_t kStudyWhite = 0xFFFF, kStudyYellow = 0xFFE0, kStudyRed = 0xF800,
                   kStudyGreen = 0x07E0;

class StudyDrawingTest : public KitDrawTest {
 protected:
  void SetUp() override {
    KitDrawTest::SetUp();
    OpenPictures({{"lrn004", 735, 407, kStudyBody},
                  {"lrn004s", 735, 407, kStudyBody},
                  {"teach07", 305, 206, kStudyWell}});
    Twb_Role& role = wb_Role1.Create();
    role.basicSkills[0] = {12, 34};
    OpenStudyWindow({{"Palm", 1003, 50}, {"Fist", 1004, 60}}, 7, "Old", 0);
    StudyWindow->ShowOwnSkills(0);
  }
  void TearDown() override {
    KFManager.Free();
    KitDrawTest::TearDown();
  }
};

// The teacher's column from x 92, the role's from 374.
constexpr int32_t kTeachFrom = 92, kTeachTo = 290, kOwnFrom = 374, kOwnTo = 640;

// Row r's band between two x points of the window.
Rect StudyRow(int32_t r, int32_t left, int32_t right) {
  return Rect{left, 180 + 21 * r, right, 200 + 21 * r};
}

TEST_F(StudyDrawingTest, TheColumnsShowTheirRowsAndThePointedAndSelectedOnes) {
  StudyWindow->SelectTeachRow(1);
  MoveMouse(kStudyLeft + 150, kStudyTop + 180 + 5);  // over the teacher's first row
  StudyWindow->Draw(*MenuHandler);
  ExpectColours(
      kStudyLeft, kStudyTop,
      {
          {"the pointed row red", StudyRow(0, kTeachFrom, kTeachTo), kStudyRed, true},
          {"outlined in green", StudyRow(0, kTeachFrom, kTeachTo), kStudyGreen, true},
          {"the selected row outlined in yellow", StudyRow(1, kTeachFrom, kTeachTo), kStudyYellow,
           true},
          {"not red", StudyRow(1, kTeachFrom, kTeachTo), kStudyRed, false},
          {"the role's row outlined in white", StudyRow(0, kOwnFrom, kOwnTo), kStudyWhite, true},
          {"not red away from the pointer", StudyRow(0, kOwnFrom, kOwnTo), kStudyRed, false},
          {"no third teach row", StudyRow(2, kTeachFrom, kTeachTo), kStudyWhite, false},
          {"no second own row", StudyRow(1, kOwnFrom, kOwnTo), kStudyWhite, false},
      });
}

}  // namespace
