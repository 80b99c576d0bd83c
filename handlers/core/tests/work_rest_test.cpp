/*
 * Feeds message payloads through Dispatch and compares what the handlers leave behind: notices,
 * recorded calls, sent requests, and the state of the role, the cursor and the rest. Bytes builds
 * a payload field by field. TakeNotices, TakeCalls and TakeRequests hand over what has gathered
 * since the last take, so a test that skips a take finds the leftovers in its next comparison.
 * Time stands still unless a test moves wb_NowTime, and the rest advances when SceneCtrl->Tick()
 * runs after that.
 */
#include <gtest/gtest.h>

#include "base/errors.h"
#include "base/now_time.h"
#include "handlers/core/goods/work_rest_handlers.h"
#include "handlers/core/receive_dispatch.h"
#include "handlers/tests/work_fixture.h"
#include "tests/support/bytes.h"
#include "tests/support/item_defs.h"
#include "ui/wb_cursor.h"
#include "world/role/own_role.h"
#include "world/role/rest_state.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/scene_ctrl.h"

namespace work_rest_test {

constexpr uint16_t kWood = 40101, kSeed = 44202, kHoeSeed = 44201;

class WorkRestTest : public WorkTest {
 protected:
  void SetUp() override {
    WorkTest::SetUp();
    // In the notices a defined item reads as i and the last three digits of its id: 40101 is i101,
    // 44202 is i202.
    for (uint16_t id : {kWood, kSeed, kHoeSeed}) DefineTestItem({.id = id, .kind = 20});
  }
  Twb_Role& Role() { return *wb_Role1; }
  // Message 100 with its gains: life skill 2 reaches level 3 and experience 70.
  static std::string WorkResult(uint16_t item, uint8_t count) {
    // The last three fields come back as the tail "2 3 70" of the expected ApplyWorkResult calls;
    // a count of 0 is what makes the step a failed one.
    return Bytes().U16(item).U8(count).U8(2).U8(3).I32(70).str();
  }
};

TEST_F(WorkRestTest, AYieldIsNamedAndHandedToTheWorkAreasWithItsGains) {
  Dispatch(100, WorkResult(kWood, 2));
  EXPECT_EQ(TakeNotices(), Strings{"得到 i101"});
  EXPECT_EQ(TakeCalls(), Strings{"ApplyWorkResult 40101 2 2 3 70"});
}

TEST_F(WorkRestTest, AnEchoedToolItemChangesNothingAtAll) {
  // Counts of 2 and 0 both leave no trace, so here the item id decides and not the count; even the
  // level 3 in the payload is not applied.
  Dispatch(100, WorkResult(12183, 2));
  Dispatch(100, WorkResult(18124, 0));
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_EQ(Role().lifeSkills[2].level, 0);
}

// A failed step tells the work kind's notice; only the life-skill gains apply.
TEST_F(WorkRestTest, AFailedStepByWorkKind) {
  // Work kind 4 covers two jobs told apart by the cursor: with cursor kind 4 a failure speaks of
  // gathering seeds, with 0 of planting them.
  struct Case {
    uint8_t workKind, cursorWorkKind;
    uint16_t item;
    Strings notices;
    Strings calls;
  };
  const Case cases[] = {
      {1, 0, kWood, {"好硬的木头,手都长水泡了..."}, {}},
      {2, 0, kWood, {"鱼都不吃饵,等到快睡着..."}, {}},
      {3, 0, kWood, {"好难挖,手都长水泡了..."}, {}},
      {4, 4, kSeed, {"采集种子失败"}, {}},
      // Hoeing goes on with its next cycle (none left: automatic work ends quietly).
      {4, 0, kHoeSeed, {"耕种失败"}, {}},
      // Other seeds restart the two-item cycle, which finds no tool and gives up aloud.
      {4, 0, kSeed, {"耕种失败", "取消自动"}, {}},
      {9, 0, kWood, {"工作失败"}, {"CountComposeFailure"}},
  };
  for (const Case& c : cases) {
    // The cases share one fixture, so the work kind, tool kind, cursor kind and work state are set
    // anew on each pass, and the takes below empty the lists for the next one.
    work.workKind = c.workKind;
    // The role's tool kind 4 (a sewing kit) has nothing to do with seeds.
    Role().toolKind = 4;
    Cursor->SkillWorkKind = c.cursorWorkKind;
    Role().workState = 1;
    Dispatch(100, WorkResult(c.item, 0));
    Strings calls = c.calls;
    // Item and count arrive as 0 and 0 while the gains 2 3 70 pass unchanged, and this call comes
    // after the case's own, such as CountComposeFailure.
    calls.push_back("ApplyWorkResult 0 0 2 3 70");
    EXPECT_EQ(TakeNotices(), c.notices) << int(c.workKind) << " " << c.item;
    EXPECT_EQ(TakeCalls(), calls) << int(c.workKind) << " " << c.item;
    EXPECT_EQ(Role().CountItemById(c.item), 0);
  }
}

TEST_F(WorkRestTest, SpotsPlotsAndTheirRecordLists) {
  // Reads as group 1 with 0 records, then group 2 with 2 records: spot 5 available, spot 7 not.
  Dispatch(109, Bytes{1, 0, 2, 2, 5, 1, 7, 0}.str());
  EXPECT_EQ(TakeCalls(), (Strings{"SetSpotAvailable 2 5 1", "SetSpotAvailable 2 7 0"}))
      << "a group of no records moves on after two bytes";
  Dispatch(103, Bytes{4, 1, 6, 0}.str());
  EXPECT_EQ(TakeCalls(), (Strings{"SetSpotBusy 4 1", "SetSpotBusy 6 0"}));
  Bytes plots;
  // The plot number is the record's place in the list, counted from 1: the record with i = 19 is
  // plot 20, hence the last call "20 1 19 44202". The 20 calls made before the throw stand.
  for (int i = 0; i < 21; ++i) plots.U8(1).U16(kSeed).U8(uint8_t(i));
  EXPECT_THROW(Dispatch(108, plots), RangeError);
  const Strings calls = TakeCalls();
  ASSERT_EQ(calls.size(), 20u) << "the 21st plot stops the list";
  EXPECT_EQ(calls.back(), "SetSpotState 20 1 19 44202");
}

TEST_F(WorkRestTest, AnExhaustedSpotStopsTheWorkThereAndABadAmountStopsTheList) {
  // The cursor kind and work kind mark work in progress: the first message must leave the cursor
  // alone, the second must clear both.
  Cursor->SetCursorKind(20);
  Role().workKind = 2;
  Dispatch(101, Bytes{1, 3}.I32(256).str());  // a low byte of 0 still counts as available
  EXPECT_EQ(TakeCalls(), Strings{"SetSpotAvailable 1 3 1"});
  EXPECT_EQ(Cursor->Kind, 20);
  // Spot 4 with amount 0 stops the work, spot 5 with 65536 throws, and spot 6 is never reached.
  EXPECT_THROW(Dispatch(101, Bytes{1, 4}.I32(0).U8(1).U8(5).I32(65536).U8(1).U8(6).I32(1).str()),
               RangeError);
  EXPECT_EQ(TakeCalls(), (Strings{"SetSpotAvailable 1 4 0", "StopWork"}));
  EXPECT_EQ(Cursor->Kind, 0);
  EXPECT_EQ(Role().workKind, 0);
}

TEST_F(WorkRestTest, SowingOwnAndOthersPlots) {
  Dispatch(102, Bytes().I32(kOwnId).U8(3).U16(kSeed).U8(1).str());
  EXPECT_EQ(TakeNotices(), Strings{"种下i202"});
  // The byte after the seed is the result. For another player 1 sets the worker silently, 3 does
  // nothing, and 2 gives the notice and finishes the spot.
  Dispatch(102, Bytes().I32(77).U8(4).U16(kSeed).U8(1).str());
  Dispatch(102, Bytes().I32(77).U8(4).U16(kSeed).U8(3).str());
  EXPECT_TRUE(TakeNotices().empty());
  Dispatch(102, Bytes().I32(77).U8(4).U16(kSeed).U8(2).I32(9).str());
  EXPECT_EQ(TakeNotices(), Strings{"播种失败!"});
  EXPECT_EQ(TakeCalls(), (Strings{"SetSpotWorker 500 3 44202", "SetSpotWorker 77 4 44202",
                                  "MarkSpotFinished 4"}));
}

TEST_F(WorkRestTest, WornAndBrokenTools) {
  DefineTestItem({.id = 48036, .kind = 35});
  DefineTestItem({.id = 45100, .kind = 35});
  Role().AddItem(48036, 1, 5, 0);
  Dispatch(105, Bytes().U16(48036).U16(1).U8(5).U8(0).str());
  EXPECT_TRUE(TakeNotices().empty()) << "the breaking tool goes without a notice";
  EXPECT_EQ(Role().CountItemById(48036), 0);
  EXPECT_EQ(Cursor->QuickSlot, 255);

  // Unlike the first tool, this one is named when it breaks, and the work kind 3 set here must
  // fall back to 0.
  Role().AddItem(45100, 1, 5, 4);
  Role().workKind = 3;
  Dispatch(105, Bytes().U16(45100).U16(1).U8(5).U8(0).str());
  EXPECT_EQ(TakeNotices(), Strings{"i100 坏掉了!"});
  EXPECT_EQ(Role().CountItemById(45100), 0);
  EXPECT_EQ(Role().workKind, 0);
  // No automatic work runs: the work at the spot is cleared.
  EXPECT_EQ(TakeCalls(), Strings{"ResetWorkTimer"});
}

TEST_F(WorkRestTest, AFailedToolUseIsKeptForTheWindows) {
  Dispatch(106, Bytes{1, 2, 3, 4, 5, 2}.str());
  EXPECT_EQ(TakeNotices(), Strings{"使用工具失败"});
  EXPECT_EQ(RestStates().toolUseBlocked, 1);
  // The first five bytes are the same as before; the last one alone turns the block off again.
  Dispatch(106, Bytes{1, 2, 3, 4, 5, 1}.str());
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(RestStates().toolUseBlocked, 0);
}

// The price question, the start, the values raised by the scene tick over 15 s, the request
// that ends the rest, and the end.
TEST_F(WorkRestTest, TheOvernightRestEndToEnd) {
  Role().jingMax = 100;
  Role().qiMax = 3000;
  Role().shenMax = 50;
  Role().innerForceMax = 800;
  Role().jing = 10;
  wb_NowTime = 100000;
  Dispatch(139, Bytes().I32(500).str());
  EXPECT_TRUE(BoxAsks("休息要花银两 500 ,要休息吗?"));
  EXPECT_TRUE(Rusk_Event->WaitResult);
  AnswerBox(true);
  Strings requests = TakeRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].substr(0, 2), "57") << "the rest request [87][seq][check]";
  // Six bytes as hex pairs with a space between them: 6 * 3 - 1 = 17 characters. The leading 57 is
  // 87 in hex.
  EXPECT_EQ(requests[0].size(), 3u * 6 - 1);
  EXPECT_FALSE(Rusk_Event->WaitResult);

  Dispatch(95, Bytes{1, 1}.str());
  EXPECT_EQ(TakeNotices(), Strings{"过夜休息..."});
  EXPECT_EQ(Cursor->Kind, 15);
  EXPECT_TRUE(Cursor->CommandMode);
  EXPECT_EQ(RestStates().restActive, 1);
  wb_NowTime += 3000;
  SceneCtrl->Tick();
  // 3000 of 15000 ms give 100 / 5 = 20 on top of the starting 10, so 30.
  EXPECT_EQ(Role().jing, 30) << "a fifth of the maximum after a fifth of the time";
  EXPECT_EQ(Role().qi, 600);
  wb_NowTime += 12000;
  SceneCtrl->Tick();
  // 10 + 100 would be 110; the value stops at the maximum.
  EXPECT_EQ(Role().jing, 100);
  EXPECT_EQ(Role().innerForce, 800);
  EXPECT_TRUE(TakeRequests().empty()) << "not at 15,000 ms";
  wb_NowTime += 1;
  SceneCtrl->Tick();
  requests = TakeRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].substr(0, 2), "57");
  SceneCtrl->Tick();
  EXPECT_TRUE(TakeRequests().empty()) << "the end is asked for once";

  // Lowered again to show that the end message itself fills the values, whatever the ticks had
  // reached.
  Role().jing = 5;
  Dispatch(95, Bytes{2, 1}.I32(800).str());
  EXPECT_EQ(TakeNotices(), Strings{"结束休息,你感到精神饱满."});
  EXPECT_EQ(Role().money, 800u);
  EXPECT_EQ(Role().jing, 100);
  EXPECT_EQ(Role().satiety, 100);
  EXPECT_EQ(RestStates().restActive, 0);
  EXPECT_FALSE(Cursor->CommandMode);
}

