// The voucher slot machine's built-in machines: for event variants 1 to 9 the title, the voucher
// item, the nine board items and the no-line prizes; variant 5's map from board cells to the
// prizes they stand for, and the board of variant 4's bonus draw.
#pragma once

#include <array>
#include <cstdint>

inline constexpr uint8_t kLabaItemVariant = 10;  // a machine defined by its voucher item
inline constexpr size_t kLabaCells = 9;
inline constexpr size_t kLabaNoLineSlots = 6;

using LabaBoard = std::array<uint16_t, kLabaCells>;

struct LabaMachine {
  const char* title;
  uint16_t voucher;  // 0: the play request needs no voucher
  LabaBoard board;
  std::array<uint16_t, kLabaNoLineSlots> noLine;  // empty slots 0
};

// Variants 1..9; nullptr for any other value.
const LabaMachine* LabaMachineOf(int32_t variant);

// Variant 5: the prize item each board cell stands for.
extern const LabaBoard kLabaVariant5Prizes;
// Variant 4's bonus draw.
extern const char* const kLabaBonusTitle;
extern const LabaBoard kLabaBonusBoard;
