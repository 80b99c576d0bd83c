#include <gtest/gtest.h>

#include "net/commute.h"
#include "net/msg_sender.h"
#include "world/role/own_role.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"
#include "world/tests/man_fixture.h"

namespace {

class AffectionTest : public ManTest {
 protected:
  void SetUp() override {
    ManTest::SetUp();
    SceneCtrl.Create().sceneMode = 0;
    Commute.Create();
    MsgSender.Create();
    wb_Role1.Create().jing = 600;  // the own man climbs 12 s
    Own().SetMap(9001);
    Own().PlaceAt(400, 300, 4);
  }
  Twb_Man& Other(int32_t id, int32_t x, int32_t y) {
    Twb_Man& man = Named(id, "路人");
    man.SetMap(9001);
    man.PlaceAt(x, y, 4);
    return man;
  }
  static void Tick(int32_t times = 1) {
    for (int32_t i = 0; i < times; ++i) {
      wb_NowTime += 20;
      ManManager->Update();
    }
  }
};

// The ring lies on the tilted ground around (x - 30, y): eight points 30 pixels out on the
// ground, half as far on the screen up and down; the man starts on its east point.
TEST_F(AffectionTest, TheActStartsOnARingOfEightPointsOnTheTiltedGround) {
  Twb_Man& man = Other(7, 400, 300);
  ManManager->StartAffection(ManManager->GetIndexById(7));
  const ManSpiral::Point expected[8] = {{370, 285}, {349, 289}, {340, 300}, {349, 310},
                                        {370, 315}, {391, 310}, {400, 300}, {391, 289}};
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(man.spiral.points[i].x, expected[i].x) << i;
    EXPECT_EQ(man.spiral.points[i].y, expected[i].y) << i;
  }
  EXPECT_EQ(man.GetX(), 400);
  EXPECT_EQ(man.GetY(), 300);
  EXPECT_EQ(man.targetX, 391);
  EXPECT_EQ(man.targetY, 289);
  EXPECT_EQ(man.actionState, kManSpiralling);
  EXPECT_TRUE(man.effects & Twb_Man::kSpiralEffect);
  EXPECT_EQ(man.spiral.riseSeconds, 10000);
  EXPECT_EQ(man.spiral.active, 0) << "alone he waits for his partner";
  EXPECT_EQ(man.spiral.picture, 1);
}

TEST_F(AffectionTest, APairHoldsTheShorterRiseAndBothClimb) {
  Twb_Man& other = Other(7, 420, 300);
  ManManager->StartAffection(ManManager->GetIndexById(7));
  other.spiral.riseSeconds = 30;
  // The own man is given first: the two swap, so that the man in the act leads.
  ManManager->PairAffection(kOwnId, 7);
  EXPECT_EQ(Own().spiral.riseSeconds, 12);
  EXPECT_EQ(other.spiral.riseSeconds, 12);
  EXPECT_EQ(Own().spiral.points[2].x, other.spiral.points[2].x);
  EXPECT_EQ(Own().GetX(), other.spiral.points[2].x) << "he stands on the ring's west point";
  EXPECT_EQ(Own().spiral.picture, 0);
  EXPECT_EQ(Own().spiral.active, 1);
  EXPECT_EQ(other.spiral.active, 1);
  // Both already in it: nothing changes.
  Own().spiral.riseSeconds = 5;
  ManManager->PairAffection(7, kOwnId);
  EXPECT_EQ(Own().spiral.riseSeconds, 5);
  // An absent man: nothing.
  Twb_Man& third = Other(8, 300, 300);
  ManManager->PairAffection(8, 99);
  EXPECT_FALSE(third.effects & Twb_Man::kSpiralEffect);
}

