// A client started as the launcher starts it, on a fake clock, screen and desktop, in the
// installation of a ShellFolder; the test drives its 20 ms tick and reads what it sent.
#pragma once

#include <string>
#include <vector>

#include "app/main_form.h"
#include "app/tests/shell_fixture.h"

class ShellRun {
 public:
  // Starts the client with the shell's links installed and runs its first tick; the test fails
  // when start-up does not reach the intro.
  ShellRun();
  ~ShellRun();

  // Moves the clock on and runs one tick.
  void TickAfter(int64_t ms);
  // The stage controller leaves its stage as the handlers and the window manager make it.
  void LeaveStage();
  // Every message the client has built so far, sent or queued, code first.
  std::vector<std::string> Sent() const;
  // How many of them carry the code.
  int SentWithCode(uint8_t code) const;

  FakeClock clock;
  ShellFolder folder;
  FakeScreen screen;
  FakeDesktop desktop;
  TForm1* form = nullptr;

 private:
  std::vector<std::string> arguments_;
  std::vector<char*> argv_;
};
