/*
 * Checks the world map window: paging with the arrows, following the own man's map, blinking,
 * marks, the found person and the change to the small map. The fixture builds the menu handler,
 * scene controller, own man and role and shows the window, so a test places the man with PutOwnMan
 * and calls Draw to move the window's state on. The anchor tests need none of that and call the
 * position functions with plain numbers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/globals.h"
#include "tests/support/port_layers.h"
#include "ui/kit_clock.h"
#include "ui/ports/scene_port.h"
#include "ui/wb_menu.h"
#include "windows/chat/maps/small_map_form.h"
#include "windows/chat/maps/world_map_anchors.h"
#include "windows/chat/maps/world_map_form.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

namespace {

// Answers each question with a ride position, so whether the man counts as riding depends on the
// role alone.
struct FakeRide final : public ScenePort {
  bool OwnRidePosition(int32_t& x, int32_t& y) const override {
    x = rideX;
    y = rideY;
    return true;
  }
  int32_t rideX = 0, rideY = 0;
};

class WorldMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MenuHandler.Create();
    SceneCtrl.Create();
    ManManager.Create(7).AddOwnMan();
    wb_Role1.Create();
    MenuHandler->AddForm(&WorldMapForm.Create());
    // The draws need a visible window; a hidden one drops its navigation instead.
    MenuHandler->ShowForm(WorldMapForm.get(), true);
  }
  void TearDown() override {
    FreeAllGlobals();
    // Set back by hand so that a clock moved by one test does not reach the next.
    MainLoopClock = 0;
  }
  // The tests pass scene mode 0 with map 1000, 1 with scene maps, and 2 for a battle.
  static void PutOwnMan(uint16_t map, int32_t x, int32_t y, uint8_t sceneMode) {
    Twb_Man* own = GetOwnMan();
    own->SetMap(map);
    own->SetX(x);
    own->SetY(y);
    SceneCtrl->sceneMode = sceneMode;
  }
  TRusk_MapForm& Map() { return *WorldMapForm; }
  void Draw() { Map().Draw(*MenuHandler); }
};

TEST_F(WorldMapTest, ArrowsMoveThePageWithinTheWorldPicture) {
  struct Case {
    WorldMapPage from;
    void (TRusk_MapForm::*press)();
    int32_t presses;
    WorldMapPage to;
    bool navigated;
  };
  // Two kinds of stop are told apart. A refused arrow, as right from (0, 1), leaves page and flag
  // alone, while one at the edge of the picture, as right from (3, 1), keeps the page but still
  // sets Navigated.
  const Case cases[] = {
      {{0, 1}, &TRusk_MapForm::PageRight, 1, {0, 1}, false},
      {{2, -2}, &TRusk_MapForm::PageRight, 1, {2, -2}, false},
      {{2, -1}, &TRusk_MapForm::PageRight, 1, {2, -1}, false},
      {{2, 1}, &TRusk_MapForm::PageRight, 1, {3, 1}, true},
      {{-1, 1}, &TRusk_MapForm::PageRight, 1, {0, 1}, true},
      {{2, -2}, &TRusk_MapForm::PageLeft, 1, {2, -2}, false},
      {{2, -1}, &TRusk_MapForm::PageLeft, 1, {2, -1}, false},
      {{2, 1}, &TRusk_MapForm::PageLeft, 1, {2, 1}, false},
      {{3, 0}, &TRusk_MapForm::PageUp, 1, {3, 0}, true},
      {{0, 0}, &TRusk_MapForm::PageUp, 2, {0, -1}, true},
      {{2, -2}, &TRusk_MapForm::PageDown, 3, {2, 1}, true},
      {{3, 1}, &TRusk_MapForm::PageRight, 1, {3, 1}, true},
      {{1, 0}, &TRusk_MapForm::PageRight, 1, {2, 0}, true},
      {{-1, 0}, &TRusk_MapForm::PageLeft, 1, {-1, 0}, true},
      {{3, 0}, &TRusk_MapForm::PageLeft, 1, {2, 0}, true},
  };
  for (const Case& c : cases) {
    Map().PageCol = c.from.col;
    Map().PageRow = c.from.row;
    // The window is shared by the cases, so the flag has to be cleared for each.
    Map().Navigated = false;
    for (int32_t i = 0; i < c.presses; ++i) (Map().*c.press)();
    EXPECT_EQ((WorldMapPage{Map().PageCol, Map().PageRow}), c.to)
        << c.from.col << "," << c.from.row;
    EXPECT_EQ(Map().Navigated, c.navigated) << c.from.col << "," << c.from.row;
  }
}

TEST_F(WorldMapTest, UpAndDownAreOffOnColumnsThatHaveOneRow) {
  PutOwnMan(1000, 1200, 1008, 0);
  // Keeps Draw on the page set below; otherwise it would follow the own map and replace the
  // column.
  Map().Navigated = true;
  for (const auto& [col, enabled] : {std::pair{1, false}, {-1, false}, {0, true}, {2, true}}) {
    Map().PageCol = col;
    Map().PageRow = col == 1 ? 1 : 0;
    Draw();
    EXPECT_EQ(Map().UpButton->Enabled, enabled) << col;
    EXPECT_EQ(Map().DownButton->Enabled, enabled) << col;
  }
}

TEST_F(WorldMapTest, BattleStopsTheDrawingAndForgetsTheNavigation) {
  PutOwnMan(1000, 1200, 1008, 2);
  Map().Navigated = true;
  const uint8_t phase = Map().BlinkPhase;
  Draw();
  EXPECT_FALSE(Map().Navigated);
  EXPECT_EQ(Map().BlinkPhase, phase);
}

TEST_F(WorldMapTest, FollowsTheOwnMapUntilAnArrowIsPressedAndMarkersBlink) {
  PutOwnMan(1000, 1200, 1008, 0);
  Draw();
  EXPECT_EQ((WorldMapPage{Map().PageCol, Map().PageRow}), (WorldMapPage{1, 0}));
  EXPECT_EQ(Map().BlinkPhase, 1);
  Draw();
  EXPECT_EQ(Map().BlinkPhase, 0);
  Map().PageLeft();
  // Without the recorded navigation this draw would return to column 1.
  Draw();
  EXPECT_EQ(Map().PageCol, 0);
  // Hidden: the navigation is forgotten, the page kept.
  MenuHandler->ShowForm(WorldMapForm.get(), false);
  Draw();
  EXPECT_FALSE(Map().Navigated);
  EXPECT_EQ(Map().PageCol, 0);
}

TEST_F(WorldMapTest, FoundPersonShowsForAMinute) {
  PutOwnMan(1000, 1200, 1008, 0);
  MainLoopClock = 100000;
  // The time becomes 40100, an age of 59900, just under the minute. The clock then moves to
  // 100100, which makes the age exactly 60000, and the record's time is expected to be cleared.
  SceneCtrl->foundPerson = {1000, 10, 10, MainLoopClock - 59900};
  Draw();
  EXPECT_EQ(SceneCtrl->foundPerson.time, 100000u - 59900u);
  MainLoopClock = SceneCtrl->foundPerson.time + 60000;
  Draw();  // the markers' off frame
  Draw();
  EXPECT_EQ(SceneCtrl->foundPerson.time, 0u);
}

TEST_F(WorldMapTest, MarksKeepWholeRecordsUpToTen) {
  // Twelve whole records of 6 bytes and 3 bytes over; the window keeps ten.
  std::vector<uint8_t> records(6 * 12 + 3, 0);
  // Low byte first: 0x19 and 0x05 give 0x0519, which is 1305.
  records[0] = 0x19, records[1] = 0x05, records[2] = 0x10, records[4] = 0x20;  // map 1305
  Map().SetMarks(records.data(), records.size());
  EXPECT_EQ(Map().MarkCount, 10);
  EXPECT_EQ(Map().Marks[0].MapNo, 1305);
  EXPECT_EQ(Map().Marks[0].X, 16);
  EXPECT_EQ(Map().Marks[0].Y, 32);
  // Five bytes are less than one record, so the earlier ten are replaced by none.
  Map().SetMarks(records.data(), 5);
  EXPECT_EQ(Map().MarkCount, 0);
}

TEST(WorldMapAnchorTest, OwnMarker) {
  const WorldMapScroll none{}, page10 = WorldMapScrollOf({1, 0});
  EXPECT_EQ(OwnMarkerPosition(1000, 0, 6408, 4800, none), (WorldMapPoint{595, 144}));
  // Page (1, 0) scrolls by 400 across and 0 down, so 595 becomes 195.
  EXPECT_EQ(OwnMarkerPosition(1000, 0, 6408, 4800, page10), (WorldMapPoint{195, 144}));
  EXPECT_EQ(OwnMarkerPosition(1000, 0, 1200, 1008, page10), (WorldMapPoint{32, 25}));
  EXPECT_EQ(OwnMarkerPosition(9353, 0, 5000, 5000, none), (WorldMapPoint{1426, -521}));
  EXPECT_EQ(OwnMarkerPosition(9010, 0, 5000, 5000, none), (WorldMapPoint{345, 444}));
  EXPECT_EQ(OwnMarkerPosition(9122, 0, 5000, 5000, none), kHiddenMapMarker);
  EXPECT_EQ(OwnMarkerPosition(9135, 0, 0, 0, none), (WorldMapPoint{464, -286}));
  EXPECT_EQ(OwnMarkerPosition(9151, 0, 0, 0, none), ScaleToWorldMap(9151, 0, 0));
  // Scene maps take the anchors: group, then the map, then hidden, then the extra anchors.
  EXPECT_EQ(OwnMarkerPosition(5302, 1, 0, 0, none), (WorldMapPoint{1556, 167}));
  EXPECT_EQ(OwnMarkerPosition(1305, 1, 0, 0, page10), (WorldMapPoint{215 - 400, 86}));
  EXPECT_EQ(OwnMarkerPosition(4812, 1, 0, 0, none), (WorldMapPoint{951, 347}));
  EXPECT_EQ(OwnMarkerPosition(2450, 1, 0, 0, none), kHiddenMapMarker);
  EXPECT_EQ(OwnMarkerPosition(1368, 1, 0, 0, none), (WorldMapPoint{215, 86}));
  // A map without an anchor gives (0, 0), not the hidden marker.
  EXPECT_EQ(OwnMarkerPosition(5999, 1, 0, 0, none), (WorldMapPoint{}));
}

TEST(WorldMapAnchorTest, MarksAndFoundPerson) {
  const WorldMapScroll none{};
  EXPECT_EQ(MarkPosition(1305, 0, 0, none), (WorldMapPoint{215, 86}));
  EXPECT_EQ(MarkPosition(1368, 0, 0, none), (WorldMapPoint{215, 86}));
  // The marks have their own point here, 5 to the right of the own marker's 1556.
  EXPECT_EQ(MarkPosition(5302, 0, 0, none), (WorldMapPoint{1561, 167}));
  EXPECT_EQ(MarkPosition(1000, 6408, 4800, none), (WorldMapPoint{595, 144}));
  EXPECT_EQ(MarkPosition(9354, 1, 1, none), (WorldMapPoint{581, 860}));
  EXPECT_EQ(MarkPosition(4612, 0, 0, none), (WorldMapPoint{951, 347}));  // 46, not 48
  EXPECT_EQ(MarkPosition(1750, 0, 0, none), (WorldMapPoint{16, 129}));
  // The marks' tables leave these to the own marker's anchors.
  EXPECT_EQ(MarkPosition(78, 0, 0, none), (WorldMapPoint{1375, 338}));
  EXPECT_EQ(MarkPosition(23005, 0, 0, none), (WorldMapPoint{618, 92}));
  EXPECT_EQ(MarkPosition(5999, 0, 0, none), (WorldMapPoint{}));
  // The found person: plus 5, its own hidden list, 9151 by coordinates, its own 9135 point.
  EXPECT_EQ(FoundPersonPosition(1000, 6408, 4800, none), (WorldMapPoint{600, 149}));
  EXPECT_EQ(FoundPersonPosition(9151, 0, 0, none).x, ScaleToWorldMap(9151, 0, 0).x + 5);
  EXPECT_EQ(FoundPersonPosition(9122, 0, 0, none), (WorldMapPoint{-1995, -1995}));
  EXPECT_EQ(FoundPersonPosition(9135, 0, 0, none), (WorldMapPoint{469, -281}));
  // The 951 and 347 that the marks use for 4612, each plus 5.
  EXPECT_EQ(FoundPersonPosition(4396, 0, 0, none), (WorldMapPoint{956, 352}));
  EXPECT_EQ(FoundPersonPosition(21000, 0, 0, none), (WorldMapPoint{623, 97}));
  EXPECT_EQ(FoundPersonPosition(111, 0, 0, none), (WorldMapPoint{714, 351}));
}

TEST(WorldMapAnchorTest, PageFollowsTheOwnMap) {
  struct Case {
    int32_t map;
    uint8_t mode;
    WorldMapPage from, to;
  };
  // The start page matters where a map settles only part of it: 1000 sets column 1 and keeps row
  // 1, 1305 sets column 0 and keeps row -1, and 5999 changes nothing.
  const Case cases[] = {
      {1000, 0, {3, 1}, {1, 1}}, {9128, 0, {3, 0}, {0, 1}},  {9151, 0, {0, 0}, {2, -2}},
      {9010, 0, {3, 1}, {3, 1}}, {9353, 0, {0, 0}, {2, -2}}, {9852, 0, {0, 0}, {3, 1}},
      {2400, 1, {0, 1}, {2, 1}}, {164, 1, {3, 1}, {-1, 0}},  {1305, 1, {2, -1}, {0, -1}},
      {3300, 1, {3, 0}, {0, 1}}, {13005, 1, {0, 0}, {1, 0}}, {22000, 1, {3, 0}, {0, 1}},
      {5999, 1, {2, 1}, {2, 1}}, {5302, 1, {0, 1}, {2, 0}},  {2484, 1, {0, 1}, {3, 1}}};
  for (const Case& c : cases) {
    EXPECT_EQ(FollowOwnMap(c.map, c.mode, c.from), c.to) << c.map;
  }
}

TEST_F(WorldMapTest, RidingTheVehicleCounts) {
  PutOwnMan(1000, 6408, 4800, 0);
  auto& ride = LayerAnswer<ScenePort>(std::make_unique<FakeRide>());
  ride.rideX = 0;
  ride.rideY = 0;
  const WorldMapScroll page10 = WorldMapScrollOf({1, 0});
  // The ride already answers (0, 0), yet the man's own position counts until the role has a cart.
  EXPECT_EQ(Map().OwnMarker(page10), (WorldMapPoint{195, 144}));
  wb_Role1->FGetOnCartID = 301;
  EXPECT_EQ(Map().OwnMarker(page10), (WorldMapPoint{-5, -6}));
}

}  // namespace

namespace {

TEST_F(WorldMapTest, SceneMapsWithASmallMapHandOver) {
  PutOwnMan(1330, 100, 100, 1);
  Draw();
  EXPECT_EQ(Map().SmallMapState, 2);
  // The fixture does not create the small map, so the draw above must have done so; the assertion
  // guards the uses below.
  ASSERT_TRUE(SmallMapForm);
  EXPECT_TRUE(SmallMapForm->Visible);
  EXPECT_TRUE(MenuHandler->IsRegistered(SmallMapForm.get()));
  // Hiding the world map hides the small map and checks again at the next opening.
  MenuHandler->ShowForm(WorldMapForm.get(), false);
  Draw();
  EXPECT_EQ(Map().SmallMapState, 0);
  // The state is checked right after the draw, but the small map's hiding only after the handler's
  // tick.
  MenuHandler->Tick();
  EXPECT_FALSE(SmallMapForm->Visible);
  // A scene map of another group draws the world map itself.
  MenuHandler->ShowForm(WorldMapForm.get(), true);
  PutOwnMan(2400, 100, 100, 1);
  Draw();
  EXPECT_EQ(Map().SmallMapState, 1);
}

}  // namespace
