// The scripted server's check of the client's battle messages: each code that carries a check
// byte must carry the byte of its check function (net/battle_wire.h) at its place.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// Why the server refuses the battle message (its code first); none when it accepts it or the
// code carries no check byte. `check` gives the server's value of check function 1..12.
std::optional<std::string> BattleMessageFault(const std::string& message,
                                              const std::function<uint8_t(int)>& check);

// The sequence value under the stamp of a battle message that carries one, read with the
// battle's random base; none for the others (and for a message too short to hold it).
std::optional<uint32_t> BattleStampSequence(const std::string& message, int32_t randomBase);
