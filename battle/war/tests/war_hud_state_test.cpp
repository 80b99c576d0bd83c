// The war HUD's state operations the message handlers share: skill places from the viewed
// hero, the minimap marks taken and placed.
#include "battle/war/war_hud_state.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/errors.h"
#include "base/globals.h"
#include "battle/engine/battle_state.h"
#include "battle/war/dota_tables.h"
#include "tests/support/port_layers.h"
#include "ui/ports/men_port.h"

namespace {

// Answers the own man's place with a map that a test can change between calls, so that the
// map-dependent branches run without a loaded map.
class WarHudMap : public MenPort {
 public:
  OwnManPlace OwnMan() const override { return {.id = 10001, .map = map}; }
  int32_t map = 17001;
};

// Sets up the hero at place 3 with kind 8, which reads row 7 of the hero table because kinds count
// from 1. The HUD under test is a plain member, not the WarHud global, since the tested functions
// take it by reference.
class WarHudStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    men = &LayerAnswer<MenPort>(std::make_unique<WarHudMap>());
    for (size_t s = 0; s < 4; ++s)
      for (size_t v = 0; v < 5; ++v) {
        DotaSkillDef& def = Dota().DotaHeroDef[7].Skills[s][v];
        def.SkillId = int32_t(4079 + s);
        // The needed level runs 1, 3, 5, 7, 9 over the five entries, so an assertion on it tells
        // which level's entry was copied.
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

// The learned level does not choose the entry: place 1 has learned level 2 yet shows NeedLevel 1.
// A refill must also keep LastUse, or a running cool-down would be lost.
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
  // Place and level both count from 1, so this reads Skills[2][4], whose NeedLevel is 2 * 4 + 1 =
  // 9.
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

// SetMapMark returns the mark's place from 1 to 7, or 0 when all are taken. A fighter that already
// has a mark is updated in place, and an id of 0 makes a mark free for the next newcomer.
TEST_F(WarHudStateTest, AFighterKeepsItsMarkAndAnEighthFindsNone) {
  for (int32_t id = 1; id <= 7; ++id) EXPECT_EQ(SetMapMark(hud, id, id, id, 17001), id);
  EXPECT_EQ(SetMapMark(hud, 8, 1, 1, 17001), 0);
  EXPECT_EQ(SetMapMark(hud, 4, 40, 41, 17002), 4);
  EXPECT_EQ(hud.MapMarks[3].row, 40);
  EXPECT_EQ(hud.MapMarks[3].column, 41);
  EXPECT_EQ(hud.MapMarks[3].map, 17002);
  hud.MapMarks[5].id = 0;
  EXPECT_EQ(SetMapMark(hud, 8, 1, 1, 17001), 6);
  EXPECT_EQ(hud.MapMarks[5].id, 8);
  ClearMapMark(hud, 4);
  EXPECT_EQ(hud.MapMarks[3].id, 0);
  EXPECT_EQ(hud.MapMarks[3].map, 0);
  EXPECT_EQ(SetMapMark(hud, 9, 2, 2, 17001), 4);
  EXPECT_EQ(hud.MapMarks[3].id, 9);
  // Clearing an id that holds no mark must leave the seven others alone.
  ClearMapMark(hud, 42);
  for (const WarMapMark& m : hud.MapMarks) EXPECT_NE(m.id, 0);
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
    // The screen position starts at -5, -6 so that map 17090 can show that it is left untouched.
    hud.MapMarks[0] = {1, c.row, c.column, c.map, -5, -6};
    PlaceMapMark(hud, 1);
    EXPECT_EQ(hud.MapMarks[0].screenX, c.x) << c.map;
    EXPECT_EQ(hud.MapMarks[0].screenY, c.y) << c.map;
  }
  EXPECT_THROW(PlaceMapMark(hud, 8), RangeError);
}

// Items 32300, 32301, 32308 and 32309 show no icon; other item effects show and set the own
// fighter's flag; family B's special entry sets flag 8.
TEST_F(WarHudStateTest, EffectIconsFollowTheirKinds) {
  TLUMEK_Fight& fight = BattleState.Create();
  fight.Players[0].EffectFlags[30] = 1;
  DotaHero& hero = DotaHeroAt(3);
  // Item pictures count from 32200, so 32277 gives 77, and an item's third number is the flag it
  // sets.
  hero.EffectIcons = {{{1, 4085, 0},
                       {2, 32300, 5},
                       {2, 32301, 6},
                       {2, 32308, 7},
                       {2, 32309, 9},
                       {2, 32277, 74},
                       {3, 0, 8},
                       {1, 0, 0},
                       {2, 32201, 1}}};
  const struct {
    int32_t map;
    int32_t skillPicture;  // -1: none
    bool special;
  } cases[] = {{17001, 7, false}, {17011, 4085 - 4130, true}, {17500, -1, false}};
  // The battle is kept over the three rebuilds, so flag 8, set on 17011, must be gone again on
  // 17500.
  for (const auto& c : cases) {
    men->map = c.map;
    RebuildEffectIcons(hud, 3);
    EXPECT_EQ(hud.EffectCount, c.skillPicture >= 0 ? 1 : 0) << c.map;
    if (c.skillPicture >= 0) EXPECT_EQ(hud.EffectPics[0], c.skillPicture) << c.map;
    EXPECT_EQ(hud.ItemEffectCount, 2) << c.map;
    EXPECT_EQ(hud.ItemEffectPics[0], 77) << c.map;
    EXPECT_EQ(hud.ItemEffectPics[1], 1) << c.map;
    const Human& own = fight.Players[0];
    EXPECT_EQ(own.EffectFlags[74], 1) << c.map;
    EXPECT_EQ(own.EffectFlags[1], 1) << c.map;
    for (const int flag : {5, 6, 7, 9, 30}) EXPECT_EQ(own.EffectFlags[size_t(flag)], 0) << flag;
    EXPECT_EQ(own.EffectFlags[8], c.special ? 1 : 0) << c.map;
  }
}

}  // namespace
