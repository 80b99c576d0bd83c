// The battle map's scene layers at the field's view: the ground and layer 2 under the fighters
// with the layer-3 elements listed for the battle state, the upper layers over them unless the
// kind has plain ground or a game master looks with the debug view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "base/globals.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "gfx/sprites/frame_pics.h"
#include "tools/content_writer/eight_bit_writer.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/content_writer/scene_writer.h"
#include "world/scene/scene_handle.h"
#include "world/tests/map_fixture.h"

namespace {

constexpr uint16_t kLowColour = 0x001F, kUpperColour = 0x07E0;

class FieldGroundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateFramePictures();
    MrgWriter pictures;
    pictures.Add("low", EightBitEntry(10, 10, {kLowColour}, std::vector<uint8_t>(100, 0)));
    pictures.Add("up", EightBitEntry(10, 10, {kUpperColour}, std::vector<uint8_t>(100, 0)));
    root_.Dir().Write("pic/Scene2.mrg", pictures.Build());
    SceneEntryWriter w(60, 60);
    w.groundName = "g0";
    w.AddElement(2, SceneElementSpec{0, "low", 10, 10, 500, 400});
    w.AddElement(3, SceneElementSpec{0, "low", 10, 10, 600, 400, 7});
    w.AddElement(5, SceneElementSpec{0, "up", 10, 10, 700, 420});
    root_.Dir().Write("dat/WSG.dat", MrgWriter().Add("0105", w.Build()).Build());
    SceneHandle.Create().LoadScene("105");
    BattleScreen.Create();
    fight_ = &BattleState.Create();
    // The screen's corner shows the scene point (350, 280).
    fight_->ViewX = -150;
    fight_->ViewY = 20;
    fight_->AreaShiftX = -200;
    fight_->AreaShiftY = -300;
    fight_->BattleKind = 1;
    fight_->Players[0].ManId = 51;
  }
  void TearDown() override { FreeAllGlobals(); }
  static void Clear() {
    std::fill_n(FramePic->Pixels, size_t(FramePic->Width) * FramePic->Height, uint16_t(0));
  }
  static uint16_t Pixel(int32_t x, int32_t y) {
    return FramePic->Pixels[size_t(y) * (FramePic->Pitch / 2) + size_t(x)];
  }

  map_fixtures::MapDataRoot root_;
  TLUMEK_Fight* fight_ = nullptr;
};

TEST_F(FieldGroundTest, TheGroundLayerLandsAtTheViewMovedToTheAreaAndListsTheDepthElements) {
  Clear();
  BattleScreen->DrawFieldGround();
  EXPECT_EQ(Pixel(150, 120), kLowColour);
  EXPECT_EQ(Pixel(159, 129), kLowColour);
  EXPECT_NE(Pixel(149, 120), kLowColour);
  EXPECT_NE(Pixel(160, 129), kLowColour);
  EXPECT_EQ(fight_->FieldElements, (std::vector<std::pair<int32_t, int32_t>>{{0, 160}}));
  EXPECT_NE(Pixel(350, 140), kUpperColour);  // the upper layers wait for the fighters
}

// A game master (the same ids as everywhere on the battle screen) holding Ctrl hides them too.
TEST_F(FieldGroundTest, TheUpperLayersAreLeftOutOnPlainGroundAndForAGameMasterHoldingCtrl) {
  struct Case {
    uint8_t kind;
    uint8_t ctrl;
    int32_t ownId;
    bool drawn;
  };
  const Case cases[] = {
      {1, 0, 51, true},   {5, 0, 51, false},  {11, 0, 51, false}, {13, 0, 51, false},
      {15, 0, 51, false}, {14, 0, 51, true},  {1, 1, 90, false},  {1, 1, 400, false},
      {1, 1, 89, true},   {1, 1, 401, true},  {1, 0, 100, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.kind) << " " << int(c.ctrl) << " " << c.ownId);
    fight_->BattleKind = c.kind;
    fight_->CtrlHeld = c.ctrl;
    fight_->Players[0].ManId = c.ownId;
    Clear();
    BattleScreen->DrawFieldElements();
    EXPECT_EQ(Pixel(350, 140) == kUpperColour, c.drawn);
    EXPECT_EQ(Pixel(359, 149) == kUpperColour, c.drawn);
    EXPECT_NE(Pixel(150, 120), kLowColour);  // only the upper layers
  }
}

// The whole battle frame lays the ground first and the upper layers over the field.
TEST_F(FieldGroundTest, TheBattleFrameDrawsTheGroundAndTheUpperLayers) {
  Clear();
  BattleScreen->DrawBattle();
  EXPECT_EQ(Pixel(150, 120), kLowColour);
  EXPECT_EQ(Pixel(350, 140), kUpperColour);
  EXPECT_EQ(fight_->FieldElements.size(), 1u);
}

}  // namespace
