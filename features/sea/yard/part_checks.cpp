/*
 * Both checks walk a part's requirement pairs in table order, skip a pair whose item or skill is 0
 * and stop at the first unmet one, so each call adds at most one notice.
 */
#include "features/sea/yard/part_checks.h"

#include <cstdint>

#include "features/sea/ship_item_table.h"
#include "ui/ports/chat_port.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"

namespace {

constexpr const char* kPartLifeSkillNames[] = {"伐木", "工匠", "织布", "裁缝", "猎人", "采矿",
                                               "打铁", "铸剑", "农夫", "捕鱼", "厨师"};
constexpr int32_t kPartLifeSkills = 11;

}  // namespace

// Skills count from 1 and the table from 0: skill 10 reads entry 9, 捕鱼.
std::string LifeSkillName(int32_t skill) {
  return skill >= 1 && skill <= kPartLifeSkills ? kPartLifeSkillNames[skill - 1] : "";
}

bool HoldsPartMaterials(const ShipItemRecord& part) {
  for (const ShipItemMaterial& material : part.materials) {
    if (material.item == 0) continue;
    if (wb_Role1 && wb_Role1->HasItem(material.item, 0, material.count)) continue;
    Reach<ChatPort>().AddNotice(ItemName(material.item) + "原料不够", 0);
    return false;
  }
  return true;
}

bool ReachesPartSkills(const ShipItemRecord& part) {
  for (const ShipItemSkill& need : part.skills) {
    if (need.skill == 0) continue;
    // Tested before the level is read, so a number above 11 never indexes lifeSkills; it fails,
    // with a notice that has no skill name.
    const bool known = need.skill <= kPartLifeSkills;
    if (known && wb_Role1 && wb_Role1->lifeSkills[need.skill - 1u].level >= need.level) continue;
    Reach<ChatPort>().AddNotice(LifeSkillName(need.skill) + "技能不足", 0);
    return false;
  }
  return true;
}
