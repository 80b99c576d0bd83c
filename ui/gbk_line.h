// Character boundaries inside an edited GBK line, found by walking it from its start (a byte of
// 0x80 or more starts a two-byte character), and the assembly of typed bytes into characters.
// The multi-line memos share them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The size of the character that ends at the caret column; 0 at column 0 or beyond the line.
int32_t GbkSizeBefore(std::string_view line, int32_t column);
// The size of the character that starts at the caret column; 0 at or beyond the line's end.
int32_t GbkSizeAfter(std::string_view line, int32_t column);
// The column, clamped to the line and moved back one byte when it falls inside a character.
int32_t GbkAlignColumn(std::string_view line, int32_t column);
// Whether byte n (1-based) ends a character: true outside the line and for any byte that is
// not the first of a two-byte character.
bool GbkEndsCharAt(std::string_view line, int32_t n);
// The view column with the caret at the end of a line, as the one-line editor keeps it.
int32_t GbkViewColumnAtEnd(std::string_view line, int32_t visibleCells);

// Takes one typed byte: a byte of 0x80 or more waits for its trail byte, which completes the
// character (converted from Big5 when the system locale is not simplified Chinese). True when
// `pending` holds a whole character.
bool AssembleTypedChar(uint8_t byte, bool& awaitTrail, std::string& pending);
