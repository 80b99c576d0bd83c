// Field access on a received payload for the handlers: a field the payload is too short for is
// a RangeError, which drops the rest of the message.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

uint8_t ByteAt(std::string_view payload, size_t at);
// A little-endian 16-bit field at the 0-based offset.
uint16_t U16At(std::string_view payload, size_t at);
std::string_view Slice(std::string_view payload, size_t at, size_t size);
// A 32-bit id at `at`; an id with its top bit set is a RangeError as well.
int32_t IdAt(std::string_view payload, size_t at);

// A map pixel point sent by the server lies on the largest map the client can hold (65535 cells
// a side); one outside is a RangeError, so the coordinate arithmetic after it cannot overflow.
void CheckMapPoint(int32_t x, int32_t y);

// Applies each whole record of `size` bytes from the front; a record cut short is a RangeError
// after those before it were applied.
template <typename Apply>
void ForEachRecord(std::string_view payload, size_t size, Apply apply) {
  for (size_t at = 0; at < payload.size(); at += size) apply(Slice(payload, at, size));
}
