/*
 * Merges a shifted value into at most two bytes, checking the bounds before the first write so
 * that a refused call changes nothing.
 */
#include "base/bit_field.h"

#include "base/errors.h"

void SetBitField(std::span<uint8_t> bytes, uint16_t mask, uint32_t offset, uint8_t value) {
  const size_t at = offset / 8;
  const unsigned shift = offset % 8;
  const uint16_t m = uint16_t(mask << shift);
  const uint16_t v = uint16_t(value << shift);
  // Mask 0x07 at offset 14 shifts by 6 to 0x01C0, which touches bytes 1 and 2, so `end` is 3.
  const size_t end = at + ((m & 0xFF00) ? 2 : (m & 0x00FF) ? 1 : 0);
  if (end > bytes.size()) throw RangeError("SetBitField: field past the buffer");
  for (size_t i = 0; i < 2; ++i) {
    const uint8_t byteMask = uint8_t(m >> (8 * i));
    if (byteMask != 0)
      bytes[at + i] = uint8_t((bytes[at + i] & ~byteMask) | (uint8_t(v >> (8 * i)) & byteMask));
  }
}
