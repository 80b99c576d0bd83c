// One full main-loop tick of the login stage: the stage drawing with its 800 x 600 background,
// the windows, the flip and the copy into the buffer the window shows. The counter
// share_of_20ms is the tick's time as a share of the 20 ms timer period, printed with an SI
// prefix ("4.7m" is 0.0047 of it).
#include <benchmark/benchmark.h>
#include <turbojpeg.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_links.h"
#include "app/main_form.h"
#include "app/module_startup.h"
#include "app/stage_ctrl.h"
#include "base/globals.h"
#include "bench/buffer_screen.h"
#include "gfx/wb_file.h"
#include "platform/files.h"
#include "tests/support/bytes.h"
#include "tests/support/temp_dir.h"

namespace {

std::string GradientJpeg() {
  std::vector<uint8_t> rgb(800 * 600 * 3);
  for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = uint8_t(i * 7 / 3);
  tjhandle handle = tjInitCompress();
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  tjCompress2(handle, rgb.data(), 800, 0, 600, TJPF_RGB, &jpeg, &size, TJSAMP_420, 90, 0);
  std::string result(reinterpret_cast<const char*>(jpeg), size);
  tjFree(jpeg);
  tjDestroy(handle);
  return result;
}

void BM_LoginStageTick(benchmark::State& state) {
  TempDir dir;
  dir.Write("share/dat/Effect.dat", Bytes().I32(0));
  dir.Write("share/dat/DayLoginItem.dat", Bytes().I32(1).I32(1).U16(100).U16(2).Zeros(8));
  dir.Write("share/dat/item3.dat", "");
  for (const char* palette : {"role/girl.pal", "role/boy01.pal", "role/boy02.pal"}) {
    dir.Write(std::string("share/") + palette, "");
  }
  std::filesystem::resize_file(dir.Write("share/role/npc31.mrg", ""), 36000000);
  std::filesystem::resize_file(dir.Write("share/role/npc32.mrg", ""), 30000000);
  dir.MakeDir("share/pic");
  dir.Write("zazor/backpic.jpg", GradientJpeg());
  const std::string saved = std::filesystem::current_path();
  std::filesystem::current_path(dir / "zazor");
  platform::SetProgramPathOverride(dir / "zazor/client");
  ModuleStartup();
  InstallGameLinks();

  BufferScreen screen;
  FixedDesktop desktop;
  std::string args[] = {"client", "-gwsip", "127.0.0.1", "-gwsport", "7000"};
  char* argv[] = {args[0].data(), args[1].data(), args[2].data(), args[3].data(), args[4].data()};
  TForm1& form = MainForm.Create(screen, desktop);
  if (form.FormCreate(5, argv) != TForm1::StartResult::kRunning) {
    state.SkipWithError("the client did not start");
  } else {
    form.AppActivate();
    StageCtrl->LeaveStage();  // into the login stage
    form.DXTimer1Timer();
    for (auto _ : state) form.DXTimer1Timer();
    state.counters["share_of_20ms"] = benchmark::Counter(
        0.020, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  }
  form.FormDestroy();
  MainForm.Free();
  ModuleShutdown();
  FreeAllGlobals();
  platform::SetProgramPathOverride("");
  std::filesystem::current_path(saved);
}
BENCHMARK(BM_LoginStageTick)->Unit(benchmark::kMicrosecond);

}  // namespace
