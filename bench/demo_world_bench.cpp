// The demonstration world's whole client tick: the real client in-process on the generated
// content, logged in with the second demonstration account against the scripted server playing
// the demonstration script, then main-loop ticks in the world with names shown: the snowy valley
// with its two townsfolk, the two players walking, the own man, the control bar and the message
// window, the snow and the firework's particles. The crowded variants add figures in the view,
// three in five of them players the server brings in (man-appear steps after the script's own)
// and the rest roaming townsfolk, every one with its name; BM_DemoWorldFrame also opens windows
// beside the control bar and the message window. One iteration is one tick: the window's
// events, the socket, the world's step, the whole drawing and the present through SDL's window;
// share_of_20ms is its share of the 20 ms timer period.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/game_set.h"
#include "app/stage_ctrl.h"
#include "bench/content_client.h"
#include "gfx/particle_system.h"
#include "platform/files.h"
#include "platform/sleep.h"
#include "tools/make_content/event_content.h"
#include "tools/test_server/test_server.h"
#include "ui/wb_menu.h"
#include "world/men/man_manager.h"
#include "world/men/managers/npc.h"
#include "world/men/managers/npc_manager.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/weather.h"

namespace {

// The view's top-left corner on the demonstration map once the own man has arrived.
constexpr int32_t kViewLeft = 700, kViewTop = 320;

// man-appear steps for `count` players spread over the view, each with a name of its own.
std::string CrowdSteps(int32_t count) {
  std::string steps;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t x = kViewLeft + 30 + (i * 97) % 740, y = kViewTop + 60 + (i * 61) % 520;
    steps += "man-appear " + std::to_string(30000 + i) + " 9122 " + std::to_string(x) + " " +
             std::to_string(y) + " " + std::to_string(i % 8) + " " +
             reinterpret_cast<const char*>(u8"侠客") + std::to_string(i) + " 1 10\n";
  }
  return steps;
}

// Townsfolk roaming over the view, with the demonstration's townsman figure and names.
void AddTownsfolk(int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    const EventContentNpc& kind = kEventContentNpcs[size_t(i) % 2];
    const int32_t slot = NpcManager->AddNpc(uint16_t(5000 + i), kind.number);
    if (slot < 0) continue;
    Twb_NPC& npc = *NpcManager->Items[size_t(slot)];
    npc.Visible = 1;
    npc.MoveKind = 3;
    npc.X = npc.HomeX = kViewLeft + 40 + (i * 53) % 720;
    npc.Y = npc.HomeY = kViewTop + 80 + (i * 89) % 480;
  }
}

// Shows up to `count` of the windows the world registered hidden; answers how many it showed.
int32_t OpenWindows(int32_t count) {
  int32_t shown = 0;
  for (int32_t i = 0; i < MenuHandler->Windows.Count() && shown < count; ++i) {
    Twb_GrBasic* window = MenuHandler->Windows.Get(i);
    if (window->Visible || window->Width <= 0 || window->Height <= 0) continue;
    MenuHandler->ShowForm(window, true);
    ++shown;
  }
  return shown;
}

// Ticks in real time until the world is entered with both players and `crowd` more in it, the
// snow falling and the firework's rockets up; false when it does not come within a minute.
bool ReachTheWorld(ContentClient& client, int32_t crowd) {
  uint16_t enter = 13;
  for (int tick = 0; tick < 3000; ++tick) {
    client.Tick();
    if (tick == 5) client.Form().KeyDown(enter, 0);        // the intro
    if (tick == 30 || tick == 32) client.Press(288, 395);  // the login window's OK
    const bool inWorld = StageCtrl && StageCtrl->CurrentStage == 3 && SceneCtrl &&
                         !SceneCtrl->awaitingArrival && ManManager &&
                         ManManager->UsedCount() >= 3 + crowd;
    if (inWorld && SceneWeather && !SceneWeather->particles.empty() && ParticleSystem &&
        ParticleSystem->Count() > 0) {
      return true;
    }
    platform::Sleep(20);
  }
  return false;
}

int32_t NpcCount() {
  return int32_t(std::count_if(NpcManager->Items.begin(), NpcManager->Items.end(),
                               [](const auto& npc) { return npc != nullptr; }));
}

// The option that writes names on the map.
constexpr size_t kNamesOption = 5;

void RunWorldTicks(benchmark::State& state, int32_t figures, int32_t openWindows) {
  const int32_t players = figures * 3 / 5;
  std::string script, error;
  std::vector<ServerStep> steps;
  const bool read = platform::ReadWholeFile(WB_DEMO_SCRIPT, script);
  const size_t after = script.find('\n', script.find("man-appear 20003"));
  if (read && after != std::string::npos) script.insert(after + 1, CrowdSteps(players));
  if (!read || !ParseServerScript(script, steps, error)) {
    state.SkipWithError("the demonstration script cannot be read");
    return;
  }
  TestServer server(std::move(steps), ServerOptions{});
  std::thread serverThread([&] { server.Run(); });
  {
    ContentClient client(state);
    if (!client.Start({"-gwsip", "127.0.0.1", "-gwsport", std::to_string(server.Port()), "-account",
                       "hero", "-password", "secret1"})) {
      state.SkipWithError("the client did not start");
    } else if (!ReachTheWorld(client, players)) {
      state.SkipWithError("the world was not reached");
    } else {
      GameSet->Options[kNamesOption] = 1;
      AddTownsfolk(figures - players);
      const int32_t windows = OpenWindows(openWindows);
      for (int tick = 0; tick < 50; ++tick) client.Tick();  // the new figures' sets loaded
      for (auto _ : state) client.Tick();
      state.counters["share_of_20ms"] = benchmark::Counter(
          0.020, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
      state.counters["flakes"] = double(SceneWeather ? SceneWeather->particles.size() : 0);
      state.counters["men"] = double(ManManager->UsedCount());
      state.counters["npcs"] = double(NpcCount());
      state.counters["windows"] = double(windows);
    }
    client.Stop();  // closes the connection: the server's script ends
  }
  serverThread.join();
}

void BM_DemoWorldFrame(benchmark::State& state) {
  RunWorldTicks(state, int32_t(state.range(0)), int32_t(state.range(1)));
}
BENCHMARK(BM_DemoWorldFrame)
    ->ArgNames({"figures", "windows"})
    ->Args({0, 0})
    ->Args({200, 12})
    ->Args({500, 12})
    ->Unit(benchmark::kMillisecond);

// The tick the world must fit in its 20 ms with a crowd: the control bar and the message window
// open, nothing more.
void BM_WorldClientTick(benchmark::State& state) {
  RunWorldTicks(state, int32_t(state.range(0)), 0);
}
BENCHMARK(BM_WorldClientTick)
    ->ArgName("figures")
    ->Arg(500)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
