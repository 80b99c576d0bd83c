// The kill board of the battle display: slots 1 to 8 of 37 bytes at the start of the own role's
// battle block, [man id:4][kills:2][name: a length byte and up to 30 characters]. The activity
// message fills it; the kill panel shows the slots with a name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class Twb_Role;

struct KillSlot {
  int32_t manId = 0;  // 0: a free slot
  uint16_t kills = 0;
  std::string name;
};

inline constexpr size_t kKillSlots = 8, kKillSlotBytes = 37, kKillNameMax = 30;

// Slot 1..8; a stored length past the name's room reads only the room.
KillSlot ReadKillSlot(const Twb_Role& role, size_t slot);
// The name is cut to its room.
void WriteKillSlot(Twb_Role& role, size_t slot, const KillSlot& entry);
