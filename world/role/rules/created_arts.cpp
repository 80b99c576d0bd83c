/*
 * Checks the own role against one of three rows of minimum values and creates the panel's stored
 * values on first use.
 */
#include "world/role/rules/created_arts.h"

#include <iterator>

#include "world/role/own_role.h"

namespace {

struct CreationSetNeeds {
  uint32_t combatExp;
  uint16_t innerPower;
  uint32_t fame, worldExp;
  uint8_t insight;
  uint16_t studyPoints;
};
constexpr CreationSetNeeds kCreationSets[] = {
    {5000000, 60, 2000, 2000, 45, 65200},
    {10000000, 80, 5000, 5000, 50, 65200},
    {20000000, 100, 10000, 10000, 55, 65200},
};
constexpr size_t kBasicInnerPower = 5;

}  // namespace

CreationPanelValues& Creation() {
  if (!CreationPanel) CreationPanel.Create();
  return *CreationPanel;
}

// Without an own role, or for a set outside 1 to 3, the answer is 1, the same as for missing
// combat experience.
uint8_t CreationSetCheck(int32_t set) {
  if (!wb_Role1 || set < 1 || set > int32_t(std::size(kCreationSets))) return 1;
  const Twb_Role& role = *wb_Role1;
  const CreationSetNeeds& needs = kCreationSets[size_t(set - 1)];
  const bool met[] = {role.combatExp >= needs.combatExp,
                      role.basicSkills[kBasicInnerPower].level >= needs.innerPower,
                      role.fame >= needs.fame,
                      role.worldExp >= needs.worldExp,
                      role.insight >= needs.insight,
                      role.studyPoints >= needs.studyPoints};
  // The position in met is the reported number less one, so a role short of both fame and insight
  // gets 3.
  for (size_t i = 0; i < std::size(met); ++i) {
    if (!met[i]) return uint8_t(i + 1);
  }
  return 0;
}
