// The own child's work order at a spot picked with the cursor, and the spot's display while a
// child works there.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/item_table.h"
#include "base/now_time.h"
#include "features/society/children/child_manager.h"
#include "gfx/mouse_over.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "ui/ports/housing_port.h"
#include "ui/wb_cursor.h"
#include "windows/tests/choice_fixture.h"
#include "world/role/own_role.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/map/map_ctrl.h"
#include "world/tests/map_fixture.h"

namespace {

using Strings = std::vector<std::string>;
constexpr int32_t kWorkOwnRole = 600;
constexpr int32_t kWorkOwnChild = kWorkOwnRole + TVorn_ChildMan::kIdOffset;
constexpr int32_t kWorkOtherChild = 61 + TVorn_ChildMan::kIdOffset;
constexpr uint16_t kWorkAxe = 45010, kWorkAxe2 = 45023, kWorkNet = 45002, kWorkHoe = 45014, kWorkHoe2 = 45026,
                   kWorkSeed = 44202, kWorkSeed2 = 55030;

class FakeWorkSpots : public HousingPort {
 public:
  int32_t FindWorkAreaSpot(int32_t x, int32_t y, int32_t kind) const override {
    asked.push_back(std::to_string(x) + "," + std::to_string(y) + " kind " + std::to_string(kind));
    return spot;
  }
  void SetSpotWorker(int32_t worker, uint8_t spot, uint16_t item) override {
    calls.push_back("worker " + std::to_string(worker) + " " + std::to_string(spot) + " " +
                    std::to_string(item));
  }
  void MarkSpotFinished(uint8_t spot) override {
    calls.push_back("finished " + std::to_string(spot));
  }
  void SetSpotBusy(uint8_t spot, uint8_t busy) override {
    calls.push_back("busy " + std::to_string(spot) + " " + std::to_string(busy));
  }
  int32_t spot = 7;
  mutable Strings asked;
  Strings calls;
};

class ChildWorkTest : public ChoiceTest {
 protected:
  void SetUp() override {
    ChoiceTest::SetUp();
    role_->roleId = kWorkOwnRole;
    for (uint16_t tool : {kWorkAxe, kWorkAxe2, kWorkNet, kWorkHoe, kWorkHoe2}) Define(tool, "tool", 3);
    for (uint16_t seed : {kWorkSeed, kWorkSeed2}) Define(seed, "seed", 20);
    map_fixtures::MapContent().Write(root_.Dir());
    spots_ = &LayerAnswer<HousingPort>(std::make_unique<FakeWorkSpots>());
    Cursor.Create();
    GroundDrawer.Create();
    Twb_MapCtrl& map = MapCtrl.Create();
    map.ViewX = 1000;
    map.ViewY = 2000;
    manager_ = &ChildManager.Create();
    manager_->AddChild(kWorkOwnChild);
    own_ = manager_->OwnChild;
    own_->X = 1300;  // on the screen at (300, 200)
    own_->Y = 2200;
  }
  void TearDown() override {
    ChildManager.Free();
    ChoiceTest::TearDown();
    ::MouseX = ::MouseY = 0;
    wb_NowTime = 0;
  }
  // The player chose the work line and clicked at the screen point with a spot marked.
  void Order(int32_t line, int32_t x, int32_t y) {
    manager_->BeginWorkPick(line);
    GroundDrawer->childPicked = true;
    ::MouseX = x;
    ::MouseY = y;
    manager_->OrderWork();
  }

