// The cross-server battle record as the stage controller keeps it, and the table's entries.
#include "world/scene/wcg_battle_table.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/tournaments/tests/wcg_fixture.h"

namespace {

TEST(WcgBattleTable, ARecordReadsEveryFieldAndEveryPlace) {
  std::vector<WcgTestPlace> places;
  for (int32_t k = 1; k <= 16; ++k)
    places.push_back({1000 + k, uint8_t(k % 2 + 1), uint8_t(k % 3 == 0), uint8_t(k == 16)});
  const std::string bytes = WcgRecordBytes(-5, "srv(Alice)", "GameName", 7, 16, 12, places);
  ASSERT_EQ(bytes.size(), WcgBattle::kSize);
  const WcgBattle b = WcgBattle::FromBytes(bytes);
  EXPECT_EQ(b.head, 0x77);
  EXPECT_EQ(b.options, 12);
  EXPECT_EQ(b.id, -5);
  EXPECT_EQ(b.creator, "srv(Alice)");
  EXPECT_EQ(b.name, "GameName");
  EXPECT_EQ(b.count, 7);
  EXPECT_EQ(b.maximum, 16);
  for (int32_t k = 1; k <= 16; ++k) {
    const WcgPlace& p = *b.Place(k);
    EXPECT_EQ(p.manId, 1000 + k) << k;
    EXPECT_EQ(p.camp, k % 2 + 1) << k;
    EXPECT_EQ(p.confirmed, k % 3 == 0) << k;
    EXPECT_EQ(p.closed, k == 16) << k;
  }
  EXPECT_EQ(b.Place(0), nullptr);
  EXPECT_EQ(b.Place(17), nullptr);
}

// A length byte above the field's room reads the room only: the creator never runs into the
// name, nor the name into the counts.
TEST(WcgBattleTable, ATextLengthAboveItsRoomReadsTheRoom) {
  std::string bytes = WcgRecordBytes(9, "", "", 3, 4);
  bytes[6] = char(200);
  bytes.replace(7, 15, "ABCDEFGHIJKLMNO");
  bytes[22] = char(255);
  bytes.replace(23, 16, "abcdefghijklmnop");
  const WcgBattle b = WcgBattle::FromBytes(bytes);
  EXPECT_EQ(b.creator, "ABCDEFGHIJKLMNO");
  EXPECT_EQ(b.name, "abcdefghijklmnop");
  EXPECT_EQ(b.count, 3);
  EXPECT_EQ(b.maximum, 4);
}

// Bad input: a record cut at every length reads what it holds and leaves the rest zero.
TEST(WcgBattleTable, ARecordCutAtEveryLengthKeepsWhatItHolds) {
  const std::string whole = WcgRecordBytes(0x01020304, "s(n)", "g", 2, 3, 1,
                                           std::vector<WcgTestPlace>(16, {77, 2, 1, 1}));
  for (size_t n = 0; n <= whole.size(); ++n) {
    const WcgBattle b = WcgBattle::FromBytes(std::string_view(whole).substr(0, n));
    if (n >= 6 || n <= 2) EXPECT_EQ(b.id, n >= 6 ? 0x01020304 : 0) << n;
    EXPECT_EQ(b.maximum, n >= 41 ? 3 : 0) << n;
    EXPECT_EQ(b.Place(16)->closed, n == whole.size() ? 1 : 0) << n;
  }
}

TEST(WcgBattleTable, EntriesOneToFiveHundredExistWhileTheHolderDoes) {
  EXPECT_EQ(WcgBattleAt(1), nullptr);
  StageTables.Create();
  for (const int32_t index : {-1, 0, 501}) EXPECT_EQ(WcgBattleAt(index), nullptr) << index;
  for (const int32_t index : {1, 500}) {
    ASSERT_NE(WcgBattleAt(index), nullptr) << index;
    EXPECT_EQ(WcgBattleAt(index), &StageTables->wcgBattles[size_t(index)]);
  }
  FreeAllGlobals();
}

}  // namespace
