// The battle frame's fighter part on a full field against the 20 ms frame (share_of_20ms): the
// depth list of 500 fighters and 2,500 layout pieces built and ordered, then every fighter's
// labels drawn into the frame picture in the real fonts while Ctrl is held (name, two status
// lines, life text, life bar); and the whole frame (DrawBattle) on that field with Ctrl held.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/tests/battle_field_fixture.h"
#include "battle/stage/battle_screen.h"
#include "battle/stage/depth_order.h"
#include "battle/stage/fighter_labels.h"
#include "battle/stage/frame_canvas.h"
#include "battle/stage/segment_bar.h"
#include "bench/full_field_pieces.h"
#include "bench/kept_state.h"
#include "bench/text_screen.h"
#include "gfx/sprites/frame_pics.h"
#include "tests/support/temp_dir.h"
#include "ui/ports/housing_port.h"

namespace {

constexpr uint8_t kGrid = 250;

// A zone battle on a 251 x 251 field: 250 players and 250 NPCs spread over the screen, each
// named, wounded and under two statuses, the 2,500 layout pieces over the field's buildings,
// the fonts loaded and Ctrl held.
class LabelledField {
 public:
  explicit LabelledField(benchmark::State& state) : kept_(state) {
    DataRoot = dir_.Path();
    SetUpTextScreen(dir_);
    FramePic.Create().SetSize(800, 600);
    stage_ = &BattleScreen.Create();
    GiveGreyChipSets(*stage_);
    stage_->TrackedNpcs.fill(-1);
    fight_ = &BattleState.Adopt(MakeOpenField(kGrid));
    fight_->BattleKind = 5;
    fight_->CtrlHeld = 1;
    for (int32_t i = 0; i < BattleFighters::kSlots; ++i) {
      for (Human* h : {&fight_->Players[size_t(i)], &fight_->Npcs[size_t(i)]}) {
        h->InUse = 1;
        h->PosX = (i * 37) % 800 - 130;
        h->PosY = (i * 53) % 500;
        h->Life = 300 + i;
        h->MaxLife = 1000;
        h->Camp = uint8_t(1 + i % 2);
        h->Statuses[1] = h->Statuses[3] = 5;
      }
      Human& player = fight_->Players[size_t(i)];
      player.ManId = 4000 + i;
      player.Name = "玩家" + std::to_string(i);
      Human& npc = fight_->Npcs[size_t(i)];
      npc.NpcKind = 30100;
      npc.ManId = BattleFighters::kNpcIdBase + i * 100000 + 30100;
      npc.Name = "山贼" + std::to_string(i);
    }
    fight_->PlayerCount = fight_->NpcCount = BattleFighters::kSlots;
    fight_->RebuildFighterList();
    layout_ = StandLayoutPieces(*fight_, kGrid);
  }

  TLUMEK& stage() { return *stage_; }
  TLUMEK_Fight& fight() { return *fight_; }
  const std::vector<HeadquartersListEntry>& layout() const { return layout_; }

 private:
  KeptState kept_;
  TempDir dir_;
  TLUMEK* stage_ = nullptr;
  TLUMEK_Fight* fight_ = nullptr;
  std::vector<HeadquartersListEntry> layout_;
};

void ShareOf20Ms(benchmark::State& state) {
  state.counters["share_of_20ms"] = benchmark::Counter(
      0.020, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The red of the life texts in the frame picture: the labels are really drawn.
double RedPixels() {
  return double(std::count(FramePic->Pixels, FramePic->Pixels + 800 * 600, uint16_t(0xF800)));
}

void BM_DepthListAndLabelsFullField(benchmark::State& state) {
  LabelledField field(state);
  for (auto _ : state) {
    BuildDrawList(field.fight(), field.layout());
    DrawFighterLabels(field.stage(), field.fight(), FrameCanvas(), CurrentLabelFacts(),
                      DrawSegmentBar);
    benchmark::DoNotOptimize(FramePic->Pixels[0]);
  }
  state.counters["red label pixels"] = RedPixels();
  ShareOf20Ms(state);
}
BENCHMARK(BM_DepthListAndLabelsFullField)->Unit(benchmark::kMillisecond);

// The layout pieces come from the housing answers, which a benchmark does not have: the frame
// stands the 500 fighters and every other step of the full field.
void BM_DrawBattleFrameLabelledField(benchmark::State& state) {
  LabelledField field(state);
  field.fight().PendingCommand = 2;
  for (int32_t row = 0; row <= kGrid; ++row)
    for (int32_t column = 0; column <= kGrid; ++column)
      field.fight().CellRecordAt(row, column).RangeMark = uint8_t((row + column) % 3 == 0);
  for (auto _ : state) {
    field.stage().DrawBattle();
    benchmark::DoNotOptimize(FramePic->Pixels[0]);
  }
  state.counters["red label pixels"] = RedPixels();
  ShareOf20Ms(state);
}
BENCHMARK(BM_DrawBattleFrameLabelledField)->Unit(benchmark::kMillisecond);

}  // namespace
