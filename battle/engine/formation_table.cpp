#include "battle/engine/formation_table.h"

namespace {

struct FormationNeed {
  int32_t skill;
  int32_t members;
};
// Layouts 1..9; the number of cells of each layout's pattern equals its members.
constexpr FormationNeed kFormationNeeds[] = {{101901, 3}, {111301, 7}, {230601, 7},
                                             {261501, 7}, {190701, 5}, {121201, 4},
                                             {361101, 3}, {212301, 3}, {223301, 5}};

}  // namespace

int32_t FormationMembersNeeded(int32_t formationSkill) {
  for (const FormationNeed& n : kFormationNeeds) {
    if (n.skill == formationSkill) return n.members;
  }
  return 0;
}
