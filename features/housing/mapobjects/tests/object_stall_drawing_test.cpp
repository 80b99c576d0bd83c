// A placed stall's balloon over the map: the left-hand picture to the stall's right while the
// stall stands left of the screen's middle, the right-hand one over it from there on, and its
// messages taking turns every three seconds.
#include <gtest/gtest.h>

#include <vector>

#include "base/now_time.h"
#include "features/housing/mapobjects/object_stalls.h"
#include "gfx/back_surface.h"
#include "ui/kit_draw.h"
#include "ui/tests/kit_fixture.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/services/placed_objects.h"

namespace {

constexpr uint16_t kLeftBalloon = 0x07E0, kRightBalloon = 0x001F;

class StallDrawingTest : public KitDrawTest {
 protected:
  void SetUp() override {
    KitDrawTest::SetUp();
    OpenPictures({{"vendor04", 20, 20, kLeftBalloon}, {"vendor03", 20, 20, kRightBalloon}});
    Twb_MapCtrl& map = MapCtrl.Create();
    map.StallPicLeft = FindKitPicture("vendor04");
    map.StallPicRight = FindKitPicture("vendor03");
    SceneCtrl.Create().sceneMode = 0;
    stall_ = &ItemNpcManager.Create().Slot(
        ItemNpcManager->AddItemNpc(7, PlacedKind::kStall, 1000, 1000, 1, 0));
    stall_->messageCount = 2;
    stall_->messages[0] = "a";
    stall_->messages[1] = "b";
  }
  void TearDown() override {
    wb_NowTime = 0;
    KitDrawTest::TearDown();
  }
  // Draws the stall's messages with the view put so that its origin lies at screen (sx, sy).
  void DrawAt(int32_t sx, int32_t sy) {
    BackSurface->Fill(0);
    DrawStallMessages(*stall_, stall_->x - sx, stall_->y - sy);
  }

  PlacedObject* stall_ = nullptr;
};

TEST_F(StallDrawingTest, TheBalloonSideChangesAtTheScreensMiddle) {
  DrawAt(399, 300);
  EXPECT_EQ(Pixel(399 + 140, 300 - 140), kLeftBalloon) << "to the right of the stall";
  EXPECT_NE(Pixel(399 - 10, 300 - 140), kRightBalloon);
  DrawAt(400, 300);
  EXPECT_EQ(Pixel(400 - 10, 300 - 140), kRightBalloon) << "over its left edge";
  EXPECT_NE(Pixel(400 + 140, 300 - 140), kLeftBalloon);
  SceneCtrl->sceneMode = 1;
  DrawAt(400, 300);
  EXPECT_EQ(Pixel(400 - 10, 300 - 155), kRightBalloon) << "higher on a scene map";
  DrawAt(400, 721);
  EXPECT_EQ(Pixel(400 - 10, 721 - 155), 0) << "far below the screen";
}

// Two messages alternate every three seconds (3000 ms exactly keeps the shown one); the empty
// indices 2 to 4 are passed over back to 0.
TEST_F(StallDrawingTest, TwoMessagesTakeTurnsEveryThreeSeconds) {
  std::vector<int> shown;
  for (uint32_t now : {1000u, 3001u, 6001u, 6002u, 9002u, 9003u}) {
    wb_NowTime = now;
    DrawAt(100, 300);
    shown.push_back(stall_->messageIndex);
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 1, 0, 0, 1}));
  stall_->messageCount = 0;
  stall_->messageIndex = 0;
  wb_NowTime = 20000;
  DrawAt(100, 300);
  EXPECT_EQ(stall_->messageIndex, 0) << "a stall without messages shows no balloon";
  EXPECT_NE(Pixel(100 + 140, 300 - 140), kLeftBalloon);
}

}  // namespace
