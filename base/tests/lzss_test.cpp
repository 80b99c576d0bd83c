/*
 * Checks the LZSS decoder against hand-made streams and against the encoder. A flag byte rules the
 * next eight items, lowest bit first: 1 is a literal byte, 0 a two-byte reference into a ring of
 * 4,096 positions that starts out blank and is written from position 4078. An optional header of
 * four magic bytes and the original length may come first, and the output never exceeds the given
 * capacity.
 */
#include "base/lzss.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "tests/support/bytes.h"
#include "tools/content_writer/lzss_encoder.h"

namespace {

std::string Decode(const std::string& packed, int32_t capacity) {
  // The buffer has the full capacity first and is then cut to the number of bytes the decoder
  // reports.
  std::string out(size_t(capacity), '\0');
  out.resize(size_t(LzssDecode(int32_t(packed.size()), packed.data(), out.data(), capacity)));
  return out;
}

Bytes Header(int32_t length) {
  return Bytes{0x56, 0x8D, 0x0F, 0x20}.I32(length);
}

// Sixteen literals fill ring positions 4078..4093.
std::string SixteenLiterals() {
  return Bytes{0xFF}.Raw("abcdefgh").U8(0xFF).Raw("ijklmnop").str();
}

struct DecodeCase {
  const char* name;
  std::string packed;
  int32_t capacity;
  std::string expected;
};
// Cases print as their name, so test names stay short and stable.
void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }


class LzssDecodeTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(LzssDecodeTest, Output) {
  const DecodeCase& c = GetParam();
  EXPECT_EQ(Decode(c.packed, c.capacity), c.expected);
}

// In a reference the first byte is the low part of the position, the high half of the second its
// top four bits, and the low half the length less 3. EE F0 thus copies three bytes from 0xFEE =
// 4078, and EE F2 copies five. After a single literal A at 4078, those five read bytes the copy
// itself has just written.
INSTANTIATE_TEST_SUITE_P(
    Streams, LzssDecodeTest,
    testing::Values(
        DecodeCase{"FreshRingIsBlank", Bytes{0x00, 0xEE, 0xF0}, 64, "   "},
        DecodeCase{"EightLiterals", Bytes{0xFF}.Raw("12345678"), 64, "12345678"},
        DecodeCase{"HeaderSkipped", Header(5).U8(0x1F).Raw("hello"), 64, "hello"},
        DecodeCase{"ZeroLengthHeaderSkipped", Header(0).U8(0x01).Raw("x"), 64, "x"},
        // Seven bytes starting with the magic are packed data: 18 blanks from 0x08D, the
        // literals 20 and 05 (at ring positions 0 and 1), then a copy from position 0.
        DecodeCase{"ShortDataHasNoHeader", Bytes{0x56, 0x8D, 0x0F, 0x20, 0x05, 0x00, 0x00}, 64,
                   std::string(19, ' ') + "\x05" + " \x05 "},
        DecodeCase{"PositionsAreAbsolute", Bytes{0x07}.Raw("abc").U8(0xEE).U8(0xF0), 64, "abcabc"},
        DecodeCase{"OverlappingRunRepeats", Bytes{0x01, 'A', 0xEE, 0xF2}, 64, "AAAAAA"},
        // q r s land at 4094, 4095 and 0; the copy reads 4095, 0, then its own byte at 1.
        DecodeCase{"RingWrapsAround",
                   Bytes{}.Raw(SixteenLiterals()).U8(0x07).Raw("qrs").U8(0xFF).U8(0xF0), 64,
                   "abcdefghijklmnopqrsrsr"},
        DecodeCase{"EndsAfterFlagByte", Bytes{0xFF}.Raw("abcdefgh").U8(0xFF), 64, "abcdefgh"},
        DecodeCase{"CutOffReferenceDropped", Bytes{0x01, 'a', 0xEE}, 64, "a"},
        DecodeCase{"EmptyInput", Bytes{}, 64, ""},
        DecodeCase{"CapacityStopsReference", Bytes{0x00, 0xEE, 0xF0}, 2, "  "},
        DecodeCase{"CapacityStopsLiterals", Bytes{0xFF}.Raw("abcdefgh"), 3, "abc"},
        DecodeCase{"ZeroCapacity", Bytes{0xFF}.Raw("abcdefgh"), 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LzssDecode, StopsAtCapacityWithoutTouchingTheRest) {
  // The capacity of 10 ends the output inside the 18-byte copy, after the literal and nine copied
  // bytes.
  const std::string packed = Bytes{0x01, 'A', 0xEE, 0xFF};  // 1 + 18 bytes
  std::string dest(32, '#');
  EXPECT_EQ(LzssDecode(int32_t(packed.size()), packed.data(), dest.data(), 10), 10);
  EXPECT_EQ(dest, std::string(10, 'A') + std::string(22, '#'));
}

TEST(LzssDecode, RingIsFreshForEveryCall) {
  const std::string first = Bytes{0xFF}.Raw("xxxxxxxx");
  const std::string blanks = Bytes{0x00, 0xEE, 0xF0};
  Decode(first, 64);
  // If the ring outlived a call, position 4078 would still hold the x's of the first stream.
  EXPECT_EQ(Decode(blanks, 64), "   ");
}

TEST(LzssOriginalLength, ReadsOnlyAWholeHeader) {
  struct Case {
    std::string data;
    int32_t expected;
  };
  // A header is 8 bytes and counts even with no data behind it; 7 bytes or a different first byte
  // give 0.
  const Case cases[] = {
      {Header(5).U8(0), 5},
      {Header(5), 5},
      {Header(-1), -1},  // returned as stored; callers refuse it
      {Header(5).str().substr(0, 7), 0},
      {Bytes{0x57, 0x8D, 0x0F, 0x20}.I32(5), 0},
      {"", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LzssOriginalLength(int32_t(c.data.size()), c.data.data()), c.expected)
        << testing::PrintToString(c.data);
  }
}

TEST(LzssDecode, RoundTripsEncodedData) {
  std::string text;
  // The lines repeat after 97, or 2,124 bytes, so the previous round is still in the ring and can
  // be referenced.
  for (int i = 0; i < 3000; ++i) text += "line " + std::to_string(i % 97) + " of the table\r\n";
  for (bool header : {false, true}) {
    const std::string packed = LzssEncode(text, header);
    EXPECT_LT(packed.size(), text.size() / 3);  // references were used
    EXPECT_EQ(LzssOriginalLength(int32_t(packed.size()), packed.data()),
              header ? int32_t(text.size()) : 0);
    // The same call must restore the text with and without the header, as the decoder skips it by
    // itself.
    EXPECT_EQ(Decode(packed, int32_t(text.size())), text);
  }
}

}  // namespace
