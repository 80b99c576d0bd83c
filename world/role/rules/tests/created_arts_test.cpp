// The skill data's created-art records by page, their edits, the triples, and the creation
// sets' requirements.
#include "world/role/rules/created_arts.h"

#include <gtest/gtest.h>

#include <string>

#include "base/errors.h"
#include "tests/support/bytes.h"
#include "world/tests/role_fixture.h"

namespace {

std::string Record(uint16_t art, const std::string& name, uint8_t nameLength) {
  std::string record = Bytes().U16(art).U8(1).U8(2).U8(81).U8(3).U8(4).U8(5).U8(6).str();
  record += char(nameLength);
  record += name;
  record.resize(CreatedArtRecord::kWireSize, '\0');
  return record;
}

class CreatedArtsTest : public RoleTest {
 protected:
  NQV_KFManager& data = SkillData();
};

TEST_F(CreatedArtsTest, PagesFillTheirPlaceAndSetTheCount) {
  data.StoreCreatedArtPage(0, Record(10001, "Fist", 4) + Record(10002, "Palm", 4) + "short");
  ASSERT_EQ(data.CreatedArtCount, 2) << "a trailing part shorter than a record is ignored";
  const CreatedArtRecord& first = data.CreatedArts[0];
  EXPECT_EQ(first.artNo, 10001);
  EXPECT_EQ(first.byteA, 1);
  EXPECT_EQ(first.byteB, 2);
  EXPECT_EQ(first.parts, (std::array<uint8_t, 4>{81, 3, 4, 5}));
  EXPECT_EQ(first.byteC, 6);
  EXPECT_EQ(first.name, "Fist");
  data.StoreCreatedArtPage(2, Record(10003, "ABCDEFGHIJKLMN", 200));
  EXPECT_EQ(data.CreatedArtCount, 5401);
  EXPECT_EQ(data.CreatedArts[5400].artNo, 10003);
  EXPECT_EQ(data.CreatedArts[5400].name, "ABCDEFGHIJKLMN") << "a name keeps 14 bytes";
  EXPECT_EQ(data.SelfArtFrameCount(10003), 30);
  data.StoreCreatedArtPage(0, Record(10009, "", 0));
  EXPECT_EQ(data.CreatedArtCount, 1);
  EXPECT_EQ(data.SelfArtFrameCount(10003), 0) << "past the count";
}

TEST_F(CreatedArtsTest, APageTooLongOrOutOfRangeChangesNothing) {
  data.StoreCreatedArtPage(0, Record(10001, "A", 1));
  std::string page;
  for (int i = 0; i < 2701; ++i) page += Record(uint16_t(20000 + i), "", 0);
  EXPECT_THROW(data.StoreCreatedArtPage(1, page), RangeError);
  EXPECT_THROW(data.StoreCreatedArtPage(8, ""), RangeError);
  EXPECT_THROW(data.StoreCreatedArtPage(-1, ""), RangeError);
  EXPECT_EQ(data.CreatedArtCount, 1);
  page.resize(2700 * CreatedArtRecord::kWireSize);
  data.StoreCreatedArtPage(7, page);
  EXPECT_EQ(data.CreatedArtCount, 8 * 2700);
}

TEST_F(CreatedArtsTest, AnUpdateEditsItsRecordOrAppends) {
  CreatedArtRecord record;
  record.artNo = 10004;
  record.name = "new";
  data.UpdateCreatedArt(record);
  ASSERT_EQ(data.CreatedArtCount, 1) << "appended to an empty list";
  record.byteC = 9;
  data.UpdateCreatedArt(record);
  EXPECT_EQ(data.CreatedArtCount, 1);
  EXPECT_EQ(data.CreatedArts[0].byteC, 9);
  data.StoreCreatedArtPage(0, Record(10001, "", 0) + Record(10002, "", 0));
  data.UpdateCreatedArt(record);
  EXPECT_EQ(data.CreatedArtCount, 3);
  EXPECT_EQ(data.CreatedArts[2].artNo, 10004);
}

TEST_F(CreatedArtsTest, TheTripleListHolds255) {
  for (int i = 0; i < 255; ++i) data.AddTriple({i, 1, 2});
  EXPECT_THROW(data.AddTriple({255, 1, 2}), RangeError);
  EXPECT_EQ(data.Triples.size(), 255u);
}

TEST_F(CreatedArtsTest, ACreationSetNamesItsFirstUnmetRequirement) {
  EXPECT_EQ(CreationSetCheck(1), 1);
  role->combatExp = 5000000;
  EXPECT_EQ(CreationSetCheck(1), 2);
  role->basicSkills[5].level = 60;
  EXPECT_EQ(CreationSetCheck(1), 3);
  role->fame = 2000;
  EXPECT_EQ(CreationSetCheck(1), 4);
  role->worldExp = 2000;
  EXPECT_EQ(CreationSetCheck(1), 5);
  role->insight = 45;
  EXPECT_EQ(CreationSetCheck(1), 6);
  role->studyPoints = 65200;
  EXPECT_EQ(CreationSetCheck(1), 0);
  EXPECT_EQ(CreationSetCheck(2), 1);
  role->combatExp = 20000000;
  EXPECT_EQ(CreationSetCheck(2), 2);
  EXPECT_EQ(CreationSetCheck(3), 2);
}

}  // namespace
