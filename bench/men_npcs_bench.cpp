// A crowded map frame: 120 other men walking and 80 NPCs roaming in view, every man with a
// name, a talk bubble and two alternating statuses, every NPC with a chatter line and a label;
// and 200 men each followed by an escort wagon, a bodyguard, a horse and a pet (every new leg
// sends the followers to their free standing cells). One iteration is the scene tick's share
// (men, followers and NPCs moved) and the frame's (the lists collected into the depth-sorted
// list, figures, then the overlay passes), against the 20 ms frame; and the draw list at its
// cap of 2,000 of those entries. The figures' sprite drawing itself is measured by the sprite
// benchmarks.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "bench/kept_state.h"
#include "bench/text_screen.h"
#include "gfx/text_setting.h"
#include "gfx/wb_file.h"
#include "tests/support/temp_dir.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/shell_port.h"
#include "world/men/man_manager.h"
#include "world/men/managers/npc_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kViewX = 2000, kViewY = 2000;
struct Crowd {
  int32_t men, npcs;
  bool followers;
};

// The player's settings with names shown.
struct NamesShown final : public ShellPort {
  uint8_t RoleOption(int32_t n) const override { return n == 5 ? 1 : 0; }
};

class CrowdedMap {
 public:
  CrowdedMap(benchmark::State& state, const Crowd& crowd) : kept_(state) {
    DataRoot = dir_.Path();
    TraditionalTextSetting = 0;
    SetUpTextScreen(dir_);
    AdoptAnswer<ShellPort>(std::make_unique<NamesShown>());
    SceneCtrl.Create().sceneMode = 1;  // a scene map without a walk grid: nothing blocks
    PlayerManager.Create();
    ManManager.Create(1).AddOwnMan();
    NpcManager.Create();
    Twb_MapCtrl& view = MapCtrl.Create();
    view.ViewX = kViewX;
    view.ViewY = kViewY;
    Twb_Man& own = *ManManager->ownMan;
    own.SetMap(1001);
    own.PlaceAt(kViewX + 400, kViewY + 300, 4);
    own.SetPlayerName("主角");
    for (int32_t i = 0; i < crowd.men; ++i) {
      Twb_Man& man = *ManManager->GetMan(ManManager->AddMan(100000 + i));
      man.SetMap(1001);
      man.SetPlayerName("路人" + std::to_string(i));
      man.PlaceAt(kViewX + int32_t(SharedRandom(800)), kViewY + int32_t(SharedRandom(600)), 4);
      man.statusFlags = 0x05;
      man.SetTalkBubble("今天天气真好", false);
      if (!crowd.followers) continue;
      man.AttachCarriage(Twb_Man::kFirstCarriage, 47040);
      man.AttachCarriage(Twb_Man::kNamedCarriage, 43001, "保镖");
      man.MountHorse(i % 6);
      SetPetFromRecord(man, 52001 + i % 19, "小白");
    }
    for (int32_t i = 0; i < crowd.npcs; ++i) {
      Twb_NPC& npc = *NpcManager->Items[size_t(NpcManager->AddNpc(uint16_t(i + 1), 40001))];
      npc.Visible = 1;
      npc.MoveKind = 3;
      npc.X = npc.HomeX = kViewX + int32_t(SharedRandom(800));
      npc.Y = npc.HomeY = kViewY + int32_t(SharedRandom(600));
      npc.Name = "张三";
      npc.School = 10;
      npc.ChatterLine = "客官里面请";
    }
  }
  // New walks for the men that stand: a point of the view.
  static void KeepMenWalking() {
    for (int32_t i = 1; i < ManManager->UsedCount(); ++i) {
      Twb_Man* man = ManManager->GetMan(i);
      if (man && man->actionState == kManStanding)
        man->StartLeg(kViewX + int32_t(SharedRandom(800)), kViewY + int32_t(SharedRandom(600)));
    }
  }

 private:
  KeptState kept_;
  TempDir dir_;
};

void RunCrowdedFrames(benchmark::State& state, const Crowd& crowd) {
  CrowdedMap map(state, crowd);
  Twb_MapCtrl& view = *MapCtrl;
  int64_t entries = 0;
  for (auto _ : state) {
    wb_NowTime += 20;
    CrowdedMap::KeepMenWalking();
    ManManager->Update();
    NpcManager->UpdateAll();
    view.DrawScene();
    view.DrawOverlays();
    view.DrawManIcons();
    entries += view.DrawCount();
  }
  state.counters["entries"] = double(entries) / double(state.iterations());
}
void BM_CrowdedMapFrame(benchmark::State& state) {
  RunCrowdedFrames(state, {120, 80, false});
}
BENCHMARK(BM_CrowdedMapFrame)->Unit(benchmark::kMillisecond);

void BM_FollowedMenFrame(benchmark::State& state) {
  RunCrowdedFrames(state, {200, 0, true});
}
BENCHMARK(BM_FollowedMenFrame)->Unit(benchmark::kMillisecond);

// The frame's depth-ordered draw list at its cap: 400 men with their four followers each give
// 2,000 entries, collected from the managers, put in depth order and every one drawn.
void BM_DrawListOf2000(benchmark::State& state) {
  CrowdedMap map(state, {400, 0, true});
  Twb_MapCtrl& view = *MapCtrl;
  for (auto _ : state) view.DrawScene();
  state.counters["entries"] = double(view.DrawCount());
  state.SetItemsProcessed(int64_t(state.iterations()) * view.DrawCount());
}
BENCHMARK(BM_DrawListOf2000)->Unit(benchmark::kMicrosecond);

}  // namespace
