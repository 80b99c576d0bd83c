// Player ships: the type table, the movement steps with late ticks, targets, the sea's edge and
// land, the own ship's course request, the deck click, the gate regions, the scout's contact,
// the sprite's look and the drawn name.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "features/sea/boat.h"
#include "features/sea/boat_draw.h"
#include "features/sea/tests/ships_fixture.h"
#include "gfx/back_surface.h"
#include "gfx/glyph_cache_setup.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_pic.h"
#include "gfx/wb_tpu_chin.h"
#include "tests/support/fake_font.h"
#include "world/scene/map/map_text.h"

namespace {

using Strings = std::vector<std::string>;

class BoatTest : public ShipsTest {};

TEST_F(BoatTest, ATypeOutsideOneToEightMakesNoShipAndATypeTakesItsRow) {
  EXPECT_EQ(TVorn_Boat::Create(0), nullptr);
  EXPECT_EQ(TVorn_Boat::Create(9), nullptr);
  const struct {
    uint8_t type;
    int32_t picture;
    uint16_t interval, width, height, anchorX, anchorY;
  } rows[] = {{1, 20601, 400, 214, 114, 110, 55}, {4, 20604, 500, 220, 224, 110, 120},
              {6, 20606, 600, 270, 224, 135, 130}, {7, 20602, 400, 214, 114, 110, 55},
              {8, 20601, 500, 214, 114, 110, 55}};
  for (const auto& row : rows) {
    // Type 8 shares the picture, box and anchor of type 1 and differs in its frame interval, 500
    // against 400 ms. A new ship faces direction 7, heading 45, whatever its type.
    const auto ship = TVorn_Boat::Create(row.type);
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->picture, row.picture) << int(row.type);
    EXPECT_EQ(ship->frameInterval, row.interval) << int(row.type);
    EXPECT_EQ(ship->boxWidth, row.width) << int(row.type);
    EXPECT_EQ(ship->boxHeight, row.height) << int(row.type);
    EXPECT_EQ(ship->anchorX, row.anchorX) << int(row.type);
    EXPECT_EQ(ship->anchorY, row.anchorY) << int(row.type);
    EXPECT_EQ(ship->state, kBoatIdle);
    EXPECT_EQ(ship->direction, 7);
    EXPECT_EQ(ship->heading, 45);
    EXPECT_EQ(ship->frameCount, 4);
  }
}

TEST_F(BoatTest, TheBowPointFollowsTheHullSizeAndDirection) {
  // Directions run anticlockwise from 0, straight up: 1 is up and left, 3 down and left, 5 down
  // and right, 6 right, 7 up and right. The offset grows with the hull: to the upper right it is
  // 64 by 35 for type 6.
  const struct {
    uint8_t type, direction;
    int32_t x, y;
  } cases[] = {{1, 0, 1000, 966}, {8, 5, 1032, 1020}, {3, 3, 950, 1043},
               {4, 6, 1050, 1000}, {5, 1, 950, 952},  {6, 7, 1064, 965}};
  for (const auto& c : cases) {
    TVorn_Boat& ship = PutBoat(0, 1, c.type, 1000, 1000);
    ship.direction = c.direction;
    int32_t x = 0, y = 0;
    ship.GetBowPoint(x, y);
    EXPECT_EQ(x, c.x) << int(c.type) << " " << int(c.direction);
    EXPECT_EQ(y, c.y) << int(c.type) << " " << int(c.direction);
  }
}

