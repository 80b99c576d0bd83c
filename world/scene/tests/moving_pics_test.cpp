/*
 * Plays the arrow, trap and fog effects over a blank 800 x 600 frame and checks positions, timing
 * and pixels. The arrow and trap tests start an effect through its Start function and let
 * DrawEventEffects step it and free it when it ends, or create the object and call Draw directly,
 * as the fog test does. Time comes from two places: arrows and fog are stepped by advancing
 * clock_, the trap by raising wb_NowTime. The effects live in globals, so the fixture frees them
 * after each test.
 */
#include "world/scene/moving_pics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "base/now_time.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/tests/picture_fixtures.h"
#include "tests/support/fake_clock.h"
#include "tests/support/kit_relay.h"
#include "tests/support/port_layers.h"
#include "ui/ports/battle_stage_port.h"
#include "world/men/managers/npc_manager.h"
#include "world/role/rules/battle_running.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace {

using namespace picture_fixtures;

// Gives the fog test offsets that differ in x and y, so that a missing or swapped offset shows in
// the pixel it checks.
struct FoggyBattle final : public BattleStagePort {
  bool BattleRunning() const { return true; }
  int32_t BattleOffsetX() const override { return 40; }
  int32_t BattleOffsetY() const override { return 30; }
};

// A 1 x 4h column of four frames, frame f in colour 0x100 + f.
std::string TrapColumn(int32_t h) {
  std::vector<uint8_t> indices;
  // Row y belongs to frame y / h: with h = 46, rows 46 to 91 get index 1 and so colour 0x101.
  for (int32_t y = 0; y < 4 * h; ++y) indices.push_back(uint8_t(y / h));
  return EightBitEntry(1, 4 * h, {0x100, 0x101, 0x102, 0x103}, indices);
}

class MovingPicsTest : public PictureFolderTest {
 protected:
  void SetUp() override {
    MapCtrl.Create();
    FramePic.Create().SetSize(800, 600);
    // The trap test relies on this: it expects 0 just below the drawn frame.
    std::fill_n(FramePic->Pixels, 800 * 600, uint16_t(0));
    wb_NowTime = 10000;
  }
  void TearDown() override {
    FreeAllGlobals();
    // The time is a plain global that outlives the fixture, so it is put back for the tests that
    // follow.
    wb_NowTime = 0;
  }
  FakeClock clock_;
};

TEST_F(MovingPicsTest, WithTheViewAtTheOriginTheArrowsFlyElevenSteps) {
  StartArrowEffect();
  Tmev_MovingArrow* arrows = MovingArrows.get();
  ASSERT_NE(arrows, nullptr);
  EXPECT_EQ(arrows->arrows[3].x, 800);
  EXPECT_EQ(arrows->arrows[3].y, 600);
  StartArrowEffect();
  EXPECT_EQ(MovingArrows.get(), arrows) << "arrows already flying are left alone";
  int steps = 0;
  // The cap of 100 draws ends the loop should the arrows never be freed. Steps are counted by a
  // change of x and not by draws, since a draw may only start the stopwatch.
  for (int draw = 0; draw < 100 && MovingArrows; ++draw) {
    // Read before the draw, because the draw may free the arrows; the step that frees them is
    // counted too.
    const int32_t x = MovingArrows->arrows[0].x;
    clock_.Advance(10);
    DrawEventEffects(0, 0);
    if (!MovingArrows || MovingArrows->arrows[0].x != x) ++steps;
  }
  EXPECT_FALSE(MovingArrows);
  EXPECT_EQ(steps, 11);
}

TEST_F(MovingPicsTest, StepsDoNotCatchUpAfterAPause) {
  MovingArrows.Create();
  MovingArrows->Draw(0, 0);  // the first draw starts the stopwatch
  EXPECT_EQ(MovingArrows->arrows[0].x, 0);
  clock_.Advance(5000);
  MovingArrows->Draw(0, 0);
  EXPECT_EQ(MovingArrows->arrows[0].x, 61) << "one step for the whole pause";
  // These two draws together add one step of 61, giving 122, so the 5000 ms pause leaves no
  // further steps owed.
  MovingArrows->Draw(0, 0);
  clock_.Advance(10);
  MovingArrows->Draw(0, 0);
  EXPECT_EQ(MovingArrows->arrows[0].x, 122);
}

TEST_F(MovingPicsTest, ArrowsStartFromTheViewAtTheirCreation) {
  MapCtrl->ViewX = 3000;
  MapCtrl->ViewY = 4000;
  MovingArrows.Create();
  // Each pair starts at the left and right edge of the view, 800 apart, at heights 0, 600, 200 and
  // 400 below its top: arrow 5 is (3000 + 800, 4000 + 200).
  const std::pair<int32_t, int32_t> starts[] = {{3000, 4000}, {3800, 4000}, {3000, 4600},
                                                {3800, 4600}, {3000, 4200}, {3800, 4200},
                                                {3000, 4400}, {3800, 4400}};
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(MovingArrows->arrows[i].x, starts[i].first) << i;
    EXPECT_EQ(MovingArrows->arrows[i].y, starts[i].second) << i;
  }
}

