// Writes one request: the code byte, then its fields in table order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class RequestBytes {
 public:
  explicit RequestBytes(uint8_t code) { bytes_ += char(code); }

  RequestBytes& Byte(int32_t value);  // the low byte
  RequestBytes& Word(uint16_t value);
  RequestBytes& Coordinate(int32_t value);  // 2 bytes; RangeError outside 0..65535
  RequestBytes& Int(int32_t value);         // 4 bytes; RangeError for a negative value
  RequestBytes& Raw32(uint32_t value);      // 4 bytes, any value (sequence values)
  RequestBytes& Text(std::string_view text);
  RequestBytes& TextL1(std::string_view text);  // RangeError above 255 bytes

  std::string& str() { return bytes_; }

 private:
  std::string bytes_;
};
