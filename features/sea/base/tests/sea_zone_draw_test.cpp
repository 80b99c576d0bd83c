// The sea-zone editor's drawing: placed facilities at their map places, the remove-mode
// highlight of the hovered one, and the preview that follows the cursor only where it may.
#include <gtest/gtest.h>

#include <algorithm>

#include "features/sea/base/sea_zone_data.h"
#include "features/sea/base/tests/sea_zone_fixture.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/sprites/mainrole.h"
#include "gfx/sprites/sprite_names.h"
#include "gfx/tests/sprite_world.h"

namespace {

using sprite_test::FindColour;
using sprite_test::SolidColour;
using sprite_test::SolidSet;

constexpr uint16_t kSeaDrawGround = 0x0841;
constexpr uint16_t kMineBase = 0x1000, kBatteryBase = 0x2000;
constexpr uint16_t kMinePicture = 41193, kBatteryPicture = 41200;

// Adds to the editor fixture a solid-coloured 20 by 20 picture for the mine and one for the
// battery, and an 800 by 600 frame filled with a ground colour. A test can then find a facility by
// its colour or count the pixels that left the ground.
class SeaZoneDrawTest : public SeaZoneEditTest {
 protected:
  void SetUp() override {
    SeaZoneEditTest::SetUp();
    world = std::make_unique<sprite_test::SpriteWorld>();
    world->Add("role\\NPC.mrg", NpcSetName(kMinePicture, 1), SolidSet(kMineBase, 1, 0, 0, 20, 20));
    world->Add("role\\NPC.mrg", NpcSetName(kBatteryPicture, 1),
               SolidSet(kBatteryBase, 1, 0, 0, 20, 20));
    world->Build();
    Tmainrole& sprites = MainRole.Create();
    sprites.BodyBudget = sprites.CostumeBudget = sprites.NpcBudget = 10 * 1048576;
    FramePic.Create().SetSize(800, 600);
    Clear();
  }
  void TearDown() override {
    SeaZoneEditTest::TearDown();
    world.reset();
  }
  void Clear() { std::fill_n(FramePic->Pixels, 800 * 600, kSeaDrawGround); }
  // Counts the pixels that no longer hold the ground colour, so Clear has to run before whatever
  // is to be measured. A picture pixel equal to kSeaDrawGround would go uncounted.
  int32_t Drawn() const {
    return int32_t(800 * 600 -
                   std::count(FramePic->Pixels, FramePic->Pixels + 800 * 600, kSeaDrawGround));
  }

