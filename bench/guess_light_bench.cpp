// A frame of the festival map 2808 with its 20 riddle lanterns against the 20 ms frame
// (share_of_20ms): the view sweeping along the lantern path, the lanterns in the view queued
// into the map's draw list, all 20 drawn (frame step, picture, glow marker) and hit-tested
// under the mouse, and the hovered lantern's riddle, answer, solver and prize texts drawn; the
// roadside NPC talk window stands open over it, drawn by the window manager each frame. And a
// frame of the same map with its 36 wish lanterns, every one holding a wish: those in the view
// queued, all drawn (frame step, strip, glow) and hit-tested by pixel under the mouse, and every
// lantern's wisher label drawn.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "base/now_time.h"
#include "bench/kept_state.h"
#include "bench/text_screen.h"
#include "features/events/guess_light_handler.h"
#include "features/events/npc_talk.h"
#include "features/society/lanterns/wish_light_handler.h"
#include "gfx/cache_pic_db.h"
#include "gfx/mouse_over.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/riddle_lanterns.h"
#include "tools/make_content/talk_pictures.h"
#include "ui/wb_menu.h"
#include "world/men/man_manager.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kLanternOwnId = 4100;
constexpr uint32_t kLanternFrameMs = 20;

// Four glow kinds of two frames, as the map's markers use them.
std::string LanternMaskArchive() {
  MrgWriter masks;
  for (int kind = 1; kind <= 4; ++kind) {
    for (int frame = 0; frame < 2; ++frame) {
      const int size = 32 + 16 * kind;
      Canvas glow(size, size);
      glow.Ellipse(size / 2.0, size / 2.0, size / 2.0, size / 2.0, Rgb{255, 244, 200}, 60);
      masks.Add("mask" + std::to_string(kind) + std::to_string(frame), PlainEntry(glow));
    }
  }
  return masks.Build();
}

// Map 2808 on screen with the own man on it: the lantern and glow pictures (and the menu
// archive's other pictures `more` adds), the frame pictures, the scene and the map control.
void SetUpLanternMap(const TempDir& dir, void (*more)(MrgWriter&)) {
  DataRoot = dir.Path();
  SetUpTextScreen(dir);
  MrgWriter menu;
  AddZodiacLanternPictures(menu);
  if (more) more(menu);
  dir.Write("pic/menu.mrg", menu.Build());
  dir.Write("pic/mask.mrg", LanternMaskArchive());
  CreateCachePicDB(2, 2);
  CreateFramePictures();
  LoadMaskPics();
  SceneCtrl.Create().mapNumber = FestivalLantern::kLanternMap;
  ManManager.Create(kLanternOwnId).AddOwnMan();
  GetOwnMan()->SetMap(FestivalLantern::kLanternMap);
  MapCtrl.Create();
}

void BM_RiddleLanternsFrame(benchmark::State& state) {
  KeptState kept(state);
  TempDir dir;
  dir.Write("dat/lightQAs.dat", RiddleLanternFile());
  SetUpLanternMap(dir, AddTalkWindowPictures);
  TVorn_GuessLightHandler::Create();
  MenuHandler.Create();
  constexpr uint8_t kRoadsideTalk = 6;
  NpcTalkOf(kRoadsideTalk).SetTalk("", 1);
  if (!NpcTalkWindow->Visible || MenuHandler->Modal != NpcTalkWindow.get())
    state.SkipWithError("the talk window is not open");
  std::string questions;
  for (uint16_t n = 1; n <= 20; ++n) questions += {char(n), '\0'};
  GuessLightHandler->SetAllLights(questions);
  std::string solved{char(5)};
  solved += std::string("\x04\x10\x00\x00\x01\x00", 6);
  GuessLightHandler->LightAnswered(solved);  // lantern 5 shows all four texts
  if (GuessLightHandler->Light(1)->picture < 0 || GuessLightHandler->riddles.size() != 20)
    state.SkipWithError("the lantern pictures or riddles are missing");

  int32_t viewX = 0;
  constexpr int32_t kViewY = 300;
  int64_t queued = 0;
  for (auto _ : state) {
    wb_NowTime += kLanternFrameMs;
    viewX = (viewX + 8) % 2000;
    // The mouse rests on lantern 5's body wherever the view stands.
    const TVorn_GuessLight& fifth = *GuessLightHandler->Light(5);
    MouseX = fifth.x - viewX + 47;
    MouseY = fifth.y - kViewY + 100;
    MouseOver = nullptr;
    MapCtrl->ClearDrawList();
    GuessLightHandler->QueueVisibleLights(viewX, kViewY);
    queued += MapCtrl->DrawCount();
    for (const auto& light : GuessLightHandler->lights) light->Draw(viewX, kViewY);
    if (MouseOver) static_cast<MapDrawable*>(MouseOver)->DrawName();
    MenuHandler->FireMouseEnterLeave();
    MenuHandler->DrawAll();
    benchmark::DoNotOptimize(FramePic->Pixels[0]);
  }
  MouseOver = nullptr;
  MapCtrl->ClearDrawList();
  TVorn_GuessLightHandler::ClearLights();
  if (NpcTalkWindow) NpcTalkWindow->CloseForm();
  MenuHandler->Tick();
  state.counters["queued per frame"] = double(queued) / double(state.iterations());
  state.counters["share_of_20ms"] = benchmark::Counter(
      0.020, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RiddleLanternsFrame)->Unit(benchmark::kMicrosecond);

void BM_WishLanternsFrame(benchmark::State& state) {
  KeptState kept(state);
  TempDir dir;
  SetUpLanternMap(dir, nullptr);
  Tmev_WhishLightHandler::Create();
  for (uint8_t n = 1; n <= Tmev_WhishLightHandler::kLightCount; ++n)
    WhishLightHandler->LightLantern(n, "许愿的人" + std::to_string(n), "愿天下太平");
  if (WhishLightHandler->Light(1)->picture < 0)
    state.SkipWithError("the lantern pictures are missing");

  int32_t viewX = 0, picked = 0;
  constexpr int32_t kViewY = 300;
  int64_t queued = 0;
  for (auto _ : state) {
    wb_NowTime += kLanternFrameMs;
    viewX = (viewX + 8) % 2000;
    // The mouse rests on lantern 25's body wherever the view stands.
    const Tmev_WishLight& rested = *WhishLightHandler->Light(25);
    MouseX = rested.x - viewX + 47;
    MouseY = rested.y - kViewY + 100;
    MouseOver = nullptr;
    MapCtrl->ClearDrawList();
    WhishLightHandler->AddToDrawList(viewX, kViewY);
    queued += MapCtrl->DrawCount();
    for (const auto& light : WhishLightHandler->lights) light->Draw(viewX, kViewY);
    for (const auto& light : WhishLightHandler->lights) light->DrawName();
    picked += MouseOver != nullptr;
    benchmark::DoNotOptimize(FramePic->Pixels[0]);
  }
  MouseOver = nullptr;
  MapCtrl->ClearDrawList();
  Tmev_WhishLightHandler::ClearLights();
  if (picked == 0) state.SkipWithError("no lantern was picked");
  state.counters["queued per frame"] = double(queued) / double(state.iterations());
  state.counters["share_of_20ms"] = benchmark::Counter(
      0.020, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WishLanternsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
