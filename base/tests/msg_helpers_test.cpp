/*
 * Pins down the helpers that read little-endian numbers and flags from message bytes, write a time
 * span as text, build ids, treat text bytes, and compute points on a line and cells in a grid. The
 * larger tests walk a table of cases and stream the input into the failure text, so a failed row
 * can be told from its neighbours. Input that a reader or a calculation cannot serve is expected
 * as RangeError, not as a default value.
 */
#include "base/msg_helpers.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include "base/errors.h"

namespace {

TEST(MsgReadIntTest, ReadsTheFirstFourBytesLittleEndian) {
  struct Case {
    std::string bytes;
    int32_t expected;
  };
  // Rows that contain zero bytes pass an explicit length, because a std::string built from a bare
  // literal ends at its first zero. The last row carries a fifth byte that must not change the
  // result.
  const Case cases[] = {
      {std::string("\x01\x00\x00\x00", 4), 1},
      {"\xFF\xFF\xFF\xFF", -1},
      {std::string("\x00\x00\x00\x80", 4), INT32_MIN},
      {"\x78\x56\x34\x12\x99", 0x12345678},
  };
  for (const Case& c : cases) EXPECT_EQ(MsgReadInt(c.bytes), c.expected) << c.expected;
}

TEST(MsgReadTest, ShortTextsAreRangeErrors) {
  for (size_t size = 0; size < 4; ++size)
    EXPECT_THROW(MsgReadInt(std::string(size, '\x01')), RangeError) << size;
  for (size_t size = 0; size < 2; ++size)
    EXPECT_THROW(MsgReadShort(std::string(size, '\x01')), RangeError) << size;
  EXPECT_THROW(MsgReadFlag(""), RangeError);
}

TEST(MsgReadShortTest, ReadsTheFirstTwoBytesLittleEndian) {
  EXPECT_EQ(MsgReadShort("\x34\x12"), 4660);
  // Two 0xFF bytes give 65535 and not -1: the short is read as unsigned, while MsgReadInt is
  // signed.
  EXPECT_EQ(MsgReadShort("\xFF\xFF\x01"), 65535);
}

TEST(MsgReadFlagTest, OnlyTheByteOneIsTrue) {
  EXPECT_TRUE(MsgReadFlag("\x01rest"));
  EXPECT_FALSE(MsgReadFlag("\x02"));
  EXPECT_FALSE(MsgReadFlag(std::string(1, '\0')));
  EXPECT_TRUE(ByteIsOne(1));
  EXPECT_FALSE(ByteIsOne(0));
  EXPECT_FALSE(ByteIsOne(255));
}

TEST(SecondsToDayHourMinTextTest, WritesTheNonzeroUnits) {
  struct Case {
    int32_t seconds;
    const char* expected;
  };
  // 90061 is 86400 + 3600 + 60 + 1; the odd second is dropped, so anything below a minute gives an
  // empty text, as do negative values.
  const Case cases[] = {
      {90061, "1天1小时1分"},
      {3600, "1小时"},
      {86400, "1天"},
      {86459, "1天"},
      {86460, "1天1分"},
      {60, "1分"},
      {59, ""},
      {0, ""},
      {-90061, ""},
      {INT32_MAX, "24855天3小时14分"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SecondsToDayHourMinText(c.seconds), c.expected) << c.seconds;
  // Spelled as bytes, this check does not depend on how the compiler encodes the literals in the
  // rows above.
  EXPECT_EQ(SecondsToDayHourMinText(3600), "\x31\xD0\xA1\xCA\xB1");  // GBK
}

TEST(WordByteToIdTest, DropsTheLowestBitOfTheHighByte) {
  // The high byte is halved before it is placed above the word: 3 >> 1 is 1, and 65536 + 5 is
  // 65541. High byte 2 therefore gives the same id.
  EXPECT_EQ(WordByteToId(5, 3), 65541);
  EXPECT_EQ(WordByteToId(5, 2), 65541);
  EXPECT_EQ(WordByteToId(0, 1), 0);
  EXPECT_EQ(WordByteToId(0xFFFF, 0xFF), 8388607);
}

TEST(ReverseTextTest, ReversesBytes) {
  // The two bytes of a double-byte character come out swapped, so a reversed text is readable
  // again only after a second reversal.
  EXPECT_EQ(ReverseText("\x41\xB0\xA1"), "\xA1\xB0\x41");
  EXPECT_EQ(ReverseText(ReverseText("192.168.0.1")), "192.168.0.1");
  EXPECT_EQ(ReverseText(""), "");
}

TEST(UpperCaseLettersTest, RaisesOnlyAsciiLetters) {
  EXPECT_EQ(UpperCaseLetters("abc\xD6\xD0"), "ABC\xD6\xD0");    // 中 kept
  EXPECT_EQ(UpperCaseLetters("\xA3\xE1z-9Q"), "\xA3\xE1Z-9Q");  // full-width ａ kept
  EXPECT_EQ(UpperCaseLetters(""), "");
}

TEST(GetLocalIPTest, AnswersADottedAddress) {
  in_addr address{};
  EXPECT_EQ(inet_pton(AF_INET, GetLocalIP().c_str(), &address), 1) << GetLocalIP();
}

TEST(PointAlongLineTest, StepsAlongTheAxisOfTheLargerStep) {
  struct Case {
    int32_t x1, y1, x2, y2, stepX, stepY, n;
    LinePoint expected;
  };
  // The larger step fixes one coordinate and the other follows in proportion. In the first row y
  // is 2 * 6 = 12 and x is 12 * 12 / 60 = 2.4, cut to 2.
  const Case cases[] = {
      {0, 0, 12, 60, 0, 6, 2, {2, 12}},
      {0, 0, 60, -12, 6, 0, 3, {18, -3}},
      {60, 0, 0, 12, -6, 0, 1, {54, 1}},     // -72 / -60 truncates
      {10, 10, 4, -20, 0, -6, 4, {6, -14}},  // 144 / -30 truncates
  };
  for (const Case& c : cases)
    EXPECT_EQ(PointAlongLine(c.x1, c.y1, c.x2, c.y2, c.stepX, c.stepY, c.n), c.expected)
        << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2 << " n=" << c.n;
}

TEST(PointAlongLineTest, OverflowAndAnEmptyExtentAreRangeErrors) {
  struct Case {
    const char* what;
    int32_t x1, y1, x2, y2, stepX, stepY, n;
  };
  // The rows overflow at different stages of the calculation. In the quotient row the product 1 *
  // INT32_MIN still fits, but dividing it by the extent -1 gives 2147483648, one too many.
  const Case cases[] = {
      {"no x extent", 5, 0, 5, 9, 6, 0, 1},
      {"no y extent", 0, 5, 9, 5, 0, 6, 1},
      {"steps", 0, 0, 60, 60, 6, 0, INT32_MAX},
      {"coordinate", INT32_MAX - 3, 0, INT32_MAX, 6, 6, 0, 1},
      {"extent", INT32_MIN, 0, INT32_MAX, 5, 6, 0, 1},
      {"product", 0, 0, 2, INT32_MAX, 6, 0, 1},
      {"step of INT32_MIN", 0, 0, 100, 100, INT32_MIN, 0, 1},
      {"quotient", 0, 0, -1, 1, INT32_MIN, 0, 1},
  };
  for (const Case& c : cases)
    EXPECT_THROW(PointAlongLine(c.x1, c.y1, c.x2, c.y2, c.stepX, c.stepY, c.n), RangeError)
        << c.what;
}

TEST(IndexToColRowTest, LaysOutRowsOfWidth) {
  // Indices count from 1, so the width is applied to index - 1: index 6 at width 5 is column 0 of
  // row 1. Index 0 has no cell.
  EXPECT_EQ(IndexToColRow(5, 1), (ColRow{0, 0}));
  EXPECT_EQ(IndexToColRow(5, 5), (ColRow{4, 0}));
  EXPECT_EQ(IndexToColRow(5, 6), (ColRow{0, 1}));
  EXPECT_EQ(IndexToColRow(1, 3), (ColRow{0, 2}));
  EXPECT_EQ(IndexToColRow(5, UINT32_MAX), (ColRow{4, 858993458}));
  EXPECT_THROW(IndexToColRow(5, 0), RangeError);
  EXPECT_THROW(IndexToColRow(0, 1), RangeError);
}

}  // namespace
