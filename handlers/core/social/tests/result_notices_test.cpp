// The result notices of message 26: their texts and the changes some of them make.
#include "handlers/core/social/result_notices.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "battle/stage/battle_screen.h"
#include "handlers/tests/social_fixture.h"
#include "tests/support/bytes.h"
#include "tests/support/item_defs.h"
#include "windows/items/compose/compose_chooser.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

namespace {

// Sends message 26 with one result code at a time and checks the notice together with the side
// effects some codes have on money, bags, work state and windows. The first payload byte picks the
// result, and the rest is a tail that some codes show, some read as numbers and others ignore.
// Role, bags and recorded handles carry over within a test, so the order of the results matters
// there.
constexpr uint16_t kTicket = 40322, kGoods = 40500;

class ResultNoticeTest : public SocialTest {
 protected:
  void Result(uint8_t code, const std::string& tail = {}) {
    HandleResultNotice(Bytes{code}.Raw(tail).str());
  }
};

TEST_F(ResultNoticeTest, EachResultShowsItsTextWithTheTailWhereItTakesOne) {
  // Code 3 appends the tail to its text, 10 ignores it, and 100 and 106 show nothing but the tail.
  const struct {
    uint8_t code;
    const char* tail;
    const char* notice;
  } cases[] = {
      {3, "Ann", "信件已成功寄给：Ann"},
      {10, "x", "已有驿站信件"},
      {47, "", "没有这个玩家"},
      {61, "", "营救成功，被救出的人将被送到狱卒那里"},
      {80, "",
       "喔喔..."
       "我们大辽怕产品被人独占垄断，所以规定每个人能卖的限额只有十件，请等一段时间后再来此做生意"},
      {100, "Server says", "Server says"},
      {103, "", "刊登失败"},
      {106, "Done", "Done"},
  };
  for (const auto& c : cases) {
    Result(c.code, c.tail);
    EXPECT_EQ(TakeNotices(), Strings{c.notice}) << int(c.code);
  }
  for (uint8_t code : {0, 1, 2, 6, 13, 30, 45, 81, 99, 107, 255}) Result(code, "tail");
  // Code 102 goes to the message log instead of the notice line.
  Result(102, "Broadcast");
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(record.lines, Strings{"Broadcast@10"});
  EXPECT_THROW(HandleResultNotice(""), RangeError);
}

TEST_F(ResultNoticeTest, TheChapelFeeTakesTwoHundredOrAllThereIs) {
  // The fee is 200 or whatever is left: 201 leaves 1, and 150 leaves 0, where a plain unsigned
  // subtraction would wrap to a huge sum.
  for (const auto& [before, after] :
       {std::pair{150u, 0u}, {200u, 0u}, {201u, 1u}, {5000u, 4800u}}) {
    wb_Role1->money = before;
    Result(79);
    EXPECT_EQ(wb_Role1->money, after) << before;
  }
  EXPECT_EQ(TakeNotices().size(), 4u);
}

TEST_F(ResultNoticeTest, ExpiredTicketsLeaveTheThirdBagUnlessTheyAreBusy) {
  DefineTestItem({.id = kTicket, .kind = 20});
  Twb_Role& role = *wb_Role1;
  // Slot 1 is the busy one, with state 4; slots 0 and 2 hold idle tickets.
  const uint8_t states[] = {0, 4, 0};
  for (int32_t slot = 0; slot < 3; ++slot) {
    role.bags[3][size_t(slot)] = {kTicket, 0, 1, 1, states[slot]};
  }
  role.bags[3][3] = {kGoods, 0, 1, 1, 0};
  // The slots were filled directly, so length, count and total have to be set by hand to match
  // them.
  role.bagLen[3] = 4;
  role.bagCount[3] = 4;
  role.itemTotal = 4;
  Result(58);
  EXPECT_EQ(role.bags[3][0].id, 0);
  EXPECT_EQ(role.bags[3][1].id, kTicket);
  EXPECT_EQ(role.bags[3][2].id, 0);
  // The other goods stay in slot 3, as the emptied slots do not close up, and the count falls from
  // 4 to 2.
  EXPECT_EQ(role.bags[3][3].id, kGoods);
  EXPECT_EQ(role.bagCount[3], 2);
  EXPECT_EQ(TakeNotices(), Strings{"字花已过期"});
}

TEST_F(ResultNoticeTest, EntrustedGoodsLeaveTheBagsAndACutTailKeepsTheNotice) {
  DefineTestItem({.id = kGoods, .kind = 20});
  for (int i = 0; i < 3; ++i) wb_Role1->AddItem(kGoods, 5, 9, 0);
  // The last byte is the amount: 2 of the 3 pieces go, and 1 stays.
  Result(14, Bytes{9}.U16(kGoods).U16(5).U8(2).str());
  EXPECT_EQ(wb_Role1->CountFreeItemById(kGoods), 1);
  // The notice appears before the tail is read, so a cut tail still shows it but takes nothing out
  // of the bags.
  EXPECT_THROW(Result(14, Bytes{9}.U16(kGoods).str()), RangeError);
  EXPECT_EQ(wb_Role1->CountFreeItemById(kGoods), 1);
  EXPECT_EQ(TakeNotices(), (Strings{"托镖成功", "托镖成功"}));
}

TEST_F(ResultNoticeTest, NoRoomEndsAutomaticComposingButNotToolWork) {
  // State 1 is the automatic composing that ends with 0; state 2 is tool work and stays.
  for (const auto& [state, after] : {std::pair{uint8_t(1), uint8_t(0)}, {uint8_t(2), uint8_t(2)}}) {
    wb_Role1->workState = state;
    Result(39);
    EXPECT_EQ(wb_Role1->workState, after) << int(state);
  }
}

TEST_F(ResultNoticeTest, ErrandsEndTheirJobsAndComposingStops) {
  record.escortHandle = record.postHandle = true;
  // The first 11 finds an escort handle, frees it and leaves the post handle alone. The second
  // finds the escort gone and frees the post handle too. FreeEscortHandle is called both times.
  Result(11);
  EXPECT_EQ(TakeCalls(), (Strings{"HideTalkForm", "FreeEscortHandle"}));
  EXPECT_TRUE(record.postHandle);
  Result(11);
  EXPECT_EQ(TakeCalls(), (Strings{"HideTalkForm", "FreeEscortHandle", "FreePostHandle"}));
  EXPECT_FALSE(record.postHandle);
  const struct {
    uint8_t code;
    Strings calls;
  } cases[] = {
      {12, {"FreeEscortHandle"}},
      {17, {"HideTalkForm", "FreeEscortHandle"}},
      {21, {"FreeEscortHandle"}},
      {39, {"SetStoreReady"}},
      {41, {"StopAutoCompose"}},
      {68, {"StopAutoCompose"}},
      {104, {"CountComposeSuccess"}},
      {105, {"StopAutoCompose"}},
      {5, {}},
  };
  for (const auto& c : cases) {
    Result(c.code);
    EXPECT_EQ(TakeCalls(), c.calls) << int(c.code);
  }
  // A refused composition also stops the open chooser's one-by-one composing.
  ComposeChooser.Create().AutoCompose = true;
  Result(41);
  EXPECT_FALSE(ComposeChooser->AutoCompose);
  TakeCalls();
  SceneCtrl->effectBusy = true;
  Result(62);
  EXPECT_FALSE(SceneCtrl->effectBusy);
  // The escort robbery marks only a running battle.
  Result(101);
  // The 101 before this line had no battle to mark and must simply do nothing.
  BattleState.Create();
  Result(101);
  EXPECT_EQ(BattleState->EscortRobbery, 1);
}

}  // namespace
