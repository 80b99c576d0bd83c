// What a player sees of the war HUD: the background alone without a viewed hero, the hero's
// name, level, attributes and bars, its effect icons, the minimap marks, the skill bar with its
// cool-downs and the learn choices.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "base/globals.h"
#include "base/now_time.h"
#include "battle/engine/battle_state.h"
#include "battle/war/tests/war_hud_draw_fixture.h"
#include "ui/wb_menu.h"

namespace {

using namespace war_hud_colours;

class WarHudDisplayTest : public WarHudTest {};

TEST_F(WarHudDisplayTest, WithoutAViewedHeroOnlyTheBackgroundShows) {
  SetMapMark(*hud, 777, 87, 83, 17001);
  PlaceMapMark(*hud, 1);
  Hero().Gold = 1234;
  Frame();
  auto expected = Blank(0);
  expected->Fill(Rect{0, 444, 800, 600}, kBackground);
  EXPECT_EQ(DifferingPixels(*expected), 0);
  ViewOwnHero();
  Frame();
  EXPECT_GT(DifferingPixels(*expected), 0) << "a viewed hero shows more";
}

TEST_F(WarHudDisplayTest, TheHerosNameLevelAndAttributes) {
  ViewOwnHero();
  Hero().Level = 7;
  Hero().BaseAttr = {12, 18, 5, 21, 22, 23};
  Hero().AttrBonus = {3, 0, -2, 4, 0};
  Hero().Gold = 1234;
  Frame();
  EXPECT_TRUE(ShowsText("Hero8  Lv:7", kWhite, 328, 466));
  EXPECT_EQ(Count(250, 466, Rect{0, 0, 72, 16}, kRed), 0) << "the own hero is not watched";
  EXPECT_TRUE(ShowsText("伤害:", kYellow, 291, 490));
  EXPECT_TRUE(ShowsText("12~18", kWhite, 296, 506));
  EXPECT_TRUE(ShowsText("+3", kGreen, 296 + 5 * 8, 506)) << "a positive bonus right after the value";
  EXPECT_TRUE(ShowsText("5", kWhite, 296, 546));
  EXPECT_FALSE(ShowsText("+0", kGreen, 304, 546));
  // The lines on the right stand 14 pixels apart: only their top rows are compared.
  EXPECT_TRUE(ShowsText("21", kWhite, 433, 504));
  EXPECT_EQ(Count(449, 504, Rect{0, 0, 24, 12}, kGreen), 0) << "a negative bonus is not shown";
  EXPECT_GT(Count(449, 532, Rect{0, 0, 16, 12}, kGreen), 0);
  EXPECT_GT(Count(428, 546, Rect{0, 0, 40, 12}, kYellow), 0);
  EXPECT_TRUE(ShowsText("23", kWhite, 433, 560));
  EXPECT_TRUE(ShowsText("1234", kYellow, 58, 485));
  EXPECT_TRUE(ShowsText("状态:", kYellow, 266, 572));
  EXPECT_TRUE(ShowsText("Ime", kWhite, 170, 484));
  EXPECT_EQ(Count(506, 392, Rect{0, 0, 40, 40}, kClass + 1), 40 * 40) << "class 2's picture";
  for (const uint8_t heroClass : {0, 4}) {
    Dota().DotaHeroDef[kKind - 1].HeroClass = heroClass;
    BackSurface->Fill(0);
    Frame();
    for (uint16_t c = 0; c < 3; ++c)
      EXPECT_EQ(Count(506, 392, Rect{0, 0, 40, 40}, uint16_t(kClass + c)), 0) << int(heroClass);
  }

  // Another hero watched: the own one keeps its place, the watch mark shows.
  DotaHeroAt(5) = Hero();
  DotaHeroAt(5).Level = 1;
  hud->ViewHero = 5;
  Frame();
  EXPECT_TRUE(ShowsText("(锁定观看", kRed, 250, 466)) << "its last byte lies under the name";
  EXPECT_TRUE(ShowsText("Lv:1", kWhite, 328 + 7 * 8, 466));
}

// Each bar fills 185 x value / maximum pixels from the right end of its picture; a maximum of 0
// gives an empty bar, a value above it a full one.
TEST_F(WarHudDisplayTest, BarsFillByTheirValues) {
  ViewOwnHero();
  const struct {
    int32_t value, maximum, filled;
  } cases[] = {{0, 100, 0},       {50, 0, 0},    {-5, 100, 0},   {37, 185, 37},
               {100, 100, 185},   {150, 100, 185}, {1, 2, 92},
               {20000000, 40000000, 92}};
  for (const auto& c : cases) {
    BackSurface->Fill(0);
    Hero().Life = c.value;
    Hero().MaxLife = c.maximum;
    Hero().Experience = c.value;
    Hero().NextExperience = c.maximum;
    Hero().InnerForce = c.value;
    Hero().MaxInnerForce = c.maximum;
    Frame();
    for (const int32_t y : {512, 540, 566}) {
      const Rect bar{0, y, 203, y + 17};
      const int32_t right = Count(0, 0, bar, kBarRight), left = Count(0, 0, bar, kBarLeft);
      EXPECT_EQ(right + left, 17 * c.filled) << c.value << "/" << c.maximum << " at " << y;
      EXPECT_EQ(right, 17 * std::min(c.filled, 85)) << "the right end first";
      if (c.filled > 0) EXPECT_NE(Pixel(18, y), 0) << "drawn from x 18";
    }
  }
}

// The item effects 32300, 32301, 32308 and 32309 have no icon: the next one takes the first place.
TEST_F(WarHudDisplayTest, UnshownItemEffectsLeaveNoIconAndNoGap) {
  ViewOwnHero();
  Hero().EffectIcons = {{{2, 32300, 5}, {2, 32301, 6}, {2, 32308, 7}, {2, 32309, 9}, {2, 32205, 10}}};
  RebuildEffectIcons(*hud, kPlace);
  Frame();
  EXPECT_EQ(Count(289, 554, Rect{0, 0, 14, 14}, kItemIcon5), 14 * 14) << "first place";
  EXPECT_EQ(Count(0, 0, Rect{0, 444, 800, 600}, kItemIcon5), 14 * 14) << "one icon only";

  // A skill effect comes before the item effects.
  Hero().EffectIcons[5] = {1, 4080, 0};
  RebuildEffectIcons(*hud, kPlace);
  BackSurface->Fill(0);
  Frame();
  EXPECT_EQ(Pixel(289, 554), kSkillIcons + 1);
  EXPECT_EQ(Count(303, 554, Rect{0, 0, 14, 14}, kItemIcon5), 14 * 14);

  // Twelve places at most: a thirteenth icon is left out.
  hud->EffectCount = 6;
  hud->EffectPics = {2, 2, 2, 2, 2, 2};
  hud->ItemEffectCount = 7;
  hud->ItemEffectPics = {1, 1, 1, 1, 1, 1, 5};
  BackSurface->Fill(0);
  Frame();
  EXPECT_EQ(Count(0, 0, Rect{0, 444, 800, 600}, kItemIcon5), 0) << "the thirteenth icon";
  hud->ItemEffectCount = 6;
  hud->ItemEffectPics = {1, 1, 1, 1, 1, 5};
  Frame();
  EXPECT_EQ(Count(275 + 14 * 12, 554, Rect{0, 0, 14, 14}, kItemIcon5), 14 * 14) << "the twelfth";
}

// The counts of the item places (their icons are the item pictures' database's).
TEST_F(WarHudDisplayTest, ItemPlacesShowTheirCounts) {
  ViewOwnHero();
  Hero().Items = {{{5001, 3}, {5002, 0}, {0, 0}, {0, 0}, {5005, 7}, {5006, 12}}};
  Frame();
  EXPECT_TRUE(ShowsText("3", kYellow, 539, 501));
  EXPECT_EQ(Count(575, 501, Rect{0, 0, 16, 16}, kYellow), 0) << "no count 0";
  EXPECT_TRUE(ShowsText("7", kYellow, 575, 548));
  EXPECT_TRUE(ShowsText("12", kYellow, 611, 548));
}

TEST_F(WarHudDisplayTest, AMinimapMarkShowsOnTheThreeMinimapMaps) {
  ViewOwnHero();
  for (const int32_t map : {17001, 17090}) {
    men->map = map;
    hud->MapMarks = {};
    ASSERT_EQ(SetMapMark(*hud, 777, 87, 83, 17001), 1);
    PlaceMapMark(*hud, 1);
    ASSERT_EQ(SetMapMark(*hud, 778, 19, 43, 17001), 2);
    PlaceMapMark(*hud, 2);
    BackSurface->Fill(0);
    Frame();
    const bool minimap = map == 17001;
    EXPECT_EQ(Count(779, 159, Rect{0, 0, 12, 12}, kMarkOne) == 144, minimap) << map;
    EXPECT_EQ(Count(719, 119, Rect{0, 0, 12, 12}, kOtherMarks) == 144, minimap)
        << "mark 2 cut from the strip's second place";
    EXPECT_EQ(Pixel(791, 159) == kMarkOne, false);
    EXPECT_EQ(Pixel(718, 0) == kMinimapFrame, minimap);
    EXPECT_EQ(Pixel(729 + 30, 19 + 20) == kMinimap, minimap);
  }
}

TEST_F(WarHudDisplayTest, TheJungleMapShowsTheRoomInAWarBattle) {
  ViewOwnHero();
  men->map = 17128;
  Frame();
  EXPECT_NE(Pixel(610, 3), kJungle) << "no kind-19 battle";
  BattleState.Create().BattleKind = 19;
  hud->ClickMode = WarHudState::kWaiting;
  Frame();
  EXPECT_EQ(Pixel(610, 3), kJungle);
  EXPECT_EQ(Count(763, 47, Rect{0, 0, 37, 37}, kRoom), 37 * 37);
}

TEST_F(WarHudDisplayTest, TheSkillBarShowsLearnedSkillsWithTheirCoolDowns) {
  ViewOwnHero();
  Hero().SkillPoints = 2;
  hud->SkillPlaces[0].LearnedLevel = 1;
  hud->SkillPlaces[1].LearnedLevel = 2;
  hud->SkillPlaces[3].LearnedLevel = 1;
  wb_NowTime = 100000;
  hud->SkillPlaces[0].LastUse = 100000 - 2500;  // a quarter of 10 s gone
  hud->SkillPlaces[1].LastUse = 100000 - 10001;
  hud->SkillPlaces[3].def.Cooldown = 0;  // a passive skill without a cool-down
  Frame();
  EXPECT_EQ(Pixel(643, 482), kButtons) << "the attack button";
  EXPECT_EQ(Pixel(681, 482), kButtons + 1);
  EXPECT_EQ(Pixel(719, 482), kButtons + 2);
  EXPECT_EQ(Pixel(757, 482), kButtons + 3);
  EXPECT_TRUE(ShowsText("2", kWhite, 781, 502));
  EXPECT_EQ(Count(645, 528, Rect{0, 0, 36, 36}, kShade), 36 * 27) << "three quarters left";
  EXPECT_EQ(Pixel(681 + 1, 529), kReady) << "cooled down";
  EXPECT_EQ(Pixel(681 + 5, 540), kSkillIcons + 1);
  EXPECT_EQ(Count(719, 528, Rect{0, 0, 38, 40}, kSkillIcons + 2), 0) << "not learned";
  EXPECT_EQ(Pixel(757 + 5, 540), kSkillIcons + 3);
  EXPECT_NE(Pixel(757 + 1, 529), kReady) << "a passive skill without a cool-down has no frame";

  // Family-B maps leave the attack button out.
  men->map = 17011;
  BackSurface->Fill(0);
  Frame();
  EXPECT_NE(Pixel(643, 482), kButtons);
  EXPECT_EQ(Pixel(681, 482), kButtons + 1);
}

TEST_F(WarHudDisplayTest, LearnModeGreysTheLevelsTheHeroHasNotReached) {
  ViewOwnHero();
  Hero().Level = 3;
  hud->LearnMode = 1;
  FillSkillPlace(*hud, 2, 3);  // needs level 5
  FillSkillPlace(*hud, 3, 2);  // needs level 3
  Frame();
  EXPECT_EQ(Pixel(643, 530), kButtons + 4);
  EXPECT_EQ(Pixel(757, 530), kButtons + 5);
  EXPECT_EQ(Pixel(643 + 5, 482 + 5), kSkillIcons);
  EXPECT_EQ(Pixel(719 + 5, 482 + 5), kSkillIcons + 2);
  const uint16_t grey = uint16_t(((kSkillIcons + 1) >> 1 & 0x7BEF) + (0x8410 >> 1 & 0x7BEF));
  EXPECT_EQ(Count(681, 482, Rect{0, 0, 36, 36}, grey), 36 * 36);
  EXPECT_NE(Pixel(681, 482), kButtons + 1) << "no command buttons in learn mode";
}

}  // namespace
