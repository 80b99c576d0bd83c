// What the login answer tells the rest of the client about the account logged in.
#pragma once

#include <cstdint>

// The account number of the login answer; 0 before a login.
inline int32_t LoginAccountNumber = 0;
