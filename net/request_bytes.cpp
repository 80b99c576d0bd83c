/*
 * Appends the fields of one request to a single byte string. Each method puts its bytes behind
 * those already there and returns the same object, so the order of chained calls is the order of
 * the fields. The range checks throw before anything is appended.
 */
#include "net/request_bytes.h"

#include "base/errors.h"
#include "net/byte_helpers.h"

RequestBytes& RequestBytes::Byte(int32_t value) {
  bytes_ += char(uint8_t(value));
  return *this;
}

RequestBytes& RequestBytes::Word(uint16_t value) {
  bytes_ += PackWord(value);
  return *this;
}

RequestBytes& RequestBytes::Coordinate(int32_t value) {
  if (value < 0 || value > 65535) throw RangeError("request coordinate does not fit 16 bits");
  return Word(uint16_t(value));
}

RequestBytes& RequestBytes::Int(int32_t value) {
  if (value < 0) throw RangeError("negative value for a 4-byte request field");
  bytes_ += PackLong(value);
  return *this;
}

// The cast lets values from 2^31 up through, which Int would reject as negative.
RequestBytes& RequestBytes::Raw32(uint32_t value) {
  bytes_ += PackLong(int32_t(value));
  return *this;
}

RequestBytes& RequestBytes::Text(std::string_view text) {
  bytes_ += text;
  return *this;
}

RequestBytes& RequestBytes::TextL1(std::string_view text) {
  if (text.size() > 255) throw RangeError("text longer than its 1-byte length allows");
  bytes_ += char(text.size());
  return Text(text);
}
