#include <algorithm>
#include <cstdint>

#include "battle/engine/battle_state.h"

uint8_t TLUMEK_Fight::ItemAtPointer() const {
  if (PendingCommand == 0 || PendingCommand >= kCommandEntries) return 0;
  const TableStructure& c = Commands[PendingCommand];
  const int32_t left = c.ButtonX + ItemMenuShiftX + 15;
  const int32_t top = c.ButtonY + ItemMenuShiftY + 15;
  if (MouseX <= left || MouseX >= c.ButtonX + ItemMenuShiftX + 150) return 0;
  // Rows are 20 pixels high with open ends, so only one row can hold the pointer.
  const int32_t count = std::min<int32_t>(c.SkillCount, 16);
  for (int32_t i = count; i >= 1; --i)
    if (MouseY > top + 20 * (i - 1) && MouseY < top + 20 * i) return uint8_t(i);
  return 0;
}
