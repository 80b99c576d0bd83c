// Walking on the map: men moving every tick, the own man's click and server walks over the path
// finders, the leap and reachability.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/now_time.h"
#include "gfx/sprites/frame_pics.h"
#include "net/commute.h"
#include "tests/support/port_layers.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/content_writer/scene_writer.h"
#include "ui/ports/men_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"
#include "world/men/man_manager.h"
#include "world/men/managers/group_manager.h"
#include "world/role/own_role.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/map/path_finders.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/scene_handle.h"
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
