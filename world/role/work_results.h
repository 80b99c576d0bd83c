// A work step's yield and life-skill gain taken by the own role: the pieces go to the bags and
// the life skill takes its new level and experience.
#pragma once

#include <cstdint>

void ApplyWorkResultToRole(uint16_t item, uint8_t count, uint8_t lifeSkill, uint8_t level,
                           int32_t experience);
