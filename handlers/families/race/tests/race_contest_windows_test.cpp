// Message 169's contest answers reaching the contest windows as the client wires them: the
// martial, school and team answers fill the open windows, a school answer for another school than
// the one shown changes nothing, and the histories open their windows.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "battle/tournaments/contest_history_forms.h"
#include "battle/tournaments/faction_race_form.h"
#include "battle/tournaments/npc_race_form.h"
#include "battle/tournaments/wugon_race_form.h"
#include "battle/war/war_answers.h"
#include "handlers/families/race/race_dispatch.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_menu.h"

namespace {

using Lines = std::vector<std::string>;

// Keeps the notice texts in order of arrival and ignores the number that comes with each.
struct ContestAnswerNotices final : ChatPort {
  void AddNotice(const std::string& text, int32_t) override { notices.push_back(text); }
  Lines notices;
};

class RaceContestWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MenuHandler.Create();
    // The port object is handed over here and the test keeps only a pointer to its list, so the
    // pointer must not be used once that object is gone.
    notices = &LayerAnswer<ChatPort>(std::make_unique<ContestAnswerNotices>()).notices;
    InstallWarAnswers();
  }
  // The windows are globals, so they are freed after each test; otherwise the next one would start
  // with forms already open.
  void TearDown() override { FreeAllGlobals(); }
  // Puts the sub-code in front of the body as a single byte, the form in which DispatchRace takes
  // a message.
  static void Race(uint8_t sub, const Bytes& body) {
    DispatchRace(std::string(1, char(sub)) + body.str());
  }
  // A name on the wire is a length byte and then its bytes: "ab" becomes 2, 'a', 'b'.
  static std::string Name(const std::string& text) {
    return Bytes().U8(uint8_t(text.size())).Raw(text).str();
  }

  Lines* notices = nullptr;
};

TEST_F(RaceContestWindowsTest, AnswersFillTheOpenWindows) {
  OpenWugonRaceForm(2);
  Race(5, Bytes{2, 3}.Raw(Name("a") + Name("b")));
  EXPECT_EQ(WugonRaceForm->Lines, (Lines{"前八强名单", "  a", "  b"}));
  // An answer with 0 in second place brings a notice and must leave the three lines already shown
  // untouched.
  Race(5, Bytes{2, 0});
  EXPECT_EQ(*notices, Lines{"目前未办比赛或报名结束"});
  EXPECT_EQ(WugonRaceForm->Lines.size(), 3u);

  OpenFactionRaceForm(11);
  // The two bytes after the name are the wins and losses, seen below as 3 and 1.
  const std::string results = Name("ab") + "\x03\x01";
  // The same results are sent twice and only the school number differs, so the empty list can only
  // be due to that number.
  Race(8, Bytes().U16(12).U8(3).Raw(results));
  EXPECT_TRUE(FactionRaceForm->Lines.empty()) << "school 12 while 11 is shown";
  Race(8, Bytes().U16(11).U8(3).Raw(results));
  EXPECT_EQ(FactionRaceForm->Lines, (Lines{"比赛成绩", "选手 ab", "  3 胜 1 负"}));

  OpenNpcRaceForm();
  Race(18, Bytes().Raw(Name("a")));
  EXPECT_EQ(NpcRaceForm->Lines, (Lines{"团队的成员", "队员: a"}));
  Race(20, Bytes().U16(3).U16(5));
  EXPECT_EQ(NpcRaceForm->Lines, (Lines{"已经办 3几届", "  材5几届"}));
}

TEST_F(RaceContestWindowsTest, HistoriesOpenTheirWindows) {
  // The three names give five lines in the window.
  Race(6, Bytes().U16(5).U16(3).Raw(Name("a") + Name("b") + Name("c")));
  ASSERT_TRUE(WugonHistoryForm);
  EXPECT_EQ(WugonHistoryForm->Lines.size(), 5u);
  EXPECT_TRUE(WugonHistoryForm->Visible);
  // The words are the school, the number of contests held and the one asked for, as the expected
  // heading lines show.
  Race(9, Bytes().U16(11).U16(5).U16(3).Raw(Name("a") + Name("b")));
  ASSERT_TRUE(FactionHistoryForm);
  EXPECT_EQ(FactionHistoryForm->Lines, (Lines{"比赛已举办 5 届", " 第 3 届 比赛成绩", "   1 a"}));
  EXPECT_EQ(FactionHistoryForm->School, 11);
}

}  // namespace
