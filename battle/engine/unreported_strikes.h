// The summoned NPC kinds whose strikes are not reported to the server as strikes of their own.
#pragma once

#include <cstdint>

constexpr bool StrikeUnreported(int32_t kind) {
  return (kind >= 44003 && kind <= 44007) || (kind >= 44009 && kind <= 44999) ||
         (kind >= 41391 && kind <= 41399);
}
