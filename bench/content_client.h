// The real client in-process on the generated content, with the benchmarks' screen and desktop:
// made in a temporary installation, started with the given command line from its program folder,
// shut down and every global freed at the end.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "bench/buffer_screen.h"
#include "tests/support/temp_dir.h"

class ContentClient {
 public:
  ContentClient();
  ~ContentClient();
  ContentClient(const ContentClient&) = delete;
  ContentClient& operator=(const ContentClient&) = delete;

  // Starts the client with these arguments after the program's name; false when it did not.
  bool Start(std::vector<std::string> args);
  TForm1& Form() { return *form_; }
  // Shuts the client down (closing its connection); the destructor does it when not done.
  void Stop();

  // One main-loop tick as the message loop gives it: the socket served, then the timer.
  void Tick();
  // A left click at (x, y).
  void Press(int32_t x, int32_t y);

 private:
  TempDir dir_;
  std::string savedFolder_;
  BufferScreen screen_;
  FixedDesktop desktop_;
  TForm1* form_ = nullptr;
  bool stopped_ = false;
};
