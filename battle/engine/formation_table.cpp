/*
 * Answers formation and weapon-slot questions from constant tables, keeping no state. A skill id
 * leads to its columns, whose layout number is also the index into the pattern table. The two
 * weapon switches, slot to kind and kind to slot, mirror each other, so a pairing changed in one
 * has to change in the other.
 */
#include "battle/engine/formation_table.h"

#include <array>
#include <cstddef>

namespace {

struct FormationRow {
  int32_t skill;
  // Filled in the order layout, members, slotA, slotB, family: {1, 3, 3, 3, 10} is layout 1 with
  // three members, both slots 3 and family 10.
  FormationColumns columns;
};
// Layouts 1..9; the number of cells of each layout's pattern equals its members.
constexpr FormationRow kFormations[] = {
    {101901, {1, 3, 3, 3, 10}},   {111301, {2, 7, 2, 11, 11}}, {230601, {3, 7, 2, 11, 23}},
    {261501, {4, 7, 4, 11, 26}},  {190701, {5, 5, 2, 2, 19}},  {121201, {6, 4, 2, 11, 12}},
    {361101, {7, 3, 11, 11, 36}}, {212301, {8, 3, 2, 2, 21}},  {223301, {9, 5, 11, 11, 22}}};

// Each layout's rows i = 0..4, each row's cells j = 0..4 from the left.
constexpr std::array<std::array<const char*, 5>, 10> kPatterns = {{
    {"00000", "00000", "00000", "00000", "00000"},
    {"00000", "01010", "00100", "00000", "00000"},
    {"00000", "00000", "10101", "01010", "10001"},
    {"00100", "10001", "00100", "10001", "00100"},
    {"00000", "01010", "10101", "01010", "00000"},
    {"00000", "00000", "00100", "01010", "10001"},
    {"00000", "00000", "00100", "01010", "00100"},
    {"00000", "00000", "00100", "01010", "00000"},
    {"00000", "00000", "00100", "01010", "00000"},
    {"00000", "01010", "00100", "01010", "00000"},
}};

constexpr int32_t kNoWeaponKind = 20;

int32_t SlotWeaponKind(int32_t slot, int32_t bareHandKind) {
  switch (slot) {
    case 2:
      return 12;
    case 3:
      return 15;
    case 4:
      return 13;
    case 11:
      return bareHandKind;
    default:
      return kNoWeaponKind;
  }
}

}  // namespace

FormationColumns FormationColumnsOf(int32_t formationSkill) {
  for (const FormationRow& row : kFormations) {
    if (row.skill == formationSkill) return row.columns;
  }
  return {};
}

// Layout 0 passes the range check but has no '1' in its pattern. In layout 1, row 1 is "01010", so
// (1, 1) and (1, 3) are formation cells and (1, 2) is not.
bool FormationPatternCell(int32_t layout, int32_t i, int32_t j) {
  if (layout < 0 || layout >= int32_t(kPatterns.size()) || i < 0 || i > 4 || j < 0 || j > 4)
    return false;
  return kPatterns[size_t(layout)][size_t(i)][j] == '1';
}

int32_t SlotWeaponKindA(int32_t slot) {
  return SlotWeaponKind(slot, 0);
}

int32_t SlotWeaponKindB(int32_t slot) {
  return SlotWeaponKind(slot, 18);
}

int32_t FormationSlotOfWeapon(int32_t weaponKind) {
  switch (weaponKind) {
    case 0:
    case 18:
      return 11;
    case 12:
      return 2;
    case 13:
      return 4;
    case 15:
      return 3;
    default:
      return 0;
  }
}
