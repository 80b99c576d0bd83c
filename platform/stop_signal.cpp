/*
 * Records the first SIGINT or SIGTERM for StopSignal to return; a second one takes the default
 * action.
 */
#include "platform/stop_signal.h"

#include <signal.h>

#include <initializer_list>

namespace platform {
namespace {

volatile sig_atomic_t caught = 0;

void OnStopSignal(int signal) {
  if (caught != 0) {
    ::signal(signal, SIG_DFL);
    ::raise(signal);
    // The raised signal is blocked while its handler runs and takes effect on return.
    return;
  }
  caught = signal;
}

}  // namespace

void InstallStopSignals() {
  struct sigaction action = {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

int StopSignal() {
  return caught;
}

}  // namespace platform
