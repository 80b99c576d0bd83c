#include "world/tests/role_fixture.h"

#include <cstdio>

#include "base/byte_order.h"
#include "tests/support/bytes.h"
#include "world/item_rules.h"

void RoleTest::Define(const TestItem& item) {
  ItemDef def;
  def.bytes[0] = 4;
  std::snprintf(reinterpret_cast<char*>(def.bytes + 1), 5, "i%03d", item.id % 1000);
  StoreLe16(def.bytes + 130, item.id);
  def.bytes[133] = item.kind;
  StoreLe16(def.bytes + 158, item.skill);
  StoreLe16(def.bytes + 160, item.skillLevel);
  def.bytes[162] = item.equipSlot;
  def.bytes[165] = item.sex;
  StoreLe32(def.bytes + 166, uint32_t(item.requirement));
  StoreLe16(def.bytes + 170, item.amount);
  def.bytes[173] = item.defaultVariant;
  def.bytes[183] = item.weight;
  def.bytes[467] = item.group;
  StoreLe32(def.bytes + 468, uint32_t(item.school));
  ItemTable->Add(def);
}

void RoleTest::Give(uint16_t id, int32_t bag, uint8_t state, uint16_t value, uint8_t variant) {
  constexpr uint8_t kKindOfBag[] = {49, 1, 10, 20, 34, 40};
  if (ItemIndexOf(id) == 0) Define({.id = id, .kind = kKindOfBag[bag]});
  ASSERT_EQ(ItemBagOf(id), bag) << id;
  ASSERT_TRUE(role->AddItem(id, value, variant, state)) << id;
}

std::vector<std::string> RoleTest::Sent() {
  std::vector<std::string> all(Commute->priorityQueue.begin(), Commute->priorityQueue.end());
  all.insert(all.end(), Commute->normalQueue.begin(), Commute->normalQueue.end());
  Commute->priorityQueue.clear();
  Commute->normalQueue.clear();
  std::vector<std::string> hex;
  for (const std::string& m : all) hex.push_back(Hex(m));
  return hex;
}

void RoleTest::FillPage(int32_t page) {
  for (QuickSlot& entry : Page(page)) entry = {.id = 9999, .filled = 1, .page = uint8_t(page)};
}
