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

// [kind:1] then the notice text, shown by ShowServerNotice. Kind 4, the daily stamp, comes with
// its subsystems. An empty message is logged and dropped.
void HandleStateNotice(const std::string& payload);

// Twb_StageCtrl.ShowServerNotice: 1 the daily announcement on log channel 10; 3 a system
// message on channel 12, which also notes the server's time and its saving; 2 and 5 to 12 the
// second log on channels 21 and 21 to 28; 13 a plain line on channel 14; other kinds nothing.
void ShowServerNotice(uint8_t kind, const std::string& text);
