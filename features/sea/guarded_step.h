// One object's step in the ship manager's tick: a failure is logged and skips only that object
// for this tick, so that one broken ship, shot or effect does not stop the sea.
#pragma once

#include <cstdint>
#include <cstdio>
#include <exception>

#include "base/file_log.h"

template <class Step>
void GuardedStep(const char* what, int32_t id, Step step) {
  try {
    step();
  } catch (const std::exception& e) {
    char text[160];
    std::snprintf(text, sizeof text, "%s %d: step failed (%s); skipped this tick", what, int(id),
                  e.what());
    WriteErrorLog(text);
  }
}
