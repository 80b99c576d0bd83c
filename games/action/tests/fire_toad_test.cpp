// The fire toad: the maze's fire cells, the walk into the fire and the fall on the third frame
// there, the bat test after the goal test, crouching by key or button, the time limit and the
// end 3000 ms after the outcome.
#include "games/action/fire_toad.h"

#include <string>
#include <vector>

#include "games/action/game_end.h"
#include "games/action/tests/action_game_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/port_layers.h"
#include "world/tests/role_fixture.h"

namespace {

// The game advances inside DrawMiniGame() and reads its time from the fake clock, so a test sets
// positions first, then advances the clock, then draws. A change made after the draw is seen only
// by the next frame.
class FireToadTest : public ActionGameTest {
 protected:
  void SetUp() override {
    ActionGameTest::SetUp();
    // The unique_ptr is handed over to the layer; the reference that comes back is kept as a plain
    // pointer so that tests can read the notices without owning them.
    notices = &LayerAnswer<ChatPort>(std::make_unique<NoticeLink>());
  }
  NQV_FireToadHandle& Start() {
    auto* game = ActionGameTest::Start<NQV_FireToadHandle>(15);
    // Reading the sent requests here discards those of the start, so Ends() counts only what
    // follows.
    Sent();
    return *game;
  }
  // The bats far from the man, in the top-right corner.
  static void BatsAway(NQV_FireToadHandle& game) {
    // Frame() repeats this before each draw, because a bat left to fly could reach the man and end
    // a test about something else.
    for (auto& bat : game.bats) {
      bat.x = 720;
      bat.y = 30;
    }
  }
  // One 20 ms frame with the bats kept away.
  void Frame(NQV_FireToadHandle& game) {
    BatsAway(game);
    clock.Advance(20);
    scene->DrawMiniGame();
  }
  void Press(NQV_FireToadHandle& game, int32_t key) { game.KeyDown(key, 0); }
  // The host's ends so far: each sends [138][19].
  int Ends() {
    int ends = 0;
    // rfind with position 0 matches only at the front, so this is a prefix test whose true adds 1.
    // Reading Sent() uses the messages up: a second call counts only ends sent since the first.
    for (const std::string& m : Sent()) ends += m.rfind("8A 13", 0) == 0;
    return ends;
  }

