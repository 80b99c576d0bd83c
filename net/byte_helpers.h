// Packers and readers of little-endian numbers in byte strings, as the requests and handlers
// write and read message fields.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

std::string PackWord(uint16_t value);
std::string PackLong(int32_t value);
// Other names the callers use for the same two packers.
inline std::string WordToBytes(uint16_t value) {
  return PackWord(value);
}
inline std::string IntToBytes(int32_t value) {
  return PackLong(value);
}
std::string Int64ToBytes(int64_t value);
std::string DoubleToBytes(double value);                       // the IEEE bytes, little-endian
std::string BufferToBytes(const void* memory, int32_t count);  // empty for a count below 1
// A sign byte (1 for 0 and above, 0 below) and the low four bytes; RangeError outside
// -2147483648 .. 4294967295.
std::string SignedLongToBytes(int64_t value);

// Readers of the first bytes; RangeError when the text is shorter than what they read.
uint16_t BytesToWord(std::string_view text);
uint16_t WordAt(std::string_view text, int32_t position);  // 1-based
int32_t BytesToInt(std::string_view text);
int64_t BytesToInt64(std::string_view text);
double BytesToDouble(std::string_view text);
// The 5-byte form: a sign byte other than 0 gives the four bytes unsigned, 0 gives them signed.
int64_t SignedLongFromBytes(std::string_view text);

// By the text's length: 4 bytes signed, 2 or 1 bytes unsigned, any other length 0.
int32_t BytesToNumber(std::string_view text);
// 8 bytes as a signed number; any other length 0.
int64_t BytesToInt64Exact(std::string_view text);

// Moves the first `count` bytes of the text into memory and removes them from the text;
// RangeError "command string size too small: <count> <length>" when the text is shorter.
void TakeBytes(std::string& text, void* memory, int32_t count);

inline bool MaskTest8(uint8_t value, uint8_t mask) {
  return (value & mask) == mask;
}
inline bool MaskTest16(uint16_t value, uint16_t mask) {
  return (value & mask) == mask;
}
inline bool MaskTest32(uint32_t value, uint32_t mask) {
  return (value & mask) == mask;
}
