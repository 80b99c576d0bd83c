// The large sea monsters: the frame each kind and part shows, what drawing one tells the battle,
// the smoke, fire and wreck animations and a dead monster's fade.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>

#include "base/globals.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "battle/stage/sea_monster_looks.h"
#include "gfx/sprites/frame_pics.h"

namespace {

TEST(SeaMonsterLooksTest, FramesFollowTheKindPartActionAndTick) {
  struct Case {
    int32_t kind, part;
    uint8_t action;
    int32_t tick;
    uint8_t frame;
  };
  // For kind 50001, action 2 starts at frame 2 and moves on every two ticks: tick 9 gives 2 + 9 /
  // 2 = 6. The negative tick in the last row must stay at the first acting frame, 2.
  const Case cases[] = {
      {50001, 3, 0, 5, 1},   {50001, 0, 1, 3, 0},   {50001, 0, 2, 9, 6},  {50001, 0, 6, 10, 2},
      {50001, 0, 7, 3, 1},   {50003, 0, 0, 8, 2},   {50003, 0, 4, 7, 6},  {50002, 0, 3, 4, 3},
      {50002, 1, 2, 6, 1},   {50002, 5, 5, 5, 4},   {50002, 8, 0, 12, 1}, {50002, 4, 2, 7, 3},
      {50002, 7, 2, 8, 0},   {50002, 6, 9, 4, 0},   {50001, 0, 2, -3, 2},
  };
  for (const Case& c : cases) {
    const SeaMonsterLook* look = SeaMonsterLookOf(c.kind, c.part);
    ASSERT_NE(look, nullptr) << c.kind << " part " << c.part;
    EXPECT_EQ(SeaMonsterFrame(*look, c.action, c.tick), c.frame)
        << c.kind << " part " << c.part << " action " << int(c.action) << " tick " << c.tick;
  }
  EXPECT_STREQ(SeaMonsterLookOf(50002, 3)->set, "Taco3");
  EXPECT_STREQ(SeaMonsterLookOf(50002, 6)->set, "Taco2");
  for (const auto& [kind, part] : {std::pair{50002, 9}, {50002, -1}, {50004, 0}, {50005, 0}})
    EXPECT_EQ(SeaMonsterLookOf(kind, part), nullptr) << kind << " part " << part;
}

// Sets up a battle of kind 8 with one player and two sea monsters in NPC slots 0 and 1. The stage
// and the battle belong to the globals, so both pointers are invalid once TearDown has freed them.
class SeaMonsterDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stage = &BattleScreen.Create();
    fight = &BattleState.Create();
    // Has to run before a test calls Set, which dereferences the picture it looks up by name.
    stage->LoadMonsterPictures();
    fight->BattleKind = 8;
    fight->PlayerCount = 1;
    fight->NpcCount = 2;
    for (int32_t slot = 0; slot < 2; ++slot) {
      Npc(slot).InUse = 1;
      Npc(slot).ManId = BattleFighters::kNpcIdBase + 1 + slot;
      Npc(slot).NpcKind = 50001;
    }
  }
  void TearDown() override { FreeAllGlobals(); }
  TMyImage& Set(const char* name) { return *stage->MonsterPicture(name); }
  Human& Npc(int32_t slot) { return fight->Npcs[size_t(slot)]; }
  // A frame as the battle runs it: the step rebuilds the merged list (NPC slot p at merged
  // index 1 + p), then the drawing.
  void Draw(int32_t slot, int32_t x, int32_t y) {
    fight->RebuildFighterList();
    stage->DrawFighter(2, 1 + slot, 0, 0, x, y);
  }
  void DrawFrame() {
    fight->RebuildFighterList();
    stage->DrawBattle();
  }
  TLUMEK* stage = nullptr;
  TLUMEK_Fight* fight = nullptr;
};

TEST_F(SeaMonsterDrawTest, AChangedFrameIsReportedOnceAndTheOctopusHeadIsRemembered) {
  Human& h = Npc(0);
  h.AnimTick = 4;  // idle frame 1
  Draw(0, 300, 400);
  EXPECT_EQ(fight->FrameChanged, 1);
  EXPECT_EQ(h.ShownFrame, 1);
  // The drawing raises this flag but does not lower it when the frame is unchanged, so the test
  // clears it to see whether the second draw raises it again.
  fight->FrameChanged = 0;
  Draw(0, 300, 400);
  EXPECT_EQ(fight->FrameChanged, 0) << "the same frame again";

  h.NpcKind = 50002;  // NPC slot 0: the octopus's head part
  h.AnimTick = 0;
  Npc(1).NpcKind = 50002;
  Npc(1).AnimTick = 4;
  // The head is drawn first and the other part second, at another place and with frame 1. The
  // remembered values must still be the head's, which shows that slot 1 does not overwrite them.
  Draw(0, 120, 340);
  Draw(1, 700, 90);
  EXPECT_EQ(fight->OctopusFrame, 0);
  EXPECT_EQ(fight->OctopusX, 120);
  EXPECT_EQ(fight->OctopusY, 340);
  EXPECT_EQ(Npc(1).ShownFrame, 1);
}

