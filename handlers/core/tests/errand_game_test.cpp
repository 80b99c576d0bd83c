// The escort and post jobs, the dice games and the word lottery.
#include <gtest/gtest.h>

#include <array>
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
    // kGoods is left out because the one test that uses it defines it as a piece worn in equip
    // slot 3.
    for (uint16_t id : {kLetter, kParcel, kGuard, kTicket}) DefineTestItem({.id = id, .kind = 20});
  }
  // Dereferences wb_Role1 without a check, so it may be called only while the own character
  // exists.
  Twb_Role& Role() { return *wb_Role1; }
};

// The lines each list window shows.
Strings ShownLines(const NQV_BodyGaurdListBox& list) {
  return Strings(list.Lines.begin(), list.Lines.end());
}

// The first byte of message 77 chooses the handler, 1 the post office and 4 the escort office; the
// rest is a run of four-byte rewards up to the end of the message.
TEST_F(ErrandTest, JobsOnOfferListTheirRewards) {
  PostOfficeHandle.Create();
  Dispatch(77, Bytes{1}.I32(1000).I32(1001).str());
  ASSERT_TRUE(PostOfficeWorkForm);
  // The two lines differ in the space before the number, and the expected texts keep that
  // difference.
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
  // One whole reward is followed by a single stray byte. The 8 has already replaced the former 5
  // when the read of the next reward throws.
  EXPECT_THROW(Dispatch(77, Bytes{4}.I32(8).U8(1).str()), RangeError);
  EXPECT_EQ(BodyGaurdHandle->Rewards, (std::vector<uint32_t>{8}))
      << "the rewards before the cut one stay";
}

// With a letter in the bag the job window exists but lists nothing, and WorkItem takes the id,
// value and variant of the carried piece.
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

// Neither PostOfficeHandle nor BodyGaurdHandle is created here, and the list window must not open
// either.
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
  // An entry is a length byte, the consignor's name, a two-byte item id, a two-byte value and a
  // kind byte. The second U8(2) is therefore the length of "Bo", not part of the first entry.
  const Bytes message =
      Bytes{11}.Raw("Consignor11").U16(47010).U16(1).U8(2).U8(2).Raw("Bo").U16(47011).U16(3).U8(4);
  Dispatch(73, message);
  ASSERT_TRUE(BodyGaurdReciveObjForm);
  // Item names are padded to 25 characters: the 24-letter name gets one space, the 25-letter name
  // none. The 11-letter consignor is cut to 10 letters and two dots.
  EXPECT_EQ(ShownLines(*BodyGaurdReciveObjForm->List),
            (Strings{std::string(24, 'n') + " Consignor1..", std::string(25, 'm') + "Bo"}));
  EXPECT_TRUE(BodyGaurdReciveObjForm->ListFlag);
  ASSERT_EQ(BodyGaurdHandle->Consigned.size(), 2u);
  EXPECT_EQ(BodyGaurdHandle->Consigned[1].Sender, "Bo");
  EXPECT_EQ(BodyGaurdHandle->Consigned[1].Kind, 4);
  // The second entry announces two letters but has one. The whole first entry, "Cy", is not kept
  // either, unlike the rewards of message 77, which stay up to the cut.
  EXPECT_THROW(Dispatch(73, Bytes{2}.Raw("Cy").U16(47010).U16(1).U8(2).U8(2).Raw("D").str()),
               RangeError);
  EXPECT_EQ(BodyGaurdHandle->Consigned[0].Sender, "Consignor11") << "a cut list shows nothing";
}

// Of the four messages only the second brings a notice: the first has 0 in its two-byte field, the
// third names player 78, called "Me", and the fourth names 79, who was not added. The money is set
// from each message as a new total, not added up.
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
  // Each entry is 6 bytes: id, value, state and one closing byte. The first matches the goods held
  // once in the bag and once worn, and both must go; the four entries together bring three
  // notices.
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
  // The second opening must do nothing. Were it to run again, the buttons would be hidden twice
  // and savedSceneMode would hold 4, the game's own mode, instead of 1.
  Dispatch(154, Bytes{1}.str());
  ASSERT_TRUE(DiceGame);
  EXPECT_EQ(TakeCalls(), Strings{"HideSystemButtons"});
  EXPECT_EQ(DiceGame->savedSceneMode, 1);
  EXPECT_EQ(SceneCtrl->sceneMode, 4);
  Role().money = 1000;  // after the bets were taken
  DiceGame->totalBet = 100;
  Dispatch(155, Bytes{3, 4, 5}.I32(1300).str());
  EXPECT_EQ(DiceGame->phase, NQV_DiceHandle::kResult);
  EXPECT_EQ(DiceGame->dice, (std::array<int32_t, 3>{3, 4, 5}));
  // The stake was already taken, so the net result is the new money less the money before betting:
  // 1300 - (1000 + 100) = 200.
  EXPECT_EQ(DiceGame->netResult, 200);
  EXPECT_EQ(Role().money, 1300u);
}

