/*
 * Checks how a tiled JPEG background is found among numbered archives, cut into 64-pixel tiles and
 * drawn into the 800 by 600 frame picture. Tests write small one-colour grounds to a temporary
 * data root, call SetGround and then Draw, and compare screen pixels or the running DecodeCount.
 * The archives have to be written before the ground handle is made, as each test does. Flat
 * colours keep the expected pixel independent of the tile it came from.
 */
#include "world/scene/map/ground_handle.h"

#include <gtest/gtest.h>

#include <string>

#include "base/globals.h"
#include "gfx/sprites/frame_pics.h"
#include "tools/content_writer/mrg_writer.h"
#include "world/tests/map_fixture.h"

namespace {

using map_fixtures::JpegEntry;
using map_fixtures::JpegPixel565;
using map_fixtures::MapDataRoot;

std::string Flat(int32_t w, int32_t h, uint32_t bgr) {
  return JpegEntry(w, h, [bgr](int, int) { return bgr; });
}

class GroundHandleTest : public ::testing::Test {
 protected:
  void SetUp() override { CreateFramePictures(); }
  void TearDown() override { FreeAllGlobals(); }
  void Write(const std::string& archive, const std::string& name, const std::string& jpeg) {
    root.Dir().Write(archive, MrgWriter().Add(name, jpeg).Build());
  }
  void Draw(TGroundHandle& ground, int32_t x, int32_t y) {
    // Filling the frame with a marker first lets a test tell a pixel that was skipped from one
    // painted black.
    std::fill_n(FramePic->Pixels, 800 * 600, kUntouched);
    ground.Draw(x, y);
  }
  static uint16_t Pixel(int32_t x, int32_t y) { return FramePic->Pixels[size_t(y) * 800 + x]; }

  static constexpr uint16_t kUntouched = 0x1234;
  MapDataRoot root;
};

TEST_F(GroundHandleTest, TheNewestArchiveHoldingTheGroundWins) {
  Write("Pic/SceneBG.mrg", "g1", Flat(64, 64, 0x102030));
  // Both archives hold g1, and the one numbered 14 wins. 1000 by 700 pixels round up to 16 by 11
  // tiles, while the limits stop at 14 columns and 10 rows.
  Write("Pic/SceneBG14.mrg", "g1", Flat(1000, 700, 0x405060));
  Write("Pic/SceneBG3.mrg", "small", Flat(100, 100, 0x708090));
  TGroundHandle ground;
  ground.SetGround("g1");
  EXPECT_EQ(ground.GroundWidth, 1000);
  EXPECT_EQ(ground.TilesAcross, 16);
  EXPECT_EQ(ground.TilesDown, 11);
  EXPECT_EQ(ground.LimitColumns, 14);
  EXPECT_EQ(ground.LimitRows, 10);
  // A name that is not found leaves the previous ground in place.
  ground.SetGround("nowhere");
  EXPECT_EQ(ground.GroundWidth, 1000);
  ground.SetGround("small");
  EXPECT_EQ(ground.TilesAcross, 2);
  EXPECT_EQ(ground.LimitColumns, 2);
}

TEST_F(GroundHandleTest, OnlyTilesScrollingIntoViewAreDecoded) {
  const std::string jpeg = Flat(2000, 1500, 0x405060);
  Write("Pic/SceneBG5.mrg", "big", jpeg);
  TGroundHandle ground;
  ground.SetGround("big");
  Draw(ground, 100, 100);
  // The first draw decodes 14 columns by 10 rows. A step right then adds one column of 10, and a
  // step down one row of 14.
  EXPECT_EQ(ground.DecodeCount, 140);
  EXPECT_EQ(Pixel(0, 0), JpegPixel565(jpeg, 100, 100));
  Draw(ground, 127, 90);  // within the same tiles
  EXPECT_EQ(ground.DecodeCount, 140);
  Draw(ground, 128, 90);  // one tile column on
  EXPECT_EQ(ground.DecodeCount, 150);
  Draw(ground, 128, 160);  // and one row down
  EXPECT_EQ(ground.DecodeCount, 164);
}

TEST_F(GroundHandleTest, OffTheGroundTilesAreUndrawnOrBlack) {
  const std::string jpeg = Flat(100, 100, 0x405060);
  Write("Pic/SceneBG.mrg", "small", jpeg);
  TGroundHandle ground;
  ground.SetGround("small");
  // A negative view puts the ground's corner at screen (100, 30), so screen (110, 40) shows ground
  // pixel (10, 10).
  Draw(ground, -100, -30);
  EXPECT_EQ(Pixel(10, 10), kUntouched);   // left of the ground
  EXPECT_EQ(Pixel(110, 10), kUntouched);  // above it
  EXPECT_EQ(Pixel(110, 40), JpegPixel565(jpeg, 10, 10));
  EXPECT_EQ(Pixel(100 + 110, 40), 0);  // right of the picture, in a tile up to column 9
  EXPECT_EQ(Pixel(100 + 9 * 64 + 10, 40), 0);
  EXPECT_EQ(Pixel(100 + 10 * 64 + 10, 40), kUntouched);  // past column 9
}

}  // namespace
