// Writing a masked value into a run of flag bits at any bit offset of a byte buffer.
#pragma once

#include <cstdint>
#include <span>

// The field is mask shifted left by offset mod 8, within the 16 bits from byte offset div 8;
// its bits take value shifted the same way. Only the bytes the shifted mask covers are
// touched; RangeError when one of them lies outside `bytes`.
void SetBitField(std::span<uint8_t> bytes, uint16_t mask, uint32_t offset, uint8_t value);
