/*
 * Checks the anchor lookups directly and then the small map window built on them. The fixture
 * supplies the own man's place and creates the scene controller, so a test moves the man or sets a
 * scene target and then opens or paints the window to see the result. Expected points are mostly
 * written out as numbers, so a change to a tested anchor or to the scale shows up here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "base/globals.h"
#include "base/shared_random.h"
#include "tests/support/port_layers.h"
#include "ui/ports/men_port.h"
#include "windows/chat/maps/small_map_form.h"
#include "windows/chat/maps/small_map_places.h"
#include "world/scene/scene_ctrl.h"

namespace {

struct OwnPlace final : public MenPort {
  OwnManPlace OwnMan() const override { return {1, map, x, y}; }
  int32_t map = 1301, x = 1000, y = 2000;
};

class SmallMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The returned reference lets a test move the man after set-up.
    own = &LayerAnswer<MenPort>(std::make_unique<OwnPlace>());
    SceneCtrl.Create();
  }
  void TearDown() override { FreeAllGlobals(); }
  OwnPlace* own = nullptr;
};

TEST_F(SmallMapTest, PlacesOfTheRegionalPictures) {
  int32_t region = 0;
  EXPECT_EQ(MapToSmallMap(1301, 1000, 2000, region), (SmallMapPoint{134, 471}));
  EXPECT_EQ(region, 1);
  for (const auto& [x, y] : {std::pair{0, 0}, {5000, 7000}})  // a fixed anchor
    EXPECT_EQ(MapToSmallMap(1300, x, y, region), (SmallMapPoint{40, 355}));
  // Number 45 reaches entry 0 by a rule, 1300 by its own number.
  EXPECT_EQ(MapToSmallMap(1345, 10, 10, region), (SmallMapPoint{40, 355}));  // entry 0 too
  EXPECT_EQ(MapToSmallMap(8, 0, 0, region), (SmallMapPoint{16, 366}));
  EXPECT_EQ(region, 2);
  EXPECT_EQ(MapToSmallMap(3300, 0, 0, region), (SmallMapPoint{787, 483}));
  EXPECT_EQ(MapToSmallMap(8204, 0, 0, region), (SmallMapPoint{1239, 206}));
  EXPECT_EQ(region, 4);
  MapToSmallMap(8119, 0, 0, region);  // not on the small map, yet placed: entry 19
  EXPECT_EQ(region, 4);
  EXPECT_FALSE(IsOnSmallMap(8119));
  // 1370 is past the last entry, 2900 and 4000 belong to no region, and 8173 is in region 4 but
  // has the rule for no anchor.
  for (int32_t none :
       {1370, 2850 + 50, 8173, 4000}) {  // r past the table, an excluded r, no region
    EXPECT_EQ(MapToSmallMap(none, 100, 100, region), (SmallMapPoint{})) << none;
    EXPECT_EQ(region, 0) << none;
  }
}

TEST_F(SmallMapTest, WhichMapsTheSmallMapShows) {
  struct Case {
    int32_t map;
    bool shown;
  };
  // Pairs such as 1368 and 1369, or 2811 and 2812, sit on either side of a limit.
  const Case cases[] = {{8, true},     {7, false},    {1330, true}, {1331, false}, {1358, false},
                        {1369, false}, {1368, true},  {2811, true}, {2812, false}, {2885, false},
                        {2893, true},  {2894, false}, {3338, true}, {3340, false}, {3368, false},
                        {8119, false}, {8120, true},  {8204, true}, {8206, false}, {4000, true}};
  for (const Case& c : cases) EXPECT_EQ(IsOnSmallMap(c.map), c.shown) << c.map;
}

TEST_F(SmallMapTest, OpenCentresOnTheOwnManAndKeepsTheViewOnThePicture) {
  TWex_MapForm& form = SmallMapForm.Create();
  form.Open();
  EXPECT_TRUE(form.Visible);
  EXPECT_EQ(form.Region, 1);
  EXPECT_EQ(form.OwnPoint, (SmallMapPoint{134, 471}));
  EXPECT_EQ(form.ViewX, 0);  // 134 - 400 clamps to 0
  // 471 - 300 is 171, but the picture is 600 high, the same as the view, so only 0 is left.
  EXPECT_EQ(form.ViewY, 0);
  for (int i = 0; i < 20; ++i) form.Scroll(2);
  EXPECT_EQ(form.ViewX, 1374 - 800);
  form.Scroll(1);
  EXPECT_EQ(form.ViewX, 1374 - 880);

  own->map = 2850;  // region 2 is 820 wide: its view never passes 20
  // Map 2850 has a fixed anchor at x 120, so this value does not move the marker and the view
  // opens at 0.
  own->x = 4000;
  form.Open();
  EXPECT_EQ(form.Region, 2);
  EXPECT_LE(form.ViewX, 20);
  form.Scroll(2);
  EXPECT_EQ(form.ViewX, 20);
}

TEST_F(SmallMapTest, TheTargetAndTheMembersShowOnlyOnTheOwnRegion) {
  TWex_MapForm& form = SmallMapForm.Create();
  own->map = 1320;
  SceneCtrl->targetMap = 2850;
  SceneCtrl->targetX = 100;
  SceneCtrl->targetY = 100;
  form.Open();
  EXPECT_EQ(form.TargetPoint, SmallMapPoint{});
  SceneCtrl->targetMap = 1301;
  SceneCtrl->targetX = 1000;
  SceneCtrl->targetY = 2000;
  form.Open();
  EXPECT_EQ(form.TargetPoint, (SmallMapPoint{134, 471}));
  // The second is on another region and the third is not on the small map, so both keep the empty
  // point.
  const MemberPlace members[] = {{1301, 1000, 2000}, {2850, 10, 10}, {1331, 10, 10}};
  form.SetMembers(members, 3);
  EXPECT_EQ(form.MemberPoints[0], (SmallMapPoint{134, 471}));
  EXPECT_EQ(form.MemberPoints[1], SmallMapPoint{});
  EXPECT_EQ(form.MemberPoints[2], SmallMapPoint{});
}

// The markers blink: on about half the frames the own point is taken anew and they are drawn.
TEST_F(SmallMapTest, TheMarkersBlink) {
  TWex_MapForm& form = SmallMapForm.Create();
  form.Open();
  SeedSharedRandom(135);
  int32_t updates = 0;
  for (int frame = 0; frame < 200; ++frame) {
    // Each step shifts the scaled x by at least 10, so an old point cannot pass for a new one.
    own->x = 1000 + 100 * (frame + 1);
    form.Paint();
    if (form.OwnPoint.x == 28 + int32_t(std::nearbyint(own->x * 0.10625))) ++updates;
  }
  EXPECT_GT(updates, 70);
  EXPECT_LT(updates, 130);
}

}  // namespace
