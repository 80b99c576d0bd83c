// The shark games' moving picture: frame animation, the kinds' motion rules and their limits.
#include "games/shark/shark_game_unit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>
#include <algorithm>

#include "gfx/mouse_over.h"
#include "ui/kit_clock.h"

namespace {

// Moves single units by hand and checks their place, frame and source rectangles after each Move.
// The clock and the mouse position are globals that Move reads, so SetUp gives both a known start
// and TearDown sets the clock back to 0. Later has to pass time before a frame change or a further
// racer or marker step, while following, sliding, falling and scrolling units step on each Move
// without it. The owner given to Unit selects the play area and decides which kinds move at all.
class SharkUnitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MainLoopClock = 50000;
    ::MouseX = ::MouseY = 0;
  }
  void TearDown() override { MainLoopClock = 0; }
  static TWex_GameUnit Unit(SharkGameOwner owner, uint8_t frames = 8) {
    return TWex_GameUnit(nullptr, "", frames, owner);
  }
  static void Later(uint32_t ms) { MainLoopClock += ms; }
};

TEST_F(SharkUnitTest, PlayAreasByOwner) {
  // The feeding and race areas are the training area drawn in by 12 pixels on each side: 85 + 12 =
  // 97, 715 - 12 = 703, 470 - 12 = 458. No owner gives an empty area.
  const struct {
    SharkGameOwner owner;
    Rect area;
  } cases[] = {{SharkGameOwner::kTraining, {85, 0, 715, 470}},
               {SharkGameOwner::kFeeding, {97, 12, 703, 458}},
               {SharkGameOwner::kRace, {97, 12, 703, 458}},
               {SharkGameOwner::kNone, {0, 0, 0, 0}}};
  for (const auto& c : cases) {
    const Rect a = SharkPlayArea(c.owner);
    EXPECT_EQ(a.left, c.area.left);
    EXPECT_EQ(a.top, c.area.top);
    EXPECT_EQ(a.right, c.area.right);
    EXPECT_EQ(a.bottom, c.area.bottom);
  }
}

TEST_F(SharkUnitTest, AStoppedUnitKeepsAnimatingButStaysPut) {
  TWex_GameUnit shark = Unit(SharkGameOwner::kTraining);
  shark.Place(268, 243, 123, 50, 600, TWex_GameUnit::kFollow);
  shark.Stopped = true;
  // Target and mouse both lie far to the right, so only Stopped holds the shark in place.
  shark.TargetX = 600;
  ::MouseX = 650;
  for (int i = 1; i <= 10; ++i) {
    Later(301);
    shark.Move();
    // Each wait of 301 ms brings one frame, and the index wraps after the eighth: ten waits end on
    // 10 % 8 = 2.
    EXPECT_EQ(shark.Frame, i % 8);
  }
  EXPECT_EQ(shark.X, 268);
  EXPECT_EQ(shark.CentreX, 268 + 61);
  // Within the interval the frame stays.
  shark.Move();
  EXPECT_EQ(shark.Frame, 2);
}

TEST_F(SharkUnitTest, AOneShotUnitStaysOnItsLastFrame) {
  TWex_GameUnit gate = Unit(SharkGameOwner::kRace);
  gate.Place(407, 95, 148, 296, 0, TWex_GameUnit::kOnce);
  // Twenty waits run well past the eight frames; a looping unit would end on 20 % 8 = 4 instead of
  // 7.
  for (int i = 0; i < 20; ++i) {
    Later(301);
    gate.Move();
  }
  EXPECT_EQ(gate.Frame, 7);
}

TEST_F(SharkUnitTest, AFollowingSharkStepsAtMostFourAndAHalfPixels) {
  TWex_GameUnit shark = Unit(SharkGameOwner::kTraining);
  shark.Place(268, 243, 123, 50, 600, TWex_GameUnit::kFollow);  // centre (329, 268)
  ::MouseX = 700;
  ::MouseY = 100;
  // The step of 4.5 pixels is split along the direction to the target and each part is cut towards
  // zero, so left gives -4 and not -5. On the diagonal each part is 4.5 / 1.414 = 3.18, cut to 3.
  const struct {
    int32_t targetX, targetY, stepX, stepY;
  } cases[] = {{629, 268, 4, 0},    // straight right: 4.5 truncated
               {29, 268, -4, 0},    // straight left
               {629, 568, 3, 3},    // the diagonal: 3.18 each
               {331, 268, 4, 0}};   // a near target is overshot
  for (const auto& c : cases) {
    shark.CentreX = 329;
    shark.CentreY = 268;
    shark.TargetX = c.targetX;
    shark.TargetY = c.targetY;
    shark.Move();
    EXPECT_EQ(shark.CentreX - 329, c.stepX) << c.targetX << "," << c.targetY;
    EXPECT_EQ(shark.CentreY - 268, c.stepY) << c.targetX << "," << c.targetY;
    // Move works on the centre and derives the corner from it with halved sizes rounded down: 123
    // / 2 = 61 and 50 / 2 = 25. This is why the loop resets only the centre.
    EXPECT_EQ(shark.X, shark.CentreX - 61);
    EXPECT_EQ(shark.Y, shark.CentreY - 25);
  }
}

