// What the skills answer of art names and attribute rows from the skill data manager.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/port.h"
#include "ui/ports/skills_port.h"
#include "windows/skills/skills_answers.h"
#include "world/skills/kf_manager.h"
#include "world/skills/skill_records.h"

namespace {

class SkillNameAnswersTest : public ::testing::Test {
 protected:
  void SetUp() override { InstallSkillsAnswers(); }
  void TearDown() override { FreeAllGlobals(); }

  // The manager with a staff art of class 4 and an own blade art.
  static void CreateManager() {
    NQV_KFManager& manager = SkillData();
    manager.Names = {{1201, "五郎棍法"}};
    KFAtrRec row;
    row.id = 1201;
    row.categories = {5, 12, 0};
    row.growthA = 3.6f;
    KFAtr.Create(std::vector<KFAtrRec>{row});
    SelfMadeArtRec own;
    own.id = 12345;
    own.name = "自创刀";
    manager.UpdateSelfMadeArt(own);
  }
};

TEST_F(SkillNameAnswersTest, BeforeTheManagerExistsNothingIsNamedOrFound) {
  SkillsPort& skills = Reach<SkillsPort>();
  EXPECT_EQ(skills.GetKFName(1201), "");
  EXPECT_EQ(skills.ArtName(1201), "");
  EXPECT_EQ(skills.SkillName(1201), "");
  int32_t type = -1;
  std::string name = "kept";
  EXPECT_FALSE(skills.FindArt(1201, type, name));
  EXPECT_EQ(type, -1);
  EXPECT_EQ(name, "kept");
  EXPECT_EQ(skills.ArtKindValue(1201), std::nullopt);
}

TEST_F(SkillNameAnswersTest, ArtsAreNamedAndFoundWithTheirRows) {
  CreateManager();
  SkillsPort& skills = Reach<SkillsPort>();
  EXPECT_EQ(skills.GetKFName(120105), "五郎棍法");
  EXPECT_EQ(skills.GetKFName(12345), "自创刀");
  EXPECT_EQ(skills.ArtName(1201), "五郎棍法");
  EXPECT_EQ(skills.ArtName(12345), "自创刀");
  EXPECT_EQ(skills.SkillName(1201), "五郎棍法");
  int32_t type = -1;
  std::string name;
  ASSERT_TRUE(skills.FindArt(1201, type, name));
  EXPECT_EQ(type, 5) << "the first weapon category";
  EXPECT_EQ(name, "五郎棍法");
  EXPECT_EQ(skills.ArtKindValue(1201), 3.6f);
  // A self-created art has no row: its index is its category code.
  for (const uint16_t art : {uint16_t(1202), uint16_t(12345)}) {
    EXPECT_FALSE(skills.FindArt(art, type, name)) << art;
    EXPECT_EQ(skills.ArtKindValue(art), std::nullopt) << art;
  }
}

}  // namespace
