// The battle frame's layering as a player sees it, read back from the frame picture: the own
// fighter standing on a cell covers the item lying there, the labels shown while Ctrl is held
// float over the fighter, and the fog of the fog battle covers everything of the field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>

#include "base/globals.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "gfx/back_surface.h"
#include "gfx/glyph_cache_setup.h"
#include "gfx/item_pic_db.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/sprites/mainrole.h"
#include "gfx/tests/sprite_world.h"
#include "gfx/wb_tpu_chin.h"
#include "tests/support/fake_font.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/scene/moving_pics.h"

namespace {

using sprite_test::CountColour;
using sprite_test::SolidColour;
using sprite_test::SolidSet;

constexpr int32_t kOrderOwnId = 10001;
constexpr int32_t kBlock = 40;  // the fighter a 40 x 40 block
constexpr int32_t kItemSide = 36;
constexpr uint16_t kOrderGround = 0x0841, kItemColour = 0x07E0, kFogColour = 0x39E7;
constexpr uint16_t kLabelRed = 0xF800;
constexpr uint16_t kBodyBase = 0x3000;
constexpr uint16_t kOrderItem = 501;
constexpr uint16_t kShopBase = 0x5000;  // the shop marker sprite's set
const uint16_t kBodyColour = SolidColour(kBodyBase, 1, 0, 0);

// A fog layer as large as the screen, one colour (sized through the pictures' own allocation).
struct FogSizer : Twb_Mem8bit {
  static void Fill(Twb_Mem8bit& picture) {
    void (Twb_MemSur::*allocate)(int32_t, int32_t) = &FogSizer::AllocatePixels;
    (picture.*allocate)(800, 600);
    std::fill_n(picture.Pixels, 800 * 600, kFogColour);
  }
};
void FillFog(Twb_Mem8bit& picture) { FogSizer::Fill(picture); }

struct OneColour : Twb_Mem8bit {
  OneColour(int32_t w, int32_t h, uint16_t colour) {
    AllocatePixels(w, h);
    std::fill_n(Pixels, size_t(w) * size_t(h), colour);
  }
};

struct Box {
  int32_t left = 800, top = 600, right = -1, bottom = -1;  // inclusive
};

class BattleFrameOrderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Add("role\\boy01.mrg", "role\\m10000.cp7",
              SolidSet(kBodyBase, 1, 0, 0, kBlock, kBlock));
    world.Add("role\\NPC.mrg", "role\\10762w.cp", SolidSet(kShopBase, 4, 0, 0, 10, 10));
    world.Build();
    MainRole.Create();
    MainRole->BodyBudget = MainRole->CostumeBudget = MainRole->NpcBudget = 10 * 1048576;
    FramePic.Create().SetSize(800, 600);
    wb_Role1.Create().SetRoleId(kOrderOwnId);
    ManManager.Create(kOrderOwnId).AddOwnMan();
    CreateGlyphCacheSurfaces(0);
    TextRenderer.Create();
    BackSurface.Create(800, 600);
    // The item's ground picture already cached: a solid 36 x 36 square.
    TItemGroundSlot& slot = DXSurItemDB.Create(false).GroundSlots[0];
    slot.Item = kOrderItem;
    slot.Pic36.SetSize(kItemSide, kItemSide);
    slot.Pic36.SetKeyFlag(1);
    slot.Pic36.SetColorKey(0);
    std::fill_n(slot.Pic36.Pixels, kItemSide * kItemSide, kItemColour);
    screen = &BattleScreen.Create();
    screen->TrackedNpcs.fill(-1);
    fight = &BattleState.Create();
    fight->BattleKind = 1;
    fight->GridSize = 3;
    fight->ShowCellItems = 1;
    Human& own = fight->Players[0];
    own.InUse = 1;
    own.ManId = own.NpcKind = kOrderOwnId;
    own.Look = 1;
    own.PosX = 105;
    own.PosY = 120;
    own.Life = 70;
    own.MaxLife = 100;
    fight->PlayerCount = 1;
    fight->RebuildFighterList();
    fight->CellFlagsAt(1, 1).Exists = 1;
  }
  void TearDown() override { FreeAllGlobals(); }

  void Draw() {
    std::fill_n(FramePic->Pixels, 800 * 600, kOrderGround);
    fight->RebuildFighterList();
    screen->DrawBattle();
  }
  Box BoxOf(uint16_t colour) const {
    Box b;
    for (int32_t y = 0; y < 600; ++y)
      for (int32_t x = 0; x < 800; ++x) {
        if (FramePic->Pixels[size_t(y) * 800 + size_t(x)] != colour) continue;
        b.left = std::min(b.left, x);
        b.right = std::max(b.right, x);
        b.top = std::min(b.top, y);
        b.bottom = std::max(b.bottom, y);
      }
    return b;
  }
  int32_t CountIn(uint16_t colour, const Box& b) const {
    int32_t n = 0;
    for (int32_t y = b.top; y <= b.bottom; ++y)
      for (int32_t x = b.left; x <= b.right; ++x)
        n += FramePic->Pixels[size_t(y) * 800 + size_t(x)] == colour;
    return n;
  }
  // The item on cell (1, 1) with its picture's top-left at (x, y).
  void LayItemAt(int32_t x, int32_t y) {
    CellRecord& cell = fight->CellRecordAt(1, 1);
    cell.ItemId = kOrderItem;
    cell.BaseX = x - 29 - fight->ViewX;
    cell.BaseY = y + 6 - fight->ViewY;
  }
  // The fighter's block as the frame draws it alone.
  Box FighterBox() {
    Draw();
    const Box body = BoxOf(kBodyColour);
    EXPECT_EQ(body.right - body.left + 1, kBlock);
    EXPECT_EQ(body.bottom - body.top + 1, kBlock);
    return body;
  }

  sprite_test::SpriteWorld world;
  FakeFontRoot fonts{world.dir};
  TLUMEK* screen = nullptr;
  TLUMEK_Fight* fight = nullptr;
};

