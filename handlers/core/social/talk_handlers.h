// The handlers of received chat and of the server's talk bans: message 4 puts another player's
// line (or the own one, echoed) into the message log with its channel tag; message 140 closes
// and opens the chat gates.
#pragma once

#include <string>

void HandleTalk(const std::string& payload);          // 4
void HandleMuteAndStats(const std::string& payload);  // 140
