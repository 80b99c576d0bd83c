// Parties (messages 42 to 47): the party records among the players the client holds and the
// walking teams of the men on the map, the invitation question, joins and refusals, and the
// champion marks message 47 carries. Each takes one message's payload; a payload too short for a
// field it reads is a RangeError that drops the rest of the message.
#pragma once

#include <string>

void HandlePartyUpdate(const std::string& payload);      // 42
void HandlePartyDisbanded(const std::string& payload);   // 43
void HandlePartyKicked(const std::string& payload);      // 44
void HandlePartyLeft(const std::string& payload);        // 45
void HandlePartyInvitation(const std::string& payload);  // 46
void HandlePartyJoinAnswer(const std::string& payload);  // 47

// Twb_StageCtrl.HasBlockingWindow: the martial-art study window, the store window or the
// composition chooser is open.
bool HasBlockingWindow();
