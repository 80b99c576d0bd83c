// Little-endian fields in byte buffers (files and messages are little-endian throughout).
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

inline uint16_t LoadLe16(const void* p) {
  const auto* b = static_cast<const uint8_t*>(p);
  return uint16_t(b[0] | b[1] << 8);
}
inline uint32_t LoadLe32(const void* p) {
  const auto* b = static_cast<const uint8_t*>(p);
  return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}
inline int32_t LoadLeI32(const void* p) {
  return static_cast<int32_t>(LoadLe32(p));
}
inline void StoreLe16(void* p, uint16_t v) {
  auto* b = static_cast<uint8_t*>(p);
  b[0] = uint8_t(v);
  b[1] = uint8_t(v >> 8);
}
inline void StoreLe32(void* p, uint32_t v) {
  auto* b = static_cast<uint8_t*>(p);
  for (int i = 0; i < 4; ++i) b[i] = uint8_t(v >> (8 * i));
}

// Little-endian values appended to a byte string.
inline void AppendLe16(std::string& out, uint16_t v) {
  char b[2];
  StoreLe16(b, v);
  out.append(b, 2);
}
inline void AppendLe32(std::string& out, uint32_t v) {
  char b[4];
  StoreLe32(b, v);
  out.append(b, 4);
}

// A fixed text field of a record: one length byte, then up to width - 1 characters. A length
// byte beyond the field is cut to the field.
inline std::string LoadFieldText(const void* field, size_t width) {
  const auto* b = static_cast<const uint8_t*>(field);
  const size_t length = b[0] < width ? b[0] : width - 1;
  return std::string(reinterpret_cast<const char*>(b + 1), length);
}