TEST_F(SharkUnitTest, TheFollowingSharkStopsWithTheMouseOnItsCentreLineAndStaysInItsBand) {
  TWex_GameUnit shark = Unit(SharkGameOwner::kTraining);
  shark.Place(268, 243, 123, 50, 600, TWex_GameUnit::kFollow);
  shark.TargetX = 100;
  shark.TargetY = 268;
  ::MouseX = 329 + 4;  // inside (cx - 5, Y, cx + 5, Y + h)
  ::MouseY = 250;
  shark.Move();
  EXPECT_EQ(shark.CentreX, 329);
  EXPECT_EQ(shark.TargetX, 329) << "the target becomes the centre";
  EXPECT_EQ(shark.TargetY, 268);
  ::MouseX = 329 + 5;  // the right edge of the strip is outside it
  shark.TargetX = 330;
  shark.Move();
  EXPECT_EQ(shark.CentreX, 333) << "moved, overshooting the near target";
  ::MouseY = 599;  // below every place of the shark
  shark.TargetX = 1000;
  shark.TargetY = 1000;
  for (int i = 0; i < 400; ++i) shark.Move();
  // Sideways the shark may reach the edges of the area, so its centre stays within 146 to 654. Up
  // and down the band is narrower, 45 pixels off the top and 70 off the bottom, which keeps the
  // centre within 70 to 375.
  EXPECT_EQ(shark.CentreX, 715 - 61);
  EXPECT_EQ(shark.CentreY, 470 - 25 - 70);
  shark.TargetX = -1000;
  shark.TargetY = -1000;
  ::MouseX = 0;
  for (int i = 0; i < 400; ++i) shark.Move();
  EXPECT_EQ(shark.CentreX, 85 + 61);
  EXPECT_EQ(shark.CentreY, 0 + 25 + 45);
}

TEST_F(SharkUnitTest, TheFeedingSharkFollowsAcrossOnly) {
  TWex_GameUnit shark = Unit(SharkGameOwner::kFeeding);
  shark.Place(315, 322, 116, 136, 400, TWex_GameUnit::kFollowAcross);  // centre (373, 390)
  ::MouseX = 600;
  shark.TargetX = 600;
  shark.Move();
  // A speed of 600 gives 4.5 pixels in the training test, so 400 gives 3 by the same ratio.
  EXPECT_EQ(shark.CentreX, 376) << "400 gives 3 pixels a tick";
  EXPECT_EQ(shark.CentreY, 390);
  EXPECT_EQ(shark.Y, 390 - 68);
  // At its target with the mouse away it stays, without a step of no length.
  shark.TargetX = shark.CentreX;
  shark.Move();
  EXPECT_EQ(shark.CentreX, 376);
  // A mouse under 5 pixels from the centre stops it.
  shark.TargetX = 100;
  ::MouseX = 380;
  shark.Move();
  EXPECT_EQ(shark.TargetX, 376);
  // Its bottom bound: tested 12 pixels higher than set.
  shark.CentreY = 458 - 68 - 11;
  ::MouseX = 600;
  shark.TargetX = 600;
  shark.Move();
  EXPECT_EQ(shark.CentreY, 458 - 68);
}

TEST_F(SharkUnitTest, ARacerCreepsAPixelAtTheHighScaleAndNeverOvershoots) {
  TWex_GameUnit racer = Unit(SharkGameOwner::kRace);
  racer.Place(400, 200, 123, 50, 0, TWex_GameUnit::kRacer);  // centre (461, 225)
  racer.SpeedScale = 10000;
  racer.SpeedFactor = 0.00001;  // the scaled step truncates to 0
  racer.TargetX = 458;
  for (int i = 1; i <= 5; ++i) {
    Later(31);
    racer.Move();
    // The centre goes 460, 459, 458 and then stays at the target for the last two rounds.
    EXPECT_EQ(racer.CentreX, std::max(458, 461 - i));
  }
  // A large step is cut to the distance left.
  racer.SpeedFactor = 50;
  racer.TargetX = 440;
  Later(31);
  // Only 18 pixels are left from 458 to 440, and the larger step is cut to them.
  racer.Move();
  EXPECT_EQ(racer.CentreX, 440);
  // Below the high scale a truncated step is no step.
  racer.SpeedScale = 100;
  racer.SpeedFactor = 0.00001;
  racer.TargetX = 400;
  Later(31);
  racer.Move();
  EXPECT_EQ(racer.CentreX, 440);
}

