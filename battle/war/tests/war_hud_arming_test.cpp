// Each frame the HUD arms the own fighter's command by its click mode, and nothing while no hero,
// or another hero than the own one, is viewed.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>

#include "battle/engine/battle_state.h"
#include "battle/war/tests/war_hud_draw_fixture.h"
#include "world/role/own_role.h"

namespace {

class WarHudArmingTest : public WarHudTest {
 protected:
  void SetUp() override {
    WarHudTest::SetUp();
    fight = &BattleState.Create();
    fight->BattleKind = 19;
    Own().ReachShape = 77;
    // In a match battle without its turn the command runs no further than marking itself
    // started, so what the HUD armed stays to be seen.
    wb_Role1.Create().matchBattleFlag = 1;
  }
  Human& Own() { return fight->Players[0]; }
  TLUMEK_Fight* fight = nullptr;
};

TEST_F(WarHudArmingTest, NothingIsArmedWithoutTheOwnHeroInView) {
  for (const uint8_t view : {0, 5}) {
    hud->ViewHero = view;
    hud->OwnHero = kPlace;
    DotaHeroAt(5).HeroKind = kKind;
    for (const uint8_t mode : {0, 1, 3}) {
      hud->ClickMode = mode;
      hud->PendingSkill = 1;
      Frame();
      EXPECT_EQ(fight->RequestedCommand, 0) << int(view) << " mode " << int(mode);
      EXPECT_EQ(fight->PendingCommand, 0);
      EXPECT_EQ(fight->CommandInProgress, 0);
      EXPECT_EQ(Own().AttackSkill, 0);
    }
  }
}

TEST_F(WarHudArmingTest, NoOwnHeroYetArmsNothing) {
  hud->ClickMode = WarHudState::kNormal;
  EXPECT_NO_THROW(ArmWarCommand(*hud));
  EXPECT_EQ(fight->RequestedCommand, 0);
}

TEST_F(WarHudArmingTest, NormalModeRunsTheMoveCommand) {
  ViewOwnHero();
  hud->ClickMode = WarHudState::kNormal;
  fight->CommandInProgress = 1;  // the move needs no idle battle
  Frame();
  EXPECT_EQ(fight->RequestedCommand, 1);
  EXPECT_EQ(fight->PendingCommand, 1);
  EXPECT_EQ(Own().AttackSkill, 0);
  fight->CommandInProgress = 0;
  Frame();
  EXPECT_EQ(fight->CommandInProgress, 1) << "the command ran";
}

TEST_F(WarHudArmingTest, ThePlainAttackTakesTheHerosReach) {
  ViewOwnHero();
  hud->ClickMode = WarHudState::kAttackArmed;
  Frame();
  EXPECT_EQ(fight->RequestedCommand, 3);
  EXPECT_EQ(fight->CommandInProgress, 1) << "the command ran";
  EXPECT_EQ(Own().AttackSkill, 801201);
  EXPECT_EQ(Own().ReachShape, 8);
  EXPECT_EQ(Own().Reach, 4);
  EXPECT_EQ(Own().Reach2, 1);
}

TEST_F(WarHudArmingTest, ABusyBattleOrAWaitingHudArmsNothing) {
  ViewOwnHero();
  const struct {
    uint8_t mode, pending, busy;
  } cases[] = {{1, 0, 1}, {3, 2, 1}, {3, 0, 0}, {3, 5, 0}, {2, 2, 0}};
  for (const auto& c : cases) {
    hud->ClickMode = c.mode;
    hud->PendingSkill = c.pending;
    fight->CommandInProgress = c.busy;
    fight->RequestedCommand = fight->PendingCommand = 0;
    Frame();
    EXPECT_EQ(fight->RequestedCommand, 0) << int(c.mode) << " " << int(c.pending);
    EXPECT_EQ(Own().AttackSkill, 0);
    EXPECT_EQ(Own().ReachShape, 77);
  }
}

// The cast value picks the shape (2 gives 1, 3 gives 8, 0 and 1 give 4, others leave it); the
// area is the skill's at its learned level, none for the skills that strike one cell.
TEST_F(WarHudArmingTest, AnArmedSkillTakesItsPlacesValues) {
  const struct {
    uint8_t castValue;
    int32_t skill;
    uint8_t learned;
    uint8_t shape, area;
  } cases[] = {{0, 4080, 1, 4, 12},  {1, 4080, 3, 4, 32},  {2, 4080, 5, 1, 52},
               {3, 4080, 2, 8, 22},  {7, 4080, 1, 77, 12}, {2, 4089, 2, 1, 0},
               {2, 4110, 2, 1, 0},   {2, 4126, 1, 1, 0},   {2, 4091, 1, 1, 0},
               {2, 4062, 1, 1, 0},   {2, 4081, 0, 1, 12},  {2, 4081, 0, 1, 14}};
  for (const auto& c : cases) {
    // The last case arms place 4 (area 10 v + 4, range 6).
    const int32_t place = &c == &cases[std::size(cases) - 1] ? 4 : 2;
    DotaSkillDef& first = Dota().DotaHeroDef[kKind - 1].Skills[size_t(place - 1)][0];
    first.SkillId = c.skill;
    first.CastValue = c.castValue;
    ViewOwnHero();
    hud->SkillPlaces[size_t(place - 1)].LearnedLevel = c.learned;
    hud->ClickMode = WarHudState::kSkillArmed;
    hud->PendingSkill = uint8_t(place);
    fight->CommandInProgress = 0;
    Own().ReachShape = 77;
    Frame();
    EXPECT_EQ(fight->RequestedCommand, 3) << c.skill;
    EXPECT_EQ(fight->CommandInProgress, 1);
    EXPECT_EQ(Own().AttackSkill, c.skill * 100 + 1);
    EXPECT_EQ(Own().ReachShape, c.shape) << "cast value " << int(c.castValue);
    EXPECT_EQ(Own().Reach, 2 + place) << "the place's range";
    EXPECT_EQ(Own().Reach2, c.area) << c.skill << " at level " << int(c.learned);
  }
}

}  // namespace