TEST_F(SeaMonsterDrawTest, TheHullFollowsTheFrameLastDrawn) {
  Human& h = Npc(0);
  h.CellY = 40;
  h.CellX = 30;
  // With the monster at row 40 and column 30, the hull's corner cell is row 40 - 21 = 19 and
  // column 30 - 12 = 18, the cell asked for below. Before the first draw the shown frame is still
  // 0, so the same cell is outside.
  h.CurrentAction = 2;  // acting frame 2 at tick 0: its hull's top row is -21, columns -12..-10
  EXPECT_FALSE(fight->HullContainsCell(0, 19, 18)) << "frame 0 has no hull";
  Draw(0, 300, 400);
  // Drawing stores the shown frame in the NPC's own record. The merged list receives it at the
  // next rebuild, where slot 0 stands at index 1 behind the one player.
  fight->RebuildFighterList();
  EXPECT_TRUE(fight->HullContainsCell(0, 19, 18));
  EXPECT_EQ(fight->Fighters[1].ShownFrame, 2) << "the next merged list carries it";
}

// A 2 x 1 body frame: a coloured pixel and one of the key colour 0.
struct BodyPicture : Twb_Mem8bit {
  BodyPicture() {
    AllocatePixels(2, 1);
    Pixels[0] = 0xC841;
    Pixels[1] = 0x0000;
  }
};

// Colours the cell drawing has no blit for (10 while dodging, 28 while status 21 runs) leave a
// living monster drawn plain; status 24's colour 1 brightens it by 0x5000.
TEST_F(SeaMonsterDrawTest, ALivingBodyIsDrawnKeyedAtItsPlaceWhateverItsColour) {
  Set("Dinosaur").Picture = std::make_unique<BodyPicture>();
  // Index 0 stands for "no counter", so this table cannot test status 0 itself.
  constexpr size_t kNoStatus = 0;
  struct Case {
    const char* what;
    uint8_t actionCode;  // 8: dodging
    size_t status;       // a status counter that runs
    uint16_t shown;      // the frame's pixel 1 afterwards
  };
  // In the last row the red part of 0xC841 is 25 and 0x5000 adds 10. The sum is capped at 31,
  // which gives 0xF841 with green and blue unchanged.
  const Case cases[] = {
      {"plain", 0, kNoStatus, 0xC841},
      {"dodging", 8, kNoStatus, 0xC841},
      {"colour 28", 0, 21, 0xC841},
      {"colour 1", 0, 24, 0xF841},
  };
  // The frame is made anew for each case, so a pixel drawn by the previous one cannot pass for a
  // result of this one.
  for (const Case& c : cases) {
    FramePic.Create().SetSize(4, 1);
    // The background is not 0, so a key-coloured pixel that was copied by mistake would show up as
    // a change.
    for (int i = 0; i < 4; ++i) FramePic->Pixels[i] = 0x0841;
    Human& h = Npc(0);
    h.ActionCode = c.actionCode;
    h.Statuses = {};
    if (c.status != kNoStatus) h.Statuses[c.status] = 1;
    // 118 - 117 = 1, so the two body pixels fall on frame pixels 1 and 2, and pixel 0 must stay
    // background.
    Draw(0, 118, 900);  // the body stands at (x - 117, y - 900)
    EXPECT_EQ(FramePic->Pixels[0], 0x0841) << c.what;
    EXPECT_EQ(FramePic->Pixels[1], c.shown) << c.what;
    EXPECT_EQ(FramePic->Pixels[2], 0x0841) << c.what << ": the key colour leaves the frame";
  }
}

TEST_F(SeaMonsterDrawTest, OctopusPartsPastTheNinthSlotAreNotDrawn) {
  // The merged list has to reach slot 9, otherwise its part would be missing from the list rather
  // than refused by the drawing.
  fight->NpcCount = 10;
  struct Case {
    int32_t slot;
    uint8_t shownFrame, frameChanged;
  };
  // Slot 8 is the ninth part and still has a look. Slot 9 has none, so its draw must leave both
  // the shown frame and the change flag untouched.
  for (const Case c : {Case{8, 1, 1}, Case{9, 0, 0}}) {
    Human& part = Npc(c.slot);
    part.InUse = 1;
    part.NpcKind = 50002;
    part.AnimTick = 4;  // idle frame 1
    fight->FrameChanged = 0;
    Draw(c.slot, 300, 400);
    EXPECT_EQ(part.ShownFrame, c.shownFrame) << "slot " << c.slot;
    EXPECT_EQ(fight->FrameChanged, c.frameChanged) << "slot " << c.slot;
  }
}

