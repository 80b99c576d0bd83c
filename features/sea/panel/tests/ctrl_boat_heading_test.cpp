// The panel's headings against the wind, the sine table and the sailing power.
#include <gtest/gtest.h>

#include "features/sea/panel/tests/panel_fixture.h"
#include "ui/wb_button.h"

namespace {

using HeadingTest = PanelTest;

// Sectors count down as the angle grows, in steps of about 45 degrees. Sector 0 lies across the
// top of the circle, from 339 through 360 and 0 to 23. The rows stand mostly at the borders, and
// 361, past the full circle, gives 8.
TEST_F(HeadingTest, WindAnglesFallInTheirSectors) {
  struct Case {
    uint16_t angle;
    uint8_t sector;
  };
  for (const Case& c :
       {Case{0, 0}, Case{23, 0}, Case{24, 7}, Case{68, 7}, Case{69, 6}, Case{113, 6}, Case{114, 5},
        Case{159, 4}, Case{204, 3}, Case{249, 2}, Case{293, 2}, Case{294, 1}, Case{338, 1},
        Case{339, 0}, Case{360, 0}, Case{361, 8}}) {
    Panel().SetWindAngle(c.angle);
    EXPECT_EQ(Panel().WindSector, c.sector) << c.angle;
  }
}

// A heading that the wind forbids is turned half round, 8 of the 16 headings: in sector 0 heading
// 6 becomes 14 and 13 becomes 5, while their neighbours 5 and 14 stay. Sector 8 turns nothing.
TEST_F(HeadingTest, EachWindSectorTurnsItsHeadingsAround) {
  struct Case {
    uint8_t sector, heading, taken;
  };
  for (const Case& c :
       {Case{0, 6, 14}, Case{0, 5, 5},   Case{0, 13, 5}, Case{0, 14, 14}, Case{1, 4, 12},
        Case{1, 11, 3}, Case{1, 12, 12}, Case{2, 1, 9},  Case{2, 16, 16}, Case{3, 7, 15},
        Case{3, 16, 8}, Case{3, 8, 8},   Case{4, 4, 12}, Case{4, 13, 5},  Case{4, 5, 5},
        Case{5, 2, 10}, Case{5, 11, 3},  Case{6, 9, 1},  Case{6, 8, 8},   Case{7, 7, 15},
        Case{7, 14, 6}, Case{7, 15, 15}, Case{8, 6, 6},  Case{8, 12, 12}}) {
    Panel().WindSector = c.sector;
    EXPECT_EQ(Panel().MirrorHeading(c.heading), c.taken) << int(c.sector) << " " << int(c.heading);
  }
}

// Sixteen headings share the circle at 22.5 degrees each, with heading 1 starting at 90. So 112 is
// still heading 1 and 113 is heading 2. An angle above 360 is wrapped first: 450 becomes 90.
TEST_F(HeadingTest, AnglesGiveTheHeadingWhoseSectorHoldsThem) {
  struct Case {
    int32_t angle;
    uint8_t heading;
  };
  for (const Case& c :
       {Case{90, 1}, Case{112, 1}, Case{113, 2}, Case{180, 5}, Case{337, 11}, Case{338, 12},
        Case{359, 12}, Case{0, 13}, Case{22, 13}, Case{23, 14}, Case{45, 15}, Case{67, 15},
        Case{68, 16}, Case{89, 16}, Case{360, 16}, Case{450, 1}}) {
    EXPECT_EQ(Panel().HeadingOfAngle(c.angle), c.heading) << c.angle;
  }
}

// The table is in whole degrees with two decimals cut off, not rounded, so 271 gives -0.99 and not
// -1. Degrees outside 0 to 360 give 0 and are not wrapped.
TEST_F(HeadingTest, TheSineFollowsItsTableInEveryQuadrant) {
  struct Case {
    int32_t degrees;
    double value;
  };
  for (const Case& c :
       {Case{0, 0}, Case{30, 0.5}, Case{90, 1}, Case{150, 0.5}, Case{210, -0.5}, Case{330, -0.5},
        Case{360, 0}, Case{361, 0}, Case{-1, 0}, Case{271, -0.99}}) {
    EXPECT_DOUBLE_EQ(TVorn_CtrlBoat::Sine(c.degrees), c.value) << c.degrees;
  }
}

TEST_F(HeadingTest, PowerHalvesTheBaseWithoutSailorsRoundingHalvesToEven) {
  Own(kOwnId, 2, 3000, 3000);
  Panel().ComputePower();
  // 27.5 would become 28 under ordinary rounding too; it is the 32 from 32.5 in the next test that
  // shows the rule of rounding to even.
  EXPECT_EQ(Panel().Power, 28) << "55 halved";
  Own(kOwnId, 4, 3000, 3000);
  Panel().ComputePower();
  EXPECT_EQ(Panel().Power, 35);
  // The part sum can be negative and outweigh the base, so the result is held at 0.
  Panel().PartSum = -100;
  Panel().ComputePower();
  EXPECT_EQ(Panel().Power, 0) << "never negative";
}

TEST_F(HeadingTest, SetSailsAddTheWindShareAndRowingTheSailors) {
  Own(kOwnId, 1, 3000, 3000);
  Panel().Supplies[1] = 25;  // sailors
  Panel().SailStrength = {30, 0, 0};
  // Post 1 puts the man on the first mast. SetupMasts works from the crew's posts, so he has to be
  // there before it is called.
  Panel().Crew[0] = {kOwnId, "Cap", 1};
  Panel().SetupMasts();
  EXPECT_EQ(Panel().SailCount, 1);
  EXPECT_EQ(Panel().Sails[0].angle, 180) << "the start angle of heading 5";
  EXPECT_EQ(Panel().Power, 32) << "30 + 2.5 to even";
  // The sail at its full strength of 30, the sailors' 25 / 10 = 2.5 rounded to 2, and the base of
  // 50.
  EXPECT_EQ(Panel().MaxPower, 30 + 2 + 50);
  Panel().SailsFurled = false;
  Panel().SetWindAngle(TVorn_CtrlBoat::kNoWind);
  Panel().ComputePower();
  EXPECT_EQ(Panel().Power, 50) << "no wind, no rowing";
  Panel().SetWindAngle(150);  // 30 degrees from the sail: sine 0.5, 15
  Panel().Rowing = true;
  Panel().ComputePower();
  // Half of the sail's 30 is 15, since the sine is 0.5. With the rowers' 2 and the base of 50 this
  // makes 67.
  EXPECT_EQ(Panel().Power, 15 + 2 + 50);
}

TEST_F(HeadingTest, TheRiggingPicksTheSailSlotOfEachMast) {
  struct Case {
    uint8_t type, mast;
    uint16_t strength;
  };
  for (const Case& c : {Case{2, 1, 20}, Case{7, 3, 20}, Case{4, 1, 10}, Case{6, 2, 30},
                        Case{4, 3, 30}, Case{1, 3, 30}, Case{5, 2, 20}}) {
    Own(kOwnId, c.type, 3000, 3000);
    // The three strengths differ, so the value found on a mast tells which slot it came from: on
    // type 6 the second mast shows 30 and therefore took the third slot.
    Panel().SailStrength = {10, 20, 30};
    Panel().Crew = {};
    Panel().Crew[0] = {kOwnId, "Cap", 1};
    Panel().Crew[1] = {7, "Two", 2};
    Panel().Crew[2] = {8, "Three", 3};
    Panel().SetupMasts();
    EXPECT_EQ(Panel().Sails[size_t(c.mast - 1)].strength, c.strength)
        << int(c.type) << " mast " << int(c.mast);
  }
}

TEST_F(HeadingTest, EnterSendsThePendingHeadingsStartAngle) {
  Panel().HoldsMast = true;
  Panel().OwnMast = 1;
  Panel().SailsFurled = false;
  Panel().SetWindAngle(0);
  Panel().SelectedHeading = 5;
  Panel().TurnRight();
  // Turning right moves 5 to 6. With the wind in sector 0 heading 6 is turned round, so 14 is what
  // waits for confirmation while the selection stays at 6.
  EXPECT_EQ(Panel().SelectedHeading, 6);
  EXPECT_EQ(Panel().PendingHeading, 14);
  EXPECT_TRUE(Panel().HeadingPending);
  Key(platform::kVkReturn);
  // The request holds the man's id, his mast 01 and the angle 17 00, which is 23, the first degree
  // of heading 14.
  EXPECT_EQ(TakeQueuedRequests(), Strings{"9C 11 11 27 00 00 01 17 00"});
  EXPECT_EQ(Panel().CurrentHeading, 14);
  EXPECT_FALSE(Panel().HeadingPending);
  Key(platform::kVkReturn);
  EXPECT_TRUE(TakeQueuedRequests().empty()) << "nothing pending";
}

TEST_F(HeadingTest, FurledSailsRefuseTurningConfirmingAndCancelling) {
  Panel().HoldsMast = true;
  Panel().TurnLeft();
  // Set by hand because the refused turn left nothing pending. Confirming and cancelling are
  // therefore refused for the furled sails and not for want of a heading.
  Panel().HeadingPending = true;
  Panel().ConfirmHeading();
  Panel().CancelHeading();
  EXPECT_EQ(TakeNotices(), Strings(3, "现在是收帆状态"));
  EXPECT_EQ(Panel().SelectedHeading, 5);
  EXPECT_TRUE(TakeQueuedRequests().empty());
}

// Here the turns are ignored without a notice, unlike with furled sails. The sails are set first
// so that this refusal can't be the cause.
TEST_F(HeadingTest, WithoutAMastOrAtPortTheHeadingStays) {
  Panel().SailsFurled = false;
  Panel().TurnLeft();
  EXPECT_EQ(Panel().SelectedHeading, 5) << "no mast post";
  Panel().HoldsMast = true;
  BoatManager->atSea = false;
  Panel().TurnRight();
  EXPECT_EQ(Panel().SelectedHeading, 5) << "in port";
  EXPECT_TRUE(TakeNotices().empty());
}

// Two turns move the selection away from 9, and cancelling goes back to the current heading in one
// step, not turn by turn. The keyboard focus ends on the panel.
TEST_F(HeadingTest, CancelReturnsToTheCurrentHeading) {
  Panel().HoldsMast = true;
  Panel().SailsFurled = false;
  Panel().CurrentHeading = 9;
  Panel().SelectedHeading = 9;
  Panel().TurnLeft();
  Panel().TurnLeft();
  Panel().CancelHeading();
  EXPECT_EQ(Panel().SelectedHeading, 9);
  EXPECT_FALSE(Panel().HeadingPending);
  EXPECT_EQ(MenuHandler->Focus, &Panel());
}

}  // namespace
