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

// The environment entry NAME=value for each of the names the test's own environment holds.
std::vector<std::string> InheritedEnvironment(const std::vector<std::string>& names);
