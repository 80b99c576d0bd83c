/*
 * Reads and packs little-endian numbers and walks message texts field by field. The reader's
 * methods all draw their bytes through Take, which checks the bounds before it moves the position,
 * so a field that is too short throws with the position unchanged.
 */
#include "net/msg_fields.h"

#include <cstdio>
#include <cstring>

#include "base/byte_order.h"
#include "base/errors.h"
#include "base/msg_helpers.h"

uint16_t MsgReadWord(std::string_view text) {
  return MsgReadShort(text);
}

int32_t MsgReadInt32(std::string_view text) {
  return MsgReadInt(text);
}

int32_t MsgReadIntAt(std::string_view text, int32_t position) {
  // The sum is 64-bit so that a position near the int32_t limit cannot overflow. In a 4-byte text
  // position 1 passes (1 + 3 = 4) and position 2 is refused.
  if (position < 1 || int64_t(position) + 3 > int64_t(text.size())) {
    char message[80];
    std::snprintf(message, sizeof message, "MsgReadIntAt: position %d of a %zu-byte text", position,
                  text.size());
    throw RangeError(message);
  }
  return LoadLeI32(text.data() + position - 1);
}

std::string MsgPackWord(uint16_t value) {
  std::string text(2, '\0');
  StoreLe16(text.data(), value);
  return text;
}

std::string MsgPackInt(int32_t value) {
  std::string text(4, '\0');
  StoreLe32(text.data(), uint32_t(value));
  return text;
}

std::string_view MsgFieldReader::Take(size_t count) {
  // Comparing with the remainder, not adding to position_, keeps a huge count from wrapping past
  // the check.
  if (count > text_.size() - position_) {
    char message[80];
    std::snprintf(message, sizeof message, "message field of %zu bytes at %zu of %zu", count,
                  position_, text_.size());
    throw RangeError(message);
  }
  const std::string_view bytes = text_.substr(position_, count);
  position_ += count;
  return bytes;
}

uint8_t MsgFieldReader::Byte() {
  return uint8_t(Take(1)[0]);
}

uint16_t MsgFieldReader::Word() {
  return LoadLe16(Take(2).data());
}

int32_t MsgFieldReader::Int() {
  return LoadLeI32(Take(4).data());
}

int32_t MsgFieldReader::Id() {
  const int32_t id = LoadLeI32(Take(4).data());
  if (id < 0) {
    // Take has already moved on, so the step back keeps the rule that a failed read moves nothing.
    position_ -= 4;
    throw RangeError("negative id in a message");
  }
  return id;
}

int64_t MsgFieldReader::Int64() {
  const std::string_view bytes = Take(8);
  uint64_t bits = 0;
  // Starts at the last byte so that the first ends up lowest: 01 02 and six zeros give 513.
  for (int i = 7; i >= 0; --i) bits = bits << 8 | uint8_t(bytes[size_t(i)]);
  return int64_t(bits);
}

double MsgFieldReader::Real() {
  const uint64_t bits = uint64_t(Int64());
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

std::string MsgFieldReader::TextL1() {
  const size_t start = position_;
  const uint8_t length = Byte();
  try {
    return std::string(Take(length));
  } catch (const RangeError&) {
    // Byte has already consumed the length, so the position goes back to before it.
    position_ = start;
    throw;
  }
}

std::string MsgFieldReader::Field(size_t width) {
  const std::string_view field = Take(width);
  if (field.empty()) return {};
  return LoadFieldText(field.data(), width);
}

void MsgFieldReader::Skip(size_t count) {
  Take(count);
}
