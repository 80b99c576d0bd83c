/*
 * Packs and unpacks kill entries in the role's battle block; both directions share one byte
 * layout, so zeroing the block also empties the board.
 */
#include "world/role/kill_board.h"

#include <algorithm>

#include "base/byte_order.h"
#include "world/role/own_role.h"

namespace {

constexpr size_t kKillsAt = 4, kNameAt = 6;
static_assert(kKillSlots * kKillSlotBytes <= sizeof(Twb_Role::battleBlock));
static_assert(kNameAt + 1 + kKillNameMax == kKillSlotBytes);

// Slots count from 1, so slot 3 starts at byte 74; callers must keep to 1..8, since the offset is
// not checked.
size_t SlotOffset(size_t slot) {
  return (slot - 1) * kKillSlotBytes;
}

}  // namespace

KillSlot ReadKillSlot(const Twb_Role& role, size_t slot) {
  const uint8_t* p = role.battleBlock.data() + SlotOffset(slot);
  KillSlot entry;
  entry.manId = LoadLeI32(p);
  entry.kills = LoadLe16(p + kKillsAt);
  const size_t length = std::min<size_t>(p[kNameAt], kKillNameMax);
  entry.name.assign(reinterpret_cast<const char*>(p + kNameAt + 1), length);
  return entry;
}

void WriteKillSlot(Twb_Role& role, size_t slot, const KillSlot& entry) {
  uint8_t* p = role.battleBlock.data() + SlotOffset(slot);
  // Clearing first keeps the tail of a longer earlier name out of the slot.
  std::fill(p, p + kKillSlotBytes, uint8_t(0));
  StoreLe32(p, uint32_t(entry.manId));
  StoreLe16(p + kKillsAt, entry.kills);
  const size_t length = std::min(entry.name.size(), kKillNameMax);
  p[kNameAt] = uint8_t(length);
  std::copy_n(entry.name.data(), length, p + kNameAt + 1);
}
