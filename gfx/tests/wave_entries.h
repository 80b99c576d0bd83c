// Wave files as the sound archives hold them, built for tests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tests/support/bytes.h"

namespace wave_fixtures {

inline std::string Chunk(std::string_view id, std::string_view body) {
  return Bytes().Raw(id).U32(uint32_t(body.size())).Raw(body).str();
}

// The 16-byte PCM format record.
inline std::string PcmFormat(uint16_t channels, uint16_t bits, uint32_t rate) {
  const uint16_t block = uint16_t(channels * bits / 8);
  return Bytes().U16(1).U16(channels).U32(rate).U32(rate * block).U16(block).U16(bits).str();
}

inline std::string Riff(std::string_view chunks) {
  return Bytes().Raw("RIFF").U32(uint32_t(chunks.size() + 4)).Raw("WAVE").Raw(chunks).str();
}

// A mono 16-bit wave of `bytes` bytes of sound data, each byte `fill`.
inline std::string MonoWave(size_t bytes, char fill = '\x11', uint32_t rate = 22050) {
  return Riff(Chunk("fmt ", PcmFormat(1, 16, rate)) + Chunk("data", std::string(bytes, fill)));
}

}  // namespace wave_fixtures
