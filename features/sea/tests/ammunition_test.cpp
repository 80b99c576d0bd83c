/*
 * Tests the flight of a single shot without a manager stepping it. Create fixes speed, gravity and
 * the landing line from elevation, direction and shooter class, and Step moves the shot by the
 * fixture's clock until its state is kLanded. The answer of the landing step says how the owner
 * must remove the shot. ListingOwner supplies the ship lists that landing reports append, and the
 * queued requests are compared byte by byte.
 */
#include "features/sea/ammunition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "features/sea/ammu_owner.h"
#include "features/sea/tests/ammu_fixture.h"
#include "net/request_checks.h"

namespace {

// The ship manager's side of a landing report: fixed ship lists.
class ListingOwner : public AmmuOwner {
 public:
  // The two lists hold different ids, 0x11 and 0x22, so a report shows which of them was asked
  // for.
  std::string ListShipsNear(int32_t, int32_t) override { return std::string("\x11\0\0\0", 4); }
  std::string ListPlayerShipsNear(int32_t, int32_t) override {
    return std::string("\x22\0\0\0", 4);
  }
};

class AmmunitionTest : public AmmuFixture {
 protected:
  // Steps every 20 ms until the shot lands (at most 10 s); what the landing step answered.
  ShotEnd FlyUntilLanded(TVorn_Ammunition& shot) {
    // Counts from 20 ms after the fixture's start, so a shot must be created with the clock at 0;
    // a later creation time would put the first steps before it.
    for (uint32_t ms = 20; ms <= 10000; ms += 20) {
      At(ms);
      const ShotEnd end = shot.Step();
      if (shot.state == TVorn_Ammunition::kLanded) return end;
    }
    ADD_FAILURE() << "the shot never landed";
    return ShotEnd::kFlying;
  }
};

TEST_F(AmmunitionTest, SpeedAndGravityFollowClassDirectionAndElevation) {
  struct Case {
    uint8_t shooterClass, elevation;
    int32_t targetX, targetY;
    int32_t speed;
    float gravity;
  } cases[] = {
      {2, 30, 1600, 1000, 450, 900},     // east, band 30..34
      {2, 45, 1600, 1000, 550, 720},     // east, the default speed
      {1, 45, 1000, 1600, 500, 680.8f},  // south
      {3, 20, 1400, 600, 430, 900},      // north-east, band 15..29
      {1, 40, 1000, 400, 480, 720},      // north, band 40..44
      {3, 35, 600, 1000, 580, 800},      // west, band 35..39
      {5, 45, 1600, 1000, 250, 720},     // the straight throw keeps only the gravity
  };
  for (const Case& c : cases) {
    TVorn_Ammunition shot;
    shot.Create(1, c.elevation, 1000, 1000, c.targetX, c.targetY, c.shooterClass);
    EXPECT_EQ(shot.speed, c.speed) << int(c.shooterClass) << " " << int(c.elevation);
    // Compared without tolerance, so an expected value such as 680.8f must be the very float the
    // shot stores.
    EXPECT_EQ(shot.gravity, c.gravity) << int(c.shooterClass) << " " << int(c.elevation);
  }
}

TEST_F(AmmunitionTest, ABallFiredDueSouthLandsAtItsOwnReachWhateverTheTarget) {
  TVorn_Ammunition shot;
  shot.Create(1, 45, 1000, 1000, 1000, 1900, 1);
  EXPECT_EQ(shot.direction, 4);
  // Speed 500 at 45 degrees gives h = v = 353.55, and 0.6 * 353.55 * 2 * 353.55 / 680.8 is 220.3,
  // cut to 220. The requested 1900 plays no part.
  EXPECT_EQ(shot.targetY, 1220) << "start y + Trunc(0.6 * h * 2 * v / 680.8)";
  EXPECT_EQ(FlyUntilLanded(shot), ShotEnd::kRemoveById);
  EXPECT_GE(shot.y, 1220);
  EXPECT_LT(shot.y, 1260);
  EXPECT_TRUE(shot.reported);
  EXPECT_TRUE(TakeRawQueuedRequests().empty()) << "a shot nobody reports sends nothing";
}

TEST_F(AmmunitionTest, AShotAcrossTheScreenLandsWhereItCrossesTheTargetLine) {
  TVorn_Ammunition shot;
  shot.Create(2, 30, 1000, 1000, 1400, 1000, 2);
  int32_t lastX = shot.x;
  for (uint32_t ms = 20; ms <= 10000 && shot.state != TVorn_Ammunition::kLanded; ms += 20) {
    // Taken before the step, so after the loop it holds the position from which the crossing step
    // set out.
    lastX = shot.x;
    At(ms);
    shot.Step();
  }
  ASSERT_EQ(shot.state, TVorn_Ammunition::kLanded);
  EXPECT_EQ(shot.x, lastX) << "the position goes back to the step before the crossing";
  EXPECT_GT(shot.x, 1100) << "east of the start";
  EXPECT_GE(shot.y, 1000 - 5) << "back at the height of the line";
}

TEST_F(AmmunitionTest, LandingReportsListTheShipsUnlessInTheHarbourSafeArea) {
  struct Case {
    bool computer;
    uint16_t map;
    uint8_t sub;
    std::string listed;
  } cases[] = {
      {false, 9802, 32, std::string("\x11\0\0\0", 4)},
      {true, 9802, 64, std::string("\x22\0\0\0", 4)},
      {false, 9804, 32, ""},
      {true, 9804, 64, ""},
  };
  ListingOwner owner;
  bool someCheckByte = false;
  for (const Case& c : cases) {
    scene->map = c.map;
    // The flight of the case before left the clock late; it goes back before Create so that the
    // new shot starts at 0 ms.
    At(0);
    TVorn_Ammunition shot;
    // Into 9804's safe area (1200, 4704)-(1487, 5072), east.
    shot.Create(3, 30, 1250, 4800, 1400, 4800, 1, &owner);
    shot.shotId = 0x0312;
    shot.reporting = true;
    // A shot from a computer ship reports with 64 and lists the player ships; otherwise it reports
    // with 32 and lists the ships of ListShipsNear.
    shot.fromComputerShip = c.computer;
    FlyUntilLanded(shot);
    // The check byte covers 156, the sub number and the shot id 0x0312, low byte first. It shifts
    // both coordinates and follows them; the ship list comes after it and is left empty in the
    // harbour area of 9804.
    const uint8_t k = CheckByteOfBytes(std::string{char(156), char(c.sub), 0x12, 0x03});
    someCheckByte = someCheckByte || k != 0;
    const int32_t x = shot.x + k, y = shot.y + k;
    const std::string expected = std::string{char(156), char(c.sub), 0x12, 0x03, char(x & 0xFF),
                                             char(x >> 8),  char(y & 0xFF), char(y >> 8),
                                             char(k)} +
                                 c.listed;
    EXPECT_EQ(TakeRawQueuedRequests(), std::vector<std::string>{expected})
        << c.computer << " " << c.map;
  }
  // Were the check byte 0 in every case, the test could not tell whether it is added to the
  // coordinates.
  EXPECT_TRUE(someCheckByte) << "the session key gives a check byte";
}

TEST_F(AmmunitionTest, EveryLandedKindLeavesItsSlot) {
  struct Case {
    uint8_t kind;
    ShotEnd end;
  } cases[] = {
      {1, ShotEnd::kRemoveById},  {6, ShotEnd::kRemoveById},  {7, ShotEnd::kRemoveSelf},
      {10, ShotEnd::kRemoveSelf}, {11, ShotEnd::kRemoveById}, {12, ShotEnd::kRemoveById},
      {13, ShotEnd::kRemoveSelf}, {21, ShotEnd::kRemoveSelf},
  };
  for (const Case& c : cases) {
    At(0);
    TVorn_Ammunition shot;
    shot.Create(c.kind, 30, 1000, 1000, 1400, 1000, 2);
    // Kinds 1, 6, 11 and 12 take everything with their id along, while 7, 10, 13 and 21 free just
    // their own slot.
    EXPECT_EQ(FlyUntilLanded(shot), c.end) << int(c.kind);
  }
}

TEST_F(AmmunitionTest, AShotWithNowhereToFlyLandsSilentlyAndGoesAtTheNextStep) {
  TVorn_Ammunition shot;
  shot.Create(12, 30, 1000, 1000, 1000, 1000, 2);  // a firecracker keeps its target
  // A landing report is asked for, so the empty queue at the end shows that such a landing
  // suppresses it.
  shot.landReportKind = 1;
  At(0);
  EXPECT_EQ(shot.Step(), ShotEnd::kFlying) << "no time has passed: nothing happens";
  EXPECT_EQ(shot.state, TVorn_Ammunition::kFlying);
  At(20);
  // The landing step still answers kFlying here, and the removal comes one step later, unlike a
  // shot that has flown.
  EXPECT_EQ(shot.Step(), ShotEnd::kFlying);
  EXPECT_EQ(shot.state, TVorn_Ammunition::kLanded);
  At(40);
  EXPECT_EQ(shot.Step(), ShotEnd::kRemoveById);
  EXPECT_TRUE(TakeRawQueuedRequests().empty());
}

TEST_F(AmmunitionTest, AnArcingShotRunsStraightUnderItsArcToTheTarget) {
  TVorn_AmmuManager manager{RangeTable{}};  // builds the sine table
  TVorn_Ammunition shot;
  shot.Create(13, 45, 0, 0, 300, 400, 5);
  shot.state = TVorn_Ammunition::kArcing;
  EXPECT_EQ(shot.speed, 250);
  EXPECT_EQ(shot.arcMaximum, 333);
  // The way from (0, 0) to (300, 400) is 500 long and takes 2000 ms at speed 250, so 1000 ms is
  // half way: (150, 200) and the full arc height.
  At(1000);
  EXPECT_EQ(shot.Step(), ShotEnd::kFlying);
  EXPECT_EQ(shot.x, 150);
  EXPECT_EQ(shot.y, 200);
  EXPECT_EQ(shot.arcHeight, -333) << "the top of the arc, upwards";
  At(2000);
  EXPECT_EQ(shot.Step(), ShotEnd::kRemoveSelf);
  EXPECT_EQ(shot.x, 300);
  EXPECT_EQ(shot.y, 400);
  EXPECT_EQ(shot.arcHeight, 0);
}

TEST_F(AmmunitionTest, TheSideTestNamesBothSidesAndTheLine) {
  TVorn_Ammunition shot;
  shot.SetLine(0, 0, 100, 0);
  // The line runs to the right along y 0: a point above it gives 1, one below it -1. The last
  // point lies beyond the end at x 100 and still counts as on the line, so the test uses the
  // endless line and not the segment.
  EXPECT_EQ(shot.SideOf(50, -10), 1);
  EXPECT_EQ(shot.SideOf(50, 10), -1);
  EXPECT_EQ(shot.SideOf(200, 0), 7);
}

}  // namespace