  std::unique_ptr<sprite_test::SpriteWorld> world;
  // Built from the same arguments as the picture sets in SetUp; if only one of the two changes,
  // FindColour looks for a colour the picture does not have.
  const uint16_t mineColour = SolidColour(kMineBase, 1, 0, 0);
  const uint16_t batteryColour = SolidColour(kBatteryBase, 1, 0, 0);
};

TEST_F(SeaZoneDrawTest, PlacedFacilitiesAreDrawnAtTheirMapPlaces) {
  edit->LoadElements(WriteSeaZoneData({{50, 5000, 2000, 100}, {40, 5200, 2100, 2000}}));
  MapCtrl->ViewX = 4800;
  MapCtrl->ViewY = 1800;
  edit->DrawElements();
  const sprite_test::Box mine = FindColour(*FramePic, mineColour);
  const sprite_test::Box battery = FindColour(*FramePic, batteryColour);
  ASSERT_NE(mine, sprite_test::Box{});
  ASSERT_NE(battery, sprite_test::Box{}) << "every slot is drawn, the last too";
  // Map distance carries over to the screen one to one: 5200 - 5000 = 200. Both pictures have the
  // same size and offset, so nothing else enters the difference.
  EXPECT_EQ(battery.left - mine.left, 200);
  Clear();
  MapCtrl->ViewX -= 30;
  MapCtrl->ViewY -= 40;
  edit->DrawElements();
  const sprite_test::Box moved = FindColour(*FramePic, mineColour);
  EXPECT_EQ(moved.left - mine.left, 30);
  EXPECT_EQ(moved.top - mine.top, 40);
}

TEST_F(SeaZoneDrawTest, TheChosenKindIsDrawnOnceWhereTheWindowWasPressed) {
  edit->DrawChosenAt(300, 300);
  EXPECT_EQ(Drawn(), 0) << "no kind chosen";
  edit->chosenKind = 5;
  edit->DrawChosenAt(300, 300);
  const sprite_test::Box at = FindColour(*FramePic, batteryColour);
  ASSERT_NE(at, sprite_test::Box{});
  Clear();
  edit->DrawChosenAt(350, 320);
  const sprite_test::Box moved = FindColour(*FramePic, batteryColour);
  EXPECT_EQ(moved.left - at.left, 50);
  EXPECT_EQ(moved.top - at.top, 20);
}

TEST_F(SeaZoneDrawTest, RemoveModeHighlightsOnlyAHoveredFacility) {
  edit->LoadElements(WriteSeaZoneData({{50, 5000, 2000, 100}}));
  MapCtrl->ViewX = 4800;
  MapCtrl->ViewY = 1800;
  edit->mode = TZUL_SeaZoneEdit::kRemoveMode;
  // With the view at 4800,1800 the window's corner lies on map point 4800,1800, outside the mine,
  // whose cells span 4976 to 5023 across and 1968 to 2015 down. Window point 200,200 lies on
  // 5000,2000, inside them.
  edit->MouseMove(0, 0);
  edit->DrawCursor();
  EXPECT_EQ(edit->hoverIndex, -1);
  EXPECT_EQ(Drawn(), 0);
  edit->MouseMove(200, 200);
  edit->DrawCursor();
  EXPECT_EQ(edit->hoverIndex, 0);
  EXPECT_GT(Drawn(), 0);
}

TEST_F(SeaZoneDrawTest, ThePreviewFollowsTheCursorOnlyWhileAKindIsPlaced) {
  MapCtrl->ViewX = 4800;
  MapCtrl->ViewY = 1800;
  // The cursor stays at window point 200,200 for the whole table; the bounds are reached by moving
  // the view.
  edit->MouseMove(200, 200);
  struct Case {
    const char* what;
    uint8_t kind, placing, mode;
    int32_t viewX, viewY;
    bool drawn;
  };
  // The map point under the cursor is the view plus 200. Across, 199 gives 399 and is out, while
  // 200 gives 400 and is in; 12216 gives 12416, the last one in. Down, the limits are 0 + 200 =
  // 200 and 8991 + 200 = 9191.
  const Case cases[] = {
      {"a mine being placed", 2, 1, TZUL_SeaZoneEdit::kAddMode, 4800, 1800, true},
      {"a battery on water, refused", 5, 1, TZUL_SeaZoneEdit::kAddMode, 4800, 1800, true},
      {"nothing placed", 2, 0, TZUL_SeaZoneEdit::kAddMode, 4800, 1800, false},
      {"no kind", 0, 1, TZUL_SeaZoneEdit::kAddMode, 4800, 1800, false},
      {"a water gate", 6, 1, TZUL_SeaZoneEdit::kAddMode, 4800, 1800, false},
      {"left of the bounds", 2, 1, TZUL_SeaZoneEdit::kAddMode, 199, 1800, false},
      {"on the left bound", 2, 1, TZUL_SeaZoneEdit::kAddMode, 200, 1800, true},
      {"on the right bound", 2, 1, TZUL_SeaZoneEdit::kAddMode, 12216, 1800, true},
      {"right of the bounds", 2, 1, TZUL_SeaZoneEdit::kAddMode, 12217, 1800, false},
      {"above the bounds", 2, 1, TZUL_SeaZoneEdit::kAddMode, 4800, -1, false},
      {"on the top bound", 2, 1, TZUL_SeaZoneEdit::kAddMode, 4800, 0, true},
      {"on the bottom bound", 2, 1, TZUL_SeaZoneEdit::kAddMode, 4800, 8991, true},
      {"below the bounds", 2, 1, TZUL_SeaZoneEdit::kAddMode, 4800, 8992, false},
  };
  for (const Case& c : cases) {
    Clear();
    edit->chosenKind = c.kind;
    edit->placing = c.placing;
    edit->mode = c.mode;
    MapCtrl->ViewX = c.viewX;
    MapCtrl->ViewY = c.viewY;
    edit->DrawCursor();
    EXPECT_EQ(Drawn() > 0, c.drawn) << c.what;
  }
  // The accepted and the refused preview differ.
  Clear();
  // The table's last case left the view below the bounds, so it is set back; the add mode carries
  // over from that case.
  MapCtrl->ViewX = 4800;
  MapCtrl->ViewY = 1800;
  edit->chosenKind = 2;
  edit->placing = 1;
  edit->DrawCursor();
  const std::vector<uint16_t> accepted(FramePic->Pixels, FramePic->Pixels + 800 * 600);
  Clear();
  // The loaded mine covers the cells under the cursor, at 4800 + 200 by 1800 + 200, so the same
  // kind at the same place now meets taken cells.
  edit->LoadElements(WriteSeaZoneData({{50, 5000, 2000, 100}}));
  edit->DrawCursor();
  EXPECT_NE(std::vector<uint16_t>(FramePic->Pixels, FramePic->Pixels + 800 * 600), accepted);
}

}  // namespace
