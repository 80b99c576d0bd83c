/*
 * Tests the window that creates a character: names, attribute points, looks, birthplace, birthday
 * and the messages sent. ShellRun brings up the client and the fixture walks it to stage 2, where
 * the form exists. Outgoing messages are read from Commute's normal queue without removing them,
 * so the counts in a test grow from step to step. Server answers are played in through Dispatch,
 * and refusals are read from the message box.
 */
#include "app/account/new_role_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/account/role_pickers.h"
#include "app/stage_ctrl.h"
#include "app/tests/shell_run.h"
#include "base/dirty_word.h"
#include "handlers/core/receive_dispatch.h"
#include "net/commute.h"
#include "tests/support/bytes.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_menu.h"

namespace {

class NewRoleFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Two stages have to be left before stage 2, which the check below confirms, is current.
    run.LeaveStage();
    run.LeaveStage();
    ASSERT_EQ(StageCtrl->CurrentStage, 2);
    form = NewRoleForm.get();
  }

  std::vector<std::string> Queued() const {
    return {Commute->normalQueue.begin(), Commute->normalQueue.end()};
  }
  std::string CloseBox() {
    // The text is copied before closing, and the box is closed so that the next refusal starts
    // from a closed one.
    const std::string text = MessageForm->Prompt;
    MessageForm->Close();
    return text;
  }
  void SpendPoints() {
    while (form->FreePoints > 0) form->AddPoint(form->FreePoints % 7);
  }
  void Name(const std::string& name, const std::string& nickname) {
    form->NameEditor->SetText(name);
    form->NicknameEditor->SetText(nickname);
  }

  ShellRun run;
  Twb_NewRoleForm* form = nullptr;
};

TEST_F(NewRoleFormTest, TheRecordStartsWithBirthplaceNameAndNickname) {
  Name("AB", "C");
  const std::string record = form->BuildRoleRecord();
  // The bytes 19 05 are the birthplace 1305 with the low byte first; then come each name's length
  // and text. The literals are split because a hex escape would swallow the letters A, B and C as
  // further digits.
  EXPECT_EQ(record.substr(0, 7), std::string("\x19\x05\x02"
                                             "AB\x01"
                                             "C",
                                             7));
  // Seven bytes of birthplace and names, one byte for each of seven attributes, and four for looks
  // and birthday.
  ASSERT_EQ(record.size(), 7u + 7u + 4u);
  EXPECT_EQ(record.substr(14), std::string("\x01\x01\x01\x01", 4));  // face, figure, month, day
}

