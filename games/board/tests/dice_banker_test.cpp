// The banker dice game: the shake before betting, the bets and their refusals, the throw's
// request, the result after the cup is lifted, the repeat and take-back, and leaving.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/port.h"
#include "games/board/dice_games.h"
#include "games/board_games_answers.h"
#include "games/tests/dice_fixture.h"
#include "ui/wb_dialogs.h"
#include "world/ports/board_games_port.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

namespace {

using Strings = std::vector<std::string>;

// Points inside the areas and buttons.
constexpr int32_t kBankerArea3X = 480, kBankerArea3Y = 180;
constexpr int32_t kBankerThrowX = 150, kBankerThrowY = 420, kBankerRepeatX = 330,
                  kBankerRepeatY = 420;
constexpr int32_t kBankerLeaveX = 530, kBankerLeaveY = 420;

// Each test gets its own table, which DiceGame owns; game_ is a plain pointer beside it and goes
// stale once the table is gone. That is why the tests look at DiceGame after leaving and point
// game_ at the new table when they create another.
class DiceBankerTest : public DiceTableTest {
 protected:
  void SetUp() override {
    DiceTableTest::SetUp();
    game_ = &DiceGame.Create();
    game_->savedSceneMode = 1;
  }
  // Frames 20 ms apart for `ms`.
  void Frames(int32_t ms) {
    // The clock moves before each Draw, so Frames(1780) draws its last frame at 1780 ms, one frame
    // short of the 1800 that open the betting.
    for (int32_t t = 0; t < ms; t += 20) {
      clock_->Advance(20);
      game_->Draw();
    }
  }
  void Shake() { Frames(1800); }
  void Bet(int32_t area, int32_t amount) {
    game_->selectedArea = area;
    game_->BetEntered(true, amount);
  }
  // What the handler of message 155 writes.
  void Result(int32_t money) {
    // The placed bets have already left the money, so the round's change is the new money minus
    // both the old money and the bets. From 10000 with 1500 bet, 8500 is left, and Result(9000)
    // gives 9000 - 8500 - 1500 = -1000. The old money has to be read before it is overwritten.
    game_->netResult = money - int32_t(wb_Role1->money) - game_->totalBet;
    game_->phase = NQV_DiceHandle::kResult;
    wb_Role1->money = uint32_t(money);
  }
  NQV_DiceHandle* game_ = nullptr;
};

TEST_F(DiceBankerTest, BetsAreTakenOnlyAfterTheShakeOfOnePointEightSeconds) {
  Frames(1780);
  EXPECT_EQ(game_->phase, NQV_DiceHandle::kShaking);
  EXPECT_EQ(game_->shakeRound, 2);
  EXPECT_EQ(game_->shakeFrame, 5);
  game_->MouseDown(0, kBankerArea3X, kBankerArea3Y);
  EXPECT_FALSE(TextInputForm->Visible) << "no bet while the cup shakes";
  Frames(20);
  EXPECT_EQ(game_->phase, NQV_DiceHandle::kBetting);
  game_->MouseDown(0, kBankerArea3X, kBankerArea3Y);
  EXPECT_TRUE(TextInputForm->Visible);
  EXPECT_EQ(TextInputForm->Prompt, "请输入下注金额");
  EXPECT_EQ(game_->selectedArea, 3);
  EXPECT_EQ(game_->inputOpen, 1);
  // An entered amount goes to selectedArea, so a change of area while the input is open would put
  // the bet on the wrong one.
  game_->MouseDown(0, 260, 170);
  EXPECT_EQ(game_->selectedArea, 3) << "no other area while the input is open";
}

TEST_F(DiceBankerTest, ABetIsCheckedAgainstTheMoneyAndTheLimit) {
  Shake();
  wb_Role1->money = 20000;
  struct Case {
    int32_t amount;
    int32_t bet, money;
    Strings notices;
    uint8_t changed;
  };
  const Case cases[] = {
      {10001, 0, 20000, {"每次下注不可超过一万元"}, 0},
      {20001, 0, 20000, {}, 0},  // above the money: silent
      {0, 0, 20000, {}, 0},
      {-5, 0, 20000, {}, 0},
      {10000, 10000, 10000, {}, 1},
      {9000, 9000, 11000, {}, 1},
  };
  // The cases run on one table and build on each other: 9000 replaces the 10000 before it, so the
  // money becomes 10000 + 10000 - 9000 = 11000. 20001 breaks both rules and still gives no notice,
  // so the money decides before the limit.
  for (const Case& c : cases) {
    Bet(5, c.amount);
    EXPECT_EQ(game_->areas[5].bet, c.bet) << c.amount;
    EXPECT_EQ(wb_Role1->money, uint32_t(c.money)) << c.amount;
    EXPECT_EQ(TakeNotices(), c.notices) << c.amount;
    EXPECT_EQ(game_->betsChanged, c.changed) << c.amount;
    EXPECT_EQ(game_->inputOpen, 0);
  }
}

TEST_F(DiceBankerTest, ANewAmountReplacesTheBetAndMustBeCoveredByTheMoneyLeft) {
  Shake();
  wb_Role1->money = 3000;
  Bet(7, 1000);
  Bet(7, 1500);
  EXPECT_EQ(game_->areas[7].bet, 1500);
  EXPECT_EQ(wb_Role1->money, 1500u);
  EXPECT_EQ(game_->totalBet, 1500);
  Bet(7, 2000);
  EXPECT_EQ(game_->areas[7].bet, 1500) << "2000 is more than the 1500 left before the return";
  EXPECT_EQ(wb_Role1->money, 1500u);
}

TEST_F(DiceBankerTest, TheThrowSendsEveryBetInAreaOrder) {
  Shake();
  game_->MouseDown(0, kBankerThrowX, kBankerThrowY);
  EXPECT_TRUE(Sent().empty()) << "no throw without a bet";
  Bet(22, 1000);
  Bet(3, 500);
  game_->MouseDown(0, kBankerThrowX, kBankerThrowY);
  // After the 7E come one byte for the area and two for the amount, low byte first: 03 with F4 01
  // is 500 on area 3, and 16 with E8 03 is 1000 on area 22. Areas without a bet are left out.
  EXPECT_EQ(Sent(), Strings{"7E 03 F4 01 16 E8 03"});
  EXPECT_EQ(game_->lastBets[3], 500);
  EXPECT_EQ(game_->lastBets[22], 1000);
  EXPECT_EQ(game_->lastBets[0], 0);
  EXPECT_EQ(game_->phase, NQV_DiceHandle::kBetting) << "the phase waits for the result";
}

TEST_F(DiceBankerTest, TheFirstAndLastAreasGoOutWithTheirNumbers) {
  Shake();
  Bet(0, 1);
  Bet(25, 9999);  // all the money left
  game_->MouseDown(0, kBankerThrowX, kBankerThrowY);
  EXPECT_EQ(Sent(), Strings{"7E 00 01 00 19 0F 27"});
}

TEST_F(DiceBankerTest, TwoSecondsAfterTheLiftTheLossIsShownAndAnotherRoundOffered) {
  Shake();
  Bet(3, 500);
  Bet(22, 1000);
  game_->MouseDown(0, kBankerThrowX, kBankerThrowY);
  Result(9000);
  EXPECT_EQ(game_->netResult, -1000);
  int frames = 0;
  // The clock stands still in this loop, so the lift is paced by frames and not by time: 26 frames
  // reach 78, the 27th 81. The bound of 100 ends the loop if the lift does not.
  while (game_->lifting && frames < 100) {
    game_->Draw();
    ++frames;
  }
  EXPECT_EQ(frames, 27) << "3 pixels a frame until past 80";
  clock_->Advance(1999);
  game_->Draw();
  EXPECT_EQ(game_->phase, NQV_DiceHandle::kResult);
  EXPECT_FALSE(OKCancelForm->Visible);
  clock_->Advance(1);
  game_->Draw();
  EXPECT_EQ(game_->phase, NQV_DiceHandle::kAsked);
  // The bets are cleared by now, so the result line has to come from netResult and not from the
  // bets.
  EXPECT_EQ(game_->totalBet, 0);
  EXPECT_EQ(game_->ResultLine(), "你输了1000元");
  EXPECT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->Prompt, "要再试一下手气吗");

