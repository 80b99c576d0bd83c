// The race (game 59): the start, lanes, progress with ranks and distance, give-ups, bites, the
// result table with its prize line, the end 7000 ms after the finish, and cut messages.
#include "games/shark/shark_race.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/shared_random.h"
#include "games/shark/shark_race_table.h"
#include "tests/support/port_layers.h"
#include "ui/kit_clock.h"
#include "ui/ports/chat_port.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

namespace {

// The third id has no seat in the fixture's table record, so it stands for a racer without a known
// name.
constexpr int32_t kRaceOwn = 10001, kRaceOther = 10002, kRaceThird = 10003;

std::string RaceLe(uint32_t value, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i) s += char(uint8_t(value >> (8 * i)));
  return s;
}
// Copies the eight bytes of the double as they lie in memory, so the value survives without
// rounding.
std::string RaceReal(double value) {
  std::string s(8, '\0');
  std::memcpy(s.data(), &value, 8);
  return s;
}
// One racer of the start message, 1 + 4 + 1 + 8 = 14 bytes on the wire, in the order of these
// fields.
struct Racer {
  uint8_t lane;
  int32_t id;
  uint8_t colour;
  double speed;
};
// Three background bytes, then the racers with no count before them. The number of racers follows
// from the length: two give 3 + 2 * 14 = 31 bytes.
std::string StartBody(const std::vector<Racer>& racers, uint8_t b1 = 1, uint8_t b2 = 2,
                      uint8_t b3 = 3) {
  // Braces make a string of these three characters; parentheses would pick another constructor.
  std::string body{char(b1), char(b2), char(b3)};
  for (const Racer& r : racers)
    body += char(r.lane) + RaceLe(uint32_t(r.id), 4) + char(r.colour) + RaceReal(r.speed);
  return body;
}
// 4 + 8 + 1 + 2 = 15 bytes for one racer. The tests usually join two of them into one message 32.
std::string Report(int32_t id, double speed, uint8_t stage, uint16_t progress) {
  return RaceLe(uint32_t(id), 4) + RaceReal(speed) + char(stage) + RaceLe(progress, 2);
}
// Eight bytes per racer, joined in the order of arrival: the position in message 33 is what gives
// the place.
std::string Finisher(int32_t id, uint16_t wins, uint16_t losses) {
  return RaceLe(uint32_t(id), 4) + RaceLe(wins, 2) + RaceLe(losses, 2);
}

// Keeps the notice texts for the checks on give-ups and bites.
class RaceNotices : public ChatPort {
 public:
  void AddNotice(const std::string& text, int32_t) override { notices.push_back(text); }
  std::vector<std::string> notices;
};

class SharkRaceTest : public ::testing::Test {
 protected:
  // Starts game 59 through the scene, as the program does. The order counts: the game must be
  // registered before it is started, and the seats must be filled before a start message takes the
  // names from them.
  void SetUp() override {
    MainLoopClock = 100000;
    // A fixed seed makes the random parts, such as frame intervals and branches, the same in each
    // run.
    SeedSharedRandom(7);
    wb_Role1.Create().SetRoleId(kRaceOwn);
    notices = &LayerAnswer<ChatPort>(std::make_unique<RaceNotices>());
    SceneCtrl.Create();
    HostedGames.Create();
    RegisterSharkRaceGame(*HostedGames);
    SharkRaceSeating.Create();
    SharkRaceSeating->seats[0] = {kRaceOwn, "Fin", 0, 0, 1};
    SharkRaceSeating->seats[1] = {kRaceOther, "Jaws", 0, 0, 1};
    SceneCtrl->StartMiniGame(59);
    race = RunningSharkRace();
    // A fatal failure in SetUp skips the test body, so no test goes on with a null race.
    ASSERT_NE(race, nullptr);
  }
  void TearDown() override {
    FreeAllGlobals();
    // The clock is set back by hand so that a later test does not inherit the time reached here.
    MainLoopClock = 0;
  }
  // The usual start: the own shark in slot 0 and lane 1, Jaws in slot 1 and lane 2, both with
  // speed 0.
  void StartTwo() {
    race->HandleServerMessage(28, StartBody({{1, kRaceOwn, 2, 0}, {2, kRaceOther, 4, 0}}));
  }