  map_fixtures::MapDataRoot root_;  // the ground drawer's textures
  FakeWorkSpots* spots_ = nullptr;
  TVorn_ChildManager* manager_ = nullptr;
  TVorn_ChildMan* own_ = nullptr;
};

TEST_F(ChildWorkTest, TheWorkLineSetsTheKindAndThePickCursor) {
  manager_->BeginWorkPick(2);
  EXPECT_EQ(manager_->WorkKind, 3);
  EXPECT_EQ(Cursor->Kind, 64);
  EXPECT_TRUE(Cursor->TargetPick);
  EXPECT_TRUE(GroundDrawer->childPickMode);
  // A click with no spot marked orders nothing.
  manager_->OrderWork();
  EXPECT_TRUE(TakeQueuedRequests().empty());
  EXPECT_EQ(manager_->WorkKind, 3);
}

TEST_F(ChildWorkTest, MissingToolsAndSeedsRefuseAndForgetTheKind) {
  struct Case {
    const char* name;
    std::vector<uint16_t> held;
    int32_t line;
    const char* notice;
  };
  const Case cases[] = {
      {"lumbering without an axe", {kWorkNet, kWorkSeed, kWorkHoe}, 1, "小孩身上没有此技能的工具"},
      {"farming without seeds", {kWorkHoe}, 3, "没有种子"},
      {"farming without a hoe", {kWorkSeed}, 3, "小孩身上没有此技能的工具"},
      {"farming without either", {}, 3, "小孩身上没有此技能的工具"},
  };
  for (const Case& c : cases) {
    manager_->ClearBags();
    for (uint16_t id : c.held) manager_->AddItem(id, 0, 0);
    Order(c.line, 300, 200);
    EXPECT_EQ(Notices(), Strings{c.notice}) << c.name;
    EXPECT_EQ(manager_->WorkKind, 0) << c.name;
    EXPECT_FALSE(GroundDrawer->childPickMode) << c.name;
    EXPECT_FALSE(GroundDrawer->childPicked) << c.name;
    EXPECT_TRUE(TakeQueuedRequests().empty()) << c.name;
  }
}

TEST_F(ChildWorkTest, TheOrderNamesTheSpotAndTheFirstToolOrTheHoeAndSeed) {
  manager_->AddItem(kWorkAxe2, 0, 0);
  manager_->AddItem(kWorkAxe, 0, 0);
  Order(1, 300, 250);
  EXPECT_EQ(spots_->asked, Strings{"1300,2250 kind 1"});
  EXPECT_EQ(TakeQueuedRequests(), Strings{"A4 10 01 07 D2 AF"});
  EXPECT_EQ(own_->WorkSpot, 7);
  EXPECT_EQ(own_->WorkItem, kWorkAxe);
  // Farming always names the common hoe.
  manager_->AddItem(kWorkHoe2, 0, 0);
  manager_->AddItem(kWorkSeed2, 0, 0);
  manager_->AddItem(kWorkSeed, 0, 0);
  Order(3, 300, 250);
  EXPECT_EQ(TakeQueuedRequests(), Strings{"A4 10 04 07 D6 AF AA AC"});
  EXPECT_EQ(own_->WorkItem, kWorkSeed);
  // No spot under the point: nothing sent, the kind kept.
  spots_->spot = 0;
  Order(1, 300, 250);
  EXPECT_TRUE(TakeQueuedRequests().empty());
  EXPECT_EQ(manager_->WorkKind, 1);
}

TEST_F(ChildWorkTest, ReachIsMeasuredInScreenPixelsByTheItem) {
  struct Case {
    uint16_t item;
    int32_t dx, dy;
    bool reached;
  };
  const Case cases[] = {
      {kWorkNet, 230, 0, true},  {kWorkNet, 231, 0, false}, {kWorkSeed, 0, 110, true}, {kWorkSeed, 0, 111, false},
      {kWorkAxe, 78, 104, true}, {kWorkAxe, 79, 104, false}, {45001, 200, 0, true}, {40000, 1, 0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(manager_->InReach(300 + c.dx, 200 + c.dy, c.item), c.reached)
        << c.item << " at " << c.dx << "," << c.dy;
  }
  manager_->AddItem(kWorkNet, 0, 0);
  Order(4, 531, 200);
  EXPECT_EQ(Notices(), Strings{"距离太远，无法工作"});
  EXPECT_EQ(manager_->WorkKind, 0);
  EXPECT_TRUE(TakeQueuedRequests().empty());
}

TEST_F(ChildWorkTest, TheSpotStepsEvery3200MsAndWrapsAfterSevenSteps) {
  own_->WorkSpot = 4;
  own_->WorkItem = kWorkAxe;
  wb_NowTime = 1000;
  own_->StartWork();
  EXPECT_EQ(spots_->calls, (Strings{"worker 30000600 4 45010", "busy 4 1"}));
  spots_->calls.clear();
  wb_NowTime += 3200;
  own_->WorkTick();
  EXPECT_TRUE(spots_->calls.empty());
  Strings steps;
  for (int32_t i = 0; i < 7; ++i) {
    wb_NowTime += 3201;
    own_->WorkTick();
    steps.push_back(std::to_string(own_->WorkTicks) + ":" +
                    (spots_->calls.empty() ? "" : spots_->calls.back()));
    spots_->calls.clear();
  }
  EXPECT_EQ(steps, (Strings{"1:finished 4", "2:", "3:", "4:", "5:", "6:busy 4 0", "0:busy 4 1"}));
  own_->StopWork();
  EXPECT_EQ(spots_->calls, Strings{"busy 4 0"});
  wb_NowTime += 10000;
  own_->WorkTick();
  EXPECT_EQ(own_->WorkTicks, 0);
}

TEST_F(ChildWorkTest, AnotherChildShowsItsProgressOnTheSpot) {
  TVorn_ChildMan& other = *manager_->GetChild(manager_->AddChild(kWorkOtherChild));
  other.WorkSpot = 2;
  other.StartWork();
  spots_->calls.clear();
  for (int32_t i = 0; i < 6; ++i) {
    wb_NowTime += 3201;
    other.WorkTick();
  }
  EXPECT_EQ(spots_->calls, (Strings{"finished 2", "busy 2 2", "busy 2 3", "busy 2 4", "busy 2 5",
                                    "busy 2 6", "busy 2 0"}));
}

TEST_F(ChildWorkTest, RunningOutOfToolsEndsThePicking) {
  manager_->BeginWorkPick(1);
  GroundDrawer->childPicked = true;
  manager_->EndWorkMode();
  EXPECT_EQ(manager_->WorkKind, 0);
  EXPECT_FALSE(GroundDrawer->childPickMode);
  EXPECT_FALSE(GroundDrawer->childPicked);
}

}  // namespace