  OKCancelForm->Confirm();
  ASSERT_TRUE(DiceGame);
  EXPECT_EQ(game_->phase, NQV_DiceHandle::kShaking);
  EXPECT_EQ(game_->areas[3].bet, 0);
  EXPECT_EQ(game_->lastBets[3], 500) << "the last bets stay for the repeat button";
  EXPECT_EQ(game_->lifting, 1);
}

// The question cancels an earlier open one; when that answer ends the table, the frame stops.
TEST_F(DiceBankerTest, AnEarlierQuestionThatEndsTheTableStopsTheFrame) {
  Shake();
  Bet(3, 500);
  Result(9500);
  OKCancelForm->Ask(0, "earlier", [](bool, int32_t) {
    if (DiceGame) DiceGame->PlayAgain(false);
  });
  // Thirty frames outlast the 27 of the lift. The Draw after the two seconds asks its question,
  // which answers the earlier one, so PlayAgain(false) ends the table while that Draw is still
  // running.
  for (int i = 0; i < 30; ++i) game_->Draw();
  clock_->Advance(2000);
  game_->Draw();
  EXPECT_FALSE(DiceGame);
  EXPECT_EQ(OKCancelForm->Prompt, "要再试一下手气吗");
}

// Leaving from inside the table's own call keeps the object until the dice call has returned.
TEST_F(DiceBankerTest, LeavingRetiresTheTableUntilTheDiceCallReturns) {
  InstallBoardGamesAnswers();
  SceneCtrl->diceKind = 0;
  Shake();
  // This press goes straight to the table, with no port call around it to do the freeing, so the
  // table waits in DiceTablesRetired until FreeRetiredDiceTables is called by hand.
  game_->MouseDown(0, kBankerLeaveX, kBankerLeaveY);
  EXPECT_FALSE(DiceGame);
  ASSERT_TRUE(DiceTablesRetired);
  EXPECT_EQ(DiceTablesRetired->banker.get(), game_) << "still alive after leaving";
  FreeRetiredDiceTables();

  game_ = &DiceGame.Create();
  game_->savedSceneMode = 1;
  Shake();
  // The port takes y before x, the other way round from MouseDown.
  Reach<BoardGamesPort>().DiceMouseDown(0, kBankerLeaveY, kBankerLeaveX);
  EXPECT_FALSE(DiceGame);
  EXPECT_FALSE(DiceTablesRetired) << "freed once the call returned";
  EXPECT_EQ(Sent(), (Strings{"7D 00", "7D 00"}));
}

