// The daily login gift window: the streak it shows, the rows it lists, and the claim's checks.
#include "features/events/day_login.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/day_login_table.h"
#include "platform/files.h"
#include "tests/support/bytes.h"
#include "windows/tests/compose_fixture.h"
#include "world/role/own_role.h"

namespace {

using Strings = std::vector<std::string>;

// The low byte of the word is the streak day and the high byte tells whether it was claimed:
// 0x0105 is day 5, claimed. The result pairs the day to show with whether today's gift is already
// taken.
TEST(DayLoginStreakTest, TheWordMovesOnToToday) {
  const struct {
    uint16_t word;
    int64_t diff;
    int32_t highest;
    LoginStreak shown;
  } cases[] = {
      {0x0105, 1, 30, {6, false}},  // claimed yesterday: the next day
      {0x0105, 1, 5, {1, false}},   // past the table's end: day 1
      {0x0005, 1, 30, {1, false}},  // missed yesterday's claim
      {0x0105, 0, 30, {5, true}},   // today, claimed
      {0x0005, 0, 30, {5, false}},
      {0x0105, 3, 30, {1, false}},
      {0x0105, -1, 30, {1, false}},  // a last login in the future
  };
  for (const auto& c : cases)
    EXPECT_EQ(DisplayedStreak(c.word, c.diff, c.highest), c.shown) << c.word << " " << c.diff;
}

class DayLoginTest : public ComposeTest {
 protected:
  void SetUp() override {
    ComposeTest::SetUp();
    Bytes table;
    // A row is 16 bytes: day, item id, count and eight zero bytes. Here it is two pieces of item
    // 100 for days 1 to 30.
    for (int32_t day = 1; day <= 30; ++day) table.I32(day).U16(100).U16(2).Zeros(8);
    dir_.Write("dat/DayLoginItem.dat", Bytes().I32(30).str() + table.str());
    DayLoginItemTable.Create();
    ASSERT_TRUE(DayLoginItemTable->Load(dir_ / "dat/DayLoginItem.dat"));
    Define(100, 34).SetWeight(1);
    role_->strength = 1000;
  }
  void TearDown() override {
    DayLogin.Free();
    DayLoginItemTable.Free();
    ComposeTest::TearDown();
  }
  // Counts back from today's day number, so the cases hold on whatever date the test runs.
  void Login(uint16_t word, int64_t daysAgo) {
    role_->dailyLoginState = word;
    role_->dailyLoginClaimDay = uint32_t(TodayDayNumber() - daysAgo);
  }
};

TEST_F(DayLoginTest, AClaimIsRefusedWhenClaimedTodayOrWithoutRoom) {
  OpenDayLogin();
  ASSERT_TRUE(DayLogin);
  TDay_Login& window = *DayLogin;
  EXPECT_EQ(MenuHandler->Modal, &window);
  Login(0x0105, 0);
  window.MouseDown({}, window.Left + 355, window.Top + 410);
  EXPECT_EQ(Notices(), Strings{"今日奖励已经领取!"});
  ClearRecords();
  Login(0x0005, 0);
  // One pixel left of the accepted click, which places the button's left edge at 355.
  window.MouseDown({}, window.Left + 354, window.Top + 410);  // beside the button
  EXPECT_TRUE(Sent().empty());
  window.MouseDown({}, window.Left + 355, window.Top + 410);
  EXPECT_EQ(Sent(), Strings{"C1 04 02"});
  // Ten pieces when 290 places are taken.
  Bytes table = Bytes().I32(1).I32(5).U16(100).U16(10).Zeros(8);
  dir_.Write("dat/one.dat", table.str());
  // The new table is loaded while the window is open. Its single row is day 5, the unclaimed day
  // that Login set above, now with ten pieces instead of two.
  ASSERT_TRUE(DayLoginItemTable->Load(dir_ / "dat/one.dat"));
  // The ids run from 20000 to 20199 and then repeat for the last 90 items.
  for (int32_t i = 0; i < 290; ++i) Give(uint16_t(20000 + i % 200));
  window.ClaimReward();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Notices(), Strings{"领取失败，请确认空间负重。"});
  window.CloseWindow();
  // Closing frees the window, so the reference above must not be used from here on; only the
  // globals are checked.
  EXPECT_FALSE(DayLogin);
  EXPECT_EQ(MenuHandler->Modal, nullptr);
}

}  // namespace
