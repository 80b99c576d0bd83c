#include "app/sdl_host.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/loop_exceptions.h"
#include "app/main_form.h"
#include "app/tick_pacer.h"
#include "base/file_log.h"
#include "net/commute.h"
#include "platform/clock.h"
#include "platform/display_loss.h"
#include "platform/event_script.h"
#include "platform/files.h"
#include "platform/frame_checksum.h"
#include "platform/scripted_clock.h"
#include "platform/sdl_display.h"
#include "platform/sdl_input.h"
#include "platform/socket.h"
#include "platform/stop_signal.h"
#include "platform/surface_bmp.h"

namespace {

constexpr uint32_t kTickMs = 20;

class FormWindowEvents : public platform::WindowEvents {
 public:
  explicit FormWindowEvents(TForm1& form) : form_(form) {}
  void Activated() override { form_.AppActivate(); }
  void Deactivated() override { form_.AppDeactivate(); }
  void CloseRequested() override { form_.CloseByPlayer(); }

 private:
  TForm1& form_;
};

std::string FromStartFolder(const std::string& name) {
  const char* folder = std::getenv("WB_START_FOLDER");
  if (name.empty() || name[0] == '/' || !folder || !*folder) return name;
  return std::string(folder) + "/" + name;
}

// The modifier a held key stands for: the desktop reports it with the key's own press and with
// every key and click until the key is released.
uint8_t ModifierOf(uint16_t key) {
  switch (key) {
    case platform::kVkShift:
      return platform::kShiftShift;
    case platform::kVkControl:
      return platform::kShiftCtrl;
    case platform::kVkMenu:
      return platform::kShiftAlt;
    default:
      return 0;
  }
}

// `held`: the modifiers of the keys the script holds down (key-down without key-up yet).
void PlayStep(const platform::ScriptStep& step, TForm1& form, uint8_t& held) {
  using Action = platform::ScriptStep::Action;
  switch (step.action) {
    case Action::kKey: {
      const uint8_t shift =
          held | (step.ctrl ? platform::kShiftCtrl : 0) | (step.alt ? platform::kShiftAlt : 0);
      uint16_t key = uint16_t(step.a);
      form.KeyDown(key, shift);
      key = uint16_t(step.a);
      form.KeyUp(key, shift);
      break;
    }
    case Action::kKeyDown:
    case Action::kKeyUp: {
      uint16_t key = uint16_t(step.a);
      if (step.action == Action::kKeyDown) {
        held |= ModifierOf(key);
        form.KeyDown(key, held);
      } else {
        held &= uint8_t(~ModifierOf(key));
        form.KeyUp(key, held);
      }
      break;
    }
    case Action::kClick: {
      const uint8_t ctrl = held | (step.ctrl ? platform::kShiftCtrl : 0);
      const int32_t button = step.right ? platform::kButtonRight : platform::kButtonLeft;
      const uint8_t pressed = step.right ? platform::kShiftRight : platform::kShiftLeft;
      form.MouseMove(ctrl, step.a, step.b);
      form.MouseDown(button, pressed | ctrl, step.a, step.b);
      form.MouseUp(button, ctrl, step.a, step.b);
      break;
    }
    case Action::kDblClick:
      // As the desktop reports one: press, release, the double click with its second press,
      // release.
      form.MouseMove(held, step.a, step.b);
      form.MouseDown(platform::kButtonLeft, platform::kShiftLeft | held, step.a, step.b);
      form.MouseUp(platform::kButtonLeft, held, step.a, step.b);
      form.DblClick();
      form.MouseDown(platform::kButtonLeft, platform::kShiftLeft | platform::kShiftDouble | held,
                     step.a, step.b);
      form.MouseUp(platform::kButtonLeft, held, step.a, step.b);
      break;
    case Action::kType:
      for (const char byte : platform::TypedBytes(step.text)) form.Char(uint8_t(byte));
      break;
    case Action::kMove:
      form.MouseMove(held, step.a, step.b);
      break;
    case Action::kPress:
      form.MouseMove(held, step.a, step.b);
      form.MouseDown(step.right ? platform::kButtonRight : platform::kButtonLeft,
                     uint8_t((step.right ? platform::kShiftRight : platform::kShiftLeft) | held),
                     step.a, step.b);
      break;
    case Action::kRelease:
      form.MouseMove(held, step.a, step.b);
      form.MouseUp(step.right ? platform::kButtonRight : platform::kButtonLeft, held, step.a,
                   step.b);
      break;
    case Action::kShot:
      if (!form.ShownSurface() || !platform::WriteSurfaceBmp(*form.ShownSurface(), step.file)) {
        std::fprintf(stderr, "event script: no frame for %s\n", step.file.c_str());
      }
      break;
    case Action::kQuit:
      form.CloseByPlayer();
      break;
    case Action::kLeap:  // the message loop moves its clocks
      break;
  }
}

// The frame shown when step n is played, as its checksum: a replay of the script that shows the
// same frames logs the same lines.
void LogStepFrame(TForm1& form, size_t n, uint32_t tick) {
  platform::Surface* shown = form.ShownSurface();
  const std::optional<uint32_t> sum = shown ? platform::FrameChecksum(*shown) : std::nullopt;
  if (sum)
    std::fprintf(stderr, "event script step %zu, tick %u: frame %08x\n", n, tick, *sum);
  else
    std::fprintf(stderr, "event script step %zu, tick %u: no frame\n", n, tick);
}

}  // namespace

