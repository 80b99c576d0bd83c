// The event cells the control bar keeps for the kind-14 event maps: the server marks them by
// (column, row) pairs in four lists of fifteen, and each map shows one list.
#include <cstdint>

#include "battle/stage/battle_screen.h"
#include "platform/clock.h"
#include "world/scene/events/event_display.h"

namespace {

constexpr int32_t kKillMap = 211200, kVerseMap = 211400, kCountdownMap = 1713300;
// The verse map's third list shows for this many whole seconds after its countdown starts.
constexpr uint32_t kVerseListSeconds = 11;

// The list the map shows now; null for none.
const EventFlagTable* ShownList(const ControlBarEvents& bar, int32_t map) {
  switch (map) {
    case kKillMap:
      return &bar.flagTables[0];
    case kCountdownMap:
      return &bar.flagTables[3];
    case kVerseMap:
      if (bar.scoreShown == 0) return &bar.flagTables[1];
      if (bar.scoreShown == 1 &&
          (bar.stopped != 0 ||
           (platform::GetTickCount() - bar.countdownStart) / 1000 <= kVerseListSeconds))
        return &bar.flagTables[2];
      return nullptr;
    default:
      return nullptr;
  }
}

}  // namespace

bool TLUMEK::IsControlBarCell(int32_t row, int32_t column) const {
  if (!BattleState) return false;
  const EventFlagTable* list = ShownList(BarEvents(), BattleState->MapId);
  if (!list) return false;
  for (const EventFlagEntry& entry : *list)
    if (entry.on == 1 && entry.x == column && entry.y == row) return true;
  return false;
}
