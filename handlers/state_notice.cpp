#include "handlers/state_notice.h"

#include <cstdint>

#include "base/file_log.h"
#include "handlers/login_state.h"
#include "net/game_link.h"
#include "world/man_manager.h"

namespace {

// Main-log notices: the kind's prefix and log channel.
struct MainLogNotice {
  uint8_t kind;
  const char* prefix;
  int32_t channel;
};
constexpr MainLogNotice kMainLogNotices[] = {
    {1, "每日公告: ", 10}, {3, "系统讯息: ", 12}, {13, "", 14}};
constexpr uint8_t kSystemKind = 3;
constexpr const char* kServerTimeMark = "目前伺服器的时间为";
// The mark takes 18 bytes; a four-digit year follows it, then the first slash.
constexpr size_t kServerTimeAt = 18, kServerTimeSlashAt = 22;

// A system notice tells the server's time and when it saves; while it saves, the own man's
// pending walk step is dropped.
void KeepServerState(const std::string& text) {
  if (!LoginState) return;
  if (text.find(kServerTimeMark) != std::string::npos && text.find('/') == kServerTimeSlashAt) {
    LoginState->serverTimeText = text.substr(kServerTimeAt);
  }
  if (text.find("系统存档中") != std::string::npos) {
    LoginState->serverSaving = true;
    if (ManManager) ManManager->pathStep = -1;
  } else if (text.find("系统存档结束") != std::string::npos) {
    LoginState->serverSaving = false;
  }
}

constexpr uint8_t kAnnouncementKind = 2;
constexpr uint8_t kFirstChannelKind = 5, kLastChannelKind = 12;
constexpr uint8_t kAnnouncementChannel = 21;
// Kinds 5 to 12 show on channels 21 to 28.
constexpr uint8_t kChannelOfKind = 16;

}  // namespace

void HandleStateNotice(const std::string& payload) {
  if (payload.empty()) {
    WriteErrorLog("HandleStateNotice: empty message dropped");
    return;
  }
  const uint8_t kind = uint8_t(payload[0]);
  const std::string text = payload.substr(1);
  for (const MainLogNotice& notice : kMainLogNotices) {
    if (notice.kind != kind) continue;
    Link().AddLogLine(notice.prefix + text, notice.channel, 1, -1);
    if (kind == kSystemKind) KeepServerState(text);
  }
  if (kind == kAnnouncementKind) {
    Link().AddSecondLogLine(text, kAnnouncementChannel);
  } else if (kind >= kFirstChannelKind && kind <= kLastChannelKind) {
    Link().AddSecondLogLine(text, uint8_t(kind + kChannelOfKind));
  }
}
