// The work areas: which spot a click works on each map, the start refusals, the progress
// requests every 8,000 ms, the growth of the plots and the server's reports.
#include "features/housing/work/map_work.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/now_time.h"
#include "features/housing/housing_answers.h"
#include "gfx/wb_file.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "tests/support/temp_dir.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_cursor.h"
#include "windows/tests/choice_fixture.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/scene/events/rusk_draw.h"

namespace {

using Strings = std::vector<std::string>;
constexpr uint16_t kSpotAxe = 45010, kSpotRod = 45001, kSpotPick = 45007, kSpotHoe = 45014,
                   kSpotSeed = 44202;
constexpr int32_t kSpotWorkingCursor = 22;

// One object stands in for both the sea and the shell port. By default no ship sails, every role
// option is 0 and no material is kept; a test changes the three fields to alter that.
struct WorkWorld final : public SeaPort, public ShellPort {
  bool BoatTripUnderWay() const override { return sailing; }
  // Only option 26 follows the field, so code that asked for another option would see 0.
  uint8_t RoleOption(int32_t n) const override { return n == 26 ? reportOption : 0; }
  bool KeepsMaterial(uint16_t item) const override {
    return std::find(kept.begin(), kept.end(), item) != kept.end();
  }
  bool sailing = false;
  uint8_t reportOption = 0;
  std::vector<uint16_t> kept;
};

// Sets up a role with energy on map 1000, a ground drawer and a fresh TRusk_Work. The tests move
// wb_NowTime by hand and read results from the notices, the queued requests and the public fields.
// The members world_ and work_ only point at objects held elsewhere.
class MapWorkTest : public ChoiceTest {
 protected:
  void SetUp() override {
    ChoiceTest::SetUp();
    world_ = &LayerAnswer<SeaPort, ShellPort>(std::make_unique<WorkWorld>());
    Cursor.Create();
    savedDataRoot_ = DataRoot;
    // The root must point to the temporary folder before GroundDrawer is created, as its archives
    // are opened under this path.
    DataRoot = data_.Path();
    data_.MakeDir("pic");  // the ground drawer opens its archives here
    data_.MakeDir("dat");
    GroundDrawer.Create();
    work_ = &MapWork.Create();
    role_->roleId = kOwnId;
    role_->jing = 100;
    // The clock must not start at 0, because OwnStart and PlotsLast use 0 to mean that no interval
    // has begun.
    wb_NowTime = 100000;
    OnMap(1000);
    // Drops whatever the setup queued, so that each test sees only its own requests.
    TakeQueuedRequests();
  }
  void TearDown() override {
    wb_NowTime = 0;
    ChoiceTest::TearDown();
    DataRoot = savedDataRoot_;
  }

  void OnMap(uint16_t map) { GetOwnMan()->SetMap(map); }
  // The ground drawer's kind under the mouse, and the plot it picked.
  void Under(int32_t kind, int32_t plot = 0) {
    // Plot 0 means that none is picked, which is what the default argument gives for trees,
    // fishing and mining.
    GroundDrawer->pickedKind = kind;
    GroundDrawer->pickedIndex = plot;
  }
  // The requests, those with a sequence value ([90], [92]) without it and the check byte.
  static Strings Requests() {
    Strings out;
    for (const std::string& hex : TakeQueuedRequests()) {
      // The hexadecimal text has three characters a byte. Keeping the first 3 and resuming at 15
      // skips four bytes, and the length of size - 18 also drops the last one. A 14-byte request
      // of 41 characters thus keeps "5A " and 23 more, which are eight bytes. Sowing requests, 5B,
      // pass unchanged.
      const bool guarded = hex.rfind("5A", 0) == 0 || hex.rfind("5C", 0) == 0;
      out.push_back(guarded ? hex.substr(0, 3) + hex.substr(15, hex.size() - 18) : hex);
    }
    return out;
  }
  // A tool started at the point and working: the cursor the role shows while it works.
  void Working(int32_t kind, uint16_t tool, int32_t x, int32_t y, int32_t plot = 0) {
    Under(kind, plot);
    // Value 7 and slot 3 come back as "07 00 03" at the end of later progress requests. A failed
    // assertion here ends only this helper, not the test that called it.
    ASSERT_TRUE(work_->StartWorkAt(x, y, tool, 7, 3));
    // TickWork stops the work when the cursor is not the working one, so the helper sets it by
    // hand.
    Cursor->Kind = kSpotWorkingCursor;
    role_->workKind = 5;
    // The start notice and start request are thrown away, leaving only what the ticks cause.
    Notices();
    TakeQueuedRequests();
  }

