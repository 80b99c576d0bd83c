// The program-wide session key: set by the seed of the login answer, renewed by server message
// 153 sub-code 4, kept across reconnections. Only a new seed changes it.
#pragma once

#include <string_view>

#include "base/globals.h"
#include "net/protocol_values.h"

inline Global<protocol::SessionKeyState> SessionKey;

// The key in force; the zero state until the first seed.
const protocol::SessionKeyState& CurrentSessionKey();
// Replaces the key by the one derived from the first four bytes of `seed` and the key in
// force; RangeError when fewer than four bytes are given.
void DeriveSessionKey(std::string_view seed);
