// The login road's hot paths: the seventeen data-file checksums, which the login answer builds
// twice on the main thread, and one stage-controller tick that dispatches a burst of 1,000
// small server messages to their handlers.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "app/stage_ctrl.h"
#include "base/globals.h"
#include "bench/kept_state.h"
#include "gfx/wb_file.h"
#include "handlers/core/data_checksums.h"
#include "handlers/core/login_state.h"
#include "net/commute.h"
#include "tests/support/bytes.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/mrg_writer.h"
#include "ui/wb_menu.h"
#include "world/role/own_role.h"

namespace {

// Seventeen files of 1 MiB each, the size of the larger archives among them.
void BM_DataChecksums(benchmark::State& state) {
  TempDir dir;
  std::string content(1 << 20, '\0');
  for (size_t i = 0; i < content.size(); ++i) content[i] = char(i * 131 + i / 977);
  for (const char* name : ChecksumFiles()) {
    std::string path = name;
    for (char& c : path) c = c == '\\' ? '/' : c;
    dir.Write(path, content);
  }
  const std::string saved = DataRoot;
  DataRoot = dir.Path();
  const uint8_t mode = uint8_t(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(BuildDataChecksums(mode));
  DataRoot = saved;
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kChecksumFileCount) *
                          int64_t(content.size()));
}
BENCHMARK(BM_DataChecksums)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// 1,000 messages of a few bytes, each of a code the dispatcher hands to its handler with a body
// that handler reads whole: the martial-art list, one martial art's values, the role's
// maximum values and the account counter.
void BM_TickOf1000Messages(benchmark::State& state) {
  KeptState kept(state);
  TempDir dir;
  dir.Write("pic/newinfo.mrg", MrgWriter().Build());  // the intro the controller starts in
  DataRoot = dir.Path();
  MenuHandler.Create();
  StageCtrl.Create();
  wb_Role1.Create();
  LoginState.Create();
  const std::pair<uint8_t, std::string> messages[] = {
      {170, Bytes{}.U16(501).U16(3).I32(77).U16(502).U16(1).I32(9).str()},
      {128, Bytes{}.U16(501).U16(4).I32(120).str()},
      {99, Bytes{}.U16(900).I32(1500).U16(700).U8(1).str()},
      {137, Bytes{1}.I32(40).str()},
  };
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      const auto& [code, body] = messages[i % 4];
      Commute->receivedCodes.push_back(code);
      Commute->receivedBodies.push_back(body);
    }
    StageCtrl->Tick();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * 1000);
  if (wb_Role1->skills[0].level != 4 || wb_Role1->jingMax != 900 || LoginState->echoValue != 40)
    state.SkipWithError("the messages were not handled");
}
BENCHMARK(BM_TickOf1000Messages)->Unit(benchmark::kMicrosecond);

}  // namespace
