// The champion-king messages of family 169 with the real windows behind them: the team table
// opens and refreshes the sign-up window, the prize list fills the prize box, the close message
// frees it; bodies cut at every length are dropped without harm to either window.
#include <gtest/gtest.h>

#include <exception>
#include <string>

#include "battle/tournaments/king_box.h"
#include "battle/tournaments/king_form.h"
#include "battle/tournaments/king_tables.h"
#include "battle/war/war_answers.h"
#include "handlers/families/race/race_dispatch.h"
#include "handlers/tests/social_fixture.h"
#include "tests/support/bytes.h"
#include "ui/wb_cursor.h"
#include "ui/wb_menu.h"

namespace {

// A 179-byte team record: the password field of 9 bytes, ten member fields of 17.
Bytes KingTeamRecord(const std::string& password, const std::string& leader,
                     const std::string& second = {}) {
  Bytes record;
  record.ShortText(password, 9).ShortText(leader, 17).ShortText(second, 17);
  for (int m = 3; m <= 10; ++m) record.ShortText("", 17);
  return record;
}

class RaceKingTest : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    InstallWarAnswers();
    Cursor.Create();
  }
  // The message as the receiver hands it on: a cut body is dropped.
  static void Send(uint8_t sub, const std::string& body) {
    try {
      DispatchRace(std::string(1, char(sub)) + body);
    } catch (const std::exception&) {
    }
  }
  static Bytes Table() {
    Bytes table;
    for (int t = 1; t <= 20; ++t)
      table.Raw(t == 3 ? KingTeamRecord("pw", "Boss", "Me") : KingTeamRecord("", ""));
    return table;
  }
};

TEST_F(RaceKingTest, TheTeamTableOpensTheSignUpWindowAndTheChangesRefreshIt) {
  Send(171, Bytes{4}.Raw(KingTeamRecord("", "Solo")).str());
  EXPECT_FALSE(KingForm) << "a single team's change opens nothing";
  EXPECT_EQ(KingData().teams[3].members[0], "Solo");
  Send(170, Table().str());
  ASSERT_TRUE(KingForm);
  EXPECT_TRUE(MenuHandler->IsRegistered(KingForm.get()));
  EXPECT_EQ(KingData().teams[3].members[0], "") << "the table replaces every place";
  EXPECT_EQ(KingData().teams[2].password, "pw");
  EXPECT_EQ(KingData().FirstTeamWith("Me"), 3);
  Send(172, Bytes{3}.str());
  EXPECT_FALSE(KingData().teams[2].Exists());
  EXPECT_EQ(KingData().teams[2].password, "");
  KingForm->Members();
  EXPECT_EQ(TakeNotices(), Strings{"你尚未加入队伍"});
}

TEST_F(RaceKingTest, ThePrizeListFillsTheBoxAndTheCloseMessageFreesIt) {
  Send(175, "");
  EXPECT_FALSE(KingBox) << "an empty list opens nothing";
  Send(175, Bytes().U16(28202).U16(3).U16(28203).U16(1).str());
  ASSERT_TRUE(KingBox);
  EXPECT_EQ(KingBox->RowCount, 2);
  EXPECT_EQ(KingData().Prize(2).itemId, 28203);
  Send(176, "");
  EXPECT_FALSE(KingBox);
}

TEST_F(RaceKingTest, EveryKingBodyCutAtEveryLengthLeavesTheWindowsWhole) {
  const struct {
    uint8_t sub;
    std::string body;
  } cases[] = {
      {170, Table().str()},
      {171, Bytes{3}.Raw(KingTeamRecord("pw", "Boss", "Me")).str()},
      {172, Bytes{3}.str()},
      {175, Bytes().U16(28202).U16(3).U16(28203).U16(1).str()},
  };
  for (const auto& c : cases) {
    for (size_t cut = 0; cut <= c.body.size(); ++cut) {
      Send(c.sub, c.body.substr(0, cut));
      MenuHandler->DrawAll();
      if (KingBox) KingBox->MouseDown(kLeftButton, 340, 202);
      if (KingForm) KingForm->MouseDown(kLeftButton, 330, 124);
      MenuHandler->Tick();
    }
  }
  EXPECT_EQ(KingData().TeamsPresent(), 0) << "the whole 172 emptied place 3";
  // Out-of-range team numbers are refused.
  for (const uint8_t team : {0, 21, 255}) Send(171, Bytes{team}.Raw(KingTeamRecord("", "X")).str());
  EXPECT_EQ(KingData().TeamsPresent(), 0);
}

}  // namespace
