// Little-endian fields of the stored forms the client reads.
#pragma once

#include <cstdint>
#include <string>

// Appends the low `bytes` bytes of value, lowest first.
inline void PutLe(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += char((value >> (8 * i)) & 0xFF);
}
