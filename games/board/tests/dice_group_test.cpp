// The group dice game: the stake and its confirmation, the presses each state refuses, leaving,
// the own throw's time limit, the rolling and the result line.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "games/board/dice_games.h"
#include "games/tests/dice_fixture.h"
#include "ui/wb_dialogs.h"
#include "world/men/managers/group_manager.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

namespace {

using Strings = std::vector<std::string>;
using State = NQV_MultiDiceHandle::State;

constexpr int32_t kGroupOwnId = 500, kGroupLeaderId = 700;
constexpr int32_t kGroupStakeX = 150, kGroupThrowX = 350, kGroupLeaveX = 550, kGroupButtonY = 420;

class DiceGroupTest : public DiceTableTest {
 protected:
  void SetUp() override {
    DiceTableTest::SetUp();
    // The own role's id is written before the table is created, since a new table reads the own
    // role.
    wb_Role1->roleId = kGroupOwnId;
    game_ = &MultiDiceGame.Create();
    game_->savedSceneMode = 1;
  }
  // The own role leads, or is the first member of, a group of three.
  void Seat(bool leader) {
    // Place 0 is the leader's, so the own role sits at 0 or at 1, and an id of 0 marks a free
    // place. Seat also sets the state, so a test that wants another one has to write it
    // afterwards.
    game_->playerIds = {
        leader ? kGroupOwnId : kGroupLeaderId, leader ? 601 : kGroupOwnId, 602, 0, 0, 0, 0};
    game_->state = leader ? State::kSetStake : State::kWaitStake;
  }
  NQV_MultiDiceHandle* game_ = nullptr;
};

TEST_F(DiceGroupTest, TheLeadersStakeAndChangeGoOutWhenTheMoneyCoversThem) {
  Seat(true);
  game_->MouseDown(kGroupStakeX, kGroupButtonY);
  EXPECT_TRUE(TextInputForm->Visible);
  game_->StakeEntered(true, 5000);
  // 87 01 sets a stake and 87 05, further down, changes it. The amount follows in four bytes, low
  // byte first: 5000 is 1388 in hex and goes out as 88 13 00 00.
  EXPECT_EQ(Sent(), Strings{"87 01 88 13 00 00"});
  game_->StakeEntered(true, 1);
  EXPECT_EQ(Sent(), Strings{"87 01 01 00 00 00"});
  game_->StakeEntered(true, 10001);
  game_->StakeEntered(true, 0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(TakeNotices(), (Strings{"设定赌注失败", "设定赌注失败"}));
  game_->StakeEntered(false, 5000);
  EXPECT_TRUE(Sent().empty() && TakeNotices().empty()) << "cancelled does nothing";

  game_->state = State::kStakeSet;
  game_->stake = 5000;
  // The limit is 10000 + 5000 = 15000: the old stake counts as money because the new one replaces
  // it. So 15001 is the first amount refused.
  game_->StakeEntered(true, 15000);
  EXPECT_EQ(Sent(), Strings{"87 05 98 3A 00 00"}) << "the own money plus the stake covers it";
  game_->StakeEntered(true, 15001);
  EXPECT_EQ(TakeNotices(), Strings{"设定赌注失败"});
}

TEST_F(DiceGroupTest, ANewGameListsTheOwnGroupAndTheLeaderSetsTheStake) {
  Twb_GroupManager& groups = GroupManager.Create();
  groups.ownGroup = groups.GetGroup(groups.AddGroup(kGroupOwnId, "dice"));
  // The table made in SetUp was created before there was a group, so it is freed and created again
  // once the group and the money are in place. From here on game_ is stale and the test uses the
  // new reference.
  MultiDiceGame.Free();
  wb_Role1->money = 7000;
  NQV_MultiDiceHandle& game = MultiDiceGame.Create();
  EXPECT_EQ(game.playerIds[0], kGroupOwnId);
  EXPECT_EQ(game.playerIds[1], 0);
  EXPECT_EQ(game.state, State::kSetStake);
  EXPECT_EQ(game.moneyAtRoundStart, 7000);
  EXPECT_EQ(game.lastDice, (std::array<int32_t, 2>{1, 1}));
}

// A member leaving moves the later players up with their confirmations and points; the last
// place comes free.
TEST_F(DiceGroupTest, TheFirstMemberLeavingMovesEveryLaterPlayerUp) {
  for (int32_t n = 0; n < NQV_MultiDiceHandle::kPlayers; ++n) {
    game_->playerIds[size_t(n)] = 100 + n;
    game_->confirmed[size_t(n)] = 1;
    game_->points[size_t(n)] = n + 2;
  }
  // The points 2 to 8 differ so that each one can be followed: 3 goes with player 101, and 4 to 8
  // close up behind the 2. The three lists share one index, so they must shift together.
  game_->RemovePlayer(1);
  EXPECT_EQ(game_->playerIds, (std::array<int32_t, 7>{100, 102, 103, 104, 105, 106, 0}));
  EXPECT_EQ(game_->confirmed, (std::array<uint8_t, 7>{1, 1, 1, 1, 1, 1, 0}));
  EXPECT_EQ(game_->points, (std::array<int32_t, 7>{2, 4, 5, 6, 7, 8, 0}));
  game_->RemovePlayer(0);
  game_->RemovePlayer(-1);
  // The last valid index is 6, so 7 is the first place past the end.
  game_->RemovePlayer(7);
  EXPECT_EQ(game_->playerIds[0], 100) << "the leader and places outside the lists stay";
}

TEST_F(DiceGroupTest, AMemberConfirmsWhenTheMoneyCoversTheStake) {
  Seat(false);
  game_->state = State::kConfirm;
  game_->stake = 10001;
  game_->MouseDown(kGroupStakeX, kGroupButtonY);
  EXPECT_EQ(TakeNotices(), Strings{"钱不够"});
  EXPECT_TRUE(Sent().empty());
  // Stake and money are equal here, 10000 each, and that still covers it. For a member in kConfirm
  // the stake button sends the confirmation and opens no input.
  game_->stake = 10000;
  game_->MouseDown(kGroupStakeX, kGroupButtonY);
  EXPECT_EQ(Sent(), Strings{"87 02"});
}

TEST_F(DiceGroupTest, EachStateAnswersThePressesAsItMay) {
  struct Case {
    bool leader;
    uint8_t state;
    int32_t x;
    Strings notices, sent;
    uint8_t after;
  };
  const Case cases[] = {
      {true, State::kSetStake, kGroupThrowX, {"请先设定赌注"}, {}, State::kSetStake},
      {false, State::kWaitStake, kGroupStakeX, {"等待队长输入赌注"}, {}, State::kWaitStake},
      {false, State::kWaitStake, kGroupThrowX, {"等待队长输入赌注"}, {}, State::kWaitStake},
      {false, State::kConfirm, kGroupThrowX, {"请先确认赌注"}, {}, State::kConfirm},
      {true, State::kStakeSet, kGroupThrowX, {"需有队员确认赌注"}, {}, State::kStakeSet},
      {false, State::kStakeSet, kGroupThrowX, {}, {}, State::kStakeSet},
      {true, State::kWaitOthers, kGroupStakeX, {"赌局已开始"}, {}, State::kWaitOthers},
      {true, State::kOtherThrow, kGroupStakeX, {"赌局已开始"}, {}, State::kOtherThrow},
      {false, State::kOwnTurn, kGroupThrowX, {}, {"87 03"}, State::kOwnThrow},
      {true, State::kOwnThrow, kGroupThrowX, {}, {}, State::kOwnThrow},
      {true, State::kResult, kGroupStakeX, {}, {}, State::kResult},
  };
  // Seat sets a state of its own, so the case's state goes in after it. Of these presses only the
  // throw in kOwnTurn sends; it moves to kOwnThrow at once, where another press sends nothing, so
  // one turn gives one throw.
  for (const Case& c : cases) {
    Seat(c.leader);
    game_->state = c.state;
    game_->MouseDown(c.x, kGroupButtonY);
    EXPECT_EQ(TakeNotices(), c.notices) << int(c.state) << " " << c.x;
    EXPECT_EQ(Sent(), c.sent) << int(c.state) << " " << c.x;
    EXPECT_EQ(game_->state, c.after) << int(c.state) << " " << c.x;
  }
}

TEST_F(DiceGroupTest, TheLeaderStartsOnlyOnceAMemberConfirmedAndMayNotChangeTheStakeThen) {
  Seat(true);
  game_->state = State::kStakeSet;
  // One confirmed member is enough, though the one at place 1 has not confirmed. The start is the
  // leader's own throw: the button sends the same 87 03 as in a turn and goes straight to
  // kOwnThrow.
  game_->confirmed[2] = 1;
  game_->MouseDown(kGroupStakeX, kGroupButtonY);
  EXPECT_EQ(TakeNotices(), Strings{"队员已确认赌注,不可变更赌注"});
  EXPECT_FALSE(TextInputForm->Visible);
  game_->MouseDown(kGroupThrowX, kGroupButtonY);
  EXPECT_EQ(Sent(), Strings{"87 03"});
  EXPECT_EQ(game_->state, State::kOwnThrow);
}

TEST_F(DiceGroupTest, TheLeaderMayNotLeaveAfterTheStartAMemberLeavesTheGroupToo) {
  Seat(true);
  game_->state = State::kWaitOthers;
  game_->MouseDown(kGroupLeaveX, kGroupButtonY);
  EXPECT_EQ(TakeNotices(), Strings{"队长于赌局开始后不得离开赌局"});
  ASSERT_TRUE(MultiDiceGame);
  game_->state = State::kStakeSet;
  game_->MouseDown(kGroupLeaveX, kGroupButtonY);
  EXPECT_FALSE(MultiDiceGame);
  EXPECT_EQ(Sent(), Strings{"7D 00"}) << "the leader stays in his group";
  EXPECT_EQ(SceneCtrl->sceneMode, 1);

  game_ = &MultiDiceGame.Create();
  Seat(false);
  game_->state = State::kWaitOthers;
  game_->MouseDown(kGroupLeaveX, kGroupButtonY);
  EXPECT_FALSE(MultiDiceGame);
  // 7D 00 leaves the table, as it did for the leader; the 29 after it is the member's leaving of
  // the group.
  EXPECT_EQ(Sent(), (Strings{"7D 00", "29"}));
}

TEST_F(DiceGroupTest, TheOwnThrowGoesOutByItselfAtFifteenSeconds) {
  Seat(false);
  game_->StartOwnTurn();
  game_->Draw();
  // The first Draw already counts second 1, so the time left is 15 - 1 = 14. It reaches 0 after
  // 14000 ms, and the throw waits out one more second, until 14000 + 999 + 1 = 15000.
  EXPECT_EQ(NQV_MultiDiceHandle::kThrowSeconds - game_->secondsCounter, 14);
  clock_->Advance(14000);
  game_->Draw();
  EXPECT_EQ(NQV_MultiDiceHandle::kThrowSeconds - game_->secondsCounter, 0);
  clock_->Advance(999);
  game_->Draw();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(game_->state, State::kOwnTurn);
  clock_->Advance(1);
  game_->Draw();
  EXPECT_EQ(Sent(), Strings{"87 03"});
  EXPECT_EQ(game_->state, State::kOwnThrow);
}

TEST_F(DiceGroupTest, TheOwnRollRepeatsUntilTheThrowIsKnownThenReportsItOnce) {
  Seat(false);
  game_->state = State::kOwnThrow;
  game_->frameCounter = 0;
  game_->Draw();
  // Twelve frames of 50 ms, 600 ms in all, are one run of the roll. The own points at place 1 are
  // not known yet, so the roll starts over instead of ending.
  for (int i = 0; i < 12; ++i) {
    clock_->Advance(50);
    game_->Draw();
  }
  EXPECT_EQ(game_->state, State::kOwnThrow);
  EXPECT_EQ(game_->frameCounter, 0) << "the animation starts again";
  game_->points[1] = 7;
  for (int i = 0; i < 12; ++i) {
    clock_->Advance(50);
    game_->Draw();
  }
  EXPECT_EQ(game_->state, State::kWaitOthers);
  EXPECT_EQ(Sent(), Strings{"87 04"});
  // The state is put back by hand, so what stops a second 87 04 has to be remembered apart from
  // the state.
  game_->state = State::kOwnThrow;
  for (int i = 0; i < 12; ++i) {
    clock_->Advance(50);
    game_->Draw();
  }
  EXPECT_TRUE(Sent().empty()) << "once a round";

  game_->state = State::kOtherThrow;
  for (int i = 0; i < 12; ++i) {
    clock_->Advance(50);
    game_->Draw();
  }
  EXPECT_EQ(game_->state, State::kWaitOthers);
}

TEST_F(DiceGroupTest, TheResultShowsTheWinTheStakeLostOrTheUnconfirmedEnd) {
  Seat(false);
  game_->moneyAtRoundStart = 10000;
  game_->stake = 3000;
  struct Case {
    uint8_t confirmed;
    int32_t resultMoney;
    std::string line;
  };
  const Case cases[] = {{0, 12000, "此赌局结束"},
                        {1, 16000, "你赢了6000元"},
                        {1, 9000, "你输了3000元"},
                        {1, 10000, ""}};
  // A win shows the difference, 16000 - 10000 = 6000, but a loss shows the stake: 9000 is 1000
  // less, and the line still says 3000. Unchanged money gives an empty line, and an unconfirmed
  // player gets the plain end even with 12000.
  for (const Case& c : cases) {
    game_->confirmed[1] = c.confirmed;
    game_->resultMoney = c.resultMoney;
    EXPECT_EQ(game_->ResultLine(), c.line) << c.resultMoney;
  }
}

TEST_F(DiceGroupTest, FiveSecondsAfterTheResultANewRoundStarts) {
  Seat(true);
  game_->state = State::kResult;
  game_->stake = 300;
  game_->confirmed = {1, 1, 0, 0, 0, 0, 0};
  game_->Draw();
  clock_->Advance(4000);
  game_->Draw();
  game_->state = State::kWaitOthers;  // a result cut short does not shorten the next one
  game_->Draw();
  game_->state = State::kResult;
  game_->Draw();
  // Had the first 4000 ms counted, this step would reach 8999 and the new round would have started
  // already.
  clock_->Advance(4999);
  game_->Draw();
  EXPECT_EQ(game_->state, State::kResult);
  clock_->Advance(1);
  game_->Draw();
  EXPECT_EQ(game_->stake, 0);
  EXPECT_EQ(game_->confirmed[0], 0);
  EXPECT_EQ(game_->moneyAtRoundStart, 10000);
  // Seat wrote the leader's place by hand; the new round works out the state afresh, and the
  // hand-written place does not carry over into it.
  EXPECT_EQ(game_->state, State::kWaitStake) << "without a group the own role leads nothing";
}

}  // namespace
