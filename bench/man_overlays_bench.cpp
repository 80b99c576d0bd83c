// The per-frame steps of 2,800 men (a full man manager) against the 20 ms frame: every man
// teleporting (the glow, rise and burst step) with his gear glow, rank aura and seven timed-effect
// slots running, and the drawing of those slots over the frame picture.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "base/globals.h"
#include "base/now_time.h"
#include "gfx/sprites/frame_pics.h"
#include "world/men/followers/teleport_effect.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/man_overlays.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kMen = Twb_ManManager::kCapacity - 1;  // with the own man, a full manager

class OverlayCrowd {
 public:
  OverlayCrowd() {
    CreateFramePictures();
    SceneCtrl.Create().sceneMode = 0;
    Twb_ManManager& men = ManManager.Create(1);
    men.AddOwnMan();
    sheet_.SetSize(64, 64 * 8);
    std::fill_n(sheet_.Pixels, 64 * 64 * 8, uint16_t(0x0841));
    for (EffectSheet& s : men.effectSheets) s = {&sheet_, 8, 0, 64, 64, 50};
    for (int32_t i = 0; i < kMen; ++i) {
      Twb_Man& man = *men.GetMan(men.AddMan(1000 + i));
      man.SetX(100 + i % 600);
      man.SetY(100 + i % 400);
      for (ManTimedEffect& slot : man.timedEffects) slot.active = 1;
      man.equipEffects[0].item = 12020;  // special gear: it glows
      man.factionRank = 4;               // a rank with an aura
      man.teleport.active = 1;
      man.teleport.kind = 1;
      man.teleport.start = 0;
      man.teleport.startY = man.GetY();
      man_.push_back(&man);
    }
  }
  ~OverlayCrowd() { FreeAllGlobals(); }

  std::vector<Twb_Man*> man_;

 private:
  Twb_PlainPic sheet_;
};

void BM_TeleportAndTimedEffectSteps(benchmark::State& state) {
  OverlayCrowd crowd;
  uint32_t now = 1500;
  for (auto _ : state) {
    wb_NowTime = now;
    for (Twb_Man* man : crowd.man_) {
      UpdateTeleportEffect(*man);
      AdvanceGlowFrames(*man);
    }
    now = now >= 2800 ? 1500 : now + 20;
  }
  wb_NowTime = 0;
}
BENCHMARK(BM_TeleportAndTimedEffectSteps)->Unit(benchmark::kMillisecond);

void BM_DrawManEffects(benchmark::State& state) {
  OverlayCrowd crowd;
  for (Twb_Man* man : crowd.man_) man->timedEffects[0].active = 0;  // every slot drawn
  for (auto _ : state) {
    for (Twb_Man* man : crowd.man_) DrawManEffects(*man, 0, 0);
  }
}
BENCHMARK(BM_DrawManEffects)->Unit(benchmark::kMillisecond);

}  // namespace
