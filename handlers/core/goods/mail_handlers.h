// The in-game mail messages: the list of letters (62), the mail notices (63), letters to read
// (70) and the organisation letter (152). Each takes one message's payload; a payload too short
// for a field it reads is a RangeError that drops the message. The mail results of message 26
// are among the result notices.
#pragma once

#include <string>

void HandleMailList(const std::string& payload);    // 62
void HandleSystemMail(const std::string& payload);  // 63
void HandleMailRead(const std::string& payload);    // 70
void HandleOrgMail(const std::string& payload);     // 152
