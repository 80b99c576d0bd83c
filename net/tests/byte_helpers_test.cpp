/*
 * Pins down the byte layouts of the packing helpers and how the readers treat input of the wrong
 * length. Fixed byte strings, shown through Hex, check the order of the bytes, and round trips
 * check that packers and readers agree. Some readers throw RangeError on short input while others
 * answer 0, and the tests keep the two kinds apart.
 */
#include "net/byte_helpers.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "net_fixture.h"

namespace {

TEST(BytePackers, LittleEndianFields) {
  EXPECT_EQ(Hex(PackWord(0x1234)), "34 12");
  EXPECT_EQ(Hex(PackLong(-2)), "FE FF FF FF");
  EXPECT_EQ(WordToBytes(1), PackWord(1));
  EXPECT_EQ(IntToBytes(1), PackLong(1));
  EXPECT_EQ(Hex(Int64ToBytes(0x0102030405060708)), "08 07 06 05 04 03 02 01");
  EXPECT_EQ(Hex(DoubleToBytes(1.0)), "00 00 00 00 00 00 F0 3F");
  EXPECT_EQ(BytesToDouble(DoubleToBytes(-2.5)), -2.5);
  EXPECT_EQ(BytesToInt64(Int64ToBytes(-9)), -9);
  const char memory[] = "abc";
  EXPECT_EQ(BufferToBytes(memory, 2), "ab");
  EXPECT_EQ(BufferToBytes(memory, 0), "");
  EXPECT_EQ(BufferToBytes(memory, -1), "");
}

// The first byte tells the sign, 00 for negative and 01 otherwise, and the low 32 bits follow.
// Without it -1 and 4294967295 would both read FF FF FF FF.
TEST(SignedLong, FiveBytesForEveryValueFromMinusTwoToTheThirtyOneToTwoToTheThirtyTwo) {
  const struct {
    int64_t value;
    const char* bytes;
  } cases[] = {
      {-1, "00 FF FF FF FF"},
      {4294967295LL, "01 FF FF FF FF"},
      {0, "01 00 00 00 00"},
      {-2147483648LL, "00 00 00 00 80"},
  };
  for (const auto& c : cases) {
    const std::string bytes = SignedLongToBytes(c.value);
    EXPECT_EQ(Hex(bytes), c.bytes);
    EXPECT_EQ(SignedLongFromBytes(bytes), c.value);
  }
  // These two are the first values outside the range on either side.
  EXPECT_THROW(SignedLongToBytes(4294967296LL), RangeError);
  EXPECT_THROW(SignedLongToBytes(-2147483649LL), RangeError);
  EXPECT_THROW(SignedLongFromBytes("\x01\x02"), RangeError);
}

TEST(ByteReaders, RefuseShortTextsWhereTheyMust) {
  EXPECT_EQ(BytesToWord("\x01\x02\x03"), 0x0201);
  EXPECT_THROW(BytesToWord("\x01"), RangeError);
  // Positions count from 1: position 2 reads 02 03, giving 0x0302. Position 3 would need a fourth
  // byte, and 0 lies before the text.
  EXPECT_EQ(WordAt("\x01\x02\x03", 2), 0x0302);
  EXPECT_THROW(WordAt("\x01\x02\x03", 3), RangeError);
  EXPECT_THROW(WordAt("\x01\x02\x03", 0), RangeError);
  EXPECT_EQ(BytesToInt("\xFF\xFF\xFF\xFF"), -1);
  EXPECT_THROW(BytesToInt("\xFF\xFF\xFF"), RangeError);
  EXPECT_THROW(BytesToInt64("1234567"), RangeError);
  EXPECT_THROW(BytesToDouble(""), RangeError);
}

TEST(ByteReaders, BytesToNumberGoesByLength) {
  const struct {
    std::string text;
    // Only the four-byte form is signed; FF FF gives 65535 and FF gives 255. Lengths other than 1,
    // 2 and 4 give 0 without an error.
    int32_t value;
  } cases[] = {{"\xFF\xFF\xFF\xFF", -1},
               {"\xFF\xFF", 0xFFFF},
               {"\xFF", 0xFF},
               {"\xFF\xFF\xFF", 0},
               {"", 0},
               {"12345", 0}};
  for (const auto& c : cases) EXPECT_EQ(BytesToNumber(c.text), c.value) << Hex(c.text);
  EXPECT_EQ(BytesToInt64Exact(Int64ToBytes(-5)), -5);
  EXPECT_EQ(BytesToInt64Exact("1234567"), 0);
}

TEST(TakeBytes, MovesTheFrontOrRefusesNamingBothSizes) {
  std::string text = "abcdef";
  char out[4] = {};
  TakeBytes(text, out, 4);
  EXPECT_EQ(std::string(out, 4), "abcd");
  EXPECT_EQ(text, "ef");
  std::string shortText = "xyz";
  try {
    TakeBytes(shortText, out, 5);
    ADD_FAILURE() << "no error";
  } catch (const RangeError& e) {
    // The wanted size comes first, then the size at hand.
    EXPECT_STREQ(e.what(), "command string size too small: 5 3");
  }
  // A refused take must leave the text whole.
  EXPECT_EQ(shortText, "xyz");
}

TEST(MaskTests, EveryBitOfTheMaskMustBeSet) {
  EXPECT_TRUE(MaskTest8(0xF3, 0x03));
  // 0xF1 & 0x03 is 0x01, so one of the two mask bits is missing; sharing a bit is not enough.
  EXPECT_FALSE(MaskTest8(0xF1, 0x03));
  EXPECT_TRUE(MaskTest16(0x8001, 0x8000));
  EXPECT_TRUE(MaskTest32(0, 0));
  EXPECT_FALSE(MaskTest32(0x7FFFFFFF, 0x80000000));
}

}  // namespace
