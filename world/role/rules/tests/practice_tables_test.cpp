// The practice rules the skill windows share: the kind-1 caps, the sect transcripts, the
// requirements of kind-1 and kind-2 arts, the basic skills an art goes through and the basic
// level and experience checks.
#include "world/role/rules/practice_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/skills/kf_manager.h"
#include "world/skills/skill_records.h"
#include "world/tests/role_fixture.h"

namespace {

// Turns a null refusal, meaning allowed, into an empty string, so that checks compare the text and
// not the pointer, and no std::string is built from null.
std::string Text(const char* refusal) {
  return refusal ? refusal : "";
}

class PracticeTablesTest : public RoleTest {
 protected:
  // The base fixture comes first because the tests work on the role it provides; art 1003 then
  // gets a row with two basic skills, and art 1004 a row without any set.
  void SetUp() override {
    RoleTest::SetUp();
    KFAtrRec palm;
    palm.id = 1003;
    palm.categories = {1, 8, 0};
    KFAtrRec none;
    none.id = 1004;
    KFAtr.Create(std::vector<KFAtrRec>{palm, none});
    SkillData();
  }
  // Releases in the opposite order: the skill data before the art rows, and the base fixture last.
  void TearDown() override {
    KFManager.Free();
    KFAtr.Free();
    RoleTest::TearDown();
  }
  // A role that meets every kind-1 requirement.
  void MeetKindOne() {
    // Each value here is the lowest that passes: the cases below take one off and expect a
    // refusal.
    role->jingMax = 888, role->qiMax = 8888, role->shenMax = 888, role->combatExp = 10000000;
    role->schoolSkill = 100;
    // Basic skill n is stored at index n - 1, so skills 6, 8, 13 and 14 are the entries 5, 7, 12
    // and 13 that the refusal cases spoil.
    for (int n : {6, 8, 13, 14}) role->basicSkills[size_t(n - 1)].level = 100;
  }
  // Overwrites one equipment slot, so a second call replaces the item held before.
  void Hold(uint16_t item) { role->equip[1].id = item; }
};

TEST(PracticeCaps, TheKindOneCapsAndTheCastrationSet) {
  const struct {
    uint16_t art;
    int32_t level;
    bool refused;
  } cases[] = {{1050, 200, false}, {1050, 201, true}, {3613, 201, true}, {1051, 100, false},
               {1051, 101, true},  {1336, 150, true}, {1052, 999, false}};
  // The caps are inclusive: 1050 passes at 200 and fails at 201, 1051 passes at 100 and fails at
  // 101, while 1052 still passes at 999.
  for (const auto& c : cases) {
    EXPECT_EQ(LevelCapRefusal(c.art, c.level) != nullptr, c.refused) << c.art << " " << c.level;
  }
  EXPECT_EQ(Text(LevelCapRefusal(1050, 201)), "武功等级过高，无法再练");
  // The total over ids 1000 to 4999 catches an entry added or lost that the sampled ids below
  // would miss.
  int barred = 0;
  for (uint16_t art = 1000; art < 5000; ++art) barred += IsBarredForCastrated(art);
  EXPECT_EQ(barred, 68);
  for (uint16_t art : {1001, 1019, 2202, 2308, 3409, 4021, 4031})
    EXPECT_TRUE(IsBarredForCastrated(art)) << art;
  for (uint16_t art : {1003, 2309, 4022, 4029}) EXPECT_FALSE(IsBarredForCastrated(art)) << art;
}

TEST_F(PracticeTablesTest, TheSectRowListsTheArtAndItsItemMustBeHeld) {
  EXPECT_FALSE(SectTranscriptHeld(*role, 13, 1334, TranscriptTable::kPractice));
  Hold(33781);
  EXPECT_TRUE(SectTranscriptHeld(*role, 13, 1334, TranscriptTable::kPractice));
  // The item is still held, so this fails on the art, which the row of sect 13 does not list; the
  // next check fails for want of a row for sect 99.
  EXPECT_FALSE(SectTranscriptHeld(*role, 13, 1050, TranscriptTable::kPractice));
  EXPECT_FALSE(SectTranscriptHeld(*role, 99, 1334, TranscriptTable::kPractice));
  Hold(64806);
  // The same item and sect give opposite answers by table: practice lists 2132 and not 2133, self
  // study the reverse.
  EXPECT_TRUE(SectTranscriptHeld(*role, 21, 2132, TranscriptTable::kPractice));
  EXPECT_FALSE(SectTranscriptHeld(*role, 21, 2133, TranscriptTable::kPractice));
  EXPECT_TRUE(SectTranscriptHeld(*role, 21, 2133, TranscriptTable::kSelfStudy));
  EXPECT_FALSE(SectTranscriptHeld(*role, 21, 2132, TranscriptTable::kSelfStudy));
}

TEST_F(PracticeTablesTest, KindOneRequirementsFirstFailureWins) {
  MeetKindOne();
  EXPECT_EQ(KindOneRefusal(*role), nullptr);
  const struct {
    void (*spoil)(Twb_Role&);
    const char* text;
  } cases[] = {
      {[](Twb_Role& r) { r.jingMax = 887; }, "精最大值不够喔"},
      {[](Twb_Role& r) { r.qiMax = 8887; }, "气最大值不够喔"},
      {[](Twb_Role& r) { r.shenMax = 887; }, "神最大值不够喔"},
      {[](Twb_Role& r) { r.combatExp = 9999999; }, "实战经验不足"},
      {[](Twb_Role& r) { r.schoolSkill = 99; }, "门派技能等级不足"},
      {[](Twb_Role& r) { r.basicSkills[5].level = 99; }, "基本内功等级不足"},
      {[](Twb_Role& r) { r.basicSkills[7].level = 99; }, "基本身法等级不足"},
      {[](Twb_Role& r) { r.basicSkills[13].level = 99; }, "拆招卸力等级不足"},
      {[](Twb_Role& r) { r.basicSkills[12].level = 99; }, "闪躲纵跃等级不足"},
  };
  for (const auto& c : cases) {
    // Restores every requirement first, so that the one spoilt value alone decides the text.
    MeetKindOne();
    c.spoil(*role);
    EXPECT_EQ(Text(KindOneRefusal(*role)), c.text);
  }
  MeetKindOne();
  // Read as signed, this value would be negative and fall below the ten million needed.
  role->combatExp = 0x80000000u;  // compared unsigned
  EXPECT_EQ(KindOneRefusal(*role), nullptr);
}

TEST_F(PracticeTablesTest, KindTwoRequirementsAndTheOnlineHours) {
  role->composure = 20, role->agility = 25, role->basicSkills[5].level = 100;
  role->combatExp = 10000000, role->worldExp = 27000;
  EXPECT_EQ(KindTwoRefusal(*role, 3972, 1500, 10000000), nullptr);
  EXPECT_EQ(Text(KindTwoRefusal(*role, 3972, 1499, 10000000)), "你在线时间还不够喔！");
  EXPECT_EQ(OnlineHours(1499 * 48), 1499u);  // 48 units of 75 s make an hour
  // One unit short of 1500 hours, 71999 / 48, rounds down to 1499.
  EXPECT_EQ(OnlineHours(1500 * 48 - 1), 1499u);
  role->composure = 19;
  EXPECT_EQ(Text(KindTwoRefusal(*role, 3001, 0, 10000000)), "定力不足");
  // Composure is still 19, which refused 3001 just above, yet 3862 and 3801 pass.
  EXPECT_EQ(KindTwoRefusal(*role, 3862, 0, 10000000), nullptr);
  EXPECT_EQ(KindTwoRefusal(*role, 3801, 0, 10000000), nullptr);
  role->composure = 20, role->combatExp = 4000000;
  // The last argument is the combat experience asked for: 4000000 held meets a demand of 4000000
  // and fails one of 10000000. Zero online hours do not hinder art 3001.
  EXPECT_EQ(KindTwoRefusal(*role, 3001, 0, 4000000), nullptr);
  EXPECT_EQ(Text(KindTwoRefusal(*role, 3001, 0, 10000000)), "实战经验不足");
  role->combatExp = 10000000, role->worldExp = 26999;
  EXPECT_EQ(Text(KindTwoRefusal(*role, 3001, 0, 10000000)), "江湖历练不足");
}

TEST_F(PracticeTablesTest, AnArtGoesThroughTheBasicSkillsOfItsRow) {
  EXPECT_EQ(ArtBasicSkills(1003), (std::vector<int32_t>{1, 8}));
  // A row without basic skills and an art without a row, such as 1999, both give an empty list.
  EXPECT_TRUE(ArtBasicSkills(1004).empty());
  EXPECT_TRUE(ArtBasicSkills(1999).empty());
  EXPECT_FALSE(KnowsBasicSkill(*role, 8));
  // A single point of experience makes the skill known, without its level being raised.
  role->basicSkills[7].exp = 1;
  EXPECT_TRUE(KnowsBasicSkill(*role, 8));
  EXPECT_FALSE(KnowsBasicSkill(*role, 16));
}

TEST_F(PracticeTablesTest, TheBasicLevelAndTheCombatExperience) {
  // Well above the 195 * 195 * 5 = 190125 that the formula tested below would give for the highest
  // level here, so the basic level alone decides these cases.
  role->combatExp = 1000000;
  const struct {
    uint16_t basic;
    int32_t level;
    const char* text;
  } cases[] = {
      {99, 150, "基本武功等级不足"}, {100, 150, ""}, {0, 195, ""}, {0, 194, "基本武功等级不足"}};
  for (const auto& c : cases) {
    role->basicSkills[0].level = c.basic;
    EXPECT_EQ(Text(BasicLevelRefusal(*role, 1, c.level)), c.text) << c.basic << " " << c.level;
  }
  role->basicSkills[0].level = 100;
  // The experience needed is level * level * 5, here 112500; exactly that much passes and 112499
  // does not.
  role->combatExp = 150 * 150 * 5;
  EXPECT_EQ(BasicLevelRefusal(*role, 1, 150), nullptr);
  role->combatExp = 150 * 150 * 5 - 1;
  EXPECT_EQ(Text(BasicLevelRefusal(*role, 1, 150)), "实战经验不足");
  role->basicSkills[0].level = 0;
  // With basic level 0 and experience one short, both checks would refuse; holding this item lifts
  // them both.
  Hold(40787);
  EXPECT_EQ(BasicLevelRefusal(*role, 1, 150), nullptr);
}

}  // namespace
