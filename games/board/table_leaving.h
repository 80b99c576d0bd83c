// The message-log line of a player leaving a hall table: the name the table shows for the seat
// (empty when the table does not know it), else the player list's name, then the reason.
#pragma once

#include <cstdint>
#include <string>

void NoticeTablePlayerLeft(std::string name, int32_t id, uint8_t reason);
