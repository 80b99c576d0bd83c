// The learning check against the own role: each condition of the learning record refuses with
// its text, in the record's order, and the flag of learning from a master skips them all.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/bytes.h"
#include "tests/support/item_defs.h"
#include "tests/support/port_layers.h"
#include "ui/ports/chat_port.h"
#include "world/skills/tests/skill_data_fixture.h"

namespace {

// The fields of a learning record; the defaults admit every role.
struct LearnNeeds {
  uint16_t art = 1003;
  uint16_t school = 0;
  // 0 refuses sex 2, 1 refuses sex 1, 2 bars castrated roles from certain arts (1001 is one of
  // them, 1003 is not), 3 admits castrated roles only, and 4 refuses nobody.
  uint8_t sexRule = 4;
  // Both bounds still pass: with 0 and 0 only the value 0 is admitted, and 1 as well as -1 is
  // refused. The defaults span the whole int16_t range.
  int16_t lowestMorality = -32768, highestMorality = 32767;
  // The code of a skill the role must not have, such as 172 for trading; 0 forbids none.
  uint8_t forbidden = 0;
  // Code i belongs with level i. A code the check does not know is passed over whatever its level,
  // as the case with code 9 and level 99 shows.
  std::array<uint8_t, 3> codes{}, codeLevels{};
  // Numbered from 1: basic skill 3 is read from basicSkills[2]. Number 16 asks for nothing, even
  // at level 900.
  std::array<uint8_t, 2> basics{};
  std::array<uint16_t, 2> basicLevels{};
  // Paired by position, like the codes above; art 0 sets no condition.
  std::array<uint16_t, 3> prerequisites{}, prerequisiteLevels{};
  // Any of the eight places may hold any attribute; the code, not the place, says which value of
  // the role is compared.
  std::array<uint8_t, 8> attributeCodes{};
  std::array<int32_t, 8> attributeValues{};
  // The role needs one item whose id lies in this range, both ends included; 0 and 0 ask for none.
  int32_t lowestItem = 0, highestItem = 0;
};

// Writes the fields in the order and width the learning table has them. The order is part of the
// format: moving one line shifts the fields after it.
std::string LearnRecord(const LearnNeeds& n) {
  Bytes r;
  r.U8(0).U16(n.art).U8(0).U16(n.school).U8(n.sexRule);
  // The casts keep the bits of negative bounds, so -32768 is written as 0x8000.
  r.U16(uint16_t(n.lowestMorality)).U16(uint16_t(n.highestMorality)).U8(n.forbidden);
  for (uint8_t c : n.codes) r.U8(c);
  for (uint8_t l : n.codeLevels) r.U8(l);
  for (uint8_t b : n.basics) r.U8(b);
  for (uint16_t l : n.basicLevels) r.U16(l);
  for (uint16_t a : n.prerequisites) r.U16(a);
  for (uint16_t l : n.prerequisiteLevels) r.U16(l);
  for (uint8_t c : n.attributeCodes) r.U8(c);
  // Two bytes that carry no condition lie between the codes and their values; the values begin at
  // byte 46 of the 86-byte record.
  r.Zeros(2);
  for (int32_t v : n.attributeValues) r.I32(v);
  r.I32(n.lowestItem).I32(n.highestItem);
  return r;
}

struct LearnCase {
  const char* what;
  LearnNeeds needs;
  // Changes a newly made role just before the check.
  std::function<void(Twb_Role&)> role;
  // The text of the refusal; empty when the role may learn the art.
  std::string expected;
};

struct TeacherFlag : ChatPort {
  bool LearningFromTeacher() const override { return true; }
};

class LearnCheckTest : public SkillDataTest {
 protected:
  // The tables name the arts 1001 and 1003; the learning table holds the one record.
  NQV_KFManager& LoadWith(const LearnNeeds& needs) {
    // The names matter too: a refusal for a missing prerequisite begins with the name of that art.
    WriteTables({{1001, "甲拳"}, {1003, "乙掌"}});
    Bytes file;
    // The file begins with the number of its records, here one.
    file.U16(1).Raw(LearnRecord(needs));
    dir.Write("dat/KFLearn.dat", file);
    NQV_KFManager& manager = SkillData();
    // The tables are read here, so both files have to be in place by now.
    manager.LoadTables();
    return manager;
  }
};

// Starts from a record that admits everybody, so a case states only the condition it is about.
LearnNeeds With(std::function<void(LearnNeeds&)> change) {
  LearnNeeds n;
  change(n);
  return n;
}

TEST_F(LearnCheckTest, FirstUnmetConditionInRecordOrder) {
  const auto none = [](Twb_Role&) {};
  const std::vector<LearnCase> cases = {
      {"an open record passes", {}, none, ""},
      {"the school comes before a missing prerequisite", With([](LearnNeeds& n) {
         // Two conditions are unmet, as the role has no art 1001 either. The expected text is that
         // of the school, which shows that the check stops at the first refusal.
         n.school = 7, n.prerequisites[0] = 1001, n.prerequisiteLevels[0] = 5;
       }),
       none, "门派不符,无法学习"},
      {"rule 0 refuses sex 2", With([](LearnNeeds& n) { n.sexRule = 0; }),
       [](Twb_Role& r) { r.sex = 2; }, "性别不符,无法学习"},
      {"rule 1 refuses sex 1", With([](LearnNeeds& n) { n.sexRule = 1; }),
       [](Twb_Role& r) { r.sex = 1; }, "性别不符,无法学习"},
      {"rule 2 bars a listed art to the castrated",
       With([](LearnNeeds& n) { n.art = 1001, n.sexRule = 2; }),
       [](Twb_Role& r) { r.castrated = 1; }, "自宫者无法学习"},
      {"rule 2 leaves an unlisted art", With([](LearnNeeds& n) { n.sexRule = 2; }),
       [](Twb_Role& r) { r.castrated = 1; }, ""},
      {"rule 3 wants the castrated", With([](LearnNeeds& n) { n.sexRule = 3; }), none,
       "自宫者才可学习"},
      {"a prerequisite held in a second slot passes",
       With([](LearnNeeds& n) { n.prerequisites[1] = 1001, n.prerequisiteLevels[1] = 20; }),
       [](Twb_Role& r) {
         // The second value is the level and the last one the art. This slot is too low at 5, so
         // the check has to look on to slot 3, where the same art stands at the needed 20.
         r.skills[0] = {0, 5, 0, 1001};
         r.skills[3] = {0, 20, 0, 1001};
       },
       ""},
      {"a missing prerequisite is named",
       With([](LearnNeeds& n) { n.prerequisites[2] = 1001, n.prerequisiteLevels[2] = 20; }),
       [](Twb_Role& r) {
         // One below the needed 20, so the bound itself is what decides.
         r.skills[0] = {0, 19, 0, 1001};
       },
       "甲拳等级需要20级"},
      {"a skill code below its level", With([](LearnNeeds& n) {
         n.codes = {9, 170, 0}, n.codeLevels = {99, 30, 0};
       }),
       [](Twb_Role& r) { r.literacy = 29; }, "读书识字等级需要30级"},
      {"a basic skill below its level", With([](LearnNeeds& n) {
         n.basics = {16, 3}, n.basicLevels = {900, 40};
       }),
       [](Twb_Role& r) { r.basicSkills[2].level = 39; }, "基本剑法等级需要40级"},
      {"comprehension",
       With([](LearnNeeds& n) { n.attributeCodes[0] = 32, n.attributeValues[0] = 38; }),
       [](Twb_Role& r) { r.insight = 37; }, "悟性等级需要38级"},
      {"combat experience -1 never refuses",
       With([](LearnNeeds& n) { n.attributeCodes[0] = 43, n.attributeValues[0] = -1; }), none, ""},
      {"combat experience has no grade",
       With([](LearnNeeds& n) { n.attributeCodes[4] = 43, n.attributeValues[4] = 5000; }),
       [](Twb_Role& r) { r.combatExp = 4999; }, "实战经验需要5000"},
      {"PK 0 refuses a PK of 1",
       With([](LearnNeeds& n) { n.attributeCodes[1] = 56, n.attributeValues[1] = 0; }),
       [](Twb_Role& r) { r.pkValue = 1; }, "pk值不可高于0"},
      {"the art tendency",
       With([](LearnNeeds& n) { n.attributeCodes[7] = 80, n.attributeValues[7] = 5; }),
       [](Twb_Role& r) { r.attr80 = 4; }, "武功顷向不符无法学习"},
      {"unknown attribute codes are skipped",
       With([](LearnNeeds& n) { n.attributeCodes[0] = 99, n.attributeValues[0] = 1000; }), none,
       ""},
      {"a forbidden trade skill", With([](LearnNeeds& n) { n.forbidden = 172; }),
       [](Twb_Role& r) { r.trading = 1; }, "不可以有交易之道技能"},
      {"bounds 0 and 0 refuse a higher value",
       With([](LearnNeeds& n) { n.lowestMorality = 0, n.highestMorality = 0; }),
       [](Twb_Role& r) { r.morality = 1; }, "善恶值不可高于0"},
      {"bounds 0 and 0 refuse a lower value",
       With([](LearnNeeds& n) { n.lowestMorality = 0, n.highestMorality = 0; }),
       [](Twb_Role& r) { r.morality = -1; }, "善恶值不可低于0"},
      {"a missing item names the lowest id",
       With([](LearnNeeds& n) { n.lowestItem = 20100, n.highestItem = 20105; }), none, "缺少i100"},
      {"an item in the range behind an empty slot",
       With([](LearnNeeds& n) { n.lowestItem = 20100, n.highestItem = 20105; }),
       [](Twb_Role& r) {
         // Slots 0 and 1 of the bag are empty, so the search must pass over empty slots instead of
         // stopping at the first. The id 20105 is the upper end of the range and still counts.
         r.bags[3][2].id = 20105;
         // The length covers the slots 0 to 2, which takes in the one just filled.
         r.bagLen[3] = 3;
       },
       ""},
  };
  // Only the lowest id of the range gets a definition, because the refusal for a missing item
  // takes its name from that id.
  DefineTestItem({.id = 20100});
  for (const LearnCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Writes and loads the tables again for each case, so the one record present is that of the
    // case.
    NQV_KFManager& manager = LoadWith(c.needs);
    wb_Role1.Create();
    c.role(*wb_Role1);
    EXPECT_EQ(manager.CheckLearn(c.needs.art), c.expected);
  }
}

TEST_F(LearnCheckTest, PassesWithoutRecordAndWhileLearningFromMaster) {
  NQV_KFManager& manager = LoadWith(With([](LearnNeeds& n) { n.sexRule = 3; }));
  // The table has a record for 1003 only; an art without one has no conditions.
  EXPECT_EQ(manager.CheckLearn(1001), "");
  // Shows first that the record does refuse this role, so that the pass below can come only from
  // the flag.
  ASSERT_EQ(manager.CheckLearn(1003), "自宫者才可学习");
  LayerAnswer<ChatPort>(std::make_unique<TeacherFlag>());
  EXPECT_EQ(manager.CheckLearn(1003), "");
}

}  // namespace
