// The escort agency's and the post office's messages: jobs on offer, objects consigned to the
// player, consignments made and failed jobs.
#pragma once

#include <string>

void HandleEscortObjects(const std::string& payload);    // 73
void HandleEscortEntrusted(const std::string& payload);  // 74
void HandleEscortPostState(const std::string& payload);  // 77
void HandleDeliveryFailed(const std::string& payload);   // 107