TEST_F(BoatTest, ASailingShipStepsItsCourseEveryHundredMsAndCatchesUpALateTickOneStepATick) {
  TVorn_Boat& ship = PutBoat(0, 1, 1, 1000, 1000);
  ship.SetState(kBoatSailing);
  // The target lies far off, so that the ship can't reach it and turn idle during the steps.
  ship.targetX = 5000;
  ship.targetY = 5000;
  ship.courseX = 100;
  ship.courseY = -50;
  ship.nextStepTime = wb_NowTime;
  const uint32_t start = wb_NowTime;

  wb_NowTime = start + 99;
  ship.Tick();
  EXPECT_EQ(ship.x, 1000) << "no step before 100 ms";

  wb_NowTime = start + 350;  // 350 ms late: one step only
  ship.Tick();
  // A course of 100 moves 12.59 pixels a step, and the place is rounded after each one: 1012.59
  // becomes 1013. The next step starts from the rounded place, so 1025.59 gives 1026 and not 1025.
  EXPECT_EQ(ship.x, 1013);
  EXPECT_EQ(ship.y, 994);  // 1000 - 6.295
  EXPECT_EQ(ship.stepX, 1013);
  // The step time moves on by 100 and not to the present, so the ship still owes time. That is why
  // the tick only 20 ms later makes another step.
  EXPECT_EQ(ship.nextStepTime, start + 100);

  wb_NowTime = start + 370;
  ship.Tick();
  EXPECT_EQ(ship.x, 1026);
  EXPECT_EQ(ship.nextStepTime, start + 200);
  EXPECT_EQ(OwnMan().GetX(), 0) << "another player's ship leaves the own man where he is";
}

TEST_F(BoatTest, BeforeTheNextStepTimeNothingRunsAtAll) {
  TVorn_Boat& ship = PutBoat(0, 1, 1, 1000, 1000);
  ship.SetState(kBoatSailing);
  ship.targetX = 2000;
  ship.courseX = 100;
  ship.nextStepTime = wb_NowTime + 1;
  // A frame time of 0 leaves the frame long overdue, so an unchanged frame shows that Tick
  // returned before the animation as well.
  ship.frameTime = 0;
  ship.Tick();
  EXPECT_EQ(ship.x, 1000);
  EXPECT_EQ(ship.frame, 0) << "no frame step either";
}

TEST_F(BoatTest, AShipOnItsTargetTurnsIdleWithoutMoving) {
  TVorn_Boat& ship = PutBoat(0, 1, 1, 1000, 1000);
  ship.SetState(kBoatSailing);
  ship.frame = 2;
  ship.courseX = 100;
  // The step is long due and the course is not zero, so the arrival check has to come before the
  // move, or the ship would overshoot its target.
  ship.nextStepTime = wb_NowTime - 500;
  ship.Tick();
  EXPECT_EQ(ship.state, kBoatIdle);
  EXPECT_EQ(ship.x, 1000);
  EXPECT_EQ(ship.frame, 0) << "a new state starts the frames again";
}

TEST_F(BoatTest, AStepPastTheSeasEdgeStopsAtZeroAndIdlesWithTheOwnManAboard) {
  TVorn_Boat& ship = PutBoat(0, kOwnId, 1, 5, 300);
  ship.SetState(kBoatSailing);
  ship.targetX = 0;
  ship.targetY = 0;
  ship.courseX = -100;
  ship.nextStepTime = wb_NowTime - 100;
  // The step would lead to 5 - 12.59, below zero. The place is held at 0 and the ship turns idle
  // although the target's y is not reached.
  ship.Tick();
  EXPECT_EQ(ship.x, 0);
  EXPECT_EQ(ship.stepX, 0);
  EXPECT_EQ(ship.state, kBoatIdle);
  EXPECT_EQ(OwnMan().GetX(), 0) << "never left at a negative place";
  // The 300 shows that the man was carried along; his x would read 0 even if he had been left
  // behind.
  EXPECT_EQ(OwnMan().GetY(), 300);
}

