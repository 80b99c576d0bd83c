// The ship-part table: record fields, a count cut to the records present, the last record of an id.
#include <gtest/gtest.h>

#include <string>

#include "base/byte_order.h"
#include "features/sea/ship_item_table.h"

namespace {

// Builds one record by byte offset. The name field is bytes 2 to 21, materials start at 24 and
// take 4 bytes each, and skills start at 44 and take 2 each. Material 4 is thus at 24 + 4 * 4 = 40
// and skill 2 at 44 + 2 * 2 = 48. Bytes not set stay zero.
std::string PartRecord(uint8_t id, const std::string& name, uint8_t power) {
  std::string r(kShipItemRecordBytes, '\0');
  r[0] = char(id);
  r[1] = char(name.size());
  r.replace(2, name.size(), name);
  r[22] = char(90);
  StoreLe16(&r[24], 1234);
  r[26] = char(7);
  StoreLe16(&r[40], 4321);  // material 4
  r[42] = char(3);
  r[44] = char(5);
  r[45] = char(6);
  r[48] = char(8);  // skill 2
  r[49] = char(9);
  r[50] = char(power);
  r[51] = char(2);
  r[52] = char(40);
  return r;
}

// The count is written as given and not checked against the records, so a test can make the two
// disagree.
std::string ItemFile(int32_t count, const std::string& records) {
  std::string f;
  AppendLe32(f, uint32_t(count));
  return f + records;
}

TEST(ShipItemTable, ReadsEveryField) {
  const auto items = ParseShipItems(ItemFile(1, PartRecord(31, "Gun", uint8_t(-3))));
  ASSERT_EQ(items.size(), 1u);
  const ShipItemRecord& r = items[0];
  EXPECT_EQ(r.id, 31);
  EXPECT_EQ(r.name, "Gun");
  EXPECT_EQ(r.durability, 90);
  EXPECT_EQ(r.materials[0].item, 1234);
  EXPECT_EQ(r.materials[0].count, 7);
  EXPECT_EQ(r.materials[4].item, 4321);
  EXPECT_EQ(r.materials[4].count, 3);
  EXPECT_EQ(r.skills[0].skill, 5);
  EXPECT_EQ(r.skills[0].level, 6);
  EXPECT_EQ(r.skills[2].skill, 8);
  EXPECT_EQ(r.skills[2].level, 9);
  // The byte 253 must come back as -3: power is signed.
  EXPECT_EQ(r.power, -3);
  EXPECT_EQ(r.kind, 2);
  EXPECT_EQ(r.capacity, 40);
}

TEST(ShipItemTable, NameLengthIsCutToItsField) {
  std::string record = PartRecord(1, "x", 0);
  // A length of 200 runs past the name field, so only its 20 bytes are taken, the zeros after "x"
  // included.
  record[1] = char(200);
  const auto items = ParseShipItems(ItemFile(1, record));
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].name.size(), 20u);
}

TEST(ShipItemTable, BadCountsKeepOnlyWholeRecords) {
  const std::string two = PartRecord(11, "a", 0) + PartRecord(12, "b", 0);
  // The smaller of the count and the number of whole records wins, and a negative count gives
  // none. The two-byte file is built with an explicit length, since a plain literal would end at
  // its zero byte.
  const struct {
    const char* what;
    std::string file;
    size_t records;
  } cases[] = {
      {"count past the file", ItemFile(9, two), 2},
      {"half a record", ItemFile(2, two.substr(0, kShipItemRecordBytes + 10)), 1},
      {"negative count", ItemFile(-1, two), 0},
      {"count shorter than the file", ItemFile(1, two), 1},
      {"no count", std::string("\1\0", 2), 0},
      {"empty", std::string(), 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseShipItems(c.file).size(), c.records) << c.what;
  }
}

TEST(ShipItemTable, LookupTakesTheLastRecordOfAnId) {
  const auto items = ParseShipItems(
      ItemFile(3, PartRecord(21, "a", 0) + PartRecord(22, "b", 0) + PartRecord(21, "c", 0)));
  // Indexes start at 0: id 21 stands at 0 and 2, and the later one is returned.
  EXPECT_EQ(IndexOfShipItem(items, 21), 2);
  EXPECT_EQ(IndexOfShipItem(items, 22), 1);
  EXPECT_EQ(IndexOfShipItem(items, 23), -1);
}

}  // namespace
