// The own role's part in the horse race of map 6457: whether it races and has started, its
// course and the course point to reach next, the seven starters and how far they have run off,
// and the mark animation's counters. The mark pictures are kept beside it (race_marks.h).
#pragma once

#include <array>
#include <cstdint>

inline constexpr uint16_t kRaceMap = 6457;
// A starter code above this is a figure the race draws itself (figure = code - this); a player
// starter holds his id and is drawn as a man.
inline constexpr int32_t kStarterFigureBase = 100000000;

struct RaceState {
  uint8_t racing = 0;                     // the race flag
  uint8_t started = 0;                    // from the start message until the finish
  uint8_t course = 0;                     // 1 .. 4
  uint8_t markIndex = 0;                  // 1 .. 75, the course point to reach next
  uint8_t spread = 0;                     // how far the starters have run off
  std::array<int32_t, 8> starterCodes{};  // starters 1 .. 7
  uint8_t fourStep = 0, twoStep = 0;      // the marks' frame counters
  uint32_t frameTime = 0;

  // The standings the server reports: riders 1..7 (id, speed level, place from 0); NPC horses
  // are kept under the two horse ids.
  struct Rider {
    int32_t id = 0;
    uint8_t speed = 0, place = 0;
  };
  std::array<Rider, 8> riders{};
  uint8_t byteA = 0, byteB = 0, byteC = 0;
  uint8_t running = 0;
  uint8_t switch1 = 0, switch2 = 0;
  uint8_t sprint = 0;
  uint32_t stamina = 0;
};
