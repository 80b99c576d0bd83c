#include "app/sdl_modal_events.h"

#include "platform/display_loss.h"
#include "platform/sdl_display.h"
#include "platform/sdl_input.h"
#include "platform/stop_signal.h"

namespace {

class CloseWatch : public platform::WindowEvents {
 public:
  void Activated() override {}
  void Deactivated() override {}
  void CloseRequested() override { closed = true; }

  bool closed = false;
};

}  // namespace

bool SdlModalEvents::Pump(platform::InputSink& sink, uint32_t waitMs) {
  platform::SdlInputTranslator input(sink);
  CloseWatch window;
  platform::PumpSdlEvents(waitMs, input, window);
  return !window.closed && platform::StopSignal() == 0 && !platform::DisplayLost();
}
