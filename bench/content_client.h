// The real client in-process on the generated content: a copy of the installation the build
// generated, in a temporary folder, started with the given command line from its program folder,
// its frames shown in an SDL window as the program shows them (SDL's dummy video driver unless
// SDL_VIDEODRIVER names another), its events pumped every tick; shut down at the end with the
// process-wide state put back.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "app/sdl_screen.h"
#include "bench/kept_state.h"
#include "platform/display_modes.h"
#include "platform/sdl_input.h"
#include "tests/support/temp_dir.h"

class ContentClient {
 public:
  // Reports through `state` when SDL's video cannot start.
  explicit ContentClient(benchmark::State& state);
  ~ContentClient();
  ContentClient(const ContentClient&) = delete;
  ContentClient& operator=(const ContentClient&) = delete;

  // Starts the client with these arguments after the program's name; false when it did not.
  bool Start(std::vector<std::string> args);
  TForm1& Form() { return *form_; }
  // Shuts the client down (closing its connection); the destructor does it when not done.
  void Stop();

  // One main-loop tick as the message loop gives it: the window's events, the socket served,
  // then the timer, which draws and presents the frame.
  void Tick();
  // A left click at (x, y).
  void Press(int32_t x, int32_t y);

 private:
  class FocusEvents;

  KeptState kept_;
  TempDir dir_;
  bool videoStarted_ = false;
  std::unique_ptr<SdlScreen> screen_;
  platform::SdlDisplayModes desktop_;
  TForm1* form_ = nullptr;
  std::unique_ptr<platform::SdlInputTranslator> input_;
  std::unique_ptr<platform::WindowEvents> focus_;
  bool stopped_ = false;
};
