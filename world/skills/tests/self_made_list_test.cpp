// The own self-created arts by page, their edits, and the speed entries.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "base/errors.h"
#include "tests/support/bytes.h"
#include "world/skills/kf_manager.h"
#include "world/tests/role_fixture.h"

namespace {

// Checks how the manager keeps the own self-created arts and the speed entries. Record builds one
// art in wire form, the name after its length byte and zeros up to the full size, and the tests
// join such records into pages. A page holds 2700 records and lands at page x 2700, so the count
// it sets follows from the page number and its own records, whatever was stored before.
std::string Record(uint16_t art, const std::string& name, uint8_t nameLength) {
  std::string record = Bytes().U16(art).U8(1).U8(2).U8(81).U8(3).U8(4).U8(5).U8(6).str();
  record += char(nameLength);
  record += name;
  record.resize(SelfMadeArtRec::kWireSize, '\0');
  return record;
}

class SelfMadeListTest : public RoleTest {
 protected:
  NQV_KFManager& data = SkillData();
};

TEST_F(SelfMadeListTest, PagesFillTheirPlaceAndSetTheCount) {
  data.StoreSelfMadePage(0, Record(10001, "Fist", 4) + Record(10002, "Palm", 4) + "short");
  ASSERT_EQ(data.SelfMadeCount, 2) << "a trailing part shorter than a record is ignored";
  const SelfMadeArtRec& first = data.SelfMadeArts[0];
  EXPECT_EQ(first.id, 10001);
  EXPECT_EQ(first.category, 1);
  EXPECT_EQ(first.kind, 2);
  EXPECT_EQ(first.lights, (std::array<uint8_t, 4>{81, 3, 4, 5}));
  EXPECT_EQ(first.sound, 6);
  EXPECT_EQ(first.name, "Fist");
  data.StoreSelfMadePage(2, Record(10003, "ABCDEFGHIJKLMN", 200));
  // Page 2 starts at index 2 x 2700 = 5400, so its one record makes the count 5401 although page 1
  // was not stored.
  EXPECT_EQ(data.SelfMadeCount, 5401);
  EXPECT_EQ(data.SelfMadeArts[5400].id, 10003);
  EXPECT_EQ(data.SelfMadeArts[5400].name, "ABCDEFGHIJKLMN") << "a name keeps 14 bytes";
  // The lights are 81, 3, 4 and 5: 12 frames for the first and 6 for each of the others make 30.
  EXPECT_EQ(data.SelfArtFrameCount(10003), 30);
  data.StoreSelfMadePage(0, Record(10009, "", 0));
  EXPECT_EQ(data.SelfMadeCount, 1);
  EXPECT_EQ(data.SelfArtFrameCount(10003), 0) << "past the count";
}

TEST_F(SelfMadeListTest, APageTooLongOrOutOfRangeChangesNothing) {
  data.StoreSelfMadePage(0, Record(10001, "A", 1));
  std::string page;
  // 2701 records are one more than a page holds, and the refusal must leave the count at 1.
  for (int i = 0; i < 2701; ++i) page += Record(uint16_t(20000 + i), "", 0);
  EXPECT_THROW(data.StoreSelfMadePage(1, page), RangeError);
  EXPECT_THROW(data.StoreSelfMadePage(8, ""), RangeError);
  EXPECT_THROW(data.StoreSelfMadePage(-1, ""), RangeError);
  EXPECT_EQ(data.SelfMadeCount, 1);
  page.resize(2700 * SelfMadeArtRec::kWireSize);
  data.StoreSelfMadePage(7, page);
  EXPECT_EQ(data.SelfMadeCount, 8 * 2700);
}

TEST_F(SelfMadeListTest, AnUpdateEditsItsRecordOrAppends) {
  SelfMadeArtRec record;
  record.id = 10004;
  record.name = "new";
  data.UpdateSelfMadeArt(record);
  ASSERT_EQ(data.SelfMadeCount, 1) << "appended to an empty list";
  record.sound = 9;
  data.UpdateSelfMadeArt(record);
  EXPECT_EQ(data.SelfMadeCount, 1);
  EXPECT_EQ(data.SelfMadeArts[0].sound, 9);
  // Storing page 0 drops the record appended above, so the next update finds no 10004 and appends
  // it at index 2.
  data.StoreSelfMadePage(0, Record(10001, "", 0) + Record(10002, "", 0));
  data.UpdateSelfMadeArt(record);
  EXPECT_EQ(data.SelfMadeCount, 3);
  EXPECT_EQ(data.SelfMadeArts[2].id, 10004);
}

TEST_F(SelfMadeListTest, TheSpeedEntryListHolds255) {
  for (int i = 0; i < 255; ++i) data.AddSpeedEntry({i, 1, 2});
  EXPECT_THROW(data.AddSpeedEntry({255, 1, 2}), RangeError);
  EXPECT_EQ(data.SpeedEntries.size(), 255u);
}

}  // namespace