TEST_F(WorkRestTest, RestFailuresAndTheEndsOddCases) {
  Role().money = 70;
  Dispatch(95, Bytes{2, 2}.str());
  EXPECT_EQ(Role().money, 0u) << "an end without its money field leaves none";
  EXPECT_EQ(TakeNotices(), Strings{"休息失败"});
  Dispatch(95, Bytes{2, 1}.str());
  EXPECT_EQ(RestStates().restActive, 1) << "the end toggles the rest flag";
  // This message and the next add only one notice between them, as the first text below belongs to
  // the end sent before.
  Dispatch(95, Bytes{1, 2}.str());
  Dispatch(95, Bytes{3, 1}.str());
  EXPECT_EQ(TakeNotices(), (Strings{"结束休息,你感到精神饱满.", "休息失败"}));
  EXPECT_EQ(RestStates().restRegen, 0);
}

TEST_F(WorkRestTest, TheRestQuestionSendsThePanelsGunCommandFirst) {
  work.pendingCommand = 58204;
  Rusk_Event->Talking = true;
  RestCostConfirmed(true);
  EXPECT_EQ(TakeCalls(), Strings{"SendPendingGunCommand"});
  EXPECT_EQ(work.pendingCommand, 0);
  EXPECT_EQ(TakeRequests().size(), 1u);
  // Set again so that the refusal has something to clear; refusing sends no request but must still
  // end the talk.
  Rusk_Event->Talking = true;
  RestCostConfirmed(false);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_FALSE(Rusk_Event->Talking);
}

}  // namespace work_rest_test
