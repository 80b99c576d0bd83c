/*
 * Checks the drawing side of Twb_CachePicDB by reading pixels back from small surfaces. A draw
 * loads the picture into the pool if needed, then either blits from a surface kept in the
 * picture's slot or, in direct mode over the video budget, writes into the target itself. The
 * tests compare pixels, keep-alive counts and VideoBytesUsed for both ways, with Upkeep standing
 * for the end of a frame. The pool size and the display format are globals, so the fixture saves
 * and restores them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/errors.h"
#include "gfx/cache_pic_db.h"
#include "gfx/display_mode.h"
#include "gfx/display_surfaces.h"
#include "gfx/tests/picture_fixtures.h"

namespace {

using namespace picture_fixtures;
using platform::PixelFormat;
using platform::Surface;

// Gives the raw value in the surface's own format, so a 15-bit surface answers RGB555. The surface
// is locked for each pixel, and x and y must lie inside it, as nothing checks them.
uint16_t Get(Surface& s, int x, int y) {
  const platform::LockedPixels p = s.Lock();
  const uint16_t v = *reinterpret_cast<const uint16_t*>(reinterpret_cast<const char*>(p.pixels) +
                                                        p.pitch * y + 2 * x);
  s.Unlock();
  return v;
}

std::vector<uint16_t> Row(Surface& s, int y, int w) {
  std::vector<uint16_t> row;
  for (int x = 0; x < w; ++x) row.push_back(Get(s, x, y));
  return row;
}

class CachePicDrawTest : public PictureFolderTest {
 protected:
  // The globals are saved before anything changes them. Archives and pool size are in place before
  // the database is made, and tests that write further archives make a new database afterwards.
  CachePicDrawTest() : savedPool_(PoolPixels), saved555_(DisplayIs555) {
    // "a" is 4 x 2 with a black pixel at (1, 0); "ramp" is 10 x 1 of 1 .. 10.
    WriteArchive("pic/menu.mrg",
                 {{"a", CountedEntry(4, 2, {0x1111, 0, 0x2222, 0x3333, 4, 5, 6, 7})},
                  {"ramp", CountedEntry(10, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10})},
                  {"big", CountedEntry(40, 40, Pattern(40, 40, 9))}});
    WriteArchive("pic/menu2.mrg", {{"b", CountedEntry(4, 4, Pattern(4, 4, 1))},
                                   {"c", CountedEntry(4, 4, Pattern(4, 4, 2))},
                                   {"d", CountedEntry(4, 4, Pattern(4, 4, 3))},
                                   {"e", CountedEntry(4, 4, Pattern(4, 4, 4))}});
    PoolPixels = 100000;
    db_ = std::make_unique<Twb_CachePicDB>(DataRoot + "pic\\menu.mrg");
    // A budget of 2^30 bytes is far above what these pictures need, so surfaces are limited only
    // in tests that lower it.
    db_->VideoBytesLimit = 1 << 30;
  }
  // Other tests in the same process share these globals and the cursor surface.
  ~CachePicDrawTest() override {
    PoolPixels = savedPool_;
    DisplayIs555 = saved555_;
    CursorIconSurface.Free();
  }

  int32_t Index(const char* name) { return db_->FindPicture(name); }
  // The picture must be in the pool, since its record names the slot. Evictions move slots, so
  // look the slot up again after a draw instead of keeping the reference.
  const TPicSlot& SlotOf(const char* name) {
    return db_->Slots[size_t(db_->PicRecords[size_t(Index(name))].Slot)];
  }
  // Surfaces held, counted from the slots: what VideoBytesUsed must say.
  int32_t SurfaceBytes() {
    // The news surface has no slot and is counted at its fixed size.
    int32_t bytes = db_->NewsSurface ? kNewsSurfaceBytes : 0;
    for (int32_t s = 0; s < db_->LoadedCount; ++s) {
      const TPicSlot& slot = db_->Slots[size_t(s)];
      if (slot.Surface) bytes += slot.Width * slot.Height * 2;
    }
    return bytes;
  }

  std::unique_ptr<Twb_CachePicDB> db_;

 private:
  int32_t savedPool_;
  bool saved555_;
};

// FindPicture answers -1 for an unknown name, so each way of drawing has to take that index
// quietly. An index past the tables is an error instead.
TEST_F(CachePicDrawTest, IndexMinusOneDrawsNothing) {
  Surface target(8, 8);
  target.Fill(0xEEEE);
  Twb_PlainPic pic;
  pic.SetSize(8, 8);
  std::fill_n(pic.Pixels, 64, uint16_t(0xEEEE));
  const Rect r{0, 0, 2, 2};
  db_->DrawPicture(-1, target, 0, 0, false);
  db_->DrawPictureRect(-1, target, 0, 0, r, false);
  db_->StretchDrawPicture(-1, target, Rect{0, 0, 8, 8}, r, false);
  db_->DrawPictureToPic(-1, pic, 0, 0, false);
  db_->DrawPictureRectToPic(-1, pic, 0, 0, r, false);
  db_->DrawNewsPicture(-1, target);
  EXPECT_EQ(Row(target, 0, 8), std::vector<uint16_t>(8, 0xEEEE));
  EXPECT_EQ(std::vector<uint16_t>(pic.Pixels, pic.Pixels + 64), std::vector<uint16_t>(64, 0xEEEE));
  // Nothing was loaded for the missing index either.
  EXPECT_EQ(db_->LoadedCount, 0);
  EXPECT_THROW(db_->DrawPicture(kPicCapacity, target, 0, 0, false), RangeError);
}

TEST_F(CachePicDrawTest, SurfaceDrawsBlitFromThePicturesOwnSurface) {
  Surface target(6, 3);
  target.Fill(0xEEEE);
  // Placed at (1, 1) with the key on, so the black pixel (1, 0) leaves the fill visible at x = 2.
  db_->DrawPicture(Index("a"), target, 1, 1, true);
  EXPECT_EQ(Row(target, 1, 6),
            (std::vector<uint16_t>{0xEEEE, 0x1111, 0xEEEE, 0x2222, 0x3333, 0xEEEE}));
  EXPECT_EQ(Row(target, 2, 6), (std::vector<uint16_t>{0xEEEE, 4, 5, 6, 7, 0xEEEE}));
  ASSERT_TRUE(SlotOf("a").Surface);
  // 4 x 2 pixels of 2 bytes each.
  EXPECT_EQ(db_->VideoBytesUsed, 16);
  // Source columns 1 to 3 go to x = -1, 0 and 1; the black column 1 is clipped off, and 0x2222
  // lands at x = 0.
  db_->DrawPictureRect(Index("a"), target, -1, 0, Rect{1, 0, 4, 1}, false);
  EXPECT_EQ(Row(target, 0, 4), (std::vector<uint16_t>{0x2222, 0x3333, 0xEEEE, 0xEEEE}));
  // Two source columns over six pixels: each is repeated three times.
  db_->StretchDrawPicture(Index("a"), target, Rect{0, 0, 6, 1}, Rect{2, 0, 4, 1}, false);
  EXPECT_EQ(Row(target, 0, 6),
            (std::vector<uint16_t>{0x2222, 0x2222, 0x2222, 0x3333, 0x3333, 0x3333}));
  EXPECT_EQ(db_->VideoBytesUsed, 16);  // one surface for all three
}

TEST_F(CachePicDrawTest, DrawingTwiceKeepsThePictureOneFrameLonger) {
  Surface target(4, 4);
  db_->DrawPicture(Index("b"), target, 0, 0, false);
  db_->DrawPicture(Index("c"), target, 0, 0, false);
  db_->Upkeep();
  db_->DrawPicture(Index("b"), target, 0, 0, false);
  db_->DrawPicture(Index("c"), target, 0, 0, false);
  db_->DrawPicture(Index("c"), target, 0, 0, false);
  // Both load at 2, fall to 1 and rise to 2 with the next draw; the extra draw takes "c" to 3.
  EXPECT_EQ(SlotOf("c").KeepAlive, SlotOf("b").KeepAlive + 1);
}

// Without direct mode, a new surface over the budget first frees the surfaces of pictures not
// drawn in the last frame, then is made even if the budget is still exceeded.
TEST_F(CachePicDrawTest, OverBudgetFreesIdleSurfacesFirst) {
  Surface target(4, 4);
  // Room for three surfaces, as a 4 x 4 picture takes 32 bytes.
  db_->VideoBytesLimit = 3 * 32;
  db_->DrawPicture(Index("b"), target, 0, 0, false);  // will run down to -1
  db_->Upkeep();
  db_->DrawPicture(Index("c"), target, 0, 0, false);  // will run down to 0
  db_->Upkeep();
  db_->DrawPicture(Index("d"), target, 0, 0, false);  // drawn this frame
  db_->Upkeep();
  // This draw lifts "d" from 1 back to 2, while "b" has had three Upkeeps since loading (2, 1, 0,
  // -1) and "c" two (2, 1, 0).
  db_->DrawPicture(Index("d"), target, 0, 0, false);
  EXPECT_EQ(SlotOf("b").KeepAlive, -1);
  EXPECT_EQ(SlotOf("c").KeepAlive, 0);
  EXPECT_EQ(db_->VideoBytesUsed, 3 * 32);
  // A fourth surface would make 128 bytes against 96, so the surfaces of "b" at -1 and "c" at 0
  // are given up, which leaves "d" and "e" with 64.
  db_->DrawPicture(Index("e"), target, 0, 0, false);
  EXPECT_FALSE(SlotOf("b").Surface);
  EXPECT_FALSE(SlotOf("c").Surface);
  EXPECT_TRUE(SlotOf("d").Surface);
  EXPECT_TRUE(SlotOf("e").Surface);
  EXPECT_EQ(db_->VideoBytesUsed, 2 * 32);
  EXPECT_EQ(db_->GetPixel(Index("b"), 3, 3), Pattern(4, 4, 1)[15]);  // the pixels stay
}

// In direct mode a picture that would pass the budget gets no surface: it is written straight
// into the target, every frame, until surfaces are given back.
TEST_F(CachePicDrawTest, DirectModeWritesIntoTheTargetWhenOverBudget) {
  db_->DirectMode = 1;
  // Exactly the surface of "b"; the 16 bytes of "a" would make 48.
  db_->VideoBytesLimit = 32;
  Surface target(6, 6);
  db_->DrawPicture(Index("b"), target, 0, 0, false);
  EXPECT_TRUE(SlotOf("b").Surface);
  const std::vector<uint16_t> b = Pattern(4, 4, 1);
  for (int frame = 0; frame < 3; ++frame) {
    target.Fill(0xEEEE);
    // Drawn again in every frame, so "b" keeps its surface and the budget stays full for "a".
    db_->DrawPicture(Index("b"), target, 0, 0, false);
    db_->DrawPicture(Index("a"), target, 2, 3, true);
    EXPECT_FALSE(SlotOf("a").Surface);
    // Row 3 is the last row of "b" with the top row of "a" over it from x = 2. The black pixel of
    // "a" falls on x = 3 and lets b[15] through, so the key works without a surface too.
    EXPECT_EQ(Row(target, 3, 6),
              (std::vector<uint16_t>{b[12], b[13], 0x1111, b[15], 0x2222, 0x3333}));
    EXPECT_EQ(Row(target, 4, 6), (std::vector<uint16_t>{0xEEEE, 0xEEEE, 4, 5, 6, 7}));
    db_->Upkeep();
  }
  EXPECT_EQ(db_->VideoBytesUsed, 32);
  target.Fill(0xEEEE);
  // Columns 2 and 3 of the lower row, 6 and 7, land at the corner.
  db_->DrawPictureRect(Index("a"), target, 0, 0, Rect{2, 1, 4, 2}, false);
  EXPECT_EQ(Row(target, 0, 3), (std::vector<uint16_t>{6, 7, 0xEEEE}));
}

// The direct-mode stretch takes source column i * sw / dw: a 10-wide source over 20 pixels
// repeats every column, over 5 takes columns 0, 2, 4, 6, 8.
TEST_F(CachePicDrawTest, DirectStretchPicksNearestColumns) {
  db_->DirectMode = 1;
  // With no budget at all, no picture can get a surface.
  db_->VideoBytesLimit = 0;
  Surface target(20, 2);
  target.Fill(0xEEEE);
  db_->StretchDrawPicture(Index("ramp"), target, Rect{0, 0, 20, 1}, Rect{0, 0, 10, 1}, false);
  db_->StretchDrawPicture(Index("ramp"), target, Rect{-1, 1, 4, 2}, Rect{0, 0, 10, 1}, false);
  EXPECT_EQ(Row(target, 0, 20),
            (std::vector<uint16_t>{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10}));
  // The target rectangle starts at x = -1, so the first of the columns 0, 2, 4, 6, 8 is cut off
  // and the values 3, 5, 7, 9 remain. Clipping must not shift which column each pixel takes.
  EXPECT_EQ(Row(target, 1, 5), (std::vector<uint16_t>{3, 5, 7, 9, 0xEEEE}));
  EXPECT_FALSE(SlotOf("ramp").Surface);
}

// On a 15-bit display pixels are converted on their way to surfaces, and 0x0020 becomes black:
// transparent there whether blitted from a surface or written directly; the direct stretch
// alone judges the unconverted pixel.
TEST_F(CachePicDrawTest, FifteenBitDisplayConvertsAndKeysTheConvertedPixel) {
  WriteArchive("pic/menu3.mrg", {{"g", CountedEntry(3, 1, {0x0020, 0xFFFF, 0x0841})}});
  // Set before the databases below are made and put back by the fixture.
  DisplayIs555 = true;
  for (const bool direct : {false, true}) {
    // A new database for each mode, so that no surface made in the first round serves the second.
    db_ = std::make_unique<Twb_CachePicDB>(DataRoot + "pic\\menu.mrg");
    db_->DirectMode = direct;
    db_->VideoBytesLimit = direct ? 0 : 1 << 20;
    Surface target(3, 1, PixelFormat::kRgb555);
    target.Fill(0x1234);
    db_->DrawPicture(Index("g"), target, 0, 0, true);
    // 0x0020 turns into 0 and is left out, while 0xFFFF and 0x0841 arrive as 0x7FFF and 0x0421.
    EXPECT_EQ(Row(target, 0, 3), (std::vector<uint16_t>{0x1234, 0x7FFF, 0x0421})) << direct;
    db_->DrawPicture(Index("g"), target, 0, 0, false);
    EXPECT_EQ(Row(target, 0, 3), (std::vector<uint16_t>{0x0000, 0x7FFF, 0x0421})) << direct;
    target.Fill(0x1234);
    db_->StretchDrawPicture(Index("g"), target, Rect{0, 0, 3, 1}, Rect{0, 0, 3, 1}, true);
    // Here the direct way finds 0x0020 not black, and writes it as the 0 it converts to.
    EXPECT_EQ(Get(target, 0, 0), direct ? 0x0000 : 0x1234) << direct;
  }
  // Copies into 16-bit pictures are never converted.
  Twb_PlainPic pic;
  pic.SetSize(3, 1);
  db_->DrawPictureToPic(Index("g"), pic, 0, 0, false);
  EXPECT_EQ(pic.Pixels[1], 0xFFFF);
}

TEST_F(CachePicDrawTest, CopiesIntoPicturesClipAndKey) {
  Twb_PlainPic pic;
  pic.SetSize(3, 2);
  std::fill_n(pic.Pixels, 6, uint16_t(9));
  // Picture column 1 lands at x = 0. Its upper pixel is black and leaves the 9, its lower one is
  // the 5.
  db_->DrawPictureToPic(Index("a"), pic, -1, 0, true);
  EXPECT_EQ(std::vector<uint16_t>(pic.Pixels, pic.Pixels + 6),
            (std::vector<uint16_t>{9, 0x2222, 0x3333, 5, 6, 7}));
  // Without the key the same black pixel is copied.
  db_->DrawPictureToPic(Index("a"), pic, -1, 0, false);
  EXPECT_EQ(pic.Pixels[0], 0);
  std::fill_n(pic.Pixels, 6, uint16_t(9));
  // A rectangle reaching past the picture copies only what lies inside it.
  db_->DrawPictureRectToPic(Index("a"), pic, 1, 1, Rect{2, 1, 9, 9}, false);
  // Only columns 2 and 3 of row 1 exist in the picture; their 6 and 7 go to (1, 1) and (2, 1).
  EXPECT_EQ(std::vector<uint16_t>(pic.Pixels, pic.Pixels + 6),
            (std::vector<uint16_t>{9, 9, 9, 9, 6, 7}));
  // A picture that was never given a size has no pixels to draw into, which is an error and not a
  // draw clipped to nothing.
  Twb_PlainPic unsized;
  try {
    db_->DrawPictureToPic(Index("a"), unsized, 0, 0, false);
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "memory not load");
  }
}

TEST_F(CachePicDrawTest, CursorIconTakesTheTopLeftSquare) {
  Surface& icon = CursorIconSurface.Create(72, 36);
  icon.Fill(0xEEEE);
  db_->SetCursorIconFromPicture(Index("big"));
  // (35, 35) is the last pixel of the 36 x 36 square. The picture is 40 wide, yet x = 36 keeps the
  // fill.
  EXPECT_EQ(Get(icon, 35, 35), Pattern(40, 40, 9)[35 * 40 + 35]);
  EXPECT_EQ(Get(icon, 36, 0), 0xEEEE);
}

class NewsPictureTest : public CachePicDrawTest {
 protected:
  NewsPictureTest() {
    // The colour changes with x and y, so a shifted or wrongly scaled picture would show, while
    // the second picture is one flat colour.
    news_[0] = JpegEntry(800, 600, [](int x, int y) { return uint32_t(x / 4 + (y / 3 << 8)); });
    news_[1] = JpegEntry(800, 600, [](int, int) { return 0x4080C0u; });
    WriteArchive("pic/newinfo.mrg", {{"n1", news_[0]}});
    // "n3" has an index like the others but cannot be decoded. Counting runs on from the first
    // archive, so "n2" is 1 and "n3" is 2.
    WriteArchive("newinfo2.mrg", {{"n2", news_[1]}, {"n3", "not a picture"}});
    db_ = std::make_unique<Twb_CachePicDB>(DataRoot + "pic\\menu.mrg");
    db_->VideoBytesLimit = 1 << 30;
  }
  std::string news_[2];
};

// The same news index is not decoded again: a change to the decoded pixels survives.
TEST_F(NewsPictureTest, SameIndexIsNotDecodedAgain) {
  // Direct mode draws from NewsPic itself, which lets a change to its pixels reach the target.
  db_->DirectMode = 1;
  Surface target(800, 600);
  const int32_t n1 = db_->FindNewsPicture("n1"), n2 = db_->FindNewsPicture("n2");
  EXPECT_EQ(n2, 1);
  db_->DrawNewsPicture(n1, target);
  EXPECT_EQ(Get(target, 400, 300), JpegPixel565(news_[0], 400, 300));
  // A mark that a second decoding would overwrite.
  db_->NewsPic.Pixels[0] = 0x5555;
  db_->DrawNewsPicture(n1, target);
  EXPECT_EQ(Get(target, 0, 0), 0x5555);
  // Another index replaces the decoded picture, and the mark goes with it.
  db_->DrawNewsPicture(n2, target);
  EXPECT_EQ(Get(target, 0, 0), JpegPixel565(news_[1], 0, 0));
  EXPECT_FALSE(db_->NewsSurface);
}

TEST_F(NewsPictureTest, NewsSurfaceIsCountedAndGoesWhenNotShown) {
  Surface target(800, 600);
  db_->DrawNewsPicture(1, target);
  ASSERT_TRUE(db_->NewsSurface);
  EXPECT_EQ(db_->VideoBytesUsed, kNewsSurfaceBytes);
  EXPECT_EQ(Get(target, 799, 599), JpegPixel565(news_[1], 799, 599));
  // A picture that cannot be decoded shows black.
  testing::internal::CaptureStderr();
  db_->DrawNewsPicture(2, target);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(Get(target, 10, 10), 0);
  // Like a slot's count, the news surface outlasts two Upkeeps without a draw and goes with the
  // third, which also takes its bytes off the account.
  for (int frame = 0; frame < 2; ++frame) db_->Upkeep();
  EXPECT_TRUE(db_->NewsSurface);
  db_->Upkeep();
  EXPECT_FALSE(db_->NewsSurface);
  EXPECT_EQ(db_->VideoBytesUsed, 0);
  // The two archives hold indexes 0 to 2.
  db_->DrawNewsPicture(3, target);  // no such index
  EXPECT_FALSE(db_->NewsSurface);
}

// Keyed draws of pictures with many black pixels go through the runs of the others: pixel for
// pixel what the surface's keyed blit gives, whole and in parts, clipped on every side, on both
// display formats. Pictures with few black pixels, or black ones scattered, keep no runs.
TEST_F(CachePicDrawTest, KeyedDrawsThroughRunsMatchTheSurfaceBlit) {
  std::mt19937 rng(36);
  Entries entries;
  for (int i = 0; i < 12; ++i) {
    const int w = 10 + int(rng() % 60), h = 5 + int(rng() % 45);
    std::vector<uint16_t> px(size_t(w) * h);
    const uint32_t longest = i % 4 == 3 ? 1 : 40;  // every fourth: black scattered pixel by pixel
    // Each round writes one stretch, black or not, of 1 to 40 pixels, or of a single pixel in the
    // scattered pictures. The inner loop moves k on, and stretches may run over the end of a row.
    for (size_t k = 0; k < px.size();) {
      const bool black = rng() % 2 == 0;
      for (uint32_t run = 1 + rng() % longest; run > 0 && k < px.size(); --run)
        px[k++] = black ? 0 : uint16_t(rng() | 1);
    }
    entries.emplace_back("k" + std::to_string(i), CountedEntry(w, h, px));
  }
  entries.emplace_back("opaque", CountedEntry(30, 20, Pattern(30, 20, 7)));
  WriteArchive("pic/menu5.mrg", entries);
  for (const bool is555 : {false, true}) {
    DisplayIs555 = is555;
    db_ = std::make_unique<Twb_CachePicDB>(DataRoot + "pic\\menu.mrg");
    db_->VideoBytesLimit = 1 << 30;
    const PixelFormat format = is555 ? PixelFormat::kRgb555 : PixelFormat::kRgb565;
    Surface drawn(90, 70, format), expected(90, 70, format);
    int withRuns = 0;
    for (int trial = 0; trial < 400; ++trial) {
      const std::string name = "k" + std::to_string(trial % 12);
      const int32_t index = Index(name.c_str());
      // Pictures of up to 69 x 49 at x from -50 to 79 and y from -40 to 59 cross every edge of the
      // 90 x 70 target.
      const int x = int(rng() % 130) - 50, y = int(rng() % 100) - 40;
      // The part may start before the picture, reach past it or be empty, and both ways of drawing
      // must agree on all of these.
      const Rect part{int(rng() % 20) - 5, int(rng() % 20) - 5, int(rng() % 80), int(rng() % 60)};
      const bool whole = trial % 2 == 0;
      if (whole) {
        db_->DrawPicture(index, drawn, x, y, true);
      } else {
        db_->DrawPictureRect(index, drawn, x, y, part, true);
      }
      // Looked up after the draw, which may have loaded the picture just now.
      TPicSlot& slot = db_->Slots[size_t(db_->PicRecords[size_t(index)].Slot)];
      ASSERT_TRUE(slot.Surface);
      withRuns += !slot.Runs.Empty();
      // Since trial % 12 is the picture's number, this picks k3, k7 and k11, the scattered ones.
      if (trial % 12 % 4 == 3) {
        EXPECT_TRUE(slot.Runs.Empty()) << name;
      }
      // The reference is a plain keyed blit from the same surface with the same place and
      // rectangle. Both targets gather all draws, so a difference stays visible in later rows and
      // in the full comparison at the end.
      expected.Blit(x, y, *slot.Surface, whole ? Rect{0, 0, slot.Width, slot.Height} : part,
                    true);
      ASSERT_EQ(Row(drawn, trial % 70, 90), Row(expected, trial % 70, 90)) << trial;
    }
    for (int y = 0; y < 70; ++y) ASSERT_EQ(Row(drawn, y, 90), Row(expected, y, 90)) << y;
    // 100 of the 400 trials use scattered pictures, so at most 300 can count here. The lower bound
    // makes sure the comparison really went through runs.
    EXPECT_GE(withRuns, 150);  // most draws took the runs
    Surface target(30, 20, format);
    db_->DrawPicture(Index("opaque"), target, 0, 0, true);
    EXPECT_TRUE(SlotOf("opaque").Runs.Empty());
  }
}

// Random draws, frames and budgets: surfaces are counted exactly whichever way they go, the
// pool stays in order and every picture drawn shows its own pixels.
TEST_F(CachePicDrawTest, RandomFramesKeepTheAccountsExact) {
  Entries entries;
  std::vector<std::vector<uint16_t>> pixels;
  char name[16];
  for (int i = 0; i < 30; ++i) {
    // Sizes from 1 x 1 to at most 7 x 5, so surfaces of many sizes go in and out of the account.
    const int w = 1 + i % 7, h = 1 + i % 5;
    pixels.push_back(Pattern(w, h, uint16_t(100 * i + 1)));
    std::snprintf(name, sizeof name, "r%02d", i);
    entries.emplace_back(name, CountedEntry(w, h, pixels.back()));
  }
  WriteArchive("pic/menu4.mrg", entries);
  // Together the thirty pictures have more than 120 pixels, so loading keeps evicting others along
  // with their surfaces.
  PoolPixels = 120;
  db_ = std::make_unique<Twb_CachePicDB>(DataRoot + "pic\\menu.mrg");
  std::mt19937 rng(8);
  Surface target(8, 8);
  for (int step = 0; step < 3000; ++step) {
    // A new mode and a budget of 0 to 299 bytes every 200 steps, taken over with whatever surfaces
    // exist at that moment.
    if (step % 200 == 0) {
      db_->DirectMode = rng() % 2;
      db_->VideoBytesLimit = int32_t(rng() % 300);
    }
    const int i = int(rng() % 30);
    const int32_t index =
        Index((std::string("r") + char('0' + i / 10) + char('0' + i % 10)).c_str());
    // One step in four ends a frame, one frees idle surfaces, and the other two draw.
    switch (rng() % 4) {
      case 0:
        db_->Upkeep();
        break;
      case 1:
        db_->FreeIdleSurfaces();
        break;
      default: {
        target.Fill(0xEEEE);
        db_->DrawPicture(index, target, 0, 0, false);
        // A picture that found no room in the pool is not drawn, and the target then holds only
        // the fill.
        if (db_->PicRecords[size_t(index)].Address != -1) {
          ASSERT_EQ(Get(target, 0, 0), pixels[size_t(i)][0]) << step;
          const int w = 1 + i % 7, h = 1 + i % 5;
          // First and last pixel together show that both start and size are right; for a 1 x 1
          // picture they are the same one.
          ASSERT_EQ(Get(target, w - 1, h - 1), pixels[size_t(i)].back()) << step;
        }
      }
    }
    // Checked after every step, so the step that upset the account is the one named.
    ASSERT_EQ(db_->VideoBytesUsed, SurfaceBytes()) << step;
    // Each loaded picture must begin where the one before it ended, which leaves no gaps after an
    // eviction.
    int32_t address = 0;
    for (int32_t s = 0; s < db_->LoadedCount; ++s) {
      const TPicRecord& record = db_->PicRecords[size_t(db_->Slots[size_t(s)].Picture)];
      ASSERT_EQ(record.Address, address) << step;
      address += record.Bytes;
    }
  }
}

}  // namespace
