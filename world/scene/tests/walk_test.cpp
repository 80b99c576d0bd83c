// Walking on the map: men moving every tick, the own man's click and server walks over the path
// finders, the leap and reachability.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "base/now_time.h"
#include "gfx/sprites/frame_pics.h"
#include "net/commute.h"
#include "tests/support/port_layers.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/content_writer/scene_writer.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/layout_cells.h"
#include "ui/ports/men_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "world/men/man_manager.h"
#include "world/men/managers/group_manager.h"
#include "world/role/own_role.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/map/path_finders.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/scene_handle.h"
#include "world/scene/services/placed_objects.h"
#include "world/tests/scene_fixture.h"

namespace {

using Walks = std::vector<std::pair<int32_t, int32_t>>;

// The leap's range and its cells as the shell answers them.
class LeapNet : public RecordingNet, public MenPort, public ScenePort {
 public:
  OwnManPlace OwnMan() const override {
    const Twb_Man& own = *ManManager->ownMan;
    return {own.Id(), own.map, own.GetX(), own.GetY()};
  }
  int32_t DirectMoveRange() const override { return ManManager->leapRange; }
  bool GroundCellFree(int32_t column, int32_t row) const override {
    return !GroundDrawer->TestCellBit(column, row);
  }
};

// The attribute table's kind values of some light-body arts.
class ArtKinds : public SkillsPort {
 public:
  std::optional<float> ArtKindValue(uint16_t art) const override {
    const auto found = kinds.find(art);
    return found == kinds.end() ? std::nullopt : std::optional<float>(found->second);
  }
  std::map<uint16_t, float> kinds;
};

// A layout of 32-pixel square cells, 40 x 40, with blocked cells, for zones and homes alike.
struct SquareLayout final : LayoutCells, HousingPort {
  LayoutCell PixelToCell(int32_t x, int32_t y) const override { return {x / 32, y / 32}; }
  MapPoint CellToPixel(const LayoutCell& c) const override { return {c.a * 32, c.b * 32}; }
  bool IsCellBlocked(int32_t a, int32_t b) const override {
    return a < 0 || b < 0 || a >= 40 || b >= 40 || blocked.count({a, b}) > 0;
  }
  const LayoutCells* LayoutCellsOf(bool) const override { return this; }
  std::set<std::pair<int32_t, int32_t>> blocked;
};

// A scene map of 60 x 40 cells of 20 pixels with a wall in column 10 from row 0 to row 14, the
// view at the map's corner, the own man (id 7) at (150, 100).
class WalkTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    net = &LayerAnswer<ShellPort, MenPort, ScenePort>(std::make_unique<LeapNet>());
    RelayNotices(*net);
    SceneEntryWriter w(60, 40);
    for (int32_t r = 0; r < 15; ++r) w.Block(10, r);
    MrgWriter archive;
    archive.Add("1001", w.Build());
    data.Write("dat/WSG.dat", archive.Build());
    CreatePathFinders();
    MapCtrl.Create();
    GroundDrawer.Create();
    SceneHandle.Create().LoadScene("1001");
    SceneCtrl->sceneMode = 1;
    Own().PlaceAt(150, 100, 4);
  }
  Twb_Man& Own() { return *ManManager->ownMan; }
  // Ticks of 20 ms until the own man stands with no path left, at most a minute.
  void WalkOut() {
    for (int i = 0; i < 3000 && (Own().actionState != kManStanding || ManManager->pathStep >= 1);
         ++i) {
      wb_NowTime += 20;
      ManManager->Update();
    }
  }
};

TEST_F(WalkTest, FramesAdvanceByTheirStateDelay) {
  Twb_Man& man = *ManManager->GetMan(ManManager->AddMan(8));
  man.PlaceAt(300, 300, 4);
  man.frameDelay = 100;
  man.frameTime = wb_NowTime;
  wb_NowTime += 150;
  man.Update();
  EXPECT_EQ(man.frame, 0);  // standing: the delay and 50
  wb_NowTime += 1;
  man.Update();
  EXPECT_EQ(man.frame, 1);
  man.StartLeg(600, 300);
  man.frame = 0;
  man.frameTime = wb_NowTime;
  wb_NowTime += 100;
  man.Update();
  EXPECT_EQ(man.frame, 0);  // walking at step 260: 100 ms a frame
  wb_NowTime += 1;
  man.Update();
  EXPECT_EQ(man.frame, 1);
}

