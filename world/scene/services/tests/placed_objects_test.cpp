// The placed-object registry: slots, kind groups, campfire states, sand castles and snowmen, the
// keep-clear boxes and the objects handed to the map's draw list.
#include "world/scene/services/placed_objects.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "world/scene/map/map_ctrl.h"

namespace {

class PlacedObjectsTest : public ::testing::Test {
 protected:
  void TearDown() override { ItemNpcManager.Free(); }
  TVorn_ItemNpcManager registry;
};

TEST_F(PlacedObjectsTest, OnlyTheLoadedGroupsAreLoadedAndGroupsPastTheTableAreNot) {
  registry.LoadKindGroup(0);
  registry.LoadKindGroup(22);
  registry.LoadKindGroup(23);
  registry.LoadKindGroup(255);
  for (uint16_t group = 0; group <= 255; ++group) {
    EXPECT_EQ(registry.GroupLoaded(uint8_t(group)), group == 0 || group == 22) << group;
  }
}

TEST_F(PlacedObjectsTest, EnsuringAGroupCreatesTheRegistryOnceAndLoadsTheGroup) {
  TVorn_ItemNpcManager& first = EnsureItemNpcGroup(6);
  first.AddItemNpc(5, 6, 0, 255, 0, 0);
  TVorn_ItemNpcManager& again = EnsureItemNpcGroup(21);
  EXPECT_EQ(&first, &again);
  EXPECT_EQ(again.FindItemNpc(5, 6), 0) << "the objects stay";
  EXPECT_TRUE(again.GroupLoaded(6));
  EXPECT_TRUE(again.GroupLoaded(21));
  EXPECT_FALSE(again.GroupLoaded(1));
}

TEST_F(PlacedObjectsTest, ObjectsTakeTheFirstFreeSlotAndAFullRegistryRefuses) {
  EXPECT_EQ(registry.AddItemNpc(10, 1, 2, 9, 40, 30), 0);
  EXPECT_EQ(registry.AddItemNpc(10, 21, 0, 255, 0, 0), 1) << "the same id of another kind";
  EXPECT_EQ(registry.AddItemNpc(11, 1, 0, 255, 0, 0), 2);
  const PlacedObject& first = registry.Slot(0);
  EXPECT_EQ(first.variant, 2);
  EXPECT_EQ(first.state, 9);
  EXPECT_EQ(first.x, 30);
  EXPECT_EQ(first.y, 40);
  EXPECT_EQ(first.drawMode, 1);
  EXPECT_EQ(registry.FindItemNpc(10, 21), 1);
  EXPECT_EQ(registry.FindItemNpc(10, 3), -1);
  EXPECT_EQ(registry.FindItemNpc(12, 1), -1);

  registry.Slot(0).workers[2] = 77;
  registry.Slot(0).used = true;
  registry.Slot(0).complete = true;
  registry.RemoveItemNpc(10, 3);
  EXPECT_EQ(registry.FindItemNpc(10, 1), 0) << "another kind's removal leaves it";
  registry.RemoveItemNpc(10, 1);
  EXPECT_EQ(registry.FindItemNpc(10, 1), -1);
  EXPECT_EQ(registry.FindItemNpc(10, 21), 1);
  EXPECT_EQ(registry.AddItemNpc(12, 1, 0, 255, 0, 0), 0) << "the freed slot is taken again";
  EXPECT_EQ(registry.Slot(0).workers[2], 0);
  EXPECT_FALSE(registry.Slot(0).used);
  EXPECT_FALSE(registry.Slot(0).complete);

  for (int32_t k = 3; k < TVorn_ItemNpcManager::kSlots; ++k) {
    ASSERT_EQ(registry.AddItemNpc(100 + k, 3, 0, 255, 0, 0), k);
  }
  EXPECT_EQ(registry.AddItemNpc(99, 3, 0, 255, 0, 0), -1);
  EXPECT_EQ(registry.FindItemNpc(99, 3), -1);
  EXPECT_EQ(registry.FindItemNpc(100 + TVorn_ItemNpcManager::kSlots - 1, 3),
            TVorn_ItemNpcManager::kSlots - 1);
}

TEST_F(PlacedObjectsTest, StatesAndVariantsChangeOnlyCampfiresAndVariantOneDrawsInModeThree) {
  const int32_t fire = registry.AddItemNpc(7, 1, 0, 255, 0, 0);
  const int32_t snowman = registry.AddItemNpc(7, 3, 0, 255, 0, 0);
  registry.SetNpcState(7, 4);
  registry.SetNpcState(8, 5);
  EXPECT_EQ(registry.Slot(fire).state, 4);
  EXPECT_EQ(registry.Slot(snowman).state, 255);
  const std::pair<uint8_t, uint8_t> variants[] = {{1, 3}, {2, 1}, {0, 1}, {1, 3}};
  for (const auto& [variant, drawMode] : variants) {
    registry.SetNpcVariant(7, variant);
    EXPECT_EQ(registry.Slot(fire).variant, variant);
    EXPECT_EQ(registry.Slot(fire).drawMode, drawMode) << int(variant);
  }
  EXPECT_EQ(registry.Slot(snowman).variant, 0);
  EXPECT_EQ(registry.Slot(snowman).drawMode, 1);
}

TEST_F(PlacedObjectsTest, ACastleStageRecordsTheChangeAndOnlyAnUnfinishedCastleIsRemoved) {
  const int32_t castle = registry.AddItemNpc(600, 6, 5, 255, 0, 0);
  registry.AddItemNpc(601, 6, 0, 255, 0, 0);
  const struct {
    uint8_t stage;
    int32_t change;
    bool down;
  } stages[] = {{8, 3, false}, {8, 0, false}, {2, -6, true}, {3, 1, false}};
  for (const auto& s : stages) {
    registry.SetCastleStage(600, s.stage);
    EXPECT_EQ(registry.Slot(castle).variant, s.stage);
    EXPECT_EQ(registry.stageChange, s.change) << int(s.stage);
    EXPECT_EQ(registry.stageWentDown, s.down) << int(s.stage);
  }
  registry.SetCastleStage(602, 9);
  EXPECT_EQ(registry.stageChange, 1) << "an unknown castle changes nothing";

  registry.Slot(castle).complete = true;
  registry.RemoveCastle(600);
  registry.RemoveCastle(601);
  EXPECT_EQ(registry.FindItemNpc(600, 6), castle);
  EXPECT_EQ(registry.FindItemNpc(601, 6), -1);
}

TEST_F(PlacedObjectsTest, ASnowmanLookPicksTheVariantOrTheStateAndTheMessagePlaceIsShifted) {
  const struct {
    uint16_t look;
    uint8_t variant, state;
  } looks[] = {{0, 46, 255}, {1, 0, 1}, {255, 0, 255}, {256, 1, 255}, {300, 45, 255}};
  int32_t id = 1;
  for (const auto& l : looks) {
    registry.AddSnowman(id, 500, 700, l.look);
    const PlacedObject& snowman = registry.Slot(registry.FindItemNpc(id++, 3));
    EXPECT_EQ(snowman.variant, l.variant) << l.look;
    EXPECT_EQ(snowman.state, l.state) << l.look;
    EXPECT_EQ(snowman.x, 390);
    EXPECT_EQ(snowman.y, 410);
  }
}

}  // namespace

