// The own role's 16 advanced records as the advanced-skill features find and update them: a
// record is found by its exact (grade, life skill) pair; a free record is (0, 0).
#pragma once

#include <cstdint>

#include "world/role/skill_records.h"

// The first record of the pair, -1 when the role has none (or there is no role).
int32_t FindAdvancedRecord(uint8_t grade, uint8_t lifeSkill);
// Record `slot` (0..15) of a found pair.
const PracticeRecord& AdvancedRecordAt(int32_t slot);
void StoreAdvancedRecord(int32_t slot, uint16_t level, int32_t proficiency);
