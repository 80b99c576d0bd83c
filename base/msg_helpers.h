// Readers of numbers at the start of a received message text, and small text and geometry
// helpers shared by many windows and handlers. Texts are GBK byte strings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The first four bytes as a little-endian signed number; RangeError when there are fewer.
int32_t MsgReadInt(std::string_view text);
// The first two bytes as a little-endian number; RangeError when there are fewer.
uint16_t MsgReadShort(std::string_view text);
// True when the first byte is 1; RangeError for an empty text.
bool MsgReadFlag(std::string_view text);
bool ByteIsOne(uint8_t byte);

// "1天1小时1分": the nonzero units, seconds dropped; empty for less than a minute.
std::string SecondsToDayHourMinText(int32_t seconds);
// A player id stored as a word and a byte; the byte's lowest bit is not part of it.
int32_t WordByteToId(uint16_t low, uint8_t high);
// The bytes in reverse order (reversing twice restores the text).
std::string ReverseText(std::string_view text);
// Only the ASCII letters 'a'..'z' raised; everything else kept.
std::string UpperCaseLetters(std::string_view text);
// The machine's address in dotted form.
std::string GetLocalIP();

struct LinePoint {
  int32_t x = 0, y = 0;
  bool operator==(const LinePoint&) const = default;
};
// The point after n steps from (x1, y1) towards (x2, y2), stepping along the axis of the larger
// step and computing the other coordinate from the line. RangeError on overflow and when the
// stepped axis has no extent.
LinePoint PointAlongLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t stepX,
                         int32_t stepY, int32_t n);

struct ColRow {
  uint32_t column = 0, row = 0;
  bool operator==(const ColRow&) const = default;
};
// The cell (from 0) of the index-th (from 1) item laid out `width` to a row; RangeError for an
// index or a width of 0.
ColRow IndexToColRow(uint32_t width, uint32_t index);
