// An item as the bags hold it and the requests carry it: [item:2][value:2][kind:1] on the wire.
#pragma once

#include <cstdint>

struct ItemTriple {
  uint16_t item = 0, value = 0;
  uint8_t kind = 0;
};