TEST_F(SeaMonsterDrawTest, EffectsStartOnPhaseThreeAndSmokeWaitsForTheWreck) {
  Human& h = Npc(0);
  h.CurrentAction = 2;
  h.AnimTick = 2;  // acting frame 3 on every draw
  struct Step {
    uint16_t smoke, fire, wreck;  // the counters after the draw
    int32_t wreckRow;
    uint8_t shaking;
  };
  // A starting counter already reads 2 after its first draw. The wreck's row is (counter - 1) / 2,
  // so counter 5 gives row 2. Smoke ends at draw 11 and stays at 0 although phase three is still
  // shown, because the wreck runs until draw 13. At draw 14 both start again, while the fire has
  // simply kept counting.
  const Step steps[] = {
      {2, 2, 2, 0, 1},    {3, 3, 3, 1, 1},    {4, 4, 4, 1, 1},    {5, 5, 5, 2, 1},
      {6, 6, 6, 2, 1},    {7, 7, 7, 3, 1},    {8, 8, 8, 3, 1},    {9, 9, 9, 4, 1},
      {10, 10, 10, 4, 1}, {11, 11, 11, 5, 1}, {0, 12, 12, 5, 1},  {0, 13, 13, 6, 1},
      {0, 14, 0, 6, 0},   {2, 15, 2, 0, 1},
  };
  int n = 0;
  for (const Step& s : steps) {
    ++n;
    Draw(0, 300, 400);
    EXPECT_EQ(Set("Smoke").Frame, s.smoke) << "draw " << n;
    EXPECT_EQ(Set("Fire").Frame, s.fire) << "draw " << n;
    EXPECT_EQ(Set("Wood").Frame, s.wreck) << "draw " << n;
    EXPECT_EQ(Set("Wood").CellRow, s.wreckRow) << "draw " << n;
    EXPECT_EQ(fight->WreckShaking, s.shaking) << "draw " << n;
  }
}

TEST_F(SeaMonsterDrawTest, NoEffectStartsOffPhaseThree) {
  Npc(0).AnimTick = 4;  // idle frame 1
  for (int i = 0; i < 3; ++i) Draw(0, 300, 400);
  // The counters are unsigned, so a sum of 0 means that none of the three has started.
  EXPECT_EQ(Set("Smoke").Frame + Set("Fire").Frame + Set("Wood").Frame, 0);
  EXPECT_EQ(fight->WreckShaking, 0);
}

TEST_F(SeaMonsterDrawTest, ADeadMonsterFadesAndLeavesTheField) {
  Human& h = Npc(0);
  h.Dead = 1;
  h.CurrentAction = 4;
  fight->NpcCount = 1;
  DrawFrame();
  EXPECT_EQ(h.CurrentAction, 0);
  EXPECT_EQ(h.FadeLevel, 245) << "drawn at 250";
  // A drawing lowers the level by 5, so 46 more take it from 245 to 245 - 230 = 15.
  for (int i = 0; i < 46; ++i) DrawFrame();
  EXPECT_EQ(h.FadeLevel, 15);
  DrawFrame();
  EXPECT_EQ(h.FadeLevel, 10) << "the last drawing at 15";
  // At 10 the monster is past its last drawing, so further frames must not lower the level any
  // more.
  for (int i = 0; i < 3; ++i) DrawFrame();
  EXPECT_EQ(h.FadeLevel, 10) << "no longer drawn";
}

TEST_F(SeaMonsterDrawTest, AMonsterPlacedInAFadedSlotFadesInFullWhenItDies) {
  Human& h = Npc(0);
  fight->NpcCount = 1;
  h.FadeLevel = 10;  // a monster that died here before and faded out
  // Drawing the monster alive puts the fade level back to full. Without this frame the leftover 10
  // would make it vanish at once on dying.
  DrawFrame();
  h.Dead = 1;
  DrawFrame();
  EXPECT_EQ(h.FadeLevel, 245) << "drawn at 250";
}

TEST_F(SeaMonsterDrawTest, TheOctopusEffectsRunOnlyInKindEightWhileItsHeadLives) {
  Human& head = Npc(0);
  head.NpcKind = 50002;
  // Phase three is written directly into the remembered head values, so the effects can be run
  // without drawing the head first.
  fight->OctopusFrame = 3;
  fight->OctopusX = 600;
  fight->OctopusY = 500;
  struct Case {
    uint8_t kind, dead;
    uint16_t smoke;
  };
  for (const Case c : {Case{7, 0, 0}, Case{8, 1, 0}, Case{8, 0, 2}}) {
    // The wreck is cleared together with the smoke, because a wreck still running would hold the
    // smoke back and hide the result of the case.
    Set("Smoke").Frame = Set("Wood").Frame = 0;
    fight->BattleKind = c.kind;
    head.Dead = c.dead;
    fight->RebuildFighterList();
    stage->DrawSeaMonsterEffects();
    EXPECT_EQ(Set("Smoke").Frame, c.smoke) << int(c.kind) << " dead " << int(c.dead);
  }
  EXPECT_EQ(fight->WreckShaking, 1);
}

}  // namespace
