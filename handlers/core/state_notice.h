// The server's notices by kind: message 20, and the notice display that family 93 shares.
#pragma once

#include <cstdint>
#include <string>

#include "base/globals.h"

// What the system notices tell the stage controller: the server's time text and whether the
// server is saving.
struct ServerNoticeState {
  std::string serverTimeText;
  bool saving = false;
};
inline Global<ServerNoticeState> ServerNotices;

// [kind:1] then the notice text, shown by ShowServerNotice. Kind 4, the daily stamp, carries
// [value1:4][days:4] and, when 12 bytes follow the kind, [stamp:4]; value1 means nothing, the
// days and the stamp must not be negative. An empty message is logged and dropped.
void HandleStateNotice(const std::string& payload);

// Twb_StageCtrl.ShowServerNotice: 1 the daily announcement on log channel 10; 2 the second log
// on channel 21, kept as a death or kill record when it tells one; 3 a system message on
// channel 12, which also notes the server's time and its saving; 4 the daily stamp: the stamp
// kept by the request builder, the own items aged by the days and the daily login gift shown
// while server value 5 is above 0 and server flag 10 is clear; 5 to 12 the second log on
// channels 21 to 28; 13 a plain line on channel 14; other kinds nothing.
void ShowServerNotice(uint8_t kind, const std::string& text, int32_t days = 0, int32_t stamp = 0);
