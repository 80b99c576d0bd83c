// The command panel's commands that open the contact and mail windows: the refused-talker and
// friend lists (1007, 1008), the channel hot keys (1011), the letter to the whole organisation
// (5011) and the customer-service letter (8019).
#pragma once

#include <cstdint>

// False for any other command.
bool RunContactCommand(int32_t number);
