// The contest windows against answers cut short: every filling operation's data cut at each
// length leaves the list as it was or shows the lines of the whole fields before the cut; a
// date-time cut short, fewer than two count bytes, a school result of neither two nor four and
// names cut short keep the list with a log line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/file_log.h"
#include "battle/tournaments/contest_history_forms.h"
#include "battle/tournaments/faction_race_form.h"
#include "battle/tournaments/npc_race_form.h"
#include "battle/tournaments/tests/contest_fixture.h"
#include "battle/tournaments/wugon_race_form.h"
#include "platform/files.h"
#include "tests/support/temp_dir.h"

namespace {

using Lines = std::vector<std::string>;

// Each test marks the list of all five windows with "old", sends one answer, then looks for a
// window whose list no longer holds the mark. That makes "kept" and "replaced" tell apart without
// naming the window an answer belongs to.
class ContestBadInputTest : public ContestTest {
 protected:
  // All five windows must exist before a test starts, because MarkAll and Changed dereference each
  // pointer that Windows returns. The base SetUp runs first, since it creates the window manager
  // and installs the war port's answers. The history windows are created by an answer, here one
  // with no names; school 11 is the value the last test expects to find again.
  void SetUp() override {
    ContestTest::SetUp();
    OpenWugonRaceForm(1);
    OpenFactionRaceForm(11);
    OpenNpcRaceForm();
    War().ShowWugonHistory(1, 1, "");
    War().ShowFactionHistory(11, 1, "", 1);
  }
  static void MarkAll() {
    for (ContestForm* w : Windows()) w->Lines = {"old"};
  }
  // The lines of the window an answer changed; the mark when none did.
  static Lines Changed() {
    // The first changed window in the order of Windows wins, so a change in a second window would
    // not be seen.
    for (ContestForm* w : Windows())
      if (w->Lines != Lines{"old"}) return w->Lines;
    return {"old"};
  }
  // The pointers are borrowed from the global owners and fetched anew at each call.
  static std::vector<ContestForm*> Windows() {
    return {WugonRaceForm.get(), FactionRaceForm.get(), NpcRaceForm.get(), WugonHistoryForm.get(),
            FactionHistoryForm.get()};
  }
};

// The answers are lambdas without captures, so they convert to plain function pointers. In the
// first test `heading` is the expected first line; in the second it only describes the cut in the
// failure message.
struct CutCase {
  const char* what;
  void (*answer)(const std::string&);
  std::string data;
  const char* heading;
};

TEST_F(ContestBadInputTest, EveryAnswerCutAtEachLength) {
  // The name takes 3 bytes (length byte and two letters) and the time 8, so name + time + time is
  // 19 bytes and is tried at 20 lengths, 0 to 19.
  const std::string name = Name("ab"), time = Time(45000.5);
  const CutCase cases[] = {
      {"martial own", [](const std::string& d) { War().ShowWugonRace(1, d); }, name + time + time,
       "个人预定赛程"},
      {"martial player", [](const std::string& d) { War().ShowWugonRace(2, d); },
       name + time + "cd", "玩家赛程"},
      {"martial top eight", [](const std::string& d) { War().ShowWugonRace(3, d); }, name + name,
       "前八强名单"},
      {"martial results", [](const std::string& d) { War().ShowWugonRace(4, d); },
       name + Counts({1, 2, 3, 4}), "比赛成绩"},
      {"school own", [](const std::string& d) { War().ShowFactionRace(1, d); }, name + time + time,
       "个人预定赛程"},
      {"school player", [](const std::string& d) { War().ShowFactionRace(2, d); },
       name + time + "cd", "玩家赛程"},
      {"school results", [](const std::string& d) { War().ShowFactionRace(3, d); },
       name + Counts({1, 2, 3, 4}), "比赛成绩"},
      {"team own", [](const std::string& d) { War().ShowNpcRace(14, d); }, name + time + name,
       "个人预定赛程"},
      {"team other", [](const std::string& d) { War().ShowNpcRace(15, d); }, name + time + name,
       "其他玩家赛程"},
      {"team top eight", [](const std::string& d) { War().ShowNpcRace(16, d); }, name + name,
       "前八强名单"},
      {"team results", [](const std::string& d) { War().ShowNpcRace(17, d); },
       name + Counts({1, 2, 3, 4}), "比赛成绩"},
      {"own team", [](const std::string& d) { War().ShowNpcRace(18, d); }, name + name,
       "团队的成员"},
      {"a team", [](const std::string& d) { War().ShowNpcRace(19, d); }, name + name, "队伍名称"},
      {"martial history", [](const std::string& d) { War().ShowWugonHistory(3, 2, d); },
       name + name, "比赛已举办 3 届"},
      {"school history", [](const std::string& d) { War().ShowFactionHistory(23, 3, d, 2); },
       name + name, "比赛已举办 3 届"},
  };
  for (const CutCase& c : cases) {
    for (size_t length = 0; length <= c.data.size(); ++length) {
      // Marking again for each length keeps the lines of the previous cut from passing for the
      // result of this one.
      MarkAll();
      c.answer(c.data.substr(0, length));
      const Lines shown = Changed();
      // Both outcomes pass: the mark still there, or a new list that starts with the heading.
      if (shown != Lines{"old"}) {
        EXPECT_EQ(shown.front(), c.heading) << c.what << " " << length;
      }
    }
    // The loop above would also pass if an answer were ignored at every length, so the whole data
    // must change a list.
    MarkAll();
    c.answer(c.data);
    EXPECT_NE(Changed(), Lines{"old"}) << c.what << " whole";
  }
}

// The cuts that keep the list, each with its log line.
TEST_F(ContestBadInputTest, CutFieldsKeepTheListWithALogLine) {
  TempDir logs;
  OpenClientLogs(logs.Path() + "/");
  const std::string name = Name("ab");
  // Here the mark must stay. The member name promises 5 bytes and has 3; its literal is split
  // because "\x05abc" would be read as one hex escape. The time 1e300 has all its 8 bytes, but its
  // value is refused.
  const CutCase cases[] = {
      {"martial own", [](const std::string& d) { War().ShowWugonRace(1, d); },
       name + Time(45000.5).substr(0, 5), "date-time"},
      {"martial results", [](const std::string& d) { War().ShowWugonRace(4, d); },
       name + Counts({1}), "one count"},
      {"team results", [](const std::string& d) { War().ShowNpcRace(17, d); }, name, "no count"},
      {"school results", [](const std::string& d) { War().ShowFactionRace(3, d); },
       name + Counts({1, 2, 3}), "three counts"},
      {"school results", [](const std::string& d) { War().ShowFactionRace(3, d); },
       name + Counts({1, 2, 3, 4, 5}), "five counts"},
      {"team members", [](const std::string& d) { War().ShowNpcRace(18, d); },
       name + "\x05"
              "abc",
       "a name cut"},
      {"martial time out of the calendar", [](const std::string& d) { War().ShowWugonRace(1, d); },
       name + Time(1e300), "year"},
      {"history", [](const std::string& d) { War().ShowWugonHistory(3, 2, d); },
       "\x03"
       "a",
       "names cut"},
  };
  for (const CutCase& c : cases) {
    MarkAll();
    c.answer(c.data);
    EXPECT_EQ(Changed(), Lines{"old"}) << c.what << ": " << c.heading;
  }
  // The file name is taken through ClientLogFile while the log is still open; the file is read
  // back after closing.
  const std::string logFile = ClientLogFile->FileName();
  CloseClientLogs();
  std::string log;
  ASSERT_TRUE(platform::ReadWholeFile(logFile, log));
  size_t skipped = 0;
  for (size_t at = log.find("answer of"); at != std::string::npos;
       at = log.find("answer of", at + 1))
    ++skipped;
  // Exactly one "answer of" per case: a silent skip or a doubled message both break the count.
  EXPECT_EQ(skipped, std::size(cases)) << log;
  // The first case is 8 bytes long: 3 for the name and 5 left of the time.
  EXPECT_NE(log.find("contest window: martial own schedule answer of 8 bytes skipped"),
            std::string::npos)
      << log;
}

// A history answer whose names are cut does not open a window that is not open yet.
TEST_F(ContestBadInputTest, ACutHistoryOpensNoWindow) {
  // SetUp has already opened this window, so it is hidden to stand for one that is not open.
  WugonHistoryForm->SetVisible(false);
  MenuHandler->SetFocus(nullptr);
  War().ShowWugonHistory(3, 2,
                         "\x09"
                         "abc");
  EXPECT_FALSE(WugonHistoryForm->Visible);
  // The length byte says 9 and three bytes follow. School 12 differs from the 11 of SetUp, so an
  // unchanged School shows that the cut answer did not reach the window's heading data either.
  War().ShowFactionHistory(12, 3,
                           "\x09"
                           "abc",
                           2);
  EXPECT_EQ(FactionHistoryForm->School, 11);
}

}  // namespace