  static constexpr int32_t kOwnId = 700;
  TempDir data_;
  std::string savedDataRoot_;
  WorkWorld* world_ = nullptr;
  TRusk_Work* work_ = nullptr;
};

// A spot's rectangle is not enough for a match: the map decides which run of spot numbers is
// tried. The last row asks for kind 7 at a point where fishing finds spot 46, and an unknown kind
// must find nothing.
TEST_F(MapWorkTest, EachMapReachesItsOwnRunOfSpots) {
  const struct {
    uint16_t map;
    int32_t kind, x, y, spot;
  } cases[] = {
      {9122, 1, 600, 600, 57},     // inside tree spots 41 and 57: only 57 is tried
      {9122, 1, 200, 100, -1},     // tree spot 41 alone
      {9122, 2, 500, 600, 44},     // fishing there tries 41-45
      {9123, 3, 200, 200, 60},     // mining spot 60 only
      {9123, 3, 1000, 500, -1},    // mining spot 41
      {9000, 2, 7100, 3100, 46},   // fishing 42-46
      {9000, 2, 9100, 7300, -1},   // 47 lies beyond the run
      {9350, 2, 5000, 200, 53},    // 50-59 stops at the table's 53
      {9350, 1, 600, 600, 57},     // and at 57 for trees
      {12000, 3, 2500, 200, 56},   // maps 12xxx reach mining spots 56-60
      {11000, 1, 9023, 3600, 53},  // tree spot 53 ends at 9,024
      {11000, 1, 9024, 3600, -1},  // the right edge is outside
      {1000, 1, 7500, 2731, 1},    // the left and top edges are inside
      {1000, 1, 7600, 3248, -1},   // the bottom edge is outside
      {5000, 1, 0, 0, -1},         // tree spot 22 has no rectangle
      {9000, 7, 7100, 3100, -1},
  };
  for (const auto& c : cases) {
    // The lookup takes no map argument but reads it from the own character, so the map is set
    // before each call.
    OnMap(c.map);
    EXPECT_EQ(work_->FindWorkSpot(c.x, c.y, c.kind), c.spot) << c.map << " " << c.kind;
  }
}

// For kind 4 the point is ignored, hence the zeros. Plot 6 stays under the mouse throughout, and
// workState 1 makes the 9 in workValue win over it.
TEST_F(MapWorkTest, AFarmingLookupNamesThePlotUnderTheMouseOrTheOneFarmedAutomatically) {
  Under(4, 6);
  EXPECT_EQ(work_->FindWorkSpot(0, 0, 4), 6);
  role_->workState = 1;
  role_->workValue = 9;
  EXPECT_EQ(work_->FindWorkSpot(0, 0, 4), 9);
}

// Neighbouring ids need not share a kind: 59630 is a seed and 59631 is nothing, and 45010 chops
// trees while 45011 has no work.
TEST_F(MapWorkTest, ToolsAndSeedsHaveTheirWorkKinds) {
  const struct {
    uint16_t item;
    int32_t kind;
  } cases[] = {{45010, 1}, {45423, 1}, {45002, 2}, {45425, 2}, {45421, 3}, {16121, 4},
               {44226, 4}, {59630, 4}, {59631, 0}, {55048, 4}, {45428, 5}, {45011, 0}};
  for (const auto& c : cases) EXPECT_EQ(WorkKindOfItem(c.item), c.kind) << c.item;
}

TEST_F(MapWorkTest, AToolClickSendsTheStartOfItsKind) {
  OnMap(9122);
  Under(1);
  EXPECT_TRUE(work_->StartWorkAt(600, 600, kSpotAxe, 0x0102, 3));
  EXPECT_EQ(Notices(), Strings{"砍树..."});
  // After 5A come 01 for a start, kind 1, spot 57 as 39, tool 45010 as D2 AF with the low byte
  // first, value 0x0102 as 02 01, and slot 3.
  EXPECT_EQ(Requests(), Strings{"5A 01 01 39 D2 AF 02 01 03"});
  EXPECT_EQ(work_->WorkType, 1);
  EXPECT_EQ(work_->CurrentSpot, 57);

  Under(4, 5);
  EXPECT_TRUE(work_->StartWorkAt(0, 0, kSpotSeed, 0, 0));
  EXPECT_EQ(Notices(), Strings{"播种..."});
  // Sowing names only the plot and the seed, 44202 as AA AC; the value and the slot are not sent.
  EXPECT_EQ(Requests(), Strings{"5B 05 AA AC"});

  // A hoe is refused on an empty plot, so the seed is put there by hand before farming starts.
  work_->Spots[5].Item = kSpotSeed;
  role_->jing = 0;  // farming asks for no energy
  EXPECT_TRUE(work_->StartWorkAt(0, 0, kSpotHoe, 9, 2));
  EXPECT_EQ(Notices(), Strings{"耕种..."});
  // Here the plot comes before the 01 for a start, the other way round from 5A, where the spot
  // follows the action and kind.
  EXPECT_EQ(Requests(), Strings{"5C 05 01 D6 AF 09 00 02"});
}

// The point 7600, 3000 lies in a tree spot of map 1000, so the rod and the hoe fail there because
// their kind does not match the ground, not for want of a spot. Plots 0 and 21 are the values just
// outside the valid range.
TEST_F(MapWorkTest, RefusedClicksSendNothing) {
  const struct {
    const char* what;
    int32_t under, plot;
    uint16_t tool;
    int32_t x, y;
    const char* notice;
  } cases[] = {
      {"no kind under the mouse", -1, 0, kSpotAxe, 7600, 3000, nullptr},
      {"a rod over trees", 1, 0, kSpotRod, 7600, 3000, nullptr},
      {"a hoe over trees", 1, 0, kSpotHoe, 7600, 3000, nullptr},
      {"an axe on no spot", 1, 0, kSpotAxe, 100, 100, nullptr},
      {"an empty plot farmed", 4, 5, kSpotHoe, 0, 0, nullptr},
      {"a plot beyond 20", 4, 21, kSpotSeed, 0, 0, nullptr},
      {"no plot picked", 4, 0, kSpotSeed, 0, 0, nullptr},
  };
  for (const auto& c : cases) {
    Under(c.under, c.plot);
    EXPECT_FALSE(work_->StartWorkAt(c.x, c.y, c.tool, 0, 0)) << c.what;
    EXPECT_TRUE(Notices().empty()) << c.what;
    EXPECT_TRUE(Requests().empty()) << c.what;
  }
}

TEST_F(MapWorkTest, TheEnergyLimitIsThirtyLessAnEighthOfStrengthAndConstitution) {
  role_->strength = 100;
  role_->constitution = 60;  // 30 - 160 / 8 = 10
  Under(1);
  role_->jing = 9;
  // Automatic work is switched on so that the refusal has something to cancel. The cancel notice
  // comes before the one about energy, and workState falls to 0.
  role_->workState = 4;
  EXPECT_FALSE(work_->StartWorkAt(7600, 3000, kSpotAxe, 0, 0));
  EXPECT_EQ(Notices(), (Strings{"取消自动", "(精力不足)好..累..喔...."}));
  EXPECT_EQ(role_->workState, 0);
  EXPECT_TRUE(Requests().empty());
  // Energy equal to the limit of 10 is enough; 9 was not.
  role_->jing = 10;
  EXPECT_TRUE(work_->StartWorkAt(7600, 3000, kSpotAxe, 0, 0));
  EXPECT_EQ(Requests().size(), 1u);
}

TEST_F(MapWorkTest, TheLevelSpotsAskForAMasteredPractice) {
  OnMap(12000);
  Under(1);
  EXPECT_FALSE(work_->StartWorkAt(5300, 8600, kSpotAxe, 0, 0));  // tree spot 56
  EXPECT_EQ(Notices(), Strings{"等级不足 无法在此工作区工作"});
  // The same click passes once this record is in place, so the record alone lifts the refusal.
  role_->practiceRecords[9] = {4, 1, 100, 0};
  EXPECT_TRUE(work_->StartWorkAt(5300, 8600, kSpotAxe, 0, 0));

  Under(3);
  // Clears the notice of the chopping that has just started, so that the next check sees only the
  // mining refusal.
  Notices();
  EXPECT_FALSE(work_->StartWorkAt(100, 100, kSpotPick, 0, 0));  // mining spot 59
  EXPECT_EQ(Notices(), Strings{"等级不足 无法在此工作区工作"});
  // The record that opened tree spot 56 did not help at mining spot 59; the waiver does.
  work_->MineLevelWaived = 1;
  EXPECT_TRUE(work_->StartWorkAt(100, 100, kSpotPick, 0, 0));
  EXPECT_EQ(work_->CurrentSpot, 59);
}

// No spot holds the point 1, 1, yet the start goes out with spot 0, both in CurrentSpot and in the
// request's fourth byte.
TEST_F(MapWorkTest, FishingFromASailingShipNeedsNoSpot) {
  world_->sailing = true;
  Under(2);
  EXPECT_TRUE(work_->StartWorkAt(1, 1, kSpotRod, 0, 0));
  EXPECT_EQ(work_->CurrentSpot, 0);
  EXPECT_EQ(Requests(), Strings{"5A 01 02 00 C9 AF 00 00 00"});
}

TEST_F(MapWorkTest, AProgressRequestGoesOutAfterEachFullEightSeconds) {
  Working(1, kSpotAxe, 7600, 3000);
  // The first tick only marks the start of the interval and sends nothing.
  work_->TickWork(kSpotAxe, 7, 3);  // the interval begins
  // The limit is strict: after exactly 8,000 ms nothing is sent. One more millisecond sends the
  // request, with 02 for progress, and the 1 ms beyond the limit is carried over.
  wb_NowTime += 8000;
  work_->TickWork(kSpotAxe, 7, 3);
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(work_->ShownKind, 1);
  wb_NowTime += 1;
  work_->TickWork(kSpotAxe, 7, 3);
  EXPECT_EQ(Requests(), Strings{"5A 02 01 01 D2 AF 07 00 03"});
  EXPECT_EQ(work_->OwnCarry, 1u);
  wb_NowTime += 8000 + 3000;  // a tick 3,000 ms late keeps 2,000 of it
  work_->TickWork(kSpotAxe, 7, 3);
  EXPECT_EQ(Requests().size(), 1u);
  EXPECT_EQ(work_->OwnCarry, 2000u);
}

TEST_F(MapWorkTest, WorkStopsWhenTheCursorChangesOrTheEnergyRunsOut) {
  Working(1, kSpotAxe, 7600, 3000);
  Cursor->Kind = 20;
  work_->TickWork(kSpotAxe, 7, 3);
  // A stop is action 03 with every other field zero, whatever kind or spot was being worked.
  EXPECT_EQ(Requests(), Strings{"5A 03 00 00 00 00 00 00 00"});
  EXPECT_EQ(role_->workKind, 0);

  // The first stop ended the work, so it is started afresh. Energy is taken away only afterwards,
  // because a start would be refused without it.
  Working(1, kSpotAxe, 7600, 3000);
  role_->jing = 0;
  work_->TickWork(kSpotAxe, 7, 3);
  EXPECT_EQ(Notices(), Strings{"(精力不足)好..累..喔...."});
  EXPECT_EQ(Requests(), Strings{"5A 03 00 00 00 00 00 00 00"});
  EXPECT_EQ(Cursor->Kind, 0);
  EXPECT_EQ(work_->ShownKind, 0);
}

// The plot begins at stage 4. Exactly 4,000 ms take it to stage 5, where 1,000 ms more are not
// enough and 1,001 finish it. The growth step therefore counts at its limit, while the finish
// needs to pass its own.
TEST_F(MapWorkTest, TheOwnPlotIsDoneJustAfterStageFive) {
  work_->Spots[3] = {kOwnId, kSpotSeed, 4, 0};
  Working(4, kSpotHoe, 0, 0, 3);
  work_->TickWork(kSpotHoe, 7, 3);
  wb_NowTime += 4000;
  work_->TickWork(kSpotHoe, 7, 3);
  EXPECT_EQ(work_->Spots[3].State, 5);
  wb_NowTime += 1000;
  work_->TickWork(kSpotHoe, 7, 3);
  EXPECT_EQ(work_->Spots[3].State, 5);
  EXPECT_EQ(work_->Spots[3].Timer, 1000u);
  EXPECT_TRUE(Requests().empty());
  wb_NowTime += 1;
  work_->TickWork(kSpotHoe, 7, 3);
  // The 02 after plot 3 reports the farming as done, where a start has 01. The plot is emptied
  // locally in the same tick.
  EXPECT_EQ(Requests(), Strings{"5C 03 02 D6 AF 07 00 03"});
  EXPECT_EQ(work_->Spots[3].Item, 0);
  EXPECT_EQ(work_->Spots[3].State, 0);
  EXPECT_EQ(work_->CurrentSpot, 0);
  EXPECT_EQ(role_->workKind, 0);
  // The kind shown outlasts the work, since the failure texts still need it. It is the ground's
  // kind 4, not the hoe's own kind 5.
  EXPECT_EQ(work_->ShownKind, 4);
}

TEST_F(MapWorkTest, OtherPlotsGrowAStageEveryFourSecondsButPlotTwentyNever) {
  // Stage 2 with a timer of 1 is a growing plot. Plot 20 gets the same values, so only its number
  // can explain why it stays behind.
  for (int32_t p : {1, 2, 3, 20}) work_->Spots[size_t(p)] = {1, kSpotSeed, 2, 1};
  work_->Spots[4] = {1, kSpotSeed, 1, 0};  // sown, not yet growing
  // Makes plot 2 the own one, which TickOtherPlots must skip because TickOwnPlot grows it.
  work_->CurrentSpot = 2;
  // The first call only notes the time, as PlotsLast is still 0; growth is measured from here.
  work_->TickOtherPlots();
  wb_NowTime += 4000;
  work_->TickOtherPlots();
  EXPECT_EQ(work_->Spots[1].State, 3);
  EXPECT_EQ(work_->Spots[2].State, 2);  // the own plot
  EXPECT_EQ(work_->Spots[3].State, 3);
  EXPECT_EQ(work_->Spots[4].State, 1);
  EXPECT_EQ(work_->Spots[20].State, 2);
  // Despite its name, this call lets the sown plot 4 begin to grow, which it did not do in the
  // tick before.
  work_->MarkSpotFinished(4);
  // One late tick makes up for several stages: 16,000 ms take plot 4 from 1 to 5, while plot 1,
  // already at 3, passes 5 and is done.
  wb_NowTime += 4000 * 4;
  work_->TickOtherPlots();
  EXPECT_EQ(work_->Spots[1].State, 0);  // past stage 5: done
  EXPECT_EQ(work_->Spots[4].State, 5);
  EXPECT_EQ(work_->Spots[20].State, 2);
}

TEST_F(MapWorkTest, TheServerSetsPlotsButNotAChildsSownOne) {
  // An id above 30,000,000 is a child's. While its seed is in the plot, the state report that
  // follows is ignored, including its different item.
  work_->SetSpotWorker(30000001, 2, kSpotSeed);
  work_->SetSpotState(2, 4, 9, 44203);
  EXPECT_EQ(work_->Spots[2].State, 1);
  EXPECT_EQ(work_->Spots[2].Item, kSpotSeed);
  work_->SetSpotBusy(2, 0);  // the child stops: the plot is empty
  EXPECT_EQ(work_->Spots[2].Item, 0);
  // The same report as before is accepted now that the plot is empty, and its 9 seconds are stored
  // as 9,000 ms.
  work_->SetSpotState(2, 4, 9, 44203);
  EXPECT_EQ(work_->Spots[2].State, 4);
  EXPECT_EQ(work_->Spots[2].Timer, 9000u);
  // 30,000,000 itself is not a child's id, so the server may set this plot.
  work_->SetSpotWorker(30000000, 3, kSpotSeed);
  work_->SetSpotState(3, 3, 1, kSpotSeed);
  EXPECT_EQ(work_->Spots[3].State, 3);
  // Plots outside 1 .. 20 are skipped.
  work_->SetSpotState(21, 3, 1, kSpotSeed);
  // Index 0 exists in the array but is no plot, so a report that names it must leave the entry
  // untouched.
  work_->SetSpotBusy(0, 3);
  EXPECT_EQ(work_->Spots[0].State, 0);
}

// The report's worker decides. With the own id it uses up one of the two seeds, ends the picking
// mode and makes plot 7 current; with id 55 it fills plot 8 and changes none of these.
TEST_F(MapWorkTest, TheOwnSowingTakesOneSeedAndMakesThePlotCurrent) {
  Define(kSpotSeed, "seed", 34);
  role_->AddItem(kSpotSeed, 0, 0, 0);
  role_->AddItem(kSpotSeed, 0, 0, 0);
  GroundDrawer->workPickMode = true;
  work_->SetSpotWorker(kOwnId, 7, kSpotSeed);
  EXPECT_EQ(work_->CurrentSpot, 7);
  EXPECT_EQ(role_->CountItemById(kSpotSeed), 1);
  EXPECT_FALSE(GroundDrawer->workPickMode);
  work_->SetSpotWorker(55, 8, kSpotSeed);
  EXPECT_EQ(work_->CurrentSpot, 7);
  EXPECT_EQ(work_->Spots[8].Worker, 55u);
  EXPECT_EQ(role_->CountItemById(kSpotSeed), 1);
}

TEST_F(MapWorkTest, ASpentSpotEndsTheOwnWorkMarks) {
  work_->SetSpotAvailable(1, 57, true);
  work_->SetSpotAvailable(3, 60, true);
  // Index 54 is past the 53 fishing spots and kind 4 has no table. Both reports are ignored, and
  // reading them back gives false.
  work_->SetSpotAvailable(2, 54, true);  // beyond the fishing table
  work_->SetSpotAvailable(4, 1, true);
  EXPECT_TRUE(work_->SpotAvailable(1, 57));
  EXPECT_TRUE(work_->SpotAvailable(3, 60));
  EXPECT_FALSE(work_->SpotAvailable(2, 54));
  EXPECT_FALSE(work_->SpotAvailable(4, 1));
  Cursor->Kind = kSpotWorkingCursor;
  role_->workKind = 5;
  // Clearing the flag also resets the cursor and workKind, although no start was made here and
  // CurrentSpot never named spot 57.
  work_->SetSpotAvailable(1, 57, false);
  EXPECT_FALSE(work_->SpotAvailable(1, 57));
  EXPECT_EQ(Cursor->Kind, 0);
  EXPECT_EQ(role_->workKind, 0);
}

TEST_F(MapWorkTest, AGatheredKeptMaterialIsReportedOnlyFromAutomaticOrObjectWork) {
  Define(40101, "wood", 20);
  world_->reportOption = 1;
  world_->kept = {40101};
  // With neither automatic nor object work on, the two pieces go into the bag even though the
  // material is on the kept list.
  work_->ApplyWorkResult(40101, 2, 3, 4, 500);
  EXPECT_EQ(role_->CountItemById(40101), 2);
  EXPECT_EQ(role_->lifeSkills[3].level, 4);
  EXPECT_EQ(role_->lifeSkills[3].exp, 500);
  EXPECT_TRUE(Requests().empty());

  role_->workState = 2;
  // Automatic work now sends a report instead of adding the items, so the count stays at 2. Item
  // 40101 travels as A5 9C, and the amount as 02 00 at the end.
  work_->ApplyWorkResult(40101, 2, 3, 5, 600);
  EXPECT_EQ(role_->CountItemById(40101), 2);
  EXPECT_EQ(Requests(), Strings{"99 23 A5 9C 00 00 00 02 00"});
  role_->workState = 0;
  Cursor->SkillWorkMode = 2;
  work_->ApplyWorkResult(40101, 1, 3, 5, 600);
  EXPECT_EQ(Requests().size(), 1u);
  // Off the kept list the item goes into the bag again, although SkillWorkMode is still 2: 2 and 1
  // make 3.
  world_->kept.clear();
  work_->ApplyWorkResult(40101, 1, 3, 5, 600);
  EXPECT_EQ(role_->CountItemById(40101), 3);
}

TEST_F(MapWorkTest, ResetsLeaveNoIntervalRunning) {
  Working(1, kSpotAxe, 7600, 3000);
  work_->TickWork(kSpotAxe, 7, 3);
  // The reset is silent. The only request seen afterwards is the one StopWork sends, which goes
  // out even with no interval running.
  work_->ResetWorkTimer();
  EXPECT_EQ(work_->WorkType, -1);
  EXPECT_EQ(work_->OwnStart, 0u);
  work_->StopWork();
  EXPECT_EQ(Requests(), Strings{"5A 03 00 00 00 00 00 00 00"});
}

// The housing answers reach the one work-areas object, made and freed with the scene: its shown
// kind for the failure texts (reset by the composition windows), the plots and flags the ground
// drawer reads, and the mining level a resumed tool work waives; without it they answer none.
TEST(MapWorkAnswersTest, TheAnswersReachTheOneWorkAreasObject) {
  InstallHousingAnswers();
  HousingPort& port = Reach<HousingPort>();
  // Asked before the work area exists, the port gives its empty answers of -1 and false.
  EXPECT_EQ(port.FindWorkAreaSpot(0, 0, 1), -1);
  EXPECT_FALSE(port.StartWorkAt(0, 0, kSpotAxe, 0, 0));
  port.CreateWorkArea();
  ASSERT_TRUE(MapWork);
  port.SetSpotBusy(4, 3);
  // The worker report comes after the busy one and sets the plot back to state 1, sown, so the 3
  // from before is gone.
  port.SetSpotWorker(9, 4, kSpotSeed);
  EXPECT_EQ(port.Plot(4).state, 1);
  EXPECT_EQ(port.Plot(4).item, kSpotSeed);
  // A plot number out of range gives an empty record, so callers need no null check.
  EXPECT_EQ(port.Plot(21).item, 0);
  port.SetSpotAvailable(2, 9, true);
  EXPECT_TRUE(port.WorkSpotFlag(2, 9));
  EXPECT_FALSE(port.WorkSpotFlag(1, 9));
  // No plot is current here, yet the tick still sets the shown kind to 4, which the reset then
  // clears.
  port.TickOwnPlot(kSpotHoe, 0, 0);
  EXPECT_EQ(port.CurrentWorkKind(), 4);
  port.ResetMapWork();
  EXPECT_EQ(port.CurrentWorkKind(), 0);
  port.SetWorkResumeFlag();
  EXPECT_EQ(MapWork->MineLevelWaived, 1);
  port.FreeWorkArea();
  EXPECT_FALSE(MapWork);
  // This test uses no fixture, so it has to free the globals itself or the next test would inherit
  // them.
  FreeAllGlobals();
}

}  // namespace
