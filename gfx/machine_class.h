// The machine's memory class and video-memory class, which size the picture budgets. Held here
// until the application shell owns them: it sets both when it initialises the display.
#pragma once

#include <cstdint>

// 0 to 3, from the total physical memory (MemoryClassOf).
inline int32_t MemoryClass = 0;
// 0 to 2; the display reports no video memory, so this is configured (2 by default).
inline int32_t VideoClass = 2;

// Above 150,000 KiB 3, above 80,000 KiB 2, above 50,000 KiB 1, otherwise 0.
int32_t MemoryClassOf(uint64_t physicalKiB);
