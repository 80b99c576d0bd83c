// The frames of the self-created arts' light stages on the generated pictures, against the
// 20 ms frame (share_of_20ms): the light preview (its scenery, the creator and his partner with
// their bars, the three target figures and four light parts of 24 frames in all, drawn and
// stepped) and the light builder (an art offering 64 lights: the screen, the title, four filled
// slots, the sixteen cells and a dragged light).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "base/now_time.h"
#include "bench/kept_state.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/sprites/mainrole.h"
#include "gfx/wb_file.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/font_face.h"
#include "tools/make_content/light_pictures.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/sprite_archives.h"
#include "windows/skills/light_builder.h"
#include "windows/skills/light_preview.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kStageOwnId = 4000, kStagePartnerId = 5000;
constexpr uint32_t kStageFrameMs = 20;

// The generated light pictures, role sprites and scenery in a data root of their own.
class LightStageData {
 public:
  LightStageData() {
    const OutputFolder folder(dir_.Path());
    FontFace face(kCjkFontPath, kOutlineFace);
    WriteLightArchives(folder, face);
    WriteRoleFolder(folder);
    folder.Write("Pic\\SceneBG.mrg", MrgWriter().Add("g10002", LightStageScenery()).Build());
    DataRoot = dir_.Path();
    CreateFramePictures();
    SceneCtrl.Create();
  }

 private:
  TempDir dir_;
};

void ReportFrameShare(benchmark::State& state) {
  state.counters["share_of_20ms"] = benchmark::Counter(
      0.020, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_LightPreviewFrame(benchmark::State& state) {
  KeptState kept(state);
  LightStageData data;
  MainRole.Create();
  Twb_Role& role = wb_Role1.Create();
  role.SetRoleId(kStageOwnId);
  role.qiMax = 400;
  role.qi = 300;
  PlayerManager.Create();
  ManManager.Create(kStageOwnId).AddOwnMan();
  ManManager->AddMan(kStagePartnerId);
  wb_NowTime = 1000;
  TTAL_EditLight& preview = LightEditor.Create();
  preview.Load(kStageOwnId, kStagePartnerId, {1, 2, 3, 4}, "", true);
  for (auto _ : state) {
    wb_NowTime += kStageFrameMs;
    preview.DrawScene();
    preview.Step();
    if (preview.pose == TTAL_EditLight::kEnded) preview.Replay();
    benchmark::DoNotOptimize(FramePic->Pixels[0]);
  }
  ReportFrameShare(state);
}
BENCHMARK(BM_LightPreviewFrame)->Unit(benchmark::kMicrosecond);

void BM_LightBuilderFrame(benchmark::State& state) {
  KeptState kept(state);
  LightStageData data;
  wb_NowTime = 1000;
  TVorn_BuildLight& builder = LightBuilder.Create();
  builder.rowCount = 8;
  for (int32_t slot = 1; slot <= TVorn_BuildLight::kSlots; ++slot) {
    const Rect cell = TVorn_BuildLight::CellSquare(slot);
    const Rect target = TVorn_BuildLight::SlotSquare(slot);
    builder.MouseDown(0, cell.left + 1, cell.top + 1);
    builder.MouseUp(0, target.left + 1, target.top + 1);
  }
  builder.MouseDown(0, TVorn_BuildLight::CellSquare(9).left + 1, 300);
  builder.MouseMove(400, 200);
  for (auto _ : state) {
    wb_NowTime += kStageFrameMs;
    builder.Tick();
    builder.Draw();
    benchmark::DoNotOptimize(FramePic->Pixels[0]);
  }
  ReportFrameShare(state);
}
BENCHMARK(BM_LightBuilderFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
