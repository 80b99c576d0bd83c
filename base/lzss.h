// LZSS unpacking: a 4096-byte ring with absolute 12-bit positions, an optional 8-byte header
// carrying a magic number and the unpacked length.
#pragma once

#include <cstdint>

// The header's unpacked length when the data (packedLength bytes, at least 8) starts with the
// magic; otherwise 0. The value is returned as stored: a corrupt header may give a negative
// length, which a caller sizing a buffer with it must refuse.
int32_t LzssOriginalLength(int32_t packedLength, const void* packed);

// Unpacks packedLength bytes (header included when present) into dest and answers the number
// of bytes written. Output stops at destCapacity and where the packed data ends, even in the
// middle of a reference; neither is reported. Nothing is kept between calls.
int32_t LzssDecode(int32_t packedLength, const void* packed, void* dest, int32_t destCapacity);
