// Message 156: the game master's list of locked accounts.
#pragma once

#include <string>

// Records [id:4][reason:1][count:2], one line each: the id, the reason's text and the count.
void HandleLockList(const std::string& payload);
