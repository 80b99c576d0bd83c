// The fixed answers the server expects of the client in the activity messages, the same in
// every client (the scripted test server checks them): sub-code 28's eight characters after the
// byte 0x26, and the 32-bit value sub-code 82 asks for after message code 31.
#pragma once

#include <cstdint>

inline constexpr char kActivityAnswerText[] = "WB7Q2K9M";
inline constexpr int32_t kActivityReplyValue = 0x5742A017;
