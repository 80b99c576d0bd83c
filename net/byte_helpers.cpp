/*
 * Turns numbers into little-endian byte strings and back. The number packers share one writer that
 * works by shifts, so their bytes do not depend on the host's byte order. Most readers share one
 * length-checked reader, which takes the first bytes and ignores whatever follows. The readers
 * that go by exact length answer 0 for a wrong one instead of throwing, and only TakeBytes changes
 * the text it reads.
 */
#include "net/byte_helpers.h"

#include <bit>
#include <cstdio>
#include <cstring>

#include "base/byte_order.h"
#include "base/errors.h"

namespace {

// Bytes above the width are dropped: 0x1234 at width 2 gives 34 12.
std::string Le(uint64_t value, int width) {
  std::string bytes(size_t(width), '\0');
  for (int i = 0; i < width; ++i) bytes[size_t(i)] = char(uint8_t(value >> (8 * i)));
  return bytes;
}

uint64_t ReadLe(std::string_view text, size_t width, const char* who) {
  if (text.size() < width) {
    char message[96];
    std::snprintf(message, sizeof message, "%s: %zu bytes needed, %zu given", who, width,
                  text.size());
    throw RangeError(message);
  }
  uint64_t value = 0;
  // Without the uint8_t step a char such as 0xFF could sign-extend and overwrite the higher bytes.
  for (size_t i = 0; i < width; ++i) value |= uint64_t(uint8_t(text[i])) << (8 * i);
  return value;
}

}  // namespace

std::string PackWord(uint16_t value) {
  return Le(value, 2);
}
std::string PackLong(int32_t value) {
  return Le(uint32_t(value), 4);
}
std::string Int64ToBytes(int64_t value) {
  return Le(uint64_t(value), 8);
}
std::string DoubleToBytes(double value) {
  return Le(std::bit_cast<uint64_t>(value), 8);
}

std::string BufferToBytes(const void* memory, int32_t count) {
  if (count <= 0) return {};
  return std::string(static_cast<const char*>(memory), size_t(count));
}

std::string SignedLongToBytes(int64_t value) {
  if (value < -2147483648LL || value > 4294967295LL) {
    throw RangeError("SignedLongToBytes: value outside -2147483648 .. 4294967295");
  }
  // The sign byte tells apart values that share their low four bytes: -1 packs as 00 FF FF FF FF,
  // 4294967295 as 01 FF FF FF FF.
  return char(value >= 0 ? 1 : 0) + Le(uint64_t(value), 4);
}

uint16_t BytesToWord(std::string_view text) {
  return uint16_t(ReadLe(text, 2, "BytesToWord"));
}

uint16_t WordAt(std::string_view text, int32_t position) {
  // A position equal to the size passes here, but then only one byte remains and ReadLe throws.
  if (position < 1 || size_t(position) > text.size()) throw RangeError("WordAt: position outside");
  return uint16_t(ReadLe(text.substr(size_t(position) - 1), 2, "WordAt"));
}

int32_t BytesToInt(std::string_view text) {
  return int32_t(ReadLe(text, 4, "BytesToInt"));
}
int64_t BytesToInt64(std::string_view text) {
  return int64_t(ReadLe(text, 8, "BytesToInt64"));
}
double BytesToDouble(std::string_view text) {
  return std::bit_cast<double>(ReadLe(text, 8, "BytesToDouble"));
}

int64_t SignedLongFromBytes(std::string_view text) {
  const uint64_t bytes = ReadLe(text, 5, "SignedLongFromBytes");
  const uint32_t value = uint32_t(bytes >> 8);
  return (bytes & 0xFF) != 0 ? int64_t(value) : int64_t(int32_t(value));
}

int32_t BytesToNumber(std::string_view text) {
  switch (text.size()) {
    case 4:
      return LoadLeI32(text.data());
    case 2:
      return LoadLe16(text.data());
    case 1:
      return uint8_t(text[0]);
    default:
      return 0;
  }
}

int64_t BytesToInt64Exact(std::string_view text) {
  return text.size() == 8 ? int64_t(ReadLe(text, 8, "BytesToInt64Exact")) : 0;
}

void TakeBytes(std::string& text, void* memory, int32_t count) {
  if (count <= 0) return;
  // Checked before the copy, so a failed call leaves both the text and the memory unchanged.
  if (text.size() < size_t(count)) {
    char message[80];
    std::snprintf(message, sizeof message, "command string size too small: %d %d", count,
                  int(text.size()));
    throw RangeError(message);
  }
  std::memcpy(memory, text.data(), size_t(count));
  text.erase(0, size_t(count));
}
