// The sea effects' pictures hold what the drawing cuts from them: a digit in every cell the
// bouncing numbers show, the deck fires' last frames and the five rain frames.
#include "tools/make_content/sea_effect_pictures.h"

#include <gtest/gtest.h>

#include <string>

#include "base/globals.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/font_face.h"
#include "tools/make_content/output_folder.h"
#include "world/scene/archive_pictures.h"

namespace {

// Each test writes an archive into its own temporary folder, loads pictures from it with the
// client's keyed loader and counts the pixels that are not zero. DataRoot points at that folder
// because the archives are opened by relative path, so a file must be written before its
// Twb_MrgFile is made.
class SeaEffectPicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = DataRoot;
    DataRoot = dir_.Path();
  }
  void TearDown() override {
    FreeAllGlobals();
    DataRoot = saved_;
  }
  // Pitch counts bytes and a pixel takes two, hence the division. Nothing is clipped here, so the
  // rectangle must lie inside the picture; callers check the size first.
  static int Lit(const Twb_Mem8bit& picture, int left, int top, int w, int h) {
    int lit = 0;
    for (int y = top; y < top + h; ++y)
      for (int x = left; x < left + w; ++x)
        lit += picture.Pixels[y * picture.Pitch / 2 + x] != 0 ? 1 : 0;
    return lit;
  }
  TempDir dir_;
  std::string saved_;
};

TEST_F(SeaEffectPicturesTest, EveryDigitHasItsOwnCellBelowTwoEmptyOnes) {
  FontFace face(kCjkFontPath, kOutlineFace);
  WriteSeaNumberPictures(OutputFolder(dir_.Path()), face);
  Twb_MrgFile archive("pic\\FlashPic02.mrg");
  Twb_Mem8bit column;
  LoadKeyedPicture(&archive, "613", column);
  ASSERT_EQ(column.Width, 15);
  // Digit d starts at row 15 * d + 30, so digit 9 covers rows 165 to 179 and the column needs 180
  // rows.
  ASSERT_GE(column.Height, 15 * 9 + 45);
  EXPECT_EQ(Lit(column, 0, 0, 15, 30), 0);
  for (int d = 0; d <= 9; ++d) EXPECT_GT(Lit(column, 0, 15 * d + 30, 15, 15), 10) << d;
}

TEST_F(SeaEffectPicturesTest, TheFireStripsAndRainFramesAreInTheShipArchive) {
  MrgWriter ship;
  AddDeckFirePictures(ship);
  AddSeaRainPictures(ship);
  dir_.Write("pic/VornShip.mrg", ship.Build());
  Twb_MrgFile archive("pic\\VornShip.mrg");
  const struct {
    const char* entry;
    int w, h, lastFrame;
  } strips[] = {{"Ammu02", 230, 210, 12}, {"Ammu03", 250, 210, 16}};
  for (const auto& s : strips) {
    Twb_Mem8bit strip;
    LoadKeyedPicture(&archive, s.entry, strip);
    EXPECT_EQ(strip.Width, s.w) << s.entry;
    // Frames are stacked downwards and counted from 0: Ammu02 needs 13 * 210 = 2730 rows, and its
    // frame 12 starts at row 2520.
    ASSERT_GE(strip.Height, s.h * (s.lastFrame + 1)) << s.entry;
    EXPECT_GT(Lit(strip, 0, s.h * s.lastFrame, s.w, s.h), 100) << s.entry;
  }
  for (int i = 1; i <= 5; ++i) {
    Twb_Mem8bit drop;
    LoadKeyedPicture(&archive, ("rain0" + std::to_string(i)).c_str(), drop);
    EXPECT_GT(Lit(drop, 0, 0, drop.Width, drop.Height), 50) << i;
  }
}

}  // namespace
