// The attribute rows and bytes of arts, the strength curve, the own role's levels and what the
// self-created arts answer.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "world/skills/kf_manager.h"
#include "world/skills/tests/skill_data_fixture.h"

namespace {

// The second record of 1022 has kind 9, so a lookup that took the last match would show; 2618 has
// b = 0 for the strength test.
const std::vector<TableArt> kRowArts = {
    {.id = 1022,
     .name = "罗汉拳",
     .categories = {12, 0, 0},
     .a = 2,
     .b = 2,
     .c = 5,
     .specialGroup = 3,
     .kind = 1,
     .uniqueMark = 1},
    {.id = 2618,
     .name = "凌波微步",
     .categories = {8, 13, 0},
     .a = 3.4f,
     .b = 0,
     .c = 1,
     .kind = 2},
    {.id = 1022, .name = "罗汉拳之二", .kind = 9},
};

class SkillRowsTest : public SkillDataTest {
 protected:
  void SetUp() override {
    SkillDataTest::SetUp();
    manager = &Load(kRowArts);
    Own(12345, 0, {5, 123, 80, 81}, "自创刀");
    Own(23456, 11, {1, 2, 3, 4}, "自创掌");
  }
  NQV_KFManager* manager = nullptr;
};

TEST_F(SkillRowsTest, TheAttributeRecordsKeepTheFieldsTheClientReads) {
  ASSERT_EQ(KFAtr->size(), 3u);
  const KFAtrRec& row = (*KFAtr)[0];
  EXPECT_EQ(row.id, 1022);
  EXPECT_EQ(row.fightKind, 1);
  EXPECT_EQ(row.categories, (std::array<uint8_t, 3>{12, 0, 0}));
  EXPECT_EQ(row.growthA, 2.0f);
  EXPECT_EQ(row.growthB, 2.0f);
  EXPECT_EQ(row.growthC, 5.0f);
  // The fixture writes -7 as the 16-bit pattern 65529, so this fails if the field is read
  // unsigned.
  EXPECT_EQ(row.battleValue, -7);
  EXPECT_EQ(row.specialGroup, 3);
  EXPECT_EQ(row.artKind, 1);
  EXPECT_EQ(row.uniqueMark, 1);
  EXPECT_EQ(manager->Learns.size(), 3u);
}

TEST_F(SkillRowsTest, RowsAndBytesByIdFamily) {
  struct Case {
    int32_t id;
    int32_t index;
    uint8_t kind, uniqueMark, specialGroup;
  };
  // For a self-created art the index is its category code and no row number: 23456 gives 11 while
  // the table has three rows, so code that indexes KFAtr with it must tell the families apart
  // first. Kind 3 and mark 7 come back even for ids that are not owned, such as 54321.
  const Case cases[] = {
      {1022, 0, 1, 1, 3},    {102218, 0, 1, 1, 3},  // a move reads its art's first row
      {2618, 1, 2, 0, 0},    {1023, -1, 0, 0, 0},     {-100, -1, 0, 0, 0},
      {12345, 0, 3, 7, 0},  // an own blade art: its category code, and the fixed bytes
      {1234501, 0, 3, 7, 0}, {23456, 11, 3, 7, 0},    {54321, -1, 3, 7, 0},
      {123, -1, 3, 7, 0},    {12345678, -1, 3, 7, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(manager->IndexOfKF(c.id), c.index) << c.id;
    EXPECT_EQ(manager->GetKFKind(c.id), c.kind) << c.id;
    EXPECT_EQ(manager->GetKFUniqueMark(c.id), c.uniqueMark) << c.id;
    EXPECT_EQ(manager->GetKFSpecialGroup(c.id), c.specialGroup) << c.id;
  }
}

TEST_F(SkillRowsTest, StrengthFollowsTheRowsCurveAndIsMinusOneWithoutARow) {
  // The curve is a * level^b + c with the row's values 2, 2 and 5, so level 10 gives 205 and the
  // move 102205 at level 3 gives 23.
  EXPECT_DOUBLE_EQ(manager->GetKFStrength(1022, 10), 2 * 100 + 5);
  EXPECT_DOUBLE_EQ(manager->GetKFStrength(102205, 3), 2 * 9 + 5);
  EXPECT_DOUBLE_EQ(manager->GetKFStrength(1022, 0), 5) << "level 0 raised to B > 0";
  // 0 to the power 0 counts as 1, which gives 3.4 * 1 + 1 = 4.4; the tolerance is there because
  // 3.4 is stored as a 32-bit float.
  EXPECT_NEAR(manager->GetKFStrength(2618, 0), 3.4 + 1, 1e-6) << "B = 0 raises to 1";
  EXPECT_DOUBLE_EQ(manager->GetKFStrength(1023, 10), -1.0);
  // A self-created art's index is its category code, which is no row of the table.
  EXPECT_DOUBLE_EQ(manager->GetKFStrength(12345, 10), -1.0);
}

TEST_F(SkillRowsTest, TheOwnRolesLevelIsThatOfTheExactIdInAnyOfItsFiftySlots) {
  Learn(0, 1022, 30);
  Learn(49, 2618, 70);
  Learn(48, 2618, 90);
  role->skillCount = 1;
  EXPECT_EQ(manager->GetRoleArtLevel(1022), 30);
  EXPECT_EQ(manager->GetRoleArtLevel(2618), 90) << "the first slot with the id, past the count";
  EXPECT_EQ(manager->GetRoleArtLevel(102201), 0) << "ids are compared as given";
  EXPECT_EQ(manager->GetRoleArtLevel(1023), 0);
  // Without an own role the level is 0, as for an unknown art; the fixture's role pointer dangles
  // from here on.
  wb_Role1.Free();
  EXPECT_EQ(manager->GetRoleArtLevel(1022), 0);
}

TEST_F(SkillRowsTest, OwnSelfCreatedArtsGiveTheirWeaponCategory) {
  // The result is the category code plus 1: code 0 gives 1 and code 11 gives 12, which leaves 0
  // for an art that is not owned.
  const std::pair<int32_t, int32_t> cases[] = {
      {12345, 1}, {1234599, 1}, {23456, 12}, {54321, 0}, {123450, 0}, {0, 0},
  };
  for (const auto& [id, category] : cases) {
    EXPECT_EQ(manager->GetSelfMadeCategory(id), category) << id;
  }
}

TEST_F(SkillRowsTest, LightsAreTextsOfOneAndThreeDigitsFromTheOwnersList) {
  std::array<std::string, 4> texts;
  manager->GetSelfMadeLights(12345, 0, texts);
  EXPECT_EQ(texts, (std::array<std::string, 4>{"1005", "1123", "1080", "1081"}));
  SelfMadeArtRec record;
  record.id = 12345;
  record.lights = {200, 0, 9, 99};
  manager->OwnerArts.Store(200, 10001, record);
  manager->GetSelfMadeLights(12345, 200, texts);
  EXPECT_EQ(texts, (std::array<std::string, 4>{"1200", "1000", "1009", "1099"}));
  // Owners 300 and -1 are out of range and 199 has no records. The texts stay untouched for them,
  // unlike names, where an owner out of range reads the own list.
  for (const int32_t owner : {300, -1, 199}) {
    texts = {"a", "b", "c", "d"};
    manager->GetSelfMadeLights(12345, owner, texts);
    EXPECT_EQ(texts, (std::array<std::string, 4>{"a", "b", "c", "d"})) << owner;
  }
  manager->GetSelfMadeLights(1234501, 0, texts);
  EXPECT_EQ(texts[0], "a") << "a move's id is not reduced";
}

TEST(OwnerArtLists, AnOwnersRecordsExistOnceOneIsStored) {
  OwnerArtLists lists;
  EXPECT_TRUE(lists.Records(1).empty());
  SelfMadeArtRec record;
  record.id = 10001;
  lists.Store(1, 12400, record);
  // Number 12400 lands at index 12400 - 10001 = 2399, and the first store makes the whole list,
  // with id 0 in the unused first record.
  ASSERT_EQ(lists.Records(1).size(), 2400u);
  EXPECT_EQ(lists.Records(1)[2399].id, 10001);
  EXPECT_EQ(lists.Records(1)[0].id, 0);
  EXPECT_TRUE(lists.Records(2).empty());
  // Each pair misses a bound by one: owners run from 1 to 200 and numbers from 10001 to 12400.
  for (const auto& [owner, number] : {std::pair{0, 10001}, {201, 10001}, {1, 10000}, {1, 12401}}) {
    EXPECT_THROW(lists.Store(owner, number, record), RangeError) << owner << " " << number;
  }
  EXPECT_TRUE(lists.Records(0).empty());
  EXPECT_TRUE(lists.Records(201).empty());
}

}  // namespace
