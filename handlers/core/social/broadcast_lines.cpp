#include "handlers/core/social/broadcast_lines.h"

#include <string>

#include "handlers/core/payload_fields.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"

namespace {

constexpr int32_t kSellLog = 15, kLotteryLog = 8;
// The channel switch of the lottery channel in the channel settings window.
constexpr int32_t kLotterySwitch = 10;
constexpr uint8_t kSmsSent = 1, kSmsFailed = 2;

void BroadcastLine(const char* tag, const std::string& text, int32_t log) {
  Reach<ChatPort>().AddLogLine(tag + text, log, 1, -1);
}

}  // namespace

void HandleSellBroadcast(const std::string& payload) {
  BroadcastLine("<卖>: ", payload, kSellLog);
}

void HandleLotteryBroadcast(const std::string& payload) {
  if (!Reach<ShellPort>().ChannelSwitch(kLotterySwitch)) return;
  BroadcastLine("<字花>: ", payload, kLotteryLog);
}

void HandleIpNotice(const std::string& payload) {
  const int32_t count = IdAt(payload, 0);
  Reach<ChatPort>().AddNotice(std::to_string(count) + " IP: " + payload.substr(4), 0);
}

// The points are read, and a negative count refused, whatever the sub-code; only 1 and 2 show.
void HandleSmsResult(const std::string& payload) {
  const uint8_t sub = ByteAt(payload, 0);
  const int32_t points = IdAt(payload, 1);
  if (sub != kSmsSent && sub != kSmsFailed) return;
  const char* head = sub == kSmsSent ? "简讯发送成功  剩余点数:" : "简讯发送失败  剩余点数:";
  Reach<ChatPort>().AddNotice(head + std::to_string(points) + "点", 0);
}
