// The in-game scene controller: the hub that owns the world managers and knows the kind of
// the scene being shown.
#pragma once

#include <cstdint>

#include "base/globals.h"

class Twb_SceneCtrl {
 public:
  uint8_t sceneKind = 0;
};

inline Global<Twb_SceneCtrl> SceneCtrl;
