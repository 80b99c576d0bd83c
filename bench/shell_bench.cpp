// One full main-loop tick of the login stage on the generated content: the window's events,
// the stage drawing with its 800 x 600 background, the login window's pictures and texts, the
// flip and the present through the SDL window. The counter share_of_20ms is the tick's time as
// a share of the 20 ms timer period, printed with an SI prefix ("4.7m" is 0.0047 of it).
#include <benchmark/benchmark.h>

#include <string>

#include "app/account/login_form.h"
#include "app/stage_ctrl.h"
#include "bench/content_client.h"
#include "platform/keys.h"
#include "tests/support/loopback_listener.h"
#include "ui/wb_menu.h"

namespace {

int32_t ShownWindows() {
  int32_t shown = 0;
  for (int32_t i = 0; i < MenuHandler->Windows.Count(); ++i)
    shown += MenuHandler->Windows.Get(i)->Visible;
  return shown;
}

void BM_LoginStageTick(benchmark::State& state) {
  LoopbackListener server;  // the login server's address; nothing is sent before the OK
  ContentClient client(state);
  if (!client.Start({"-gwsip", "127.0.0.1", "-gwsport", std::to_string(server.Port())})) {
    state.SkipWithError("the client did not start");
    return;
  }
  uint16_t enter = platform::kVkReturn;
  for (int tick = 0; tick < 20; ++tick) {
    client.Tick();
    if (tick == 5) client.Form().KeyDown(enter, 0);  // past the intro
  }
  if (!StageCtrl || StageCtrl->CurrentStage != 1 || !LoginForm || !LoginForm->Visible) {
    state.SkipWithError("the login window is not shown");
    return;
  }
  for (auto _ : state) client.Tick();
  state.counters["share_of_20ms"] = benchmark::Counter(
      0.020, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["windows"] = double(ShownWindows());
}
BENCHMARK(BM_LoginStageTick)->Unit(benchmark::kMicrosecond);

}  // namespace
