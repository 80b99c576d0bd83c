// A fuzz target: one entry point of the client that takes bytes from outside. The driver
// (fuzz_main.cpp) prepares it once, then hands it inputs.
#pragma once

#include <string_view>

struct FuzzTarget {
  // The arguments before the inputs (an installation, a stage); false with a usage line on
  // stderr when they do not fit.
  bool (*prepare)(int argc, char** argv, int& used);
  void (*run)(std::string_view input);
  // Once every input has run: a summary on stdout, and false when the target's own goal was
  // not met (the corpus run in the tests fails then).
  bool (*finish)();
  // Under the fuzzer, once before the fork server starts: brings the target to the state its
  // inputs start from, so that no child pays for it.
  void (*ready)() = nullptr;
};

// The one target of each program.
const FuzzTarget& TheTarget();
