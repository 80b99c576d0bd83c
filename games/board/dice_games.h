// The state of the two dice games of scene mode 4 as the server moves them: the banker game
// (NQV_DiceHandle) and the party game (NQV_MultiDiceHandle). Each object exists while its game
// runs; the games' drawing and requests are the game subsystem's.
#pragma once

#include <array>
#include <cstdint>

#include "base/globals.h"
#include "base/stopwatch.h"

struct NQV_DiceHandle {
  uint8_t state = 0;
  uint8_t savedSceneMode = 0;
  std::array<int32_t, 3> dice{};
  int32_t win = 0;
  int32_t stake = 0;
  int32_t money = 0;
};

struct NQV_MultiDiceHandle {
  static constexpr int32_t kSeats = 7;  // seat 0 the party leader, who sets the stake
  struct Seat {
    int32_t playerId = 0;
    uint8_t mark = 0;
    uint8_t confirmed = 0;
    int32_t total = 0;
  };
  uint8_t state = 0;
  uint8_t savedSceneMode = 0;
  int32_t confirmedStake = 0;
  std::array<Seat, kSeats> seats{};
  int32_t ownMoney = 0;
  int32_t die1 = 0, die2 = 0;
  // The sum of the seats' confirmed stakes; seven 32-bit stakes need more than 32 bits.
  int64_t pot = 0;
  NqvTime stopwatch;
};

inline Global<NQV_DiceHandle> DiceGame;
inline Global<NQV_MultiDiceHandle> MultiDiceGame;
