// One frame of the war HUD of battle kind 19 against the 20 ms frame (share_of_20ms): the own
// hero viewed with six items, twelve effect icons, four learned skills of which two cool down,
// the minimap of map 17001 with its seven marks (the nearest of the 14 heroes and the towers),
// the command check of an attack armed while the battle is busy and a skill hint under the
// pointer, in the generated pictures and the real fonts.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "base/globals.h"
#include "base/now_time.h"
#include "battle/engine/battle_state.h"
#include "battle/war/dota_tables.h"
#include "battle/war/war_hud_form.h"
#include "battle/war/war_hud_state.h"
#include "bench/kept_state.h"
#include "bench/text_screen.h"
#include "gfx/cache_pic_db.h"
#include "gfx/display_surfaces.h"
#include "gfx/mouse_over.h"
#include "gfx/wb_file.h"
#include "tests/support/port_layers.h"
#include "tests/support/temp_dir.h"
#include "tools/make_content/font_face.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/war_hud_pictures.h"
#include "ui/ports/men_port.h"
#include "ui/wb_menu.h"

namespace {

class WarHudBenchMap final : public MenPort {
 public:
  OwnManPlace OwnMan() const override { return {.id = 10001, .map = 17001}; }
};

// The generated HUD pictures, painted once for the whole run.
const TempDir& WarHudArchive() {
  static const TempDir folder;
  static const bool written = [] {
    FontFace face(kCjkFontPath, kOutlineFace);
    WriteWarHudPictures(OutputFolder(folder.Path()), face);
    return true;
  }();
  (void)written;
  return folder;
}

class WarHudFrame {
 public:
  explicit WarHudFrame(benchmark::State& state) : kept_(state) {
    std::string archive;
    ReadArchive(archive);
    DataRoot = dir_.Path();
    SetUpTextScreen(dir_);
    dir_.Write("pic/menu9.mrg", archive);
    CreateCachePicDB(3, 2);
    MenuHandler.Create();
    LayerAnswer<MenPort>(std::make_unique<WarHudBenchMap>());
    FillWar();
    ShowWarHud();
    WarHudState& hud = *WarHud;
    hud.ViewHero = hud.OwnHero = 1;
    FillSkillPlaces(hud);
    wb_NowTime = 100000;
    for (size_t s = 0; s < 4; ++s) {
      hud.SkillPlaces[s].LearnedLevel = 2;
      hud.SkillPlaces[s].LastUse = s < 2 ? 100000 - 3000 * uint32_t(s + 1) : 0;
    }
    RebuildEffectIcons(hud, 1);
    for (int32_t place = 1; place <= DotaTables::kPlaces; ++place) {
      const DotaHero& hero = DotaHeroAt(place);
      if (const int32_t mark = SetMapMark(hud, hero.FighterId, hero.CellY, hero.CellX, 17001))
        PlaceMapMark(hud, mark);
    }
    hud.ClickMode = WarHudState::kAttackArmed;
    TLUMEK_Fight& fight = BattleState.Create();
    fight.BattleKind = 19;
    fight.CommandInProgress = 1;
    MouseX = 690;
    MouseY = 540;
  }

  void Draw() { MenuHandler->DrawAll(); }

 private:
  static void ReadArchive(std::string& archive) {
    platform::ReadWholeFile(WarHudArchive() / "pic/menu9.mrg", archive);
  }

  // Hero kinds 1..14 with four skills of family A; 14 heroes on the field with six items each.
  static void FillWar() {
    for (int32_t kind = 1; kind <= DotaTables::kPlaces; ++kind) {
      DotaHeroKind& k = Dota().DotaHeroDef[size_t(kind - 1)];
      k.Name = "英雄" + std::to_string(kind);
      k.HeroClass = uint8_t(1 + kind % 3);
      k.AttackRange = 2;
      for (size_t s = 0; s < 4; ++s)
        for (size_t v = 0; v < 5; ++v) {
          DotaSkillDef& def = k.Skills[s][v];
          def.SkillId = int32_t(4079 + (size_t(kind) * 4 + s) % 48);
          def.SkillName = "武技" + std::to_string(def.SkillId);
          def.SkillType = s == 3 ? 1 : 2;
          def.Cooldown = 10;
          def.Range = 4;
        }
      DotaHero& hero = DotaHeroAt(kind);
      hero.FighterId = 10000 + kind;
      hero.HeroKind = uint8_t(kind);
      hero.Level = 7;
      hero.Life = 700;
      hero.MaxLife = 1000;
      hero.InnerForce = 300;
      hero.MaxInnerForce = 500;
      hero.Experience = 40;
      hero.NextExperience = 100;
      hero.Gold = 1234;
      hero.BaseAttr = {20, 30, 5, 12, 13, 14};
      hero.AttrBonus = {3, 1, 2, 2, 2};
      hero.CellY = int16_t(20 + 5 * kind);
      hero.CellX = int16_t(44 + 2 * kind);
      for (size_t i = 0; i < 6; ++i) hero.Items[i] = {uint16_t(5001 + i), uint8_t(1 + i)};
      for (size_t e = 0; e < 12; ++e)
        hero.EffectIcons[e] = e < 6 ? DotaEffectIcon{1, uint16_t(4080 + e), 0}
                                    : DotaEffectIcon{2, uint16_t(32201 + e), uint8_t(e)};
    }
  }

  KeptState kept_;
  TempDir dir_;
};

void BM_WarHudFrame(benchmark::State& state) {
  WarHudFrame frame(state);
  for (auto _ : state) {
    frame.Draw();
    benchmark::DoNotOptimize(BackSurface.get());
  }
  int32_t found = 0;
  for (const int32_t picture : WarHudForm->Pictures) found += picture >= 0;
  state.counters["pictures found"] = found;
  state.counters["share_of_20ms"] = benchmark::Counter(
      0.020, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WarHudFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
