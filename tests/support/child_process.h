// A program a test runs as a child process: its arguments, exactly the environment given, its
// working folder, and its standard error in a file.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

class ChildProcess {
 public:
  // argv[0] is the program's path.
  ChildProcess(std::vector<std::string> argv, std::vector<std::string> env,
               const std::string& folder, const std::string& errorFile);
  // A child still running is killed.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Whether the child has ended within the milliseconds.
  bool WaitFor(int ms);
  // The exit status; 128 + the signal's number when a signal ended it; -1 while it runs.
  int Status() const { return status_; }
  void Signal(int signal) const;

 private:
  pid_t pid_ = -1;
  int status_ = -1;
};

// The display argument of ClientEnvironment for a run with no display and no SDL driver at all.
inline constexpr const char* kNoDisplay = "none";

// The environment of a client run that plays the event script: on SDL's dummy drivers (display
// empty), on X alone on the display given, or with neither (kNoDisplay); the test's own
// sanitizer options go with it. A run in a window does not check for leaks: the system's
// graphics and desktop-bus libraries leave memory behind at exit; the headless runs check.
std::vector<std::string> ClientEnvironment(const std::string& script, const std::string& display);

// Added to a client run's environment: the scripted run goes without waiting for real time
// (app/tick_pacer.h). For runs that measure no time against no server or one that only answers
// (tools/test_server's GoesByRealTime false).
inline constexpr const char* kUnpacedTicks = "WB_UNPACED_TICKS=1";
