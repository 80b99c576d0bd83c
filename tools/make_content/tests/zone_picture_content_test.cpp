// The generated headquarters pictures hold what the drawing cuts from them: every wall join,
// damaged look and the ruin in one of the four piece archives, and effect strips wide enough for
// their last frame.
#include "tools/make_content/zone_picture_content.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/globals.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "tests/support/temp_dir.h"
#include "tools/make_content/output_folder.h"

namespace {

class ZonePictureContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test generates the pictures anew in its own folder. DataRoot must point there before a
    // test opens an archive, because the archive names are relative.
    WriteZonePictureContent(OutputFolder(dir_.Path()));
    saved_ = DataRoot;
    DataRoot = dir_.Path();
  }
  void TearDown() override {
    // The globals are freed while DataRoot still names the test's folder; the folder itself goes
    // later, with the fixture.
    FreeAllGlobals();
    DataRoot = saved_;
  }
  TempDir dir_;
  std::string saved_;
};

TEST_F(ZonePictureContentTest, EveryPieceTheDrawingNamesIsInAnArchive) {
  Twb_MrgFile archives[] = {Twb_MrgFile("pic\\KComMrg.Mrg"), Twb_MrgFile("pic\\KComMrg2.Mrg"),
                            Twb_MrgFile("pic\\KComMrg3.Mrg"), Twb_MrgFile("pic\\KComMrg4.Mrg")};
  const uint16_t pieces[] = {1,   3,   4,   7,   8,   10,  11,  16,  17,  18,  23,  27,  29,
                             33,  38,  42,  44,  305, 309, 316, 323, 324, 326, 335, 341, 350,
                             356, 361, 365, 370, 916, 403, 442, 472, 498, 500, 559};
  for (uint16_t piece : pieces) {
    char name[16];
    // Piece 7 becomes "t00007". A 16-bit number has at most five digits, so the name and its
    // terminator take seven of the sixteen bytes.
    std::snprintf(name, sizeof name, "t%05u", unsigned(piece));
    int held = 0;
    for (Twb_MrgFile& archive : archives) held += archive.IndexOf(name) >= 0 ? 1 : 0;
    // Exactly one archive may hold the piece: a duplicate in a second archive fails the test just
    // as a missing piece does.
    EXPECT_EQ(held, 1) << piece;
  }
  EXPECT_GE(archives[0].IndexOf("Mark12"), 0);
}

TEST_F(ZonePictureContentTest, EffectStripsHoldTheirLastFrames) {
  // Each minimum width is a frame count times a frame width, in three cases after a 7-pixel
  // lead-in or with a wider frame: "24" needs 14 * 185 = 2590 pixels and "36" needs 7 + 17 * 192 =
  // 3271.
  const struct {
    const char* name;
    int32_t width, height;  // at least
  } strips[] = {
      {"24", 14 * 185, 151}, {"26", 20 * 185, 151},     {"27", 14 * 185, 143},
      {"30", 14 * 147, 92},  {"35", 20 * 147, 92},      {"36", 7 + 17 * 192, 130},
      {"37", 17 * 231, 143}, {"39", 7 + 17 * 192, 130},
  };
  Twb_MrgFile effects("pic\\Tenth.mrg");
  for (const auto& s : strips) {
    const int entry = effects.IndexOf(s.name);
    ASSERT_GE(entry, 0) << s.name;
    // The archive is placed at the start of the entry before the picture is read from it.
    effects.Seek(entry, 0);
    Twb_Mem8bit picture;
    picture.LoadFromMrg(effects, entry);
    EXPECT_GE(picture.Width, s.width) << s.name;
    EXPECT_GE(picture.Height, s.height) << s.name;
  }
}

}  // namespace