TEST_F(BoatTest, LandAtTheBowOrUnderTheShipStopsTheCourseButNotTheSailing) {
  const struct {
    int32_t blockX, blockY;
    bool stops;
  } cases[] = {{1013, 1000, true}, {973, 1000, true}, {1200, 1200, false}};
  for (const auto& c : cases) {
    // A new ground drawer for each case drops the cell blocked by the case before.
    GroundDrawer.Create();
    BlockSea(c.blockX, c.blockY);
    TVorn_Boat& ship = PutBoat(0, 1, 1, 960, 1000);
    ship.direction = 6;  // east: the bow lies 40 pixels ahead, in the next cell
    ship.SetState(kBoatSailing);
    ship.targetX = 3000;
    ship.courseX = 100;
    ship.nextStepTime = wb_NowTime - 100;
    ship.Tick();
    // The step goes from 960 to 973 and puts the bow at 1013. The first case blocks the bow's
    // cell, the second the cell under the ship, and the third a cell away from both.
    EXPECT_EQ(ship.x, 973) << "the step is made";
    // Land only zeroes the course. The state stays sailing, so code that needs to know whether the
    // ship moves can't go by the state alone.
    EXPECT_EQ(ship.courseX == 0, c.stops) << c.blockX;
    EXPECT_EQ(ship.state, kBoatSailing);
  }
}

TEST_F(BoatTest, TheOwnShipCarriesTheOwnManAndStopsTheRainOutsideItsArea) {
  TVorn_Boat& ship = PutBoat(0, kOwnId, 1, 1000, 1000);
  ship.SetState(kBoatSailing);
  ship.targetX = 3000;
  ship.courseX = 100;
  ship.nextStepTime = wb_NowTime - 100;
  BoatManager->raining = true;
  // The area ends at x 1010 and the step leads to 1013, so this one step takes the ship out of the
  // rain.
  BoatManager->rainArea = Rect{0, 0, 1010, 2000};
  ship.Tick();
  EXPECT_EQ(OwnMan().GetX(), 1013);
  EXPECT_EQ(OwnMan().GetY(), 1000);
  EXPECT_FALSE(BoatManager->raining);
}

TEST_F(BoatTest, FramesAndTheBowWaveStepAfterTheirIntervalsButNotOnAWreck) {
  TVorn_Boat& ship = PutBoat(0, 1, 1, 1000, 1000);  // 400 ms, four frames
  // With the step time equal to now, Tick goes on to the frames but makes no course step, as 100
  // ms have not passed.
  ship.nextStepTime = wb_NowTime;  // due this very tick
  ship.frame = 3;
  ship.frameTime = wb_NowTime - 401;
  ship.wakeFrame = 1;
  ship.wakeTime = wb_NowTime - 151;
  ship.Tick();
  // Frame 3 is the last of four and wraps to 0. The bow wave has two frames and its own interval
  // of 150 ms, so 151 ms is enough to step it.
  EXPECT_EQ(ship.frame, 0);
  EXPECT_EQ(ship.wakeFrame, 0);
  ship.frameTime = wb_NowTime - 400;
  ship.wakeTime = wb_NowTime - 151;
  ship.Tick();
  EXPECT_EQ(ship.frame, 0) << "exactly the interval is not yet more";
  EXPECT_EQ(ship.wakeFrame, 1);
  ship.SetState(kBoatSunk);
  // The frame is far overdue again, so only the sunk state can hold it back.
  ship.frameTime = 0;
  ship.Tick();
  EXPECT_EQ(ship.frame, 0);
}

TEST_F(BoatTest, TheOwnShipsClickOnTheSeaSendsItsCourseUnlessTheHeadingHardlyChanges) {
  const struct {
    uint16_t heading;
    int32_t toX, toY;
    Strings sent;
  } cases[] = {
      {45, 1100, 1000, {"9C 10 5A 00 4C 04 E8 03 06"}},
      {88, 1100, 1000, {}},  // two degrees off the new heading
      {87, 1100, 1000, {"9C 10 5A 00 4C 04 E8 03 06"}},
      {45, 1000, 1100, {"9C 10 00 00 E8 03 4C 04 04"}},  // straight down gives 0
  };
  // After two fixed bytes the request holds the heading, x, y and direction. 5A 00 is 90, 4C 04 is
  // 1100, E8 03 is 1000, and the last byte 6 is east. A turn of two degrees or less sends nothing;
  // three degrees, from 87 to 90, does.
  for (const auto& c : cases) {
    TVorn_Boat& ship = PutBoat(0, kOwnId, 1, 1000, 1000);
    ship.heading = c.heading;
    sea_->calls.clear();
    ship.SetCourse(c.toX, c.toY);
    EXPECT_EQ(TakeQueuedRequests(), c.sent) << c.heading;
    // The ship counts as sailing even when the turn was too small to send. The sailing call, in
    // contrast, goes out only together with a request.
    EXPECT_EQ(ship.state, kBoatSailing);
    EXPECT_EQ(sea_->calls, c.sent.empty() ? Strings{} : Strings{"sailing"});
  }
}

