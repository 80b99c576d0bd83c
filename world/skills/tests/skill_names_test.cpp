// The names of arts, their moves, the special attacks' moves and the self-created arts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "world/skills/kf_manager.h"
#include "world/skills/special_art_names.h"
#include "world/skills/tests/skill_data_fixture.h"

namespace {

// Id 1022 stands twice so that the tests see which record wins. 5506 has a name here that differs
// from its special move's, so an answer from the wrong source shows.
const std::vector<TableArt> kNameArts = {
    {.id = 1022, .name = "罗汉拳"},     {.id = 5500, .name = "降龙十八掌"},
    {.id = 5501, .name = "独孤九剑"},   {.id = 5506, .name = "大金刚"},
    {.id = -100, .name = "负一百"},     {.id = -1000, .name = "负一千"},
    {.id = 1022, .name = "罗汉拳之二"},
};

class SkillNamesTest : public SkillDataTest {
 protected:
  void SetUp() override {
    SkillDataTest::SetUp();
    manager = &Load(kNameArts);
    Own(12345, 0, {}, "自创刀");
    Own(23456, 11, {}, "自创掌");
  }
  NQV_KFManager* manager = nullptr;
};

TEST_F(SkillNamesTest, IdsFindTheirNamesByTheirFamily) {
  struct Case {
    int32_t id;
    const char* name;
  };
  // A longer id ends in two digits for the move: 102205 belongs to 1022, 550104 is grade 4 of 5501
  // and 1234502 belongs to the own art 12345. Special grades repeat in fives, so 550106 has the
  // name of 550101.
  const Case cases[] = {
      {1022, "罗汉拳"},  // the first record of the id
      {102205, "罗汉拳"},
      {5500, "降龙十八掌"},  // four digits: the table, not the special names
      {5501, "独孤九剑"},
      {550104, "独孤九剑奥义之破鞭式"},
      {550004, "降龙十八掌之飞龙在天"},
      {550101, "独孤九剑奥义之破剑式"},
      {550106, "独孤九剑奥义之破剑式"},
      {550115, "独孤九剑奥义之破掌式"},
      {550100, ""},  // grades 0 and 16 are not named, and not looked up in the table
      {550116, ""},
      {552116, "西毒杖法之龙蛇飞动"},
      {552117, "西毒杖法之万蛇汹涌"},
      {552118, ""},
      {551005, "打狗棒法之天下无狗"},
      {552005, "天下无狗"},
      {550601, "大金刚掌"},
      {550606, "大金刚掌"},
      {550611, "大金刚掌"},
      {550602, ""},
      {550616, ""},
      {550803, "野球拳之布"},
      {550804, "野球拳之剪刀"},
      {551809, "布"},
      {550810, ""},
      {552705, "太极拳奥义之手挥琵琶"},
      {553215, "铁掌功之枯树缠枝"},
      {553300, ""},      // 5533 is no special attack and has no name
      {-100, "负一百"},  // four characters
      {-1000, ""},       // five characters: a self-created art
      {12345, "自创刀"},
      {1234502, "自创刀"},
      {23456, "自创掌"},
      {54321, ""},
      {1023, ""},
      {999, ""},
      {0, ""},
      {12345678, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(manager->GetKFName(c.id), c.name) << c.id;
}

TEST_F(SkillNamesTest, OwnersOneTo200HaveTheirOwnListsAndOtherOwnersReadTheOwnList) {
  SelfMadeArtRec record;
  record.id = 12345;
  record.name = "他人刀";
  // The record goes to number 12400 but carries id 12345, so the lookups below prove that ids are
  // matched and not places in the list.
  manager->OwnerArts.Store(7, 12400, record);
  EXPECT_EQ(manager->GetKFName(12345, 7), "他人刀");
  EXPECT_EQ(manager->GetKFName(1234501, 7), "他人刀");
  EXPECT_EQ(manager->GetKFName(23456, 7), "") << "another owner's list holds no own arts";
  EXPECT_EQ(manager->GetKFName(12345, 8), "") << "an owner without records";
  EXPECT_EQ(manager->GetKFName(12345, 201), "自创刀");
  EXPECT_EQ(manager->GetKFName(12345, -1), "自创刀");
  EXPECT_EQ(manager->GetKFName(1022, 7), "罗汉拳") << "arts ignore the owner";
}

TEST_F(SkillNamesTest, OwnArtsBeyondTheCountAreNotFound) {
  // SetUp added two own arts; with the count at 1 the second is hidden from the lookup by id, by
  // name and for the index alike.
  manager->SelfMadeCount = 1;
  EXPECT_EQ(manager->GetKFName(23456), "");
  EXPECT_FALSE(manager->NameExists("自创掌"));
  EXPECT_EQ(manager->IndexOfKF(23456), -1);
}

TEST_F(SkillNamesTest, NamesExistAmongTheArtsAndTheOwnArts) {
  // 负一千 is found here although its id -1000 gives no name in GetKFName: this search goes by the
  // text and not by the id's family.
  for (const char* name : {"罗汉拳", "负一千", "自创刀", "自创掌"}) {
    EXPECT_TRUE(manager->NameExists(name)) << name;
  }
  // The match is on the whole name, so the beginning of one is not enough, and the special
  // attacks' moves are not searched.
  for (const char* name : {"罗汉", "独孤九剑奥义之破鞭式", "他人刀", ""}) {
    EXPECT_FALSE(manager->NameExists(name)) << name;
  }
}

TEST_F(SkillDataTest, WithoutTheNameTableTheOwnArtsAndTheSpecialMovesStillHaveNames) {
  WriteTables(kNameArts);
  // SkillNamesTest would have loaded the names in its SetUp, so this test uses the base fixture
  // and removes the file before LoadTables runs.
  std::filesystem::remove(dir / "dat/KFName.dat");
  NQV_KFManager& manager = SkillData();
  manager.LoadTables();
  Own(12345, 0, {}, "自创刀");
  EXPECT_TRUE(manager.Names.empty());
  EXPECT_EQ(manager.GetKFName(1022), "");
  EXPECT_EQ(manager.GetKFName(550104), "独孤九剑奥义之破鞭式");
  EXPECT_EQ(manager.GetKFName(12345), "自创刀");
  EXPECT_TRUE(manager.NameExists("自创刀"));
  EXPECT_FALSE(manager.NameExists("罗汉拳"));
  EXPECT_EQ(manager.IndexOfKF(1022), 0) << "the attributes are there";
}

TEST(SpecialArtNames, EveryAttackNamesItsGradesInTurn) {
  // The grades each attack names, by how many moves it has.
  int32_t named = 0;
  for (int32_t attack = 5500; attack <= 5532; ++attack) {
    for (int32_t grade = 0; grade < 100; ++grade) {
      const std::string_view name = GetSpecialArtName(attack * 100 + grade);
      named += !name.empty();
      // These four have their own grade ranges and skip the check of five repeating moves; they
      // are counted before this line, so the total still covers them.
      if (attack == 5506 || attack == 5508 || attack == 5518 || attack == 5521) continue;
      const bool answered = grade >= 1 && grade <= 15;
      EXPECT_EQ(!name.empty(), answered) << attack << " " << grade;
      if (answered) {
        // Grade 7 must have the name of grade (7 - 1) % 5 + 1 = 2, and grade 15 that of grade 5.
        EXPECT_EQ(name, GetSpecialArtName(attack * 100 + (grade - 1) % 5 + 1));
      }
    }
  }
  // 29 attacks of five moves at 15 grades, 5506 at 3, 5508 and 5518 at 9, 5521 at 17.
  EXPECT_EQ(named, 29 * 15 + 3 + 2 * 9 + 17);
  EXPECT_EQ(GetSpecialArtName(-550104), "");
}

}  // namespace
