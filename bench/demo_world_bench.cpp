// The demonstration world's full frame: the real client in-process on the generated content,
// logged in with the second demonstration account against the scripted server playing the
// demonstration script, then main-loop ticks in the world: the snowy valley with its two
// townsfolk, the two players walking, the own man, the control bar and the message window, the
// snow and the firework's particles. One iteration is one tick (the world's step and the whole
// drawing and flip); share_of_20ms is its share of the 20 ms timer period.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/game_links.h"
#include "app/main_form.h"
#include "app/module_startup.h"
#include "app/stage_ctrl.h"
#include "base/globals.h"
#include "bench/buffer_screen.h"
#include "gfx/particle_system.h"
#include "net/commute.h"
#include "platform/files.h"
#include "platform/sleep.h"
#include "tests/support/temp_dir.h"
#include "tools/make_content/make_content.h"
#include "tools/test_server/test_server.h"
#include "world/man_manager.h"
#include "world/scene_ctrl.h"
#include "world/weather.h"

namespace {

// One main-loop tick as the message loop gives it: the socket served, then the timer.
void DemoTick(TForm1& form) {
  if (Commute) Commute->Service();
  form.DXTimer1Timer();
}

void Press(TForm1& form, int32_t x, int32_t y) {
  form.MouseMove(0, x, y);
  form.MouseDown(0, 0, x, y);
  form.MouseUp(0, 0, x, y);
}

// Ticks in real time until the world is entered with both players in it, the snow falling and
// the firework's rockets up; false when it does not come within a minute.
bool ReachTheWorld(TForm1& form) {
  uint16_t enter = 13;
  for (int tick = 0; tick < 3000; ++tick) {
    DemoTick(form);
    if (tick == 5) form.KeyDown(enter, 0);  // the intro
    if (tick == 30 || tick == 32) Press(form, 288, 395);  // the login window's OK
    const bool inWorld = StageCtrl && StageCtrl->CurrentStage == 3 && SceneCtrl &&
                         !SceneCtrl->awaitingArrival && ManManager && ManManager->UsedCount() >= 3;
    if (inWorld && SceneWeather && !SceneWeather->particles.empty() && ParticleSystem &&
        ParticleSystem->Count() > 0) {
      return true;
    }
    platform::Sleep(20);
  }
  return false;
}

void BM_DemoWorldFrame(benchmark::State& state) {
  TempDir dir;
  MakeContent(dir.Path());
  const std::string saved = std::filesystem::current_path();
  std::filesystem::current_path(dir.Path() + kProgramFolder);
  platform::SetProgramPathOverride(dir.Path() + kProgramFolder + "/client");

  std::string script, error;
  std::vector<ServerStep> steps;
  if (!platform::ReadWholeFile(WB_DEMO_SCRIPT, script) || !ParseServerScript(script, steps, error)) {
    state.SkipWithError("the demonstration script cannot be read");
    return;
  }
  TestServer server(std::move(steps), ServerOptions{});
  std::thread serverThread([&] { server.Run(); });

  ModuleStartup();
  InstallGameLinks();
  BufferScreen screen;
  FixedDesktop desktop;
  const std::string port = std::to_string(server.Port());
  std::string args[] = {"client", "-gwsip",    "127.0.0.1", "-gwsport", port,
                        "-account", "hero",    "-password", "secret1"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  TForm1& form = MainForm.Create(screen, desktop);
  if (form.FormCreate(int(argv.size()), argv.data()) != TForm1::StartResult::kRunning) {
    state.SkipWithError("the client did not start");
  } else {
    form.AppActivate();
    if (!ReachTheWorld(form)) {
      state.SkipWithError("the world was not reached");
    } else {
      for (auto _ : state) DemoTick(form);
      state.counters["share_of_20ms"] = benchmark::Counter(
          0.020, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
      state.counters["flakes"] = double(SceneWeather ? SceneWeather->particles.size() : 0);
      state.counters["men"] = double(ManManager->UsedCount());
    }
  }
  form.FormDestroy();  // closes the connection: the server's script ends
  serverThread.join();
  MainForm.Free();
  ModuleShutdown();
  FreeAllGlobals();
  platform::SetProgramPathOverride("");
  std::filesystem::current_path(saved);
}
BENCHMARK(BM_DemoWorldFrame)->Unit(benchmark::kMillisecond)->Iterations(500);

}  // namespace