TEST_F(DiceBankerTest, ANetResultOfNothingIsAWinOfNothing) {
  game_->netResult = 0;
  EXPECT_EQ(game_->ResultLine(), "你赢了0元");
  game_->netResult = 2500;
  EXPECT_EQ(game_->ResultLine(), "你赢了2500元");
}

TEST_F(DiceBankerTest, TheRepeatButtonBetsTheLastBetsTheMoneyCoversOncePerRound) {
  Shake();
  game_->lastBets[2] = 6000;
  game_->lastBets[4] = 5000;
  game_->lastBets[9] = 3000;
  game_->lastBets[11] = 1000;
  // The button goes through the last bets in area order and skips what the money left does not
  // cover, without stopping there: 10000 - 6000 = 4000, the 5000 is passed over, then 4000 - 3000
  // = 1000 and 1000 - 1000 = 0.
  game_->MouseDown(0, kBankerRepeatX, kBankerRepeatY);
  EXPECT_EQ(game_->areas[2].bet, 6000);
  EXPECT_EQ(game_->areas[4].bet, 0) << "5000 is more than the 4000 left";
  EXPECT_EQ(game_->areas[9].bet, 3000);
  EXPECT_EQ(game_->areas[11].bet, 1000) << "the last 1000 just covered";
  EXPECT_EQ(game_->totalBet, 10000);
  EXPECT_EQ(wb_Role1->money, 0u);
  game_->MouseUp();
  game_->MouseDown(0, kBankerRepeatX, kBankerRepeatY);
  EXPECT_EQ(game_->totalBet, 10000) << "once a round";

  game_->MouseMove(kBankerArea3X, kBankerArea3Y);
  EXPECT_EQ(game_->areas[3].mouseOver, 1);
  // The area comes from the place of the press, not from the hovered area 3. The 6000 on area 2
  // goes back to the money, which leaves 10000 - 6000 = 4000 bet.
  game_->MouseDown(1, 420, 180);  // area 2, right button
  EXPECT_EQ(game_->areas[2].bet, 0);
  EXPECT_EQ(game_->totalBet, 4000);
  EXPECT_EQ(wb_Role1->money, 6000u);
}

TEST_F(DiceBankerTest, TheRepeatButtonDoesNothingOnceABetWasTyped) {
  Shake();
  game_->lastBets[2] = 600;
  Bet(3, 100);
  // The money left, 9900, would cover the 600, so it is the typed bet alone that blocks the
  // repeat.
  game_->MouseDown(0, kBankerRepeatX, kBankerRepeatY);
  EXPECT_EQ(game_->areas[2].bet, 0);
  EXPECT_EQ(game_->areas[3].bet, 100);
}

TEST_F(DiceBankerTest, LeavingWhileBettingReturnsTheBetsAndAfterTheResultNothing) {
  Shake();
  Bet(3, 500);
  Bet(22, 1000);
  game_->MouseDown(0, kBankerLeaveX, kBankerLeaveY);
  EXPECT_FALSE(DiceGame);
  EXPECT_EQ(wb_Role1->money, 10000u);
  EXPECT_EQ(Sent(), Strings{"7D 00"});
  EXPECT_EQ(SceneCtrl->sceneMode, 1);

  game_ = &DiceGame.Create();
  Shake();
  Bet(3, 500);
  // After the result the money already holds the outcome; giving the 500 back on leaving would
  // make it 9500.
  Result(9000);
  game_->MouseDown(0, kBankerLeaveX, kBankerLeaveY);
  EXPECT_FALSE(DiceGame);
  EXPECT_EQ(wb_Role1->money, 9000u);
  EXPECT_EQ(Sent(), Strings{"7D 00"});
}

TEST_F(DiceBankerTest, CancellingAnotherRoundLeaves) {
  Shake();
  Bet(3, 500);
  Result(10500);
  for (int i = 0; i < 30; ++i) game_->Draw();
  clock_->Advance(2000);
  game_->Draw();
  ASSERT_TRUE(OKCancelForm->Visible);
  // Cancelling the question ends the table with the same message as the leave button.
  OKCancelForm->Cancel();
  EXPECT_FALSE(DiceGame);
  EXPECT_EQ(Sent(), Strings{"7D 00"});
}

}  // namespace
