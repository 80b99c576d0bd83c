/*
 * Unpacks groups of literals and references, writing each output byte also to a ring on the stack
 * that references copy from. Both functions share the header test: without the magic, the data is
 * read as a bare stream from byte 0. The header's length is only reported, so the caller's
 * capacity alone bounds the output.
 */
#include "base/lzss.h"

#include <cstring>

#include "base/byte_order.h"

namespace {

constexpr uint32_t kMagic = 0x200F8D56;
constexpr int32_t kHeaderSize = 8;
constexpr unsigned kRingSize = 4096;
constexpr unsigned kRingMask = kRingSize - 1;
constexpr unsigned kMaxMatch = 18;
constexpr unsigned kMinMatch = 3;

bool HasHeader(int32_t packedLength, const uint8_t* packed) {
  return packedLength >= kHeaderSize && LoadLe32(packed) == kMagic;
}

}  // namespace

int32_t LzssOriginalLength(int32_t packedLength, const void* packed) {
  const auto* in = static_cast<const uint8_t*>(packed);
  return HasHeader(packedLength, in) ? LoadLeI32(in + 4) : 0;
}

int32_t LzssDecode(int32_t packedLength, const void* packed, void* dest, int32_t destCapacity) {
  if (packedLength <= 0 || destCapacity <= 0) return 0;
  const auto* in = static_cast<const uint8_t*>(packed);
  auto* out = static_cast<uint8_t*>(dest);

  uint8_t ring[kRingSize];
  std::memset(ring, ' ', sizeof ring);
  // The first byte lands at 4078; a reference to a position not yet written yields spaces.
  unsigned r = kRingSize - kMaxMatch;
  int32_t j = HasHeader(packedLength, in) ? kHeaderSize : 0;
  int32_t n = 0;
  unsigned flags = 0;

  while (n < destCapacity) {
    flags >>= 1;
    // After a load bits 8 to 15 are ones; the eighth shift clears bit 8 and the next flag byte is
    // read.
    if ((flags & 0x100) == 0) {
      if (j >= packedLength) break;
      flags = in[j++] | 0xFF00u;  // the upper byte counts the group's eight items
    }
    if (flags & 1) {
      if (j >= packedLength) break;
      const uint8_t c = in[j++];
      out[n++] = c;
      ring[r] = c;
      r = (r + 1) & kRingMask;
    } else {
      if (j + 1 >= packedLength) break;  // a reference cut off after its first byte is dropped
      const unsigned b1 = in[j], b2 = in[j + 1];
      j += 2;
      // Bytes 0x34 and 0x52 give position 0x534 and length 2 + 3 = 5.
      const unsigned p = b1 | ((b2 & 0xF0) << 4);
      unsigned length = (b2 & 0x0F) + kMinMatch;
      if (length > unsigned(destCapacity - n)) length = unsigned(destCapacity - n);
      // Byte by byte through the ring: a copy may read what it has just written.
      for (unsigned k = 0; k < length; ++k) {
        const uint8_t c = ring[(p + k) & kRingMask];
        out[n++] = c;
        ring[r] = c;
        r = (r + 1) & kRingMask;
      }
    }
  }
  return n;
}
