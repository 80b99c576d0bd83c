// The activity family, message 50 from sub-code 12 on (the duel keeps the sub-codes below): the
// whole payload, its first byte the sub-code. Built so far: the move to another game server
// (66 the secondary connection mode, 67 the move, 69 the move finished) and the drop lock (71).
#pragma once

#include <string>

void HandleActivityMessage(const std::string& payload);
