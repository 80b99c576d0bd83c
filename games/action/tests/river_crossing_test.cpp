// The river crossing: boarding and leaving the raft, who may row, the raft's run and stops, the
// three rules, the time limit and the success.
#include "games/action/river_crossing.h"

#include "games/action/tests/frame_game_fixture.h"

namespace {

class RiverCrossingTest : public FrameGameTest {
 protected:
  Tmev_PassRiver& Begin() {
    Tmev_PassRiver& game = StartedGame<Tmev_PassRiver>(31);
    Step(20);
    return game;
  }
  void Click(Tmev_PassRiver& game, int32_t person) {
    const Rect& hit = game.people[size_t(person)].hit;
    Press(hit.left + 1, hit.top + 1);
  }
  void Go() { Press(Tmev_PassRiver::kGoRect.left + 1, Tmev_PassRiver::kGoRect.top + 1); }
  // Frames until the raft stops.
  void Cross(Tmev_PassRiver& game) {
    for (int i = 0; i < 500 && game.moving; ++i) Step(20);
  }
  // Puts the people on the banks as given (true near), none aboard, the raft on its side.
  static void Place(Tmev_PassRiver& game, const std::array<bool, 8>& nearBank, uint8_t raftSide) {
    for (size_t i = 0; i < 8; ++i) {
      game.people[i].nearSide = nearBank[i];
      game.people[i].farSide = !nearBank[i];
    }
    game.side = raftSide;
  }
};

// Boarding takes seat 1, then seat 2, and no third; a single rower crosses. Any first crossing
// leaves a forbidden group behind: the master's fails at once, while the raft runs on to 391.
TEST_F(RiverCrossingTest, ASingleRowerCrossesAndTheRaftStopsAt391) {
  Tmev_PassRiver& game = Begin();
  Click(game, Tmev_PassRiver::kMaster);
  EXPECT_TRUE(game.people[2].aboard);
  EXPECT_EQ(game.people[2].seat, 1);
  Click(game, Tmev_PassRiver::kMistress);
  EXPECT_EQ(game.people[5].seat, 2);
  Click(game, 6);
  EXPECT_FALSE(game.people[6].aboard) << "both seats taken";
  Click(game, Tmev_PassRiver::kMistress);
  EXPECT_FALSE(game.people[5].aboard);
  EXPECT_FALSE(game.seat2Taken);
  Go();
  EXPECT_TRUE(game.moving);
  Frames(60);
  EXPECT_TRUE(game.people[2].farSide) << "aboard counts on the far side from the first step";
  EXPECT_TRUE(game.failed);
  EXPECT_EQ(game.punishment, Tmev_PassRiver::kByMistress);
  Cross(game);
  EXPECT_EQ(game.raftX, 391);
}

// The teachers row back together, leaving the disciples alone on the far bank: the raft stops
// at 127 and nothing fails; getting off puts the master at his near-bank place.
TEST_F(RiverCrossingTest, TheRaftComesBackTo127) {
  Tmev_PassRiver& game = Begin();
  Place(game, {true, true, false, false, false, false, false, false}, 1);
  game.raftX = 391;
  Tmev_PassRiver::Person& master = game.people[Tmev_PassRiver::kMaster];
  master.hit = Rect{375, 0, 425, 100};
  Press(376, 1);
  ASSERT_TRUE(master.aboard);
  game.people[Tmev_PassRiver::kMistress].hit = Rect{565, 85, 615, 185};
  Press(566, 86);
  Go();
  Cross(game);
  EXPECT_EQ(game.raftX, 127);
  EXPECT_FALSE(game.failed);
  EXPECT_TRUE(master.nearSide);
  Click(game, Tmev_PassRiver::kMaster);
  EXPECT_FALSE(master.aboard);
  EXPECT_FALSE(master.farPicture);
  EXPECT_EQ(master.x, 90);
}

// Only the hero, the master and the mistress row.
TEST_F(RiverCrossingTest, WhoRowsTheRaft) {
  for (int32_t person = 0; person < Tmev_PassRiver::kPeople; ++person) {
    SCOPED_TRACE(person);
    Tmev_PassRiver game;
    game.people[size_t(person)].aboard = true;
    game.seat1Taken = true;
    EXPECT_EQ(game.CanRow(), person == 0 || person == 2 || person == 5);
  }
}

TEST_F(RiverCrossingTest, OnlyNonRowersDoNotMoveTheRaft) {
  Tmev_PassRiver& game = Begin();
  Click(game, 3);
  Click(game, 4);
  Go();
  EXPECT_FALSE(game.moving);
  EXPECT_TRUE(game.noRower);
  Go();
  Click(game, Tmev_PassRiver::kHero);
  EXPECT_FALSE(game.people[0].aboard) << "both seats taken";
  Click(game, 4);
  Click(game, Tmev_PassRiver::kHero);
  Go();
  EXPECT_TRUE(game.moving);
  EXPECT_FALSE(game.noRower);
}

TEST_F(RiverCrossingTest, PeopleOnTheOtherBankIgnorePresses) {
  Tmev_PassRiver& game = Begin();
  Place(game, {true, true, true, true, true, true, false, true}, 0);
  Click(game, 6);
  EXPECT_FALSE(game.people[6].aboard);
}

// Each broken rule names its punishment, sets 0 and leaves 3000 ms later.
TEST_F(RiverCrossingTest, TheRulesFailAtOnce) {
  using P = Tmev_PassRiver;
  const struct {
    std::array<bool, 8> nearBank;
    P::Punishment punishment;
    int32_t victim;
  } cases[] = {
      {{false, true, false, false, false, false, false, true}, P::kByRobber, 7},
      {{true, false, true, true, true, true, true, false}, P::kByRobber, 7},
      {{true, true, true, true, true, false, true, true}, P::kByMaster, 6},
      {{true, true, true, true, true, false, false, true}, P::kByMaster, 7},
      {{true, true, false, true, false, true, true, true}, P::kByMistress, 3},
      {{true, true, false, false, true, true, true, true}, P::kByMistress, 4},
      {{false, false, true, true, true, true, true, true}, P::kNoPunishment, -1},
      {{true, true, false, true, true, false, true, true}, P::kNoPunishment, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.punishment));
    SetMiniGameResult(7);
    Tmev_PassRiver& game = Begin();
    Place(game, c.nearBank, 0);
    Step(20);
    EXPECT_EQ(game.punishment, c.punishment);
    EXPECT_EQ(game.Victim(), c.victim);
    EXPECT_EQ(game.failed, c.punishment != P::kNoPunishment);
    if (c.punishment == P::kNoPunishment) {
      scene->AbortMiniGame();
      continue;
    }
    EXPECT_EQ(MiniGameResult(), 0);
    ExpectLeavesAfter(game.failureTime, 3000);
  }
}

TEST_F(RiverCrossingTest, TheTimeLimitFailsButNotAfterSuccess) {
  Tmev_PassRiver& late = Begin();
  SetMiniGameResult(5);
  wb_NowTime = late.startTime + 120001;
  Step(0);
  EXPECT_TRUE(late.failed);
  EXPECT_EQ(MiniGameResult(), 5) << "a time-out leaves the result";
  scene->AbortMiniGame();

  Tmev_PassRiver& done = Begin();
  Place(done, {}, 1);
  Step(20);
  EXPECT_EQ(MiniGameResult(), 1);
  wb_NowTime = done.startTime + 120001;
  Step(0);
  EXPECT_FALSE(done.failed);
  Frames(6000);
  EXPECT_FALSE(Running());
  EXPECT_EQ(GameRequests(), LeavePair());
}

}  // namespace
