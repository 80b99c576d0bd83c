/*
 * Drives the horse menu and the stable window through OpenHorseMenu and OpenStable, using
 * hand-built records, and checks the bytes sent, the notices and the windows' public state. The
 * fixture supplies the clicks, the dialog answers and the recorded messages. Each reading of
 * Sent() is expected to hold only what was sent since the reading before, so the order of steps
 * and checks matters.
 */
#include "windows/items/pets/horse_forms.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/kit_clock.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_menu.h"
#include "windows/tests/look_windows_fixture.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"

namespace {

// One stable record: number, kind, the name with its length byte, stamina, maximum, taming.
std::string StableRecord(uint8_t number, uint8_t kind, const std::string& name,
                         uint8_t nameLength) {
  std::string record(22, '\0');
  record[0] = char(number);
  record[1] = char(kind);
  record[2] = char(nameLength);
  // The name starts at byte 3 and must be copied before the stamina is written: a 15th character
  // would land on byte 17, which the next line overwrites. That leaves 14 usable characters.
  name.copy(&record[3], std::min<size_t>(name.size(), 15));
  record[17] = 0x2C, record[18] = 0x01;  // 300
  record[19] = 0x90, record[20] = 0x01;  // 400
  record[21] = 77;
  return record;
}

using HorseFormsTest = LookWindowsTest;

TEST_F(HorseFormsTest, MenuRenamesOrAbandonsTheHorse) {
  OpenHorseMenu();
  ASSERT_TRUE(HorseNameForm);
  // Visibility is checked only after the window manager has run one tick.
  MenuHandler->Tick();
  EXPECT_TRUE(HorseNameForm->Visible);
  HorseNameForm->Confirm();  // option 0, the first time
  AnswerText(true, "Swift");
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x9F\x01Swift"});
  // The second option by a click on its text; cancelling the question sends nothing.
  ClickAt(*HorseNameForm, 290 + 45, 180 + 67);
  EXPECT_EQ(HorseNameForm->Selected, 1);
  HorseNameForm->Confirm();
  // The prompt asks whether the horse should really be abandoned; until it is answered with yes,
  // nothing may be sent.
  EXPECT_EQ(OKCancelForm->Prompt, "确定要丢弃马匹吗？");
  AnswerQuestion(false);
  EXPECT_TRUE(Sent().empty());
  HorseNameForm->Confirm();
  AnswerQuestion(true);
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x9F\x05"});
  // A click beside the options keeps the choice.
  ClickAt(*HorseNameForm, 290 + 200, 180 + 67);
  EXPECT_EQ(HorseNameForm->Selected, 1);
}

TEST_F(HorseFormsTest, StablePagesAndCollectsForItsFee) {
  OpenStable(StableRecord(9, 2, "Cloud", 5) + StableRecord(4, 6, "Dark", 4));
  ASSERT_TRUE(HorseForm);
  Twb_HorseForm& stable = *HorseForm;
  EXPECT_EQ(stable.RecordCount, 2);
  EXPECT_EQ(stable.Records[0].name, "Cloud");
  EXPECT_EQ(stable.Records[0].stamina, 300);
  EXPECT_EQ(stable.Records[0].staminaMax, 400);
  EXPECT_EQ(stable.Fees[1], 1000);
  stable.PreviousPage();
  // Paging stops at both ends: one step back from page 0 stays there, and two steps forward over
  // two records end on page 1.
  EXPECT_EQ(stable.CurrentPage, 0);
  stable.NextPage();
  stable.NextPage();
  EXPECT_EQ(stable.CurrentPage, 1);
  wb_Role1->money = 1000;  // a fee equal to the money is paid
  stable.Collect();
  // The last byte is the record's number, 4, not its page (1) or its kind (6). The length is given
  // so that exactly three bytes are compared.
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x9F\x06\x04", 3)});
  // One below the fee of 1000: no request may go out, only the notice that the money is short.
  wb_Role1->money = 999;
  stable.Collect();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Notices().back(), "钱不够");
}