TEST_F(WalkTest, AnotherManStoppedByABlockedCell) {
  struct Case {
    int32_t targetX;
    int32_t stopX;  // on the free target, or back where the frame began
  } cases[] = {{250, 250}, {210, 198}};
  for (const Case& c : cases) {
    Twb_Man& man = *ManManager->GetMan(ManManager->AddMan(8));
    man.PlaceAt(150, 100, 4);
    man.StartLeg(c.targetX, 100);
    int32_t before = man.GetX();
    while (man.GetX() < 200 && man.actionState == kManWalking) {
      before = man.GetX();
      wb_NowTime += 20;
      man.Update();
    }
    EXPECT_EQ(man.actionState, kManStanding) << c.targetX;
    EXPECT_EQ(man.GetX(), c.stopX == 198 ? before : c.stopX) << c.targetX;
    ManManager->RemoveMan(8);
  }
}

TEST_F(WalkTest, ClicksInsideTheOwnCellAndAlongAClearLine) {
  ManManager->ClickWalkScene(156, 108);
  EXPECT_EQ(Own().targetX, 156);
  EXPECT_EQ(shell->walks, (Walks{{156, 108}}));
  EXPECT_EQ(ManManager->pathStep, -1);
  WalkOut();
  ManManager->ClickWalkScene(150, 600);
  EXPECT_EQ(shell->walks.back(), (std::pair<int32_t, int32_t>{150, 600}));
  // The search would have left step numbers in the grid.
  EXPECT_EQ(FindPathC->GetCell(20, 20), 0);
}

TEST_F(WalkTest, AnLShapedPathWalksCornersThenThePoint) {
  ManManager->ClickWalkScene(250, 100);
  EXPECT_EQ(ManManager->pathStep, 1);
  ASSERT_EQ(shell->walks.size(), 1u);
  const auto [cx, cy] = shell->walks[0];
  EXPECT_EQ(cx % 20, 10);
  EXPECT_EQ(cy % 20, 10);
  EXPECT_GT(cy, 110);  // down along the wall first
  WalkOut();
  EXPECT_EQ(shell->walks.back(), (std::pair<int32_t, int32_t>{250, 100}));
  EXPECT_EQ(Own().GetX(), 250);
  EXPECT_EQ(Own().GetY(), 100);
  EXPECT_GE(shell->walks.size(), 3u);
  for (size_t i = 0; i + 1 < shell->walks.size(); ++i) {
    EXPECT_EQ(shell->walks[i].first % 20, 10) << i;
    EXPECT_EQ(shell->walks[i].second % 20, 10) << i;
  }
}

TEST_F(WalkTest, ABlockedTargetWalksAsFarAsTheLine) {
  ManManager->ClickWalkScene(210, 100);
  EXPECT_EQ(shell->walks, (Walks{{190, 110}}));
  Own().PlaceAt(190, 110, 4);
  shell->walks.clear();
  ManManager->ClickWalkScene(210, 110);  // the first cell after his own is the wall
  EXPECT_TRUE(shell->walks.empty());
}

TEST_F(WalkTest, ServerPointsBeyondTheWindowAreWalkedStraight) {
  ManManager->ServerWalkScene(150 + 41 * 20, 100);
  EXPECT_EQ(Own().targetX, 150 + 41 * 20);
  EXPECT_EQ(ManManager->pathStep, -1);
  Own().PlaceAt(150, 100, 4);
  ManManager->ServerWalkScene(150 + 40 * 20, 100);  // the window's width: round the wall
  EXPECT_EQ(ManManager->pathStep, 1);
}

TEST_F(WalkTest, TheWindowStartsAtTheViewsCell) {
  // The wall is the window's first column: a click on it from the cell beside it walks nowhere.
  MapCtrl->ViewX = 200;
  Own().PlaceAt(230, 110, 4);
  ManManager->ClickWalkScene(210, 110);
  EXPECT_TRUE(shell->walks.empty());
}

