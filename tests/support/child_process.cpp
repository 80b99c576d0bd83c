/*
 * Forks and runs a program, then polls for its end and keeps its exit status. status_ stays -1
 * until WaitFor collects the child; from then on signalling and the destructor leave the pid
 * alone, since the system may have given it to another process. A separate function builds the
 * environment list for client runs.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/sleep.h"

ChildProcess::ChildProcess(std::vector<std::string> argv, std::vector<std::string> env,
                           const std::string& folder, const std::string& errorFile) {
  // Built before the fork, as allocating in the child could wait forever on a lock another thread
  // held.
  std::vector<char*> args, envp;
  for (std::string& a : argv) args.push_back(a.data());
  for (std::string& e : env) envp.push_back(e.data());
  args.push_back(nullptr);
  envp.push_back(nullptr);
  pid_ = fork();
  if (pid_ == 0) {
    // Only calls safe after a fork: other threads of the test may run.
    const int fd = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Exit status 126 means the setup failed, 127 below that the program could not be started.
    if (fd < 0 || dup2(fd, 2) < 0 || chdir(folder.c_str()) != 0) _exit(126);
    execve(args[0], args.data(), envp.data());
    _exit(127);
  }
}

ChildProcess::~ChildProcess() {
  if (pid_ <= 0 || status_ >= 0) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
}

bool ChildProcess::WaitFor(int ms) {
  if (status_ >= 0) return true;
  if (pid_ <= 0) return false;
  // Counts only the sleeps; a limit of 0 still polls once, and 50 polls at 0, 20, 40 and 60.
  for (int waited = 0;; waited += 20) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      return true;
    }
    if (waited >= ms) return false;
    platform::Sleep(20);
  }
}

void ChildProcess::Signal(int signal) const {
  if (pid_ > 0 && status_ < 0) kill(pid_, signal);
}

std::vector<std::string> ClientEnvironment(const std::string& script, const std::string& display) {
  const bool window = !display.empty() && display != std::string(kNoDisplay);
  std::string asan = "ASAN_OPTIONS=";
  if (const char* options = std::getenv("ASAN_OPTIONS")) asan += std::string(options) + ":";
  if (window) asan += "detect_leaks=0";  // the last setting of an option counts
  std::vector<std::string> env = {asan, "SDL_AUDIODRIVER=dummy", "LANG=zh_CN.UTF-8",
                                  "WB_EVENT_SCRIPT=" + script};
  if (display.empty()) {
    env.push_back("SDL_VIDEODRIVER=dummy");
  } else if (window) {
    // X alone: a display it cannot reach is SDL's error, not a fall-back to another driver.
    env.insert(env.end(), {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11"});
  }
  return env;
}
