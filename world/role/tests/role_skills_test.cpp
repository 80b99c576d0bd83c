/*
 * Exercises the role's list of arts: setting, removing, progress, level checks, scaling and the
 * rules of the schools. The entries in use fill the front of the array without gaps, skillCount
 * gives their number, and a removal closes the gap and empties the freed entry. Other state
 * follows the list: removing an art empties its martial slots and checks the worn equipment again.
 * The school rules change slots by sending requests, which the tests read back in order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/errors.h"
#include "world/tests/role_fixture.h"

namespace {

class RoleSkillsTest : public RoleTest {
 protected:
  // The ids of the entries in use, in order.
  std::vector<uint16_t> Ids() const {
    std::vector<uint16_t> ids;
    // Only the first skillCount entries count; what lies behind them must be empty, which the
    // tests check separately.
    for (size_t i = 0; i < role->skillCount; ++i) ids.push_back(role->skills[i].id);
    return ids;
  }
  std::vector<uint16_t> Levels() const {
    std::vector<uint16_t> levels;
    for (size_t i = 0; i < role->skillCount; ++i) levels.push_back(role->skills[i].level);
    return levels;
  }
};

TEST_F(RoleSkillsTest, SetSkillUpdatesAppendsOrRemovesWithItsMartialSlots) {
  role->SetSkill(1201, 10, 100);
  role->SetSkill(1305, 20, 200);
  // An art already held is changed in its place, so neither the order nor the count moves.
  role->SetSkill(1201, 11, 110);
  EXPECT_EQ(Ids(), (std::vector<uint16_t>{1201, 1305}));
  EXPECT_EQ(role->skills[0].level, 11);
  EXPECT_EQ(role->skills[0].exp, 110);

  role->martialSlots[0] = 1201;
  role->martialSlots[7] = 1201;
  role->martialSlots[3] = 1305;
  // Level 0 means removal. All slots holding the art are emptied, here 0 and 7, and the slot of
  // the other art stays.
  role->SetSkill(1201, 0, 0);
  EXPECT_EQ(Ids(), std::vector<uint16_t>{1305});
  EXPECT_EQ(role->skills[1].id, 0);  // the freed entry at the end is emptied
  EXPECT_EQ(role->skills[1].level, 0);
  EXPECT_EQ(role->martialSlots[0], 0);
  EXPECT_EQ(role->martialSlots[7], 0);
  EXPECT_EQ(role->martialSlots[3], 1305);

  role->RemoveSkill(1305);  // the last entry in use
  EXPECT_TRUE(Ids().empty());
  EXPECT_EQ(role->skills[0].id, 0);
  role->RemoveSkill(999);  // not held: nothing moves
  EXPECT_EQ(role->skillCount, 0);
}

TEST_F(RoleSkillsTest, AFullListDropsNewArts) {
  for (uint16_t id = 1; id <= 50; ++id) role->SetSkill(id, 1, 0);
  // With 50 entries taken, both ways of adding drop the new art silently instead of throwing.
  role->SetSkill(51, 1, 0);
  role->AddSkillProgress(52, 1, 1);
  EXPECT_EQ(role->skillCount, 50);
  EXPECT_FALSE(role->HasSkill(51));
  EXPECT_FALSE(role->HasSkill(52));
}

TEST_F(RoleSkillsTest, RemovingAnArtTakesOffWhatItWasNeededFor) {
  DefineTestItem({.id = 11001, .kind = 1, .equipSlot = 6, .skill = 1201, .skillLevel = 10});
  DefineTestItem({.id = 13001, .kind = 1, .equipSlot = 9, .requirement = 11, .amount = 5});
  // Level 5 is below the 10 the weapon asks for; the weapon still stays on, because an art no
  // longer held is not checked.
  role->SetSkill(1201, 5, 0);
  role->equip[6] = {11001, 0, 0, 0};
  role->equip[9] = {13001, 0, 0, 0};
  role->RemoveSkill(1201);
  // The art gone, its requirement no longer applies; the basic skill 1 needs level 5.
  EXPECT_EQ(role->equip[6].id, 11001);
  EXPECT_EQ(role->equip[9].id, 0);
  // The piece taken off goes back to the bag of its kind.
  EXPECT_EQ(role->bags[1][0].id, 13001);
  EXPECT_EQ(Sent().size(), 1u);  // the take-off request
}

TEST_F(RoleSkillsTest, ProgressClampsAtZeroAndRefusesLevelsPast65535) {
  // The two numbers are changes to level and experience. A new art starts from 0, so -10 leaves 0.
  role->AddSkillProgress(1201, 5, -10);
  EXPECT_EQ(Ids(), std::vector<uint16_t>{1201});
  EXPECT_EQ(role->skills[0].level, 5);
  EXPECT_EQ(role->skills[0].exp, 0);
  // 5 - 9 stops at 0, and the art stays in the list, unlike with SetSkill at level 0.
  role->AddSkillProgress(1201, -9, 30);
  EXPECT_EQ(role->skills[0].level, 0);
  EXPECT_EQ(role->skills[0].exp, 30);
  role->AddSkillProgress(1201, 65535, 0);
  // The level is tested before anything is stored: experience stays 30 and does not become 35.
  EXPECT_THROW(role->AddSkillProgress(1201, 1, 5), RangeError);
  EXPECT_EQ(role->skills[0].level, 65535);
  EXPECT_EQ(role->skills[0].exp, 30);
  EXPECT_THROW(role->AddSkillProgress(1300, 70000, 0), RangeError);
  EXPECT_FALSE(role->HasSkill(1300));  // a refused new art is not added
}

TEST_F(RoleSkillsTest, LevelChecksByMode) {
  // Mode 1 asks for a level below the given one and holds for an art never learnt; mode 2 asks for
  // at least that level.
  EXPECT_TRUE(role->CheckSkillLevel(1201, 150, 1));  // never learnt
  EXPECT_FALSE(role->CheckSkillLevel(1201, 150, 2));
  role->SetSkill(1201, 150, 1);
  EXPECT_FALSE(role->CheckSkillLevel(1201, 150, 1));
  EXPECT_TRUE(role->CheckSkillLevel(1201, 151, 1));
  EXPECT_TRUE(role->CheckSkillLevel(1201, 150, 2));
  EXPECT_FALSE(role->CheckSkillLevel(1201, 151, 2));
  // Mode 3 is a window of 50 levels above the given one, with both ends included.
  for (const auto& [level, inRange] :
       {std::pair{149, false}, {150, true}, {200, true}, {201, false}}) {
    role->SetSkill(1201, uint16_t(level), 1);
    EXPECT_EQ(role->CheckSkillLevel(1201, 150, 3), inRange) << level;
  }
  // An unknown mode is answered with false.
  EXPECT_FALSE(role->CheckSkillLevel(1201, 0, 4));

  role->SetSkill(10001, 30, 1);
  role->SetSkill(10002, 29, 1);
  role->SetSkill(9999, 99, 1);
  // 9999 at level 99 and 1201 at 201 are not counted: only ids of the higher range take part.
  EXPECT_EQ(role->CountSkillsAtLevel(30), 1);
  EXPECT_EQ(role->CountSkillsAtLevel(29), 2);
}

TEST_F(RoleSkillsTest, ScalingDownHalvesLevelsDropsLowAndListedArtsAndKeepsOrder) {
  const uint16_t ids[] = {1201, 5500, 1300, 1050, 1400, 1500};
  const uint16_t levels[] = {40, 80, 1, 60, 9, 3};
  for (size_t i = 0; i < std::size(ids); ++i) role->SetSkill(ids[i], levels[i], 1000);
  role->basicSkills[2] = {21, 500};
  // Levels are multiplied by the first number and divided by the second, rounding down: 40 gives
  // 20, 9 gives 4, 3 gives 1. The art at level 1 falls to 0 and goes; 5500 and 1050 go whatever
  // their level.
  role->ScaleDownSkills(1, 2);
  EXPECT_EQ(Ids(), (std::vector<uint16_t>{1201, 1400, 1500}));
  EXPECT_EQ(Levels(), (std::vector<uint16_t>{20, 4, 1}));
  EXPECT_EQ(role->skills[0].exp, 0);
  EXPECT_EQ(role->skills[3].id, 0);
  EXPECT_EQ(role->basicSkills[2].level, 10);
  EXPECT_EQ(role->basicSkills[2].exp, 0);
  EXPECT_EQ(link->skillWindowRefreshes, 1);

  EXPECT_TRUE(IsScaleRemovedSkill(3615));
  EXPECT_FALSE(IsScaleRemovedSkill(5500));  // the caller tests 5500-5532
  // A divisor of 0 is refused before any division.
  EXPECT_THROW(role->ScaleDownSkills(1, 0), RangeError);
  role->basicSkills[0].level = 65535;
  EXPECT_NO_THROW(role->ScaleDownSkills(1, 1));
  // 65535 x 2 does not fit a 16-bit level, while times 1 just does.
  EXPECT_THROW(role->ScaleDownSkills(2, 1), RangeError);
}

TEST_F(RoleSkillsTest, SchoolRulesEmptyTheSlotsTheSchoolMayNotUse) {
  Own().player->sectId = 15;
  role->martialSlots[2] = 3832;
  role->martialSlots[4] = 1105;
  role->CheckMartialSlotsForSchool();
  // The request names the slot and sets it to 0. The barred art in slot 2 ends the walk, so slot 4
  // is not looked at.
  EXPECT_EQ(Sent(), std::vector<std::string>{"61 02 00 00"});

  // Arts of the listed schools go and the walk goes on; the barred ones end it.
  role->martialSlots = {};
  // The hundreds of an art id give its school, 1501 being of school 15.
  role->martialSlots[0] = 1501;  // the own school
  role->martialSlots[1] = 1001;  // school 10, listed
  role->martialSlots[3] = 2601;  // school 26, listed
  role->martialSlots[5] = 3868;
  role->martialSlots[6] = 1201;  // after the end
  role->CheckMartialSlotsForSchool();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"61 01 00 00", "61 03 00 00", "61 05 00 00"}));

  Own().player->sectId = 19;
  role->martialSlots = {};
  role->martialSlots[8] = 1901;
  role->martialSlots[9] = 3868;
  role->CheckMartialSlotsForSchool();
  EXPECT_EQ(Sent(), std::vector<std::string>{"61 09 00 00"});

  // School 23 has no such rule, so nothing goes out.
  Own().player->sectId = 23;
  role->CheckMartialSlotsForSchool();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(RoleSkillsTest, WhichArtsASchoolMayPlaceInBattle) {
  struct Case {
    uint16_t school;
    uint8_t battleKind;
    uint16_t art;
    bool allowed;
  };
  // The empty slot, art 0, is allowed. School 10 may not use 1101 in battle kind 1 but may in kind
  // 10, whereas school 19 may not even there. School 40 is not restricted in the case given.
  const Case cases[] = {
      {10, 1, 0, true},      {10, 1, 1001, true},  {10, 1, 1101, false}, {10, 10, 1101, true},
      {19, 10, 1101, false}, {23, 1, 3800, true},  {23, 1, 3801, false}, {15, 1, 1501, true},
      {15, 1, 3832, false},  {15, 1, 2601, false}, {15, 1, 4001, true},  {40, 1, 1101, true},
  };
  // The cases are all judged with a battle under way; only its kind and the school change between
  // them.
  battle->running = true;
  for (const Case& c : cases) {
    Own().player->sectId = c.school;
    battle->kind = c.battleKind;
    EXPECT_EQ(role->IsMartialArtAllowed(c.art), c.allowed)
        << c.school << " " << int(c.battleKind) << " " << c.art;
  }
}

}  // namespace