TEST_F(WalkTest, ALeadersClickWalksHisGroupAndTheServersPointDoesNot) {
  GroupManager.Create();
  GroupManager->AddGroup(Own().Id(), "team");
  GroupManager->AddMemberToGroup(Own().Id(), ManManager->GetMan(ManManager->AddMan(8)));
  ClearQueued();
  ManManager->ServerWalkScene(156, 300);
  EXPECT_TRUE(Queued().empty());
  ManManager->ClickWalkScene(156, 300);
  ASSERT_EQ(Queued().size(), 1u);
  EXPECT_EQ(Queued()[0][0], char(46));
  EXPECT_EQ(shell->walks, (Walks{{156, 300}, {156, 300}}));
  // Every later leg of a path moves the group too.
  WalkOut();
  ClearQueued();
  ManManager->ClickWalkScene(250, 100);
  WalkOut();
  const std::vector<std::string> sent = Queued();
  EXPECT_EQ(size_t(std::count_if(sent.begin(), sent.end(),
                                 [](const std::string& m) { return m[0] == char(46); })),
            shell->walks.size() - 2);
}

TEST_F(WalkTest, LeapWithinTheRangeOnly) {
  SceneCtrl->sceneMode = 0;
  GroundDrawer->map.width = GroundDrawer->map.height = 30;
  Own().PlaceAt(160, 160, 4);
  for (int32_t extra : {0, 1}) {
    ClearQueued();
    ManManager->leapArmed = 1;
    ManManager->leapRange = 4;
    ManManager->ClickLeap(160 + 16 * (4 + extra), 160);
    EXPECT_EQ(ManManager->leapArmed, 0);
    EXPECT_EQ(ManManager->leapRange, 0);
    if (extra == 0) {
      EXPECT_EQ(
          Queued(),
          (std::vector<std::string>{std::string("\x9f\x07\xa0\x00\xa0\x00\xe0\x00\xa0\x00", 10)}));
    } else {
      EXPECT_TRUE(Queued().empty());
    }
  }
}

TEST_F(WalkTest, TheLeapRangeDrawnAroundTheOwnMan) {
  SceneCtrl->sceneMode = 0;
  GroundDrawer->map.width = GroundDrawer->map.height = 30;
  CreateFramePictures();
  // A new picture's pixels are not cleared; the drawing adds to what is there.
  std::fill_n(FramePic->Pixels, size_t(FramePic->Width) * size_t(FramePic->Height), uint16_t(0));
  wb_Role1.Create();
  Own().PlaceAt(320, 320, 4);  // cell (20, 20)
  ManManager->leapArmed = 1;
  ManManager->DrawLeapRange(0, 0);  // no light-body art known: no range
  EXPECT_EQ(ManManager->leapArmed, 0);
  EXPECT_EQ(net->notices, (std::vector<std::string>{"轻功等级不足"}));
  wb_Role1->equip[3].id = 45307;
  ManManager->leapArmed = 1;
  ManManager->DrawLeapRange(0, 0);
  EXPECT_EQ(ManManager->leapRange, 12);
  const auto pixel = [](int32_t x, int32_t y) {
    return FramePic->Pixels[size_t(y) * size_t(FramePic->Width) + size_t(x)];
  };
  EXPECT_EQ(pixel(20 * 16 + 8, 20 * 16 + 8), 0);  // his own cell
  EXPECT_EQ(pixel((20 + 12) * 16 + 8, 20 * 16 + 8), 520);
  EXPECT_EQ(pixel((20 + 13) * 16 + 8, 20 * 16 + 8), 0);
  EXPECT_EQ(pixel(20 * 16 + 8, (20 - 12) * 16 + 8), 520);
  EXPECT_EQ(pixel(20 * 16 + 8, (20 - 13) * 16 + 8), 0);
}