TEST_F(NewRoleFormTest, NamesTheServerWouldRefuseAreRefusedHere) {
  ASSERT_TRUE(DirtyWords);
  DirtyWords->AddWord("BAD");
  // With points left over, Submit would complain about those instead, as the next test shows.
  SpendPoints();
  const struct {
    const char* name;
    const char* nickname;
  } cases[] = {
      {"系统", "C"}, {"A!", "C"},    {"", "C"},         {"AB", ""},     {"A B", "C"},
      {"AB", "C D"}, {"A\xB0", "C"}, {"\x81\x40", "C"}, {"xBADx", "C"}, {"AB", "BAD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Name(c.name, c.nickname);
    form->Submit();
    EXPECT_EQ(CloseBox(), "请输入正确玩家姓名及外号");
  }
  EXPECT_TRUE(Queued().empty());
  EXPECT_FALSE(form->Submitted);
}

TEST_F(NewRoleFormTest, AGrantedNameSendsTheRoleRecordForTheSlot) {
  Name("AB", "C");
  form->Submit();
  EXPECT_EQ(CloseBox(), "创建角色前,需要把属性点全部分配！");
  SpendPoints();
  form->Submit();
  form->Submit();  // waits for the answer
  // The second Submit adds nothing while the first request is unanswered.
  ASSERT_EQ(Queued().size(), 1u);
  EXPECT_EQ(Queued()[0], std::string("\x20\x01"
                                     "AB",
                                     4));
  // The form holds the modal flag while it waits and gives it back once the name is granted.
  EXPECT_EQ(MenuHandler->ModalFlags, 1);

  Dispatch(37, std::string(1, '\1'));  // taken
  EXPECT_EQ(CloseBox(), "此名字已有人使用");
  EXPECT_FALSE(form->Submitted);
  // A refused name clears Submitted, so the same name can be sent again; this is the second
  // message in the queue.
  form->Submit();
  Dispatch(37, std::string(1, '\0'));
  const std::vector<std::string> sent = Queued();
  // Two name requests, then the two messages that the grant sets off. The role record goes last,
  // behind the bytes 25 and 1.
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(uint8_t(sent[2][0]), 24);
  EXPECT_EQ(sent[3], std::string("\x19\x01", 2) + form->BuildRoleRecord());
  EXPECT_EQ(MenuHandler->ModalFlags, 0);
}

TEST_F(NewRoleFormTest, PointsStopAtTheFreePointsAndTheCap) {
  ASSERT_EQ(form->FreePoints, 5);
  for (int i = 0; i < 5; ++i) form->AddPoint(0);
  // The free points are shared, so spending the last one disables the plus buttons of the other
  // attributes as well, and returning one enables them again.
  for (const Twb_AddButton* plus : form->PlusButtons) {
    EXPECT_FALSE(plus->Enabled);
    EXPECT_EQ(plus->State, 2);
  }
  form->RemovePoint(0);
  for (const Twb_AddButton* plus : form->PlusButtons) EXPECT_TRUE(plus->Enabled);
  EXPECT_TRUE(form->MinusButtons[0]->Enabled);
  while (form->Values[0] > form->BaseValues[0]) form->RemovePoint(0);
  EXPECT_FALSE(form->MinusButtons[0]->Enabled);
  EXPECT_EQ(form->FreePoints, 5);
}

TEST_F(NewRoleFormTest, AStepButtonShowsItsPressedFrameForOnePaint) {
  Twb_AddButton& plus = *form->PlusButtons[3];
  plus.MouseDown(0, 0, 0);
  EXPECT_EQ(form->Values[3], form->BaseValues[3] + 1);
  EXPECT_EQ(plus.State, 1);
  // The first paint draws the pressed frame and leaves the state; the second one resets it to 0.
  plus.Paint();
  EXPECT_EQ(plus.State, 1);
  plus.Paint();
  EXPECT_EQ(plus.State, 0);
}

TEST_F(NewRoleFormTest, FiguresSkipTheMissingLooksInStepsAndOnTheSlider) {
  form->FigureLook = 4;
  form->BodyNext();
  EXPECT_EQ(form->FigureLook, 6);
  form->BodyPrev();
  EXPECT_EQ(form->FigureLook, 4);
  form->FigureLook = 5;
  // Look 5 does not exist, so a slider standing at its position has to settle on 4, while the step
  // buttons jump between 4 and 6.
  form->BodySliderToValue();  // the position of 5
  form->BodyFromSlider();
  EXPECT_EQ(form->FigureLook, 4);
  form->FigureLook = 8;
  form->BodySliderToValue();
  EXPECT_EQ(form->BodySlider->Left, 551);
}

TEST_F(NewRoleFormTest, EachSexKeepsItsLooks) {
  form->HeadNext();
  form->HeadNext();
  form->BodyNext();
  EXPECT_EQ(form->FaceLook, 3);
  EXPECT_EQ(form->FigureLook, 2);
  EXPECT_TRUE(form->HeadPrevButton->Enabled);
  form->ChooseFemale();
  // Female looks are numbered from 128, and the first one has no predecessor, which disables the
  // button.
  EXPECT_EQ(form->FaceLook, 128);
  EXPECT_EQ(form->FigureLook, 128);
  EXPECT_FALSE(form->HeadPrevButton->Enabled);
  form->BodyNext();
  form->BodyNext();
  form->BodyNext();
  EXPECT_EQ(form->FigureLook, 132);  // 131 is skipped
  form->ChooseMale();
  EXPECT_EQ(form->FaceLook, 3);
  EXPECT_EQ(form->FigureLook, 2);
  form->ChooseMale();  // already male: nothing changes
  // A second swap would have put the male figure 2 here; 132 shows that the female look is still
  // set aside.
  EXPECT_EQ(form->OtherFigureLook, 132);
}

TEST_F(NewRoleFormTest, ThePressOnTheBirthplaceMapLeavesItAndPicksATownInside) {
  const struct {
    int32_t x, y;
    uint16_t map;
  } cases[] = {
      {400, 300, 9999},  // outside every town: the birthplace stays
      {155, 121, 9999},  // exactly 30 pixels from the first town
      {154, 121, 1305},  // inside the first town
      {120, 500, 3304}, {742, 120, 2802}, {747, 457, 8105},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    form->BirthplaceView = true;
    form->BirthplaceMap = 9999;
    form->MouseDown(0, c.x, c.y);
    EXPECT_FALSE(form->BirthplaceView);
    EXPECT_EQ(form->BirthplaceMap, c.map);
  }
  EXPECT_EQ(Twb_NewRoleForm::TownAt(155, 121), -1);
}

TEST_F(NewRoleFormTest, TheDayPickerOffersThirtyDays) {
  ASSERT_TRUE(DatePop && MonthPop);
  const int32_t left = DatePop->Left, top = DatePop->Top;
  EXPECT_EQ(DatePop->ItemAt(left + 15, top + 17), 1);
  // Cells are 20 pixels in size, five to a row, so offset 80, 100 is column 4, row 5: 5 * 5 + 4 +
  // 1 = 30. A seventh row gives 0.
  EXPECT_EQ(DatePop->ItemAt(left + 15 + 80, top + 17 + 100), 30);
  EXPECT_EQ(DatePop->ItemAt(left + 15, top + 17 + 120), 0);
  DatePop->MouseDown(0, left + 15 + 20, top + 17 + 20);
  EXPECT_EQ(DatePop->Selection, 7);
  // Months stand 18 pixels apart, so eleven steps down is December.
  MonthPop->MouseDown(0, MonthPop->Left + 12, MonthPop->Top + 4 + 18 * 11);
  EXPECT_EQ(MonthPop->Selection, 12);
  // The record ends with the month and then the day, here 12 and 7.
  EXPECT_EQ(form->BuildRoleRecord().substr(form->BuildRoleRecord().size() - 2),
            std::string("\x0C\x07", 2));
}

TEST_F(NewRoleFormTest, ARerollIsAskedOnceUntilNewValuesCome) {
  form->Reroll();
  form->Reroll();
  EXPECT_EQ(Queued(), std::vector<std::string>{std::string("\x76\x03", 2)});
  // Stands for the arrival of new values, which allows the next request.
  form->ResetAttributes();
  form->Reroll();
  EXPECT_EQ(Queued().size(), 2u);
}

}  // namespace
