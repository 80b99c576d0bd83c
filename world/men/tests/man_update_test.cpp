// A man's step of every frame: walking into blocked cells, the race's view, the own man's walked
// distance, jumps, the teleport effect's step, the timed mark's end and guarded followers.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "base/now_time.h"
#include "tests/support/item_defs.h"
#include "tests/support/port_layers.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/content_writer/scene_writer.h"
#include "ui/ports/chat_port.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/scene/client_switches.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/map/path_finders.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/scene_handle.h"
#include "world/tests/scene_fixture.h"

namespace {

// A scene map of 60 x 40 cells of 20 pixels with a wall in column 10 (x 200 to 219) from row 0
// to row 14; the own man (id 7) stands at (150, 100).
class ManUpdateTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    SceneEntryWriter w(60, 40);
    for (int32_t r = 0; r < 15; ++r) w.Block(10, r);
    MrgWriter archive;
    archive.Add("1001", w.Build());
    data.Write("dat/WSG.dat", archive.Build());
    CreatePathFinders();
    MapCtrl.Create();
    MapCtrl->SetMapSize(2000, 800);
    GroundDrawer.Create();
    SceneHandle.Create().LoadScene("1001");
    SceneCtrl->sceneMode = 1;
    role = &wb_Role1.Create();
    role->SetRoleId(7);
    Own().PlaceAt(150, 100, 4);
    ClearQueued();
  }
  void TearDown() override {
    GmSwitch = 0;
    SceneTest::TearDown();
  }
  Twb_Man& Own() { return *ManManager->ownMan; }
  Twb_Man& Other(int32_t id) { return *ManManager->GetMan(ManManager->AddMan(id)); }
  // Frames of 20 ms until the man stands, at most ten seconds.
  void WalkOut(Twb_Man& man) {
    for (int i = 0; i < 500 && man.actionState != kManStanding; ++i) {
      wb_NowTime += 20;
      man.Update();
    }
  }

  Twb_Role* role = nullptr;
};

TEST_F(ManUpdateTest, AnotherManCrossingAWallStopsUnlessTheOwnRoleIsAGameMaster) {
  struct Case {
    uint8_t gm;
    int32_t targetX;
    bool stopsAtTheWall;  // else he stands on his target beyond it
  } cases[] = {{0, 250, false}, {0, 210, true}, {1, 210, false}};
  for (const Case& c : cases) {
    GmSwitch = c.gm;
    Twb_Man& man = Other(8);
    man.PlaceAt(150, 100, 4);
    man.StartLeg(c.targetX, 100);
    WalkOut(man);
    const std::string label = "gm " + std::to_string(c.gm) + " to " + std::to_string(c.targetX);
    EXPECT_EQ(man.actionState, kManStanding) << label;
    if (c.stopsAtTheWall) {
      EXPECT_LT(man.GetX(), 200) << label;
    } else {
      EXPECT_EQ(man.GetX(), c.targetX) << label;
    }
    ManManager->RemoveMan(8);
  }
}

TEST_F(ManUpdateTest, TheOwnMansWalkCountsHisDistanceAndCentresTheViewInTheRace) {
  Own().PlaceAt(600, 300, 4);
  Own().StartLeg(1000, 300);
  wb_NowTime += 1000;  // 130 pixels at step 260
  Own().Update();
  EXPECT_EQ(Own().GetX(), 730);
  EXPECT_FLOAT_EQ(role->walkedDistance, 130);
  EXPECT_EQ(MapCtrl->ViewX, 0) << "no race: the view stays";

  role->race.racing = 1;
  wb_NowTime += 1000;
  Own().Update();
  EXPECT_EQ(Own().GetX(), 860);
  EXPECT_FLOAT_EQ(role->walkedDistance, 260);
  EXPECT_EQ(MapCtrl->ViewX, 860 - 400);
  role->race.racing = 0;

  // A leg too long to walk puts him on the target and counts 1000.
  Own().StartLeg(3900, 300);
  wb_NowTime += 20;
  Own().Update();
  EXPECT_EQ(Own().GetX(), 3900);
  EXPECT_FLOAT_EQ(role->walkedDistance, 1260);

  // Another man's walk is not the own role's.
  Twb_Man& other = Other(8);
  other.PlaceAt(100, 500, 4);
  other.StartLeg(400, 500);
  wb_NowTime += 1000;
  other.Update();
  EXPECT_FLOAT_EQ(role->walkedDistance, 1260);
}

