/*
 * Pins down how TEffectManager keeps timed effects: Start puts one into a numbered slot and
 * returns that number, Tick takes time off, and Stop frees the slot. Slots run from 1 to 50, and 0
 * answers that nothing was stored. The tests advance a fake clock themselves and record the
 * notices, so that countdowns and refusal texts can be compared exactly.
 */
#include "world/scene/effects/effect_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "tests/support/effect_defs.h"
#include "tests/support/fake_clock.h"
#include "tests/support/kit_relay.h"
#include "tests/support/port_layers.h"
#include "tests/support/temp_dir.h"
#include "ui/ports/shell_port.h"
#include "world/scene/stage_tables.h"

namespace {

// Keeps the notice texts in order and fails the test if one comes in a colour other than 0.
struct EffectNotices final : public ShellPort {
  void AddNotice(const std::string& text, int32_t colour) {
    notices.push_back(text);
    EXPECT_EQ(colour, 0);
  }
  std::vector<std::string> notices;
};

class EffectManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The port layer takes over the recorder; notices_ just borrows it for the expectations.
    notices_ = &LayerAnswer<ShellPort>(std::make_unique<EffectNotices>());
    RelayNotices(*notices_);
    StageTables.Create();
  }
  void TearDown() override { FreeAllGlobals(); }

  int32_t StartEffect(int32_t id, int64_t ms) { return effects_.Start(id, 0, ms, 0, 0, {}); }
  // Takes a slot number from 1 to 50; Slot answers null for 0 and 51.
  int64_t Remaining(int32_t slot) const { return effects_.Slot(slot)->Snapshot().remainingMs; }
  // n ticks, each a second after the last.
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) {
      clock_.Advance(1000);
      effects_.Tick();
    }
  }

  FakeClock clock_;
  TEffectManager effects_;
  EffectNotices* notices_ = nullptr;
};

// Id 0 is refused. Restarting id 7 keeps slot 1 and replaces its 5000 ms with 9000 instead of
// adding to them. Once 7 is stopped, slot 1 is free again, so id 9 goes there and not to slot 3.
TEST_F(EffectManagerTest, ARunningIdRestartsInItsSlotAndFreedSlotsAreReusedFirst) {
  EXPECT_EQ(StartEffect(0, 5000), 0);
  EXPECT_EQ(StartEffect(7, 5000), 1);
  EXPECT_EQ(StartEffect(8, 5000), 2);
  EXPECT_EQ(StartEffect(7, 9000), 1);
  EXPECT_EQ(Remaining(1), 9000);
  EXPECT_EQ(effects_.Count(), 2);
  EXPECT_TRUE(effects_.Stop(7));
  EXPECT_FALSE(effects_.Stop(7));
  EXPECT_FALSE(effects_.Stop(0));
  EXPECT_EQ(StartEffect(9, 5000), 1);
  EXPECT_EQ(effects_.Count(), 2);
  EXPECT_EQ(effects_.Slot(0), nullptr);
  EXPECT_EQ(effects_.Slot(51), nullptr);
}

TEST_F(EffectManagerTest, AFiftyFirstEffectIsNotStored) {
  // The slots fill in order, so each id here equals its slot number.
  for (int32_t id = 1; id <= 50; ++id) ASSERT_EQ(StartEffect(id, 1000), id);
  EXPECT_EQ(StartEffect(51, 1000), 0);
  EXPECT_EQ(effects_.FindById(51), nullptr);
  EXPECT_EQ(StartEffect(50, 3000), 50);  // a running one still restarts
}

// An effect is over as soon as it has 0 ms left: 2000 falls to 1000, then to 0, and is gone, while
// 2500 still has 500 at that point.
TEST_F(EffectManagerTest, EachTickTakesOneSecondAndStopsWhatRunsOut) {
  StartEffect(1, 2500);
  StartEffect(2, 2000);
  effects_.Tick();  // the first tick of the run: more than a second since the clock's start
  EXPECT_EQ(Remaining(1), 1500);
  effects_.Tick();  // the same moment: nothing
  EXPECT_EQ(Remaining(1), 1500);
  Ticks(1);
  EXPECT_EQ(Remaining(1), 500);
  EXPECT_EQ(effects_.FindById(2), nullptr);  // 2000 ms ran out at the second tick
  clock_.Advance(60000);                     // a long pause still counts one second
  effects_.Tick();
  EXPECT_EQ(effects_.FindById(1), nullptr);  // 2500 ms ran out at the third tick
}

