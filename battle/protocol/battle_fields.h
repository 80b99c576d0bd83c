// The battle protocol's field codec and the small services the battle receiver and the battle
// command sender share. Short 2- and 4-byte fields read as 0, as the server's other messages
// are read; a flag needs its byte.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// True exactly when the first byte is 1; RangeError for an empty field.
bool ReadBool(std::string_view field);
std::string PackWord16(uint16_t value);
// The first two bytes, little-endian; 0 for a field shorter than 2 bytes.
uint16_t ReadWord(std::string_view field);
std::string PackLong32(int32_t value);
// The first four bytes, little-endian two's complement; 0 for a field shorter than 4 bytes.
int32_t ReadLong(std::string_view field);

// Whether the fighter status word carries the bit of status kind 1..27; kinds 0, 15, 17..20 and
// those above 27 own no bit.
bool TestStatusKind(uint32_t kind, uint32_t statusWord);

// The transport's check function of the number 1..12; 0 for any other.
uint8_t BattleCheckByte(int32_t variant);

// The pick-up command is allowed: a battle runs and it is not the kind-14 battle of map 1739700
// while the role holds item 58994.
bool MayPickUpInBattle();

// The battle debug trace: one line "<text> <hh:mm:ss>" appended to "ab198.txt" in the current
// folder (created when missing); a failed write is logged and dropped, the battle goes on.
void AppendBattleLog(const std::string& text);

// The trace is wanted: the switch is on (off unless a developer sets it) and the own fighter
// is one of the developers' test roles.
inline bool BattleTraceSwitch = false;
bool BattleTraceWanted();