// The item lies under the fighter: only the part outside the block shows.
TEST_F(BattleFrameOrderTest, TheFighterStandingOnACellCoversTheItemLyingThere) {
  const Box body = FighterBox();
  struct Case {
    int32_t dx;  // the item's left edge from the block's
    int32_t shown;
  };
  for (const Case c : {Case{2, 0}, Case{kBlock - 10, kItemSide * (kItemSide - 10)}}) {
    LayItemAt(body.left + c.dx, body.top + 2);
    Draw();
    EXPECT_EQ(CountColour(*FramePic, kBodyColour), kBlock * kBlock) << c.dx;
    EXPECT_EQ(CountColour(*FramePic, kItemColour), c.shown) << c.dx;
  }
}

// With Ctrl held the fighter's life text is written in red over its own block.
TEST_F(BattleFrameOrderTest, TheLabelsShownWithCtrlFloatOverTheFighter) {
  fight->CtrlHeld = 1;
  fight->Players[0].PosY = 120 - 45 + 10;  // the life text's line inside the block
  const Box body = FighterBox();
  const Box label = BoxOf(kLabelRed);
  ASSERT_GE(label.right, 0) << "the life text is drawn";
  EXPECT_GT(CountIn(kLabelRed, body), 0) << "the text over the block";
  EXPECT_LT(CountColour(*FramePic, kBodyColour), kBlock * kBlock);
  fight->CtrlHeld = 0;
  Draw();
  EXPECT_EQ(CountColour(*FramePic, kLabelRed), 0);
  EXPECT_EQ(CountColour(*FramePic, kBodyColour), kBlock * kBlock);
}

// The fog layer over the whole screen hides the fighter, its item and its labels.
TEST_F(BattleFrameOrderTest, TheFogCoversTheWholeField) {
  fight->CtrlHeld = 1;
  const Box body = FighterBox();
  LayItemAt(body.left + kBlock - 10, body.top + 2);
  screen->FogActive = 1;
  Tmev_MovingPic& fog = MovingFog.Create();
  fog.layers[0].x = fog.layers[0].y = 0;
  FillFog(fog.layers[0].picture);
  Draw();
  EXPECT_EQ(CountColour(*FramePic, kFogColour), 800 * 600);
}

// Kind 4's backdrop lies on the ground under the fighters.
TEST_F(BattleFrameOrderTest, TheBackdropOfKind4LiesUnderTheFighter) {
  constexpr uint16_t kBackdropColour = 0x0410;
  fight->BattleKind = 4;
  fight->Players[0].PosX = 500;  // the block inside the backdrop
  fight->Players[0].PosY = 200;
  const Box body = FighterBox();
  fight->BackdropMode = 2;
  fight->BackdropVariant = 0;
  // The first backdrop's 728 x 407 picture, its corner at (527, 98) with the view at 0.
  for (size_t i = 0; i < kFightPictureCount; ++i) {
    if (std::string_view(kFightPictureNames[i].name) != "B10200") continue;
    screen->FightPictures[i] = std::make_unique<TMyImage>("B10200", PictureSearch{});
    screen->FightPictures[i]->Picture = std::make_unique<OneColour>(728, 407, kBackdropColour);
  }
  Draw();
  EXPECT_EQ(CountColour(*FramePic, kBodyColour), kBlock * kBlock);
  EXPECT_EQ(CountIn(kBackdropColour, body), 0) << "covered by the fighter";
  EXPECT_EQ(CountColour(*FramePic, kBackdropColour), (800 - 527) * 407 - kBlock * kBlock);
}

// The frame ages the timed cell effects: each frame is one step of an effect's life.
TEST_F(BattleFrameOrderTest, EachFrameAgesTheCellEffects) {
  fight->CellEffectAt(1, 1) = {1, 1, 0};
  Draw();
  Draw();
  EXPECT_EQ(fight->CellEffectAt(1, 1)[2], 2);
}

// The shop cells of the war maps carry their marker sprites.
TEST_F(BattleFrameOrderTest, TheWarMapsShopCellsShowTheirMarkers) {
  fight->BattleKind = 19;
  fight->GridSize = 60;
  ManManager->ownMan->SetMap(17128);
  for (int32_t row = 38; row <= 41; ++row) {
    fight->CellFlagsAt(row, 50).Exists = 1;
    fight->CellRecordAt(row, 50).BaseX = 100 + 20 * (row - 38);
    fight->CellRecordAt(row, 50).BaseY = 300;
  }
  Draw();
  // Whichever frame of its set the marker shows, four 10 x 10 blocks of the set.
  int32_t shown = 0;
  for (int32_t d = 0; d < 8; ++d)
    for (int32_t k = 0; k < 4; ++k) shown += CountColour(*FramePic, SolidColour(kShopBase, 4, d, k));
  EXPECT_EQ(shown, 4 * 10 * 10);
}

}  // namespace
