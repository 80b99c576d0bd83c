// Computer ships: kinds, patrol cells and destinations, the chase, the steering by the chased
// player's client, the aim from the range table and the shots of a volley.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "features/sea/npc_boat.h"
#include "features/sea/tests/ships_fixture.h"

namespace {

using Strings = std::vector<std::string>;

// In hexadecimal this is 0x05F5E10E, which is why the expected messages below carry it as 0E E1 F5
// 05.
constexpr int32_t kNpcId = 100000014;

class NpcBoatTest : public ShipsTest {
 protected:
  // A seed whose first draw of SharedRandom(10) is the index.
  static uint32_t SeedDrawing(int32_t index) {
    // The search has already used up the first draw of the seed it returns. Callers must pass the
    // result to SeedSharedRandom again before the code under test draws.
    for (uint32_t seed = 1;; ++seed) {
      SeedSharedRandom(seed);
      if (SharedRandom(10) == index) return seed;
    }
  }
  // Puts a kind-4 ship at the given point, with a patrol box of 500 x 400 around (5000, 4000) and
  // a wider chase box around that. The point may lie outside both boxes. The cells must be made
  // here, since the choice of a patrol destination reads them.
  TVorn_NpcBoat& Patrolling(int32_t x, int32_t y) {
    TVorn_NpcBoat& npc = PutNpcBoat(0, kNpcId, 4, x, y);
    npc.patrolBox = Rect{4750, 3800, 5250, 4200};
    npc.chaseBox = Rect{4150, 3400, 5850, 4600};
    npc.MakePatrolCells(npc.patrolBox);
    return npc;
  }
};

TEST_F(NpcBoatTest, AKindOutsideOneToSixMakesNoShip) {
  // Kinds 0 and 7 are the nearest values outside the range. Kind 5 then stands for the valid ones,
  // with the values a new ship starts from.
  EXPECT_EQ(TVorn_NpcBoat::Create(0), nullptr);
  EXPECT_EQ(TVorn_NpcBoat::Create(7), nullptr);
  const auto npc = TVorn_NpcBoat::Create(5);
  ASSERT_NE(npc, nullptr);
  EXPECT_EQ(npc->picture, 20605);
  EXPECT_EQ(npc->frameInterval, 600);
  EXPECT_EQ(npc->anchorY, 130);
  EXPECT_EQ(npc->currentCell, 12);
  EXPECT_EQ(npc->shotNumber, 1);
  EXPECT_EQ(npc->heading, 45);
}

TEST_F(NpcBoatTest, ThePatrolBoxSplitsIntoItsTwelveBorderCells) {
  TVorn_NpcBoat& npc = Patrolling(5000, 4000);
  // The box is divided four by four, here into cells of 125 x 100, and only the twelve along the
  // border are numbered. Cells 1 to 4 are the top row, 5 and 6 the ends of the second, 7 and 8 of
  // the third, and 9 to 12 the bottom row.
  const struct {
    int cell;
    Rect box;
  } cases[] = {{1, {4750, 3800, 4875, 3900}},  {4, {5125, 3800, 5250, 3900}},
               {5, {4750, 3900, 4875, 4000}},  {6, {5125, 3900, 5250, 4000}},
               {8, {5125, 4000, 5250, 4100}},  {9, {4750, 4100, 4875, 4200}},
               {12, {5125, 4100, 5250, 4200}}};
  for (const auto& c : cases) {
    // Cell numbers start at 1 and the array at 0, so one is taken off at each lookup.
    const Rect& got = npc.patrolCells[size_t(c.cell - 1)];
    EXPECT_EQ(got.left, c.box.left) << c.cell;
    EXPECT_EQ(got.top, c.box.top) << c.cell;
    EXPECT_EQ(got.right, c.box.right) << c.cell;
    EXPECT_EQ(got.bottom, c.box.bottom) << c.cell;
  }
  // The left and top edges belong to the box and the right edge does not, so x = 4750 is inside
  // and x = 5250 is outside.
  EXPECT_TRUE(npc.InPatrolBox(4750, 3800));
  EXPECT_FALSE(npc.InPatrolBox(5250, 4000));
}

TEST_F(NpcBoatTest, CellsPastTheSeasEdgeAreCut) {
  TVorn_NpcBoat& npc = PutNpcBoat(0, kNpcId, 1, 12600, 9500);
  // The box sticks out of the sea on three sides, and its cells are 120 high. Cell 9 starts at
  // 9200 + 3 * 120 = 9560, which is already past the limit of 9550, yet its top stays as computed.
  npc.MakePatrolCells(Rect{-40, 9200, 12880, 9680});
  EXPECT_EQ(npc.patrolCells[0].left, 0);
  EXPECT_EQ(npc.patrolCells[3].right, 12750);
  EXPECT_EQ(npc.patrolCells[11].bottom, 9550);
  EXPECT_EQ(npc.patrolCells[8].top, 9560) << "only the far edges are cut";
}

TEST_F(NpcBoatTest, APatrolBoxAtTheSeasCornerStillGivesDestinationsInsideItsCells) {
  TVorn_NpcBoat& npc = PutNpcBoat(0, kNpcId, 1, 12700, 9500);
  npc.MakePatrolCells(Rect{12450, 9300, 12750, 9550});  // the corner's patrol box
  // Each choice moves the ship's current cell, so the loop wanders over the border, and its many
  // draws give the random points a chance to break a bound.
  for (int i = 0; i < 200; ++i) {
    ASSERT_TRUE(npc.ChooseDestination());
    const Rect& cell = npc.patrolCells[size_t(npc.currentCell - 1)];
    EXPECT_GT(npc.destinationX, cell.left);
    EXPECT_LT(npc.destinationX, std::min(cell.right, 12750));
    EXPECT_GT(npc.destinationY, cell.top);
    EXPECT_LT(npc.destinationY, std::min(cell.bottom, 9550));
  }
}

TEST_F(NpcBoatTest, APatrolSailsToOneOfTheFiveNextCellsStrictlyInsideIt) {
  TVorn_NpcBoat& npc = Patrolling(5000, 4000);
  const std::vector<uint8_t> fromTwelve = {1, 2, 3, 5, 7};
  std::vector<bool> seen(13, false);
  for (int i = 0; i < 100; ++i) {
    // The cell is set back to 12 on each pass, so that all hundred draws choose from the same five
    // next cells. Otherwise the ship would go on from wherever the last draw took it.
    npc.currentCell = 12;
    ASSERT_TRUE(npc.ChooseDestination());
    EXPECT_NE(std::find(fromTwelve.begin(), fromTwelve.end(), npc.currentCell), fromTwelve.end());
    // There are thirteen flags so that cell numbers 1 to 12 can be used directly as indices.
    seen[npc.currentCell] = true;
    const Rect& cell = npc.patrolCells[size_t(npc.currentCell - 1)];
    EXPECT_GT(npc.destinationX, cell.left);
    EXPECT_LT(npc.destinationX, cell.right);
    EXPECT_GT(npc.destinationY, cell.top);
    EXPECT_LT(npc.destinationY, cell.bottom);
  }
  for (uint8_t cell : fromTwelve) EXPECT_TRUE(seen[cell]) << int(cell);
  EXPECT_EQ(npc.lastDestinationTime, wb_NowTime);
}

TEST_F(NpcBoatTest, APatrolCellWithNoIntegerInsideGivesItsLeftAndTopEdges) {
  TVorn_NpcBoat& npc = PutNpcBoat(0, kNpcId, 1, 100, 100);
  // The box is 4 wide and 5 high, and whole-number division by four gives 1 for both. There is no
  // whole number strictly between two neighbouring edges, so the choice has to fall back to the
  // left and top ones.
  npc.MakePatrolCells(Rect{100, 200, 104, 205});  // cells 1 pixel wide and high
  npc.currentCell = 12;
  ASSERT_TRUE(npc.ChooseDestination());
  const Rect& cell = npc.patrolCells[size_t(npc.currentCell - 1)];
  EXPECT_EQ(npc.destinationX, cell.left);
  EXPECT_EQ(npc.destinationY, cell.top);
}

TEST_F(NpcBoatTest, AChaseHeadsForTheTargetOrAHundredPixelsPastItWhenClose) {
  // The ship is at (2000, 2000). A far target is the destination itself. For a close one each axis
  // goes a hundred past the target, away from the ship: 2050 gives 2150 and 1990 gives 1890. A
  // difference of zero counts as positive, so 2000 gives 2100.
  const struct {
    int32_t targetX, targetY;
    int32_t destinationX, destinationY;
  } cases[] = {{3000, 3000, 3000, 3000},
               {2050, 1990, 2150, 1890},
               {1950, 2050, 1850, 2150},
               {2000, 2000, 2100, 2100}};
  for (const auto& c : cases) {
    TVorn_NpcBoat& npc = PutNpcBoat(0, kNpcId, 1, 2000, 2000);
    PutBoat(0, 9, 1, c.targetX, c.targetY);
    npc.targetId = 9;
    npc.targetInRange = true;
    ASSERT_TRUE(npc.ChooseDestination());
    EXPECT_EQ(npc.destinationX, c.destinationX) << c.targetX << "," << c.targetY;
    EXPECT_EQ(npc.destinationY, c.destinationY) << c.targetX << "," << c.targetY;
  }
  TVorn_NpcBoat& lost = PutNpcBoat(0, kNpcId, 1, 2000, 2000);
  // No ship has this id. The choice then reports failure, which Tick has to handle.
  lost.targetId = 12345;
  lost.targetInRange = true;
  EXPECT_FALSE(lost.ChooseDestination());
}

TEST_F(NpcBoatTest, ItsCourseGoesOutWithItsIdHeadingPointAndDirection) {
  TVorn_NpcBoat& npc = PutNpcBoat(0, kNpcId, 1, 1000, 1000);
  npc.SetCourse(1100, 1000);
  // After the id come the heading 90 as 5A 00, then the point 1100, 1000 as 4C 04 and E8 03, each
  // low byte first, and the direction 06.
  EXPECT_EQ(TakeQueuedRequests(), Strings{"9C 3C 0E E1 F5 05 5A 00 4C 04 E8 03 06"});
  EXPECT_EQ(npc.state, kBoatSailing);
  EXPECT_EQ(npc.heading, 90);
  EXPECT_EQ(npc.destinationX, 1100);
  EXPECT_EQ(npc.courseStartX, 1000);
}

TEST_F(NpcBoatTest, OnlyTheChasedPlayersClientSteersItEveryFourSeconds) {
  const struct {
    const char* what;
    int32_t target;
    uint32_t sinceDestination;
    int32_t x, courseX;
    bool steers;
  } cases[] = {
      {"another player's chase", 9, 5000, 3000, 0, false},
      {"too soon", kOwnId, 4000, 3000, 0, false},
      {"out of its patrol box", kOwnId, 4001, 3000, 0, true},
      {"patrolling on a course", kOwnId, 4001, 5000, 100, false},
      {"stopped in the box", kOwnId, 4001, 5000, 0, true},
  };
  for (const auto& c : cases) {
    TVorn_NpcBoat& npc = Patrolling(c.x, 4000);
    npc.SetState(kBoatSailing);
    npc.targetId = c.target;
    npc.courseX = c.courseX;
    // A finished volley and an aim taken just now keep the guns quiet, so that any request counted
    // below is a course.
    npc.volleyDone = true;
    npc.lastAimTime = wb_NowTime;
    npc.lastDestinationTime = wb_NowTime - c.sinceDestination;
    npc.nextStepTime = wb_NowTime;
    npc.Tick();
    const Strings sent = TakeQueuedRequests();
    EXPECT_EQ(sent.size(), c.steers ? 1u : 0u) << c.what;
    if (c.steers && !sent.empty()) {
      // Seventeen characters cover the message's first two bytes and the ship's id. The rest is
      // not compared because the destination is drawn at random.
      EXPECT_EQ(sent[0].substr(0, 17), "9C 3C 0E E1 F5 05") << c.what;
      EXPECT_EQ(npc.lastDestinationTime, wb_NowTime) << c.what;
      EXPECT_TRUE(npc.InPatrolBox(npc.destinationX, npc.destinationY)) << c.what;
    }
  }
}

TEST_F(NpcBoatTest, LandSendsItHomeWhenItsRowIsKnownAndItWasNotHeadingThere) {
  // This fills the manager's row for the ship, with the id at byte 0 and the home point at bytes
  // 27 and 29, all little-endian. The count must be raised too, or the row would not be searched.
  StoreLe32(BoatManager->serverShips[0].bytes.data(), uint32_t(kNpcId));
  StoreLe16(BoatManager->serverShips[0].bytes.data() + 27, 5000);
  StoreLe16(BoatManager->serverShips[0].bytes.data() + 29, 4000);
  BoatManager->serverShipCount = 1;
  const struct {
    int32_t destinationX;
    bool home;
  } cases[] = {{6000, true}, {5000, false}};
  // In the second case the destination has the home point's x of 5000 but a different y, 7000
  // against 4000. No course is sent even so: the matching x is enough to count as already heading
  // there.
  for (const auto& c : cases) {
    GroundDrawer.Create();
    TVorn_NpcBoat& npc = Patrolling(2000, 2000);
    BlockSea(2000, 2000);
    npc.SetState(kBoatSailing);
    npc.targetId = kOwnId;
    npc.destinationX = c.destinationX;
    npc.destinationY = 7000;
    npc.courseX = 100;
    npc.volleyDone = true;
    npc.lastAimTime = wb_NowTime;
    // The step is already due, so this Tick tries to move the ship and meets the blocked sea at
    // its own position.
    npc.nextStepTime = wb_NowTime - 100;
    npc.Tick();
    // The course is dropped in both cases. Only the message and the new destination depend on
    // whether the ship was heading home.
    EXPECT_EQ(npc.courseX, 0);
    EXPECT_EQ(TakeQueuedRequests().size(), c.home ? 1u : 0u) << c.destinationX;
    EXPECT_EQ(npc.destinationX, c.home ? 5000 : c.destinationX);
  }
}

TEST_F(NpcBoatTest, ALostChaseLeavesItIdle) {
  TVorn_NpcBoat& npc = Patrolling(3000, 3000);
  npc.SetState(kBoatSailing);
  npc.targetId = kOwnId;  // the own ship is not held
  npc.targetInRange = true;
  npc.volleyDone = true;
  npc.lastAimTime = wb_NowTime;
  // The destination fails because no ship with the target's id exists. The ship then stops sailing
  // without sending anything, and does not keep trying on its old course.
  npc.Tick();
  EXPECT_EQ(npc.state, kBoatIdle);
  EXPECT_TRUE(TakeQueuedRequests().empty());
}

TEST_F(NpcBoatTest, TheAimTakesTheFirstRangeStepThatHoldsTheDistance) {
  // Each case gives the target's offset from the ship, the random digit to draw and the elevation.
  // Digit 1 leaves the table's value alone, 2 takes ten off but not below 15, so 16 becomes 15,
  // and 3 adds ten, so 16 becomes 26. A distance outside the table gives -1.
  const struct {
    int32_t dx, dy;
    int32_t digitIndex;  // into "1131112111"
    int32_t elevation;
  } cases[] = {
      {-95, -96, 0, 16},   // distance 135, north-west
      {-95, -96, 6, 15},   // digit 2: ten lower, held at 15
      {-95, -96, 2, 26},   // digit 3: ten higher
      {-94, -94, 0, 16},   // 133: the first step that holds it, not the later one
      {0, -134, 0, 29},    // north
      {0, 1000, 0, -1},    // south, out of range
      {0, -69, 0, -1},     // shorter than the first step
      {604, 0, 0, 44},     // east, the last step
      {-604, 0, 3, 44},    // west
  };
  for (const auto& c : cases) {
    TVorn_NpcBoat& npc = PutNpcBoat(0, kNpcId, 1, 3000, 3000);
    // The seed is set afresh for each case, so that the single draw inside the aim picks exactly
    // the digit wanted.
    SeedSharedRandom(SeedDrawing(c.digitIndex));
    EXPECT_EQ(npc.AimElevation(3000 + c.dx, 3000 + c.dy), c.elevation)
        << c.dx << "," << c.dy << " digit " << c.digitIndex;
  }
}

TEST_F(NpcBoatTest, AVolleyAimsAtTheTargetAndTwoMoreShipsInTheChaseBox) {
  TVorn_NpcBoat& npc = Patrolling(5000, 4000);
  // With two shots to a volley, only the first two places of each group of three are filled. The
  // third stays 0, which means no aim.
  npc.shotsPerVolley = 2;
  npc.targetId = 9;
  // The target sits in the second slot, behind another ship, so the result shows that it gets the
  // first group by its id and not by its place. The others follow in slot order.
  PutBoat(0, 11, 1, 5100, 4000);
  PutBoat(1, 9, 1, 4900, 4000);
  PutBoat(2, 12, 1, 9000, 9000);  // outside the chase box
  PutBoat(3, 13, 1, 5000, 4100);
  PutBoat(4, 14, 1, 5000, 3900);  // a third other ship: no group left
  npc.PickAimTargets();
  const std::vector<int32_t> x = {4900, 4900, 0, 5100, 5100, 0, 5000, 5000, 0};
  const std::vector<int32_t> y = {4000, 4000, 0, 4000, 4000, 0, 4100, 4100, 0};
  EXPECT_EQ(std::vector<int32_t>(npc.aimX.begin(), npc.aimX.end()), x);
  EXPECT_EQ(std::vector<int32_t>(npc.aimY.begin(), npc.aimY.end()), y);
  EXPECT_EQ(npc.shotNumber, 1);
  EXPECT_FALSE(npc.volleyDone);
  EXPECT_EQ(npc.lastAimTime, wb_NowTime);
}

TEST_F(NpcBoatTest, EachShotOfAVolleyGoesOutOncePerGroupInRange) {
  TVorn_NpcBoat& npc = PutNpcBoat(0, kNpcId, 3, 3000, 3000);
  npc.shotsPerVolley = 2;
  // The nine places are three groups of three, and shot n uses place n of each group. The first
  // shot therefore looks at indices 0, 3 and 6, where the first two groups have an aim.
  npc.aimX = {2905, 0, 0, 3000, 0, 0, 0, 0, 0};
  npc.aimY = {2904, 0, 0, 4000, 0, 0, 0, 0, 0};
  SeedSharedRandom(SeedDrawing(0));
  npc.FireVolley();
  // 135 pixels north-west at elevation 16; the ship 1000 pixels south is out of range.
  EXPECT_EQ(TakeQueuedRequests(), Strings{"9C 3E 0E E1 F5 05 59 0B 58 0B 10 03"});
  EXPECT_EQ(npc.aimX[0], 0);
  EXPECT_EQ(npc.aimX[3], 3000) << "an aim out of range stays";
  EXPECT_EQ(npc.shotNumber, 2);
  EXPECT_FALSE(npc.volleyDone);
  // The second shot finds zeros at its places and sends nothing, but it still counts. This is what
  // ends the volley.
  npc.FireVolley();
  EXPECT_TRUE(TakeQueuedRequests().empty());
  EXPECT_TRUE(npc.volleyDone);
  EXPECT_EQ(npc.lastShotTime, wb_NowTime);
}

TEST_F(NpcBoatTest, TheChasedPlayersClientAimsEveryEightSecondsAndFiresEverySecond) {
  TVorn_NpcBoat& npc = Patrolling(5000, 4000);
  npc.targetId = kOwnId;
  npc.shotsPerVolley = 2;
  // The own ship lies 95 west and 96 north of the computer ship, the same offset as in the aim
  // tests, so digit 1 again gives elevation 16.
  PutBoat(0, kOwnId, 1, 4905, 3904);
  // Both waits are one millisecond over their limits, so a single Tick takes aim and also fires
  // the first shot.
  npc.lastAimTime = wb_NowTime - 8001;
  npc.lastShotTime = wb_NowTime - 1001;
  SeedSharedRandom(SeedDrawing(0));
  npc.Tick();
  EXPECT_EQ(TakeQueuedRequests(), Strings{"9C 3E 0E E1 F5 05 29 13 40 0F 10 03"});
  EXPECT_EQ(npc.lastAimTime, wb_NowTime);
  wb_NowTime += 1000;
  npc.Tick();
  EXPECT_TRUE(TakeQueuedRequests().empty()) << "shots more than a second apart";
  wb_NowTime += 1;
  npc.Tick();
  const Strings second = TakeQueuedRequests();
  ASSERT_EQ(second.size(), 1u);
  // Ten bytes of the message make 29 characters. The elevation after them is left out because it
  // depends on the second random draw, which the seed was not chosen for.
  EXPECT_EQ(second[0].substr(0, 29), "9C 3E 0E E1 F5 05 29 13 40 0F");
  EXPECT_TRUE(npc.volleyDone);
  npc.targetId = 9;  // chased by another player: his client aims
  // An aim time of 0 makes a new aim long overdue, so a value still at 0 after Tick shows that
  // this client left the aiming alone.
  npc.lastAimTime = 0;
  npc.Tick();
  EXPECT_EQ(npc.lastAimTime, 0u);
}

TEST_F(NpcBoatTest, AWreckIsMarkedForRemovalFourSecondsAfterItSank) {
  TVorn_NpcBoat& npc = PutNpcBoat(0, kNpcId, 1, 3000, 3000);
  npc.SetState(kBoatSunk);
  npc.sinkTime = wb_NowTime - 4000;
  // The removal mark is set while drawing. Exactly 4000 ms is still too early, and one more is
  // enough.
  npc.Draw(0, 0);
  EXPECT_FALSE(npc.markedForRemoval);
  npc.sinkTime = wb_NowTime - 4001;
  npc.Draw(0, 0);
  EXPECT_TRUE(npc.markedForRemoval);
}

}  // namespace
