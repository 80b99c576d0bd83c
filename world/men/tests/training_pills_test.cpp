// The training pills' automatic use in the caves with their two-hour timers, and the stored
// shortcut pages' item operations.
#include "world/men/training_pills.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/fake_clock.h"
#include "world/ports/trade_port.h"
#include "world/tests/role_fixture.h"

namespace {

constexpr uint16_t kCave = 13050, kTown = 1000;

class TrainingPillTest : public RoleTest {
 protected:
  void SetUp() override {
    RoleTest::SetUp();
    // Page 3 is shown first, so the tests can tell how far the bar was turned.
    Store().CurrentRow = 3;
  }
  // Taking the notices empties the list, so each check sees only those since the one before.
  std::vector<std::string> Notices() { return std::exchange(net->notices, {}); }

  FakeClock clock;
};

TEST_F(TrainingPillTest, ThePillIsFoundOnALaterPageUsedAndTimed) {
  Page(12)[5] = {.id = 28203, .value = 4, .variant = 1, .filled = 1, .page = 12};
  Page(12)[0] = {.id = 9999, .filled = 1, .page = 12};  // keeps the bar on page 12
  role->itemUse.trainingPillFlag = 1;
  RunTrainingPills(kCave);
  EXPECT_EQ(Store().CurrentRow, 12);  // pages 4 to 12 were shown in turn
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // The packet carries 28203 (0x6E2B) with its low byte first, 2B 6E, then value 4 as 04 00,
  // variant 1 and the 1 that AutoUse passes after it.
  EXPECT_EQ(sent[0].substr(0, 20), "0B 2B 6E 04 00 01 01");
  EXPECT_EQ(role->quickSlots[5].id, 0);
  EXPECT_EQ(Notices(), std::vector<std::string>{"「练功丹」药效开始"});
  const PillTimer& timer = role->itemUse.pillTimers[1];
  EXPECT_TRUE(timer.running);

  // 7200 seconds are 7200000 ms, so this stops one short; the next millisecond ends the effect.
  clock.Advance(7199999);
  RunTrainingPills(kCave);
  EXPECT_TRUE(Notices().empty());
  clock.Advance(1);
  // Left on, the flag would make the run after the expiry look for another pill, find none on the
  // pages and add a stop notice.
  role->itemUse.trainingPillFlag = 0;
  RunTrainingPills(kCave);
  EXPECT_EQ(Notices(), std::vector<std::string>{"「练功丹」药效已过"});
  EXPECT_FALSE(timer.running);
  RunTrainingPills(kCave);
  EXPECT_TRUE(Notices().empty());
  EXPECT_TRUE(Sent().empty());
}

TEST_F(TrainingPillTest, TheBattleEffectTimerTellsItsEndOncePastItsTime) {
  role->battleTimerState.Start();
  // This timer ends only past its time, unlike the pill timers, which end as soon as their time is
  // reached.
  clock.Advance(300 * 1000);
  EndBattleEffectTimer();
  EXPECT_TRUE(Sent().empty()) << "five minutes exactly still run";
  clock.Advance(1);
  EndBattleEffectTimer();
  EXPECT_EQ(Sent(), std::vector<std::string>{"31 07"});
  EXPECT_EQ(role->battleTimerState.flag, 0);
  EndBattleEffectTimer();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(TrainingPillTest, LeavingTheCavesEndsUseAndEffectInOneFrame) {
  Page(1)[0] = {.id = 28204, .filled = 1, .page = 1};
  role->itemUse.innerPowerPillFlag = 1;
  // From page 3 the bar passes page 50 and wraps to page 1, 48 turns, where the pill lies.
  RunTrainingPills(kCave);  // the training pill's use is off: only the inner-power pill runs
  EXPECT_EQ(Notices(), std::vector<std::string>{"「练功丹」药效开始"});
  EXPECT_TRUE(role->itemUse.pillTimers[2].running);
  EXPECT_FALSE(role->itemUse.pillTimers[1].running);
  clock.Advance(60000);
  RunTrainingPills(kTown);
  // RunPill switches the flag off before it looks at the timer, which fixes the order of the two
  // notices.
  EXPECT_EQ(Notices(), (std::vector<std::string>{"停止,自动使用「内力练功丹」",
                                                 "离开练功山洞，「内力练功丹」药效结束"}));
  EXPECT_EQ(role->itemUse.innerPowerPillFlag, 0);
  EXPECT_FALSE(role->itemUse.pillTimers[2].running);
}

TEST_F(TrainingPillTest, TheCavesAreTheMapsThirteenThousandToThirteenThousandOneHundredEightyFive) {
  for (const auto& [map, inside] : {std::pair<uint16_t, bool>{12999, false},
                                    {13000, true},
                                    {13185, true},
                                    {13186, false}}) {
    role->itemUse.trainingPillFlag = 1;
    PillTimer& timer = role->itemUse.pillTimers[1];
    // A timer already running keeps AutoUse from being called inside the caves; outside, both the
    // flag and the timer end in the one call.
    timer = {true, LocalTimeMs(), 7200};
    RunTrainingPills(map);
    EXPECT_EQ(role->itemUse.trainingPillFlag != 0, inside) << map;
    EXPECT_EQ(timer.running, inside) << map;
    const std::vector<std::string> left = {"停止,自动使用「练功丹」",
                                           "离开练功山洞，「练功丹」药效结束"};
    EXPECT_EQ(Notices(), inside ? std::vector<std::string>() : left) << map;
  }
  EXPECT_TRUE(Sent().empty()) << "a running pill is not used again";
}

TEST_F(TrainingPillTest, APillOnNoPageSwitchesTheUseOff) {
  role->itemUse.innerPowerPillFlag = 1;
  AutoUseInnerPowerPill();
  EXPECT_EQ(Notices(), std::vector<std::string>{"停止,自动使用「练功丹」"});
  EXPECT_EQ(role->itemUse.innerPowerPillFlag, 0);
  EXPECT_EQ(Store().CurrentRow, 3);  // fifty turns bring the bar back to its page
  EXPECT_TRUE(Sent().empty());
}

TEST_F(RoleTest, StoredPagesTakeRemoveAndReleaseItems) {
  FillPage(1);
  // With page 1 full and entry 3 of page 2 taken, the first free entry is entry 0 of page 2.
  Page(2)[3].id = 5;
  AddToFreeShortcutSlot(40001, 7, 2);
  const QuickSlot& added = Page(2)[0];
  EXPECT_EQ(added.id, 40001);
  EXPECT_EQ(added.value, 7);
  EXPECT_EQ(added.variant, 2);
  EXPECT_EQ(role->quickSlots[0].id, 9999);  // the shown page 1 was reloaded
  // A second copy on a later page shows that the removal stops at the first match, on page 2.
  Page(3)[1] = {.id = 40001, .value = 1, .filled = 1, .bagSlot = 4, .page = 3};
  RemoveFromShortcutPages(40001);
  EXPECT_EQ(Page(2)[0].id, 0);
  EXPECT_EQ(Page(3)[1].id, 40001);

  // Page 1 is still full, so filling pages 2 to 50 leaves no entry free.
  for (int32_t page = 2; page <= kShortcutPageCount; ++page) FillPage(page);
  const auto before = Store().ExtendedRows;
  AddToFreeShortcutSlot(40002, 0, 0);  // all 400 entries used: nothing
  EXPECT_EQ(std::memcmp(&before, &Store().ExtendedRows, sizeof before), 0);

  Give(9999, 3, 20);
  ReleaseShortcutItems();
  for (int32_t page = 1; page <= kShortcutPageCount; ++page) {
    for (const QuickSlot& entry : Page(page)) EXPECT_EQ(entry.id, 0) << page;
  }
  EXPECT_EQ(role->bags[3][0].state, 0);
}

}  // namespace
