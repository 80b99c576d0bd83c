/*
 * Draws one flying item into a cleared 800 x 600 frame and reads the pixels back. The fixture puts
 * the frame and the picture cache into the globals that Draw uses, so no picture has to be loaded,
 * and frees them after each test. The tests differ in the view, a battle or the item's flags, and
 * compare the corners and the shadow count.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "gfx/item_pic_db.h"
#include "gfx/sprites/frame_pics.h"
#include "tests/support/kit_relay.h"
#include "tests/support/port_layers.h"
#include "ui/ports/battle_port.h"
#include "world/role/rules/battle_running.h"
#include "world/role/rules/gush_item.h"

namespace {

constexpr uint16_t kRed = 0xF800;
// The value a shadow pixel has over the frame's zeroed background.
constexpr uint16_t kShadow = 0x0841;

struct BattleOn final : public BattlePort {
  bool BattleRunning() const { return true; }
};

// A flying item 50 pixels above its shadow, drawn with the view at (100, 50), its 36 x 36
// ground picture already cached in slot 0.
class GushItemDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Twb_PlainPic& frame = FramePic.Create();
    frame.SetSize(800, 600);
    std::fill_n(frame.Pixels, 800 * 600, uint16_t(0));
    TItemGroundSlot& slot = DXSurItemDB.Create(false).GroundSlots[0];
    slot.Item = 501;
    slot.Pic36.SetSize(36, 36);
    slot.Pic36.SetKeyFlag(1);
    slot.Pic36.SetColorKey(0);
    // No pixel equals the colour key 0, so the whole square must show.
    std::fill_n(slot.Pic36.Pixels, 36 * 36, kRed);
    item_.x = 300;
    item_.y = 200;
    item_.z = -50;
    item_.landed = false;
  }
  void TearDown() override { FreeAllGlobals(); }

  static uint16_t At(int32_t x, int32_t y) { return FramePic->Pixels[y * 800 + x]; }
  // The picture fills its square; the shadow darkens about half of the one below it.
  static void ExpectDrawnAt(int32_t left, int32_t top, int32_t z) {
    // The first and last pixels and their outer neighbours pin the position. With z = -50 the
    // picture ends 15 rows above the shadow's square, so it hides none of the counted pixels.
    EXPECT_EQ(At(left, top + z), kRed);
    EXPECT_EQ(At(left + 35, top + z + 35), kRed);
    EXPECT_EQ(At(left - 1, top + z), 0);
    EXPECT_EQ(At(left + 36, top + z + 35), 0);
    int dark = 0;
    for (int32_t y = top; y < top + 36; ++y)
      for (int32_t x = left; x < left + 36; ++x) dark += At(x, y) == kShadow;
    EXPECT_EQ(dark, 36 * 36 / 2);
  }

  TWex_GushItem item_{501};
};

TEST_F(GushItemDrawTest, TheItemRisesAboveItsShadowCentredOnItsPlace) {
  item_.Draw(100, 50);
  // The shadow's corner is (182, 132) and the picture's (182, 82); 18 is half the picture's side.
  ExpectDrawnAt(300 - 18 - 100, 200 - 18 - 50, -50);
}

TEST_F(GushItemDrawTest, DuringABattleTheViewIsAddedToThePlace) {
  RelayBattle(LayerAnswer<BattlePort>(std::make_unique<BattleOn>()));
  item_.Draw(100, 50);
  // Here the place is not shifted by half a picture: the shadow starts at (400, 250).
  ExpectDrawnAt(300 + 100, 200 + 50, -50);
}

TEST_F(GushItemDrawTest, LandedAndInactiveItemsDrawNothing) {
  item_.landed = true;
  item_.Draw(100, 50);
  item_.landed = false;
  item_.active = false;
  item_.Draw(100, 50);
  EXPECT_EQ(std::count(FramePic->Pixels, FramePic->Pixels + 800 * 600, 0), 800 * 600);
}

}  // namespace