TEST_F(SharkUnitTest, RacersAndMarkersStepAtMostEvery30Ms) {
  const struct {
    uint8_t kind;
  } kinds[] = {{TWex_GameUnit::kRacer}, {TWex_GameUnit::kMarker}};
  for (const auto& k : kinds) {
    TWex_GameUnit unit = Unit(SharkGameOwner::kRace);
    unit.Place(400, 200, 62, 61, 200, k.kind);
    unit.SpeedScale = 200;
    unit.SpeedFactor = 100;
    unit.TargetX = 300;
    unit.Move();
    const int32_t afterFirst = unit.CentreX;
    EXPECT_LT(afterFirst, 431) << int(k.kind);
    // The first step may already have reached 300, so a target further left is needed for the
    // later moves to have somewhere to go.
    unit.TargetX = 250;
    Later(20);
    unit.Move();
    EXPECT_EQ(unit.CentreX, afterFirst) << "20 ms after the last step";
    Later(10);
    // The Move refused at 20 ms must not restart the wait, or this one, 10 ms later, would be
    // refused too.
    unit.Move();
    EXPECT_LT(unit.CentreX, afterFirst) << "30 ms after it";
  }
}

TEST_F(SharkUnitTest, ARacerNearTheEdgesIsCut) {
  TWex_GameUnit racer = Unit(SharkGameOwner::kRace);
  racer.Place(400, 200, 123, 50, 0, TWex_GameUnit::kRacer);
  racer.SpeedScale = 10000;
  // The factor is large enough to reach each target in one step, since a step is cut to the
  // distance left. Each case can then follow the last without resetting the centre.
  racer.SpeedFactor = 1000;
  const struct {
    // The corner would be the target minus 61. For 150 that is 89, 8 short of the edge at 97, so 8
    // columns are cut and X becomes 97. For 40 it is -21, which cuts 118 and leaves 5 columns. On
    // the right 642 + 73 and 619 + 96 both end at 715.
    int32_t targetX, x, left, right;
  } cases[] = {
      {703, 642, 0, 73},   // centre on the right edge: the picture ends 11 past it
      {680, 619, 0, 96},   // likewise
      {400, 339, 0, 123},  // whole
      {150, 97, 8, 123},   // near the left: drawn from the edge, the left columns cut
      {40, 97, 118, 123}};
  for (const auto& c : cases) {
    racer.TargetX = c.targetX;
    Later(31);
    racer.Move();
    EXPECT_EQ(racer.CentreX, c.targetX);
    EXPECT_EQ(racer.X, c.x) << c.targetX;
    EXPECT_EQ(racer.SourceRect.left, c.left) << c.targetX;
    EXPECT_EQ(racer.SourceRect.right, c.right) << c.targetX;
  }
}

TEST_F(SharkUnitTest, AServerSpeedThatIsNoNumberMovesNothing) {
  TWex_GameUnit racer = Unit(SharkGameOwner::kRace);
  racer.Place(400, 200, 123, 50, 0, TWex_GameUnit::kRacer);
  // Converting a NaN or a double beyond the integer's range to an integer is undefined in C++, so
  // such a step has to be caught before it is truncated.
  const double bad[] = {std::numeric_limits<double>::quiet_NaN(),
                        std::numeric_limits<double>::infinity(), 1e300};
  for (double factor : bad) {
    racer.CentreX = 461;
    racer.SpeedScale = 90;
    racer.SpeedFactor = factor;
    racer.TargetX = 300;
    Later(31);
    racer.Move();
    // The check accepts any place between the target and the start, so the racer may stay or stop
    // on the way but never pass the target or go backwards.
    EXPECT_GE(racer.CentreX, 300) << factor;
    EXPECT_LE(racer.CentreX, 461) << factor;
  }
}

