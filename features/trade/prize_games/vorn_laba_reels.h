// A reel of the voucher slot machine: a shuffled strip of the nine board cells that scrolls down
// one cell after another, slow at both ends and fast in between, and halts after five whole
// turns on the strip position it was aimed at, that cell filling the reel's window.
#pragma once

#include <array>
#include <cstdint>

#include "features/trade/prize_games/vorn_laba_tables.h"
#include "platform/rect.h"

inline constexpr int32_t kLabaCellSide = 120;

struct LabaReel {
  // Cells passed before the stop position: five whole turns.
  static constexpr uint16_t kTurnCells = 45;
  static constexpr uint8_t kStepDelay = 40;

  std::array<uint8_t, kLabaCells> strip{};  // a permutation of the cells 0..8
  uint8_t offset = 5;  // pixels the current cell has slid down, 0..120
  uint32_t lastStep = 0;
  uint16_t steps = 1;  // cells passed, counted from 1
  uint8_t index = 0;   // strip position of the current cell
  uint16_t target = 0;
  uint8_t speed = 5;  // pixels a step
  bool stopped = false;

  // A new strip: the cells in the order a repeated draw of 0..8 first brings them.
  void Shuffle();
  // Back to the top of the strip at the starting pace.
  void Restart();
  // Aims at strip position 1..9 (the cell strip[position - 1]) and starts the step clock.
  void Aim(uint8_t position, uint32_t now);
  // One frame: a step when more than the step delay has passed; true on the step it halts.
  bool Step(uint32_t now);

  // 1..9: where the cell lies on the strip.
  uint8_t PositionOf(uint8_t cell) const;
  uint8_t CurrentCell() const { return strip[index]; }
  uint8_t NextCell() const { return strip[(index + 1) % kLabaCells]; }
  // The current cell's upper part, shown below the slid offset, and the next cell's lower part,
  // shown above it.
  Rect UpperPart() const { return {0, 0, kLabaCellSide, kLabaCellSide - offset}; }
  Rect LowerPart() const { return {0, kLabaCellSide - offset, kLabaCellSide, kLabaCellSide}; }

  // The pixels a step by the cells passed: the pace rises over the first dozen and falls over
  // the last dozen of a spin.
  void UpdateReelSpeed();
};
