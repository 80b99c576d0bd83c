/*
 * Bounds-checked reads from a received payload: the byte, 16-bit and id readers all take their
 * bytes through Slice, so its one length test covers them.
 */
#include "handlers/core/payload_fields.h"

#include <cstdio>

#include "base/byte_order.h"
#include "base/errors.h"
#include "world/scene/normal_map.h"

uint8_t ByteAt(std::string_view payload, size_t at) {
  return uint8_t(Slice(payload, at, 1)[0]);
}

uint16_t U16At(std::string_view payload, size_t at) {
  return LoadLe16(Slice(payload, at, 2).data());
}

std::string_view Slice(std::string_view payload, size_t at, size_t size) {
  // Testing the offset first keeps the subtraction from wrapping. With 5 bytes, offset 4 and size
  // 2, 1 is less than 2 and it throws.
  if (payload.size() < at || payload.size() - at < size) {
    char text[96];
    std::snprintf(text, sizeof text, "payload of %zu bytes has no field of %zu at %zu",
                  payload.size(), size, at);
    throw RangeError(text);
  }
  // The view points into the payload and holds only as long as those bytes do.
  return payload.substr(at, size);
}

int32_t IdAt(std::string_view payload, size_t at) {
  const int32_t id = LoadLeI32(Slice(payload, at, 4).data());
  if (id < 0) throw RangeError("negative id in a payload");
  return id;
}

void CheckMapPoint(int32_t x, int32_t y) {
  constexpr int32_t kMapPixelLimit = 0xFFFF * NormalMap::kCellSize;
  if (x >= 0 && x < kMapPixelLimit && y >= 0 && y < kMapPixelLimit) return;
  char text[80];
  std::snprintf(text, sizeof text, "map point %d,%d off any map", int(x), int(y));
  throw RangeError(text);
}
