#include "games/host/activity_result.h"

#include "net/requests_role.h"
#include "world/scene/events/event_display.h"

namespace {
constexpr uint8_t kActivityRunningKind = 3;
}  // namespace

void SendActivityResult(bool won) {
  const ControlBarEvents& bar = BarEvents();
  if (bar.remainingKind != kActivityRunningKind) return;
  if (auto* sender = RoleSender())
    sender->SendActivityResult(uint16_t(bar.longs[0]), uint16_t(bar.longs[1]),
                               uint16_t(bar.longs[2]), won);
}
