#include "tests/support/item_defs.h"

#include <cstdio>

#include "base/byte_order.h"
#include "base/item_table.h"

void DefineTestItem(const TestItem& item) {
  if (!ItemTable) ItemTable.Create();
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
  StoreLe16(def.bytes + 184, item.picture);
  def.bytes[467] = item.group;
  StoreLe32(def.bytes + 468, uint32_t(item.school));
  ItemTable->Add(def);
}
