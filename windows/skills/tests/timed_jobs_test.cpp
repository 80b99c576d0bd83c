// The controller's timed jobs in the scene's tick (the porter, the in-use reminder, the buff and
// the timed item-effect slots) and the storage lists' continuations.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/item_table.h"
#include "base/now_time.h"
#include "base/stopwatch.h"
#include "tests/support/bytes.h"
#include "tests/support/fake_clock.h"
#include "ui/wb_dialogs.h"
#include "windows/skills/high_level_skill_answers.h"
#include "windows/skills/high_level_skill_ops.h"
#include "windows/tests/list_procedure_fixture.h"
#include "world/role/own_role.h"
#include "world/scene/services/high_level_skill.h"

namespace timed_jobs_test {

using Strings = std::vector<std::string>;

constexpr uint16_t kPorterGoods = 44001;
// The start must not be 0, because a start time of 0 marks a job or slot as not running.
constexpr uint32_t kStart = 100000;

// Two clocks matter here. Most jobs compare a stored start with wb_NowTime, which TickAt sets by
// hand before running the tick through SkillsPort; slot 12 goes by the local date and time, which
// clock_ moves. Tests write the controller's state directly or through the port, tick, and then
// read what was sent and shown.
class TimedJobsTest : public ListProcedureTest {
 protected:
  void SetUp() override {
    ListProcedureTest::SetUp();
    role_ = &wb_Role1.Create();
    ItemTable.Create();
    ItemDef def;
    def.SetId(kPorterGoods).SetKind(20).SetName("goods");
    ItemTable->Add(def);
    skill_ = &HighLevelSkillController.Create();
    LayerAnswer<SkillsPort>(std::make_unique<HighLevelSkillAnswers>());
    wb_NowTime = kStart;
  }
  void TearDown() override {
    // wb_NowTime is global, so a value left here would carry over into the next test.
    wb_NowTime = 0;
    ListProcedureTest::TearDown();
  }
  void TickAt(uint32_t now) {
    wb_NowTime = now;
    Reach<SkillsPort>().TickAdvancedSkill();
  }
  // Adds the pieces one by one with the value 3 and kind 1 that HirePorter also stores, so that
  // they count as the porter's goods.
  void Hold(uint16_t id, int32_t pieces) {
    for (int32_t k = 0; k < pieces; ++k) role_->AddItem(id, 3, 1, 0);
  }
  // Writes the job's state directly, as if it had been running since kStart. Manner 1 stores
  // through the bank request and manner 2 sends the porter's own request. The goods sit at index 1
  // of the items.
  void HirePorter(uint8_t manner) {
    AdvancedSkillState& porter = skill_->resumable;
    porter.autoWorkKind = manner;
    porter.autoWorkItems[1] = {kPorterGoods, 3, 1};
    porter.autoWorkStart = kStart;
  }