  TWex_SharkRace* race = nullptr;
  RaceNotices* notices = nullptr;
};

TEST_F(SharkRaceTest, TheStartFillsSlotsSharksAndNames) {
  StartTwo();
  ASSERT_EQ(race->Players(), 2);
  EXPECT_EQ(race->State, TWex_SharkRace::kCountdown);
  EXPECT_EQ(race->OwnSlot, 0);
  EXPECT_EQ(race->Slots[0].Name, "Fin");
  EXPECT_EQ(race->Slots[1].Name, "Jaws");
  EXPECT_EQ(race->Slots[1].Stage, 1) << "the first background byte";
  EXPECT_EQ(race->Sharks[0]->X, 580);
  // Neighbouring lanes lie 90 apart during the countdown, as the lane test has it for state 1.
  EXPECT_EQ(race->Sharks[1]->Y - race->Sharks[0]->Y, 90);
  EXPECT_EQ(race->Sharks[0]->SpeedScale, 100);
}

TEST_F(SharkRaceTest, ASecondStartWithoutTheOwnRoleLeavesNoOwnSlot) {
  StartTwo();
  // The first start had set the own slot to 0. A new start without the own id must clear it, or
  // slot 0 would be taken for the own shark.
  race->HandleServerMessage(28, StartBody({{1, kRaceOther, 2, 0}, {2, kRaceThird, 4, 0}}));
  EXPECT_EQ(race->OwnSlot, TWex_SharkRace::kNoOwnSlot);
  race->HandleServerMessage(32, Report(kRaceOther, 40, 1, 100) + Report(kRaceThird, 40, 1, 50));
  EXPECT_EQ(race->Remaining, 0) << "no own shark, no distance";
  EXPECT_EQ(race->Slots[0].Progress, 100) << "the others' reports still apply";
}

TEST_F(SharkRaceTest, TheFinishDropsTheTableRecord) {
  StartTwo();
  // The names are read from the table record while the result lines are built, so it may go only
  // after that.
  race->HandleServerMessage(33, Finisher(kRaceOwn, 3, 1));
  EXPECT_FALSE(SharkRaceSeating);
  EXPECT_NE(race->ResultLines[0].find("Fin"), std::string::npos) << "named before";
}

TEST_F(SharkRaceTest, LanesLieApartByTheState) {
  StartTwo();
  const struct {
    uint8_t state;
    int32_t apart, first;
  } cases[] = {{1, 90, 168}, {4, 90, 168}, {3, 96, 174}, {2, 0, -12}};
  for (const auto& c : cases) {
    // The state is set directly because LaneY depends on it and not on how the race got there.
    race->State = c.state;
    EXPECT_EQ(race->LaneY(2) - race->LaneY(1), c.apart) << int(c.state);
    EXPECT_EQ(race->LaneY(1), c.first) << int(c.state);
  }
}

TEST_F(SharkRaceTest, ProgressGivesTheDistanceLeftAndRanks) {
  StartTwo();
  const struct {
    uint8_t ownStage;
    uint16_t ownProgress, otherProgress;
    uint8_t otherStage;
    int32_t remaining;
    uint8_t ownRank, otherRank;
  } cases[] = {{3, 0, 0, 3, 1500, 1, 1},     {0, 600, 10, 1, 3500, 2, 1},
               {2, 300, 299, 2, 2000, 1, 2}, {1, 3, 3, 1, 3000, 1, 1},
               // Beyond the last stage, or past its end, nothing is left but the last step.
               {5, 0, 0, 4, 500, 1, 2},      {4, 900, 0, 4, 500, 1, 2}};
  for (const auto& c : cases) {
    race->HandleServerMessage(32, Report(kRaceOwn, 40, c.ownStage, c.ownProgress) +
                                      Report(kRaceOther, 50, c.otherStage, c.otherProgress));
    // Already the first pair of reports turns the countdown into the race.
    EXPECT_EQ(race->State, TWex_SharkRace::kRacing);
    EXPECT_EQ(race->Remaining, c.remaining) << int(c.ownStage) << " " << c.ownProgress;
    EXPECT_EQ(race->OwnRank, c.ownRank) << int(c.ownStage) << " " << c.ownProgress;
    EXPECT_EQ(race->Slots[1].Rank, c.otherRank) << int(c.ownStage) << " " << c.ownProgress;
  }
}

