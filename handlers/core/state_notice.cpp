#include "handlers/core/state_notice.h"

#include "base/file_log.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "world/men/man_manager.h"

namespace {

constexpr uint8_t kDailyStampKind = 4;
constexpr uint8_t kFirstChannelKind = 5, kLastChannelKind = 12;
// Kinds 5 to 12 show on channels 21 to 28.
constexpr uint8_t kChannelOfKind = 16;

struct MainLogKind {
  uint8_t kind;
  const char* prefix;
  int32_t channel;
};
constexpr MainLogKind kMainLogKinds[] = {
    {1, "每日公告: ", 10},
    {3, "系统讯息: ", 12},
    {13, "", 14},
};
constexpr uint8_t kAnnouncementKind = 2, kAnnouncementChannel = 21, kSystemKind = 3;

// The time notice reads "目前伺服器的时间为yyyy/mm/dd ...": the year's "/" is the text's 23rd
// byte and the time text begins with the year, at its 19th.
constexpr size_t kTimeSlashAt = 22, kTimeTextAt = 18;

void NoteSystemMessage(const std::string& text) {
  ServerNoticeState& state = ServerNotices ? *ServerNotices : ServerNotices.Create();
  if (text.find("目前伺服器的时间为") != std::string::npos && text.find('/') == kTimeSlashAt) {
    state.serverTimeText = text.substr(kTimeTextAt);
  }
  if (text.find("系统存档中") != std::string::npos) {
    state.saving = true;
    if (ManManager) Reach<ShellPort>().ClearPendingWalk();  // only in the game
  } else if (text.find("系统存档结束") != std::string::npos) {
    state.saving = false;
  }
}

}  // namespace

void HandleStateNotice(const std::string& payload) {
  if (payload.empty()) {
    WriteErrorLog("HandleStateNotice: empty message dropped");
    return;
  }
  const uint8_t kind = uint8_t(payload[0]);
  if (kind != kDailyStampKind) ShowServerNotice(kind, payload.substr(1));
}

void ShowServerNotice(uint8_t kind, const std::string& text) {
  if (kind == kAnnouncementKind)
    return Reach<ChatPort>().AddSecondLogLine(text, kAnnouncementChannel);
  if (kind >= kFirstChannelKind && kind <= kLastChannelKind) {
    return Reach<ChatPort>().AddSecondLogLine(text, uint8_t(kind + kChannelOfKind));
  }
  for (const MainLogKind& row : kMainLogKinds) {
    if (row.kind != kind) continue;
    Reach<ChatPort>().AddLogLine(row.prefix + text, row.channel, 1, -1);
    if (kind == kSystemKind) NoteSystemMessage(text);
    return;
  }
}
