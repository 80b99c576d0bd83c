/*
 * Sleeps the full time given, resuming with nanosleep's remainder whenever a signal interrupts.
 */
#include "platform/sleep.h"

#include <cerrno>
#include <ctime>

namespace platform {

void Sleep(uint32_t ms) {
  timespec rest{time_t(ms / 1000), long(ms % 1000) * 1000000L};
  while (nanosleep(&rest, &rest) != 0 && errno == EINTR) {
  }
}

}  // namespace platform
