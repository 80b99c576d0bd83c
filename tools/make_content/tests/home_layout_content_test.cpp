// The generated house interiors agree with themselves: every model of the table names pieces
// the picture archive holds, each as wide as the model's footprint so that it covers its
// cells, rugs lie flat as floor pieces, and the interior scenes load with the grid's size.
#include "tools/make_content/home_layout_content.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/byte_order.h"
#include "base/globals.h"
#include "features/housing/layout/layout_model_format.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "tools/make_content/tests/step_folder_fixture.h"
#include "world/scene/scene_handle.h"

namespace {

namespace fmt = layout_model_format;

using HomeLayoutContentTest = StepFolderTest<WriteHomeLayoutContent>;

// Pads the number to five digits, so piece 42 gives "t00042"; the largest 16-bit number also has
// five digits.
std::string EntryOf(uint16_t piece) {
  char name[16];
  std::snprintf(name, sizeof name, "t%05u", unsigned(piece));
  return name;
}

TEST_F(HomeLayoutContentTest, EveryModelNamesPiecesThatCoverItsFootprint) {
  const std::string pieces = dir_.Read("pic/Tal_Kbjs.pkb");
  const std::string models = dir_.Read("pic/Tal_Kcbs.pkb");
  Twb_MrgFile archive("pic\\HomeObj.mrg");
  ASSERT_EQ(LoadLe16(models.data()), kHomeLastModel + 1);
  // The model file starts with a 16-bit count and one 32-bit length per model; the records follow
  // back to back, so this is where record 0 begins.
  size_t at = 2 + 4 * (kHomeLastModel + 1);
  for (uint16_t m = 0; m <= kHomeLastModel; ++m) {
    SCOPED_TRACE(m);
    const char* record = models.data() + at;
    // Advancing before any check keeps the place even when model 0 leaves the loop early, and lets
    // the next line prove that the record ends inside the file.
    at += LoadLe32(models.data() + 2 + 4 * m);
    ASSERT_LE(at, models.size());
    // Type, width and height are stored XORed with their masks, so applying the same mask again
    // gives the value back; the count at byte 32 is stored plain.
    const uint8_t type = uint8_t(record[0]) ^ fmt::kTypeMask;
    const uint8_t width = uint8_t(record[29]) ^ fmt::kWidthMask;
    const uint8_t height = uint8_t(record[30]) ^ fmt::kHeightMask;
    const uint8_t count = uint8_t(record[32]);
    if (m == 0) {
      EXPECT_EQ(count, 0) << "model 0 stands for no selection";
      continue;
    }
    // Models 69 to 74 must be of type 7, the rest of type 1.
    EXPECT_EQ(type, m >= 69 && m <= 74 ? 7 : 1);
    EXPECT_EQ(width, HomeModelSide(m));
    EXPECT_EQ(height, width);
    ASSERT_EQ(count, 1);
    const uint16_t piece = LoadLe16(record + 33);
    // The piece's record: its frames are the pictures that must exist.
    uint8_t frames = 0;
    // Piece records are nine bytes, the number at 0 and the frame count at 3. A piece that is not
    // in the table leaves frames at 0, which the assertion after the loop reports.
    for (size_t p = 0; p + 9 <= pieces.size(); p += 9)
      if (LoadLe16(pieces.data() + p) == piece) frames = uint8_t(pieces[p + 3]);
    ASSERT_GE(frames, 1) << "piece " << piece << " in the piece table";
    for (uint16_t f = 0; f < frames; ++f) {
      // Frames are consecutive entries: piece 100 with two frames needs t00100 and t00101.
      const int entry = archive.IndexOf(EntryOf(uint16_t(piece + f)));
      ASSERT_GE(entry, 0) << EntryOf(uint16_t(piece + f));
      Twb_Mem8bit picture;
      archive.Seek(entry, 0);
      picture.LoadFromMrg(archive, entry);
      // A model of side 2 needs a picture 192 wide and 64 plus its own height tall.
      EXPECT_EQ(picture.Width, 96 * width);
      EXPECT_EQ(picture.Height, 32 * width + HomeModelHeight(m));
    }
  }
  Twb_Mem8bit markers;
  archive.Seek(archive.IndexOf("Mark12"), 0);
  markers.LoadFromMrg(archive, archive.IndexOf("Mark12"));
  EXPECT_EQ(markers.Width, 96);
  EXPECT_EQ(markers.Height, 132);
}

TEST_F(HomeLayoutContentTest, TheInteriorScenesLoadWithTheGridsSize) {
  Twb_MrgFile decorations("pic\\Scene6.mrg");
  for (const char* name : {"210902", "210903", "210904", "210906"})
    EXPECT_GE(decorations.IndexOf(name), 0) << name;
  NQV_SceneHandle& scene = SceneHandle.Create();
  for (const char* name : {"23001", "23002"}) {
    ASSERT_TRUE(scene.LoadScene(name)) << name;
    EXPECT_EQ(scene.mapWidth, kHomeSceneWidth);
    EXPECT_EQ(scene.mapHeight, kHomeSceneHeight);
    // The scene must divide into whole 96 x 32 cells, with no part of a cell left at the right or
    // bottom edge.
    EXPECT_EQ(scene.mapWidth % 96, 0);
    EXPECT_EQ(scene.mapHeight % 32, 0);
  }
}

}  // namespace
