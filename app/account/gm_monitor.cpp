/*
 * Sends the monitor command again at intervals, using the minutes and the target stored in the
 * command window.
 */
#include "app/account/gm_monitor.h"

#include <cstdint>

#include "app/account/gm_form.h"
#include "net/msg_sender.h"

namespace {
constexpr uint8_t kMonitorCommand = 15;
constexpr uint32_t kMinuteMs = 60000;
}  // namespace

void RepeatGmMonitor() {
  if (!GmStopwatch) return;
  GmStopwatch->Start();
  if (!GmMonitor.flag || !GmForm || GmForm->MonitorMinutes <= 0) return;
  // The stopwatch is asked in milliseconds: 5 minutes are 300000.
  if (!GmStopwatch->Passed(uint32_t(GmForm->MonitorMinutes) * kMinuteMs)) return;
  if (MsgSender)
    MsgSender->SendGmCommand(GmForm->MonitorTarget, kMonitorCommand, GmForm->TextArgument);
}
