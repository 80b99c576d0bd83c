// The "Chip2" set's marker and cursor layers of the running battle, read back from the frame
// picture's pixels: each mark column of the set has its own colour.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "base/globals.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "gfx/back_surface.h"
#include "gfx/glyph_cache_setup.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_tpu_chin.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_font.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr int32_t kCellW = 96, kColumns = 10, kRows = 82;
constexpr uint16_t kGround = 0x0841;
uint16_t ColumnColour(int32_t column) {
  return uint16_t(0x1000 * (column + 1) + 0x20);
}

// Ten 96-pixel columns, each of its own colour, 82 rows (marks at origin 0 and 49).
struct ChipPicture : Twb_Mem8bit {
  ChipPicture() {
    AllocatePixels(kCellW * kColumns, kRows);
    for (int32_t y = 0; y < kRows; ++y)
      for (int32_t x = 0; x < kCellW * kColumns; ++x)
        Pixels[size_t(y) * kCellW * kColumns + size_t(x)] = ColumnColour(x / kCellW);
  }
};

class FrameLayersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FramePic.Create().SetSize(800, 600);
    for (int32_t i = 0; i < 800 * 600; ++i) FramePic->Pixels[i] = kGround;
    TLUMEK& stage = BattleScreen.Create();
    stage.FightPictures[0] = std::make_unique<TMyImage>("Chip2", PictureSearch{});
    chip = stage.FightPicture("Chip2");
    chip->Picture = std::make_unique<ChipPicture>();
    stage.TrackedNpcs.fill(-1);
    fight = &BattleState.Create();
    fight->BattleKind = 1;
    fight->GridSize = 3;
    fight->Players[0].CellY = fight->Players[0].CellX = 3;
    fight->CellFlagsAt(1, 2).Exists = 1;
    CellRecord& record = fight->CellRecordAt(1, 2);
    record.BaseX = 200;
    record.BaseY = 100;
  }
  void TearDown() override { FreeAllGlobals(); }
  uint16_t Pixel(int32_t x, int32_t y) const {
    return FramePic->Pixels[size_t(y) * 800 + size_t(x)];
  }

  TMyImage* chip = nullptr;
  TLUMEK_Fight* fight = nullptr;
};

TEST_F(FrameLayersTest, MarksAndCursorLandOnTheCellsAnchorInTheirColumnsColour) {
  fight->CellRecordAt(1, 2).EffectMark = 1;
  fight->PendingCommand = 2;
  chip->DrawCellMarkers();
  // The target mark (column 7) is shifted one pixel left of the anchor.
  EXPECT_EQ(Pixel(199, 100), ColumnColour(7));
  EXPECT_EQ(Pixel(294, 132), ColumnColour(7));
  EXPECT_EQ(Pixel(295, 100), kGround);
  EXPECT_EQ(Pixel(199, 133), kGround);

  fight->AimY = 1;
  fight->AimX = 2;
  chip->DrawCursorCell();
  EXPECT_EQ(Pixel(200, 137), ColumnColour(5));  // 38 rows high
  EXPECT_EQ(Pixel(200, 138), kGround);
}

// The battle frame marks the cell under the pointer.
TEST_F(FrameLayersTest, TheBattleFrameMarksTheCellUnderThePointer) {
  fight->AimY = 1;
  fight->AimX = 2;
  BattleScreen->DrawBattle();
  EXPECT_EQ(Pixel(200, 137), ColumnColour(5));
  EXPECT_EQ(Pixel(200, 138), kGround);
}

// A war hero's area effect over the cell: the effect frame's 194 x 410 cut of the hero picture,
// 50 pixels left of and 380 above the cell's corner, its black pixels left out.
TEST_F(FrameLayersTest, AHerosAreaEffectFrameLandsOverTheCellColourKeyed) {
  static constexpr uint16_t kFrame0 = 0x3186, kFrame1 = 0x528A;
  fight->BattleKind = 19;
  TLUMEK& stage = *BattleScreen;
  // Two frames side by side, their last ten rows the key colour.
  struct TwoFrames : Twb_Mem8bit {
    TwoFrames() {
      AllocatePixels(388, 410);
      for (int32_t y = 0; y < 410; ++y)
        for (int32_t x = 0; x < 388; ++x)
          Pixels[size_t(y) * 388 + size_t(x)] = y >= 400 ? 0 : x < 194 ? kFrame0 : kFrame1;
      SetKeyFlag(1);
    }
  };
  stage.HeroPictures[0] = std::make_unique<TwoFrames>();
  stage.HeroEffects[0] = {60267, {}, 2, 1, 1};
  stage.HeroEffectFrames[0] = 1;
  chip->DrawCellMarkers();
  // The cell's corner is (200, 100): the frame's top-left at (150, -280).
  EXPECT_EQ(Pixel(150, 0), kFrame1);
  EXPECT_EQ(Pixel(343, 119), kFrame1);
  EXPECT_EQ(Pixel(344, 0), kGround);
  EXPECT_EQ(Pixel(149, 0), kGround);
  EXPECT_EQ(Pixel(150, 120), kGround) << "the key colour";
}

