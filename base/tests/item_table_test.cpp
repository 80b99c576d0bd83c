#include "base/item_table.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/byte_order.h"
#include "base/globals.h"

namespace {

ItemDef Item(uint16_t id, const char* name) {
  ItemDef def;
  StoreLe16(def.bytes + 130, id);
  def.bytes[0] = uint8_t(std::strlen(name));
  std::memcpy(def.bytes + 1, name, std::strlen(name));
  return def;
}

class ItemTableTest : public ::testing::Test {
 protected:
  void SetUp() override { ItemTable.Create(); }
  void TearDown() override { FreeAllGlobals(); }
};

TEST_F(ItemTableTest, TheFirstRecordOfAnIdWinsUnlessALaterOneIsNamed) {
  ItemTable->Add(Item(500, "a"));
  ItemTable->Add(Item(500, ""));
  EXPECT_EQ(ItemIndexOf(500), 1);
  ItemTable->Add(Item(500, "c"));
  EXPECT_EQ(ItemIndexOf(500), 3);
  uint16_t index = 99;
  EXPECT_EQ(GetItemDef(500, index).Name(), "c");
  EXPECT_EQ(index, 3);
}

TEST_F(ItemTableTest, AnUnknownIdResolvesToTheEmptySlot) {
  uint16_t index = 99;
  EXPECT_EQ(GetItemDef(7, index).Id(), 0);
  EXPECT_EQ(index, 0);
  FreeAllGlobals();
  EXPECT_EQ(ItemIndexOf(7), 0);  // before the table exists
}

TEST_F(ItemTableTest, FieldsAreReadAtTheirOffsetsAndTextsClampedToTheirField) {
  ItemDef def = Item(23052, "ring");
  def.bytes[133] = 13;
  StoreLe16(def.bytes + 184, 23018);
  def.bytes[186] = 200;  // a length byte beyond its 7-byte field
  std::memcpy(def.bytes + 187, "FA0101", 6);
  def.bytes[460] = 6;
  std::memcpy(def.bytes + 461, "MA0100", 6);
  def.bytes[450] = 5;
  std::memcpy(def.bytes + 451, "g1743", 5);
  EXPECT_EQ(def.Kind(), 13);
  EXPECT_EQ(def.Picture(), 23018);
  EXPECT_EQ(def.FemaleCostume(), "FA0101");
  EXPECT_EQ(def.MaleCostume(), "MA0100");
  EXPECT_EQ(def.ExtraPicture(), "g1743");
}

TEST_F(ItemTableTest, AFullTableRefusesTheNextRecord) {
  for (int i = 1; i < kItemSlots; ++i) ASSERT_TRUE(ItemTable->Add(Item(uint16_t(i), "x")));
  EXPECT_FALSE(ItemTable->Add(Item(1, "y")));
  EXPECT_EQ(ItemTable->ItemCount(), kItemSlots - 1);
}

}  // namespace
