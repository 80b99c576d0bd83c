// Font files for tests and benchmarks, of the exact sizes of the real ones. Every glyph shows
// what it is: row 0 holds its number (a single-byte glyph its byte value, a double-byte glyph
// its index, high byte first) and the first byte of its last row holds the mark of its set.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class TempDir;

std::string FakeSmallFont(uint8_t mark);
std::string FakeLargeFont(uint8_t mark);
// Every byte XOR key, as the files are stored.
std::string ScrambleFont(std::string plain, uint8_t key);
// Writes "font/tatpc1<suffix>" and "font/tatpc2<suffix>" under dir, scrambled with key.
void WriteFakeFontSet(const TempDir& dir, std::string_view suffix, uint8_t mark, uint8_t key);
