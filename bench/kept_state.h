// The process-wide state a benchmark may change, put back when it ends, so that every benchmark
// runs after any other in one process: every global and port answer freed, the fonts freed, the
// data and main roots, the text setting, the clocks, the working folder and the program path as
// they were when the program started. A benchmark that finds them changed reports which one, as
// the one before it left them.
#pragma once

#include <string>

namespace benchmark {
class State;
}

class KeptState {
 public:
  explicit KeptState(benchmark::State& state);
  ~KeptState();
  KeptState(const KeptState&) = delete;
  KeptState& operator=(const KeptState&) = delete;
};
