// The memory check made before a battle the client starts itself.
#pragma once

#include <cstdint>

// True when free memory and address space together are below 4,000,000 bytes; with `notify` 1
// the notice line says so. Always false while a battle state exists.
bool CheckLowMemory(uint8_t notify);