TEST_F(BoatTest, OnlyTheOwnShipSendsAndOnlyForANewPointWhileShown) {
  TVorn_Boat& other = PutBoat(1, 77, 1, 1000, 1000);
  other.SetCourse(1100, 1000);
  EXPECT_TRUE(TakeQueuedRequests().empty());
  EXPECT_EQ(other.state, kBoatSailing);

  TVorn_Boat& own = PutBoat(0, kOwnId, 1, 1000, 1000);
  own.targetX = 1100;  // the server already heads there
  own.SetCourse(1100, 1000);
  EXPECT_TRUE(TakeQueuedRequests().empty());
  // The clicked point is remembered even though no request was needed.
  EXPECT_EQ(own.lastTargetX, 1100);

  TVorn_Boat& hidden = PutBoat(0, kOwnId, 1, 1000, 1000);
  hidden.hidden = true;
  hidden.SetCourse(1100, 1000);
  EXPECT_TRUE(TakeQueuedRequests().empty());
  // A hidden ship refuses the click entirely; unlike the two ships above, it does not even change
  // its state.
  EXPECT_EQ(hidden.state, kBoatIdle);
}

TEST_F(BoatTest, AClickOnTheOwnShipAtSeaOpensTheDeckAndItsFiresWhenTheHullIsLow) {
  SceneCtrl.Free();  // the deck map's scene is not loaded here
  TVorn_Boat& own = PutBoat(0, kOwnId, 3, 1000, 1000);
  // Being at sea is a condition for the deck; the click is refused ashore.
  BoatManager->atSea = true;
  BoatManager->ownHullLow = true;
  own.Click();
  EXPECT_TRUE(BoatManager->deckView);
  EXPECT_TRUE(BoatManager->shipFiresMade);
  EXPECT_EQ(sea_->calls, (Strings{"deck controls", "supply"}));
}

TEST_F(BoatTest, TheSmallHullsGoOnTheSmallDeck) {
  const uint16_t decks[] = {9903, 9903, 9902, 9902, 9902, 9902, 9903, 9903};
  // The list is indexed by type less one: types 1, 2, 7 and 8 share 9903. Type 7 has a number here
  // although EnterDeck does not open a deck for it.
  for (uint8_t type = 1; type <= 8; ++type) EXPECT_EQ(TVorn_Boat::DeckMap(type), decks[type - 1]);
}

TEST_F(BoatTest, AClickIsRefusedForAScoutAshoreOnAnotherShipInTheBaseWarAndFromAPost) {
  enum Why { kScout, kAshore, kOther, kBaseWar, kAtPost };
  for (Why why : {kScout, kAshore, kOther, kBaseWar, kAtPost}) {
    // Each reason starts from fresh globals, so a flag set for one can't cause the refusal of the
    // next.
    FreeAllGlobals();
    SetUp();
    TVorn_Boat& own = PutBoat(0, why == kAtPost ? 6000 : kOwnId, why == kScout ? 8 : 1, 10, 10);
    // Here the clicked ship is the manager's own ship but has another id than the man's, as when
    // he stands at a post on it. It is set by hand because PutBoat was given the id 6000.
    if (why == kAtPost) {
      BoatManager->ownShip = &own;
      sea_->atPost = true;
    }
    // The ship keeps the own id but is no longer the one the manager points to, which alone is
    // enough to refuse the click.
    if (why == kOther) BoatManager->ownShip = nullptr;
    if (why == kBaseWar) {
      SceneCtrl->mapNumber = 9857;
      chat_->war = true;
    }
    BoatManager->atSea = why != kAshore;
    own.Click();
    EXPECT_FALSE(BoatManager->deckView) << why;
    // Only the refusal at a post tells the player why: the notice says that he is not on standby
    // and can't go on deck. The other refusals are silent.
    EXPECT_TRUE(sea_->calls.empty()) << why;
    EXPECT_EQ(chat_->notices,
              why == kAtPost ? Strings{"你不是待命人员，无法到甲板上"} : Strings{})
        << why;
  }
}

