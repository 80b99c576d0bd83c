// Message 252's hero levels (41) and the cleared table (47).
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <memory>
#include <string>

#include "base/errors.h"
#include "base/globals.h"
#include "battle/stage/battle_screen.h"
#include "battle/war/dota_message.h"
#include "battle/war/dota_tables.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "ui/ports/men_port.h"

namespace {

class HudUpdatesOwnMan : public MenPort {
 public:
  OwnManPlace OwnMan() const override { return {.id = 10001, .map = 17001}; }
};

std::string HeroLevels(std::initializer_list<std::array<int32_t, 3>> records) {
  Bytes b;
  b.U8(41);
  for (const auto& r : records) b.I32(r[0]).U8(uint8_t(r[1])).U8(uint8_t(r[2]));
  return b.str();
}

class DotaHudUpdatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LayerAnswer<MenPort>(std::make_unique<HudUpdatesOwnMan>());
    screen = &BattleScreen.Create();
    DotaHeroAt(1).FighterId = 10001;
    DotaHeroAt(1).Level = 3;
    DotaHeroAt(2).FighterId = 10002;
    DotaHeroAt(2).Level = 3;
  }
  void TearDown() override { FreeAllGlobals(); }
  TLUMEK* screen = nullptr;
};

// The own hero up two levels in one record starts one show; another hero's rise starts none;
// an unknown id is consumed.
TEST_F(DotaHudUpdatesTest, LevelsRiseWithOneShowForTheOwnHero) {
  HandleDotaMessage(HeroLevels({{10002, 6, 2}, {55555, 9, 9}, {10001, 5, 4}}));
  EXPECT_EQ(screen->OwnOverlayFrame, 1);
  EXPECT_EQ(DotaHeroAt(1).Level, 5);
  EXPECT_EQ(DotaHeroAt(1).SkillPoints, 4);
  EXPECT_EQ(DotaHeroAt(2).Level, 6);
  HandleDotaMessage(HeroLevels({{10001, 5, 1}, {10001, 2, 0}}));
  EXPECT_EQ(screen->OwnOverlayFrame, 1);
  EXPECT_EQ(DotaHeroAt(1).Level, 2);
}

TEST_F(DotaHudUpdatesTest, AClearedTableMatchesNoLaterLevels) {
  HandleDotaMessage(std::string(1, char(47)));
  for (int32_t place = 1; place <= 14; ++place) EXPECT_EQ(DotaHeroAt(place).FighterId, 0);
  EXPECT_EQ(DotaHeroAt(1).Level, 0);
  HandleDotaMessage(HeroLevels({{10001, 5, 4}}));
  EXPECT_EQ(screen->OwnOverlayFrame, 0);
  EXPECT_EQ(DotaHeroPlace(10001), 0);
}

TEST_F(DotaHudUpdatesTest, ALevelRecordCutShortDropsTheRest) {
  const std::string whole = HeroLevels({{10002, 6, 2}, {10001, 5, 4}});
  for (size_t cut = 2; cut < whole.size(); ++cut) {
    DotaHeroAt(2).Level = 3;
    if (cut == 7) {
      HandleDotaMessage(whole.substr(0, cut));
    } else {
      EXPECT_THROW(HandleDotaMessage(whole.substr(0, cut)), RangeError) << cut;
    }
    EXPECT_EQ(DotaHeroAt(2).Level, cut >= 7 ? 6 : 3) << cut;
    EXPECT_EQ(DotaHeroAt(1).Level, 3) << cut;
  }
}

}  // namespace