// Each turn climbs 2 pixels: on a normal map to 70, slowing to 205 at 20, 160 at 40 and 100
// at the top; on a scene map to 90 with its steps at 30 and 60.
TEST_F(AffectionTest, TheClimbSlowsAtItsHeightsUpToTheModesTop) {
  struct Case {
    uint8_t mode, cap, first, second;
  };
  for (const Case& c : {Case{0, 70, 20, 40}, Case{1, 90, 30, 60}}) {
    SceneCtrl->sceneMode = c.mode;
    Twb_Man& other = Other(7, 420, 300);
    ManManager->StartAffection(ManManager->GetIndexById(7));
    ManManager->PairAffection(7, kOwnId);
    int32_t seenAt[3] = {-1, -1, -1};
    uint8_t lastHeight = 0;
    for (int32_t i = 0; i < 3000 && other.spiral.height < c.cap; ++i) {
      Tick();
      ASSERT_LE(other.spiral.height, lastHeight + 2);
      lastHeight = other.spiral.height;
      if (other.spiral.height == c.first && seenAt[0] < 0) seenAt[0] = other.spiral.speed;
      if (other.spiral.height == c.second && seenAt[1] < 0) seenAt[1] = other.spiral.speed;
    }
    seenAt[2] = other.spiral.speed;
    EXPECT_EQ(other.spiral.height, c.cap) << int(c.mode);
    EXPECT_EQ(seenAt[0], 205) << int(c.mode);
    EXPECT_EQ(seenAt[1], 160) << int(c.mode);
    EXPECT_EQ(seenAt[2], 100) << int(c.mode);
    Tick(200);
    EXPECT_EQ(other.spiral.height, c.cap) << "the top holds";
    ManManager->EndAffection(7, 99);  // one absent: the act ends at once for the two named
    EXPECT_FALSE(other.effects & Twb_Man::kSpiralEffect);
    EXPECT_TRUE(Own().effects & Twb_Man::kSpiralEffect);
    ManManager->ClearAffection(0);
    ManManager->RemoveMan(7);
  }
}

// When the climb's time is up the drawing brings the men down; at the ground the other man
// leaves the map and the own man's end goes to the server.
TEST_F(AffectionTest, AfterItsTimeTheActComesDownAndTheOtherManLeaves) {
  MapCtrl.Create();
  Twb_Man& other = Other(7, 420, 300);
  ManManager->StartAffection(ManManager->GetIndexById(7));
  ManManager->PairAffection(7, kOwnId);
  Tick(100);
  ASSERT_GT(Own().spiral.height, 0);
  wb_NowTime += 12000;
  Own().DrawSpiral(0, 0);
  other.DrawSpiral(0, 0);
  EXPECT_EQ(Own().spiral.descending, 1);
  EXPECT_EQ(Own().spiral.speed, 100);
  EXPECT_EQ(Own().targetY, Own().GetY() + Own().spiral.height);
  Commute->normalQueue.clear();
  Tick(500);
  EXPECT_FALSE(Own().effects & Twb_Man::kSpiralEffect);
  EXPECT_EQ(Own().actionState, kManStanding);
  EXPECT_EQ(ManManager->GetIndexById(7), -1) << "the other man left with the act";
  ASSERT_EQ(Commute->normalQueue.size(), 1u);
  EXPECT_EQ(uint8_t(Commute->normalQueue.front()[1]), 11);
}

// Parting while both are in the act: both come down from where they stand; the own man's jing
// goes to 0 only when the act ends at once while his climb runs.
TEST_F(AffectionTest, PartingBringsBothDownOrEndsTheActAtOnce) {
  Twb_Man& other = Other(7, 420, 300);
  ManManager->StartAffection(ManManager->GetIndexById(7));
  ManManager->PairAffection(7, kOwnId);
  Tick(60);
  ManManager->EndAffection(kOwnId, 7);
  EXPECT_EQ(Own().spiral.descending, 1);
  EXPECT_EQ(other.spiral.speed, 101);
  EXPECT_EQ(wb_Role1->jing, 600);
  ManManager->StartAffection(0);
  Own().spiral.active = 1;
  ManManager->EndAffection(kOwnId, 99);
  EXPECT_EQ(wb_Role1->jing, 0);
  EXPECT_EQ(Own().spiral.points[0].x, 0) << "the act's fields are cleared";
}

// The men pass sorts a man in the act by the ground below him.
TEST_F(AffectionTest, AManInTheActSortsByTheGroundBelowHim) {
  MapCtrl.Create();
  Twb_Man& other = Other(7, 420, 300);
  ManManager->StartAffection(ManManager->GetIndexById(7));
  const auto depth = [&] {
    MapCtrl->DrawScene();
    ManManager->AddMenToDrawList(0, 0);
    for (int32_t i = 0; i < MapCtrl->DrawCount(); ++i)
      if (MapCtrl->DrawItem(i).Obj == &other) return MapCtrl->DrawItem(i).FootY;
    return -1;
  };
  EXPECT_EQ(depth(), other.GetY() - 30);
  other.spiral.height = 12;
  EXPECT_EQ(depth(), other.GetY() + 12);
}

}  // namespace
