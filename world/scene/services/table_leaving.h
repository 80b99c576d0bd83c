// Leaving a hall table: the message-log line of a player leaving it, and the own leave requests.
#pragma once

#include <cstdint>
#include <string>

// The line: the name the table shows for the seat (empty when the table does not know it), else
// the player list's name, then the reason.
void NoticeTablePlayerLeft(std::string name, int32_t id, uint8_t reason);

// The own leaving: [152][190][table][3] for the scene's table, then the hall's table list
// [152][22][5][0].
void SendLeaveTablePair();
