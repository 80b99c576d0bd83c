// The own role's pet shark: the record the server sends whole and updates field by field, kept
// for as long as the role is in the game.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/globals.h"

struct PetSharkRecord {
  static constexpr size_t kBytes = 74;
  static constexpr size_t kNameBytes = 16;
  // The four attributes in the order the server sends them.
  enum Attribute : uint8_t { kStrength, kSpeed, kStamina, kBurst };

  std::string name;  // GBK, at most 16 bytes
  int32_t id = 0;    // 0: the role has no shark
  std::array<uint8_t, 4> attributes{};
  uint8_t fullness = 0;
  uint8_t colour = 0;  // 1 black, 2 blue, 3 green, 4 red
  uint16_t training = 0;
  uint8_t points = 0;  // free attribute points
  uint8_t resetPillsTaken = 0;
  uint8_t qiankunPillsTaken = 0;
  uint8_t trainingsToday = 0;
  uint8_t gamesToday = 0;
  // Kept as the server sends them; the client shows none of them.
  double valueA = 0, valueB = 0, valueC = 0;

  // The whole record from its 74 bytes (the caller checks the length); a name's length byte
  // beyond 16 is cut to 16.
  static PetSharkRecord Parse(std::string_view bytes);
};

inline Global<PetSharkRecord> PetSharkHolder;
// Created on first use; empty (no shark) until the server sends the record.
PetSharkRecord& OwnPetShark();
