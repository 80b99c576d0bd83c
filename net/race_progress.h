// The own role's race state and the race course's checkpoints, as the walk requests read them.
#pragma once

#include <cstdint>

// The own role's race state: kind 1..4, checkpoint 1..75 and the racing flag.
struct RaceProgress {
  int32_t kind = 0;
  int32_t checkpoint = 0;
  bool racing = false;
};

// One record of the checkpoint table: kind 0 is the finish line, 1..12 intermediate points.
struct RaceCheckpoint {
  int32_t x = 0, y = 0;
  uint8_t kind = 255;
};
