// A self-created art as the server sends it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// [id:2][category:1][kind:1][lights:4][sound:1][name: a length byte and 14 characters].
struct SelfMadeArtRec {
  static constexpr size_t kWireSize = 24;
  static constexpr size_t kNameBytes = 14;

  uint16_t id = 0;
  uint8_t category = 0;             // martial-art category code; the weapon category is code + 1
  uint8_t kind = 0;                 // general or combined art
  std::array<uint8_t, 4> lights{};  // the light numbers in show order
  uint8_t sound = 0;                // 1-120
  std::string name;

  // A record from its 24 wire bytes (exactly that many); a name length above 14 keeps 14.
  static SelfMadeArtRec FromWire(std::string_view bytes);
};

// The first record with the id; an id of 0 marks an empty record and is never found.
const SelfMadeArtRec* FindSelfMadeArt(std::span<const SelfMadeArtRec> records, int32_t id);
