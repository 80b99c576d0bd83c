// The keep-alive: once a login has succeeded, the one-byte message [170] every 30 s so that the
// server keeps the connection. Created disabled at start; the login answer enables it and the
// main loop ticks it.
#pragma once

#include <cstdint>

#include "base/globals.h"

class TPing {
 public:
  static constexpr uint32_t kInterval = 30000;

  // Starts the interval now.
  void Start();
  // Queues [170] when enabled and the interval has passed; true when it did.
  bool Tick();

  bool Enabled = false;
  uint32_t LastSend = 0;  // on the system tick count
};

inline Global<TPing> Ping;
