// The server's one-line broadcasts and short results: the sale and lottery broadcasts go to the
// message log, the address count and the short-message result to the notice line.
#pragma once

#include <string>

void HandleSellBroadcast(const std::string& payload);     // 120
void HandleIpNotice(const std::string& payload);          // 141
void HandleSmsResult(const std::string& payload);         // 151, first byte 1 to 10
void HandleLotteryBroadcast(const std::string& payload);  // 166
