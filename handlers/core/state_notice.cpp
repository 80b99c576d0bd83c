#include "handlers/core/state_notice.h"

#include "base/display_text.h"
#include "base/file_log.h"
#include "features/events/day_login.h"
#include "handlers/core/payload_fields.h"
#include "handlers/families/race/race_family_state.h"
#include "net/msg_sender.h"
#include "platform/clock.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "world/men/man_manager.h"
#include "world/ports/events_port.h"
#include "world/role/own_role.h"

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
// The daily login gift waits for server value 5 and is held back by server flag 10.
constexpr uint8_t kDailyGiftValue = 5;
constexpr int32_t kNoDailyGiftFlag = 10;
constexpr size_t kStampFrom = 9, kStampNeeds = 13;  // the stamp only when 12 bytes follow the kind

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

// A second-log line telling that someone killed the own character, or that he killed someone,
// is kept with the moment it came.
void KeepDeathNotice(const std::string& text) {
  static const std::string killedMe = "将你杀死", iKilled = "你杀死";
  const bool killedBy = text.size() >= killedMe.size() &&
                        text.compare(text.size() - killedMe.size(), killedMe.size(), killedMe) == 0;
  const bool killed = text.compare(0, iKilled.size(), iKilled) == 0;
  if (!killedBy && !killed) return;
  const std::string entry = DateTimeToText(platform::GetLocalTime()) + ":" + text;
  if (killedBy) Reach<ShellPort>().AddDeathNotice(false, entry);
  if (killed) Reach<ShellPort>().AddDeathNotice(true, entry);
}

void RunDailyStamp(int32_t days, int32_t stamp) {
  if (MsgSender) MsgSender->SetServerStamp(stamp);
  if (wb_Role1) wb_Role1->AgeItemsByDays(days);
  if (!HasEventFlag(kNoDailyGiftFlag) && GetServerValue(kDailyGiftValue) > 0)
    OpenDayLogin();
}

}  // namespace

void HandleStateNotice(const std::string& payload) {
  if (payload.empty()) {
    WriteErrorLog("HandleStateNotice: empty message dropped");
    return;
  }
  const uint8_t kind = uint8_t(payload[0]);
  if (kind != kDailyStampKind) return ShowServerNotice(kind, payload.substr(1));
  Slice(payload, 1, 4);  // value1, which means nothing, must be there all the same
  const int32_t days = IdAt(payload, 5);
  const int32_t stamp = payload.size() >= kStampNeeds ? IdAt(payload, kStampFrom) : 0;
  ShowServerNotice(kind, {}, days, stamp);
}

void ShowServerNotice(uint8_t kind, const std::string& text, int32_t days, int32_t stamp) {
  if (kind == kDailyStampKind) return RunDailyStamp(days, stamp);
  if (kind == kAnnouncementKind) {
    Reach<ChatPort>().AddSecondLogLine(text, kAnnouncementChannel);
    return KeepDeathNotice(text);
  }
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