TEST_F(SharkRaceTest, AGivenUpPlayerCountsInNoOthersRank) {
  StartTwo();
  race->HandleServerMessage(31, RaceLe(kRaceOther, 4));
  ASSERT_EQ(notices->notices.size(), 1u);
  EXPECT_EQ(notices->notices[0], "Jaws放弃比赛！");
  // Jaws is far ahead with 500 against 10, yet the own rank is 1 because he gave up before the
  // report.
  race->HandleServerMessage(32, Report(kRaceOwn, 40, 1, 10) + Report(kRaceOther, 50, 1, 500));
  EXPECT_EQ(race->OwnRank, 1);
  EXPECT_EQ(race->Slots[1].Rank, 1);
  EXPECT_EQ(race->Sharks[1]->TargetX, 838) << "sent off to the right";
}

TEST_F(SharkRaceTest, AReportWithAnUnknownSecondIdAppliesOnlyTheFirst) {
  StartTwo();
  // The first record is applied before the second id is looked up. With 999 unknown the handling
  // stops there, so state, ranks and distance stay as they were.
  race->HandleServerMessage(32, Report(kRaceOwn, 44, 1, 100) + Report(999, 50, 2, 5));
  EXPECT_EQ(race->Slots[0].Progress, 100);
  EXPECT_EQ(race->Slots[0].Speed, 44);
  EXPECT_EQ(race->State, TWex_SharkRace::kCountdown) << "nothing else changes";
  EXPECT_EQ(race->Remaining, 0);
}

TEST_F(SharkRaceTest, AnOwnStageAboveThreeKeepsTheBackground) {
  StartTwo();
  race->HandleServerMessage(32, Report(kRaceOwn, 40, 2, 0) + Report(kRaceOther, 40, 2, 0));
  EXPECT_EQ(race->BackgroundIndex, 2);
  // Stage 4 has no background of its own here, so index 2 from the report before is kept.
  race->HandleServerMessage(32, Report(kRaceOwn, 40, 4, 0) + Report(kRaceOther, 40, 2, 0));
  EXPECT_EQ(race->BackgroundIndex, 2);
}

TEST_F(SharkRaceTest, ABiteNamesVictimAndBiter) {
  StartTwo();
  // The biter's id comes first and the victim's second, while the notice names the victim first.
  race->HandleServerMessage(37, RaceLe(kRaceOwn, 4) + RaceLe(kRaceOther, 4));
  // With an id that no slot holds there is no notice, so the count below stays at one.
  race->HandleServerMessage(37, RaceLe(kRaceOwn, 4) + RaceLe(555, 4));
  ASSERT_EQ(notices->notices.size(), 1u);
  EXPECT_EQ(notices->notices[0], "Jaws 遭 Fin咬伤速度减慢");
}