// The light-body art in the role's slot gives a range by its kind (the attribute table's value
// rounded; self-created arts are kind 1) and its level; the drawing doubles it.
TEST_F(WalkTest, TheLeapRangeFollowsTheLightBodyArtsKindAndLevel) {
  ArtKinds& table = LayerAnswer<SkillsPort>(std::make_unique<ArtKinds>());
  table.kinds = {{1201, 0.2f}, {1202, 1.4f}, {1203, 1.6f}, {1204, 3.0f},
                 {1205, 4.0f}, {1206, 4.6f}, {1207, 6.0f}};
  wb_Role1.Create();
  struct Case {
    uint16_t art, level;
    uint8_t range;
  } cases[] = {
      {1201, 30, 0},   {1201, 31, 2},   {1201, 120, 6},  {1201, 121, 7},  {1201, 181, 9},
      {1201, 600, 9},  {1201, 601, 0},  {1201, 0, 0},    {1202, 25, 0},   {1202, 26, 2},
      {1202, 130, 7},  {1202, 191, 10}, {1203, 1, 2},    {1203, 150, 10}, {1203, 181, 13},
      {1204, 25, 2},   {1204, 175, 14}, {1204, 176, 16}, {1205, 20, 2},   {1205, 180, 18},
      {1205, 181, 20}, {1206, 1, 3},    {1206, 80, 11},  {1206, 99, 13},  {1206, 100, 15},
      {1207, 100, 0},  {1208, 100, 0},  {12001, 25, 0},  {12001, 100, 6},
  };
  for (const Case& c : cases) {
    wb_Role1->martialSlots[Twb_Role::kLightBodySlot] = c.art;
    wb_Role1->skillCount = 0;
    if (c.level != 0) wb_Role1->SetSkill(c.art, c.level, 1);
    net->notices.clear();
    EXPECT_EQ(ManManager->GetLeapRange(), c.range) << c.art << " at " << c.level;
    EXPECT_EQ(net->notices,
              c.range == 0 ? std::vector<std::string>{"轻功等级不足"} : std::vector<std::string>{})
        << c.art << " at " << c.level;
  }
  SceneCtrl->sceneMode = 0;
  ManManager->leapArmed = 1;
  ManManager->leapRange = 0;
  ManManager->DrawLeapRange(0, 0);
  EXPECT_EQ(ManManager->leapRange, 12);
  EXPECT_EQ(ManManager->leapArmed, 1);
}

// The cells are tinted as the own man's body is drawn, so that what stands in front of him and
// the roofs drawn after the men cover them; the race's course mark takes their place.
TEST_F(WalkTest, TheLeapCellsAreDrawnWithTheOwnMansBody) {
  SceneCtrl->sceneMode = 0;
  GroundDrawer->map.width = GroundDrawer->map.height = 30;
  CreateFramePictures();
  const auto pixel = [] {
    return FramePic->Pixels[size_t(20 * 16 + 8) * FramePic->Width + 24 * 16 + 8];
  };
  wb_Role1.Create();
  wb_Role1->equip[3].id = 45307;
  Own().PlaceAt(320, 320, 4);
  Twb_Man& other = *ManManager->GetMan(ManManager->AddMan(8));
  other.PlaceAt(400, 400, 4);
  for (const bool racing : {true, false}) {
    std::fill_n(FramePic->Pixels, size_t(FramePic->Width) * size_t(FramePic->Height), uint16_t(0));
    wb_Role1->race.racing = racing ? 1 : 0;
    ManManager->leapArmed = 1;
    other.DrawBody(0, 0);
    EXPECT_EQ(pixel(), 0) << racing;
    Own().DrawBody(0, 0);
    EXPECT_EQ(pixel(), racing ? 0 : 520) << racing;
  }
}

