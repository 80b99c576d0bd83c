// Run-coded 8-bit picture entries as the client's 8-bit pictures read them: fixtures for the
// tests and benchmarks, and the content generator's sheets and object pictures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Codes rows of palette indices: runs of three or more as (n, index), single pixels as
// (1, index) while a run lies ahead in the row, the rest of the row as a literal tail
// (0, indices...).
std::string CodeEightBitRows(int32_t w, int32_t h, const std::vector<uint8_t>& indices);

// The entry: width, height, the two header words, the palette's byte count and colours, the
// coded rows' byte count and the coded rows.
std::string EightBitCodedEntry(int32_t w, int32_t h, const std::vector<uint16_t>& palette,
                               const std::string& coded, int32_t headerA = 0, int32_t headerB = 0);
std::string EightBitEntry(int32_t w, int32_t h, const std::vector<uint16_t>& palette,
                          const std::vector<uint8_t>& indices, int32_t headerA = 0,
                          int32_t headerB = 0);
