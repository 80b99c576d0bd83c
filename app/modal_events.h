// Where a desktop window shown modally inside the client's window takes its input from while
// the main loop waits: the program hands on the display's events, tests play a script.
#pragma once

#include <cstdint>

#include "base/globals.h"
#include "platform/keys.h"

class ModalEventSource {
 public:
  virtual ~ModalEventSource() = default;
  // Hands the events of the next `waitMs` milliseconds to the sink; false once the window was
  // asked to close, a stop signal came or the display was lost.
  virtual bool Pump(platform::InputSink& sink, uint32_t waitMs) = 0;
};

inline Global<ModalEventSource> ModalEvents;