TEST_F(HorseFormsTest, SomeOwnLooksShowTheSecondSetOfHorseFigures) {
  OpenStable(StableRecord(1, 2, "A", 1));
  // The horse is of kind 2 throughout, so only the look changes the figure. Looks 131, 132, 134
  // and 135 repeat the results of 5, 6, 8 and 9, each 126 higher.
  for (const auto& [look, figure] : {std::pair{5, 20582},
                                     {6, 20588},
                                     {8, 20588},
                                     {9, 20582},
                                     {131, 20582},
                                     {132, 20588},
                                     {134, 20588},
                                     {135, 20582}}) {
    // The look changes while the stable is open, so CurrentFigure has to read it at each call.
    GetOwnMan()->SetLook(uint8_t(look));
    EXPECT_EQ(HorseForm->CurrentFigure(), figure) << look;
  }
}

TEST_F(HorseFormsTest, OneHorseReadsOneOfOne) {
  OpenStable(StableRecord(1, 1, "A", 1));
  Twb_HorseForm& stable = *HorseForm;
  EXPECT_EQ(stable.LastPage, 0);
  stable.NextPage();
  stable.PreviousPage();
  EXPECT_EQ(stable.CurrentPage, 0);
  // A new list returns to the first page.
  stable.SetRecords(StableRecord(1, 1, "A", 1) + StableRecord(2, 1, "B", 1));
  // Leaves page 0 first, or the return to it after the reopening would prove nothing.
  stable.NextPage();
  OpenStable(StableRecord(3, 1, "C", 1) + StableRecord(2, 1, "B", 1));
  EXPECT_EQ(stable.CurrentPage, 0);
}

TEST_F(HorseFormsTest, MalformedStableListsKeepWhatIsWhole) {
  struct Case {
    std::string data;
    int32_t count;
  };
  std::string five;
  // Five whole records make 110 bytes; with the tail of 10 the list is 120 long, and only four
  // records may be kept.
  for (uint8_t n = 1; n <= 5; ++n) five += StableRecord(n, 1, "H", 1);
  const Case cases[] = {
      {five + std::string(10, '\x01'), 4},                           // a fifth and a tail
      {StableRecord(1, 0, "X", 1) + StableRecord(2, 7, "Y", 1), 0},  // kinds outside 1..6
      {StableRecord(1, 3, "Z", 1).substr(0, 21), 0},                 // no whole record
      {StableRecord(1, 3, std::string(15, 'N'), 200), 1},            // a name length past 14
  };
  for (const Case& c : cases) {
    // Each case replaces the list before it, so the count has to fall from 4 to 0 and not keep old
    // records.
    OpenStable(c.data);
    EXPECT_EQ(HorseForm->RecordCount, c.count) << c.data.size();
  }
  // The last case is still loaded: its length byte says 200, yet the name must end at 14
  // characters.
  EXPECT_EQ(HorseForm->Records[0].name, std::string(14, 'N'));
  EXPECT_EQ(HorseForm->LastPage, 0);
  HorseForm->Paint();  // a drawing with all of it does not read past the records
}

TEST_F(HorseFormsTest, EmptyListSaysSoAndTheFigureRunsSevenFrames) {
  OpenStable("");
  // An empty list makes no window at all; the player only gets the notice that there is no horse
  // to collect.
  EXPECT_FALSE(HorseForm);
  EXPECT_EQ(Notices().back(), "没有马匹可领");
  OpenStable(StableRecord(1, 1, "A", 1));
  std::vector<uint32_t> frames;
  for (int32_t i = 0; i < 8; ++i) {
    // 151 ms is just over the interval, so each Paint makes one step. The frames run 0 to 6, and
    // the seventh step returns to 0.
    MainLoopClock += 151;
    HorseForm->Paint();
    frames.push_back(HorseForm->Figure.frame);
  }
  EXPECT_EQ(frames, (std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 0, 1}));
  MainLoopClock += 150;  // not more than 150 ms: no step
  HorseForm->Paint();
  EXPECT_EQ(HorseForm->Figure.frame, 1u);
}

}  // namespace
