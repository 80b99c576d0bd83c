/*
 * Guards a benchmark's run with one snapshot of process-wide settings. The constructor compares
 * the present state with the snapshot and marks the benchmark as failed at the first difference.
 * The destructor frees fonts and globals, then writes the snapshot back for the next benchmark.
 */
#include "bench/kept_state.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>

#include "base/globals.h"
#include "base/now_time.h"
#include "gfx/text_setting.h"
#include "gfx/wb_file.h"
#include "gfx/wb_tpu_chin.h"
#include "platform/files.h"
#include "ui/kit_clock.h"

namespace {

// The state as the program started, taken before the first benchmark runs.
struct StartState {
  std::string folder = std::filesystem::current_path().string();
  std::string dataRoot = DataRoot, mainRoot = MainRoot;
  int32_t textSetting = TraditionalTextSetting;
};

const StartState& StartOfRun() {
  static const StartState start;
  return start;
}
// Forces the snapshot during static initialisation; without it the first KeptState would take it,
// and changes made by benchmarks that ran earlier without one would count as the start.
[[maybe_unused]] const StartState& kTakenAtStart = StartOfRun();

// The first piece of state that differs from the start's, or null.
const char* ChangedState() {
  const StartState& start = StartOfRun();
  if (std::filesystem::current_path().string() != start.folder) return "the working folder";
  if (DataRoot != start.dataRoot || MainRoot != start.mainRoot) return "the data roots";
  if (TraditionalTextSetting != start.textSetting) return "the text setting";
  if (FontsLoaded()) return "the fonts";
  // The clocks have no snapshot: zero is their rest value, which the destructor writes.
  if (wb_NowTime != 0 || MainLoopClock != 0 || ProgramStartTime != 0) return "the clocks";
  return nullptr;
}

}  // namespace

KeptState::KeptState(benchmark::State& state) {
  if (const char* changed = ChangedState()) {
    state.SkipWithError(
        (std::string("a benchmark before this one left ") + changed + " changed").c_str());
  }
}

// Benchmarks declare their KeptState first, so this runs after their other locals are destroyed.
KeptState::~KeptState() {
  const StartState& start = StartOfRun();
  FreeFonts();
  FreeAllGlobals();
  platform::SetProgramPathOverride("");
  std::filesystem::current_path(start.folder);
  DataRoot = start.dataRoot;
  MainRoot = start.mainRoot;
  TraditionalTextSetting = start.textSetting;
  wb_NowTime = MainLoopClock = 0;
  ProgramStartTime = 0;
}
