// The escort and post jobs, the dice games and the word lottery.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "base/item_table.h"
#include "features/trade/body_guard_forms.h"
#include "features/trade/body_guard_handle.h"
#include "features/trade/escort_list_box.h"
#include "features/trade/post_office.h"
#include "games/board/dice_games.h"
#include "handlers/core/receive_dispatch.h"
#include "handlers/tests/work_fixture.h"
#include "tests/support/bytes.h"
#include "tests/support/item_defs.h"
#include "tests/support/port_layers.h"
#include "ui/ports/items_port.h"
#include "ui/ports/shell_port.h"
#include "windows/items/pets/pet_form.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

namespace errand_game_test {

constexpr uint16_t kLetter = 47162, kParcel = 47163, kGuard = 51500, kGoods = 47001,
                   kTicket = 40322;

class ErrandTest : public WorkTest {
 protected:
  void SetUp() override {
    WorkTest::SetUp();
    for (uint16_t id : {kLetter, kParcel, kGuard, kTicket}) DefineTestItem({.id = id, .kind = 20});
  }
  Twb_Role& Role() { return *wb_Role1; }
};

// The lines each list window shows.
Strings ShownLines(const NQV_BodyGaurdListBox& list) {
  return Strings(list.Lines.begin(), list.Lines.end());
}

TEST_F(ErrandTest, JobsOnOfferListTheirRewards) {
  PostOfficeHandle.Create();
  Dispatch(77, Bytes{1}.I32(1000).I32(1001).str());
  ASSERT_TRUE(PostOfficeWorkForm);
  EXPECT_EQ(ShownLines(*PostOfficeWorkForm->List),
            (Strings{"报酬 1000 元的工作", "报酬1001 元的工作"}));
  Dispatch(77, Bytes{1}.str());
  EXPECT_EQ(PostOfficeHandle->Rewards, (std::vector<uint32_t>{1000, 1001}))
      << "no rewards keep the former list";
  BodyGaurdHandle.Create(uint8_t(NQV_BodyGaurdHandle::kWork));
  Dispatch(77, Bytes{4}.I32(5).str());
  ASSERT_TRUE(BodyGaurdListCanSendForm);
  EXPECT_EQ(ShownLines(*BodyGaurdListCanSendForm->List), Strings{"报酬 5 元的工作"});
  Dispatch(77, Bytes{0}.I32(6).str());
  Dispatch(77, Bytes{7}.I32(6).str());
  EXPECT_EQ(BodyGaurdHandle->Rewards, std::vector<uint32_t>{5}) << "kinds 0 and 7 are no jobs";
  EXPECT_THROW(Dispatch(77, Bytes{4}.I32(8).U8(1).str()), RangeError);
  EXPECT_EQ(BodyGaurdHandle->Rewards, (std::vector<uint32_t>{8}))
      << "the rewards before the cut one stay";
}

TEST_F(ErrandTest, ACarriedLetterOnlyTellsThePlayer) {
  PostOfficeHandle.Create();
  Role().AddItem(kLetter, 3, 4, 0);
  Dispatch(77, Bytes{1}.I32(100).str());
  EXPECT_EQ(TakeNotices(), Strings{"您的身上已经有打工物品"});
  EXPECT_FALSE(PostOfficeWorkForm->List->LineCount);
  EXPECT_EQ(PostOfficeHandle->WorkItem.id, kLetter);
  EXPECT_EQ(PostOfficeHandle->WorkItem.value, 3);
  EXPECT_EQ(PostOfficeHandle->WorkItem.variant, 4);
}

TEST_F(ErrandTest, JobMessagesWithoutTheirHandlerAreDropped) {
  EXPECT_THROW(Dispatch(77, Bytes{1}.I32(100).str()), std::runtime_error);
  EXPECT_THROW(Dispatch(77, Bytes{2}.I32(100).str()), std::runtime_error);
  EXPECT_THROW(Dispatch(73, Bytes{0}.U16(kLetter).U16(0).U8(0).str()), std::runtime_error);
  EXPECT_FALSE(BodyGaurdReciveObjForm);
}

TEST_F(ErrandTest, ConsignedObjectsAreListedByNameAndConsignor) {
  BodyGaurdHandle.Create(uint8_t(NQV_BodyGaurdHandle::kCollect));
  ItemTable->Add(ItemDef().SetName(std::string(24, 'n')).SetId(47010).SetKind(20));
  ItemTable->Add(ItemDef().SetName(std::string(25, 'm')).SetId(47011).SetKind(20));
  const Bytes message =
      Bytes{11}.Raw("Consignor11").U16(47010).U16(1).U8(2).U8(2).Raw("Bo").U16(47011).U16(3).U8(4);
  Dispatch(73, message);
  ASSERT_TRUE(BodyGaurdReciveObjForm);
  EXPECT_EQ(ShownLines(*BodyGaurdReciveObjForm->List),
            (Strings{std::string(24, 'n') + " Consignor1..", std::string(25, 'm') + "Bo"}));
  EXPECT_TRUE(BodyGaurdReciveObjForm->ListFlag);
  ASSERT_EQ(BodyGaurdHandle->Consigned.size(), 2u);
  EXPECT_EQ(BodyGaurdHandle->Consigned[1].Sender, "Bo");
  EXPECT_EQ(BodyGaurdHandle->Consigned[1].Kind, 4);
  EXPECT_THROW(Dispatch(73, Bytes{2}.Raw("Cy").U16(47010).U16(1).U8(2).U8(2).Raw("D").str()),
               RangeError);
  EXPECT_EQ(BodyGaurdHandle->Consigned[0].Sender, "Consignor11") << "a cut list shows nothing";
}

TEST_F(ErrandTest, AConsignmentSetsTheMoneyAndTellsTheReceiver) {
  AddPlayer(77, "Ann");
  AddPlayer(78, "Me");
  Dispatch(74, Bytes().I32(77).U16(0).Zeros(3).I32(900).str());
  EXPECT_EQ(Role().money, 900u);
  Dispatch(74, Bytes().I32(77).U16(1).Zeros(3).I32(800).str());
  Dispatch(74, Bytes().I32(78).U16(1).Zeros(3).I32(800).str());
  Dispatch(74, Bytes().I32(79).U16(1).Zeros(3).I32(700).str());
  EXPECT_EQ(TakeNotices(), Strings{"Ann托镖给您"})
      << "neither to the consignor nor for an unknown one";
  EXPECT_EQ(Role().money, 700u);
}

TEST_F(ErrandTest, AFailedJobTakesItsPiecesAndNamesTheJob) {
  DefineTestItem({.id = kGoods, .kind = 1, .equipSlot = 3});
  Role().AddItem(kGoods, 1, 2, 0);
  Role().equip[3] = {kGoods, 1, 2, 0};
  PetForm.Create().FoodList.push_back({});  // the open pet window lists its food again
  Dispatch(107, Bytes()
                    .U16(kGoods)
                    .U16(1)
                    .U8(2)
                    .U8(2)
                    .U16(kLetter)
                    .U16(0)
                    .U8(0)
                    .U8(0)
                    .U16(kParcel)
                    .U16(0)
                    .U8(0)
                    .U8(0)
                    .U16(kGuard)
                    .U16(0)
                    .U8(0)
                    .U8(1)
                    .str());
  EXPECT_EQ(Role().CountItemById(kGoods), 0);
  EXPECT_EQ(Role().equip[3].id, 0) << "the worn piece comes off";
  EXPECT_EQ(TakeNotices(),
            (Strings{"代送镖局包裹失败！", "代送驿站信件失败！", "代送镖局包裹失败！"}));
  EXPECT_TRUE(PetForm->FoodList.empty());
}

class DiceTest : public ErrandTest {};

TEST_F(DiceTest, TheGamesOpenOnceAndTheBankerThrows) {
  SceneCtrl->sceneMode = 1;
  Dispatch(154, Bytes{1}.str());
  Dispatch(154, Bytes{1}.str());
  ASSERT_TRUE(DiceGame);
  EXPECT_EQ(TakeCalls(), Strings{"HideSystemButtons"});
  EXPECT_EQ(DiceGame->savedSceneMode, 1);
  EXPECT_EQ(SceneCtrl->sceneMode, 4);
  Role().money = 1000;
  DiceGame->stake = 100;
  Dispatch(155, Bytes{3, 4, 5}.I32(1300).str());
  EXPECT_EQ(DiceGame->state, 2);
  EXPECT_EQ(DiceGame->dice[2], 5);
  EXPECT_EQ(DiceGame->win, 200);
  EXPECT_EQ(Role().money, 1300u);
}

TEST_F(DiceTest, ThePartyGameMovesThroughItsStages) {
  SceneCtrl->sceneMode = 0;
  Dispatch(154, Bytes{3}.str());
  ASSERT_TRUE(MultiDiceGame);
  NQV_MultiDiceHandle& game = *MultiDiceGame;
  for (int32_t seat = 0; seat < 6; ++seat)
    game.seats[size_t(seat)] = {100 + seat, uint8_t(seat), 0, seat};
  Dispatch(171, Bytes{2}.I32(103).str());
  EXPECT_EQ(game.seats[2].playerId, 102);
  EXPECT_EQ(game.seats[3].playerId, 104);
  EXPECT_EQ(game.seats[4].playerId, 105);
  EXPECT_EQ(game.seats[5].playerId, 0) << "the empty seat 6 moved down";
  EXPECT_EQ(game.seats[6].playerId, 0);
  Dispatch(171, Bytes{2}.I32(999).str());
  EXPECT_EQ(game.seats[4].playerId, 105) << "a player in no seat changes nothing";

  game.state = 5;
  Dispatch(171, Bytes{4}.I32(50).str());
  EXPECT_EQ(game.state, 5);
  EXPECT_EQ(game.pot, 50);
  EXPECT_EQ(game.seats[0].confirmed, 1);
  game.state = 2;
  game.seats[1].playerId = kOwnId;
  Dispatch(171, Bytes{1}.I32(kOwnId).str());
  EXPECT_EQ(game.state, 3);
  EXPECT_EQ(game.pot, 100);
  Dispatch(171, Bytes{3}.I32(kOwnId).U8(2).U8(6).str());
  EXPECT_EQ(game.state, 7);
  EXPECT_EQ(game.seats[1].total, 8);
  Dispatch(171, Bytes{10, 0}.I32(60).str());
  EXPECT_EQ(TakeNotices(), Strings{"已有人确认赌注不可变更赌注"});
  TakeCalls();
  Dispatch(171, Bytes{7}.str());
  EXPECT_FALSE(MultiDiceGame);
  EXPECT_EQ(TakeNotices(), Strings{"赌局取消"});
  EXPECT_EQ(TakeCalls(), Strings{"ShowSystemButtons"});
  Dispatch(171, Bytes{8}.str());  // no game: ignored
}

// Each seat's confirmation adds the stake to the pot; seven of the largest stakes still add up.
TEST_F(DiceTest, ThePotHoldsTheLargestStakeOfEverySeat) {
  Dispatch(154, Bytes{3}.str());
  ASSERT_TRUE(MultiDiceGame);
  NQV_MultiDiceHandle& game = *MultiDiceGame;
  for (int32_t seat = 0; seat < NQV_MultiDiceHandle::kSeats; ++seat)
    game.seats[size_t(seat)].playerId = 100 + seat;
  Dispatch(171, Bytes{4}.I32(INT32_MAX).str());
  for (int32_t seat = 1; seat < NQV_MultiDiceHandle::kSeats; ++seat)
    Dispatch(171, Bytes{1}.I32(100 + seat).str());
  EXPECT_EQ(game.pot, int64_t(INT32_MAX) * NQV_MultiDiceHandle::kSeats);
}

TEST_F(DiceTest, TheLeaderLeavingEndsThePartyGame) {
  SceneCtrl->sceneMode = 1;
  Dispatch(154, Bytes{3}.str());
  MultiDiceGame->seats[0].playerId = 100;
  Dispatch(171, Bytes{2}.I32(100).str());
  EXPECT_FALSE(MultiDiceGame);
  EXPECT_EQ(SceneCtrl->sceneMode, 1);
  EXPECT_EQ(TakeNotices(), Strings{"队长结束赌局"});
}

struct DiceLockHooks : RecordingHooks {
  void ShowLockList(const std::vector<std::string>& shown) override {
    lines.push_back(JoinLines(shown));
  }
  Strings lines;
};

TEST_F(DiceTest, TheLockedAccountsList) {
  auto& lockHooks = LayerAnswer<ShellPort>(std::make_unique<DiceLockHooks>());
  Bytes texts{4, 2};
  texts.U8(2).Raw("aa").U8(2).Raw("bb");
  texts.I32(7).U8(2).U16(9).I32(8).U8(5).U16(1);
  Dispatch(154, texts);
  EXPECT_EQ(lockHooks.lines, Strings{"7 bb 9|8  1"})
      << "a number past the texts names an empty one";
  Bytes many{4, 42};
  for (int i = 0; i < 42; ++i) many.U8(1).Raw("t");
  EXPECT_THROW(Dispatch(154, many), RangeError) << "42 texts";
  Bytes badNumber{4, 0};
  badNumber.I32(7).U8(42).U16(9);
  EXPECT_THROW(Dispatch(154, badNumber), RangeError);
  EXPECT_EQ(lockHooks.lines.size(), 1u);
}

TEST_F(DiceTest, TheWordLotteryTicketAndDraw) {
  Role().money = 500;
  Dispatch(164, Bytes().U16(kTicket).U16(3).U8(1).I32(400).I32(12).str());
  EXPECT_EQ(TakeNotices(), Strings{"您已经成功购得字花"});
  EXPECT_EQ(Role().money, 400u);
  EXPECT_EQ(Role().lotteryPeriod, 12u);
  EXPECT_EQ(Role().CountFreeItemById(kTicket), 1);
  Dispatch(165, Bytes().I32(400).str());
  EXPECT_EQ(TakeNotices(), Strings{"您未中奖"});
  EXPECT_EQ(Role().CountItemById(kTicket), 0) << "the drawn tickets go";
  Dispatch(165, Bytes().I32(650).str());
  EXPECT_EQ(TakeNotices(), Strings{"本期字花开奖您共赢得250元"});
  EXPECT_THROW(Dispatch(165, Bytes().I32(-1).str()), RangeError);
}

TEST_F(DiceTest, TheDrawLooksAtEveryUsedSlotOfAFullBag) {
  DefineTestItem({.id = 40400, .kind = 20});
  for (int32_t i = 0; i < 514; ++i) Role().AddItem(40400, 0, 0, 0);
  Role().AddItem(kTicket, 0, 0, 0);
  ASSERT_EQ(Role().bagLen[3], 515);
  Dispatch(165, Bytes().I32(0).str());
  EXPECT_EQ(Role().CountItemById(kTicket), 0) << "the ticket in the last used slot is found";
  EXPECT_EQ(Role().CountItemById(40400), 514);
}

}  // namespace errand_game_test
