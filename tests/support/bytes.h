// Builds byte strings for fixtures: little-endian integers and length-prefixed texts.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

class Bytes {
 public:
  Bytes() = default;
  Bytes(std::initializer_list<uint8_t> bytes) { for (uint8_t b : bytes) data_.push_back(char(b)); }

  Bytes& U8(uint8_t v) { data_.push_back(char(v)); return *this; }
  Bytes& U16(uint16_t v) { return Le(v, 2); }
  Bytes& U32(uint32_t v) { return Le(v, 4); }
  Bytes& I32(int32_t v) { return Le(uint32_t(v), 4); }
  Bytes& U64(uint64_t v) { return Le(v, 8); }
  Bytes& Raw(std::string_view s) { data_.append(s); return *this; }
  Bytes& Zeros(size_t n) { data_.append(n, '\0'); return *this; }
  // A fixed text field: one length byte, the text, then zeros up to `width` bytes in all.
  Bytes& ShortText(std::string_view s, size_t width) {
    U8(uint8_t(s.size())).Raw(s);
    if (width > s.size() + 1) Zeros(width - s.size() - 1);
    return *this;
  }

  const std::string& str() const { return data_; }
  operator const std::string&() const { return data_; }
  operator std::string_view() const { return data_; }
  size_t size() const { return data_.size(); }

 private:
  Bytes& Le(uint64_t v, int n) {
    for (int i = 0; i < n; ++i) data_.push_back(char((v >> (8 * i)) & 0xFF));
    return *this;
  }
  std::string data_;
};

// The bytes as upper-case hexadecimal pairs separated by blanks: "15 06 A0".
inline std::string Hex(std::string_view bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string text;
  for (unsigned char c : bytes) {
    if (!text.empty()) text += ' ';
    text += digits[c >> 4];
    text += digits[c & 15];
  }
  return text;
}
