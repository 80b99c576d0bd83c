// The single-code messages of the extended families: 133 (an organisation dissolved), 158 (an
// item's picture effect on a man) and 199 (a customer-service line). Each takes the payload; a
// payload shorter than its fixed fields, or a negative id, drops the message unchanged.
#pragma once

#include <string>

void HandleOrgDissolved(const std::string& payload);   // 133
void HandleManItemEffect(const std::string& payload);  // 158
void HandleServiceTalk(const std::string& payload);    // 199