// Map 6457 is the race's: a click there walks only once the race has started; the server's
// point walks all the same.
TEST_F(WalkTest, OnTheRaceMapAClickWalksOnlyInTheStartedRace) {
  SceneCtrl->sceneMode = 0;
  GroundDrawer->map.width = GroundDrawer->map.height = 60;
  wb_Role1.Create();
  struct Case {
    uint16_t map;
    uint8_t started;
    bool walks;
  } cases[] = {{6457, 0, false}, {6457, 1, true}, {1000, 0, true}};
  for (const Case& c : cases) {
    SceneCtrl->mapNumber = c.map;
    wb_Role1->race.started = c.started;
    Own().PlaceAt(160, 160, 4);
    shell->walks.clear();
    ManManager->ClickWalkMap(300, 160);
    EXPECT_EQ(shell->walks, (c.walks ? Walks{{300, 160}} : Walks{})) << c.map << " " << +c.started;
  }
  wb_Role1->race.started = 0;
  SceneCtrl->mapNumber = 6457;
  shell->walks.clear();
  ManManager->ServerWalkMap(300, 160);
  EXPECT_EQ(shell->walks, (Walks{{300, 160}}));
}

// A resource zone's blockers (5 x 2 cells from each of its blocker cells) stop the clicks on a
// normal map while zones or stalls are about; the server's point walks through them.
TEST_F(WalkTest, AClickOnANormalMapGoesRoundTheResourceZonesBlockers) {
  SceneCtrl->sceneMode = 0;
  GroundDrawer->map.width = GroundDrawer->map.height = 60;
  TVorn_ItemNpcManager& objects = ItemNpcManager.Create();
  objects.Slot(objects.AddItemNpc(300, 21, 0, 0, 1, 255)).blockers = {{{10, 9}, {10, 9}, {40, 40}}};
  const int32_t toX = 15 * 16 + 8, toY = 10 * 16 + 8;
  const auto clickFromTheWest = [&] {
    Own().PlaceAt(5 * 16 + 8, 10 * 16 + 8, 4);
    shell->walks.clear();
    ManManager->ClickWalkMap(toX, toY);
  };
  clickFromTheWest();  // no zone pictures loaded: straight through
  EXPECT_EQ(shell->walks, (Walks{{toX, toY}}));
  objects.LoadPictures(21);
  struct Cell {
    int32_t column, row;
    bool blocked;
  } cells[] = {{10, 9, true},   {14, 10, true}, {15, 10, false}, {9, 9, false},
               {10, 11, false}, {10, 8, false}, {44, 41, true},  {0, 0, false}};
  for (const Cell& c : cells)
    EXPECT_EQ(ManManager->IsItemNpcBlocked(c.column, c.row), c.blocked) << c.column << "," << c.row;
  clickFromTheWest();
  EXPECT_EQ(ManManager->pathStep, 1);
  ASSERT_EQ(shell->walks.size(), 1u);
  EXPECT_LT(shell->walks[0].first / 16, 10) << "to a corner before the blocker";
  Own().PlaceAt(5 * 16 + 8, 10 * 16 + 8, 4);
  shell->walks.clear();
  ManManager->ServerWalkMap(toX, toY);
  EXPECT_EQ(shell->walks, (Walks{{toX, toY}}));
  // A stall's pictures make the zones' blockers count too.
  ItemNpcManager.Free();
  TVorn_ItemNpcManager& again = ItemNpcManager.Create();
  again.Slot(again.AddItemNpc(300, 21, 0, 0, 1, 255)).blockers = {{{10, 9}, {10, 9}, {10, 9}}};
  again.LoadPictures(22);
  EXPECT_TRUE(ManManager->IsItemNpcBlocked(12, 10));
}

// In zones and homes the two men's layout cells go to the map control's layout search.
TEST_F(WalkTest, ReachOnTheLayoutsOfZonesAndHomes) {
  SquareLayout& layout = LayerAnswer<HousingPort>(std::make_unique<SquareLayout>());
  Twb_Man& other = *ManManager->GetMan(ManManager->AddMan(8));
  Own().PlaceAt(5 * 32 + 3, 5 * 32 + 4, 4);
  other.PlaceAt(20 * 32 + 10, 6 * 32, 4);
  for (const uint8_t mode : {6, 8}) {
    SceneCtrl->sceneMode = mode;
    layout.blocked.clear();
    EXPECT_TRUE(ManManager->CanReachMan(8)) << +mode;
    for (int32_t b = 0; b < 40; ++b) layout.blocked.insert({12, b});
    EXPECT_FALSE(ManManager->CanReachMan(8)) << +mode;
  }
  layout.blocked.clear();
  SceneCtrl->sceneMode = 7;
  EXPECT_FALSE(ManManager->CanReachMan(8));
}