TEST_F(SharkRaceTest, TheResultCountsOnlyKnownFinishersAndEndsLater) {
  SceneCtrl->sharkChoice = 1;
  SceneCtrl->sharkStake = 5000;
  race->HandleServerMessage(
      28, StartBody({{1, kRaceOwn, 2, 0}, {2, kRaceOther, 4, 0}, {3, kRaceThird, 1, 0}}));
  // The unknown 777 sits between two known ids and must not use up a place: Jaws is second, not
  // third.
  race->HandleServerMessage(33, Finisher(kRaceOwn, 3, 1) + Finisher(777, 1, 1) +
                                    Finisher(kRaceOther, 0, 2));
  EXPECT_EQ(race->State, TWex_SharkRace::kFinished);
  ASSERT_EQ(race->ResultLines.size(), 5u);
  // The name is filled up to 17 bytes: "Fin" takes 14 spaces and "Jaws" 13. Two more separate it
  // from the score.
  EXPECT_EQ(race->ResultLines[0], "第一名  Fin" + std::string(14, ' ') + "  3胜1负");
  EXPECT_EQ(race->ResultLines[1], "第二名  Jaws" + std::string(13, ' ') + "  0胜2负");
  EXPECT_EQ(race->ResultLines[2], "");
  // The prize is twice the stake of 5000, with three racers started and two known finishers.
  EXPECT_EQ(race->ResultLines[4], "恭喜第一名获得Tarvel币  10000两");
  EXPECT_EQ(race->Sharks[0]->SpeedFactor, 20) << "the winner's shark speeds up";
  MainLoopClock += 7000;
  // The limit is strict: at exactly 7000 ms the race still runs, and one millisecond later it
  // ends. After that `race` must not be used.
  race->Tick(0, 0);
  EXPECT_NE(RunningSharkRace(), nullptr);
  MainLoopClock += 1;
  race->Tick(0, 0);
  EXPECT_EQ(RunningSharkRace(), nullptr) << "ended 7000 ms after the finish";
}

TEST_F(SharkRaceTest, ASixthRacerIsLeftAndCutMessagesAreDropped) {
  std::vector<Racer> six;
  // Ids 10002 to 10007, so the own role is not among them; five slots take the first five.
  for (uint8_t i = 1; i <= 6; ++i) six.push_back({i, kRaceOwn + i, 1, 10});
  race->HandleServerMessage(28, StartBody(six));
  EXPECT_EQ(race->Players(), 5);
  StartTwo();
  const struct {
    uint8_t sub;
    std::string body;
  } cases[] = {{28, StartBody({{1, kRaceOwn, 2, 0}})},
               {31, RaceLe(kRaceOther, 4)},
               {32, Report(kRaceOwn, 40, 1, 10)},
               {33, Finisher(kRaceOwn, 3, 1)},
               {36, RaceLe(kRaceOther, 4)},
               {37, RaceLe(kRaceOwn, 4) + RaceLe(kRaceOther, 4)}};
  for (const auto& c : cases) {
    for (size_t cut = 0; cut < c.body.size(); ++cut) {
      // A race that has ended leaves `race` dangling, so the loop asks for the running one first.
      if (!RunningSharkRace()) break;
      race->HandleServerMessage(c.sub, c.body.substr(0, cut));
      // Ticking and drawing after each cut shows that no half-applied message leaves a state that
      // these cannot handle.
      race->Tick(0, 0);
      race->Draw();
    }
  }
  StartTwo();
  // Ten bytes are the three background bytes and seven of a 14-byte racer.
  race->HandleServerMessage(28, StartBody({{1, kRaceOwn, 2, 0}}).substr(0, 10));
  EXPECT_EQ(race->Players(), 2) << "a start cut inside a record changes nothing";
}