  FakeClock clock;
  NoticeLink* notices = nullptr;
};

TEST_F(FireToadTest, TheMazeReadsAsItsRows) {
  NQV_FireToadHandle& game = Start();
  const struct {
    int32_t j, k;
    bool fire;
  } cases[] = {{9, 37, true},  {9, 38, false}, {10, 37, true}, {1, 1, true},
               {56, 6, false}, {1, 8, false},  {64, 9, false}, {64, 48, true}};
  for (const auto& c : cases) EXPECT_EQ(game.Fire(c.j, c.k), c.fire) << c.j << "," << c.k;
}

// Keys 37 to 40 are left, up, right and down; 36 and 41 lie just outside that range and 32 is the
// space bar. The direction is 1 before any key, so for key 38 only the change of play to kWalking
// shows that the press was taken.
TEST_F(FireToadTest, TheArrowKeysSetTheDirectionAndStartTheWalk) {
  const struct {
    int32_t key;
    uint8_t direction, play;
  } cases[] = {{37, 2, NQV_FireToadHandle::kWalking}, {38, 1, NQV_FireToadHandle::kWalking},
               {39, 4, NQV_FireToadHandle::kWalking}, {40, 3, NQV_FireToadHandle::kWalking},
               {36, 1, NQV_FireToadHandle::kWaiting}, {41, 1, NQV_FireToadHandle::kWaiting},
               {32, 1, NQV_FireToadHandle::kWaiting}};
  for (const auto& c : cases) {
    NQV_FireToadHandle game;
    int32_t key = c.key;
    game.KeyDown(key, 0);
    EXPECT_EQ(game.direction, c.direction) << c.key;
    EXPECT_EQ(game.play, c.play) << c.key;
  }
}

TEST_F(FireToadTest, TheWalkingFrameStepsEvery200Ms) {
  NQV_FireToadHandle& game = Start();
  Frame(game);
  const uint8_t first = game.walkFrame;
  // Nine frames of 20 ms make 180 ms, still short of the 200 ms step; the tenth frame below
  // reaches it.
  for (int n = 0; n < 9; ++n) Frame(game);
  EXPECT_EQ(game.walkFrame, first);
  Frame(game);  // 200 ms after the first frame
  EXPECT_EQ(game.walkFrame, (first + 1) % 4);
  Frame(game);
  EXPECT_EQ(game.walkFrame, (first + 1) % 4) << "not again on the next frame";
}

TEST_F(FireToadTest, UpWalksIntoTheFireAndTheThirdFrameThereFails) {
  NQV_FireToadHandle& game = Start();
  Frame(game);
  EXPECT_EQ(game.manY, 440) << "nothing moves before the first arrow key";
  Press(game, 38);
  // 48 frames at 2 pixels take him from 440 to 344, the last frame before a contact is counted.
  // Frames 49 and 50 make contacts 1 and 2, and frame 51 makes the third, which ends the play.
  for (int n = 1; n <= 48; ++n) Frame(game);
  EXPECT_EQ(game.manY, 440 - 96) << "2 pixels a frame";
  EXPECT_EQ(game.fireContacts, 0);
  Frame(game);
  EXPECT_EQ(game.fireContacts, 1) << "the feet enter (9, 37) on the 49th frame";
  Frame(game);
  EXPECT_EQ(game.play, NQV_FireToadHandle::kWalking) << "two frames on fire are forgiven";
  Frame(game);
  EXPECT_EQ(game.play, NQV_FireToadHandle::kOver);
  EXPECT_FALSE(game.success);
  EXPECT_EQ(game.pose, NQV_FireToadHandle::kFallen);
  const int32_t y = game.manY;
  Frame(game);
  EXPECT_EQ(game.manY, y) << "nothing moves him after the play is over";
  int32_t up = 38;
  game.KeyDown(up, 0);
  EXPECT_EQ(game.pose, NQV_FireToadHandle::kFallen) << "keys are ignored once over";
  EXPECT_EQ(Ends(), 0);
  // 7 is neither outcome of this game, so the 0 read at the end must have been written by it.
  SetMiniGameResult(7);
  // One 20 ms frame has already passed since the fall, so this draw comes at exactly 3000 ms and
  // the game must still run. The 2 ms after it cross the limit.
  clock.Advance(2980);
  scene->DrawMiniGame();
  EXPECT_TRUE(Running()) << "the end waits more than 3000 ms";
  clock.Advance(2);
  scene->DrawMiniGame();
  EXPECT_FALSE(Running());
  // A further draw after the end must not send a second end message.
  scene->DrawMiniGame();
  EXPECT_EQ(Ends(), 1);
  EXPECT_EQ(MiniGameResult(), 0);
  ASSERT_EQ(notices->notices, std::vector<std::string>{"被火烧伤...路人救至破庙..."});
  EXPECT_EQ(notices->colours[0], 0);
}

TEST_F(FireToadTest, TheBatTestComesAfterTheGoalTest) {
  for (const bool batOverHim : {false, true}) {
    NQV_FireToadHandle& game = Start();
    game.manX = 650 - 19;  // the feet on the goal's corner
    game.manY = 370 - 35;
    BatsAway(game);
    if (batOverHim) {
      // The bat is put on the man by hand, and the clock and draw are called directly, because
      // Frame() would first send the bat back to its corner. With him standing on the goal as
      // well, the later bat test turns the success into a failure.
      game.bats[0].x = game.manX + 4;
      game.bats[0].y = game.manY + 6;
    }
    clock.Advance(20);
    scene->DrawMiniGame();
    EXPECT_EQ(game.play, NQV_FireToadHandle::kOver) << batOverHim;
    EXPECT_EQ(game.success, !batOverHim);
    // The bats fly off while he lies at the goal: the fall stands through the closing wait.
    for (int frame = 0; frame < 151 && Running(); ++frame) Frame(game);
    // The loop allows 151 frames, 3020 ms, just enough to pass the 3000 ms wait. A success gives 1
    // and no notice; a failure gives 0 and one notice.
    EXPECT_EQ(MiniGameResult(), batOverHim ? 0 : 1);
    EXPECT_EQ(notices->notices.size(), batOverHim ? 1u : 0u);
    // Both passes share one notice list, so it is emptied for the next count.
    notices->notices.clear();
    EXPECT_FALSE(Running());
  }
}

TEST_F(FireToadTest, ACrouchingManIsNotStruckAndDoesNotWalk) {
  NQV_FireToadHandle& game = Start();
  Press(game, 39);
  game.MouseDown(0, 0, 300, 300);
  EXPECT_EQ(game.pose, NQV_FireToadHandle::kCrouching);
  // The same offsets strike a standing man in the goal test, so surviving here is due to the
  // crouch alone.
  game.bats[0].x = game.manX + 4;
  game.bats[0].y = game.manY + 6;
  clock.Advance(20);
  scene->DrawMiniGame();
  EXPECT_EQ(game.manX, 145) << "crouching pauses him";
  EXPECT_EQ(game.play, NQV_FireToadHandle::kWalking) << "the bat passes over";
  game.MouseUp(0, 0, 300, 300);
  EXPECT_EQ(game.pose, NQV_FireToadHandle::kStanding);
  int32_t space = 32;
  game.KeyDown(space, 0);
  EXPECT_EQ(game.pose, NQV_FireToadHandle::kCrouching);
  game.KeyUp(space, 0);
  EXPECT_EQ(game.pose, NQV_FireToadHandle::kStanding);
  int32_t right = 39;
  // Space is held again while the right arrow is released; a release that ignored its key would
  // make him stand.
  game.KeyDown(space, 0);
  game.KeyUp(right, 0);
  EXPECT_EQ(game.pose, NQV_FireToadHandle::kCrouching) << "only the space bar's release stands";
}

TEST_F(FireToadTest, TheTimeLimitFailsAPlayStillRunning) {
  NQV_FireToadHandle& game = Start();
  clock.Advance(60500);
  Frame(game);
  EXPECT_EQ(game.secondsLeft, 60);
  // With the two 20 ms frames this comes to 120040 ms since the start, past the limit. The failing
  // frame no longer updates secondsLeft, which therefore keeps the 60 of the frame at 60520 ms.
  clock.Advance(59500);
  Frame(game);
  EXPECT_EQ(game.play, NQV_FireToadHandle::kOver);
  EXPECT_FALSE(game.success);
  EXPECT_EQ(game.secondsLeft, 60) << "the last value stays";
  clock.Advance(3001);
  Frame(game);
  EXPECT_FALSE(Running());
  EXPECT_EQ(MiniGameResult(), 0);
}

// A success within the last 3 seconds keeps its outcome when the limit passes in the wait.
TEST_F(FireToadTest, ASuccessIsNotUndoneByTheLimitDuringTheClosingWait) {
  NQV_FireToadHandle& game = Start();
  // The success falls at 118020 ms, while play is still open. The next frame, at 120540 ms, is
  // past the limit but only 2520 ms into the wait; the last comes 3140 ms after the success and
  // ends the game with its 1.
  clock.Advance(118000);
  game.manX = 650 - 19;
  game.manY = 370 - 35;
  Frame(game);
  ASSERT_TRUE(game.success);
  clock.Advance(2500);
  Frame(game);
  EXPECT_TRUE(game.success);
  clock.Advance(600);
  Frame(game);
  EXPECT_FALSE(Running());
  EXPECT_EQ(MiniGameResult(), 1);
  EXPECT_TRUE(notices->notices.empty());
}

}  // namespace
