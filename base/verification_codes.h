// The verification codes the server asks the player to type: 10,000 codes of four letters and
// digits (case counts), 100 groups of 100 entries, fixed data of this system that the client
// and the scripted test server share. A code number is a word: the high byte the group, the low
// byte the entry, both 1 to 100.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The code of a code number; none when its group or entry lies outside 1 to 100.
std::optional<std::string> VerificationCode(uint16_t number);
