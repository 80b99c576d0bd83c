/*
 * Turns a fixture's plain fields into an item definition and adds it to the global item table.
 */
#include "tests/support/item_defs.h"

#include <cstdio>

#include "base/item_table.h"

void DefineTestItem(const TestItem& item) {
  if (!ItemTable) ItemTable.Create();
  char name[8];
  // Names repeat every thousand ids: 12 and 1012 both give "i012", which fits the buffer with its
  // end mark.
  std::snprintf(name, sizeof name, "i%03d", item.id % 1000);
  ItemDef def;
  def.SetName(name).SetId(item.id).SetKind(item.kind).SetNeedSkill(item.skill, item.skillLevel);
  def.SetWearPosition(item.equipSlot)
      .SetNeedRoleKind(item.sex)
      .SetNeed(item.requirement, item.amount);
  def.SetMaxCount(item.defaultVariant).SetWeight(item.weight).SetUse(item.group, item.school);
  def.SetPicture(item.picture).SetItemClass(item.itemClass);
  ItemTable->Add(def);
}
