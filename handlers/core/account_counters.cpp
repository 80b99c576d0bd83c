// Messages 137 (a counter the server sets and asks back) and 255 (the payload's length shown).
#include <cstdio>

#include "base/byte_order.h"
#include "base/now_time.h"
#include "handlers/core/login_handlers.h"
#include "handlers/core/login_state.h"
#include "handlers/core/payload_fields.h"
#include "net/msg_sender.h"
#include "ui/wb_dialogs.h"

namespace {
// AdvanceEchoValue raises the echoed value by one for each full period of this length.
constexpr uint32_t kEchoPeriodMs = 5000;
}  // namespace

void HandleEchoValue(const std::string& payload) {
  if (!LoginState) return;
  switch (ByteAt(payload, 0)) {
    case 1:
      LoginState->echoValue = LoadLeI32(Slice(payload, 1, 4).data());
      LoginState->echoTime = wb_NowTime;
      LoginState->echoRunning = true;
      break;
    case 2:
      if (MsgSender) MsgSender->SendEchoValue(LoginState->echoValue);
      break;
    default:
      break;
  }
}

void AdvanceEchoValue(uint32_t frameClock) {
  if (!LoginState || !LoginState->echoRunning) return;
  LoginRoad& state = *LoginState;
  // The unsigned difference stays right when the millisecond clock wraps. After 12,300 ms this
  // gives 2 periods.
  const uint32_t periods = (frameClock - state.echoTime) / kEchoPeriodMs;
  // The sum is made in unsigned arithmetic, so a value at the top of the range wraps instead of
  // overflowing a signed integer.
  state.echoValue = int32_t(uint32_t(state.echoValue) + periods);
  // Only whole periods are taken off, so the remainder counts towards the next step: of 12,300 ms,
  // 2,300 stay.
  state.echoTime += periods * kEchoPeriodMs;
}

void HandleDebugLength(const std::string& payload) {
  char text[24];
  std::snprintf(text, sizeof text, "%zu", payload.size());
  if (MessageForm) MessageForm->ShowMessage(text);
}