TEST_F(MovingPicsTest, ATrapOpensInFourStepsAndShowsItsNpcAgain) {
  WriteArchive("pic/ItemNpc5.mrg", {{"jiguan33", TrapColumn(46)}, {"jiguan11", TrapColumn(50)}});
  Twb_NPCManager& npcs = NpcManager.Create();
  auto npc = std::make_unique<Twb_NPC>();
  npc->NpcNo = 41236;
  npc->X = 300;
  npc->Y = 200;
  npc->Visible = 1;
  // Taken before the move below; moving the unique_ptr hands over ownership but leaves the NPC at
  // the same address.
  Twb_NPC& trapNpc = *npc;
  npcs.Items[5] = std::move(npc);
  // The trap finds its NPC through this slot, so it must match the index in Items.
  SceneCtrl.Create().eventNpcSlot = 5;

  // The type is the argument less 2: 7 gives 5 here, while 3 gives 1 and 40 gives 38 in the next
  // test.
  StartTrapEffect(7);  // type 5: 46-pixel frames
  ASSERT_TRUE(MovingTrap);
  EXPECT_EQ(MovingTrap->trapType, 5);
  EXPECT_EQ(trapNpc.Visible, 0);
  const uint32_t first = wb_NowTime;
  std::vector<uint8_t> frames;
  while (MovingTrap) {
    DrawEventEffects(100, 100);
    if (MovingTrap) frames.push_back(MovingTrap->frame);
    // The NPC must be shown again by the very draw that frees the trap, with no frame between in
    // which neither is there.
    EXPECT_EQ(trapNpc.Visible, MovingTrap ? 0 : 1);
    wb_NowTime += 20;
    ASSERT_LT(wb_NowTime - first, 5000u);
  }
  // The loop adds 20 after its last draw, so that is taken off. The first draw steps at once to
  // frame 1; frames 2 and 3 and the end each need a wait of more than 560, hence 3 * 560 = 1680.
  EXPECT_GT(wb_NowTime - 20 - first, 3u * 560);
  EXPECT_EQ(frames.front(), 1) << "the first draw already steps";
  EXPECT_EQ(frames.back(), 3);
  // Frame 1 of type 5 is rows 46 .. 91 of its column.
  MovingTrap.Create(5, 300, 200);
  wb_NowTime += 1000;
  MovingTrap->Draw(100, 100);
  EXPECT_EQ(MovingTrap->sourceCell.top, 46);
  EXPECT_EQ(MovingTrap->sourceCell.bottom, 92);
  // The trap at (300, 200) under a view at (100, 100) lands at pixel (200, 100). Its 46 rows are
  // 100 to 145, so row 146 keeps the cleared 0.
  EXPECT_EQ(FramePic->Pixels[100 * 800 + 200], 0x101);
  EXPECT_EQ(FramePic->Pixels[145 * 800 + 200], 0x101);
  EXPECT_EQ(FramePic->Pixels[146 * 800 + 200], 0);
}

TEST_F(MovingPicsTest, OnlyTrapNpcsSpringTrapsAndOneAtATime) {
  Twb_NPCManager& npcs = NpcManager.Create();
  npcs.Items[0] = std::make_unique<Twb_NPC>();
  npcs.Items[0]->NpcNo = 41244;
  Twb_SceneCtrl& scene = SceneCtrl.Create();
  scene.eventNpcSlot = 0;
  StartTrapEffect(3);
  EXPECT_FALSE(MovingTrap);
  npcs.Items[0]->NpcNo = 41234;
  StartTrapEffect(3);
  ASSERT_TRUE(MovingTrap);
  EXPECT_EQ(MovingTrap->trapType, 1);
  Tmev_MovinGjiguan* trap = MovingTrap.get();
  StartTrapEffect(4);
  EXPECT_EQ(MovingTrap.get(), trap);
  // A trap still playing would make the next start do nothing.
  MovingTrap.Free();
  StartTrapEffect(40);  // type 38 has no picture: it plays unseen
  ASSERT_TRUE(MovingTrap);
  EXPECT_EQ(MovingTrap->picture.Pixels, nullptr);
}

TEST_F(MovingPicsTest, FogDriftsAndComesBackAtTheBottomRight) {
  // A picture of a single pixel lets the test find a layer by its exact position.
  WriteArchive("pic/ItemNpc3.mrg", {{"BFog1", EightBitEntry(1, 1, {0x1234}, {0})}});
  RelayBattle(LayerAnswer<BattleStagePort>(std::make_unique<FoggyBattle>()));
  Tmev_MovingPic& fog = MovingFog.Create();
  for (const auto& layer : fog.layers) {
    EXPECT_GE(layer.x, 40 - 200);
    EXPECT_LT(layer.x, 40 + 1000);
    EXPECT_GE(layer.y, 30 - 200);
    EXPECT_LT(layer.y, 30 + 600);
  }
  // One step moves a layer by -5 and -2, so (10, 20) becomes (5, 18) and is drawn at (45, 48).
  // Layer 1 goes from -396 to -401 and is placed anew.
  fog.layers[0].x = 10;
  fog.layers[0].y = 20;
  fog.layers[1].x = -396;
  fog.Draw();  // starts the stopwatch
  clock_.Advance(100);
  fog.Draw();
  EXPECT_EQ(fog.layers[0].x, 5);
  EXPECT_EQ(fog.layers[0].y, 18);
  EXPECT_EQ(FramePic->Pixels[(18 + 30) * 800 + 5 + 40], 0x1234) << "plus the battle offset";
  EXPECT_GE(fog.layers[1].x, 700) << "-401 came back at the bottom right";
  EXPECT_LT(fog.layers[1].x, 1500);
  EXPECT_GE(fog.layers[1].y, 350);
  EXPECT_LT(fog.layers[1].y, 750);
}

}  // namespace
