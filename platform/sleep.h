// Pausing the main thread.
#pragma once

#include <cstdint>

namespace platform {

void Sleep(uint32_t ms);

}  // namespace platform
