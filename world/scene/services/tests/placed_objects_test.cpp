// The placed-object registry: slots and the top count, placement by kind, the keep-clear boxes
// and blockers, the animation tick, the draw list, and what the drawing passes put on screen.
#include "world/scene/services/placed_objects.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "gfx/sprites/frame_pics.h"
#include "tools/content_writer/eight_bit_writer.h"
#include "ui/wb_cursor.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"
#include "world/tests/man_fixture.h"
#include "world/tests/overlay_fixture.h"

namespace {

namespace K = PlacedKind;

// Gives each test a fresh registry with a scene behind it. Tests that look at pixels also call
// MakeDrawTargets, because the drawing passes write to the frame and the light layer.
class PlacedObjectsTest : public ManTest {
 protected:
  void SetUp() override {
    ManTest::SetUp();
    SceneCtrl.Create();
    registry = &ItemNpcManager.Create();
  }
  // A solid n x n picture of the colour.
  static std::string Solid(uint16_t colour, int32_t n = 2) {
    // Colour 0 of the palette is unused: the pixel bytes are all 1 and so show the given colour.
    return EightBitEntry(n, n, {0, colour}, std::vector<uint8_t>(size_t(n * n), 1));
  }
  // Frame, light layer and masks for the drawing tests.
  void MakeDrawTargets() {
    FramePic.Create().SetSize(800, 600);
    MaskLayerPic.Create().SetSize(800, 600);
    // A neutral layer is the state Lit compares against; the filled masks below give a glow
    // something to leave on it.
    MaskLayerPic->MakeNeutral();
    MaskPics.Create();
    for (Twb_PlainPic& mask : *MaskPics) {
      mask.SetSize(4, 4);
      for (int32_t k = 0; k < 16; ++k) mask.Pixels[k] = 200;
    }
  }
  uint16_t FramePixel(int32_t x, int32_t y) const {
    // Pitch counts bytes and a pixel takes two, hence the halving.
    return FramePic->Pixels[y * (FramePic->Pitch / 2) + x];
  }
  bool Lit() const {
    for (int32_t k = 0; k < 800 * 600; ++k)
      if (MaskLayerPic->Pixels[k] != LightLayer::kNeutral) return true;
    return false;
  }
  // The clock is set first because the tick measures its intervals against wb_NowTime.
  void TickAt(uint32_t now) {
    wb_NowTime = now;
    registry->Tick();
  }

