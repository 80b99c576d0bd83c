// The contest history windows: the lines of an answer, the names each school lists, the heading's
// school and the edition requests typed into the number prompt.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/tournaments/contest_history_forms.h"
#include "battle/tournaments/tests/contest_fixture.h"

namespace {

using Lines = std::vector<std::string>;

class ContestHistoryTest : public ContestTest {};

// The first answer creates, registers and focuses the window; every answer replaces the lines.
TEST_F(ContestHistoryTest, TheMartialHistoryListsEveryNameByRank) {
  War().ShowWugonHistory(5, 3, Names({"ab", "cd", "ef"}));
  ASSERT_TRUE(WugonHistoryForm);
  Twb_WugonHistoryForm* window = WugonHistoryForm.get();
  EXPECT_EQ(window->Lines,
            (Lines{"比赛已举办 5 届", " 第 3 届 比赛成绩", "   1 ab", "   2 cd", "   3 ef"}));
  EXPECT_TRUE(MenuHandler->IsRegistered(window));
  EXPECT_TRUE(window->Visible);
  EXPECT_EQ(MenuHandler->Focus, window);
  War().ShowWugonHistory(65535, 65535, "");
  EXPECT_EQ(WugonHistoryForm.get(), window);
  EXPECT_EQ(window->Lines, (Lines{"比赛已举办 65535 届", " 第 65535 届 比赛成绩"}));
}

// School 23 lists up to seven names, the other schools their winner alone; the heading names the
// school of the last answer, a school without a name by its number.
TEST_F(ContestHistoryTest, TheSchoolHistoryListsSevenForOneSchoolAndOneForTheOthers) {
  const std::string nine = Names({"a", "b", "c", "d", "e", "f", "g", "h", "i"});
  const struct {
    uint16_t school;
    std::string names;
    size_t listed;
    const char* heading;
  } cases[] = {
      {23, Names({"a", "b", "c"}), 3, "全真教"},
      {23, nine, 7, "全真教"},
      {11, Names({"a", "b", "c"}), 1, "武当派"},
      {41, nine, 1, "江湖武学"},
      {121, Names({"a"}), 1, "121"},
  };
  for (const auto& c : cases) {
    War().ShowFactionHistory(c.school, 4, c.names, 2);
    ASSERT_TRUE(FactionHistoryForm);
    const Twb_FactionHistoryForm& window = *FactionHistoryForm;
    ASSERT_EQ(window.Lines.size(), 2 + c.listed) << c.school;
    EXPECT_EQ(window.Lines[1], " 第 2 届 比赛成绩");
    EXPECT_EQ(window.Lines.back(),
              "   " + std::to_string(c.listed) + " " + std::string(1, char('a' + c.listed - 1)));
    EXPECT_EQ(window.School, c.school);
    EXPECT_EQ(window.SchoolName, c.heading);
  }
}

// The martial prompt sends the edition and the championship choice when there is one; the
// school's the school and the edition. Cancelled, 0 or more than the field holds sends nothing.
TEST_F(ContestHistoryTest, EditionsAreAskedThroughTheNumberPrompt) {
  War().ShowWugonHistory(9, 1, Names({"a"}));
  Twb_WugonHistoryForm& martial = *WugonHistoryForm;
  const struct {
    uint8_t choice;
    const char* typed;
    Lines sent;
  } cases[] = {
      {0, "7", {Race(4, std::string("\x07\x00", 2))}},
      {2, "7", {Race(4, std::string("\x07\x00\x02", 3))}},
      {1, "300", {Race(4, std::string("\x2C\x01\x01", 3))}},
      {2, "65535", {Race(4, std::string("\xFF\xFF\x02", 3))}},
      {2, "65536", {}},
      {2, "0", {}},
  };
  for (const auto& c : cases) {
    wb_Role1->championshipChoice = c.choice;
    PressLine(martial, 80, 0);
    Type(c.typed);
    EXPECT_EQ(Sent(), c.sent) << c.typed << " choice " << int(c.choice);
  }
  PressLine(martial, 80, 0);
  CancelPrompt();
  EXPECT_TRUE(Sent().empty());
  PressLine(martial, 80, 1);   // the window has one line
  PressLine(martial, 110, 0);  // the school window's row
  EXPECT_NE(MenuHandler->Modal, TextInputForm.get());

  War().ShowFactionHistory(11, 9, Names({"a"}), 1);
  Twb_FactionHistoryForm& school = *FactionHistoryForm;
  PressLine(school, 110, 0);
  Type("7");
  EXPECT_EQ(Sent(), Lines{Race(8, std::string("\x0B\x00\x07\x00", 4))});
  // The school's both bytes, low first.
  War().ShowFactionHistory(0x1234, 9, Names({"a"}), 1);
  PressLine(school, 110, 0);
  Type("258");
  EXPECT_EQ(Sent(), Lines{Race(8, std::string("\x34\x12\x02\x01", 4))});
  PressLine(school, 80, 0);
  EXPECT_NE(MenuHandler->Modal, TextInputForm.get());
}

}  // namespace