TEST_F(ManUpdateTest, AJumpFliesOverTheTiltedGroundAndLandsOnItsTarget) {
  Twb_Man& man = Other(8);
  man.PlaceAt(100, 100, 4);
  man.StartJump(100, 100, 300, 100);
  ASSERT_EQ(man.actionState, kManJumping);
  EXPECT_EQ(man.facing, 6);
  // o = 200 ground units: r = sqrt(0.008 * 200 / 0.866).
  const float r = std::sqrt(0.008f * 200 / 0.866f);
  EXPECT_FLOAT_EQ(man.jump.vz, -r * 1.732f / 2);
  EXPECT_FLOAT_EQ(man.jump.vx, r / 2);
  EXPECT_FLOAT_EQ(man.jump.vy, 0);
  EXPECT_EQ(man.jump.walkTime, int32_t(-2 * man.jump.vz * 5 / 0.024f));

  // It lands when the height turns positive: after -vz * 1250 ms; the walking figure shows for
  // the first third of the flight.
  const uint32_t landing = uint32_t(-man.jump.vz * 1250);
  const uint32_t start = wb_NowTime;
  EXPECT_EQ(man.BodyAction(), 1);
  wb_NowTime = start + uint32_t(man.jump.walkTime) - 1;
  EXPECT_EQ(man.BodyAction(), 1);
  wb_NowTime = start + landing / 2;
  man.Update();
  EXPECT_EQ(man.actionState, kManJumping);
  EXPECT_EQ(man.BodyAction(), 7);
  EXPECT_LT(man.GetY(), 100) << "half way he is in the air";
  EXPECT_GT(man.GetX(), 100);
  EXPECT_LT(man.GetX(), 300);
  EXPECT_EQ((man.GetX() + man.GetY()) % 2, 0);
  wb_NowTime = start + landing + 2;
  man.Update();
  EXPECT_EQ(man.actionState, kManStanding);
  EXPECT_EQ(man.GetX(), 300);
  EXPECT_EQ(man.GetY(), 100);

  // No jump to where he stands.
  man.StartJump(50, 50, 300, 100);
  EXPECT_EQ(man.actionState, kManStanding);
  EXPECT_EQ(man.GetX(), 300);
}

TEST_F(ManUpdateTest, TheBodyShowsTheRidingSetsOnHorsebackAndTheGestureOnlyOnFoot) {
  struct Case {
    bool walking, riding, gesture;
    int32_t set;
  } const cases[] = {
      {false, false, false, 7}, {true, false, false, 1}, {false, true, false, 9},
      {true, true, false, 8},   {false, false, true, 4}, {true, true, true, 8},
  };
  for (const Case& c : cases) {
    Twb_Man& man = Other(8);
    man.PlaceAt(100, 100, 4);
    if (c.walking) man.StartLeg(300, 100);
    man.riding = c.riding;
    man.hitPose = c.gesture ? 4 : 0;
    man.frame = 0;
    EXPECT_EQ(man.BodyAction(), c.set)
        << "walking " << c.walking << " riding " << c.riding << " gesture " << c.gesture;
  }
}

TEST_F(ManUpdateTest, AFailingStepOfOneManLeavesTheOthersMoving) {
  // The own man's step fails: his automatic training pill stops outside the caves and the
  // notice throws.
  struct Failing final : ChatPort {
    void AddNotice(const std::string&, int32_t) override { throw std::runtime_error("notice"); }
  };
  LayerAnswer<ChatPort>(std::make_unique<Failing>());
  role->itemUse.trainingPillFlag = 1;
  Twb_Man& other = Other(8);
  other.PlaceAt(300, 300, 4);
  other.StartLeg(400, 300);
  wb_NowTime += 200;
  ManManager->Update();
  EXPECT_GT(other.GetX(), 300) << "the other man walked on";
}

TEST_F(ManUpdateTest, TheJumpingFrameLastsFiftyMilliseconds) {
  Twb_Man& man = Other(8);
  man.PlaceAt(100, 100, 4);
  man.StartJump(100, 100, 500, 100);
  man.frame = 0;
  man.frameTime = wb_NowTime;
  wb_NowTime += 50;
  man.Update();
  EXPECT_EQ(man.frame, 0);
  wb_NowTime += 1;
  man.Update();
  EXPECT_EQ(man.frame, 1);
}

TEST_F(ManUpdateTest, TheOwnTimedMarkEndsWithTheStudyRequestUnlessItem40333KeepsIt) {
  Own().SetTimedMarkByItem(37006);  // kind 1 for 300,000 ms
  const uint32_t set = wb_NowTime;
  wb_NowTime = set + 300000;
  Own().Update();
  EXPECT_EQ(Own().timedMarkKind, 1) << "not over before its time has passed";
  EXPECT_TRUE(Queued().empty());

  // Item 40333 held free (state 0 or above 15) starts another round; held in state 5 it does not.
  DefineTestItem({.id = 40333, .kind = 20});  // a bag-3 kind
  ASSERT_TRUE(role->AddItem(40333, 0, 0, 0));
  wb_NowTime = set + 300001;
  Own().Update();
  EXPECT_EQ(Own().timedMarkKind, 1);
  EXPECT_EQ(Own().timedMarkTime, wb_NowTime);
  EXPECT_TRUE(Queued().empty());
  role->bags[3][0].state = 5;
  wb_NowTime += 300001;
  Own().Update();
  EXPECT_EQ(Own().timedMarkKind, 0);
  const std::vector<std::string> sent = Queued();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 6u);
  EXPECT_EQ(uint8_t(sent[0][0]), 112);
  EXPECT_EQ(sent[0][1], 1);
  wb_NowTime += 2000000;
  Own().Update();
  EXPECT_EQ(Queued().size(), 1u) << "sent once";

  // Another man's mark is drawn on and on; the server ends it.
  Twb_Man& other = Other(8);
  other.SetTimedMark(3);
  wb_NowTime += 1000001;
  other.Update();
  EXPECT_EQ(other.timedMarkKind, 4);
  EXPECT_EQ(Queued().size(), 1u);
}

}  // namespace
