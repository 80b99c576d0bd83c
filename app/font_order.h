// The two font-order tables, which patch the GB and Big5 conversion tables from text files of
// the data folder: "dat\FontAr.dat" (GB order) and "dat\FontAr_BIG5.dat" (Big5 order). Each
// line, once every byte is XORed with kFontOrderMask, reads "position,HEXCODE[,...]".
#pragma once

#include <cstdint>

// Chosen so that no masked digit, letter, comma or blank becomes a line break.
inline constexpr uint8_t kFontOrderMask = 0xA5;

// Both tables, or nothing (with an error-log line) when either file is missing. A line that
// is refused or malformed is skipped with an error-log line.
void LoadFontOrderTables();
