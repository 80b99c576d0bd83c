// The "Chip2" set's marker and cursor layers of the running battle, read back from the frame
// picture's pixels: each mark column of the set has its own colour.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "base/globals.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "gfx/sprites/frame_pics.h"

namespace {

constexpr int32_t kCellW = 96, kColumns = 10, kRows = 82;
constexpr uint16_t kGround = 0x0841;
uint16_t ColumnColour(int32_t column) { return uint16_t(0x1000 * (column + 1) + 0x20); }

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
  uint16_t Pixel(int32_t x, int32_t y) const { return FramePic->Pixels[size_t(y) * 800 + size_t(x)]; }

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

}  // namespace
