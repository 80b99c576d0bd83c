/*
 * Reports less than 4,000,000 bytes of available memory, but answers false unmeasured while a
 * battle state exists; only notify 1 adds the notice.
 */
#include "battle/stage/low_memory.h"

#include "base/port.h"
#include "battle/stage/battle_screen.h"
#include "platform/sysinfo.h"
#include "ui/ports/chat_port.h"

bool CheckLowMemory(uint8_t notify) {
  constexpr uint64_t kLowMemoryBytes = 4000000;
  if (BattleState) return false;
  if (platform::AvailableMemoryBytes() >= kLowMemoryBytes) return false;
  if (notify == 1) Reach<ChatPort>().AddNotice(" 所剩记忆体不足", 0);
  return true;
}
