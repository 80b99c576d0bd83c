/*
 * Both functions read the same control-bar state, so the report is dropped silently when the bar
 * shows another kind, and also when there is no role sender.
 */
#include "games/host/activity_result.h"

#include "net/requests_role.h"
#include "world/scene/events/event_display.h"

namespace {
constexpr uint8_t kActivityRunningKind = 3;
}  // namespace

bool ActivityRunning() {
  return BarEvents().remainingKind == kActivityRunningKind;
}

void SendActivityResult(bool won) {
  if (!ActivityRunning()) return;
  const ControlBarEvents& bar = BarEvents();
  if (auto* sender = RoleSender())
    sender->SendActivityResult(uint16_t(bar.longs[0]), uint16_t(bar.longs[1]),
                               uint16_t(bar.longs[2]), won);
}