// On the layouts of zones and homes (32-pixel cells here, the window from 9 cells before the
// view's in the first coordinate): a clear way is one leg, a wall is walked round from waypoint
// to waypoint, a shut-in target is walked to as far as the straight way is free.
TEST_F(WalkTest, OnALayoutTheClickWalksFromWaypointToWaypoint) {
  SquareLayout& layout = LayerAnswer<HousingPort>(std::make_unique<SquareLayout>());
  const auto centre = [](int32_t cell) { return cell * 32 + 16; };
  const int32_t toX = centre(15), toY = centre(5);
  const auto clickFrom = [&](int32_t x) {
    Own().PlaceAt(x, centre(5), 4);
    shell->walks.clear();
    ManManager->ClickWalkLayout(toX, toY);
  };
  for (const uint8_t mode : {6, 8}) {
    SceneCtrl->sceneMode = mode;
    layout.blocked.clear();
    clickFrom(centre(5));
    EXPECT_EQ(shell->walks, (Walks{{toX, toY}})) << +mode;
    EXPECT_EQ(ManManager->pathStep, -1);
    clickFrom(toX - 10);  // inside the target's cell
    EXPECT_EQ(shell->walks, (Walks{{toX, toY}})) << +mode;

    for (int32_t b = 0; b < 9; ++b) layout.blocked.insert({10, b});  // a wall, open below row 8
    clickFrom(centre(5));
    EXPECT_EQ(ManManager->pathStep, 1) << +mode;
    WalkOut();
    ASSERT_GE(shell->walks.size(), 2u) << +mode;
    EXPECT_EQ(shell->walks.back(), (std::pair<int32_t, int32_t>{toX, toY}));
    for (const auto& [x, y] : shell->walks) {
      EXPECT_EQ(layout.blocked.count({x / 32, y / 32}), 0u) << x << "," << y;
      EXPECT_TRUE(x / 32 != 10 || y / 32 >= 9) << "round the wall: " << x << "," << y;
    }

    for (int32_t b = 9; b < 40; ++b) layout.blocked.insert({10, b});  // shut off
    clickFrom(centre(5));
    EXPECT_EQ(shell->walks, (Walks{{centre(5) + 6 * 23, toY}})) << +mode;
    EXPECT_EQ(ManManager->pathStep, -1);
    clickFrom(10 * 32 - 4);  // the first step is on the wall
    EXPECT_TRUE(shell->walks.empty()) << +mode;
  }
}

TEST_F(WalkTest, ReachOverFortyThreeColumns) {
  SceneCtrl->sceneMode = 0;
  GroundDrawer->map.width = GroundDrawer->map.height = 40;
  Twb_Man& other = *ManManager->GetMan(ManManager->AddMan(8));
  Own().PlaceAt(8, 300, 4);
  other.PlaceAt(8 + 43 * 16, 300, 4);
  EXPECT_TRUE(ManManager->CanReachMan(8));
  other.PlaceAt(8 + 44 * 16, 300, 4);
  EXPECT_FALSE(ManManager->CanReachMan(8));
  other.map = 5;
  other.PlaceAt(40, 300, 4);
  EXPECT_FALSE(ManManager->CanReachMan(8));
  // Walled in on every side.
  other.map = Own().map;
  other.PlaceAt(20 * 16 + 8, 20 * 16 + 8, 4);
  for (int32_t c = 19; c <= 21; ++c)
    for (int32_t r = 19; r <= 21; ++r)
      if (c != 20 || r != 20) GroundDrawer->map.SetWalkBit(c * 16, r * 16, true);
  Own().PlaceAt(10 * 16 + 8, 20 * 16 + 8, 4);
  EXPECT_FALSE(ManManager->CanReachMan(8));
  GroundDrawer->map.SetWalkBit(21 * 16, 20 * 16, false);
  EXPECT_TRUE(ManManager->CanReachMan(8));
}

}  // namespace
