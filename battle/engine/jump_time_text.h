// The short-lived countdown notice of a sparring match: the server's message starts it, it
// shows for one second, then clears itself.
#pragma once

#include <cstdint>
#include <string>

#include "base/battle_watches.h"

class TJumpTimeText {
 public:
  static constexpr uint8_t kSparring = 1;
  static constexpr uint32_t kShownMs = 1000;

  void Start(uint8_t kind, int32_t seconds);
  void Clear();
  // Clears the notice once it has shown for a second.
  bool IsShowing();
  std::string Text() const;

  uint8_t Active = 0;
  uint8_t Kind = 0;
  int32_t Seconds = 0;  // as the server sent them
  TGTime Timer;
};