// The countdown ends at the first free slot, so with slot 1 empty slot 2 keeps its 10000 ms
// through three ticks. The lost seconds are not made up: the next tick takes it to 9000.
TEST_F(EffectManagerTest, TheCountdownHaltsAtAFreeSlot) {
  StartEffect(1, 10000);
  StartEffect(2, 10000);
  effects_.Stop(1);
  Ticks(3);
  EXPECT_EQ(Remaining(2), 10000);
  StartEffect(3, 10000);  // slot 1 in use again
  Ticks(1);
  EXPECT_EQ(Remaining(2), 9000);
}

// Two hours are 96 counts. Condition 27 asks for at least that (95 fails, 96 passes) and condition
// 28 for at most that (96 passes, 97 fails). A value of 0 or -1 passes here.
TEST_F(EffectManagerTest, OnlineTimeConditionsCompareWithFortyEightCountsAnHour) {
  StageTables->onlineTime = 95;
  EXPECT_FALSE(effects_.CheckCondition(27, 2));
  StageTables->onlineTime = 96;
  EXPECT_TRUE(effects_.CheckCondition(27, 2));
  EXPECT_TRUE(effects_.CheckCondition(28, 2));
  StageTables->onlineTime = 97;
  EXPECT_FALSE(effects_.CheckCondition(28, 2));
  EXPECT_TRUE(effects_.CheckCondition(27, 0));
  EXPECT_TRUE(effects_.CheckCondition(28, -1));
  EXPECT_FALSE(effects_.CheckCondition(0, 5));
  EXPECT_TRUE(effects_.CheckCondition(12, 0));
  // Two notices for three failures: the failed check of condition 0 shows no text.
  EXPECT_EQ(notices_->notices,
            (std::vector<std::string>{"上线时间不足，需要2小时", "上线时间高于2小时,不可使用"}));
  TEffectManager::ShowConditionRefusal(27, 0);
  TEffectManager::ShowConditionRefusal(28, 0);
  EXPECT_EQ(notices_->notices.back(), "上线时间过高");
}

// Each definition has two numbers: the table and Start take the effect id, such as 301, while
// FindByDefinitionId takes the second one, 13. A null definition and an empty condition both pass.
TEST_F(EffectManagerTest, DefinitionsAreFoundByNumberAndTheirConditionsChecked) {
  TempDir dir;
  DefineTestEffects(
      {{301, 13, "护体", "CheckPlayTime:2"}, {302, 14, "强身", ""}, {1, 15, "凝气", ""}}, dir);
  EXPECT_TRUE(effects_.CheckConditions(nullptr));
  EXPECT_FALSE(effects_.CheckConditions(EffectTable->FindById(301)));
  EXPECT_TRUE(effects_.CheckConditions(EffectTable->FindById(302)));
  effects_.Start(301, 0, 1000, 0, 0, {});
  ASSERT_NE(effects_.FindByDefinitionId(13), nullptr);
  EXPECT_EQ(effects_.FindByDefinitionId(13)->Snapshot().definition->Name(), "护体");
  EXPECT_EQ(effects_.FindByDefinitionId(14), nullptr);
  effects_.Start(1, 0, 1000, 0, 0, {});  // the lowest effect id runs too
  EXPECT_NE(effects_.FindByDefinitionId(15), nullptr);
  effects_.scratch.Set(302, nullptr);
  EXPECT_EQ(effects_.scratch.Snapshot().definition, EffectTable->FindById(302));
}

// Bits count from 0, so 0x80 is bit 7. With flags of 0 even 0xFF sets nothing, and bit 40, beyond
// the byte's eight, answers false.
TEST_F(EffectManagerTest, RoleEffectBitsNeedBitZeroOfTheFlags) {
  effects_.SetRoleEffectBits(0, 0xFF);
  EXPECT_FALSE(effects_.HasRoleEffectBit(1, 7));
  effects_.SetRoleEffectBits(1, 0x80);
  EXPECT_TRUE(effects_.HasRoleEffectBit(1, 7));
  EXPECT_FALSE(effects_.HasRoleEffectBit(2, 7));
  EXPECT_FALSE(effects_.HasRoleEffectBit(1, 6));
  EXPECT_FALSE(effects_.HasRoleEffectBit(1, 40));
}

}  // namespace
