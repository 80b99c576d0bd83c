// The depth list drawn on the frame picture: a layer-3 element of the battle map's scene lands
// where the ground drawing's view puts it, between the fighters by its foot line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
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

TEST(FieldCanvasTest, ASceneElementLandsAtTheFieldsViewAndItsTurnInDepth) {
  map_fixtures::MapDataRoot root;
  CreateFramePictures();
  MrgWriter pictures;
  pictures.Add("tree", EightBitEntry(10, 10, {kElementColour}, std::vector<uint8_t>(100, 0)));
  root.Dir().Write("pic/Scene2.mrg", pictures.Build());
  SceneEntryWriter w(60, 60);
  w.groundName = "g0";
  w.AddElement(3, SceneElementSpec{0, "tree", 10, 10, 600, 400, 7});
  root.Dir().Write("dat/WSG.dat", MrgWriter().Add("0105", w.Build()).Build());
  SceneHandle.Create().LoadScene("105");
  TLUMEK& stage = BattleScreen.Create();
  TLUMEK_Fight& fight = BattleState.Create();
  fight.ViewX = -150;
  fight.ViewY = 20;
  fight.AreaShiftX = -200;
  fight.AreaShiftY = -300;
  fight.BattleKind = 1;
  Human& own = fight.Players[0];
  own.InUse = 1;
  // Foot line -300 + 20 + 143 = -137, above the element's: depth row 7 at 160 + 20 - 300.
  own.PosY = -300;
  fight.PlayerCount = 1;
  fight.RebuildFighterList();

  stage.DrawFieldGround();
  std::fill_n(FramePic->Pixels, size_t(FramePic->Width) * FramePic->Height, uint16_t(0));
  stage.BuildDrawList();
  std::vector<int32_t> drawn;
  stage.DrawFieldObjects([&](int32_t i) {
    // The element is not drawn yet when the fighter above it is.
    EXPECT_NE(FramePic->Pixels[size_t(120) * (FramePic->Pitch / 2) + 250], kElementColour);
    drawn.push_back(i);
  });
  EXPECT_EQ(drawn, std::vector<int32_t>{0});
  const auto pixel = [](int32_t x, int32_t y) {
    return FramePic->Pixels[size_t(y) * (FramePic->Pitch / 2) + size_t(x)];
  };
  // The scene point (600, 400) at the view moved by the area: (250, 120).
  EXPECT_EQ(pixel(250, 120), kElementColour);
  EXPECT_EQ(pixel(259, 129), kElementColour);
  EXPECT_NE(pixel(249, 120), kElementColour);
  EXPECT_NE(pixel(250, 130), kElementColour);
  FreeAllGlobals();
}

}  // namespace
