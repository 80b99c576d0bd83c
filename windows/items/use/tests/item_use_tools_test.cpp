// The tool families of item use: work tools and fishing rods are taken in the hand, target
// items go out as an item action and wait for their NPC; each marks its piece held (state 4)
// and hides the inventory.
#include "windows/items/use/item_use_tools.h"

#include <gtest/gtest.h>

#include "windows/tests/item_use_fixture.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"

namespace {

class ItemUseToolsTest : public ItemUseTest {
 protected:
  // The piece given to bag 3 and used through its family.
  UsePiece UseTool(ItemFamily family, uint16_t id, uint16_t value = 0, uint8_t count = 0) {
    Define(id, 18);
    const UsePiece piece{3, Give(id, value, count), id, value, count, 0};
    EXPECT_TRUE(UseToolFamily(family, piece));
    return piece;
  }
  uint8_t StateOf(const UsePiece& piece) const {
    return role_->bags[size_t(piece.bag)][size_t(piece.slot)].state;
  }
  void ClearHand() {
    role_->ClearItems();
    role_->heldItemId = role_->targetItemId = 0;
    ClearRecords();
  }
};

// On the wood and mine maps only their own tools act; a first advanced hoe starts its spot work
// afresh.
TEST_F(ItemUseToolsTest, WorkToolsAreTakenInTheHandWhereTheyMayWork) {
  struct Case {
    uint16_t map, tool;
    bool taken;
  };
  const Case cases[] = {{9122, 45007, true},  {9122, 45001, false}, {9123, 45010, true},
                        {9123, 45007, false}, {1001, 45001, true},  {1001, 45428, true}};
  for (const Case& c : cases) {
    ClearHand();
    GetOwnMan()->map = c.map;
    const UsePiece piece = UseTool(ItemFamily::kMapWorkTool, c.tool, 3, 2);
    EXPECT_EQ(role_->heldItemId, c.taken ? c.tool : 0) << c.map << " " << c.tool;
    EXPECT_EQ(StateOf(piece), c.taken ? 4 : 0) << c.map << " " << c.tool;
    EXPECT_EQ(Hidden(), c.taken) << c.map << " " << c.tool;
  }
  EXPECT_EQ(role_->heldItemValue, 3);
  EXPECT_EQ(role_->heldItemVariant, 2);
  ClearHand();
  role_->workKind = 5;
  UseTool(ItemFamily::kMapWorkTool, 45214);
  EXPECT_EQ(role_->workKind, 0);
  ClearHand();
  role_->workKind = 5;
  UseTool(ItemFamily::kMapWorkTool, 45014);
  EXPECT_EQ(role_->workKind, 5);
}

// The river rod needs fishing at level 31, the sea rods the skill learned at all.
TEST_F(ItemUseToolsTest, FishingRodsNeedTheirFishingLevel) {
  struct Case {
    ItemFamily family;
    uint16_t rod;
    uint8_t level;
    bool taken;
  };
  const Case cases[] = {{ItemFamily::kFishingRod, 45002, 30, false},
                        {ItemFamily::kFishingRod, 45002, 31, true},
                        {ItemFamily::kSeaFishingRod, 45405, 0, false},
                        {ItemFamily::kSeaFishingRod, 45425, 1, true}};
  for (const Case& c : cases) {
    ClearHand();
    role_->lifeSkills[9].level = c.level;
    const UsePiece piece = UseTool(c.family, c.rod);
    EXPECT_EQ(role_->heldItemId, c.taken ? c.rod : 0) << c.rod << " " << int(c.level);
    EXPECT_EQ(StateOf(piece), c.taken ? 4 : 0) << c.rod;
    EXPECT_EQ(Notices(),
              c.taken ? std::vector<std::string>{} : std::vector<std::string>{"捕鱼技能等级不足"})
        << c.rod << " " << int(c.level);
  }
}

TEST_F(ItemUseToolsTest, ATargetItemAsksForItsActionAndWaitsForItsTarget) {
  const UsePiece piece = UseTool(ItemFamily::kItemActionTool, 45004, 0x0203, 7);
  EXPECT_EQ(Sent(), std::vector<std::string>{"5F CC AF 03 02 07"});
  EXPECT_EQ(role_->targetItemId, 45004);
  EXPECT_EQ(role_->heldItemId, 0);
  EXPECT_EQ(StateOf(piece), 4);
  EXPECT_TRUE(Hidden());
}

TEST_F(ItemUseToolsTest, OtherFamiliesAreLeftAlone) {
  Define(45006, 18);
  const UsePiece piece{3, Give(45006), 45006, 0, 0, 0};
  EXPECT_FALSE(UseToolFamily(ItemFamily::kComposeCategories, piece));
  EXPECT_EQ(StateOf(piece), 0);
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
