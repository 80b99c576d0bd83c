// Reading the three skill tables at start-up: what a missing or short file does.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/file_log.h"
#include "platform/files.h"
#include "tests/support/shown_boxes.h"
#include "world/skills/kf_manager.h"
#include "world/skills/tests/skill_data_fixture.h"

namespace {

const std::vector<TableArt> kTableArts = {{.id = 1022, .name = "罗汉拳"},
                                          {.id = 2618, .name = "凌波微步"}};

// SetUp writes three whole tables of two records but loads none, so each test can damage or remove
// one before CreateSkillData reads them. The logs open in the same folder, and ErrorLog returns
// the error log's text so far.
class SkillTablesTest : public SkillDataTest {
 protected:
  void SetUp() override {
    SkillDataTest::SetUp();
    OpenClientLogs(dir.Path());
    WriteTables(kTableArts);
  }
  std::string ErrorLog() const {
    std::string log;
    platform::ReadWholeFile(ErrorLogFile->FileName(), log);
    return log;
  }
};

TEST_F(SkillTablesTest, TheTablesLoadTheirCountedRecords) {
  dir.Write("dat/KFAtr.dat", AttributeFile(kTableArts) + "trailing bytes");
  // Made before CreateSkillData so that a box shown during the start is recorded in texts.
  ShownBoxes boxes;
  CreateSkillData();
  ASSERT_TRUE(KFManager);
  EXPECT_EQ(KFManager->Names.size(), 2u);
  EXPECT_EQ(KFManager->Names[1].name, "凌波微步");
  EXPECT_EQ(KFManager->Learns.size(), 2u);
  EXPECT_EQ(KFAtr->size(), 2u) << "bytes past the counted records are not read";
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(SkillTablesTest, ANameLongerThanItsFieldKeepsThirtyBytes) {
  std::string file = NameFile({{.id = 1022, .name = std::string(30, 'x')}});
  // Byte 6 follows the 2-byte count and the 4-byte id and is the name's length. It now claims 200,
  // yet the reader must stop at the field's 30 bytes.
  file[6] = char(200);
  dir.Write("dat/KFName.dat", file);
  CreateSkillData();
  EXPECT_EQ(KFManager->GetKFName(1022), std::string(30, 'x'));
}

// The client cannot start without the attribute table, nor with any table shorter than its
// count: the file is named, the error log says why, and no manager is made.
TEST_F(SkillTablesTest, AMissingAttributeTableOrAnyShortTableStopsTheStart) {
  struct Case {
    const char* file;     // below the data folder
    const char* content;  // null: removed
    const char* named;
    bool missing;
  };
  const std::string twoAnnounced = Bytes().U16(2).str();
  const Case cases[] = {
      {"dat/KFAtr.dat", nullptr, "dat\\KFAtr.dat", true},
      {"dat/KFAtr.dat", "\x01", "dat\\KFAtr.dat", false},  // no whole count
      {"dat/KFAtr.dat", twoAnnounced.c_str(), "dat\\KFAtr.dat", false},
      {"dat/KFName.dat", twoAnnounced.c_str(), "dat\\KFName.dat", false},
      {"dat/KFLearn.dat", twoAnnounced.c_str(), "dat\\KFLearn.dat", false},
  };
  for (const Case& c : cases) {
    // Each round starts from whole tables again, as the round before spoiled or removed one.
    WriteTables(kTableArts);
    if (c.content) {
      // The count announces more records than the file holds.
      std::string content = c.content;
      if (content.size() == 2) content += std::string(40, '\0');
      dir.Write(c.file, content);
    } else {
      std::filesystem::remove(dir / c.file);
    }
    // The log keeps the entries of earlier rounds, so the search at the end starts at this length
    // and finds just what this round added.
    const size_t logged = ErrorLog().size();
    try {
      CreateSkillData();
      // Reached when nothing was thrown, which the catch below can't notice.
      ADD_FAILURE() << c.file << " " << (c.content ? "short" : "missing");
    } catch (const DataFileError& error) {
      EXPECT_EQ(error.file, c.named);
      EXPECT_EQ(error.missing, c.missing) << c.file;
    }
    EXPECT_FALSE(KFManager) << c.file;
    EXPECT_NE(ErrorLog().find("KF", logged), std::string::npos) << c.file;
  }
}

TEST_F(SkillTablesTest, WithoutTheNameTableTheStartGoesOnWithoutNames) {
  std::filesystem::remove(dir / "dat/KFName.dat");
  ShownBoxes boxes;
  CreateSkillData();
  ASSERT_TRUE(KFManager);
  EXPECT_TRUE(KFManager->Names.empty());
  EXPECT_EQ(KFAtr->size(), 2u);
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(SkillTablesTest, WithoutTheLearningTableThePlayerIsToldAndTheStartGoesOn) {
  std::filesystem::remove(dir / "dat/KFLearn.dat");
  ShownBoxes boxes;
  CreateSkillData();
  ASSERT_TRUE(KFManager);
  // The start shows this one box with exactly this text, while a missing name table shows none.
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"no KFLearn.dat"});
  EXPECT_TRUE(KFManager->Learns.empty());
  EXPECT_EQ(KFManager->Names.size(), 2u);
  EXPECT_EQ(KFAtr->size(), 2u);
}

TEST_F(SkillTablesTest, AFailedReloadKeepsTheTablesItHad) {
  NQV_KFManager& manager = Load(kTableArts);
  std::filesystem::remove(dir / "dat/KFAtr.dat");
  // A name table of 0 records is valid, so a reload that stored the names before it failed on the
  // missing attributes would leave 0 names instead of 2.
  dir.Write("dat/KFName.dat", NameFile({}));
  EXPECT_THROW(manager.LoadTables(), DataFileError);
  EXPECT_EQ(manager.Names.size(), 2u);
  EXPECT_EQ(KFAtr->size(), 2u);
}

}  // namespace
