// The own role's tool-work state kept while a work is interrupted and given back on resuming.
#pragma once

#include <cstdint>

#include "base/globals.h"

// The role's tool work as the stage controller keeps it for a resume after a lost connection.
struct SavedToolState {
  uint8_t workState = 0;
  uint16_t workX = 0, workY = 0;
  uint8_t workFacing = 0;
  uint32_t workValue = 0;
  uint8_t trainMode = 0;
  int32_t heldItemId = 0;
};