TEST_F(BoatTest, TheGateRegionsAreTheTwoQuadrilateralsOfTheSeaBase) {
  const struct {
    int32_t x, y;
    uint8_t gate;
  } cases[] = {{5350, 5500, 1}, {5455, 5465, 1}, {5170, 5350, 0}, {4800, 5900, 2},
               {4935, 6100, 2}, {4640, 5730, 0}, {1000, 1000, 0}};
  // 0 means that the point lies in neither region. The point 4800, 5900 in region 2 is used again
  // below to place a ship at the second gate.
  for (const auto& c : cases) {
    EXPECT_EQ(TVorn_Boat::GateRegionOf(c.x, c.y), c.gate) << c.x << "," << c.y;
  }
}

TEST_F(BoatTest, TheOwnShipOnTheSeaBaseShowsWhichGatesHoldAShip) {
  SceneCtrl->mapNumber = 9857;
  TVorn_Boat& own = PutBoat(0, kOwnId, 1, 1000, 1000);
  PutBoat(3, 9, 1, 4800, 5900);
  own.Tick();
  // The first gate is empty and shows a dash, the second holds the ship put in slot 3. The own
  // ship at 1000, 1000 lies in neither region.
  EXPECT_EQ(sea_->calls, Strings{"gates -B"});
  own.zoneSide = 2;  // the attackers open nothing
  own.Tick();
  // The list still has its single entry, so the second tick added no call.
  EXPECT_EQ(sea_->calls, Strings{"gates -B"});
}

TEST_F(BoatTest, TheOwnScoutReportsItsFirstContactOnce) {
  const struct {
    const char* what;
    int32_t otherX, otherY, npcX, npcY;
    Strings sent;
  } cases[] = {
      {"a player ship ahead", 1059, 1049, 0, 0, {"9E 45 E8 03 E8 03"}},
      {"a player ship just out", 1060, 1000, 0, 0, {}},
      {"a computer ship", 0, 0, 940, 960, {"9E 45 AC 03 C0 03"}},
      {"nothing near", 0, 0, 2000, 2000, {}},
  };
  for (const auto& c : cases) {
    FreeAllGlobals();
    SetUp();
    TVorn_Boat& own = PutBoat(0, kOwnId, 8, 1000, 1000);
    OwnMan().SetX(1000);
    OwnMan().SetY(1000);
    PutBoat(1, 9, 1, c.otherX, c.otherY);
    PutNpcBoat(0, 100000001, 1, c.npcX, c.npcY);
    // Two ticks with the contact still in reach must queue one request only; contactReported holds
    // back the second.
    own.Tick();
    own.Tick();
    // The reach is 60 by 50 pixels: 1059 is in, 1060 is out, and 940 on the left edge still
    // counts. For a player ship the request carries 1000, 1000, the scout's place, but for a
    // computer ship that ship's own place, AC 03 and C0 03, or 940 and 960.
    EXPECT_EQ(TakeQueuedRequests(), c.sent) << c.what;
    EXPECT_EQ(own.contactReported, !c.sent.empty()) << c.what;
  }
}

