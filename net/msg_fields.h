// Little-endian numbers inside a received message text, read strictly: unlike the body codec,
// a text too short for a read stops it with a RangeError, which ends the handling of that
// message. The list windows walk their records with MsgFieldReader.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Bytes 1 and 2, the first one low.
uint16_t MsgReadWord(std::string_view text);
// Bytes 1 to 4, the first one low.
int32_t MsgReadInt32(std::string_view text);
// The four bytes from the 1-based position.
int32_t MsgReadIntAt(std::string_view text, int32_t position);
std::string MsgPackWord(uint16_t value);
std::string MsgPackInt(int32_t value);

// Walks a message text from its start; every read that would pass the end throws RangeError
// and moves nothing.
class MsgFieldReader {
 public:
  explicit MsgFieldReader(std::string_view text) : text_(text) {}

  uint8_t Byte();
  uint16_t Word();
  int32_t Int();
  // An Int that must not be negative (an id); a negative one is a RangeError too.
  int32_t Id();
  int64_t Int64();
  double Real();  // 8-byte floating point
  // A text after its 1-byte length.
  std::string TextL1();
  // A fixed field of `width` bytes: a length byte and up to width - 1 characters.
  std::string Field(size_t width);
  void Skip(size_t count);
  std::string_view Rest() const { return text_.substr(position_); }
  bool AtEnd() const { return position_ >= text_.size(); }
  size_t Remaining() const { return text_.size() - position_; }

 private:
  std::string_view Take(size_t count);

  std::string_view text_;
  size_t position_ = 0;
};
