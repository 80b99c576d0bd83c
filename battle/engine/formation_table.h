// The formation skills and what each needs: a formation stands once that many members of the
// leader's camp stand on its cells; its layout is the pattern of those cells around the leader.
#pragma once

#include <cstdint>

// The marking pass (MarkRange mode) over the formation cells around a leader.
inline constexpr int32_t kFormationMarkPass = 4;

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

// The weapon kinds a member's slot accepts, by the first and the second rule: slots 2, 3, 4 take
// kinds 12, 15, 13; slot 11 takes no weapon (0) or kind 18; any other slot 20, which no weapon is.
int32_t SlotWeaponKindA(int32_t slot);
int32_t SlotWeaponKindB(int32_t slot);
// The slot of a fighter's own weapon kind: 0 and 18 → 11, 12 → 2, 13 → 4, 15 → 3, else 0 (slot 0
// never holds a skill, so weapon kinds 11 and 14 never qualify).
int32_t FormationSlotOfWeapon(int32_t weaponKind);
// A bare-hand skill 3800 stands in a formation as 2307.
inline uint16_t FormationBareHandSkill(uint16_t skill) {
  return skill == 3800 ? uint16_t(2307) : skill;
}