  FakeClock clock_;
  Twb_Role* role_ = nullptr;
  Tmev_HighLevelSkill* skill_ = nullptr;
};

TEST_F(TimedJobsTest, ThePorterHandsOverFiftyPiecesEveryFiveSecondsWhileFiftyAreHeld) {
  HirePorter(2);
  Hold(kPorterGoods, 49);
  TickAt(kStart + 5000);  // not yet past five seconds
  TickAt(kStart + 5001);
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_TRUE(TakeNotices().empty());
  // The fiftieth piece makes a full load. Of the two ticks that follow, the first hands it over
  // and the second, a millisecond later, is too early for another.
  Hold(kPorterGoods, 1);
  TickAt(kStart + 10001);
  TickAt(kStart + 10002);  // the job waits five seconds again
  EXPECT_EQ(TakeSent(),
            Strings{Bytes().U8(153).U8(37).U16(kPorterGoods).U16(3).U8(1).U16(50).str()});
  EXPECT_EQ(TakeNotices(), Strings{"脚夫正在帮你存放东西"});
}

TEST_F(TimedJobsTest, ThePorterOfTheBankStoresThroughTheBankRequest) {
  HirePorter(1);
  // 120 pieces are held, yet a turn takes 50.
  Hold(kPorterGoods, 120);
  TickAt(kStart + 5001);
  const Strings sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  // [34][0][id][value][kind][count], then the sequence value and check byte.
  EXPECT_EQ(sent[0].substr(0, 9),
            Bytes().U8(34).U8(0).U16(kPorterGoods).U16(3).U8(1).U16(50).str());
  // The fields make 1 + 1 + 2 + 2 + 1 + 2 = 9 bytes, and the other five are the sequence value and
  // the check byte. Those are checked by length alone.
  EXPECT_EQ(sent[0].size(), 14u);
}

TEST_F(TimedJobsTest, TheReminderRepeatsEveryTenMinutes) {
  skill_->inUseName = "香炉";
  skill_->inUseStart = kStart;
  TickAt(kStart + 600000);
  EXPECT_TRUE(TakeNotices().empty());
  TickAt(kStart + 600001);
  EXPECT_EQ(TakeNotices(), Strings{"香炉 使用中"});
  // The next ten minutes count from the tick that showed the reminder, here 600001 after the
  // start, and not from the exact moment it fell due.
  EXPECT_EQ(skill_->inUseStart, kStart + 600001);
  EXPECT_EQ(Reach<SkillsPort>().RunningNamedEffect(58372), "香炉");
  // The name stays in inUseName, but a start of 0 is enough for the effect to count as over.
  skill_->inUseStart = 0;
  EXPECT_EQ(Reach<SkillsPort>().RunningNamedEffect(58372), "");
}

TEST_F(TimedJobsTest, AnOverdueBuffSlotAsksForItsEndOncePerSecondUntilTheServerEndsIt) {
  skill_->buffStart[2] = kStart;
  EXPECT_TRUE(Reach<SkillsPort>().BonusRunning(2));
  TickAt(kStart + 1199999);
  EXPECT_TRUE(TakeSent().empty());
  const std::string ask = Bytes().U8(158).U8(74).U8(3).U8(2).str();
  // 1200000 ms is 20 minutes, and the slot is due at exactly that age. The tick 999 ms later is
  // held back, and the one at a full second asks again. The client leaves buffStart alone while it
  // asks.
  TickAt(kStart + 1200000);
  TickAt(kStart + 1200999);
  EXPECT_EQ(TakeSent(), Strings{ask});
  TickAt(kStart + 1201000);
  EXPECT_EQ(TakeSent(), Strings{ask});
  // Stands in for the server's answer: clearing the start is what stops the asking.
  skill_->buffStart[2] = 0;
  TickAt(kStart + 1300000);
  EXPECT_TRUE(TakeSent().empty());
}

// The cases share one controller, and the clock goes back to the same t for each. That works
// because a case leaves its slot ended, so it adds nothing to the next one. The durations run from
// 3 minutes (180000) to 12 hours (43200000); slots 13 and 14 end with neither a request nor a
// notice.
TEST_F(TimedJobsTest, TimedSlotsEndByTheirTableWithZerosInTheRequest) {
  struct Case {
    int32_t slot;
    uint32_t duration;
    bool request;
    Strings lines;
  };
  const Case cases[] = {
      {5, 180000, true, {"正露丸药效结束"}},
      {0, 7200000, true, {"自修加倍丹药效结束"}},
      {11, 43200000, true, {"无敌幸运之星药效结束"}},
      {13, 600000, false, {}},
      {14, 600000, false, {}},
      {15, 1200000, false, {""}},
      {16, 1200000, false, {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    const uint32_t t = kStart + 1000;
    wb_NowTime = t;
    // The stored values are not zero, so the zeros expected in the request show that it does not
    // carry the pill's own values. The request numbers the slots from 1, hence slot + 1.
    Reach<SkillsPort>().StorePill(c.slot, 28254, 7, 1);
    Reach<SkillsPort>().SetPillRunning(c.slot, t);
    EXPECT_TRUE(Reach<SkillsPort>().PillRunning(c.slot));
    TickAt(t + c.duration - 1);
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_TRUE(TakeNotices().empty());
    TickAt(t + c.duration);
    EXPECT_FALSE(Reach<SkillsPort>().PillRunning(c.slot));
    EXPECT_EQ(skill_->timedSlots[size_t(c.slot)].id, 0);
    EXPECT_EQ(TakeSent(), c.request ? Strings{Bytes()
                                                  .U8(158)
                                                  .U8(80)
                                                  .U8(uint8_t(c.slot + 1))
                                                  .U8(2)
                                                  .U16(0)
                                                  .U16(0)
                                                  .U8(0)
                                                  .str()}
                                    : Strings{});
    EXPECT_EQ(TakeNotices(), c.lines);
  }
}

TEST_F(TimedJobsTest, SlotTwelveEndsOnlyWhenTheLocalDateTimePassesItsExpiry) {
  // The expiry is a count of days as a double, so milliseconds are divided by 86400000, the length
  // of a day.
  skill_->selfTrainDeadline = double(LocalTimeMs() + 3600000) / 86400000;  // an hour from now
  Reach<SkillsPort>().SetPillRunning(12, kStart);
  TickAt(kStart + 43200000);  // however long the frame clock says it ran
  EXPECT_TRUE(Reach<SkillsPort>().PillRunning(12));
  // This stops one second short of the hour, and the next step of 2000 ms lands one second past
  // it. The second on either side keeps the test clear of exact equality between doubles.
  clock_.Advance(3599000);
  TickAt(kStart + 43200001);
  EXPECT_TRUE(Reach<SkillsPort>().PillRunning(12));  // not later than the expiry yet
  clock_.Advance(2000);
  TickAt(kStart + 43200002);
  EXPECT_FALSE(Reach<SkillsPort>().PillRunning(12));
  EXPECT_EQ(skill_->selfTrainDeadline, 0);
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_EQ(TakeNotices(), Strings{"自修加倍丹(大)药效结束"});
}

TEST_F(TimedJobsTest, APorterIsHiredWhileItsJobRunsAndCancellingEndsIt) {
  EXPECT_FALSE(Reach<SkillsPort>().PorterHired());
  HirePorter(2);
  EXPECT_TRUE(Reach<SkillsPort>().PorterHired());
  Reach<SkillsPort>().CancelPorter();
  EXPECT_FALSE(Reach<SkillsPort>().PorterHired());
  // Cancelling also empties the stored goods, so no item is left behind for the porter to carry.
  EXPECT_EQ(skill_->resumable.autoWorkItems[1].itemId, 0);
}

// ---- Storage continuations ----

class StorageConfirmTest : public TimedJobsTest {
 protected:
  void SetUp() override {
    TimedJobsTest::SetUp();
    // A record holds the id, the reference sent back in the request, the count and the name. The
    // two lists differ in reference and count, so a test can tell which one was read.
    skill_->bankList = {{kPorterGoods, 0x0102, 30, "goods"}};
    skill_->otherList = {{kPorterGoods, 0x0304, 8, "goods"}};
    skill_->otherOwnerId = 5005;
    list_->AddLine("goods");
  }
  // The amount prompt answered, then the question.
  void Deposit(int32_t amount, bool yes) {
    skill_->shownStorage = Tmev_HighLevelSkill::kBankStorage;
    Reach<SkillsPort>().BankStoreAnswered(true, amount, 1);
    // A refused amount puts no question, so the dialog is answered only when there is one.
    if (!Question().empty()) yes ? OKCancelForm->Confirm() : OKCancelForm->Cancel();
  }
};

TEST_F(StorageConfirmTest, ADepositNeedsTenThousandMoneyAndSendsTheReferenceAndAmount) {
  struct Case {
    uint32_t money;
    int32_t amount;
    Strings notices;
    bool sent;
  };
  const Case cases[] = {
      {10000, 30, {}, true},
      {9999, 30, {"金钱不够 交易失败"}, false},
      {10000, 31, {"您没有那么多 goods 请重新输入"}, false},
      {10000, 0, {}, false},
      {10000, -1, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    role_->money = c.money;
    Deposit(c.amount, true);
    EXPECT_EQ(TakeNotices(), c.notices);
    // The request carries the record's id, its reference and the amount typed. Exactly 10000 money
    // and the full 30 pieces both pass; 0 and -1 end without a notice.
    EXPECT_EQ(TakeSent(), c.sent ? Strings{Bytes()
                                               .U8(158)
                                               .U8(41)
                                               .U16(kPorterGoods)
                                               .U16(0x0102)
                                               .U16(uint16_t(c.amount))
                                               .str()}
                                 : Strings{});
    // Back to the list, which takes choices again.
    EXPECT_EQ(MenuHandler->Modal, list_);
    EXPECT_TRUE(list_->HoverHighlight);
  }
}

TEST_F(StorageConfirmTest, TheQuestionNamesTheLineAndNoDeclinesWithoutARequest) {
  role_->money = 20000;
  skill_->shownStorage = Tmev_HighLevelSkill::kBankStorage;
  Reach<SkillsPort>().BankStoreAnswered(true, 5, 1);
  EXPECT_EQ(Question(), "goods请问您愿意储存吗");
  OKCancelForm->Cancel();
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_EQ(MenuHandler->Modal, list_);
}

TEST_F(StorageConfirmTest, AWithdrawalFromAnothersCentreCarriesTheOwner) {
  role_->money = 10000;
  skill_->shownStorage = Tmev_HighLevelSkill::kOtherStorage;
  std::string name;
  int32_t count = 0;
  ASSERT_TRUE(Reach<SkillsPort>().StorageRecord(1, name, count));
  EXPECT_EQ(count, 8);
  EXPECT_FALSE(Reach<SkillsPort>().StorageRecord(2, name, count));
  Reach<SkillsPort>().LogisticsStoreAnswered(true, 8, 1);
  OKCancelForm->Confirm();
  // The owner's id, 5005, goes in four bytes ahead of the goods.
  EXPECT_EQ(TakeSent(),
            Strings{Bytes().U8(158).U8(46).I32(5005).U16(kPorterGoods).U16(0x0304).U16(8).str()});
  EXPECT_EQ(skill_->enteredAmount, 8);
}

}  // namespace timed_jobs_test
