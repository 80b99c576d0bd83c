// The formation skills and what each needs: a formation stands once that many members of the
// leader's camp stand on its cells; its layout is the pattern of those cells around the leader.
#pragma once

#include <cstdint>

// A formation skill's columns; layout 0 and empty columns (slots 10) for any other id.
struct FormationColumns {
  int32_t layout = 0, members = 0;
  uint8_t slotA = 10, slotB = 10;
  uint16_t family = 0;
};
FormationColumns FormationColumnsOf(int32_t formationSkill);

// The members the formation skill id (skill number x 100 + 1) needs; 0 for any other id.
inline int32_t FormationMembersNeeded(int32_t formationSkill) {
  return FormationColumnsOf(formationSkill).members;
}

// Whether cell (i, j) of the 5 x 5 square of the layout (centre (2, 2)) is a formation cell.
bool FormationPatternCell(int32_t layout, int32_t i, int32_t j);
