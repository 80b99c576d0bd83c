// The display's events for a window shown modally before the main loop runs.
#pragma once

#include "app/modal_events.h"

class SdlModalEvents : public ModalEventSource {
 public:
  bool Pump(platform::InputSink& sink, uint32_t waitMs) override;
};