TEST_F(BoatTest, DuringTheSeaBaseWarOnlyAShipOfAnotherSideIsAContact) {
  SceneCtrl->mapNumber = 9857;
  chat_->war = true;
  TVorn_Boat& own = PutBoat(0, kOwnId, 8, 1000, 1000);
  own.zoneSide = 3;  // a side above 2 reaches neither base step nor gates
  OwnMan().SetX(1000);
  OwnMan().SetY(1000);
  TVorn_Boat& friendly = PutBoat(1, 9, 1, 1010, 1010);
  friendly.zoneSide = 3;
  own.CheckContact(1000, 1000);
  EXPECT_TRUE(TakeQueuedRequests().empty());
  // Only the side changes between the two calls. The first found no contact and so did not use up
  // the single report.
  friendly.zoneSide = 2;
  own.CheckContact(1000, 1000);
  EXPECT_EQ(TakeQueuedRequests(), Strings{"9E 45 E8 03 E8 03"});
}

TEST_F(BoatTest, AnAttackingScoutInsideTheBaseReportsItsOwnPoint) {
  TVorn_Boat& own = PutBoat(0, kOwnId, 8, 1000, 1000);
  own.zoneSide = 2;
  sea_->baseX = 1234;
  sea_->baseY = 2345;
  own.CheckContact(1234, 2345);
  // D2 04 is 1234 and 29 09 is 2345. The request carries the point at the base and not the ship's
  // stored place, which is still 1000, 1000.
  EXPECT_EQ(TakeQueuedRequests(), Strings{"9E 45 D2 04 29 09"});
  TVorn_Boat& other = PutBoat(0, kOwnId, 1, 1000, 1000);
  other.CheckContact(1000, 1000);
  EXPECT_TRUE(TakeQueuedRequests().empty()) << "only a scout reports";
}

TEST_F(BoatTest, TheFrameRowFollowsTheState) {
  EXPECT_EQ(BoatFrameRow(kBoatIdle), 2);
  EXPECT_EQ(BoatFrameRow(kBoatSunk), 2);
  EXPECT_EQ(BoatFrameRow(kBoatSailing), 1);
  // State 2 is neither idle, sailing nor sunk and falls to row 0.
  EXPECT_EQ(BoatFrameRow(2), 0);
}

TEST_F(BoatTest, TheScoutAndTheAfloatSeventhHullArePaleAndOtherSidesNamesOrange) {
  struct Case {
    uint8_t type, state;
    int32_t effect;
  };
  for (const Case& c : {Case{7, kBoatSailing, 10}, Case{7, kBoatIdle, 10}, Case{7, kBoatSunk, 0},
                        Case{8, kBoatSunk, 10}, Case{8, kBoatIdle, 10}, Case{1, kBoatIdle, 0},
                        Case{6, kBoatSailing, 0}}) {
    EXPECT_EQ(BoatSpriteEffect(c.type, c.state), c.effect)
        << "type " << int(c.type) << " state " << int(c.state);
  }
  EXPECT_EQ(BoatNameColour(0), 0xFFFF);
  EXPECT_EQ(BoatNameColour(1), 0xFFFF);
  // In 16-bit colour with 5, 6 and 5 bits, 0xFC00 has full red, half green and no blue. Sides 0
  // and 1 stay white.
  EXPECT_EQ(BoatNameColour(2), 0xFC00);
}

