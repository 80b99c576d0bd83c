// Builds Windows cursor files for fixtures: a ".cur" of one 32-bit picture filled with one
// colour, and a ".ani" whose frames are such pictures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A cursor file ("type" 2) or icon file (1); a colour with alpha 0 leaves the picture clear.
std::string CurFile(int32_t width, int32_t height, int32_t hotX, int32_t hotY, uint32_t argb,
                    uint16_t type = 2);

struct AniParts {
  std::vector<std::string> frames = {};  // cursor files
  std::vector<uint32_t> rates = {};      // per step, in sixtieths of a second; empty: none
  std::vector<uint32_t> sequence = {};   // frame per step; empty: none
  uint32_t defaultRate = 6;
  uint32_t flags = 1;  // bit 0: frames are cursor files
};
std::string AniFile(const AniParts& parts);
