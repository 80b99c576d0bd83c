// The handlers of the account side of the protocol: the login answer, the forced end of play,
// the password results, the checksum request, role creation, deletion and the martial-art list,
// the entry into the game, the server transfer and the small account messages. Each takes one
// message's payload (the code byte removed); a payload too short for a field it reads is a
// RangeError that drops the rest of the message.
#pragma once

#include <cstdint>
#include <string>

void HandleLoginResult(const std::string& payload);       // 1
void HandleGameEnd(const std::string& payload);           // 5
void HandlePasswordResult(const std::string& payload);    // 22
void HandleEnterWorld(const std::string& payload);        // 30
void HandleRoleCreateResult(const std::string& payload);  // 37
void RunPendingAction(const std::string& payload);        // 49
void HandleRoleReroll(const std::string& payload);        // 90
void HandleRoleDeleteResult(const std::string& payload);  // 54
void HandleEchoValue(const std::string& payload);         // 137
void HandlePeriodicUpdate(const std::string& payload);    // 138
void HandleChecksumRequest(const std::string& payload);   // 142
void HandleRoleTable(const std::string& payload);         // 170
void HandleDebugLength(const std::string& payload);       // 255

// Remembers the slot and asks for the role: the client report, then [25][slot][data].
void RequestEnterRole(uint8_t slot, const std::string& data);
// The stage controller's tick: the counter of message 137 gains one for every whole 5,000 ms.
void AdvanceEchoValue(uint32_t frameClock);