TEST_F(BoatTest, TheBowWaveTakesTheLargerOfEachColourChannelAndIsCutAtTheScreen) {
  Twb_PlainPic& frame = FramePic.Create();
  frame.SetSize(800, 600);
  std::fill(frame.Pixels, frame.Pixels + 800 * 600, uint16_t(0x8410));
  Twb_PlainPic& wake = *(BoatManager->wakePictures[5] = std::make_unique<Twb_PlainPic>());
  wake.SetSize(214, 114);  // "CFire2": the small hulls' second frame
  std::fill(wake.Pixels, wake.Pixels + 214 * 114, uint16_t(0xF802));
  TVorn_Boat& ship = PutBoat(0, 1, 1, 1000, 1000);
  ship.wakeFrame = 1;
  // The arguments are the map point at the screen's top left corner, 210 and 405, so the ship's
  // anchor falls at 790, 595 on the screen. Less the anchor offset of 110 by 55, the wave starts
  // at 680, 540 and runs past the right and bottom edges.
  ship.DrawWake(1000 - 800 + 10, 1000 - 600 + 5);  // the anchor 10 px left of the right edge
  const auto at = [&](int32_t x, int32_t y) { return frame.Pixels[size_t(y) * 800 + size_t(x)]; };
  // Background 0x8410 has red 16, green 32 and blue 16; the wave 0xF802 has 31, 0 and 2. The
  // larger of each is 31, 32 and 16, which packs to 0xFC10.
  EXPECT_EQ(at(800 - 10 - 110, 600 - 5 - 55), 0xFC10) << "red of the wave, green and blue kept";
  EXPECT_EQ(at(799, 599), 0xFC10);
  EXPECT_EQ(at(800 - 10 - 111, 600 - 5 - 55), 0x8410) << "left of the box";
  EXPECT_EQ(at(800 - 10 - 110, 600 - 5 - 56), 0x8410) << "above the box";
}

// The back surface after the drawing, from black.
std::vector<uint16_t> DrawnOnBack(const std::function<void()>& draw) {
  // Starting from black each time makes two results comparable, as nothing of an earlier drawing
  // remains.
  BackSurface->Fill(0);
  draw();
  const platform::LockedPixels p = BackSurface->Lock();
  std::vector<uint16_t> pixels;
  for (int32_t row = 0; row < 600; ++row) {
    // The pitch is in bytes and a pixel takes two, hence the division. Copying 800 pixels a row
    // leaves out any padding at the row's end.
    const uint16_t* line = p.pixels + row * p.pitch / 2;
    pixels.insert(pixels.end(), line, line + 800);
  }
  // The pixels are copied before this, because the locked pointer must not be used after the
  // unlock.
  BackSurface->Unlock();
  return pixels;
}

TEST_F(BoatTest, TheNameStandsCentredAboveTheShipAndAHiddenShipShowsNone) {
  FakeFontRoot fonts{data_};
  CreateGlyphCacheSurfaces(0);
  TextRenderer.Create();
  BackSurface.Create(800, 600);
  TVorn_Boat& ship = PutBoat(0, 7001, 3, 1400, 1300);
  ship.name = "ABCDE";
  ship.zoneSide = 2;
  // With the view's corner at 1000, 1000 the ship stands at 400, 300 on the screen. The name is
  // centred in a field of 128 pixels; five letters take 40, so it starts at 336 + 44 = 380.
  const std::vector<uint16_t> named = DrawnOnBack([&] { ship.DrawName(1000, 1000); });
  EXPECT_EQ(named, DrawnOnBack([] {
              // 400 - 64 + (128 - 40) / 2, 300 - 20
              TextRenderer->DrawText(380, 280, 0, 0xFC00, 0, 200, kMapLabelLineHeight, "ABCDE",
                                     *BackSurface, 1);
            }));
  // Guards the comparison above: two blank screens would also be equal if no text were drawn at
  // all.
  EXPECT_NE(named, DrawnOnBack([] {}));
  ship.hidden = true;
  EXPECT_EQ(DrawnOnBack([&] { ship.DrawName(1000, 1000); }), DrawnOnBack([] {}));
}

TEST_F(BoatTest, FreeingTheOwnShipClearsTheManagersReference) {
  PutBoat(0, kOwnId, 1, 1000, 1000);
  ASSERT_NE(BoatManager->ownShip, nullptr);
  // The manager's plain pointer does not own the ship, so destroying the ship has to clear it, or
  // later code would follow it into freed memory.
  BoatManager->boats[0].reset();
  EXPECT_EQ(BoatManager->ownShip, nullptr);
}

}  // namespace
