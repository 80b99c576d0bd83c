/*
 * Checks the step that turns a JPEG archive entry into a 16-bit picture of a size the caller has
 * already set. Each test builds an archive, passes an entry index to DecodeJpegPicture and
 * compares the pixels or the returned flag. The fixture keeps one decoder for a whole test, so an
 * entry that fails must not spoil the ones after it.
 */
#include "gfx/jpeg_picture.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "gfx/tests/picture_fixtures.h"

namespace {

using namespace picture_fixtures;

class JpegPictureTest : public PictureFolderTest {
 protected:
  // The fixture owns the archive, so the returned reference holds until the next call replaces it.
  Twb_MrgFile& Archive(const Entries& entries) {
    archive_ = std::make_unique<Twb_MrgFile>(WriteArchive("pic/jpeg.mrg", entries));
    return *archive_;
  }
  std::unique_ptr<Twb_MrgFile> archive_;
  TIJL_JpgToBmp decoder_;
};

uint32_t Gradient(int x, int y) {
  return uint32_t(x * 9 % 256) | uint32_t(y * 5 % 256) << 8 | uint32_t((x + y) * 3 % 256) << 16;
}

// The decoder pads rows to four bytes; pictures of any width come out right, from the
// top-left of a larger entry too.
TEST_F(JpegPictureTest, DecodesTheTopLeftPartAtAnyWidth) {
  const std::string jpeg = JpegEntry(23, 9, Gradient);
  Twb_MrgFile& archive = Archive({{"j", jpeg}});
  // At three bytes a pixel these widths give rows of 69, 15 and 21 bytes, none a multiple of four,
  // so a reader that ignored the padding would drift from the second row on.
  for (const auto& [w, h] : {std::pair{23, 9}, std::pair{5, 3}, std::pair{7, 9}}) {
    Twb_PlainPic pic;
    pic.SetSize(w, h);
    ASSERT_TRUE(DecodeJpegPicture(decoder_, archive, 0, pic)) << w;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        ASSERT_EQ(pic.Pixels[y * w + x], JpegPixel565(jpeg, x, y)) << w << " at " << x << "," << y;
      }
    }
  }
}

TEST_F(JpegPictureTest, UnfitEntriesLeaveThePictureAlone) {
  const std::string colour = JpegEntry(8, 8, Gradient);
  Twb_MrgFile& archive = Archive({{"grey", JpegEntry(8, 8, Gradient, true)},
                                  {"small", colour},
                                  {"cut", colour.substr(0, colour.size() / 3)},
                                  {"junk", "not a picture"}});
  const struct {
    int entry;
    int side;
  } cases[] = {{archive.IndexOf("grey"), 8},
               {archive.IndexOf("small"), 9},
               {archive.IndexOf("cut"), 8},
               {archive.IndexOf("junk"), 8},
               {99, 8}};
  for (const auto& c : cases) {
    Twb_PlainPic pic;
    pic.SetSize(c.side, c.side);
    std::fill_n(pic.Pixels, c.side * c.side, uint16_t(0xEEEE));
    testing::internal::CaptureStderr();
    const bool decoded = DecodeJpegPicture(decoder_, archive, c.entry, pic);
    testing::internal::GetCapturedStderr();
    // The cut entry may decode or fail, depending on how the decoder takes truncated data. When it
    // fails the picture must be untouched; the other entries must fail.
    if (!decoded) {
      EXPECT_EQ(pic.Pixels[0], 0xEEEE) << c.entry;
    }
    EXPECT_FALSE(decoded && c.entry != archive.IndexOf("cut")) << c.entry;
  }
  Twb_PlainPic unsized;
  EXPECT_FALSE(DecodeJpegPicture(decoder_, archive, archive.IndexOf("small"), unsized));
}

TEST_F(JpegPictureTest, FuzzedEntriesNeverCrash) {
  const std::string jpeg = JpegEntry(16, 16, Gradient);
  std::mt19937 rng(4);
  Entries entries;
  for (int i = 0; i < 80; ++i) {
    std::string bytes = jpeg.substr(0, rng() % (jpeg.size() + 1));
    // A cut to length 0 is possible, and the emptiness test keeps the modulus from dividing by
    // zero.
    for (int k = 0; k < 3 && !bytes.empty(); ++k) bytes[rng() % bytes.size()] = char(rng());
    entries.emplace_back("e" + std::to_string(100 + i), bytes);
  }
  Twb_MrgFile& archive = Archive(entries);
  Twb_PlainPic pic;
  pic.SetSize(16, 16);
  testing::internal::CaptureStderr();
  for (int i = 0; i < 80; ++i) DecodeJpegPicture(decoder_, archive, i, pic);
  testing::internal::GetCapturedStderr();
}

}  // namespace
