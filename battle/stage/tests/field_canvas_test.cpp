// The depth list drawn on the frame picture: layer-3 elements of the battle map's scene land
// where the ground drawing's view puts them, in their turn among the fighters; battle kind 8
// shows its ship's elements by the type in their names and their states.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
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

constexpr uint16_t kElementColour = 0x07E0;

class FieldCanvasTest : public ::testing::Test {
 protected:
  // Layer-3 elements of 10 x 10 pixels named by `names`, 40 pixels apart from (600, 400).
  void LoadScene(const std::vector<std::string>& names) {
    CreateFramePictures();
    MrgWriter pictures;
    SceneEntryWriter w(60, 60);
    w.groundName = "g0";
    for (size_t i = 0; i < names.size(); ++i) {
      pictures.Add(names[i], EightBitEntry(10, 10, {kElementColour}, std::vector<uint8_t>(100, 0)));
      w.AddElement(3, SceneElementSpec{0, names[i], 10, 10, uint16_t(600 + 40 * i), 400, 7});
    }
    root.Dir().Write("pic/Scene2.mrg", pictures.Build());
    root.Dir().Write("dat/WSG.dat", MrgWriter().Add("0105", w.Build()).Build());
    SceneHandle.Create().LoadScene("105");
    stage = &BattleScreen.Create();
    fight = &BattleState.Create();
    fight->ViewX = -150;
    fight->ViewY = 20;
    fight->AreaShiftX = -200;
    fight->AreaShiftY = -300;
  }
  void TearDown() override { FreeAllGlobals(); }
  // The ground drawn for its element list, then the depth list alone on a cleared picture.
  void DrawFrame(const std::function<void(int32_t)>& fighter) {
    stage->DrawFieldGround();
    std::fill_n(FramePic->Pixels, size_t(FramePic->Width) * FramePic->Height, uint16_t(0));
    stage->BuildDrawList();
    stage->DrawFieldObjects(fighter);
  }
  static uint16_t Pixel(int32_t x, int32_t y) {
    return FramePic->Pixels[size_t(y) * (FramePic->Pitch / 2) + size_t(x)];
  }

  map_fixtures::MapDataRoot root;
  TLUMEK* stage = nullptr;
  TLUMEK_Fight* fight = nullptr;
};

TEST_F(FieldCanvasTest, ASceneElementLandsAtTheFieldsViewAndItsTurnInDepth) {
  LoadScene({"tree"});
  fight->BattleKind = 1;
  // Foot line -300 + 20 + 143 = -137, above the element's: depth row 7 at 160 + 20 - 300.
  fight->Players[0].InUse = 1;
  fight->Players[0].PosY = -300;
  fight->PlayerCount = 1;
  fight->RebuildFighterList();
  std::vector<int32_t> drawn;
  DrawFrame([&](int32_t i) {
    EXPECT_NE(Pixel(250, 120), kElementColour) << "the element is drawn after the fighter";
    drawn.push_back(i);
  });
  EXPECT_EQ(drawn, std::vector<int32_t>{0});
  // The scene point (600, 400) at the view moved by the area: (250, 120).
  EXPECT_EQ(Pixel(250, 120), kElementColour);
  EXPECT_EQ(Pixel(259, 129), kElementColour);
  EXPECT_NE(Pixel(249, 120), kElementColour);
  EXPECT_NE(Pixel(250, 130), kElementColour);
}

// The gate (107) shows when gone too, a cannon (200..299) only whole, a type past 299 never.
TEST_F(FieldCanvasTest, ShipElementsShowByTheTypeInTheirNames) {
  LoadScene({"3107", "3350", "3250", "3260"});
  fight->BattleKind = 8;
  fight->LargeObjects[0].State = 2;
  fight->LargeObjects[3].State = 2;
  DrawFrame([](int32_t) {});
  EXPECT_EQ(Pixel(250, 120), kElementColour);
  EXPECT_NE(Pixel(290, 120), kElementColour);
  EXPECT_EQ(Pixel(330, 120), kElementColour);
  EXPECT_NE(Pixel(370, 120), kElementColour);
}

// Once the gate is broken open, the scenery of types 8 and 9 is gone; type 10 stays.
TEST_F(FieldCanvasTest, AnOpenGateHidesItsScenery) {
  LoadScene({"3008", "3009", "3010"});
  fight->BattleKind = 8;
  for (const uint8_t open : {0, 1}) {
    fight->Type107Destroyed = open;
    DrawFrame([](int32_t) {});
    EXPECT_EQ(Pixel(250, 120) == kElementColour, open == 0);
    EXPECT_EQ(Pixel(290, 120) == kElementColour, open == 0);
    EXPECT_EQ(Pixel(330, 120), kElementColour);
  }
}

}  // namespace
