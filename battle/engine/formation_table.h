// The formation skills and what each needs: a formation stands once that many members of the
// leader's camp stand on its cells.
#pragma once

#include <cstdint>

// The members the formation skill id (skill number x 100 + 1) needs; 0 for any other id.
int32_t FormationMembersNeeded(int32_t formationSkill);
