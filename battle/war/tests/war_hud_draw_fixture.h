// The war HUD drawn into the headless display: fixture pictures of their own colours under the
// HUD's names, the own man on a war map, hero kind 8 in place 3 as the own hero.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/war/dota_tables.h"
#include "battle/war/war_hud_form.h"
#include "battle/war/war_hud_state.h"
#include "gfx/display_surfaces.h"
#include "tests/support/port_layers.h"
#include "ui/ports/items_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/shell_port.h"
#include "ui/tests/kit_fixture.h"

// Fakes the ports behind the HUD and builds one fixed scene for the drawing tests. SetUp prepares
// the base display, opens the pictures, installs the fakes, fills the hero tables and calls
// ShowWarHud last. A test then picks the viewed hero, moves the pointer and draws a frame,
// changing the map through men and reading recorded calls from items. The members men, items and
// hud are borrowed pointers: the fakes are handed over to the port layer, and the state belongs to
// the global WarHud.
class WarHudOwnMan final : public MenPort {
 public:
  // The answer is built afresh at each call, so a test that changes map between two frames is seen
  // by the next one. The id has to equal kOwnId, or the hero in the fixture would not be the own
  // man's.
  OwnManPlace OwnMan() const override { return {.id = 10001, .map = map}; }
  int32_t map = 17001;
};

class WarHudShell final : public ShellPort {
 public:
  std::string InputMethodName() const override { return "Ime"; }
};

class WarHudItemInfo final : public ItemsPort {
 public:
  void ShowItemInfo(uint16_t item, uint16_t value, int32_t price, int32_t x, int32_t y,
                    uint8_t count) override {
    // Repeated calls are appended as well, so the size of shown tells a pop-up opened once from
    // one opened again on every frame.
    shown.push_back({item, value, price, x, y, count});
  }
  void HideItemInfo() override { ++hidden; }
  struct Shown {
    uint16_t item, value;
    int32_t price, x, y;
    uint8_t count;
    bool operator==(const Shown&) const = default;
  };
  std::vector<Shown> shown;
  int32_t hidden = 0;
};

namespace war_hud_colours {
inline constexpr uint16_t kBackground = 0x0010, kMinimapFrame = 0x2945, kMinimap = 0x0340;
inline constexpr uint16_t kMarkOne = 0x07FF, kOtherMarks = 0x001F;
inline constexpr uint16_t kBarLeft = 0x4000, kBarRight = 0x6000;
// The icons, buttons and class pictures count up from these bases, such as kButtons to kButtons +
// 5, so the gaps between bases must stay wider than the runs.
inline constexpr uint16_t kItemIcon5 = 0xF81F, kSkillIcons = 0xA000, kShade = 0x3186,
                          kReady = 0xFC00, kButtons = 0x8000, kJungle = 0x0200, kRoom = 0x0400,
                          kClass = 0x5000;
inline constexpr uint16_t kWhite = 0xFFFF, kYellow = 0xFFE0, kGreen = 0x07E0, kRed = 0xF800;
}  // namespace war_hud_colours

class WarHudTest : public KitDrawTest {
 protected:
  static constexpr int32_t kPlace = 3, kKind = 8, kOwnId = 10001;

