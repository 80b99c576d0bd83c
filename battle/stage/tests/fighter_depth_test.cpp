// The battle frame draws its fighters by depth: the one further down the field covers the one
// above it, whatever their places in the merged list, players and NPCs alike. Each fighter is a
// solid block of its own colour, read back from the frame picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "base/globals.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/sprites/mainrole.h"
#include "gfx/tests/sprite_world.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"

namespace {

using sprite_test::CountColour;
using sprite_test::SolidColour;
using sprite_test::SolidSet;

constexpr int32_t kDepthOwnId = 10001;
constexpr int32_t kDepthBlock = 40;  // every figure a 40 x 40 block
constexpr uint16_t kDepthGround = 0x0841;
// Two NPC figures (their standing sets) and the player's body (figure 1, standing as a fighter).
constexpr int32_t kFirstSprite = 30010, kSecondSprite = 30020;
constexpr uint16_t kFirstBase = 0x1000, kSecondBase = 0x2000, kPlayerBase = 0x3000;
const uint16_t kFirstColour = SolidColour(kFirstBase, 1, 0, 0);
const uint16_t kSecondColour = SolidColour(kSecondBase, 1, 0, 0);
const uint16_t kPlayerColour = SolidColour(kPlayerBase, 1, 0, 0);

class FighterDepthTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Add("role\\NPC.mrg", "role\\30010s.cp",
              SolidSet(kFirstBase, 1, 0, 0, kDepthBlock, kDepthBlock));
    world.Add("role\\NPC.mrg", "role\\30020s.cp",
              SolidSet(kSecondBase, 1, 0, 0, kDepthBlock, kDepthBlock));
    world.Add("role\\boy01.mrg", "role\\m10000.cp7",
              SolidSet(kPlayerBase, 1, 0, 0, kDepthBlock, kDepthBlock));
    world.Build();
    MainRole.Create();
    MainRole->BodyBudget = MainRole->CostumeBudget = MainRole->NpcBudget = 10 * 1048576;
    FramePic.Create().SetSize(800, 600);
    std::fill_n(FramePic->Pixels, 800 * 600, kDepthGround);
    wb_Role1.Create().SetRoleId(kDepthOwnId);
    ManManager.Create(kDepthOwnId).AddOwnMan();
    screen = &BattleScreen.Create();
    state = &BattleState.Create();
    state->BattleKind = 1;
  }
  void TearDown() override { FreeAllGlobals(); }

  // An NPC of the sprite with its top-left corner 10 pixels right of the one before.
  void AddNpc(int32_t sprite, int32_t posY) {
    Human& npc = state->Npcs[size_t(state->NpcCount)];
    npc.InUse = 1;
    npc.NpcKind = 100;
    npc.ManId = BattleFighters::kNpcIdBase + 1 + state->NpcCount;
    npc.Look = uint16_t(sprite);
    npc.PosX = 100 + 10 * state->NpcCount;
    npc.PosY = posY;
    ++state->NpcCount;
  }
  void AddOwnPlayer(int32_t posY) {
    Human& own = state->Players[0];
    own.InUse = 1;
    own.ManId = own.NpcKind = kDepthOwnId;
    own.Look = 1;
    own.PosX = 105;
    own.PosY = posY;
    state->PlayerCount = 1;
  }
  void Draw() {
    state->RebuildFighterList();
    screen->DrawBattle();
  }

  sprite_test::SpriteWorld world;
  TLUMEK* screen = nullptr;
  TLUMEK_Fight* state = nullptr;
};

TEST_F(FighterDepthTest, TheLowerOfTwoNpcsCoversTheUpperWhateverTheirListOrder) {
  const struct {
    int32_t firstY, secondY;
    uint16_t whole;  // the colour drawn last, shown whole
  } cases[] = {
      {100, 110, kSecondColour},  // the second lower
      {110, 100, kFirstColour},   // the first lower, though first in the list
      {100, 100, kSecondColour},  // one row: the later in the list
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.firstY << " " << c.secondY);
    std::fill_n(FramePic->Pixels, 800 * 600, kDepthGround);
    state->NpcCount = 0;
    AddNpc(kFirstSprite, c.firstY);
    AddNpc(kSecondSprite, c.secondY);
    Draw();
    const uint16_t covered = c.whole == kFirstColour ? kSecondColour : kFirstColour;
    const int32_t overlap = (kDepthBlock - 10) * (kDepthBlock - std::abs(c.firstY - c.secondY));
    EXPECT_EQ(CountColour(*FramePic, c.whole), kDepthBlock * kDepthBlock);
    EXPECT_EQ(CountColour(*FramePic, covered), kDepthBlock * kDepthBlock - overlap);
  }
}

TEST_F(FighterDepthTest, APlayerFurtherDownCoversAnNpcThoughPlayersComeFirstInTheList) {
  AddOwnPlayer(120);
  AddNpc(kFirstSprite, 100);
  Draw();
  ASSERT_EQ(CountColour(*FramePic, kPlayerColour), kDepthBlock * kDepthBlock)
      << "the player's whole block";
  EXPECT_LT(CountColour(*FramePic, kFirstColour), kDepthBlock * kDepthBlock);
  EXPECT_GT(CountColour(*FramePic, kFirstColour), 0);

  std::fill_n(FramePic->Pixels, 800 * 600, kDepthGround);
  state->Players[0].PosY = 90;
  Draw();
  EXPECT_EQ(CountColour(*FramePic, kFirstColour), kDepthBlock * kDepthBlock);
  EXPECT_LT(CountColour(*FramePic, kPlayerColour), kDepthBlock * kDepthBlock);
}

}  // namespace
