// The facility kinds, the zone data's records and the fixed geometry of the sea-zone map.
#include <gtest/gtest.h>

#include <string>

#include "features/sea/base/sea_zone_data.h"
#include "features/sea/base/sea_zone_kinds.h"
#include "features/sea/base/sea_zone_shapes.h"

namespace {

// The five kinds are looked up from both sides: a wire code gives the editor kind, and that kind's
// table entry must give the same code back, so 20 leads to 6 and 6 back to 20. The two numberings
// do not follow the same order, so neither can be worked out from the other.
TEST(SeaZoneKindsTest, WireCodesAndEditorKindsMapBothWays) {
  struct Case {
    uint8_t code, kind;
  };
  const Case cases[] = {{20, 6}, {30, 4}, {40, 5}, {50, 2}, {60, 3}};
  for (const Case& c : cases) {
    EXPECT_EQ(EditorKindOfCode(c.code), c.kind) << int(c.code);
    ASSERT_NE(SeaZoneKindOfEditorKind(c.kind), nullptr) << int(c.kind);
    EXPECT_EQ(SeaZoneKindOfEditorKind(c.kind)->wireCode, c.code) << int(c.kind);
  }
  // A code without a kind answers 0, and 0 itself has no table entry, so a caller can use it to
  // mean no kind. Code 10 and kind 1 belong to this group too.
  for (uint8_t code : {0, 10, 21, 70, 255}) EXPECT_EQ(EditorKindOfCode(code), 0) << int(code);
  for (uint8_t kind : {0, 1, 7}) EXPECT_EQ(SeaZoneKindOfEditorKind(kind), nullptr) << int(kind);
  for (int32_t line = 0; line < kSeaZoneKindCount; ++line)
    EXPECT_EQ(SeaZoneKindOfLine(line)->stockItem, 49053 + line);
  EXPECT_EQ(SeaZoneKindOfLine(5), nullptr);
  EXPECT_EQ(SeaZoneKindOfLine(-1), nullptr);
}

// Codes 30 and 20 choose the picture by value, and a limit belongs to the lower band: for 30, 2501
// shows 41201, 2500 shows 41202 and 500 shows 41203. Zero, negative values and INT32_MIN stay in
// the lowest band, and a code without a picture answers 0.
TEST(SeaZoneKindsTest, ALoadedFacilityShowsThePictureOfItsValueBand) {
  struct Case {
    uint8_t code;
    int32_t value;
    uint16_t picture;
  };
  const Case cases[] = {
      {30, 5000, 41201}, {30, 2501, 41201}, {30, 2500, 41202}, {30, 501, 41202},
      {30, 500, 41203},  {30, 0, 41203},    {30, -5, 41203},   {30, INT32_MIN, 41203},
      {20, INT32_MIN, 41199}, {20, 10000, 41195},
      {20, 5001, 41195}, {20, 5000, 41197}, {20, 1001, 41197}, {20, 1000, 41199},
      {20, 0, 41199},    {40, 1, 41200},    {50, 100, 41193},  {60, 0, 41194},
      {10, 100, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SeaZoneEditorPicture(c.code, c.value), c.picture) << int(c.code) << " " << c.value;
}

// Writes the stated count, low byte first, apart from the number of records that follow, so a test
// can make a header that claims more than the data holds. Each record carries its index in x and
// in the value, which shows up any shift in reading.
std::string ZoneBytes(uint16_t count, size_t records) {
  std::string data;
  data.push_back(char(count & 0xFF));
  data.push_back(char(count >> 8));
  for (size_t i = 0; i < records; ++i)
    AppendSeaZoneRecord(data, {50, uint16_t(1000 + i), 2000, int32_t(i)});
  return data;
}

// The reader takes the smallest of the stated count, the whole records present and 1000. The cut
// case keeps 2 + 27 - 1 = 28 bytes, which is the count, two whole records and eight bytes of a
// third that must be dropped.
TEST(SeaZoneDataTest, CountsBeyondTheLimitOrTheBytesAreCut) {
  struct Case {
    const char* what;
    std::string data;
    size_t read;
  };
  const Case cases[] = {
      {"empty", "", 0},
      {"one byte", std::string(1, '\x05'), 0},
      {"no records", ZoneBytes(0, 0), 0},
      {"as stated", ZoneBytes(3, 3), 3},
      {"stated beyond the bytes", ZoneBytes(4, 3), 3},
      {"a record cut short", ZoneBytes(3, 3).substr(0, 2 + 9 * 3 - 1), 2},
      {"1001 records", ZoneBytes(1001, 1001), 1000},
      {"65535 stated", ZoneBytes(65535, 2), 2},
  };
  for (const Case& c : cases) {
    const std::vector<SeaZoneRecord> records = ReadSeaZoneData(c.data);
    // The size is asserted first, since the loop below runs over what was read and would pass on
    // an empty result.
    ASSERT_EQ(records.size(), c.read) << c.what;
    for (size_t i = 0; i < records.size(); ++i)
      EXPECT_EQ(records[i], (SeaZoneRecord{50, uint16_t(1000 + i), 2000, int32_t(i)})) << c.what;
  }
}

// A record is one byte of code, two words for x and y and a four-byte signed value: 2000 is 0x07D0
// and is stored as D0 07 00 00. The second record's -1 checks that the sign survives the round
// trip.
TEST(SeaZoneDataTest, RecordsAreNineLittleEndianBytes) {
  const std::vector<SeaZoneRecord> records = {{40, 0x1234, 0x0BCD, 2000}, {20, 5344, 5584, -1}};
  const std::string data = WriteSeaZoneData(records);
  // The length 11 covers the count and the first record; it must be given because the bytes
  // contain zeros, which would end a plain literal.
  EXPECT_EQ(data.substr(0, 11), std::string("\x02\x00\x28\x34\x12\xCD\x0B\xD0\x07\x00\x00", 11));
  EXPECT_EQ(data.size(), 2u + 18u);
  EXPECT_EQ(ReadSeaZoneData(data), records);
}

TEST(SeaZoneShapesTest, FootprintsAroundTheAnchorCell) {
  struct Case {
    uint8_t kind;
    int32_t x, y;
    SeaZoneRect rect;
    int32_t solid;
  };
  // The anchor is first rounded down to its 16-pixel cell: 1000 falls in the cell starting at 992,
  // so kind 2 spans one cell to each side, 976 to 1024, and reaches two cells up to 960. A solid
  // count of -1 means the cells are not counted.
  const Case cases[] = {
      {2, 1000, 1000, {976, 960, 1024, 1008}, 9},
      {3, 1000, 1000, {976, 976, 1024, 1024}, 9},
      {4, 1000, 1000, {848, 800, 1136, 1088}, 138},
      {5, 1000, 1000, {928, 784, 1072, 1024}, 41},
      {6, 5344, 5584, {5056, 5264, 5632, 5792}, -1},
      {6, 4816, 5966, {4528, 5632, 5104, 6160}, -1},
      {1, 1000, 1000, {}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SeaZoneFootprint(c.kind, c.x, c.y), c.rect) << int(c.kind);
    if (c.solid < 0) continue;
    int32_t solid = 0;
    for (int32_t r = 0; r < SeaZoneShapeRows(c.kind); ++r)
      for (int32_t col = 0; col < SeaZoneShapeColumns(c.kind); ++col)
        solid += SeaZoneSolidCell(c.kind, col, r);
    EXPECT_EQ(solid, c.solid) << int(c.kind);
  }
  // The gates keep their right and bottom edges as separate numbers, so these must be changed
  // together with the anchor or the shape of kind 6.
  for (int32_t gate = 0; gate < 2; ++gate) {
    const SeaZoneGate& g = SeaZoneGateAt(gate);
    const SeaZoneRect rect = SeaZoneFootprint(6, g.x, g.y);
    EXPECT_EQ(rect.right, g.right);
    EXPECT_EQ(rect.bottom, g.bottom);
  }
}

TEST(SeaZoneShapesTest, TheWaterGatesShapeHasItsTwoBanks) {
  struct Case {
    int32_t column, row;
    bool solid;
  };
  // The shape is 36 columns by 33 rows: (35, 32) is its last cell, while row 33 and column 36 lie
  // outside and must answer not solid. On row 11 the banks end at column 18 and begin again at 33.
  const Case cases[] = {{17, 0, false},  {17, 1, false},  {16, 2, true},   {15, 2, false},
                        {4, 5, true},    {7, 5, false},   {0, 8, true},    {18, 11, true},
                        {19, 11, false}, {33, 11, true},  {32, 11, false}, {26, 15, false},
                        {35, 32, true},  {30, 32, false}, {35, 33, false}, {36, 20, false}};
  for (const Case& c : cases)
    EXPECT_EQ(SeaZoneSolidCell(6, c.column, c.row), c.solid) << c.column << "," << c.row;
}

TEST(SeaZoneShapesTest, ForbiddenPointsAreTheEdgesExcludedRectanglesAndSafeAreas) {
  struct Case {
    int32_t x, y;
    bool forbidden;
  };
  // The map limits themselves are allowed, x 400 to 11280 and y 200 to 7200, while an excluded
  // rectangle leaves out its right and bottom edges: 6399 is forbidden and 6400 is not.
  const Case cases[] = {
      {399, 1000, true},  {400, 1000, false},  {11280, 1000, false}, {11281, 1000, true},
      {1000, 199, true},  {1000, 200, false},  {1000, 7200, false},  {1000, 7201, true},
      {6200, 4400, true}, {6399, 4599, true},  {6400, 4500, false},  {6300, 4600, false},
      {7300, 4400, true}, {7400, 4450, false}, {7350, 4500, false},  {5300, 5450, true},
      {4772, 5818, true}, {5700, 5300, false}, {5010, 5300, true},   {5000, 5300, false},
      // Left of a safe area on the rows of its corners: the edges meeting there cancel out.
      {4000, 5216, false}, {4000, 5552, false}, {4000, 5920, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SeaZoneForbiddenPoint(c.x, c.y), c.forbidden) << c.x << "," << c.y;
}

}  // namespace
