// The war HUD's state operations the message handlers share: skill places from the viewed
// hero, the minimap marks taken and placed.
#include "battle/war/war_hud_state.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/errors.h"
#include "base/globals.h"
#include "battle/war/dota_tables.h"
#include "tests/support/port_layers.h"
#include "ui/ports/men_port.h"

namespace {

class WarHudMap : public MenPort {
 public:
  OwnManPlace OwnMan() const override { return {.id = 10001, .map = map}; }
  int32_t map = 17001;
};

class WarHudStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    men = &LayerAnswer<MenPort>(std::make_unique<WarHudMap>());
    for (size_t s = 0; s < 4; ++s)
      for (size_t v = 0; v < 5; ++v) {
        DotaSkillDef& def = Dota().DotaHeroDef[7].Skills[s][v];
        def.SkillId = int32_t(4079 + s);
        def.NeedLevel = uint8_t(2 * v + 1);
      }
    DotaHero& hero = DotaHeroAt(3);
    hero.HeroKind = 8;
    hero.SkillLevels = {2, 0, 5, 1};
    hud.ViewHero = 3;
  }
  void TearDown() override { FreeAllGlobals(); }
  WarHudMap* men = nullptr;
  WarHudState hud;
};

TEST_F(WarHudStateTest, SkillPlacesComeFromTheViewedHerosKind) {
  hud.SkillPlaces[2].LastUse = 777;
  FillSkillPlaces(hud);
  for (size_t s = 0; s < 4; ++s) {
    EXPECT_EQ(hud.SkillPlaces[s].def.SkillId, int32_t(4079 + s));
    EXPECT_EQ(hud.SkillPlaces[s].def.NeedLevel, 1);
    EXPECT_EQ(hud.SkillPlaces[s].Picture, int32_t(1 + s));
  }
  EXPECT_EQ(hud.SkillPlaces[0].LearnedLevel, 2);
  EXPECT_EQ(hud.SkillPlaces[2].LearnedLevel, 5);
  EXPECT_EQ(hud.SkillPlaces[2].LastUse, 777u);
  FillSkillPlace(hud, 3, 5);
  EXPECT_EQ(hud.SkillPlaces[2].def.NeedLevel, 9);
  men->map = 17100;
  FillSkillPlaces(hud);
  EXPECT_EQ(hud.SkillPlaces[0].Picture, -1);
  EXPECT_THROW(FillSkillPlace(hud, 5, 1), RangeError);
  EXPECT_THROW(FillSkillPlace(hud, 1, 6), RangeError);
  hud.ViewHero = 0;
  EXPECT_THROW(FillSkillPlaces(hud), RangeError);
}

TEST_F(WarHudStateTest, AFighterKeepsItsMarkAndAnEighthFindsNone) {
  for (int32_t id = 1; id <= 7; ++id) EXPECT_TRUE(SetMapMark(hud, id, id, id, 17001));
  EXPECT_FALSE(SetMapMark(hud, 8, 1, 1, 17001));
  EXPECT_TRUE(SetMapMark(hud, 4, 40, 41, 17002));
  EXPECT_EQ(hud.MapMarks[3].row, 40);
  EXPECT_EQ(hud.MapMarks[3].column, 41);
  EXPECT_EQ(hud.MapMarks[3].map, 17002);
  hud.MapMarks[5].id = 0;
  EXPECT_TRUE(SetMapMark(hud, 8, 1, 1, 17001));
  EXPECT_EQ(hud.MapMarks[5].id, 8);
}

TEST_F(WarHudStateTest, MarksArePlacedOnTheMinimapOfTheirMap) {
  const struct {
    int32_t map, row, column, x, y;
  } cases[] = {{17001, 87, 83, 779, 159},
               {17002, 97, 86, 789, 119},
               {17003, 16, 47, 729, 19},
               {17001, 0, 0, 719 - 64, 119 - 11},
               {17090, 50, 50, -5, -6}};
  for (const auto& c : cases) {
    hud.MapMarks[0] = {1, c.row, c.column, c.map, -5, -6};
    PlaceMapMark(hud, 1);
    EXPECT_EQ(hud.MapMarks[0].screenX, c.x) << c.map;
    EXPECT_EQ(hud.MapMarks[0].screenY, c.y) << c.map;
  }
  EXPECT_THROW(PlaceMapMark(hud, 8), RangeError);
}

}  // namespace
