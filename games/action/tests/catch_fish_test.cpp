// Catch fish: what a release throws, one fish a throw with the first kind first, the spawning
// limit, the fish reaching the pool, and the host paying the two catch counts.
#include "games/action/catch_fish.h"

#include <algorithm>
#include <vector>

#include "games/action/tests/action_game_fixture.h"
#include "platform/cursor_table.h"
#include "tests/support/fake_clock.h"
#include "tests/support/queued_requests.h"
#include "world/scene/services/mini_game_rewards.h"

namespace {

class CatchFishTest : public ActionGameTest {
 protected:
  NQV_CatchFishHandle* Fish(int32_t n = 11) { return Start<NQV_CatchFishHandle>(n); }
  // Makes a fish whose stopwatch cannot run out in these tests, so it stays where it was put; the
  // bank test overrides the interval to make it step.
  static FishRecord Swimmer(int32_t x, int32_t y, int32_t direction) {
    FishRecord f;
    f.x = x;
    f.y = y;
    f.direction = direction;
    f.interval = 1000000;  // never steps in the test
    return f;
  }
  FakeClock clock_;
};

// The throw needs a gauge of at least 19, and the water is not a plain rectangle: (300, 290) lies
// in it while (100, 300), though lower on the screen, does not. At the height of 400 its columns
// end between 781 and 782 on the right.
TEST_F(CatchFishTest, AReleaseThrowsOnlyInTheGreenOverTheWater) {
  const struct {
    int32_t gauge, x, y;
    bool thrown;
  } cases[] = {{18, 400, 400, false}, {19, 400, 400, true},  {22, 400, 400, true},
               {22, 39, 400, false},  {22, 300, 290, true},  {22, 300, 276, false},
               {22, 782, 400, false}, {22, 100, 300, false}, {22, 781, 499, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x * 1000 + c.y);
    NQV_CatchFishHandle* game = Fish();
    // Held and gauge are set directly, which skips the frames a real press needs to charge.
    game->held = true;
    game->gauge = c.gauge;
    game->MouseUp(0, 0, c.x, c.y);
    EXPECT_EQ(game->hand.shown, c.thrown);
    EXPECT_EQ(game->throwNet.shown, c.thrown);
    // A release clears the gauge and the held flag whether or not it threw, so each throw has to
    // be charged anew.
    EXPECT_EQ(game->gauge, 0);
    EXPECT_FALSE(game->held);
    scene->AbortMiniGame();
  }
}

// The point is 60 right of and 30 below each fish's corner, inside the box of both kinds. The
// second-kind fish is added first, which shows that the kind, not the order of adding, decides who
// is taken.
TEST_F(CatchFishTest, OneThrowTakesOneFishTheFirstKindFirst) {
  NQV_CatchFishHandle* game = Fish();
  // Two first-kind fish and a second-kind fish all under the point (400, 400).
  game->nearFish2.push_back(Swimmer(340, 370, FishRecord::kRight));
  game->nearFish.push_back(Swimmer(340, 370, FishRecord::kLeft));
  game->nearFish.push_back(Swimmer(340, 370, FishRecord::kDown));
  game->gauge = 20;
  game->MouseUp(0, 0, 400, 400);
  EXPECT_EQ(game->firstCatches, 1);
  EXPECT_EQ(game->secondCatches, 0);
  ASSERT_EQ(game->nearFish.size(), 1u);
  EXPECT_EQ(game->nearFish[0].direction, FishRecord::kDown);  // list order: the first is taken
  EXPECT_TRUE(game->netCaught);
  // With no first-kind fish under the point the second kind is taken.
  game->nearFish.clear();
  // The first release reset the gauge to 0, so it must be filled again for the second throw.
  game->gauge = 20;
  game->MouseUp(0, 0, 400, 400);
  EXPECT_EQ(game->secondCatches, 1);
  EXPECT_TRUE(game->nearFish2.empty());
}

// Offsets are measured from the fish's corner. For a sideways fish the box starts at x 30 and
// includes y 39 but not 40; x 90 still catches the first kind but not the second. For a fish
// heading up or down it is narrower and taller, ending at x 69 and running from y 12 to 44.
TEST_F(CatchFishTest, TheNetBoxesDependOnTheFishsHeading) {
  const struct {
    int32_t direction, x, y;
    bool first, second;
  } cases[] = {
      {FishRecord::kRight, 30, 20, true, true},  {FishRecord::kRight, 90, 39, true, false},
      {FishRecord::kRight, 89, 39, true, true},  {FishRecord::kLeft, 29, 30, false, false},
      {FishRecord::kRight, 50, 40, false, false}, {FishRecord::kUp, 40, 12, true, true},
      {FishRecord::kDown, 69, 44, true, true},   {FishRecord::kDown, 70, 30, false, false},
      {FishRecord::kUp, 50, 11, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x * 1000 + c.y);
    NQV_CatchFishHandle* game = Fish();
    game->nearFish.push_back(Swimmer(200, 350, c.direction));
    game->gauge = 20;
    game->MouseUp(0, 0, 200 + c.x, 350 + c.y);
    EXPECT_EQ(game->firstCatches, c.first ? 1 : 0);
    // The second-kind fish is added only after the first throw. Where that throw hit, the
    // first-kind fish is gone and cannot take the second throw in its place.
    game->nearFish2.push_back(Swimmer(200, 350, c.direction));
    game->gauge = 20;
    game->MouseUp(0, 0, 200 + c.x, 350 + c.y);
    EXPECT_EQ(game->secondCatches, c.second ? 1 : 0);
    scene->AbortMiniGame();
  }
}

// Six far and four first-kind fish make ten and block the spawn, while the five second-kind fish
// do not count. Removing one first-kind fish brings the sum to nine, and a single far fish is
// added.
TEST_F(CatchFishTest, SpawningStopsAtTenFarAndFirstKindFish) {
  NQV_CatchFishHandle* game = Fish();
  for (int i = 0; i < 6; ++i) game->SpawnFarFish(i % 4);
  for (int i = 0; i < 4; ++i) game->nearFish.push_back(Swimmer(300, 400, 0));
  for (int i = 0; i < 5; ++i) game->nearFish2.push_back(Swimmer(300, 400, 0));
  game->SpawnTick();
  EXPECT_EQ(game->farFish.size(), 6u);
  game->nearFish.pop_back();
  game->SpawnTick();
  ASSERT_EQ(game->farFish.size(), 7u);
  const FishRecord& fresh = game->farFish.back();
  // The column sets the starting x, so column 2 begins at 2 x 100 + 234 = 434.
  EXPECT_EQ(fresh.x, fresh.column * 100 + 234);
  EXPECT_EQ(fresh.y, 280);
  EXPECT_GE(fresh.interval, 5u);
  EXPECT_LT(fresh.interval, 105u);
}

TEST_F(CatchFishTest, AFarFishReachesThePoolAfterTenStepsAndItsRecordGoes) {
  NQV_CatchFishHandle* game = Fish();
  game->SpawnFarFish(2);
  game->farFish[0].interval = 50;
  // The stopwatch restarts at the frame after each step: a step every other 50-ms frame.
  for (int frame = 0; frame < 19; ++frame) {
    clock_.Advance(50);
    game->Update();
  }
  // Of 19 frames, nine were steps, on frames 2, 4 and so on up to 18. The twentieth frame brings
  // the tenth step, which moves the fish into the pool.
  ASSERT_EQ(game->farFish.size(), 1u);
  EXPECT_EQ(game->farFish[0].frame, 9);
  clock_.Advance(50);
  game->Update();
  EXPECT_TRUE(game->farFish.empty());
  // Either kind may come out, so the test accepts the fish in whichever list it landed and checks
  // only that there is exactly one.
  ASSERT_EQ(game->nearFish.size() + game->nearFish2.size(), 1u);
  const FishRecord& f = game->nearFish.empty() ? game->nearFish2[0] : game->nearFish[0];
  EXPECT_EQ(f.x, 434);
  EXPECT_EQ(f.y, 320);
  EXPECT_EQ(f.column, 2);
  EXPECT_EQ(f.interval, 50u);
}

// A step is 25 pixels sideways and 8 up or down. A fish that would reach x 40 or 700, or y 320 or
// 450, is put 20 pixels inside that bank instead: from 675 a step right gives 700, so it lands on
// 680 and turns, while from 674 it reaches 699 and swims on.
TEST_F(CatchFishTest, TheBanksSendAFishBackIntoThePoolAndTurnIt) {
  const struct {
    int32_t x, y, direction, afterX, afterY;
    bool turned;
  } cases[] = {
      {674, 400, FishRecord::kRight, 699, 400, false}, {675, 400, FishRecord::kRight, 680, 400, true},
      {66, 400, FishRecord::kLeft, 41, 400, false},    {65, 400, FishRecord::kLeft, 60, 400, true},
      {300, 441, FishRecord::kDown, 300, 449, false},  {300, 442, FishRecord::kDown, 300, 430, true},
      {300, 329, FishRecord::kUp, 300, 321, false},    {300, 328, FishRecord::kUp, 300, 340, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x * 1000 + c.y);
    NQV_CatchFishHandle* game = Fish();
    FishRecord fish = Swimmer(c.x, c.y, c.direction);
    fish.interval = 50;
    game->nearFish.push_back(fish);
    // A fish's first update only starts its stopwatch, so the clock has to advance between the two
    // calls for a step to fall due.
    game->Update();  // the fish's stopwatch starts
    clock_.Advance(50);
    game->Update();  // one step
    ASSERT_EQ(game->nearFish.size(), 1u);
    EXPECT_EQ(game->nearFish[0].x, c.afterX);
    EXPECT_EQ(game->nearFish[0].y, c.afterY);
    EXPECT_EQ(game->nearFish[0].direction != c.direction, c.turned);
    scene->AbortMiniGame();
  }
}

// The gauge counts frames, not time: the clock stands still here. Thirty frames are more than the
// 22 segments, so the cap is reached and held. The press is off the water, which matters only at
// the release.
TEST_F(CatchFishTest, TheGaugeRisesAFramePerFrameUpTo22) {
  NQV_CatchFishHandle* game = Fish();
  game->MouseDown(0, 0, 10, 10);
  for (int frame = 0; frame < 30; ++frame) game->Update();
  EXPECT_EQ(game->gauge, NQV_CatchFishHandle::kGaugeSegments);
}

TEST_F(CatchFishTest, AfterSixtySecondsNothingIsThrownAndTheHostPaysTheCatches) {
  NQV_CatchFishHandle* game = Fish(11);
  game->firstCatches = 4;
  game->secondCatches = 2;
  game->nearFish.push_back(Swimmer(340, 370, FishRecord::kLeft));
  EXPECT_TRUE(platform::PointerHidden()) << "the game draws its own pointer";
  clock_.Advance(60000);
  scene->DrawMiniGame();
  EXPECT_TRUE(game->over);
  game->MouseDown(0, 0, 400, 400);
  // A full gauge over a fish would be a sure catch during play, so the unchanged count shows that
  // the ended game ignores the release.
  game->gauge = 22;
  game->MouseUp(0, 0, 400, 400);
  EXPECT_EQ(game->firstCatches, 4);  // the release is ignored
  // The press was still recorded, but the ignored release returns without clearing the flag.
  EXPECT_TRUE(game->held);
  // Empties the queue, so that what is read at the end was sent after the time ran out.
  TakeQueuedRequests();
  // The finished game stays up for three seconds: at 2999 ms it still runs, and one more
  // millisecond ends it.
  clock_.Advance(2999);
  scene->DrawMiniGame();
  EXPECT_TRUE(Running());
  clock_.Advance(1);
  scene->DrawMiniGame();
  EXPECT_FALSE(Running());
  scene->DrawMiniGame();  // the next frame frees the ended game
  EXPECT_FALSE(platform::PointerHidden()) << "the freed game gives the pointer back";
  // [110] kind 10 with 4 + 3 x 2.
  const std::vector<std::string> sent = TakeQueuedRequests();
  const auto training = std::find_if(sent.begin(), sent.end(),
                                     [](const std::string& m) { return m.rfind("6E ", 0) == 0; });
  ASSERT_NE(training, sent.end());
  // Each byte takes two hex digits and a space, so position 15 is the start of the sixth byte. The
  // first 0A is the kind and the second the amount, 4 + 3 x 2 = 10.
  EXPECT_EQ(training->substr(15, 5), "0A 0A") << *training;
}

// The first-kind count is handed over as the score and the second-kind count as the catches. The
// values 6 and 4 differ so that a swap would show, and with them the reward rules report event
// result 1.
TEST_F(CatchFishTest, Game53ReadsBothCounts) {
  NQV_CatchFishHandle* game = Fish(53);
  game->firstCatches = 6;
  game->secondCatches = 4;
  const HostedGameFacts facts = game->Facts();
  EXPECT_EQ(facts.fishScore, 6);
  EXPECT_EQ(facts.fishCatches, 4);
  MiniGameEnd end;
  end.game = 53;
  end.eventGame26 = true;
  end.fishScore = facts.fishScore;
  end.fishCatches = facts.fishCatches;
  EXPECT_EQ(MiniGameRewards(end).eventResult, 1);
}

}  // namespace
