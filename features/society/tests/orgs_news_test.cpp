// The organisation war news: the war rows from the own organisation's side, the blank rows
// after a long first state, the allies, and the game calendar text of the war's end.
#include "features/society/orgs_news.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/society/society_answers.h"
#include "ui/ports/society_port.h"
#include "windows/tests/store_fixture.h"
#include "world/men/man_manager.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/player_manager.h"

namespace {

using Strings = std::vector<std::string>;

// One name field as the record holds it: a length byte, then the name, then zeros up to 21 bytes.
// A name may have 20 bytes at most; with a longer one replace would grow the string and shift the
// fields behind it.
std::string Field(const std::string& name) {
  std::string field(21, '\0');
  field[0] = char(name.size());
  field.replace(1, name.size(), name);
  return field;
}

// The allies, then A, B and C, and the end of the war.
std::string News(const Strings& allies, const std::string& a, const std::string& b,
                 const std::string& c, int32_t end) {
  // Thirty ally fields fill 30 * 21 = 630 bytes, with empty fields for absent allies so that the
  // later offsets stay fixed. A, B and C start at 630, 653 and 676, each followed by two zero
  // bytes, and the end takes bytes 699 to 702. ACutRecordKeepsItsWholeFields counts on this total
  // of 703.
  std::string record;
  for (size_t i = 0; i < 30; ++i) record += Field(i < allies.size() ? allies[i] : "");
  for (const std::string& name : {a, b, c}) record += Field(name) + std::string(2, '\0');
  // Lowest byte first: 100 goes out as 100, 0, 0, 0.
  for (int i = 0; i < 4; ++i) record += char(uint32_t(end) >> (8 * i) & 0xFF);
  return record;
}

TEST(GameTimeText, MonthDayDoubleHourAndQuarter) {
  // A day has 96 quarters (12 double hours of 8), a month 2880 and a year 34560. So 100 is one day
  // and 4 quarters, the second day of month 1. The fourth value drops its whole year, then gives
  // month 2 + 1, day 3 + 1, the sixth double hour and quarter 7. One quarter before the year's end
  // every part is at its highest.
  const struct {
    int32_t value;
    std::string text;
  } cases[] = {
      {0, ""},
      {-5, ""},
      {100, "1月2日子时4刻"},
      {34560 + 2 * 2880 + 3 * 96 + 5 * 8 + 7, "3月4日巳时7刻"},
      {34560 - 1, "12月30日亥时7刻"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatGameTime(c.value), c.text) << c.value;
}

class OrgsNewsTest : public StoreWindowTest {
 protected:
  void SetUp() override {
    StoreWindowTest::SetUp();
    InstallSocietyAnswers();
    OrgManager.Create();
    PlayerManager.Create();
    ManManager.Create(7).AddOwnMan();
    // The record carries names, not ids, so the own side is found through the name of organisation
    // 5, "O". The tests put "O" in the place of A, B or C to choose the side the war is told from.
    role().SetOrgId(5);
    OrgManager->GetOrganisation(OrgManager->AddOrganisation(5))->name = "O";
  }
  // Goes through the port, as a received message does. A further call puts another window in place
  // of this one, so take the returned reference anew each time.
  static TVorn_OrgsNews& Show(const std::string& news) {
    Reach<SocietyPort>().ShowNews(news);
    return *OrgsNews;
  }
};

TEST_F(OrgsNewsTest, TheWarIsToldFromTheOwnSide) {
  const std::string tail = "，战争结束时间：1月2日子时4刻";
  struct Case {
    std::string a, b, c;
    std::string name, state;
  };
  // The row names B when the own organisation declared the war, and A when it was attacked or
  // asked for help. The last two cases give no war row: in one "O" takes no part, in the other A
  // is empty. There the ally X moves up to the front.
  const Case cases[] = {
      {"O", "B", "", "B(被宣战)", "本组织向B宣战" + tail},
      {"O", "B", "C", "B(被宣战)", "本组织向B宣战_而B向C求援" + tail},
      {"A", "O", "", "A(宣战)", "A向我方宣战" + tail},
      {"A", "O", "C", "A(宣战)", "A向我方宣战_本组织向C求援" + tail},
      {"A", "B", "O", "A(求援)", "A向B宣战_B向我方求援" + tail},
      {"A", "B", "C", "", ""},
      {"", "O", "C", "", ""},
  };
  for (const Case& c : cases) {
    TVorn_OrgsNews& window = Show(News({"X"}, c.a, c.b, c.c, 100));
    EXPECT_EQ(window.Names.front(), c.name.empty() ? "X" : c.name) << c.a << c.b << c.c;
    EXPECT_EQ(window.Seconds.front(), c.name.empty() ? "结盟" : c.state) << c.a << c.b << c.c;
    EXPECT_EQ(window.Names.back(), "X");
    EXPECT_EQ(window.RowCount, int32_t(window.Names.size()));
    EXPECT_EQ(MenuHandler->Modal, &window);
  }
}

TEST_F(OrgsNewsTest, AnEndOfZeroLeavesTheTimeEmpty) {
  EXPECT_EQ(Show(News({}, "O", "B", "", 0)).Seconds.front(), "本组织向B宣战，战争结束时间：");
}

// 8 pixels a byte against the 192-pixel column: 30 bytes one blank row, 50 two, 73 three.
TEST_F(OrgsNewsTest, ALongFirstStateIsFollowedByBlankRows) {
  // The column holds 24 bytes (192 / 8), and a blank row is added for each full column width the
  // text exceeds: 29 bytes are 232 pixels, one row; 61 are 488, still two, since three need more
  // than 576. The Chinese characters count two bytes each, so the fixed words take 28 bytes and
  // the date 13.
  const struct {
    std::string b;
    int32_t end;
    size_t bytes, blanks;
  } cases[] = {
      {"bb", 0, 30, 1},
      {"b", 0, 29, 1},
      {"bbbbbbbbb", 100, 50, 2},
      {"bbbbbbbbbbbbbbbbbbbb", 100, 61, 2},
      {"", 0, 0, 0},
  };
  for (const auto& c : cases) {
    TVorn_OrgsNews& window = Show(News({"X", "", "Y"}, c.b.empty() ? "" : "O", c.b, "", c.end));
    const size_t war = c.b.empty() ? 0 : 1;
    if (war) {
      EXPECT_EQ(window.Seconds[0].size(), c.bytes) << c.b;
    }
    ASSERT_EQ(window.Names.size(), war + c.blanks + 2) << c.b;
    for (size_t i = war; i < war + c.blanks; ++i) {
      EXPECT_EQ(window.Names[i], "") << c.b;
      EXPECT_EQ(window.Seconds[i], "") << c.b;
    }
    EXPECT_EQ(window.Names.back(), "Y") << "the empty ally is skipped";
  }
  // Two names of 20 bytes bring the state to 110 bytes, 880 pixels. That is more than four columns
  // wide, yet the list has the war row and three blanks.
  std::string c(20, 'c');
  TVorn_OrgsNews& window = Show(News({}, "O", std::string(20, 'b'), c, 100));
  EXPECT_GT(window.Seconds[0].size() * 8, 576u);
  EXPECT_EQ(window.Names.size(), 4u) << "three blank rows at most";
}

TEST_F(OrgsNewsTest, AnUnknownOwnOrganisationListsOnlyTheAllies) {
  role().SetOrgId(6);
  EXPECT_EQ(Show(News({"X"}, "O", "", "", 100)).Names, Strings{"X"});
  // A is filled and is not the own organisation, so a war row could come here only from matching
  // the empty B.
  EXPECT_EQ(Show(News({"X"}, "A", "", "", 100)).Names, Strings{"X"}) << "an empty B is not O";
}

// Bad input: cut anywhere, the whole allies before the cut are listed, the war only with its
// three names whole; a second message replaces the open window.
TEST_F(OrgsNewsTest, ACutRecordKeepsItsWholeFields) {
  const std::string full = News({"X", "Y"}, "O", "B", "", 100);
  const int32_t windows = MenuHandler->WindowCount;
  for (size_t length = 0; length <= full.size(); ++length) {
    const TVorn_OrgsNews& window = Show(full.substr(0, length));
    // The expected rows follow the order of the list: war, its blank row, allies. Both forms of
    // the state, 29 and 42 bytes, need one blank row.
    Strings names;
    // The war needs its three names whole; a long state: one blank row.
    if (length >= 676 + 21) names = {"B(被宣战)", ""};
    if (length >= 21) names.push_back("X");
    if (length >= 42) names.push_back("Y");
    EXPECT_EQ(window.Names, names) << length;
    if (length >= 676 + 21) {
      // From 697 to 702 bytes the names are whole but the end is not, and the time stays empty as
      // for an end of 0.
      EXPECT_EQ(window.Seconds[0], length >= 703 ? "本组织向B宣战，战争结束时间：1月2日子时4刻"
                                                 : "本组织向B宣战，战争结束时间：")
          << length;
    }
  }
  EXPECT_EQ(MenuHandler->WindowCount, windows + 1) << "one news window";
}

TEST_F(OrgsNewsTest, TheListScrollsAndClosesAsTheBidsList) {
  Strings allies;
  for (int i = 0; i < 13; ++i) allies.push_back("n" + std::to_string(i));
  TVorn_OrgsNews& window = Show(News(allies, "", "", "", 0));
  EXPECT_EQ(window.VisibleRows, 11);
  // Thirteen rows with 11 visible leave 2 as the last top row, so the third step changes nothing.
  window.ScrollDown();
  window.ScrollDown();
  window.ScrollDown();
  EXPECT_EQ(window.TopRow, 2);
  const Point at = window.ScreenPos();
  const std::vector<OrgListText> texts = window.RowTexts(at.x, at.y);
  // Each row yields two texts at the same height, name then state, and the first pair belongs to
  // TopRow, here "n2".
  EXPECT_EQ(texts[0], (OrgListText{80, 110, "n2", 0xFFFF, 0}));
  EXPECT_EQ(texts[1], (OrgListText{312, 110, "结盟", 0xFFFF, 0}));
  window.Close();
  EXPECT_FALSE(OrgsNews);
  EXPECT_EQ(MenuHandler->Modal, nullptr);
}

}  // namespace