namespace {

// The keep-clear boxes: a castle claims the point inside its square (left and top edges in,
// right and bottom out); a stall claims a point whose area below meets the stall's footprint;
// a mine the box round its rocks; campfires, snowmen and other zones claim nothing.
TEST_F(PlacedObjectsTest, OnlyCastlesStallsAndMinesKeepTheirSurroundingsClear) {
  EXPECT_FALSE(registry.IsNearObject(0, 0)) << "an empty registry";
  registry.AddItemNpc(1, 6, 1, 255, 1000, 1000);  // castle box x 965..1165, y 965..1165
  registry.AddItemNpc(2, 22, 1, 0, 3000, 3000);   // stall footprint x 3015..3265, y 3010..3140
  registry.AddItemNpc(3, 1, 0, 255, 5000, 5000);  // campfire
  registry.AddItemNpc(4, 3, 0, 255, 5000, 6000);  // snowman
  registry.AddItemNpc(5, 21, 1, 3, 7000, 7000);    // mine box x 6940..7120, y 7000..7080
  registry.AddItemNpc(6, 21, 1, 1, 8000, 8000);    // trees
  const struct {
    int32_t x, y;
    bool near;
  } cases[] = {
      {965, 965, true},    {1164, 1164, true},  {1165, 1000, false}, {1000, 1165, false},
      {964, 1000, false},  {1065, 1065, true},  {2891, 3000, true},  {2890, 3000, false},
      {3389, 3139, true},  {3390, 3100, false}, {3100, 3140, false}, {3100, 2861, true},
      {3100, 2860, false}, {5000, 5000, false}, {6000, 5000, false}, {6940, 7000, true},
      {7119, 7079, true},  {7120, 7000, false}, {6939, 7000, false}, {7000, 7080, false},
      {8000, 8000, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(registry.IsNearObject(c.x, c.y), c.near) << c.x << "," << c.y;
}

// An object goes into the map's draw list while its anchor lies within 150 pixels of the view.
TEST_F(PlacedObjectsTest, ObjectsNearTheViewGoIntoTheDrawList) {
  Twb_MapCtrl& map = MapCtrl.Create();
  const int32_t near = registry.AddItemNpc(1, 21, 1, 3, 0, 0);
  const int32_t far = registry.AddItemNpc(2, 21, 1, 3, 0, 0);
  registry.Slot(near).anchorX = 1000 - 150;
  registry.Slot(near).anchorY = 2000 + 540 + 149;
  registry.Slot(far).anchorX = 1000 - 151;
  registry.Slot(far).anchorY = 2100;
  registry.AddToDrawList(1000, 2000);
  ASSERT_EQ(map.DrawCount(), 1);
  EXPECT_EQ(map.DrawItem(0).Obj, &registry.Slot(near));
  EXPECT_EQ(map.DrawItem(0).Kind, MapObjectKind::kItemNpc);
  EXPECT_EQ(registry.SlotOf(&registry.Slot(near)), near);
  const PlacedObject stranger;
  EXPECT_EQ(registry.SlotOf(&stranger), -1);
  MapCtrl.Free();
}

}  // namespace