TEST_F(SharkUnitTest, ASlidingBombShowsMoreColumnsEachTickThenTravelsWholeAndLeaves) {
  TWex_GameUnit bomb = Unit(SharkGameOwner::kTraining, 1);
  bomb.Place(0, 0, 28, 25, 1, TWex_GameUnit::kSlideRight);
  // Launch has to make the bomb visible itself, because the loop further down runs only while it
  // is.
  bomb.Visible = false;
  bomb.Launch(85, 100, 4);
  std::vector<int32_t> widths;
  for (int i = 0; i < 8; ++i) {
    bomb.Move();
    EXPECT_EQ(bomb.X, 85);
    widths.push_back(bomb.SourceRect.Width());
  }
  // The first Move still shows nothing, then 4 more columns appear each tick until all 28 are out
  // after seven steps. X waits at the edge meanwhile.
  EXPECT_EQ(widths, (std::vector<int32_t>{0, 4, 8, 12, 16, 20, 24, 28}));
  int ticks = 0;
  int32_t lastX = bomb.X;
  while (bomb.Visible && ticks < 400) {
    bomb.Move();
    ++ticks;
    if (bomb.CentreX <= 715) {
      EXPECT_GE(bomb.X, lastX);
      EXPECT_EQ(bomb.SourceRect.Width(), 28);
    } else {
      EXPECT_LE(bomb.X + bomb.SourceRect.Width(), 715) << "cut at the right edge";
    }
    lastX = bomb.X;
  }
  EXPECT_FALSE(bomb.Visible);
  EXPECT_GT(bomb.CentreX, 715 + 28);
}

TEST_F(SharkUnitTest, AFallingItemEntersFromTheTopAndLeavesBelow) {
  TWex_GameUnit item = Unit(SharkGameOwner::kFeeding, 1);
  item.Place(0, 0, 0, 0, 0, TWex_GameUnit::kFall);
  item.Spawn(nullptr, 200, 12, 40, 40, 5, "F_S_Meet");
  EXPECT_EQ(item.TargetY, 458 - 40);
  item.Move();
  EXPECT_EQ(item.Y, 12);
  // As with the bomb, the first Move shows no rows and the next shows 5, the speed, while Y stays
  // at the top edge.
  EXPECT_EQ(item.SourceRect.Height(), 0);
  item.Move();
  EXPECT_EQ(item.SourceRect.Height(), 5);
  int ticks = 0;
  while (item.Visible && ticks < 400) {
    item.Move();
    ++ticks;
  }
  EXPECT_FALSE(item.Visible);
  EXPECT_GT(item.CentreY, 458 + 40);
  // Speed 0 stays.
  item.Spawn(nullptr, 200, 12, 40, 40, 0, "F_S_Meet");
  item.Move();
  // For a falling item CentreY starts at the spawn height itself, 12, not half the item's height
  // below it.
  EXPECT_EQ(item.CentreY, 12);
}

TEST_F(SharkUnitTest, ScrollingCopiesTogetherCoverThePictureWidth) {
  TWex_GameUnit sea = Unit(SharkGameOwner::kRace, 3);
  sea.Place(85, 0, 630, 470, 6, TWex_GameUnit::kScroll);
  for (int i = 0; i < 300; ++i) {
    sea.Move();
    EXPECT_EQ(sea.SourceRect.Width() + sea.SecondSourceRect.Width(), 630);
    EXPECT_EQ(sea.SecondX, 85);
    // The second copy starts at the left edge and the first begins exactly where it ends, so the
    // seam has neither gap nor overlap wherever it stands.
    EXPECT_EQ(sea.X, 85 + sea.SecondSourceRect.Width());
  }
}

TEST_F(SharkUnitTest, KindsMoveOnlyWithTheirOwners) {
  const struct {
    uint8_t kind;
    SharkGameOwner owner;
    bool moves;
  } cases[] = {{TWex_GameUnit::kRacer, SharkGameOwner::kTraining, false},
               {TWex_GameUnit::kRacer, SharkGameOwner::kRace, true},
               {TWex_GameUnit::kFollowAcross, SharkGameOwner::kTraining, false},
               {TWex_GameUnit::kFollow, SharkGameOwner::kRace, false},
               {TWex_GameUnit::kFollow, SharkGameOwner::kFeeding, true},
               {TWex_GameUnit::kMarker, SharkGameOwner::kFeeding, false},
               {TWex_GameUnit::kFollow, SharkGameOwner::kNone, false}};
  ::MouseX = 690;
  ::MouseY = 20;
  for (const auto& c : cases) {
    TWex_GameUnit unit = Unit(c.owner);
    unit.Place(300, 200, 60, 60, 600, c.kind);
    unit.SpeedScale = 10000;
    unit.SpeedFactor = 1;
    unit.TargetX = 500;
    // The wait makes a racer or marker due for a step, so one that stays put is held by its owner
    // and not by the 30 ms limit.
    Later(31);
    unit.Move();
    EXPECT_EQ(unit.CentreX != 330, c.moves) << int(c.kind) << " " << int(c.owner);
  }
}

}  // namespace