// A picture of one colour per band of rows: rows from bands[n] on take colours[n].
struct BandPicture : Twb_Mem8bit {
  BandPicture(int32_t w, int32_t h, std::vector<std::pair<int32_t, uint16_t>> bands) {
    AllocatePixels(w, h);
    for (int32_t y = 0; y < h; ++y) {
      uint16_t colour = 0;
      for (const auto& [from, c] : bands)
        if (y >= from) colour = c;
      for (int32_t x = 0; x < w; ++x) Pixels[size_t(y) * size_t(w) + size_t(x)] = colour;
    }
  }
};

constexpr uint16_t kBoxTop = 0x2104, kBoxMiddle = 0x4208, kBoxBottom = 0x6310, kStrip = 0x18C3;

class EndScreenPixelsTest : public FrameLayersTest {
 protected:
  void SetUp() override {
    FrameLayersTest::SetUp();
    CreateGlyphCacheSurfaces(0);
    TextRenderer.Create();
    BackSurface.Create(800, 600);
    TLUMEK& stage = *BattleScreen;
    Give(stage, "Table6a",
         std::make_unique<BandPicture>(188, 108,
                                       std::vector<std::pair<int32_t, uint16_t>>{
                                           {0, kBoxTop}, {38, kBoxMiddle}, {74, kBoxBottom}}));
    Give(stage, "Table5a",
         std::make_unique<BandPicture>(226, 22,
                                       std::vector<std::pair<int32_t, uint16_t>>{{0, kStrip}}));
  }
  static void Give(TLUMEK& stage, const char* name, std::unique_ptr<Twb_Mem8bit> picture) {
    for (size_t i = 0; i < kFightPictureCount; ++i)
      if (std::string_view(kFightPictureNames[i].name) == name) {
        stage.FightPictures[i] = std::make_unique<TMyImage>(name, PictureSearch{});
        stage.FightPictures[i]->Picture = std::move(picture);
        return;
      }
  }
  // The overlay alone on a fresh frame, the pointer at (x, y).
  void DrawWithPointer(int32_t x, int32_t y) {
    for (int32_t i = 0; i < 800 * 600; ++i) FramePic->Pixels[i] = kGround;
    fight->MouseX = x;
    fight->MouseY = y;
    chip->DrawBattleOverlay();
  }
  // The pixels of the colour in the rectangle.
  int32_t Count(uint16_t colour, int32_t left, int32_t top, int32_t right, int32_t bottom) const {
    int32_t n = 0;
    for (int32_t y = top; y < bottom; ++y)
      for (int32_t x = left; x < right; ++x) n += Pixel(x, y) == colour;
    return n;
  }
  FakeClock clock;
  TempDir dir;
  FakeFontRoot fonts{dir};
};

// A won battle (result 22) five seconds on: the gains box from its picture's two cuts with the
// gains in yellow, and the leave prompt on the top line in white; the pointer on the strip
// lights its box and turns the prompt blue.
TEST_F(EndScreenPixelsTest, TheGainsBoxAndTheLeavePromptLandOnTheFramePicture) {
  fight->SetResultCode(22);
  fight->ResultTimer.Reset();
  clock.Advance(5000);
  struct At {
    int32_t x, y;
    uint16_t colour;
  };
  // The upper cut: rows 0..73 at y 206..279; the lower: rows 38..107 at y 280..349.
  const At box[] = {{306, 206, kBoxTop},    {493, 243, kBoxTop},    {306, 244, kBoxMiddle},
                    {306, 280, kBoxMiddle}, {306, 315, kBoxMiddle}, {493, 316, kBoxBottom},
                    {306, 349, kBoxBottom}, {305, 206, kGround},    {494, 300, kGround},
                    {306, 205, kGround},    {306, 350, kGround},    {290, 1, kGround}};
  const At strip[] = {{290, 1, kStrip}, {515, 22, kStrip}, {516, 22, kGround}};
  DrawWithPointer(600, 300);
  for (const At& a : box) EXPECT_EQ(Pixel(a.x, a.y), a.colour) << a.x << "," << a.y;
  // Three yellow lines from x 335, 20 pixels apart.
  for (const int32_t y : {230, 250, 270}) {
    EXPECT_GT(Count(0xFFE0, 335, y, 494, y + 15), 0) << y;
    EXPECT_EQ(Count(0xFFE0, 0, y, 335, y + 15), 0) << y;
  }
  EXPECT_GT(Count(0xFFFF, 300, 5, 800, 20), 0);
  EXPECT_EQ(Count(0xFFFF, 0, 0, 300, 600), 0);

  DrawWithPointer(400, 10);
  for (const At& a : strip) EXPECT_EQ(Pixel(a.x, a.y), a.colour) << a.x << "," << a.y;
  EXPECT_GT(Count(0x001F, 300, 5, 516, 20), 0);
  EXPECT_EQ(Count(0xFFFF, 0, 0, 800, 40), 0);
}

}  // namespace