  void SetUp() override {
    using namespace war_hud_colours;
    KitDrawTest::SetUp();
    OpenPictures({{"war19_01", 800, 156, kBackground},
                  {"war19_05", 82, 172, kMinimapFrame},
                  {"Dota112", 60, 150, kMinimap},
                  {"DotaGroup", 84, 12, kMarkOne, {}, 12, kOtherMarks},
                  {"war19_02", 185, 17, kBarLeft, {}, 100, kBarRight},
                  {"war19_04", 185, 17, kBarLeft, {}, 100, kBarRight},
                  {"war19_03", 185, 17, kBarLeft, {}, 100, kBarRight},
                  {"Dthing5", 14, 14, kItemIcon5},
                  {"Dota64", 36, 36, kSkillIcons},
                  {"Dota65", 36, 36, kSkillIcons + 1},
                  {"Dota66", 36, 36, kSkillIcons + 2},
                  {"Dota67", 36, 36, kSkillIcons + 3},
                  {"Dota49", 36, 36, kShade},
                  {"Dota116", 36, 38, kReady, {2, 2, 34, 36}},
                  {"Dota50", 36, 36, kButtons},
                  {"Dota114", 36, 36, kButtons + 1},
                  {"Dota53", 36, 36, kButtons + 2},
                  {"Dota51", 36, 36, kButtons + 3},
                  {"Dota52", 36, 36, kButtons + 4},
                  {"Dota113", 36, 36, kButtons + 5},
                  {"Dota_Jm", 193, 130, kJungle},
                  {"Dota_J7", 37, 37, kRoom},
                  {"Dota54", 40, 40, kClass},
                  {"Dota55", 40, 40, kClass + 1},
                  {"Dota56", 40, 40, kClass + 2}});
    men = &LayerAnswer<MenPort>(std::make_unique<WarHudOwnMan>());
    LayerAnswer<ShellPort>(std::make_unique<WarHudShell>());
    items = &LayerAnswer<ItemsPort>(std::make_unique<WarHudItemInfo>());
    // Hero kinds count from 1 and the table from 0, so kind 8 is entry 7.
    DotaHeroKind& kind = Dota().DotaHeroDef[kKind - 1];
    kind.Name = "Hero8";
    kind.HeroClass = 2;
    kind.AttackRange = 4;
    for (int32_t s = 1; s <= 4; ++s)
      for (int32_t v = 1; v <= 5; ++v) {
        // The values differ by skill and level so that a mixed-up index shows. Skill 2 at level 3
        // gets id 4080, cost 30, range 4, needed level 5 and area 32.
        DotaSkillDef& def = kind.Skills[size_t(s - 1)][size_t(v - 1)];
        def.SkillId = 4078 + s;
        def.SkillName = "Skill" + std::to_string(s);
        def.SkillType = s == 4 ? 1 : 2;
        def.ForceCost = uint16_t(10 * v);
        def.Range = uint8_t(2 + s);
        def.Cooldown = 10;
        def.NeedLevel = uint8_t(2 * v - 1);
        def.CastValue = uint8_t(s % 4);
        def.AreaSize = 10 * v + s;
      }
    // A kind owns 20 notes, five levels for each of four skills. Skill 2 at level 3 of kind 8
    // lands on 140 + 5 + 2 = 147 and reads "Note2.3".
    for (int32_t s = 1; s <= 4; ++s)
      for (int32_t v = 1; v <= 5; ++v)
        Dota().DotaNotes[size_t((kKind - 1) * 20 + (s - 1) * 5 + v - 1)] =
            "Note" + std::to_string(s) + "." + std::to_string(v);
    DotaHero& hero = DotaHeroAt(kPlace);
    hero.FighterId = kOwnId;
    hero.HeroKind = kKind;
    hero.Level = 1;
    ShowWarHud();
    // Taken after ShowWarHud, which makes the state. The pointer is stale once the HUD is freed,
    // so a test that frees it must go through WarHud from then on.
    hud = WarHud.get();
  }

  // The own hero viewed with its skills.
  void ViewOwnHero() {
    // FillSkillPlaces is given nothing but the HUD, so the hero has to be set before the call.
    hud->ViewHero = hud->OwnHero = kPlace;
    FillSkillPlaces(*hud);
  }
  DotaHero& Hero() { return DotaHeroAt(kPlace); }

  // The surface is not cleared here: a test that draws several frames fills it first, or text from
  // an earlier frame could satisfy the check.
  void FrameAt(int32_t x, int32_t y) {
    MoveMouse(x, y);
    Frame();
  }
  WarHudOwnMan* men = nullptr;
  WarHudItemInfo* items = nullptr;
  WarHudState* hud = nullptr;
};
