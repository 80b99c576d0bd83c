/*
 * Tests loading pictures from archive entries, both plain 16-bit pixels and 8-bit indices packed
 * as runs with a palette. Each test writes entries into a small archive and loads them through the
 * archive object that the fixture keeps. The 8-bit loader starts at the entry's read cursor, so
 * the cursor has to be set before each load. Damaged entries do not throw: they leave the picture
 * without pixels and write a line to stderr, which the tests capture.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "gfx/tests/picture_fixtures.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"

namespace {

using namespace picture_fixtures;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// Takes the pixels as one block, which is right only while rows follow each other without padding,
// that is while Pitch is twice Width.
std::vector<uint16_t> PixelsOf(const Twb_MemSur& pic) {
  return std::vector<uint16_t>(pic.Pixels, pic.Pixels + pic.Width * pic.Height);
}

class PictureEntryTest : public PictureFolderTest {
 protected:
  // Replaces the archive of the previous call, so a reference returned earlier must not be used
  // afterwards.
  Twb_MrgFile& Archive(const std::vector<std::pair<std::string, std::string>>& entries) {
    archive_ = std::make_unique<Twb_MrgFile>(WriteArchive("pic/test.mrg", entries));
    return *archive_;
  }
  void Load8(Twb_Mem8bit& pic, const std::string& entry) {
    Twb_MrgFile& archive = Archive({{"e", entry}});
    // The 8-bit loader does not rewind by itself.
    archive.Seek(0, 0);
    pic.LoadFromMrg(archive, 0);
  }

  std::unique_ptr<Twb_MrgFile> archive_;
};

TEST_F(PictureEntryTest, PlainEntryLoadsAndKeepsABufferOfTheSameSize) {
  const std::vector<uint16_t> first = Pattern(3, 2, 1), second = Pattern(3, 2, 9);
  Twb_MrgFile& archive = Archive({{"a", PlainEntry(3, 2, first)},
                                  {"b", PlainEntry(3, 2, second)},
                                  {"c", PlainEntry(2, 2, Pattern(2, 2, 5))}});
  Twb_PlainPic pic;
  pic.LoadFromMrg(archive, 0);
  ASSERT_TRUE(pic.Allocated);
  EXPECT_EQ(pic.Pitch, 6);
  EXPECT_EQ(PixelsOf(pic), first);
  const uint16_t* buffer = pic.Pixels;
  pic.LoadFromMrg(archive, 1);
  // An equal size keeps the allocation, so a pointer to the pixels stays good across such a load
  // and sees the new picture. The third entry has another size and gets no such promise.
  EXPECT_EQ(pic.Pixels, buffer);
  EXPECT_EQ(PixelsOf(pic), second);
  pic.LoadFromMrg(archive, 2);
  EXPECT_EQ(pic.Width, 2);
  EXPECT_EQ(PixelsOf(pic), Pattern(2, 2, 5));
}

// A damaged or missing entry leaves the picture without pixels and names itself in the log.
TEST_F(PictureEntryTest, DamagedPlainEntriesLoadEmpty) {
  // Each case fails a different check. The 2 by 2 picture has three of its four pixels, and 65536
  // * 65536 * 2 bytes is 2^33, which would wrap to 0 in 32 bits and pass for a picture that needs
  // no data.
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"short header", std::string("\x02\x00\x00", 3)},
      {"negative width", PlainEntry(-2, 1, {1, 2})},
      {"huge height", PlainEntry(1, 1 << 20, {1})},
      {"pixels missing", PlainEntry(2, 2, {1, 2, 3})},
      {"overflowing size", PlainEntry(65536, 65536, {})},
  };
  for (const auto& c : cases) {
    Twb_MrgFile& archive = Archive({{"e", c.bytes}});
    Twb_PlainPic pic;
    // Gives the picture a pixel first, so the checks below show that a failed load clears what was
    // there.
    pic.SetSize(1, 1);
    CaptureStderr();
    pic.LoadFromMrg(archive, 0);
    EXPECT_NE(GetCapturedStderr().find("picture entry 0"), std::string::npos) << c.name;
    EXPECT_FALSE(pic.Allocated) << c.name;
    EXPECT_EQ(pic.Pixels, nullptr) << c.name;
    EXPECT_EQ(pic.Width, 0) << c.name;
  }
  Twb_PlainPic pic;
  CaptureStderr();
  // The archive is empty, so index 4 has no entry; this must end like a damaged one.
  pic.LoadFromMrg(Archive({}), 4);  // no such entry
  GetCapturedStderr();
  EXPECT_EQ(pic.Pixels, nullptr);
}

TEST_F(PictureEntryTest, RunCodedRowsExpandThroughThePalette) {
  // Width 5: [3, 7][0, a, b] gives 7, 7, 7, a, b; the second row is one run of 5.
  std::vector<uint16_t> palette(10);
  // Each colour carries its own index in the low digits, so a wrong pixel shows which index was
  // used.
  for (size_t i = 0; i < palette.size(); ++i) palette[i] = uint16_t(0x1000 + i);
  // A count of 0 means that the rest of the row follows as single indices, here 5 - 3 = 2 of them.
  // The length is passed because the literal contains a zero byte.
  const std::string coded = std::string("\x03\x07\x00\x02\x09", 5) + "\x05\x01";
  Twb_Mem8bit pic;
  Load8(pic, EightBitCoded(5, 2, palette, coded, -7, 123456));
  ASSERT_TRUE(pic.Allocated);
  EXPECT_EQ(pic.Pitch, 10);
  EXPECT_EQ(pic.HeaderA, -7);
  EXPECT_EQ(pic.HeaderB, 123456);
  EXPECT_EQ(PixelsOf(pic), (std::vector<uint16_t>{0x1007, 0x1007, 0x1007, 0x1002, 0x1009, 0x1001,
                                                  0x1001, 0x1001, 0x1001, 0x1001}));
}

TEST_F(PictureEntryTest, EncodedPicturesRoundTrip) {
  std::mt19937 rng(3);
  for (int trial = 0; trial < 40; ++trial) {
    // A width of 0 can come up, and such a picture must still count as allocated. Widths above 255
    // need more than one run for a row of one colour, since a count is a single byte.
    const int w = int(rng() % 300), h = int(rng() % 5) + 1;
    std::vector<uint16_t> palette(rng() % 255 + 1);
    for (uint16_t& c : palette) c = uint16_t(rng());
    std::vector<uint8_t> indices(size_t(w) * h);
    for (size_t i = 0; i < indices.size(); ++i) {
      // About two thirds of the pixels repeat the one before, which gives the encoder runs; the
      // first has none before it and is always drawn.
      indices[i] = rng() % 3 == 0 || i == 0 ? uint8_t(rng() % palette.size()) : indices[i - 1];
    }
    Twb_Mem8bit pic;
    Load8(pic, EightBitEntry(w, h, palette, indices));
    ASSERT_TRUE(pic.Allocated) << trial;
    for (size_t i = 0; i < indices.size(); ++i) {
      ASSERT_EQ(pic.Pixels[i], palette[indices[i]]) << trial << " pixel " << i;
    }
  }
}

// The loader reads from the entry's read position, which callers set.
TEST_F(PictureEntryTest, EightBitEntryIsReadFromTheReadPosition) {
  // Four bytes of junk precede the picture. A loader starting at 0 would take them for the width.
  const std::string entry = "junk" + EightBitCoded(1, 1, {0x1234}, std::string("\x01\x00", 2));
  Twb_MrgFile& archive = Archive({{"e", entry}});
  archive.Seek(0, 4);
  Twb_Mem8bit pic;
  pic.LoadFromMrg(archive, 0);
  ASSERT_TRUE(pic.Allocated);
  EXPECT_EQ(pic.Pixels[0], 0x1234);
}

TEST_F(PictureEntryTest, DamagedEightBitEntriesLoadEmpty) {
  const std::vector<uint16_t> palette = {1, 2, 3};
  const std::string okRow("\x02\x01\x00\x02", 4);  // width 3: 1, 1, 2
  // Serves as sound coded data, so that a case using it fails for its header, palette or row count
  // alone.
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"short header", std::string(19, '\0')},
      {"negative width", EightBitCoded(-1, 1, palette, okRow)},
      {"huge width", EightBitCoded(100000, 1, palette, okRow)},
      {"odd palette", Bytes().I32(3).I32(1).I32(0).I32(0).I32(5).Raw("abcde").I32(4).Raw(okRow)},
      {"oversized palette", EightBitCoded(3, 1, std::vector<uint16_t>(257, 1), okRow)},
      {"negative palette", Bytes().I32(3).I32(1).I32(0).I32(0).I32(-2).I32(4).Raw(okRow)},
      {"palette cut short", Bytes().I32(3).I32(1).I32(0).I32(0).I32(6).U16(1)},
      {"negative coded size", Bytes().I32(3).I32(1).I32(0).I32(0).I32(0).I32(-4).Raw(okRow)},
      {"coded size past the end", EightBitCoded(3, 1, palette, okRow).substr(0, 32)},
      {"run past the row", EightBitCoded(3, 1, palette, std::string("\x04\x01", 2))},
      {"index past the palette", EightBitCoded(3, 1, palette, std::string("\x03\x03", 2))},
      {"literal past the palette",
       EightBitCoded(3, 1, palette, std::string("\x00\x00\x01\x09", 4))},
      {"rows end early", EightBitCoded(3, 2, palette, okRow)},
      {"run without index", EightBitCoded(3, 1, palette, std::string("\x02\x01\x01", 3))},
      {"literal tail cut short", EightBitCoded(3, 1, palette, std::string("\x00\x01\x01", 3))},
  };
  for (const auto& c : cases) {
    Twb_Mem8bit pic;
    pic.HeaderA = 5;
    CaptureStderr();
    // The cut at 32 in one of the cases leaves 20 + 6 + 4 bytes of header, palette and coded size,
    // and then two of the four coded bytes.
    Load8(pic, c.bytes);
    EXPECT_NE(GetCapturedStderr().find("picture entry 0"), std::string::npos) << c.name;
    EXPECT_FALSE(pic.Allocated) << c.name;
    EXPECT_EQ(pic.Pixels, nullptr) << c.name;
    EXPECT_EQ(pic.Height, 0) << c.name;
  }
}

// Random bytes, and sound entries cut anywhere or with a byte changed, never make the loaders
// read outside what they hold.
TEST_F(PictureEntryTest, FuzzedEntriesNeverCrash) {
  std::mt19937 rng(11);
  std::vector<uint16_t> palette(40);
  for (uint16_t& c : palette) c = uint16_t(rng());
  std::vector<uint8_t> indices(37 * 9);
  // Roughly four in five pixels have index 3, so the sound entry contains runs as well as changes.
  for (uint8_t& i : indices) i = uint8_t(rng() % 5 ? 3 : rng() % 40);
  const std::string eightBit = EightBitEntry(37, 9, palette, indices);
  const std::string plain = PlainEntry(7, 5, Pattern(7, 5, 3));
  std::vector<std::string> entries;
  for (int i = 0; i < 300; ++i) {
    const std::string& base = i % 2 ? eightBit : plain;
    // The cut may fall at either end, so both an empty and a whole entry can occur.
    std::string bytes = base.substr(0, rng() % (base.size() + 1));
    if (i % 3 == 0 && !bytes.empty()) bytes[rng() % bytes.size()] = char(rng());
    if (i % 7 == 0) {
      bytes.resize(rng() % 64);
      // Three in four of these bytes are below 6, which makes small counts and indices more common
      // than in even noise.
      for (char& b : bytes) b = char(rng() % 4 ? rng() % 6 : rng());
    }
    entries.push_back(bytes);
  }
  CaptureStderr();
  for (const std::string& bytes : entries) {
    Twb_Mem8bit eight;
    Load8(eight, bytes);
    Twb_PlainPic plainPic;
    // The same bytes also go through the plain loader, using the archive that Load8 has just
    // written, so each loader meets entries made for the other.
    plainPic.LoadFromMrg(*archive_, 0);
    for (const Twb_MemSur* pic :
         {static_cast<const Twb_MemSur*>(&eight), static_cast<const Twb_MemSur*>(&plainPic)}) {
      if (pic->Pixels != nullptr) {
        // A two-byte run gives at most 255 pixels and other codings give fewer per byte, so a
        // larger picture would hold pixels that the entry never supplied. The product is taken in
        // 64 bits because damaged sizes could overflow an int.
        EXPECT_LE(int64_t(pic->Width) * pic->Height * 2, int64_t(bytes.size()) * 255 * 2);
      }
    }
  }
  GetCapturedStderr();
}

}  // namespace
