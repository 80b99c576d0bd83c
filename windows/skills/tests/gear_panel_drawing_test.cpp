// Where the item window's panel shows the gear sums: the series lines, the attack and defence
// and the ice lines move with the window's mode and its button, each in its colour.
#include <gtest/gtest.h>

#include <cstdint>

#include "gfx/back_surface.h"
#include "platform/rect.h"
#include "ui/tests/kit_fixture.h"
#include "windows/skills/high_level_skill_ops.h"
#include "world/role/own_role.h"

namespace {

constexpr int32_t kPanelX = 100, kPanelY = 50;
constexpr uint16_t kSunBlue = 0x001F, kStarGreen = 0x07E0, kAttackRed = 0xF800,
                   kDefenceYellow = 0xFFE0, kIceCyan = 0x07FF;

class GearPanelDrawingTest : public KitDrawTest {
 protected:
  void SetUp() override {
    KitDrawTest::SetUp();
    wb_Role1.Create().attr41 = 123;
    skill = &HighLevelSkillController.Create();
    skill->gearSums = {45, 1, 2, 3, 4, 56, 0, 0};
    skill->iceSums = {7, 8};
  }
  void TearDown() override {
    HighLevelSkillController.Free();
    wb_Role1.Free();
    KitDrawTest::TearDown();
  }
  void ClearBackSurface() {
    BackSurface.Free();
    BackSurface.Create(800, 600);
  }
  // A line's 16-pixel band from its place, long enough for eight characters.
  static Rect Line(int32_t x, int32_t y) { return Rect{x, y, x + 64, y + 16}; }

  Tmev_HighLevelSkill* skill = nullptr;
};

TEST_F(GearPanelDrawingTest, TheLinesStandWhereTheWindowsModeAndButtonPutThem) {
  const struct {
    uint8_t mode, button;
    Rect sunAttack, starDefence, attack, iceAttack;
  } cases[] = {
      {1, 0, Line(82, 75), Line(227, 103), Line(320, 316), Line(82, 316)},
      {2, 1, Line(82, 82), Line(227, 110), Line(320, 361), Line(82, 338)},
      {2, 0, Line(82, 338), Line(227, 366), Line(320, 361), Line(82, 110)},
  };
  for (const auto& c : cases) {
    ClearBackSurface();
    HighLevelSkillOps(*skill).DrawGearPanel(kPanelX, kPanelY, c.mode, c.button);
    ExpectColours(kPanelX, kPanelY,
                  {{"sun attack", c.sunAttack, kSunBlue, true},
                   {"star defence", c.starDefence, kStarGreen, true},
                   {"attack", c.attack, kAttackRed, true},
                   {"ice attack", c.iceAttack, kIceCyan, true}});
  }
  // The defence line stands beside the attack in every layout.
  ClearBackSurface();
  HighLevelSkillOps(*skill).DrawGearPanel(kPanelX, kPanelY, 1, 0);
  ExpectColours(kPanelX, kPanelY,
                {{"defence", Line(387, 316), kDefenceYellow, true},
                 {"no ice line there", Line(82, 110), kIceCyan, false}});
}

}  // namespace
