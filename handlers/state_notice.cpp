#include "handlers/state_notice.h"

#include <cstdint>

#include "base/file_log.h"
#include "net/game_link.h"

namespace {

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
  if (kind == kAnnouncementKind) {
    Link().AddSecondLogLine(text, kAnnouncementChannel);
  } else if (kind >= kFirstChannelKind && kind <= kLastChannelKind) {
    Link().AddSecondLogLine(text, uint8_t(kind + kChannelOfKind));
  }
}
