// Loading, aiming and firing the own cannon, and choosing and spending ammunition.
#include <gtest/gtest.h>

#include "features/sea/panel/tests/panel_fixture.h"
#include "features/sea/time_bar.h"
#include "ui/ports/sea_port.h"
#include "ui/text_input_form.h"

namespace {

using CannonTest = PanelTest;

// The same key is pressed under changing conditions: no ammunition, the harbour's safe area, then
// open sea, where the request goes out. After the ship's id the request carries the cabin counted
// from 1, so post 12 gives 03.
TEST_F(CannonTest, LoadingWantsAmmunitionAndOpenSea) {
  Panel().HoldsCannon = true;
  Panel().OwnCannonPost = 12;
  Key('C');
  EXPECT_EQ(TakeNotices(), Strings{"弹药用尽了"});
  ManTheCannon(12);
  Own(kOwnId, 2, 1300, 4800);  // the harbour's safe area of map 9804
  Key('C');
  EXPECT_EQ(TakeNotices(), Strings{"船只在安全区域不能发炮"});
  Own(kOwnId, 2, 3000, 3000);
  Key('C');
  EXPECT_EQ(TakeQueuedRequests(), Strings{"9C 1E 11 27 00 00 03 02"});
  Panel().StartReloadBar(3);
  // Loading is cleared by hand to show that the running bar alone is enough to block another load.
  Panel().Loading = false;
  Key('C');
  EXPECT_TRUE(TakeQueuedRequests().empty()) << "a reload bar runs";
}

// A bar started with 3 fills in 3000 ms, so the press after 2000 does nothing and the one after
// 3000 changes the cursor and removes the bar. The editor's 0 is outside the range and becomes 45,
// sent as 2D.
TEST_F(CannonTest, AimingWaitsForAFullBarThenFiresAtTheClick) {
  ManTheCannon(10);
  Panel().CannonKind = 3;
  Panel().AngleEditor->SetText("0");
  Key(platform::kVkSpace);
  EXPECT_NE(Cursor->Kind, 46) << "no bar";
  Panel().StartReloadBar(3);
  EXPECT_TRUE(Panel().Loading);
  wb_NowTime += 2000;
  Key(platform::kVkSpace);
  EXPECT_NE(Cursor->Kind, 46) << "the bar is not full";
  wb_NowTime += 1000;
  Key(platform::kVkSpace);
  EXPECT_EQ(Cursor->Kind, 46);
  EXPECT_FALSE(Panel().ReloadBar);
  EXPECT_EQ(Panel().AngleEditor->RawText, "45");
  Reach<SeaPort>().ClearSailingFireFlag();
  Reach<SeaPort>().FireCannon(0x0123, 0x0456);
  // After the ship's id come cabin 1 for post 10, x and y as two little-endian bytes each, the
  // angle and the cannon kind 3.
  EXPECT_EQ(TakeQueuedRequests(), Strings{"9C 1F 11 27 00 00 01 23 01 56 04 2D 03"});
  EXPECT_FALSE(Panel().Loading);
}

// A press changes the angle by one and stops at 15 and 85; an empty field stays empty.
TEST_F(CannonTest, TheFiringAngleStaysWithinFifteenAndEightyFive) {
  struct Case {
    const char* text;
    uint16_t key;
    const char* after;
  };
  for (const Case& c : {Case{"84", 'W', "85"}, Case{"85", 'W', "85"}, Case{"16", 'S', "15"},
                        Case{"15", 'S', "15"}, Case{"", 'W', ""}}) {
    Panel().AngleEditor->SetText(c.text);
    Key(c.key);
    EXPECT_EQ(Panel().AngleEditor->RawText, c.after) << c.text << " " << char(c.key);
  }
}

TEST_F(CannonTest, OutOfRangeAnglesFireAtFortyFive) {
  for (const char* text : {"", "0", "14", "86", "60"}) {
    ManTheCannon(10);
    Panel().AngleEditor->SetText(text);
    Panel().StartReloadBar(1);
    // The bar must be full before Aim sets the angle, and a bar of 1 takes 1000 ms.
    wb_NowTime += 1000;
    // Puts back the cursor that aiming in the previous case may have changed.
    Cursor->SetCursorKind(0);
    Panel().Aim();
    EXPECT_EQ(Panel().FiringAngle, std::string(text) == "60" ? 60 : 45) << text;
  }
}

// The supply of kind k stands at index k + 1, so the 4, 2 and 1 belong to kinds 1, 4 and 6. Steps
// pass over kinds with no supply, and the second of the two calls at the upper end finds nothing
// beyond 6.
TEST_F(CannonTest, PreviousAndNextSkipEmptyKindsAndStopAtTheEnds) {
  Panel().HoldsCannon = true;
  Panel().Supplies = {0, 0, 4, 0, 0, 2, 0, 1};  // kinds 1, 4 and 6
  Panel().SelectFirstAmmunition();
  EXPECT_EQ(Panel().AmmunitionKind, 1);
  Panel().PreviousAmmunition();
  EXPECT_EQ(Panel().AmmunitionKind, 1);
  Panel().NextAmmunition();
  EXPECT_EQ(Panel().AmmunitionKind, 4);
  EXPECT_EQ(Panel().AmmunitionCell.left, 122);
  EXPECT_EQ(Panel().AmmunitionCell.top, 26);
  Panel().NextAmmunition();
  Panel().NextAmmunition();
  EXPECT_EQ(Panel().AmmunitionKind, 6);
  Panel().PreviousAmmunition();
  EXPECT_EQ(Panel().AmmunitionKind, 4);
  Panel().Loading = true;
  Panel().PreviousAmmunition();
  EXPECT_EQ(Panel().AmmunitionKind, 4) << "while loading";
}

// Kind 2 has one piece and kind 6 has two. Spending the first empties kind 2 and moves the choice
// to 6, while the shown count falls from 3 to 2.
TEST_F(CannonTest, SpendingTheLastPieceSelectsTheFirstKindLeft) {
  Panel().Supplies = {0, 0, 0, 1, 0, 0, 0, 2};
  Panel().ShownAmmunition = 3;
  Panel().SelectFirstAmmunition();
  EXPECT_EQ(Panel().AmmunitionKind, 2);
  Panel().SpendAmmunition(2);
  EXPECT_EQ(Panel().AmmunitionKind, 6);
  EXPECT_EQ(Panel().ShownAmmunition, 2);
  // Kinds 0 and 7 lie just outside the valid range; both calls must leave the two pieces of kind 6
  // for the last steps, which use them up.
  Panel().SpendAmmunition(0);
  Panel().SpendAmmunition(7);
  EXPECT_EQ(Panel().Supplies[1], 0) << "no kind 0 spends the sailors";
  Panel().SpendAmmunition(6);
  Panel().SpendAmmunition(6);
  EXPECT_FALSE(Panel().HasAmmunition);
  EXPECT_EQ(Panel().ShownAmmunition, 0);
}

}  // namespace