bool LoadEventScript(std::vector<platform::ScriptStep>& steps) {
  steps.clear();
  const char* name = std::getenv("WB_EVENT_SCRIPT");
  if (!name) return true;
  const std::string fileName = FromStartFolder(name);
  std::string text, error;
  if (!platform::ReadWholeFile(fileName, text)) {
    std::fprintf(stderr, "event script %s: cannot be read\n", fileName.c_str());
    return false;
  }
  if (!platform::ParseEventScript(text, steps, error)) {
    std::fprintf(stderr, "event script %s: %s\n", fileName.c_str(), error.c_str());
    steps.clear();
    return false;
  }
  for (platform::ScriptStep& step : steps) {
    if (step.action == platform::ScriptStep::Action::kShot) step.file = FromStartFolder(step.file);
  }
  return true;
}

void RunMessageLoop(TForm1& form, const std::vector<platform::ScriptStep>& script) {
  platform::SdlInputTranslator input(form);
  FormWindowEvents window(form);
  size_t nextStep = 0;
  uint32_t ticks = 0;
  uint8_t heldKeys = 0;
  IgnoringExceptions([&] { form.AppActivate(); });  // the window shows with the focus
  // A scripted run's steps are numbered by ticks, so its clocks go by the ticks.
  std::optional<platform::ScriptedClock> clock;
  if (!script.empty()) clock.emplace(kTickMs);
  // A test that measures no time lets its scripted run go without waiting for real time.
  const char* unpaced = std::getenv("WB_UNPACED_TICKS");
  TickPacer pacer(kTickMs, clock && unpaced && std::string(unpaced) == "1",
                  platform::SystemTickCount(), platform::SocketTrafficSoFar());
  while (!form.CloseRequested) {
    // A stop signal or the loss of the display ends the run here, also while a box waits.
    if (platform::StopSignal() != 0 || platform::DisplayLost()) {
      form.Close();
      break;
    }
    const int32_t wait = int32_t(pacer.Due() - platform::SystemTickCount());
    IgnoringExceptions(
        [&] { platform::PumpSdlEvents(wait > 0 ? uint32_t(wait) : 0, input, window); });
    IgnoringExceptions([] {
      if (Commute) Commute->Service();
    });
    const uint32_t now = platform::SystemTickCount();
    if (int32_t(now - pacer.Due()) < 0) continue;
    pacer.Began(now);
    if (clock) clock->Tick();
    if (!form.TimerEnabled) continue;
    IgnoringExceptions([&] { form.DXTimer1Timer(); });
    ++ticks;
    while (nextStep < script.size() && script[nextStep].tick <= ticks) {
      const platform::ScriptStep& step = script[nextStep];
      LogStepFrame(form, nextStep, ticks);
      if (step.action == platform::ScriptStep::Action::kLeap && clock)
        clock->Leap(uint32_t(step.a));
      IgnoringExceptions([&] { PlayStep(step, form, heldKeys); });
      ++nextStep;
    }
    pacer.Ended(platform::SystemTickCount(), platform::SocketTrafficSoFar(),
                nextStep < script.size());
  }
}
