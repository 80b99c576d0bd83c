// The martial, school and team contest windows: their query lines' requests and refusals, the
// lines each answer makes, and how they are opened, kept and hidden.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/tournaments/contest_history_forms.h"
#include "battle/tournaments/contest_windows.h"
#include "battle/tournaments/faction_race_form.h"
#include "battle/tournaments/npc_race_form.h"
#include "battle/tournaments/tests/contest_fixture.h"
#include "battle/tournaments/wugon_race_form.h"
#include "ui/kit_clock.h"

namespace {

using Lines = std::vector<std::string>;

constexpr double kNoon = 45000.5;    // 2023-03-15 12:00
constexpr double kMidnight = 45001;  // 2023-03-16

class ContestScheduleTest : public ContestTest {};

// Every answer of the three windows with the lines it makes. The martial window shows any time but
// 0 (a negative one too), the school window only those above 0.
TEST_F(ContestScheduleTest, EachAnswerMakesItsLines) {
  OpenWugonRaceForm(1);
  OpenFactionRaceForm(11);
  OpenNpcRaceForm();
  const struct {
    const char* what;
    void (*answer)(const std::string&);
    std::string data;
    Lines lines;
  } cases[] = {
      {"martial own schedule",
       [](const std::string& d) { War().ShowWugonRace(1, d); },
       Name("ab") + Time(kNoon) + Time(kMidnight) + Time(0),
       {"个人预定赛程", "对手 ab", "预计比赛时间", "  2023/3/15 12:00:00", "预计比赛时间",
        "  2023/3/16", "已无赛程"}},
      {"martial negative time",
       [](const std::string& d) { War().ShowWugonRace(1, d); },
       Name("ab") + Time(-1),
       {"个人预定赛程", "对手 ab", "预计比赛时间", "  1899/12/29"}},
      {"school negative time",
       [](const std::string& d) { War().ShowFactionRace(1, d); },
       Name("ab") + Time(-1) + Time(kNoon) + Time(0),
       {"个人预定赛程", "对手 ab", "比赛正在进行或已无赛程", "预计比赛时间", "  2023/3/15 12:00:00",
        "比赛正在进行或已无赛程"}},
      {"martial player schedule",
       [](const std::string& d) { War().ShowWugonRace(2, d); },
       Name("ab") + Time(kNoon) + "cd",
       {"玩家赛程", "选手 ab", "对手 cd", "预计比赛时间", "  2023/3/15 12:00:00"}},
      {"martial player without match",
       [](const std::string& d) { War().ShowWugonRace(2, d); },
       Name("ab") + Time(0) + "cd",
       {"玩家赛程", "选手 ab", "已无赛程"}},
      {"school player schedule",
       [](const std::string& d) { War().ShowFactionRace(2, d); },
       Name("ab") + Time(kNoon) + "cd",
       {"玩家赛程", "选手 ab", "对手 cd", "预计比赛时间", "  2023/3/15 12:00:00"}},
      {"school player, negative",
       [](const std::string& d) { War().ShowFactionRace(2, d); },
       Name("ab") + Time(-2) + "cd",
       {"玩家赛程", "选手 ab", "比赛正在进行或已无赛程"}},
      {"martial top eight",
       [](const std::string& d) { War().ShowWugonRace(3, d); },
       Name("a") + Name("bc"),
       {"前八强名单", "  a", "  bc"}},
      {"martial results, final",
       [](const std::string& d) { War().ShowWugonRace(4, d); },
       Name("ab") + Counts({3, 1, 2, 0}),
       {"比赛成绩", "选手 ab", "初赛", "  3 胜 1 负", "决赛", "  2 胜 0 负"}},
      {"martial results, three bytes",
       [](const std::string& d) { War().ShowWugonRace(4, d); },
       Name("ab") + Counts({3, 1, 2}),
       {"比赛成绩", "选手 ab", "初赛", "  3 胜 1 负"}},
      {"school results, two bytes",
       [](const std::string& d) { War().ShowFactionRace(3, d); },
       Name("ab") + Counts({3, 1}),
       {"比赛成绩", "选手 ab", "  3 胜 1 负"}},
      {"school results summed",
       [](const std::string& d) { War().ShowFactionRace(3, d); },
       Name("ab") + Counts({200, 1, 100, 2}),
       {"比赛成绩", "选手 ab", "  300 胜 3 负"}},
      {"team own schedule",
       [](const std::string& d) { War().ShowNpcRace(14, d); },
       Name("T") + Time(kNoon) + Name("a") + Name("b"),
       {"个人预定赛程", "比赛队伍T", "预计比赛时间", "  2023/3/15 12:00:00", "队员: a", "队员: b"}},
      {"team own, no time",
       [](const std::string& d) { War().ShowNpcRace(14, d); },
       Name("T"),
       {"个人预定赛程", "比赛队伍T"}},
      {"team other schedule",
       [](const std::string& d) { War().ShowNpcRace(15, d); },
       Name("T") + Time(kNoon) + Name("a"),
       {"其他玩家赛程", "比赛队伍T", "预计比赛时间", "  2023/3/15 12:00:00", " ", "队员: a"}},
      {"team other, none",
       [](const std::string& d) { War().ShowNpcRace(15, d); },
       Name("T") + Time(0) + Name("a"),
       {"其他玩家赛程", "比赛队伍T", "已无赛程", "队员: a"}},
      {"team top eight",
       [](const std::string& d) { War().ShowNpcRace(16, d); },
       Name("T") + Name("U"),
       {"前八强名单", "  T", "  U"}},
      {"team results",
       [](const std::string& d) { War().ShowNpcRace(17, d); },
       Name("T") + Counts({1, 2, 3, 4}),
       {"比赛成绩", "队伍名称T", "初赛", "  1 胜 2 负", "决赛", "  3 胜 4 负"}},
      {"own team",
       [](const std::string& d) { War().ShowNpcRace(18, d); },
       Name("a") + Name("b"),
       {"团队的成员", "队员: a", "队员: b"}},
      {"a team",
       [](const std::string& d) { War().ShowNpcRace(19, d); },
       Name("a"),
       {"队伍名称", "队员: a"}},
  };
  for (const auto& c : cases) {
    WugonRaceForm->Lines = FactionRaceForm->Lines = NpcRaceForm->Lines = {"old"};
    c.answer(c.data);
    const Lines& shown = WugonRaceForm->Lines != Lines{"old"}     ? WugonRaceForm->Lines
                         : FactionRaceForm->Lines != Lines{"old"} ? FactionRaceForm->Lines
                                                                  : NpcRaceForm->Lines;
    EXPECT_EQ(shown, c.lines) << c.what;
  }
}

// The overview of the team contest writes the team window's list as it is; kinds the windows do
// not know change nothing.
TEST_F(ContestScheduleTest, TheOverviewAndUnknownKinds) {
  OpenNpcRaceForm();
  War().SetNpcRaceLines({"x", "y"});
  EXPECT_EQ(NpcRaceForm->Lines, (Lines{"x", "y"}));
  War().ShowNpcRace(20, Name("a"));
  EXPECT_EQ(NpcRaceForm->Lines, (Lines{"x", "y"}));
  OpenWugonRaceForm(2);
  WugonRaceForm->Lines = {"kept"};
  War().ShowWugonRace(5, Name("a"));
  EXPECT_EQ(WugonRaceForm->Lines, Lines{"kept"});
}

// Answers that find no window are dropped and open none.
TEST_F(ContestScheduleTest, AnswersWithoutTheirWindowAreDropped) {
  War().ShowWugonRace(3, Name("a"));
  War().ShowFactionRace(3, Name("a") + Counts({1, 2}));
  War().ShowNpcRace(18, Name("a"));
  War().SetNpcRaceLines({"x"});
  EXPECT_FALSE(WugonRaceForm);
  EXPECT_FALSE(FactionRaceForm);
  EXPECT_FALSE(NpcRaceForm);
  EXPECT_EQ(MenuHandler->Windows.Count(), 1);  // the prompt alone
  EXPECT_EQ(War().FactionRaceContest(), 0);
}

// The martial lines ask with the category of the last opening; a name is asked first where the
// query needs one, and an empty or cancelled prompt sends nothing. A press between two lines or
// past a line's text asks nothing.
TEST_F(ContestScheduleTest, TheMartialLinesAskForTheCategory) {
  OpenWugonRaceForm(3);
  OpenWugonRaceForm(2);
  Twb_WugonRaceForm& window = *WugonRaceForm;
  PressLine(window, 80, 0);
  EXPECT_EQ(Sent(), Lines{Race(3, "\x02\x01")});
  PressLine(window, 80, 1);
  Type("ab");
  EXPECT_EQ(Sent(), Lines{Race(3,
                               "\x02\x02"
                               "ab")});
  PressLine(window, 80, 1);
  Type("");
  PressLine(window, 80, 1);
  CancelPrompt();
  EXPECT_TRUE(Sent().empty());
  PressLine(window, 80, 2);
  Type("cd");
  EXPECT_EQ(Sent(), Lines{Race(3,
                               "\x02\x04"
                               "cd")});
  PressLine(window, 80, 3);
  EXPECT_EQ(Sent(), Lines{Race(3, "\x02\x03")});
  // Line 0's 16 bytes cover x 60 to 189 and y 80 to 95.
  PressAt(window, 189, 95);
  EXPECT_EQ(Sent(), Lines{Race(3, "\x02\x01")});
  PressAt(window, 190, 81);
  PressAt(window, 59, 81);
  PressAt(window, 61, 97);
  EXPECT_TRUE(Sent().empty());
}

// The school window asks for the own schedule only for the own school; the name queries carry
// the school shown.
TEST_F(ContestScheduleTest, TheSchoolLinesAskForTheSchoolShown) {
  ownPlayer.sectId = 11;
  OpenFactionRaceForm(11);
  Twb_FactionRaceForm& window = *FactionRaceForm;
  EXPECT_EQ(War().FactionRaceContest(), 11);
  PressLine(window, 110, 0);
  EXPECT_EQ(Sent(), Lines{Race(7, std::string("\x0B\x00\x01", 3))});
  PressLine(window, 110, 1);
  Type("ab");
  PressLine(window, 110, 2);
  Type("cd");
  EXPECT_EQ(Sent(), (Lines{Race(7, std::string("\x0B\x00\x02"
                                               "ab",
                                               5)),
                           Race(7, std::string("\x0B\x00\x03"
                                               "cd",
                                               5))}));
  EXPECT_TRUE(notices->empty());
  War().OpenFactionRaceForm(12);
  EXPECT_EQ(FactionRaceForm.get(), &window);
  EXPECT_EQ(War().FactionRaceContest(), 12);
  PressLine(window, 110, 0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(*notices, Lines{"门派不符合/0"});
}

// The team window stops the own man and is modal while open; its second line stops him again
// when the prompt closes, also when cancelled.
TEST_F(ContestScheduleTest, TheTeamWindowIsModalAndStopsTheOwnMan) {
  Twb_Man& own = *GetOwnMan();
  own.targetX = own.GetX() + 40;
  War().OpenNpcRace();
  ASSERT_TRUE(NpcRaceForm);
  Ttal_NpcRaceForm& window = *NpcRaceForm;
  EXPECT_EQ(own.targetX, own.GetX());
  EXPECT_EQ(MenuHandler->Modal, &window);
  EXPECT_TRUE(window.Visible);
  EXPECT_EQ(MenuHandler->Focus, &window);
  PressLine(window, 80, 0);
  EXPECT_EQ(Sent(), Lines{Race(13, "\x05")});
  PressLine(window, 80, 1);
  own.targetX = own.GetX() + 40;
  CancelPrompt();
  EXPECT_EQ(own.targetX, own.GetX());
  PressLine(window, 80, 1);
  Type("ab");
  EXPECT_EQ(Sent(), Lines{Race(13,
                               "\x06"
                               "ab")});
}

// Opening again reuses the window, shows it and empties its list; the close button hides it and
// keeps it registered; a battle's start hides the four martial and school windows only.
TEST_F(ContestScheduleTest, WindowsAreKeptReopenedAndHiddenForABattle) {
  OpenWugonRaceForm(1);
  Twb_WugonRaceForm* first = WugonRaceForm.get();
  War().ShowWugonRace(3, Name("a"));
  MainLoopClock = 10000;
  first->CloseButton->MouseDown(kLeftButton, 0, 0);
  MainLoopClock += 300;
  first->CloseButton->Paint();
  MenuHandler->Tick();
  EXPECT_FALSE(first->Visible);
  EXPECT_TRUE(MenuHandler->IsRegistered(first));
  OpenWugonRaceForm(3);
  EXPECT_EQ(WugonRaceForm.get(), first);
  EXPECT_TRUE(first->Visible);
  EXPECT_TRUE(first->Lines.empty());
  EXPECT_EQ(first->Category, 3);

  OpenFactionRaceForm(11);
  OpenNpcRaceForm();
  War().ShowWugonHistory(1, 1, Name("a"));
  War().ShowFactionHistory(11, 1, Name("a"), 1);
  EXPECT_EQ(MenuHandler->Windows.Count(), 6);
  War().HideContestWindowsForBattle();
  MenuHandler->Tick();
  EXPECT_FALSE(WugonRaceForm->Visible);
  EXPECT_FALSE(FactionRaceForm->Visible);
  EXPECT_FALSE(WugonHistoryForm->Visible);
  EXPECT_FALSE(FactionHistoryForm->Visible);
  EXPECT_TRUE(NpcRaceForm->Visible);
}

// A window freed while modal and queued to hide leaves the window manager naming it nowhere.
TEST_F(ContestScheduleTest, AFreedWindowLeavesTheWindowManager) {
  OpenNpcRaceForm();
  Ttal_NpcRaceForm* window = NpcRaceForm.get();
  MenuHandler->HideLater(window);
  ASSERT_EQ(MenuHandler->Modal, window);
  NpcRaceForm.Free();
  EXPECT_EQ(MenuHandler->Modal, nullptr);
  EXPECT_EQ(MenuHandler->ModalFlags, 0);
  EXPECT_FALSE(MenuHandler->IsRegistered(window));
  EXPECT_EQ(std::count(MenuHandler->HideQueue.begin(), MenuHandler->HideQueue.end(), window), 0);
}

}  // namespace
