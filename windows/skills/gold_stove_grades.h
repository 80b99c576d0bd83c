// The alchemy stove's six grades of virtual treasure: their list lines, the alchemy level each
// needs, the product of each kind (1 tools, 2 pills) and the money a hired servant needs per
// composition of grades 1 to 4.
#pragma once

#include <cstdint>

inline constexpr int32_t kStoveGrades = 6;
inline constexpr int32_t kServantGrades = 4;

// The list line of grade 1..6; empty outside.
const char* StoveGradeLine(int32_t grade);
// Whether the alchemy level reaches the grade's minimum; a grade outside 1..6 never does.
bool StoveLevelSuffices(uint8_t level, int32_t grade);
// The product of the grade for the alchemy kind; 0 for another kind or grade.
uint16_t StoveProduct(uint8_t kind, int32_t grade);
// The servant's money per composition of grade 1..4 for the kind; 0 outside.
int32_t ServantWage(int32_t grade, uint8_t kind);
