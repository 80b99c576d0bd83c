/*
 * Exercises the three look pickers, for the role, the child and the stall, by calling their arrow,
 * slider and confirm methods and reading the request that results. The role picker is freed when
 * it closes, while the child and stall pickers are only hidden and used again. Previews are driven
 * by moving MainLoopClock forward by hand, so the animation tests do not depend on real time.
 */
#include "windows/items/face_off_forms.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/kit_clock.h"
#include "ui/wb_menu.h"
#include "windows/tests/look_windows_fixture.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"

namespace {

using FaceOffFormsTest = LookWindowsTest;

// The request 145 body's fixed part: look, kind; the sequence and check byte follow.
std::string LookAndKind(const std::string& sent) {
  // The first of the three bytes is 0x91, the request number 145 itself.
  return sent.substr(0, 3);
}

TEST_F(FaceOffFormsTest, RolePickerSkipsLookFiveAndStopsAtItsEnds) {
  OpenRoleLookPicker(128, 130, 1);
  Tvwo_FaceOffForm& picker = *RoleLookForm;
  EXPECT_FALSE(picker.PrevButtons[0]->Enabled);
  EXPECT_TRUE(picker.NextButtons[0]->Enabled);
  picker.SecondNext();
  EXPECT_EQ(picker.Values[1], 132);
  // Values are set directly to stand just below the gap: from 4 the next look is 6, and back from
  // 6 is 4.
  picker.Values[1] = 4;
  picker.SecondNext();
  EXPECT_EQ(picker.Values[1], 6);
  picker.SecondPrev();
  EXPECT_EQ(picker.Values[1], 4);
  picker.Values[1] = 8;
  picker.SecondNext();
  EXPECT_EQ(picker.Values[1], 8);
  EXPECT_FALSE(picker.NextButtons[1]->Enabled);
  // The slider travels 51 pixels over the seven steps from 1 to 8. Four steps come to 29 pixels in
  // whole numbers, which would be look 5, so the picker settles on 4.
  picker.Slid(1, 248 + 51 * 4 / 7);  // where 5 would be
  EXPECT_EQ(picker.Values[1], 4);
}

TEST_F(FaceOffFormsTest, MerchantRoleLooks) {
  GetOwnMan()->SetRoleKind(12);
  OpenRoleLookPicker(12, 15, 0);
  Tvwo_FaceOffForm& picker = *RoleLookForm;
  // Five steps from 15 would reach 20, but the range for role kind 12 ends at 18.
  for (int32_t i = 0; i < 5; ++i) picker.SecondNext();
  EXPECT_EQ(picker.Values[1], 18);
  // The slider's left end is 87 here and its travel 51, so 138 gives the highest look and 87 the
  // lowest.
  EXPECT_EQ(SliderValue(138, 87, 11, 18), 18);
  EXPECT_EQ(SliderValue(87, 87, 11, 18), 11);
  picker.Slid(1, 248);
  EXPECT_EQ(picker.Values[1], 11);
  EXPECT_FALSE(picker.PrevButtons[1]->Enabled);
  picker.PlaceSliders();
  EXPECT_EQ(picker.Sliders[1]->Left, 248);
  picker.Confirm();
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // 0x0B is the chosen look 11 and 0x0C the role kind 12.
  EXPECT_EQ(LookAndKind(sent[0]), "\x91\x0B\x0C");
  EXPECT_EQ(sent[0].size(), 8u);  // mode 0: no mode byte
  EXPECT_FALSE(RoleLookForm);
}

TEST_F(FaceOffFormsTest, ThirdTransformationLooks) {
  wb_Role1->thirdTransformChosen = 1;
  OpenRoleLookPicker(1, 22, 3);
  EXPECT_EQ(RoleLookForm->Values[1], 1);
  // The request carries this value raised by 11: 10 goes out as 0x15, which is 21.
  RoleLookForm->Values[1] = 10;
  RoleLookForm->Confirm();
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(LookAndKind(sent[0]), "\x91\x15\x01");
  EXPECT_EQ(sent[0].back(), 1);  // mode 3 is sent as 1
  // Cancelling must also clear the chosen mark set above, and sends nothing.
  OpenRoleLookPicker(1, 1, 3);
  RoleLookForm->Cancel();
  EXPECT_EQ(wb_Role1->thirdTransformChosen, 0);
  EXPECT_FALSE(RoleLookForm);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(FaceOffFormsTest, ChildAndStallPickersStayForTheNextUse) {
  OpenChildLookPicker(2, 3);
  ChildLookForm->Confirm();
  std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(LookAndKind(sent[0]), "\x91\x03\x02");
  EXPECT_EQ(sent[0].back(), 2);
  OpenChildLookPicker(2, 3);
  ChildLookForm->Cancel();
  // The tick gives a pending removal its chance to happen; the picker must still be registered
  // afterwards, only hidden.
  MenuHandler->Tick();
  EXPECT_TRUE(MenuHandler->IsRegistered(ChildLookForm.get()));
  EXPECT_FALSE(ChildLookForm->Visible);
  OpenStallStylePicker();
  TTal_FaceOffForm2& stall = *StallStyleForm;
  stall.Values[0] = 10;
  stall.FirstNext();
  EXPECT_EQ(stall.Values[0], 10);
  EXPECT_FALSE(stall.NextButtons[0]->Enabled);
  // The right end of the slider, 248 plus the full 51 pixels, gives the last second value, 16. The
  // request below carries both values, 0x0A and 0x10.
  stall.Slid(1, 248 + 51);
  EXPECT_EQ(stall.Values[1], 16);
  stall.Confirm();
  EXPECT_EQ(Sent(), std::vector<std::string>{"\xA0\x2D\x0A\x10"});
}

// The stall picker's arrows stay pressable on reaching an end; the press at the end takes the
// arrow away and keeps the value, and the other arrow comes back with each press.
TEST_F(FaceOffFormsTest, StallArrowsGoOutWhenPressedAtTheirEnd) {
  OpenStallStylePicker();
  TTal_FaceOffForm2& stall = *StallStyleForm;
  struct Press {
    int32_t which, direction;
    uint8_t value;
    bool prevEnabled, nextEnabled;
  };
  stall.Open(9, 2);
  // The first two rows show the rule: going from 9 to 10 leaves the arrow enabled, and the next
  // press keeps 10 and disables it. The third row steps back to 9 and enables it again.
  const Press presses[] = {
      {0, 1, 10, true, true}, {0, 1, 10, true, false}, {0, -1, 9, true, true},
      {1, -1, 1, true, true}, {1, -1, 1, false, true}, {1, 1, 2, true, true},
  };
  for (const Press& p : presses) {
    Twb_Button* arrow = (p.direction > 0 ? stall.NextButtons : stall.PrevButtons)[size_t(p.which)];
    // OnClick is called directly and does not depend on the button being enabled, so this makes
    // sure a player could have pressed it.
    ASSERT_TRUE(arrow->Enabled);
    arrow->OnClick();
    EXPECT_EQ(stall.Values[size_t(p.which)], p.value);
    EXPECT_EQ(stall.PrevButtons[size_t(p.which)]->Enabled, p.prevEnabled) << int(p.value);
    EXPECT_EQ(stall.NextButtons[size_t(p.which)]->Enabled, p.nextEnabled) << int(p.value);
  }
}

TEST_F(FaceOffFormsTest, TheFirstLooksPlayTheirLongActions) {
  // Each paint follows a clock step of 101 ms, just over the 100 ms a frame lasts, so the count
  // given is the number of frames played.
  const auto paint = [](FaceOffPicker& picker, int32_t frames) {
    for (int32_t i = 0; i < frames; ++i) {
      MainLoopClock += 101;
      picker.Paint();
    }
  };
  OpenChildLookPicker(1, 128);
  TTal_FaceOffForm& child = *ChildLookForm;
  paint(child, 7);
  EXPECT_EQ(child.AnimAction, 2);  // a long look stands on at frame 7
  paint(child, 5);
  // After twelve frames in all the next action is one of several, so only its range from 4 to 6 is
  // checked.
  EXPECT_GE(child.AnimAction, 4);
  EXPECT_LE(child.AnimAction, 6);
  EXPECT_EQ(child.AnimFrame, 0);
  child.AnimAction = 3;
  // Frame 11 is the last of a long action; one more step ends action 3 and returns to 2.
  child.AnimFrame = 11;
  paint(child, 1);
  EXPECT_EQ(child.AnimAction, 2);
  OpenRoleLookPicker(1, 3, 0);
  Tvwo_FaceOffForm& role = *RoleLookForm;
  role.AnimAction = 3;
  paint(role, 7);
  EXPECT_EQ(role.AnimAction, 2);  // any other look turns at frame 7
  MainLoopClock += 100;           // not more than 100 ms: no step
  role.Paint();
  EXPECT_EQ(role.AnimFrame, 0);
}

TEST_F(FaceOffFormsTest, PreviewStepsActions) {
  OpenStallStylePicker();
  TTal_FaceOffForm2& stall = *StallStyleForm;
  // Seven steps complete a short action, so the preview has moved on to action 4 and starts at
  // frame 0.
  for (int32_t i = 0; i < 7; ++i) {
    MainLoopClock += 101;
    stall.Paint();
  }
  EXPECT_EQ(stall.AnimAction, 4);
  EXPECT_EQ(stall.AnimFrame, 0);
}

}  // namespace
