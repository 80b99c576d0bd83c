/*
 * Checks the packet writer and reader against literal bytes. Numbers are stored low byte first,
 * texts follow a 2-byte length, and the reader's cursor counts from 1. Much of the reader's part
 * pins down what happens when data ends early, where most reads give a fallback value instead of
 * failing. The last test uses the shared global pair; the others work on local objects and need no
 * cleanup.
 */
#include "net/net_common.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/errors.h"
#include "net_fixture.h"

namespace {

TEST(NetCommonWrite, WritesFixedWidthFieldsAndLengthPrefixedTexts) {
  TNetCommon_Write w;
  // False reports that there was no text, yet the two zero length bytes are written, so the reader
  // still finds a field.
  EXPECT_FALSE(w.WriteStr(""));
  EXPECT_EQ(w.GetData(), std::string(2, '\0'));
  w.Clear();
  EXPECT_TRUE(w.WriteStr("ab"));
  // Only the low byte is kept, so 0x1FF is written as FF without an error.
  w.WriteByte(0x1FF);
  w.WriteChar('c');
  w.WriteWord(0x1234);
  w.WriteSignedInt(-1);
  w.WriteInt(0x01020304);
  EXPECT_EQ(Hex(w.GetData()), "02 00 61 62 FF 63 34 12 FF FF FF FF 04 03 02 01");
}

// The value is checked before any byte goes in. For the text of 65536 this includes its length,
// which ends at 65535, so the earlier 07 stays alone.
TEST(NetCommonWrite, RefusalsAppendNothing) {
  TNetCommon_Write w;
  w.WriteByte(7);
  EXPECT_THROW(w.WriteInt(-1), RangeError);
  EXPECT_THROW(w.WriteStr(std::string(65536, 'a')), RangeError);
  EXPECT_EQ(w.GetData(), "\x07");
}

TEST(NetCommonRead, NumbersCutShortReadAsTheCodecSays) {
  const struct {
    std::string data;
    int32_t start;
    char op;  // b byte, w word, i signed int, l int64
    int64_t value;
    // A read cut short still moves the cursor by the full width, as 3 to 7 for a 4-byte number. It
    // stays put only when it is already past the end or the whole data is shorter than the width.
    int32_t cursorAfter;
  } cases[] = {
      {"\x01\x02", 1, 'w', 0x0201, 3},
      {"\x01\x02", 2, 'w', 0x02, 4},  // one byte left: its value, cursor past the end
      {"\x01\x02", 3, 'w', 0, 3},     // past the end: 0, cursor stays
      {"\x01", 1, 'w', 0, 1},         // data shorter than the width
      {"\xFF\xFF\xFF\xFF", 1, 'i', -1, 5},
      {"\x01\x02\x03\x04\x05", 3, 'i', 0, 7},  // three bytes left read as 0
      {"\x01\x02\x03\x04\x05", 4, 'i', 0x0504, 8},
      {"\x09", 1, 'b', 9, 2},
      {"", 1, 'b', 0, 1},
      {std::string("\x01\0\0\0\0\0\0\x80", 8), 1, 'l', INT64_MIN + 1, 9},
      {std::string("\x01\0\0\0\0\0\0\x80\x05", 9), 3, 'l', 0, 11},  // seven bytes left
  };
  for (const auto& c : cases) {
    TNetCommon_Read r;
    // A new reader for each row, so no cursor carries over.
    r.SetData(c.data, c.start);
    int64_t value = 0;
    switch (c.op) {
      case 'b':
        value = r.ReadByte();
        break;
      case 'w':
        value = r.ReadWord();
        break;
      case 'i':
        value = r.ReadSignedInt();
        break;
      case 'l':
        value = r.ReadInt64();
        break;
    }
    EXPECT_EQ(value, c.value) << Hex(c.data) << " @" << c.start << " " << c.op;
    EXPECT_EQ(r.Cursor(), c.cursorAfter) << Hex(c.data) << " @" << c.start << " " << c.op;
  }
}

TEST(NetCommonRead, ReadIntRefusesTheTopBitWithoutMoving) {
  TNetCommon_Read r;
  r.SetData("\xFF\xFF\xFF\xFF");
  EXPECT_THROW(r.ReadInt(), RangeError);
  // Because the cursor has not moved, the same four bytes can be read again as a signed number.
  EXPECT_EQ(r.Cursor(), 1);
  EXPECT_EQ(r.ReadSignedInt(), -1);
}

// The announced length is compared with the size of the whole data, not with what is left behind
// the cursor. Six bytes announcing ten give an empty text, while eleven bytes announcing ten from
// position 6 give the four that remain.
TEST(NetCommonRead, TextsFollowTheirLengthAsFarAsTheDataGoes) {
  const struct {
    std::string data;
    std::string text;
  } cases[] = {
      {std::string("\x03\0abcde", 7), "abc"},
      {std::string("\x0A\0abcd", 6), ""},  // whole data shorter than 10
      {std::string("\x0A\0abcd", 6) + std::string(6, 'z'), "abcdzzzzzz"},
      {std::string("\0\0abc", 5), ""},
      {"\x05", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    TNetCommon_Read r;
    r.SetData(c.data);
    EXPECT_EQ(r.ReadStr(), c.text) << Hex(c.data);
  }
  // Ten announced, four following, the data long enough: those four (the cursor runs past).
  TNetCommon_Read r;
  r.SetData(std::string("\x03\0xyz\x0A\0abcd", 11), 6);
  EXPECT_EQ(r.ReadStr(), "abcd");
  EXPECT_TRUE(r.AtEnd());
  EXPECT_EQ(r.ReadStr(), "");
}

TEST(NetCommonRead, BlocksRestsAndStartPositions) {
  TNetCommon_Read r;
  char record[8];
  // The filler shows which bytes a read leaves alone: a size of 5 writes abc and two zeros, and
  // the last three # remain.
  std::memset(record, '#', sizeof record);
  r.SetData(std::string("\x03\0abc", 5));
  EXPECT_TRUE(r.ReadBlock(record, 5));
  EXPECT_EQ(std::string(record, 8), std::string("abc\0\0###", 8));
  r.SetData(std::string("\x03\0abc", 5));
  EXPECT_FALSE(r.ReadBlock(record, 0));
  r.SetData(std::string("\x03\0abc", 5));
  EXPECT_FALSE(r.ReadBlock(record, 1025));
  r.SetData(std::string("\0\0", 2));
  EXPECT_FALSE(r.ReadBlock(record, 4));
  // 01 04 is 0x0401, which is 1025, the true length of the text that follows.
  std::string longText = std::string("\x01\x04", 2) + std::string(1025, 'L');
  r.SetData(longText);
  EXPECT_TRUE(r.ReadBlock(record, 4));  // longer than the buffer: zeros
  EXPECT_EQ(std::string(record, 4), std::string(4, '\0'));

  r.SetData("hello", 3);
  EXPECT_EQ(r.ReadRest(), "llo");
  EXPECT_EQ(r.ReadRest(), "");
  r.SetData("hello", -5);  // before the data: the first byte
  EXPECT_EQ(r.ReadByte(), 'h');
  // One byte has been read by now, so HasLength() measures the whole data and not the rest.
  EXPECT_TRUE(r.HasLength(5));
  EXPECT_FALSE(r.HasLength(6));
}

TEST(NetCommonShared, OneWriterAndOneReaderForEveryCaller) {
  SharedNetWriter().WriteByte(1);
  EXPECT_EQ(&SharedNetWriter(), NetCommonWrite.get());
  EXPECT_EQ(SharedNetWriter().GetData(), "\x01");
  TNetCommon_Read& reader = SharedNetReader();
  EXPECT_EQ(&reader, NetCommonRead.get());
  FreeAllGlobals();
  // After the globals are freed the next call makes a new, empty writer. The reader reference
  // taken above is no longer valid at this point.
  EXPECT_EQ(SharedNetWriter().GetData(), "");
  // A plain TEST has no fixture to clean up, so the writer just created is freed here.
  FreeAllGlobals();
}

}  // namespace
