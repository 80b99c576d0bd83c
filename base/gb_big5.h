// GB2312 <-> Big5 conversion by table.
//
// Besides converting texts for Big5 readers, GBToBig5Table decides which glyph every GB
// character shows: both bitmap fonts are in Big5 order. Both tables are module-wide, filled with
// their built-in contents at start and patched only through the two setters.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/gb_big5_tables.h"

inline constexpr uint16_t kNoCounterpart = 0x2020;  // two blanks

const std::array<uint16_t, kGBTableSize>& GBToBig5Table();
const std::array<uint16_t, kBig5TableSize>& Big5ToGBTable();
// Puts the built-in contents back into both tables (done once at start).
void FillConversionTables();

// Index of the first two bytes; -1 for a shorter text (or, for Big5, a bad trail byte).
int32_t GBCodeIndex(std::string_view text);
int32_t Big5CodeIndex(std::string_view text);
bool IsGBPair(uint8_t lead, uint8_t trail);
bool IsBig5Pair(std::string_view text);
std::string CodeToPair(uint16_t code);  // high byte, then low byte

// Whatever cannot be converted is copied; an item link (the byte 0 and the five bytes after it)
// passes unchanged.
std::string GBToBig5Text(std::string_view text, bool convert);
std::string Big5ToGBText(std::string_view text);
// What GBToBig5Text gives for the two bytes lead, trail with conversion on, as a code (lead byte
// high), without building a string: the text renderer asks this for every character it draws.
uint16_t GBPairToBig5Code(uint8_t lead, uint8_t trail);

// False (and the table unchanged) for an index outside the table; the GB setter also refuses a
// value above 0xFFFF, the Big5 setter stores 0x2020 for it.
bool SetGBToBig5Entry(int32_t index, int32_t value);
bool SetBig5ToGBEntry(int32_t index, int32_t value);

// Upper-case hexadecimal; any other character anywhere makes the result 0.
int32_t HexTextToInt(std::string_view text);
