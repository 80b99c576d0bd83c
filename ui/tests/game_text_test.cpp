/*
 * Checks helpers that need no window, screen or game: reading and packing message fields, compass
 * directions, the sorting of bag kinds, and text wrapping. Each test passes literal values and
 * compares the result, so the tests share no state and can run in any order. The message tests
 * also pin down failure: a read that does not fit throws RangeError and leaves the reader where it
 * was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/errors.h"
#include "net/msg_fields.h"
#include "ui/bag_groups.h"
#include "ui/directions.h"
#include "ui/game_text_utils.h"

namespace {

using namespace std::string_literals;

TEST(MsgFieldsTest, ReadsLittleEndianAndRefusesShortTexts) {
  EXPECT_EQ(MsgReadWord("\x34\x12"), 0x1234);
  EXPECT_THROW(MsgReadWord("\x34"), RangeError);
  EXPECT_EQ(MsgReadInt32("\xFF\xFF\xFF\xFF"), -1);
  EXPECT_THROW(MsgReadInt32("\xFF\xFF\xFF"), RangeError);
  const std::string eight = "\1\2\3\4\x78\x56\x34\x12";
  // Positions count from 1, so 5 reads the fifth to eighth bytes, lowest byte first.
  EXPECT_EQ(MsgReadIntAt(eight, 5), 0x12345678);
  EXPECT_EQ(MsgReadIntAt(eight, 1), 0x04030201);
  // A read at 6 would need a ninth byte, 9 starts past the end, and 0 and -1 lie before the first
  // byte.
  for (int32_t bad : {6, 0, -1, 9}) EXPECT_THROW(MsgReadIntAt(eight, bad), RangeError) << bad;
  EXPECT_EQ(MsgPackWord(0x1234), "\x34\x12");
  EXPECT_EQ(MsgPackInt(-2), "\xFE\xFF\xFF\xFF");
  EXPECT_EQ(MsgReadInt32(MsgPackInt(123456789)), 123456789);
}

TEST(MsgFieldsTest, ReaderStopsAtTheEndWithoutMoving) {
  // The s suffix keeps the zero bytes; a plain literal would end at the first one.
  const std::string data = "\3abc\x10\x27\0\0\x05xy"s;
  MsgFieldReader reader(data);
  EXPECT_EQ(reader.TextL1(), "abc");
  EXPECT_EQ(reader.Int(), 10000);
  EXPECT_THROW(reader.TextL1(), RangeError);  // length 5, two bytes left
  EXPECT_EQ(reader.Byte(), 5);                // the failed read moved nothing
  EXPECT_THROW(reader.Int(), RangeError);
  EXPECT_EQ(reader.Rest(), "xy");
}

TEST(MsgFieldsTest, IdsAreNotNegativeAndARefusedOneMovesNothing) {
  // Nine bytes: -1, then 5, then one letter. Id refuses the -1, which Int can still read from the
  // same place.
  const std::string data = "\xFF\xFF\xFF\xFF\5\0\0\0z"s;
  MsgFieldReader reader(data);
  EXPECT_THROW(reader.Id(), RangeError);
  EXPECT_EQ(reader.Remaining(), 9u);
  EXPECT_EQ(reader.Int(), -1);
  EXPECT_EQ(reader.Id(), 5);
  EXPECT_EQ(reader.Remaining(), 1u);
}

TEST(MsgFieldsTest, FixedFieldsCutTheirLengthToTheField) {
  std::string field(17, '\0');
  // The 17 bytes are one length byte and 16 characters, so a length of 40 is cut to 16 and the
  // whole field is consumed.
  field[0] = char(40);  // longer than the field can hold
  for (int i = 1; i < 17; ++i) field[size_t(i)] = char('a' + i - 1);
  MsgFieldReader reader(field);
  EXPECT_EQ(reader.Field(17), "abcdefghijklmnop");
  EXPECT_TRUE(reader.AtEnd());
}

TEST(DirectionsTest, EightSectorsAroundTheSecondPoint) {
  struct Case {
    int32_t x1, y1, x2, y2, direction;
  };
  // Directions run from 0 for up through 2 for left, 4 for down and 6 for right, with Y growing
  // down. Equal points give 0. Sectors meet at 22.5 degrees: 36 in 100 is about 20 degrees, 47 in
  // 100 about 25.
  const std::vector<Case> cases = {
      {10, 0, 0, 0, 6},
      {0, -10, 0, 0, 0},
      {-10, 10, 0, 0, 3},
      {5, 5, 5, 5, 0},
      {-10, 0, 0, 0, 2},
      {0, 10, 0, 0, 4},
      {10, 10, 0, 0, 5},
      {10, -10, 0, 0, 7},
      {-10, -10, 0, 0, 1},
      {110, 100, 100, 100, 6},
      // 20 degrees off the right axis stays right; 25 degrees is up-right.
      {100, -36, 0, 0, 6},
      {100, -47, 0, 0, 7}};
  for (const Case& c : cases) {
    EXPECT_EQ(DirectionBetween(c.x1, c.y1, c.x2, c.y2), c.direction)
        << c.x1 << "," << c.y1 << " from " << c.x2 << "," << c.y2;
  }
  // The facing is opposite to the direction: right is direction 6 but facing 2, below is 4 but
  // facing 0.
  EXPECT_EQ(FacingBetween(10, 0, 0, 0), 2);
  EXPECT_EQ(FacingBetween(0, 10, 0, 0), 0);
}

TEST(DirectionsTest, QuadrantsWithYGrowingDown) {
  const ScreenPoint a{10, 10};
  EXPECT_EQ(QuadrantOf(a, {10, 10}), 0);
  EXPECT_EQ(QuadrantOf(a, {10, 0}), 1);   // directly above
  EXPECT_EQ(QuadrantOf(a, {10, 20}), 2);  // directly below
  EXPECT_EQ(QuadrantOf(a, {0, 10}), 3);   // directly left
  EXPECT_EQ(QuadrantOf(a, {0, 0}), 4);
  EXPECT_EQ(QuadrantOf(a, {20, 10}), 1);
}

TEST(BagGroupsTest, KindsSortIntoFourGroups) {
  for (int kind = 0; kind < 256; ++kind) {
    const uint8_t k = uint8_t(kind);
    // Adding the four answers counts the groups claiming a kind, so both an overlap and a gap
    // below 40 fail.
    const int groups =
        IsBagGroup1Kind(k) + IsBagGroup2Kind(k) + IsBagGroup3Kind(k) + IsBagGroup4Kind(k);
    EXPECT_EQ(groups, kind < 40 ? 1 : 0) << kind;
  }
  EXPECT_TRUE(IsBagGroup1Kind(9));
  EXPECT_TRUE(IsBagGroup2Kind(10));
  EXPECT_TRUE(IsBagGroup3Kind(35));
  EXPECT_FALSE(IsBagGroup3Kind(34));
  EXPECT_TRUE(IsBagGroup4Kind(34));
}

TEST(GameTextUtilsTest, WrapKeepsDoubleByteCharactersWhole) {
  std::string text(45, 'a');
  WrapText(text, 20);
  // A width of 20 breaks after 19 characters: 45 = 19 + 19 + 7.
  EXPECT_EQ(text, std::string(19, 'a') + "\r" + std::string(19, 'a') + "\r" + std::string(7, 'a'));

  // A character that starts on the last column moves past it, never broken.
  std::string chinese = std::string(18, 'a') + "中文";
  WrapText(chinese, 20);
  EXPECT_EQ(chinese, std::string(18, 'a') + "中\r文");

  std::string withBreak = "ab\rcdefg";
  WrapText(withBreak, 4);
  // A line after a carriage return holds one column less: the return itself counts.
  EXPECT_EQ(withBreak, "ab\rcd\refg");
}

TEST(GameTextUtilsTest, DigitsAndSortedBytes) {
  EXPECT_FALSE(IsAllDigits(""));
  EXPECT_TRUE(IsAllDigits("0123456789"));
  EXPECT_FALSE(IsAllDigits("12a"));
  EXPECT_FALSE(IsAllDigits("-1"));
  // 200 must sort last, which a signed byte comparison would get wrong, and the repeated 1 must
  // stay.
  std::vector<uint8_t> bytes = {5, 1, 200, 1, 0};
  SortBytes(bytes);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0, 1, 1, 5, 200}));
}

}  // namespace
