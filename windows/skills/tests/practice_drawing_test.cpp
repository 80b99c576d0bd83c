// What the practice window shows: the refill switch dark green, yellow under the pointer; the
// line under the pointer on red; an art chosen for automatic practice near-black on red; and
// no more than the nine rows its body holds.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/rect.h"
#include "ui/tests/kit_fixture.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/skills/practice_window.h"
#include "world/role/own_role.h"
#include "world/skills/kf_manager.h"

namespace {

// The window stands at (290, 85); row i's band starts 80 + 21i into it.
constexpr int32_t kPracticeLeft = 290, kPracticeTop = 85;
constexpr uint16_t kPracticeBody = 0x18E3, kPracticeTrack = 0x2104;
constexpr uint16_t kPracticeWhite = 0xFFFF, kPracticeYellow = 0xFFE0, kPracticeRed = 0xF800,
                   kPracticeDarkGreen = 0x0540, kPracticeNearBlack = 0x0841;

class PracticeDrawingTest : public KitDrawTest {
 protected:
  void SetUp() override {
    KitDrawTest::SetUp();
    OpenPictures({{"add011", 290, 300, kPracticeBody}, {"scr004", 10, 297, kPracticeTrack}});
    Twb_Role& role = wb_Role1.Create();
    for (uint16_t k = 0; k < 10; ++k) {
      const uint16_t id = uint16_t(1200 + k);
      role.skills[k] = {0, 10, 0, id};
      SkillData().Names.push_back({id, "Art" + std::to_string(k)});
    }
  }
  void TearDown() override {
    KFManager.Free();
    KitDrawTest::TearDown();
  }
  // The pixels of the colour in the window's rectangle.
  int32_t Count(const Rect& r, uint16_t colour) const {
    return KitDrawTest::Count(kPracticeLeft, kPracticeTop, r, colour);
  }
  void DrawWithPointerAt(int32_t x, int32_t y) {
    OpenPracticeWindow(0);
    MoveMouse(x, y);
    DrillWindow->Draw(*MenuHandler);
  }
};

Rect PracticeRowBand(int32_t r) {
  return Rect{10, 80 + 21 * r, 282, 80 + 21 * r + 16};
}
constexpr Rect kPracticeRefill{15, 25, 79, 45};

TEST_F(PracticeDrawingTest, TheRowUnderThePointerAndTheAutomaticArtStandOut) {
  Panel().autoPracticeArts = {1200, 0, 0};
  DrawWithPointerAt(kPracticeLeft + 100, kPracticeTop + 80 + 21 * 2 + 4);  // over row 2
  ExpectColours(kPracticeLeft, kPracticeTop,
                {
                    {"the refill switch dark green", kPracticeRefill, kPracticeDarkGreen, true},
                    {"not yellow away from the pointer", kPracticeRefill, kPracticeYellow, false},
                    {"the row under the pointer on red", PracticeRowBand(2), kPracticeRed, true},
                    {"in yellow", PracticeRowBand(2), kPracticeYellow, true},
                    {"another row in white", PracticeRowBand(1), kPracticeWhite, true},
                    {"not on red", PracticeRowBand(1), kPracticeRed, false},
                    {"the automatic art's name on red", PracticeRowBand(0), kPracticeRed, true},
                    {"in near-black", PracticeRowBand(0), kPracticeNearBlack, true},
                    {"a tenth row not drawn", PracticeRowBand(9), kPracticeWhite, false},
                });
}

TEST_F(PracticeDrawingTest, TheRefillSwitchTurnsYellowUnderThePointer) {
  DrawWithPointerAt(kPracticeLeft + 40, kPracticeTop + 35);
  EXPECT_GT(Count(kPracticeRefill, kPracticeYellow), 0);
  EXPECT_GT(Count(kPracticeRefill, kPracticeDarkGreen), 0) << "its caption";
  EXPECT_EQ(Count(PracticeRowBand(0), kPracticeRed), 0);
}

}  // namespace