  // Not owned: it points at the object ItemNpcManager holds.
  TVorn_ItemNpcManager* registry = nullptr;
};

TEST_F(PlacedObjectsTest, SlotsAreTakenLowestFirstAndTheTopCountStaysTight) {
  for (int32_t k = 0; k < TVorn_ItemNpcManager::kSlots; ++k)
    ASSERT_EQ(registry->AddItemNpc(k, K::kCampfire, 100, 100, 255, 0), k);
  EXPECT_EQ(registry->AddItemNpc(9999, K::kCampfire, 100, 100, 255, 0), -1) << "the 2,501st";
  EXPECT_EQ(registry->TopCount(), TVorn_ItemNpcManager::kSlots);
  registry->RemoveItemNpc(7, K::kCampfire);
  registry->RemoveItemNpc(3, K::kCampfire);
  EXPECT_EQ(registry->TopCount(), TVorn_ItemNpcManager::kSlots) << "a removal below the top";
  // Slots 3 and 7 are both free, and the new object goes into 3. It is a castle so that the later
  // removals of campfires by id leave it standing.
  EXPECT_EQ(registry->AddItemNpc(10001, K::kSandCastle, 0, 0, 1, 0), 3) << "the lowest free slot";
  EXPECT_EQ(registry->FindItemNpc(10001, K::kCampfire), -1) << "lookups take the kind";
  for (int32_t k = 2000; k < TVorn_ItemNpcManager::kSlots; ++k)
    registry->RemoveItemNpc(k, K::kCampfire);
  // Slot 1999 is still taken, so freeing 1500 doesn't move the count. Freeing 1999 next brings it
  // down to 1999, because slot 1998 is occupied.
  registry->RemoveItemNpc(1500, K::kCampfire);
  EXPECT_EQ(registry->TopCount(), 2000);
  registry->RemoveItemNpc(1999, K::kCampfire);
  EXPECT_EQ(registry->TopCount(), 1999) << "1 + the next occupied slot";
  // The loop also names ids 3, 7 and 1500, which are gone already; removing an absent id must do
  // nothing. The castle in slot 3 holds the count above 0 until it is removed too.
  for (int32_t k = 0; k < 1999; ++k) registry->RemoveItemNpc(k, K::kCampfire);
  registry->RemoveItemNpc(10001, K::kSandCastle);
  EXPECT_EQ(registry->TopCount(), 0);
  // Lookups outside the occupied slots answer null: an emptied slot, a negative index and the
  // index one past the end.
  EXPECT_EQ(registry->GetItemNpc(0), nullptr);
  EXPECT_EQ(registry->GetItemNpc(-1), nullptr);
  EXPECT_EQ(registry->GetItemNpc(2500), nullptr);
}

TEST_F(PlacedObjectsTest, EachKindIsPlacedFromTheServersPoint) {
  // The server's point is (1000, 1000) in each row, so the offsets can be read off: a campfire is
  // drawn from 52 left and 76 up, a castle from 40 and 146, a stall from 140 and 70. A wish tree
  // keeps the point as its corner and has its anchor 110 right and 320 down. Stalls of sub-kind 1,
  // 5 and 10 get a second point; 11 gets none.
  const struct {
    uint8_t kind, subKind, value;
    int32_t x, y, anchorX, anchorY, secondX, secondY;
    uint8_t stage;
  } cases[] = {
      {K::kCampfire, 255, 0, 948, 924, 1000, 1000, 0, 0, 2},
      {K::kCampfire, 3, 1, 948, 924, 1000, 1000, 0, 0, 3},
      {K::kCampfire, 3, 2, 948, 924, 1000, 1000, 0, 0, 1},
      {K::kCampfire, 3, 255, 948, 924, 1000, 1000, 0, 0, 2},
      {K::kWishTree, 255, 46, 1000, 1000, 1110, 1320, 0, 0, 0},
      {K::kSandCastle, 2, 35, 960, 854, 1012, 930, 0, 0, 2},
      {K::kSandCastle, 2, 100, 960, 854, 1012, 930, 0, 0, 6},
      {K::kSandCastle, 2, 121, 960, 854, 1012, 930, 0, 0, 0},
      {K::kStall, 1, 0, 860, 930, 860, 930, 1000, 888, 0},
      {K::kStall, 5, 0, 860, 930, 860, 930, 1034, 880, 0},
      {K::kStall, 10, 0, 860, 930, 860, 930, 1028, 873, 0},
      {K::kStall, 11, 0, 860, 930, 860, 930, 0, 0, 0},
  };
  for (const auto& c : cases) {
    // Without this the object of the row before would still be there under the same id.
    registry->Clear();
    const PlacedObject* o =
        registry->GetItemNpc(registry->AddItemNpc(1, c.kind, 1000, 1000, c.subKind, c.value));
    ASSERT_TRUE(o);
    // to_string prints the byte fields as numbers; streamed directly, a uint8_t would come out as
    // a character.
    const std::string at =
        std::to_string(c.kind) + "/" + std::to_string(c.subKind) + "/" + std::to_string(c.value);
    EXPECT_EQ(o->x, c.x) << at;
    EXPECT_EQ(o->y, c.y) << at;
    EXPECT_EQ(o->anchorX, c.anchorX) << at;
    EXPECT_EQ(o->anchorY, c.anchorY) << at;
    EXPECT_EQ(o->secondX, c.secondX) << at;
    EXPECT_EQ(o->secondY, c.secondY) << at;
    EXPECT_EQ(o->stage, c.stage) << at;
  }
  // 46 alone could not say 301, which is more than a byte holds: 255 + 46 = 301.
  const PlacedObject& tree = registry->Slot(registry->AddItemNpc(2, K::kWishTree, 0, 0, 255, 46));
  EXPECT_EQ(tree.popValue, 301) << "the two bytes add up to the light timer";
}

// Little-endian bytes of the words and ints a server record carries.
std::string PlacedRecordBytes(std::initializer_list<std::pair<uint32_t, int>> fields) {
  std::string out;
  // The low byte goes first: 1040 is 0x0410 and becomes 10 04. The string grows by characters, so
  // zero bytes inside a record are kept.
  for (const auto& [value, bytes] : fields)
    for (int k = 0; k < bytes; ++k) out += char((value >> (8 * k)) & 0xFF);
  return out;
}

// A list of ten-byte records: a four-byte id (its high word too), x, y, sub-kind and value; a
// record the server cut short adds nothing.
TEST_F(PlacedObjectsTest, ListRecordsArePlacedWholeAndACutRecordIsSkipped) {
  // The first id has four different bytes, so a wrong byte order would show. The second, 70000,
  // would shrink to 4464 if just its low word were read. The third record has 6 of its 10 bytes.
  const std::string body = PlacedRecordBytes({{0x01020304, 4}, {1040, 2}, {1146, 2}, {2, 1}, {35, 1}}) +
                           PlacedRecordBytes({{70000, 4}, {2040, 2}, {2146, 2}, {3, 1}, {100, 1}}) +
                           PlacedRecordBytes({{5, 4}, {3000, 2}});
  registry->AddItemNpcList(K::kSandCastle, body);
  EXPECT_EQ(registry->TopCount(), 2);
  const struct {
    int32_t id, x, y;
    uint8_t subKind, value;
  } placed[] = {{0x01020304, 1000, 1000, 2, 35}, {70000, 2000, 2000, 3, 100}};
  for (const auto& c : placed) {
    const PlacedObject* o = registry->GetItemNpc(registry->FindItemNpc(c.id, K::kSandCastle));
    ASSERT_TRUE(o) << c.id;
    // The points sent are 40 right of and 146 below the expected corners, the castle's offsets:
    // 1040 - 40 = 1000 and 1146 - 146 = 1000.
    EXPECT_EQ(o->x, c.x) << c.id;
    EXPECT_EQ(o->y, c.y) << c.id;
    EXPECT_EQ(o->subKind, c.subKind) << c.id;
    EXPECT_EQ(o->value, c.value) << c.id;
  }
  EXPECT_EQ(registry->FindItemNpc(5, K::kSandCastle), -1);
}

// The tree's timer word reaches it as two added bytes: 0 and anything past 510 is unlit (301).
TEST_F(PlacedObjectsTest, AWishTreesTimerIsCarriedInItsTwoBytes) {
  // 255 is the most one byte carries and 510 the most two can add up to, so the rows stand on both
  // sides of each limit.
  const struct {
    uint16_t timer;
    int16_t carried;
  } cases[] = {{0, 301},   {1, 1},     {255, 255}, {256, 256},
               {510, 510}, {511, 301}, {0xFFFF, 301}};
  for (const auto& c : cases) {
    registry->Clear();
    // A tree record has eight bytes: id, x, y and timer, two each. Its point lies 110 right of and
    // 290 below the corner, unlike the point AddItemNpc takes for a tree, which is the corner
    // itself.
    registry->AddWishTree(PlacedRecordBytes({{77, 2}, {1110, 2}, {1290, 2}, {c.timer, 2}}));
    const PlacedObject* tree = registry->GetItemNpc(registry->FindItemNpc(77, K::kWishTree));
    ASSERT_TRUE(tree) << c.timer;
    EXPECT_EQ(tree->x, 1000) << c.timer;
    EXPECT_EQ(tree->y, 1000) << c.timer;
    EXPECT_EQ(tree->popValue, c.carried) << c.timer;
  }
  registry->Clear();
  // The timer has one byte instead of two, so the record ends after seven of its eight bytes.
  registry->AddWishTree(PlacedRecordBytes({{77, 2}, {1110, 2}, {1290, 2}, {43, 1}}));
  EXPECT_EQ(registry->TopCount(), 0) << "a tree cut short is skipped";
}

// Only live objects of the registry are its drawables, the first slot's among them.
TEST_F(PlacedObjectsTest, TheRegistryHoldsItsLiveObjectsAsDrawables) {
  const int32_t first = registry->AddItemNpc(1, K::kCampfire, 400, 300, 255, 0);
  const int32_t second = registry->AddItemNpc(2, K::kCampfire, 500, 300, 255, 0);
  ASSERT_EQ(first, 0);
  const auto drawable = [&](int32_t slot) {
    // The cast to MapDrawable comes before the one to void because the base part of an object need
    // not share its address, and the registry is asked about drawables.
    return static_cast<const void*>(static_cast<const MapDrawable*>(&registry->Slot(slot)));
  };
  EXPECT_TRUE(registry->HoldsDrawable(drawable(first)));
  EXPECT_TRUE(registry->HoldsDrawable(drawable(second)));
  // It has the right kind but lives outside the registry, so the answer has to depend on the
  // address and not on what the object looks like.
  const PlacedObject stranger(K::kCampfire);
  EXPECT_FALSE(registry->HoldsDrawable(static_cast<const MapDrawable*>(&stranger)));
  registry->RemoveItemNpc(1, K::kCampfire);
  EXPECT_FALSE(registry->HoldsDrawable(drawable(first))) << "an emptied slot";
}

// The server's point is (400, 320) throughout. Mining and farming put their first cell at (25, 20)
// and two more to either side, logging has one cell a step left and up of that, and fishing has
// none. Fishing also steps its frames more slowly, at 250 instead of 160.
TEST_F(PlacedObjectsTest, WorkAreasArePlacedByTypeWithTheirBlockers) {
  registry->LoadPictures(K::kWorkArea);
  const struct {
    uint8_t type;
    int32_t x, y, anchorX, anchorY;
    std::array<PlacedObject::Cell, 3> cells;
    uint16_t interval;
  } cases[] = {
      {WorkAreaType::kLogging, 304, 100, 304, 335, {{{24, 19}, {0, 0}, {0, 0}}}, 160},
      {WorkAreaType::kFishing, 368, 295, 400, 295, {{{0, 0}, {0, 0}, {0, 0}}}, 250},
      {WorkAreaType::kMining, 375, 288, 375, 320, {{{25, 20}, {22, 21}, {27, 21}}}, 160},
      {WorkAreaType::kFarming, 375, 288, 375, 320, {{{25, 20}, {22, 18}, {28, 18}}}, 160},
  };
  for (const auto& c : cases) {
    registry->Clear();
    // Clear has dropped the picture sets, so they are loaded again before each area is placed.
    registry->LoadPictures(K::kWorkArea);
    const PlacedObject& o =
        registry->Slot(registry->AddItemNpc(8, K::kWorkArea, 400, 320, 1, c.type));
    EXPECT_EQ(o.x, c.x) << int(c.type);
    EXPECT_EQ(o.y, c.y) << int(c.type);
    EXPECT_EQ(o.anchorX, c.anchorX) << int(c.type);
    EXPECT_EQ(o.anchorY, c.anchorY) << int(c.type);
    EXPECT_EQ(o.frameInterval, c.interval) << int(c.type);
    for (size_t k = 0; k < 3; ++k) {
      EXPECT_EQ(o.blockers[k].column, c.cells[k].column) << int(c.type) << " cell " << k;
      EXPECT_EQ(o.blockers[k].row, c.cells[k].row) << int(c.type) << " cell " << k;
    }
  }
}

TEST_F(PlacedObjectsTest, KeepClearBoxesAndBlockersClaimOnlyTheirKinds) {
  registry->LoadPictures(K::kWorkArea);
  // The castle's corner comes out at (1000, 1000). The objects stand far apart so that a point can
  // fall into one box at most.
  const PlacedObject& castle =
      registry->Slot(registry->AddItemNpc(1, K::kSandCastle, 1040, 1146, 1, 0));
  registry->AddItemNpc(2, K::kCampfire, 5000, 5000, 255, 0);
  registry->AddItemNpc(3, K::kWishTree, 7000, 7000, 255, 46);
  registry->AddItemNpc(4, K::kWorkArea, 400, 320, 1, WorkAreaType::kMining);
  registry->AddItemNpc(5, K::kWorkArea, 3000, 3000, 1, WorkAreaType::kFishing);
  registry->AddItemNpc(6, K::kStall, 9140, 9070, 1, 0);  // footprint 9015..9265 x 9010..9140
  // The castle's box takes in its left edge, x - 35, but not its right one, x + 165. The mining
  // area's runs from 315 up to but not including 495. The stall's footprint is widened by less
  // than 125 to the left and less than 150 upwards. The campfire, the tree and the fishing area
  // claim nothing, even at their own points.
  const struct {
    int32_t x, y;
    bool near;
  } points[] = {
      {castle.x + 165, castle.y + 65, false},
      {castle.x - 35, castle.y + 65, true},
      {castle.x + 164, castle.y - 35, true},
      {5000, 5000, false},
      {7110, 7320, false},
      {375 + 30 - 90, 288, true},
      {375 + 30 + 90, 288, false},
      {3000, 3000, false},
      {9015 - 125, 8900, false},
      {9015 - 124, 8900, true},
      {9100, 8860, false},
      {9100, 8861, true},
  };
  for (const auto& p : points)
    EXPECT_EQ(registry->IsNearObject(p.x, p.y), p.near) << p.x << "," << p.y;
  // The mining area's cells (25, 20), (22, 21), (27, 21), each 5 wide and 2 high.
  const struct {
    int32_t column, row;
    bool blocked;
  } cells[] = {{25, 20, true},  {29, 21, true}, {30, 20, false}, {24, 20, false},
               {25, 23, false}, {22, 21, true}, {31, 22, true}};
  for (const auto& c : cells)
    EXPECT_EQ(registry->HitsBlocker(c.column, c.row), c.blocked) << c.column << "," << c.row;
  EXPECT_TRUE(registry->BlockersPossible());
}

// The blocker lookup answers as a scan of every work area's three cells would, over a window
// round all of them (cells left of 0 included), while areas come and go and a caller moves an
// area's blockers through the object it holds.
TEST_F(PlacedObjectsTest, TheBlockerLookupAnswersAsEveryAreasCellsDo) {
  // The plain reference the lookup is measured against. It makes no exception for the {0, 0} cells
  // of areas that need fewer than three, so those block columns 0 to 4 of rows 0 and 1, and the
  // lookup has to say the same.
  const auto scanned = [&](int32_t column, int32_t row) {
    for (int32_t k = 0; k < registry->TopCount(); ++k) {
      // Reading through the const view hands out no writable pointer, so the scan itself can't be
      // what makes the lookup notice a change.
      const PlacedObject* o = std::as_const(*registry).GetItemNpc(k);
      if (!o || o->kind != K::kWorkArea) continue;
      for (const PlacedObject::Cell& b : o->blockers)
        if (column >= b.column && column < b.column + 5 && row >= b.row && row < b.row + 2)
          return true;
    }
    return false;
  };
  // Compares all 98 x 98 cells of the window but reports just the first difference, to keep a
  // failure readable. The number of blocked cells is returned so that a caller can tell a real
  // agreement from one over an empty map.
  const auto agree = [&](const char* when) {
    int32_t blocked = 0, differing = 0;
    for (int32_t row = -8; row < 90; ++row) {
      for (int32_t column = -8; column < 90; ++column) {
        const bool expected = scanned(column, row);
        blocked += expected;
        if (registry->HitsBlocker(column, row) != expected && differing++ == 0)
          ADD_FAILURE() << when << ": cell " << column << "," << row << " should be " << expected;
      }
    }
    EXPECT_EQ(differing, 0) << when;
    return blocked;
  };
  registry->LoadPictures(K::kWorkArea);
  // The multipliers scatter the objects the same way on each run, and 1 + k % 4 goes through the
  // four area types. A campfire with the same id follows each area, which the lookup must pass
  // over.
  for (int32_t k = 0; k < 60; ++k) {
    registry->AddItemNpc(k, K::kWorkArea, (k * 211) % 1300, (k * 137) % 1300, 1,
                         uint8_t(1 + k % 4));
    registry->AddItemNpc(k, K::kCampfire, (k * 97) % 1300, (k * 53) % 1300, 255, 0);
  }
  EXPECT_GT(agree("placed"), 300);
  for (int32_t k = 0; k < 60; k += 3) registry->RemoveItemNpc(k, K::kWorkArea);
  agree("some removed");
  // Ids 7 and 8 are not multiples of 3, so the removals above left them standing.
  const int32_t moved = registry->FindItemNpc(7, K::kWorkArea);
  ASSERT_GE(moved, 0);
  // Written through the reference with no call to tell the registry. The cells test the edges: one
  // starts left of and above 0, and one reaches past the window. (54, 86) is the last square of
  // the cell at (50, 85).
  registry->Slot(moved).blockers = {{{-3, -2}, {50, 85}, {88, 88}}};
  EXPECT_TRUE(registry->HitsBlocker(-3, -1));
  EXPECT_TRUE(registry->HitsBlocker(54, 86));
  agree("one moved");
  const int32_t movedByPointer = registry->FindItemNpc(8, K::kWorkArea);
  ASSERT_GE(movedByPointer, 0);
  // The same through GetItemNpc's pointer, held by the caller: the next lookup must see the new
  // cells, such as (74, 4), the last square of the one at (70, 3).
  registry->GetItemNpc(movedByPointer)->blockers = {{{70, 3}, {-8, 60}, {40, -6}}};
  EXPECT_TRUE(registry->HitsBlocker(74, 4));
  agree("one moved through its pointer");
  registry->Clear();
  EXPECT_EQ(agree("cleared"), 0);
}

// Two castles share id 60. The first, in slot 0, is closing, and the second shows that neither the
// server's removal nor the last closing step takes the wrong one.
TEST_F(PlacedObjectsTest, ACastleClosesInNineStepsAndGoesAfterTheTickWhileItsTwinStays) {
  PlacedObject& closing = registry->Slot(registry->AddItemNpc(60, K::kSandCastle, 500, 500, 1, 50));
  registry->AddItemNpc(60, K::kSandCastle, 900, 900, 1, 50);
  closing.closing = true;
  uint32_t now = 1000;
  // Starting the frame time at the current time keeps the first tick from counting as a step.
  closing.frameTime = now;
  TickAt(now);
  for (int step = 1; step <= 8; ++step) {
    // A step needs more than 80 ms since the last one: 80 leaves the castle as it is and the next
    // millisecond moves it. Each step shifts the picture rectangle down by 150, so it stands at
    // 1200 after the eighth.
    TickAt(now += 80);
    EXPECT_EQ(closing.kind, K::kSandCastle) << "80 ms is no step";
    TickAt(now += 1);
    ASSERT_EQ(closing.kind, K::kSandCastle) << "step " << step;
    EXPECT_EQ(closing.rectA.top, 150 * step);
  }
  registry->RemoveItemNpc(60, K::kSandCastle);
  EXPECT_EQ(closing.kind, K::kSandCastle) << "the server does not remove a closing castle";
  TickAt(now += 81);
  EXPECT_EQ(registry->GetItemNpc(0), nullptr) << "the ninth step removes it";
  const PlacedObject* twin = registry->GetItemNpc(registry->FindItemNpc(60, K::kSandCastle));
  ASSERT_TRUE(twin);
  EXPECT_EQ(twin->x, 860);
  // The count stays 2 because the twin is in slot 1, even though slot 0 is now empty.
  EXPECT_EQ(registry->TopCount(), 2);
}

TEST_F(PlacedObjectsTest, APopValueRisesFortyOnePixelsAndIsGone) {
  PlacedObject& castle = registry->Slot(registry->AddItemNpc(60, K::kSandCastle, 500, 500, 1, 35));
  // The number shown is the change, not the new value: 60 - 35 = 25.
  registry->SetValue(K::kSandCastle, 60, 60, 100);
  ASSERT_EQ(castle.popValue, 25);
  uint32_t now = 1000;
  // 81 ms is just enough for one step, so 40 ticks raise the number 40 pixels. The tick after that
  // ends it and sets both the rise and the number back to 0.
  for (int step = 1; step <= 40; ++step) TickAt(now += 81);
  EXPECT_EQ(castle.rise, 40);
  EXPECT_EQ(castle.popValue, 25);
  TickAt(now += 81);
  EXPECT_EQ(castle.rise, 0);
  EXPECT_EQ(castle.popValue, 0);
}

TEST_F(PlacedObjectsTest, CampfireAndWorkAreaFramesStepPastTheirInterval) {
  registry->LoadPictures(K::kWorkArea);
  // The same sub-kind with value 0 and value 2 gives a big and a small fire, told apart below by
  // the bottom edge of the first rectangle, 96 against 48.
  PlacedObject& big = registry->Slot(registry->AddItemNpc(1, K::kCampfire, 500, 500, 2, 0));
  PlacedObject& small = registry->Slot(registry->AddItemNpc(2, K::kCampfire, 500, 500, 2, 2));
  PlacedObject& fish = registry->Slot(registry->AddItemNpc(3, K::kWorkArea, 500, 500, 1, 2));
  TickAt(1000);
  TickAt(1120);
  EXPECT_EQ(big.frameA, 1) << "the first tick steps from time 0";
  // 1120 was exactly 120 ms after the first step and too early. At 241 ms two intervals have
  // passed, yet the fire moves on one frame: a tick makes one step at most.
  TickAt(1241);
  EXPECT_EQ(big.frameA, 2);
  EXPECT_EQ(big.frameB, 2);
  EXPECT_EQ(big.rectA.bottom, 96);
  EXPECT_EQ(small.rectA.bottom, 48);
  // The second picture is at frame 2, and 288 / 2 gives 144 pixels per frame.
  EXPECT_EQ(big.rectB.left, 288);
  EXPECT_EQ(fish.frameA, 1) << "250 ms for fishing";
  // Enough ticks for each animation to run past its last frame, so the limits below show that the
  // frame numbers wrap.
  for (uint32_t now = 1300; now < 4000; now += 121) TickAt(now);
  EXPECT_LT(big.frameA, 4);
  EXPECT_LT(big.frameB, 6);
  EXPECT_LT(fish.frameA, 5);
}

// A random pattern or a chase every second step; a chase moves three lights and ends past the
// ends of the tree.
TEST_F(PlacedObjectsTest, LightChasesRunToTheEndsOfTheTree) {
  registry->LoadPictures(K::kWishTree);
  // A fixed seed makes the patterns repeat from run to run. The loop then draws up to 400 of them
  // until one turns out to be a chase.
  SeedSharedRandom(7);
  bool sawChase = false;
  for (int k = 0; k < 400 && !sawChase; ++k) {
    registry->NewLightPattern();
    const std::vector<int32_t>& list = registry->LightList();
    ASSERT_FALSE(list.empty());
    for (int32_t n : list) ASSERT_TRUE(n >= 1 && n <= 39) << n;
    sawChase = registry->ChaseRunning();
  }
  ASSERT_TRUE(sawChase);
  // A chase begins with a single light at one end, 1 or 39, which tells its direction.
  const bool upward = registry->LightList() == std::vector<int32_t>{1};
  ASSERT_TRUE(upward || registry->LightList() == std::vector<int32_t>{39});
  std::vector<int32_t> last;
  int steps = 0;
  // The limit of 100 keeps a chase that never ended from hanging the test. The list is copied
  // before each step, so last holds what was lit when the final step ended the chase.
  while (registry->ChaseRunning() && steps < 100) {
    last = registry->LightList();
    registry->StepLightChase();
    ++steps;
  }
  EXPECT_EQ(last, upward ? (std::vector<int32_t>{40, 41, 42}) : (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(registry->LightList(), last) << "the list stays when the chase ends";
}

TEST_F(PlacedObjectsTest, TheDrawListTakesAnchorsWithinOneHundredFiftyPixelsOfTheView) {
  MapCtrl.Create();
  const int32_t viewX = 1000, viewY = 1000;
  // A campfire's anchor is the very point it is placed at, so the rows set anchors directly. The
  // near edges are 1000 - 150 = 850, inclusive; the far ones are exclusive, 1000 + 800 + 150 =
  // 1950 across and 1000 + 540 + 150 = 1690 down. The other coordinate is kept well inside.
  const struct {
    int32_t anchorX, anchorY;
    bool listed;
  } cases[] = {{850, 1200, true}, {849, 1200, false}, {1949, 1200, true}, {1950, 1200, false},
               {1200, 850, true}, {1200, 1689, true}, {1200, 1690, false}};
  for (const auto& c : cases) {
    registry->Clear();
    registry->AddItemNpc(1, K::kCampfire, c.anchorX, c.anchorY, 255, 0);
    // The draw list belongs to the map and isn't emptied by the registry, so it would still hold
    // the entry of the row before.
    MapCtrl->ClearDrawList();
    registry->AddToDrawList(viewX, viewY);
    EXPECT_EQ(MapCtrl->DrawCount() == 1, c.listed) << c.anchorX << "," << c.anchorY;
  }
}

TEST_F(PlacedObjectsTest, CampfiresGlowOnlyInTheDarkPeriodsOfTheOwnMap) {
  MakeDrawTargets();
  PlacedObject& fire = registry->Slot(registry->AddItemNpc(1, K::kCampfire, 400, 300, 255, 0));
  // Of the periods tried, 10, 11, 0 and 2 are dark and 3, 5 and 9 are not, so the dark stretch
  // runs across the wrap to 0. The last row is a dark period with the scene on another map.
  const struct {
    uint8_t period;
    uint16_t map;
    bool glows;
  } cases[] = {{0, 0, true},  {2, 0, true},  {3, 0, false}, {5, 0, false},
               {9, 0, false}, {10, 0, true}, {11, 0, true}, {11, 7, false}};
  for (const auto& c : cases) {
    // The glow of the row before would otherwise still be on the layer.
    MaskLayerPic->MakeNeutral();
    SceneCtrl->gameHour = c.period;
    SceneCtrl->mapNumber = c.map;
    fire.Draw(0, 0);
    EXPECT_EQ(Lit(), c.glows) << int(c.period) << " on map " << c.map;
  }
}

TEST_F(PlacedObjectsTest, ALitTreeGlowsUntilItsTimerReachesThreeHundred) {
  MakeDrawTargets();
  PlacedObject& tree = registry->Slot(registry->AddItemNpc(9001, K::kWishTree, 300, 200, 43, 0));
  tree.popValue = 299;
  TickAt(5000);  // the first second passes at once
  EXPECT_EQ(tree.popValue, 300);
  // Set back to 299 so that the next full second can be timed from the tick at 5000: 500 ms later
  // nothing has changed, and 1,001 ms later the timer reaches 300.
  tree.popValue = 299;
  TickAt(5500);
  tree.Draw(0, 0);
  EXPECT_TRUE(Lit()) << "299 is lit";
  TickAt(6001);
  EXPECT_EQ(tree.popValue, 300);
  // The next tick comes almost three seconds later, long enough for a lit tree to move on, so an
  // unchanged frame means the tick left the tree alone.
  const uint16_t frame = tree.frameA;
  TickAt(9000);
  EXPECT_EQ(tree.frameA, frame) << "an unlit tree's tick stops";
  EXPECT_EQ(tree.popValue, 300);
  MaskLayerPic->MakeNeutral();
  tree.Draw(0, 0);
  EXPECT_FALSE(Lit());
}

TEST_F(PlacedObjectsTest, CastleStagesPickTheirPictureAndSixShowsTheFifth) {
  picture_fixtures::Entries entries;
  // Eighteen one-colour pictures, each with its style in the high byte and its number in the low
  // one, so a pixel tells which was drawn: 0x205 is style 2, picture 5.
  for (int32_t style = 1; style <= 3; ++style)
    for (int32_t picture = 1; picture <= 6; ++picture)
      entries.push_back({"ksand" + std::to_string(style * 10 + picture),
                         Solid(uint16_t(0x100 * style + picture))});
  WriteArchive("pic/ItemNpc2.mrg", entries);
  MakeDrawTargets();
  registry->LoadPictures(K::kSandCastle);
  // The offsets of 40 and 146 put the corner at (100, 100), the pixel read below.
  PlacedObject& castle = registry->Slot(registry->AddItemNpc(1, K::kSandCastle, 140, 246, 2, 0));
  // Indexed by stage, so entry 0 is a filler. Stages 1 and 2 share picture 1, and from there the
  // picture is the stage less one.
  const uint16_t shown[7] = {0, 0x201, 0x201, 0x202, 0x203, 0x204, 0x205};
  for (uint8_t stage = 1; stage <= 6; ++stage) {
    castle.stage = stage;
    castle.Draw(0, 0);
    EXPECT_EQ(FramePixel(100, 100), shown[stage]) << int(stage);
  }
  castle.stage = 7;
  // Stage 6 left its colour here, so the pixel is wiped to show that stage 7 draws nothing.
  FramePic->Pixels[100 * (FramePic->Pitch / 2) + 100] = 0;
  castle.Draw(0, 0);
  EXPECT_EQ(FramePixel(100, 100), 0) << "no picture past stage 6";
}

TEST_F(PlacedObjectsTest, PopValuesShowTheirSignInTheirColour) {
  overlay_fixture::Create(dir_);
  registry->AddItemNpc(1, K::kSandCastle, 200, 300, 1, 35);
  PlacedObject& castle = registry->Slot(0);
  // The colour depends on the size as well as the sign: 25 and 5 are both gains but differ.
  const struct {
    int16_t pop;
    uint16_t colour;
  } cases[] = {{-15, 0xF800}, {25, 0x07FF}, {5, 0x07E0}};
  for (const auto& c : cases) {
    // Wiped for each row so that the colour found comes from this number.
    BackSurface->Fill(0);
    castle.popValue = c.pop;
    castle.DrawTexts(0, 0);
    EXPECT_TRUE(overlay_fixture::HasColour(c.colour)) << c.pop;
  }
  BackSurface->Fill(0);
  castle.popValue = 0;
  castle.DrawTexts(0, 0);
  // 0 means there is no number to show, so not a single pixel may be drawn.
  EXPECT_EQ(overlay_fixture::Drawn(), 0);
}

// Drawing the name switches the cursor, but the tick is what switches it back, once MouseOver no
// longer points at the fire.
TEST_F(PlacedObjectsTest, TheHoveredCampfireTurnsTheCursorAndItsLeavingTurnsItBack) {
  Cursor.Create();
  MapCtrl.Create();
  PlacedObject& fire = registry->Slot(registry->AddItemNpc(1, K::kCampfire, 400, 300, 255, 0));
  Cursor->SetCursorKind(51);
  fire.DrawName();
  EXPECT_EQ(Cursor->Kind, 52);
  // MouseOver is compared as a MapDrawable, so the object is cast to that base.
  MouseOver = static_cast<MapDrawable*>(&fire);
  TickAt(100);
  EXPECT_EQ(Cursor->Kind, 52) << "still under the mouse";
  MouseOver = nullptr;
  TickAt(200);
  EXPECT_EQ(Cursor->Kind, 51);
}

TEST_F(PlacedObjectsTest, ClearFreesObjectsAndPictureSets) {
  WriteArchive("pic/ItemNpc1.mrg", {{"bfire", Solid(0x1234)}, {"XMasTree", Solid(0x4321)}});
  registry->LoadPictures(K::kCampfire);
  registry->LoadPictures(K::kWishTree);
  registry->AddItemNpc(1, K::kCampfire, 400, 300, 255, 0);
  // Checked before clearing, since the null expected afterwards would prove nothing if the picture
  // had never loaded.
  ASSERT_NE(registry->Picture(PlacedPictures::kFire).Pixels, nullptr);
  registry->Clear();
  EXPECT_EQ(registry->TopCount(), 0);
  // After Clear the sets count as not loaded, so whoever uses the registry again has to call
  // LoadPictures first.
  EXPECT_FALSE(registry->PicturesLoaded(K::kCampfire));
  EXPECT_FALSE(registry->PicturesLoaded(K::kWishTree));
  EXPECT_EQ(registry->Picture(PlacedPictures::kFire).Pixels, nullptr);
  EXPECT_EQ(registry->Picture(PlacedPictures::kTree).Pixels, nullptr);
  EXPECT_TRUE(registry->LightList().empty());
}

}  // namespace
