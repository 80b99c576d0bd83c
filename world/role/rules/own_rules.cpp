/*
 * Answers three independent questions by lookup, two about wb_Role1 and one from a constant table.
 */
#include "world/role/rules/own_rules.h"

#include <algorithm>

#include "world/role/own_role.h"

int32_t GetOwnSkillLevel(uint16_t art) {
  if (!wb_Role1) return -1;
  const Twb_Role& role = *wb_Role1;
  // Entries past skillCount are ignored, and the clamp keeps a larger count inside the array. A
  // learnt art of level 0 answers 0, not -1.
  const auto inUse = role.skills.begin() + std::min<size_t>(role.skillCount, role.skills.size());
  const auto entry =
      std::find_if(role.skills.begin(), inUse, [art](const RoleSkill& s) { return s.id == art; });
  return entry == inUse ? -1 : int32_t(entry->level);
}

bool CheckOwnItems(std::span<const uint16_t> items, int32_t mode) {
  if (!wb_Role1) return false;
  const auto held = [](uint16_t id) { return wb_Role1->CountItemById(id) > 0; };
  // An empty list is true here but false in mode 2. An id listed twice still needs one item.
  if (mode == 1) return std::all_of(items.begin(), items.end(), held);
  if (mode == 2) return std::any_of(items.begin(), items.end(), held);
  return false;
}

int32_t SchoolContestBattle(int32_t school) {
  constexpr struct {
    int32_t school, battle;
  } kContests[] = {{10, 24029}, {11, 11415}, {21, 11415}, {22, 11415}, {12, 55207},
                   {15, 22021}, {19, 21101}, {23, 23104}, {25, 46046}, {26, 52041},
                   {32, 32019}, {33, 33101}, {36, 36009}};
  for (const auto& c : kContests)
    if (c.school == school) return c.battle;
  return 0;
}
