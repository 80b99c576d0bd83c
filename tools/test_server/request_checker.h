// The scripted server's check of what it receives, as a game server checks it: a known request
// must have the length and fields of one of its layouts (request_layouts.h), and its check
// byte, byte sum and proof byte must be those the server computes from the connection's key and
// the identity it sent in the role record.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "net/protocol_values.h"

// Why the server refuses the request (its code first, as the client built it); none when the
// server accepts it or does not know its code.
std::optional<std::string> RequestFault(const std::string& message,
                                        const protocol::SessionKeyState& key,
                                        const std::array<uint8_t, 8>& identity);
