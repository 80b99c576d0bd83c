// A fuzz target: one entry point of the client that takes bytes from outside. The driver
// (fuzz_main.cpp) prepares it once, then hands it inputs, each of which must leave nothing
// behind for the next.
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
};

// The one target of each program.
const FuzzTarget& TheTarget();