TEST_F(SharkRaceTest, IdsFindOnlyFilledSlots) {
  StartTwo();
  const struct {
    int32_t id;
    // Id 0 has to find nothing, although unused slots have no player id to tell them apart from
    // it.
    int32_t slot;
  } cases[] = {{kRaceOwn, 0}, {kRaceOther, 1}, {0, -1}, {kRaceThird, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(race->IndexOfPlayer(c.id), c.slot) << c.id;
    // Reset so that an unknown id is seen to leave -1 instead of the slot of the case before.
    race->JumpSlot = -1;
    race->HandleServerMessage(36, RaceLe(uint32_t(c.id), 4));
    EXPECT_EQ(race->JumpSlot, c.slot) << c.id;
  }
}

TEST_F(SharkRaceTest, ASharksFrameIntervalFollowsItsSpeed) {
  StartTwo();
  const struct {
    double speed;
    uint32_t interval;
  } cases[] = {{29.9, 200}, {30, 175}, {39, 175}, {40, 150}, {50, 125}, {59.5, 125}, {60, 100}};
  for (const auto& c : cases) {
    // The same seed gives the random part the report will draw.
    SeedSharedRandom(11);
    const uint32_t less = uint32_t(SharedRandom(25));
    // Seeding again rewinds the generator, so the report draws the same number that was just read.
    SeedSharedRandom(11);
    // A report for the own shark alone, so no second shark takes part in the draw.
    race->HandleServerMessage(32, Report(kRaceOwn, c.speed, 1, 10));
    EXPECT_EQ(race->Sharks[0]->FrameInterval, c.interval - less) << c.speed;
    EXPECT_EQ(race->Sharks[0]->SpeedFactor, c.speed);
  }
}

TEST_F(SharkRaceTest, AJumpPlaysOnceTheSharkHasSwumInto) {
  race->HandleServerMessage(28, StartBody({{1, kRaceOwn, 2, 40}, {2, kRaceOther, 4, 40}}));
  race->HandleServerMessage(32, Report(kRaceOwn, 40, 1, 500) + Report(kRaceOther, 40, 1, 0));
  race->HandleServerMessage(36, RaceLe(kRaceOwn, 4));
  ASSERT_EQ(race->JumpSlot, 0);
  // The sharks swim to the left, so X falls towards 375. The clock bound ends the loop after at
  // most 5000 ticks if the shark never gets there.
  while (race->Sharks[0]->X >= 375 && MainLoopClock < 200000) {
    MainLoopClock += 20;
    race->Tick(0, 0);
    // X is read again because the tick may just have carried the shark over the line, and then the
    // jump may already have been played.
    if (race->Sharks[0]->X >= 375) {
      EXPECT_EQ(race->JumpSlot, 0);
    }
  }
  MainLoopClock += 20;
  race->Tick(0, 0);
  EXPECT_EQ(race->JumpSlot, -1) << "played once the shark is left of 375";
}

TEST_F(SharkRaceTest, TheRaceAndANewBackgroundSetTheOwnSharkGoingAgain) {
  StartTwo();
  // Stopped is set by hand to see which reports clear it.
  race->Sharks[0]->Stopped = true;
  race->HandleServerMessage(32, Report(kRaceOwn, 40, 0, 10) + Report(kRaceOther, 40, 0, 10));
  EXPECT_FALSE(race->Sharks[0]->Stopped) << "the race begins";
  race->Sharks[0]->Stopped = true;
  race->HandleServerMessage(32, Report(kRaceOwn, 40, 0, 20) + Report(kRaceOther, 40, 0, 20));
  EXPECT_TRUE(race->Sharks[0]->Stopped) << "stage 0 keeps the background";
  // Stage 2 brings a new background for the own shark, while Jaws, already in stage 3, is placed
  // beyond the left edge, the side the race runs to.
  race->HandleServerMessage(32, Report(kRaceOwn, 40, 2, 100) + Report(kRaceOther, 40, 3, 20));
  EXPECT_FALSE(race->Sharks[0]->Stopped) << "a new background";
  EXPECT_EQ(race->Sharks[1]->X, -38) << "a shark a stage ahead starts left of the view";
}

TEST_F(SharkRaceTest, NamesArePaddedToSeventeenBytes) {
  // One below, at, and one above the width of 17. Longer names are kept whole, as padding never
  // cuts.
  const std::string names[] = {std::string(16, 'a'), std::string(17, 'b'), std::string(18, 'c')};
  for (const std::string& name : names) {
    // The finish of the round before dropped the table record, so it is made anew each time.
    SharkRaceSeating.Create().seats[0] = {kRaceOwn, name, 0, 0, 1};
    StartTwo();
    race->HandleServerMessage(33, Finisher(kRaceOwn, 1, 0));
    const std::string expected = "第一名  " + name + (name.size() < 17 ? " " : "") + "  1胜0负";
    EXPECT_EQ(race->ResultLines[0], expected) << name.size();
  }
}

TEST_F(SharkRaceTest, BranchesDriftOnlyOnTheFirstDeepBackground) {
  for (const auto& obstacle : race->Obstacles) {
    EXPECT_TRUE(obstacle->Visible) << "zero-sized, far left";
    EXPECT_EQ(obstacle->Speed, 5);
  }
  StartTwo();
  race->HandleServerMessage(32, Report(kRaceOwn, 40, 1, 10) + Report(kRaceOther, 40, 1, 10));
  ASSERT_EQ(race->BackgroundIndex, 1);
  int spawned = 0;
  for (int i = 0; i < 600; ++i) {
    MainLoopClock += 20;
    race->Tick(0, 0);
    for (const auto& obstacle : race->Obstacles) {
      // Skips hidden obstacles and those still in their first state with tag 0; the checks below
      // are for branches that have been sent out.
      if (!obstacle->Visible || obstacle->Tag == 0) continue;
      // Counts sightings per tick, not single branches; it is there to show that the checks above
      // ran at all.
      ++spawned;
      const bool lying = obstacle->Tag == 2;
      EXPECT_EQ(obstacle->Width, lying ? 113 : 40);
      EXPECT_EQ(obstacle->Height, lying ? 40 : 113);
      EXPECT_EQ(obstacle->Speed, 1);
    }
  }
  EXPECT_GT(spawned, 0);
}

TEST_F(SharkRaceTest, AfterTheFinishTheMarkersCloseInOnceASharkReachesThem) {
  race->HandleServerMessage(28, StartBody({{1, kRaceOwn, 2, 20}, {2, kRaceOther, 4, 20}}));
  race->HandleServerMessage(33, Finisher(kRaceOwn, 1, 0));
  std::array<int32_t, 4> start{};
  for (size_t k = 0; k < 4; ++k) start[k] = race->Markers[k]->CentreX;
  // At most 340 * 20 = 6800 ms pass, which stays below the 7000 ms after which the finished race
  // would be gone.
  for (int i = 0; i < 340 && !race->MarkersMoving; ++i) {
    MainLoopClock += 20;
    race->Tick(0, 0);
  }
  ASSERT_TRUE(race->MarkersMoving);
  // The tick that sees the shark moves them once: the middle two by 2, the outer two by 1.
  for (size_t k = 0; k < 4; ++k)
    EXPECT_EQ(start[k] - race->Markers[k]->CentreX, k == 1 || k == 2 ? 2 : 1) << k;
}

TEST_F(SharkRaceTest, TheCountdownLeadsToTheRunUpAndTheRace) {
  race->HandleServerMessage(28, StartBody({{1, kRaceOwn, 2, 10}, {2, kRaceOther, 4, 10}}));
  // Steps of 1001 ms are just over a second, so the countdown moves on at each of them.
  for (int i = 0; i < 6; ++i) {
    MainLoopClock += 1001;
    race->Tick(0, 0);
  }
  EXPECT_EQ(race->State, TWex_SharkRace::kRunUp);
  EXPECT_EQ(race->Sharks[0]->SpeedScale, 200);
  for (int i = 0; i < 50; ++i) {
    MainLoopClock += 20;
    race->Tick(0, 0);
  }
  EXPECT_LT(race->Sharks[0]->X, 580) << "the sharks swim off";
  race->HandleServerMessage(32, Report(kRaceOwn, 40, 1, 400) + Report(kRaceOther, 40, 1, 300));
  EXPECT_EQ(race->State, TWex_SharkRace::kRacing);
  EXPECT_EQ(race->BackgroundIndex, 1);
  race->HandleServerMessage(36, RaceLe(kRaceOther, 4));
  EXPECT_EQ(race->JumpSlot, 1);
  // 900 ticks are 18 seconds, long enough for the own shark to arrive and hold.
  for (int i = 0; i < 900; ++i) {
    MainLoopClock += 20;
    race->Tick(0, 0);
  }
  EXPECT_TRUE(race->Sharks[0]->Stopped) << "the own shark holds near the middle";
}

}  // namespace