// A die outside 1 to 6 or a negative money drops the whole message: nothing of it is applied.
TEST_F(DiceTest, ABankerResultWithABadDieOrMoneyIsDropped) {
  Dispatch(154, Bytes{1}.str());
  ASSERT_TRUE(DiceGame);
  Role().money = 1000;
  // One fault per message: a die of 0, a die of 7, a money of -1.
  for (const std::string& bad :
       {Bytes{0, 4, 5}.I32(10).str(), Bytes{3, 7, 5}.I32(10).str(), Bytes{3, 4, 5}.I32(-1).str()}) {
    EXPECT_THROW(Dispatch(155, bad), RangeError);
    EXPECT_EQ(DiceGame->phase, NQV_DiceHandle::kShaking);
    EXPECT_EQ(Role().money, 1000u);
  }
  // Dice and money are valid this time, so the phase alone makes the handler refuse the result.
  DiceGame->phase = NQV_DiceHandle::kAsked;
  EXPECT_THROW(Dispatch(155, Bytes{1, 2, 3}.I32(10).str()), RangeError);
  EXPECT_EQ(DiceGame->phase, NQV_DiceHandle::kAsked) << "a second result while asked is dropped";
  EXPECT_EQ(Role().money, 1000u);
}

TEST_F(DiceTest, TheGroupGameMovesThroughItsStates) {
  SceneCtrl->sceneMode = 0;
  Dispatch(154, Bytes{3}.str());
  ASSERT_TRUE(MultiDiceGame);
  NQV_MultiDiceHandle& game = *MultiDiceGame;
  // Fills six of the seven seats so that ids, confirmations and points can each be told apart
  // after a move.
  for (int32_t n = 0; n < 6; ++n) {
    game.playerIds[size_t(n)] = 100 + n;
    game.confirmed[size_t(n)] = uint8_t(n % 2);
    game.points[size_t(n)] = n;
  }
  // Player 103 sits at index 3; 104 and 105 move down one seat in all three arrays, and the freed
  // seats become 0.
  Dispatch(171, Bytes{2}.I32(103).str());
  EXPECT_EQ(game.playerIds, (std::array<int32_t, 7>{100, 101, 102, 104, 105, 0, 0}));
  EXPECT_EQ(game.confirmed, (std::array<uint8_t, 7>{0, 1, 0, 0, 1, 0, 0}))
      << "the members keep their confirmations in their new places";
  EXPECT_EQ(game.points, (std::array<int32_t, 7>{0, 1, 2, 4, 5, 0, 0}));
  Dispatch(171, Bytes{2}.I32(999).str());
  EXPECT_EQ(game.playerIds[4], 105) << "a player not in the game changes nothing";

  game.state = NQV_MultiDiceHandle::kOwnTurn;
  // Setting the stake also counts as the confirmation of the player in seat 0, so the pot starts
  // at 50, not 0.
  Dispatch(171, Bytes{4}.I32(50).str());
  EXPECT_EQ(game.state, NQV_MultiDiceHandle::kOwnTurn);
  EXPECT_EQ(game.stake, 50);
  EXPECT_EQ(game.pot, 50);
  EXPECT_EQ(game.confirmed[0], 1);
  game.state = NQV_MultiDiceHandle::kConfirm;
  game.playerIds[1] = kOwnId;
  // The own confirmation adds a second stake, 50 + 50 = 100, and moves the state on from kConfirm.
  Dispatch(171, Bytes{1}.I32(kOwnId).str());
  EXPECT_EQ(game.state, NQV_MultiDiceHandle::kStakeSet);
  EXPECT_EQ(game.pot, 100);
  Dispatch(171, Bytes{3}.I32(kOwnId).U8(2).U8(6).str());
  EXPECT_EQ(game.state, NQV_MultiDiceHandle::kOwnThrow);
  // The throw replaces the seat's points: 2 + 6 = 8, although the seat held 1 before.
  EXPECT_EQ(game.points[1], 8);
  EXPECT_EQ(game.lastDice, (std::array<int32_t, 2>{2, 6}));
  EXPECT_THROW(Dispatch(171, Bytes{3}.I32(100).U8(7).U8(1).str()), RangeError);
  EXPECT_EQ(game.state, NQV_MultiDiceHandle::kOwnThrow) << "a bad die changes nothing";
  EXPECT_EQ(game.points[0], 0);
  Dispatch(171, Bytes{10, 0}.I32(60).str());
  EXPECT_EQ(TakeNotices(), Strings{"已有人确认赌注不可变更赌注"});
  // Empties the recorded calls, so that the later check sees only what the cancellation does.
  TakeCalls();
  // This frees the game, so the reference named game must not be used from here on.
  Dispatch(171, Bytes{7}.str());
  EXPECT_FALSE(MultiDiceGame);
  EXPECT_EQ(TakeNotices(), Strings{"赌局取消"});
  EXPECT_EQ(TakeCalls(), Strings{"ShowSystemButtons"});
  Dispatch(171, Bytes{8}.str());  // no game: ignored
}

