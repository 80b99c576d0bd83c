/*
 * Puts a work step's pieces, then its skill gain, into the own role.
 */
#include "world/role/work_results.h"

#include "world/role/own_role.h"

namespace {

constexpr uint8_t kLifeSkills = 11;

}  // namespace

void ApplyWorkResultToRole(uint16_t item, uint8_t count, uint8_t lifeSkill, uint8_t level,
                           int32_t experience) {
  if (!wb_Role1) return;
  if (item != 0 && count > 0) wb_Role1->ChangeItemCount(item, count, 0);
  if (lifeSkill >= kLifeSkills) return;
  // Two codes per skill: skill 3 uses 196 and 197.
  wb_Role1->SetCodedValue(190 + 2 * lifeSkill, level);
  wb_Role1->SetCodedValue(191 + 2 * lifeSkill, experience);
}