// Each player's confirmation adds the stake to the pot; seven of the largest stakes still add up.
TEST_F(DiceTest, ThePotHoldsTheLargestStakeOfEveryPlayer) {
  Dispatch(154, Bytes{3}.str());
  ASSERT_TRUE(MultiDiceGame);
  NQV_MultiDiceHandle& game = *MultiDiceGame;
  for (int32_t n = 0; n < NQV_MultiDiceHandle::kPlayers; ++n) game.playerIds[size_t(n)] = 100 + n;
  Dispatch(171, Bytes{4}.I32(INT32_MAX).str());
  // Seat 0 already paid in with the stake message, so the loop starts at seat 1.
  for (int32_t n = 1; n < NQV_MultiDiceHandle::kPlayers; ++n)
    Dispatch(171, Bytes{1}.I32(100 + n).str());
  // The product, 15,032,385,529 for seven seats, does not fit 32 bits, hence the cast before
  // multiplying.
  EXPECT_EQ(game.pot, int64_t(INT32_MAX) * NQV_MultiDiceHandle::kPlayers);
}

// Seat 0 is the leader's. His leaving frees the whole game, where another player's leaving just
// closes the gap, and the scene mode from before the opening comes back.
TEST_F(DiceTest, TheLeaderLeavingEndsTheGroupGame) {
  SceneCtrl->sceneMode = 1;
  Dispatch(154, Bytes{3}.str());
  MultiDiceGame->playerIds[0] = 100;
  Dispatch(171, Bytes{2}.I32(100).str());
  EXPECT_FALSE(MultiDiceGame);
  EXPECT_EQ(SceneCtrl->sceneMode, 1);
  EXPECT_EQ(TakeNotices(), Strings{"队长结束赌局"});
}

// Stores each list as one joined string, so the size of lines is the number of times the window
// was shown.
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
  // A row is a four-byte number, a one-byte text number counted from 1 and a two-byte value. Text
  // 2 is thus "bb", while text 5 of two is blank and leaves two spaces in a row.
  texts.I32(7).U8(2).U16(9).I32(8).U8(5).U16(1);
  Dispatch(154, texts);
  EXPECT_EQ(lockHooks.lines, Strings{"7 bb 9|8  1"})
      << "a number past the texts names an empty one";
  Bytes many{4, 42};
  for (int i = 0; i < 42; ++i) many.U8(1).Raw("t");
  EXPECT_THROW(Dispatch(154, many), RangeError) << "42 texts";
  Bytes badNumber{4, 0};
  // A text number of 42 is refused outright, whereas the 5 above was merely blank.
  badNumber.I32(7).U8(42).U16(9);
  EXPECT_THROW(Dispatch(154, badNumber), RangeError);
  // Still the one list from the first message: neither refused message reached the window.
  EXPECT_EQ(lockHooks.lines.size(), 1u);
}

TEST_F(DiceTest, TheWordLotteryTicketAndDraw) {
  Role().money = 500;
  Dispatch(164, Bytes().U16(kTicket).U16(3).U8(1).I32(400).I32(12).str());
  EXPECT_EQ(TakeNotices(), Strings{"您已经成功购得字花"});
  EXPECT_EQ(Role().money, 400u);
  EXPECT_EQ(Role().lotteryPeriod, 12u);
  EXPECT_EQ(Role().CountFreeItemById(kTicket), 1);
  // Message 165 carries the new total, and the win is its difference from the money held: 400 -
  // 400 is no win, and 650 - 400 gives the 250 named below.
  Dispatch(165, Bytes().I32(400).str());
  EXPECT_EQ(TakeNotices(), Strings{"您未中奖"});
  EXPECT_EQ(Role().CountItemById(kTicket), 0) << "the drawn tickets go";
  Dispatch(165, Bytes().I32(650).str());
  EXPECT_EQ(TakeNotices(), Strings{"本期字花开奖您共赢得250元"});
  EXPECT_THROW(Dispatch(165, Bytes().I32(-1).str()), RangeError);
}

TEST_F(DiceTest, TheDrawLooksAtEveryUsedSlotOfAFullBag) {
  DefineTestItem({.id = 40400, .kind = 20});
  // The 514 fillers take slots 0 to 513, which puts the ticket in slot 514. A search that stopped
  // one slot early would miss it.
  for (int32_t i = 0; i < 514; ++i) Role().AddItem(40400, 0, 0, 0);
  Role().AddItem(kTicket, 0, 0, 0);
  ASSERT_EQ(Role().bagLen[3], 515);
  Dispatch(165, Bytes().I32(0).str());
  EXPECT_EQ(Role().CountItemById(kTicket), 0) << "the ticket in the last used slot is found";
  EXPECT_EQ(Role().CountItemById(40400), 514);
}

}  // namespace errand_game_test
