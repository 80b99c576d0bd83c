/*
 * Checks how item icons, large item pictures, ground pictures and their shadows travel from
 * archive entries through cached slots to the back surface, the frame picture or the cursor. The
 * fixture builds an item table, a frame picture and a back surface. A test writes small archives
 * in which a pixel's value identifies its entry or position, then opens the database, draws and
 * reads single pixels back. Archives are written before the database opens, because opening is
 * when they are picked up. Slot counts, pixel format and surfaces are globals, so the fixture
 * restores or frees them between tests.
 */
#include "gfx/item_pic_db.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "base/item_table.h"
#include "gfx/display_mode.h"
#include "gfx/display_surfaces.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/tests/picture_fixtures.h"
#include "tests/support/bytes.h"

namespace {

using namespace picture_fixtures;
using platform::Surface;

// The pitch is in bytes and may exceed two bytes per pixel times the width, so the offset is
// computed on a char pointer: row times pitch plus 2 per column. The value is copied out before
// Unlock, since the pointer holds just while the surface is locked.
uint16_t ItemPixel(Surface& s, int x, int y) {
  const platform::LockedPixels p = s.Lock();
  const uint16_t v = *reinterpret_cast<const uint16_t*>(reinterpret_cast<const char*>(p.pixels) +
                                                        p.pitch * y + 2 * x);
  s.Unlock();
  return v;
}

void Put(Surface& s, int x, int y, uint16_t v) {
  const platform::LockedPixels p = s.Lock();
  *reinterpret_cast<uint16_t*>(reinterpret_cast<char*>(p.pixels) + p.pitch * y + 2 * x) = v;
  s.Unlock();
}

// Reads the frame picture, which is plain memory with rows of exactly kFramePicWidth pixels and
// needs no lock.
uint16_t Frame(int x, int y) {
  return FramePic->Pixels[y * kFramePicWidth + x];
}

// A definition with the item id, picture number and ground-picture name where the record keeps
// them.
ItemDef Item(uint16_t id, uint16_t picture, const std::string& ground = "") {
  ItemDef def;
  StoreLe16(def.bytes + 130, id);
  StoreLe16(def.bytes + 184, picture);
  // The name is stored as a length byte followed by its characters without a terminator, so it can
  // have at most 255 of them.
  def.bytes[450] = uint8_t(ground.size());
  std::memcpy(def.bytes + 451, ground.data(), ground.size());
  return def;
}

// The precision pads the number to five digits: picture 7 gives "bm00007".
std::string IconName(int picture) {
  char name[16];
  std::snprintf(name, sizeof name, "bm%.5d", picture);
  return name;
}

// A 36 x 36 icon of one colour with a black pixel at (0, 0).
std::string Icon(uint16_t colour) {
  std::vector<uint16_t> pixels(36 * 36, colour);
  pixels[0] = 0;
  return PlainEntry(36, 36, pixels);
}

// Gives each test a fresh set of the globals the database works on. The slot counts and the 555
// flag are saved in the initialiser list, before a test or CreateItemPicDB can change them, and
// put back in the destructor.
class ItemPicDBTest : public PictureFolderTest {
 protected:
  ItemPicDBTest()
      : savedIcons_(IconSlotCount), savedGround_(GroundSlotCount), saved555_(DisplayIs555) {
    ItemTable.Create();
    // Item id, picture number and ground name share one number, so item 7 looks for icon bm00007,
    // large picture jg00007 and ground picture g7. Ids up to 120 leave enough items to overrun 100
    // icon slots.
    for (uint16_t id = 1; id <= 120; ++id) ItemTable->Add(Item(id, id, "g" + std::to_string(id)));
    CreateFramePictures();
    BackSurface.Create(800, 600);
  }
  ~ItemPicDBTest() override {
    IconSlotCount = savedIcons_;
    GroundSlotCount = savedGround_;
    DisplayIs555 = saved555_;
    ItemTable.Free();
    FreeFramePictures();
    BackSurface.Free();
    FrontSurface.Free();
    CursorIconSurface.Free();
    DXSurItemDB.Free();
  }

  // Creates the global database for a video class, which also sets both slot counts. Tests that
  // need a count of their own therefore build a local database instead.
  Twb_DXSurItemDB& Open(int32_t videoClass) { return CreateItemPicDB(videoClass); }

 private:
  int32_t savedIcons_, savedGround_;
  bool saved555_;
};

// A strip row is 720 / 36 = 20 icons wide, so 100 slots need 5 rows, 180 pixels, and 200 slots
// need 10 rows, 360 pixels. Class 0 has the same slots as class 1 but no strip.
TEST_F(ItemPicDBTest, CountsFollowTheVideoClass) {
  const struct {
    int32_t videoClass, icons, ground;
    bool strip;
    int32_t stripHeight;
  } cases[] = {{0, 100, 40, false, 0}, {1, 100, 40, true, 180}, {2, 200, 80, true, 360}};
  for (const auto& c : cases) {
    Twb_DXSurItemDB& db = Open(c.videoClass);
    EXPECT_EQ(IconSlotCount, c.icons);
    EXPECT_EQ(GroundSlotCount, c.ground);
    EXPECT_EQ(bool(db.UseIconStrip), c.strip);
    EXPECT_EQ(db.IconStrip ? db.IconStrip->Height() : 0, c.stripHeight);
    EXPECT_EQ(db.IconStrip ? db.IconStrip->Width() : 0, c.strip ? 720 : 0);
    EXPECT_EQ(db.ItemArchives[0]->FileName, DataRoot + "pic\\items.mrg");
  }
}

// Slots are handed out in turn: with 100 slots the 101st item takes the first item's slot
// however often that one is drawn, the 102nd the second's.
TEST_F(ItemPicDBTest, IconSlotsAreReusedInTurn) {
  Entries icons;
  for (int id = 1; id <= 102; ++id) icons.emplace_back(IconName(id), Icon(uint16_t(id)));
  WriteArchive("pic/items.mrg", icons);
  Twb_DXSurItemDB& db = Open(1);
  // Item 1 is drawn again after each new item. Under a least-recently-used rule it would keep its
  // slot when item 101 arrives; here it must lose it.
  for (uint16_t id = 1; id <= 100; ++id) {
    db.DrawItemIcon(0, 0, id, true);
    db.DrawItemIcon(0, 0, 1, true);
  }
  EXPECT_EQ(db.IconSlots[0].Item, 1);
  EXPECT_EQ(db.IconSlots[99].Item, 100);
  db.DrawItemIcon(0, 0, 101, false);
  EXPECT_EQ(db.IconSlots[0].Item, 101);
  // Column 1 is read because the icon's pixel (0, 0) is black.
  EXPECT_EQ(ItemPixel(*BackSurface, 1, 0), 101);
  db.DrawItemIcon(0, 0, 102, false);
  EXPECT_EQ(db.IconSlots[1].Item, 102);
  // Item 3 still in slot 2 shows that item 102 took one slot and disturbed no further one.
  EXPECT_EQ(db.IconSlots[2].Item, 3);
  db.DrawItemIcon(40, 0, 1, false);  // back, in the next slot
  EXPECT_EQ(db.IconSlots[2].Item, 1);
  EXPECT_EQ(ItemPixel(*BackSurface, 41, 0), 1);
}

// Newer archives override older ones: 10 down to 1, then the first.
TEST_F(ItemPicDBTest, NewestArchiveHoldingTheIconWins) {
  // Each colour names its source: item 7 is in the first archive and add3, item 8 in the first and
  // add, item 9 in add, add3 and add10. The expected winners are add3, add and add10.
  WriteArchive("pic/items.mrg", {{IconName(7), Icon(0x0100)}, {IconName(8), Icon(0x0200)}});
  WriteArchive("pic/add.mrg", {{IconName(8), Icon(0x0201)}, {IconName(9), Icon(0x0301)}});
  WriteArchive("pic/add3.mrg", {{IconName(7), Icon(0x0103)}, {IconName(9), Icon(0x0303)}});
  WriteArchive("pic/add10.mrg", {{IconName(9), Icon(0x0310)}});
  Twb_DXSurItemDB& db = Open(1);
  const struct { uint16_t id, colour; } cases[] = {{7, 0x0103}, {8, 0x0201}, {9, 0x0310}};
  for (const auto& c : cases) {
    db.DrawItemIcon(100, 100, c.id, true);
    EXPECT_EQ(ItemPixel(*BackSurface, 101, 100), c.colour) << c.id;
  }
}

TEST_F(ItemPicDBTest, DamagedArchivesAreLeftOutAndTheOthersStillServe) {
  WriteArchive("pic/items.mrg", {{IconName(7), Icon(0x0100)}});
  WriteArchive("pic/add.mrg", {{IconName(8), Icon(0x0201)}});
  // The header starts with a count of -1, and the zeros after it keep the file from being refused
  // merely for being too short.
  const std::string negativeCount = Bytes{}.I32(-1).I32(0).Zeros(64);
  for (const char* damaged : {"pic/add3.mrg", "pic/add10.mrg"}) dir_.Write(damaged, negativeCount);
  Twb_DXSurItemDB* db = nullptr;
  // A pointer is used because the result has to outlive the statement inside the macro, and a
  // reference could not be bound there and used afterwards.
  ASSERT_NO_THROW(db = &Open(1));
  EXPECT_FALSE(db->ItemArchives[3]);
  const struct { uint16_t id, colour; } cases[] = {{7, 0x0100}, {8, 0x0201}};
  for (const auto& c : cases) {
    db->DrawItemIcon(100, 100, c.id, true);
    EXPECT_EQ(ItemPixel(*BackSurface, 101, 100), c.colour) << c.id;
  }
}

// Without the strip icons are written into the locked back surface, always transparent, in the
// display's pixel form; the strip blits them as asked.
TEST_F(ItemPicDBTest, IconsDrawWithAndWithoutTheStrip) {
  WriteArchive("pic/items.mrg", {{IconName(5), Icon(0xFFFF)}});
  for (const bool strip : {false, true}) {
    for (const bool is555 : {false, true}) {
      DisplayIs555 = is555;
      // The surface is made anew in the format that matches the flag, so that the value read back
      // is in the form the drawing code was told to write.
      BackSurface.Create(800, 600,
                         is555 ? platform::PixelFormat::kRgb555 : platform::PixelFormat::kRgb565);
      BackSurface->Fill(0x1234);
      Twb_DXSurItemDB& db = Open(strip ? 1 : 0);
      // Opaque drawing is requested. With the strip the black corner overwrites the background
      // with 0; without it the corner is skipped and 0x1234 remains.
      db.DrawItemIcon(10, 5, 5, false);
      EXPECT_EQ(ItemPixel(*BackSurface, 10, 5), strip ? 0 : 0x1234) << strip << is555;  // black
      // The icon covers x 10 to 45 and y 5 to 40, so this is its bottom row and (46, 41) lies just
      // outside. White 0xFFFF becomes 0x7FFF in 555 form.
      EXPECT_EQ(ItemPixel(*BackSurface, 25, 40), is555 ? 0x7FFF : 0xFFFF) << strip << is555;
      EXPECT_EQ(ItemPixel(*BackSurface, 46, 41), 0x1234) << strip << is555;
    }
  }
}

TEST_F(ItemPicDBTest, MissingOrDamagedIconsLeaveTheSlotBlank) {
  std::vector<uint16_t> big(40 * 40);
  // Each pixel holds its column plus one, from 1 to 40, so a copied pixel tells which source
  // column it came from and is never 0.
  for (size_t i = 0; i < big.size(); ++i) big[i] = uint16_t(i % 40 + 1);
  WriteArchive("pic/items.mrg", {{IconName(1), Icon(0x1111)},
                                 {IconName(2), PlainEntry(40, 40, big)},
                                 {IconName(3), PlainEntry(36, 36, {1, 2})}});
  // With a single slot each item replaces the one before it, so pixels left over from the previous
  // icon would show. The database is built directly because Open would set the count again.
  IconSlotCount = 1;
  Twb_DXSurItemDB db(false);
  db.OpenArchives(DataRoot + "pic\\items.mrg");
  const Twb_PlainPic& icon = db.IconSlots[0].Icon;
  db.SetCursorIcon(1);
  EXPECT_EQ(icon.Pixels[5], 0x1111);
  db.SetCursorIcon(4);  // no archive holds it: not the previous item's icon
  EXPECT_EQ(db.IconSlots[0].Item, 4);
  EXPECT_EQ(icon.Pixels[5], 0);
  db.SetCursorIcon(2);  // larger than a slot: its top-left part
  EXPECT_EQ(icon.Pixels[35], 36);
  // This is column 0 of the slot's last row. Copying the 40-pixel rows without skipping their last
  // 4 pixels would put source pixel 1260 here, which holds 21 instead of 1.
  EXPECT_EQ(icon.Pixels[36 * 35], 1);
  testing::internal::CaptureStderr();
  db.SetCursorIcon(3);  // pixels missing
  EXPECT_NE(testing::internal::GetCapturedStderr().find("picture entry"), std::string::npos);
  // Item 2 left a 6 here, so 0 proves the slot was cleared when the entry failed to load.
  EXPECT_EQ(icon.Pixels[5], 0);
}

TEST_F(ItemPicDBTest, CursorIconFollowsTheMouseOnTheFrontSurface) {
  WriteArchive("pic/items.mrg", {{IconName(6), Icon(0x2222)}});
  CursorIconSurface.Create(72, 36);
  FrontSurface.Create(100, 100);
  Twb_DXSurItemDB& db = Open(1);
  db.SetCursorIcon(6);
  EXPECT_EQ(ItemPixel(*CursorIconSurface, 0, 0), 0);
  EXPECT_EQ(ItemPixel(*CursorIconSurface, 35, 35), 0x2222);
  struct Case {
    int32_t left, top;
    bool bordered;
    int x, y;  // where the icon's pixel (1, 1) lands for a mouse at (10, 20)
  };
  // The window's position is added to the mouse position: 10 + 5 + 1 = 16 and 20 + 7 + 1 = 28. A
  // bordered window adds 3 more across and 25 more down, giving 19 and 53.
  for (const Case& c :
       {Case{0, 0, false, 11, 21}, Case{5, 7, false, 16, 28}, Case{5, 7, true, 19, 53}}) {
    MainWindowLeft = c.left;
    MainWindowTop = c.top;
    MainWindowBordered = c.bordered;
    FrontSurface->Fill(0x1234);
    db.DrawCursorIcon(10, 20);
    EXPECT_EQ(ItemPixel(*FrontSurface, c.x, c.y), 0x2222);
    EXPECT_EQ(ItemPixel(*FrontSurface, c.x - 1, c.y - 1), 0x1234);  // the black pixel is left out
  }
  // The fixture does not restore the window globals, so the test puts them back itself.
  MainWindowLeft = MainWindowTop = 0;
  MainWindowBordered = false;
}

// Adds large pictures for items 7 and 8 alone; item 9 is in the table without a picture and serves
// as the absent case. The encoded bytes are kept in jpeg_ because JPEG is lossy: expected colours
// are taken from decoding the same bytes, not from the source formula.
class LargePictureTest : public ItemPicDBTest {
 protected:
  LargePictureTest() {
    // The coordinates reach 119, so the doubled values stay at or below 238 and do not spill into
    // the next colour byte.
    jpeg_[0] = JpegEntry(120, 120, [](int x, int y) { return uint32_t(x * 2 + (y * 2 << 16)); });
    jpeg_[1] = JpegEntry(120, 120, [](int, int) { return 0x30A0F0u; });
    WriteArchive("pic/items.mrg", {{"jg00007", jpeg_[0]}, {"jg00008", jpeg_[1]}});
  }
  std::string jpeg_[2];
};

// The large picture is decoded only when another item is shown: a mark on its surface stays
// until then.
TEST_F(LargePictureTest, DecodedOncePerItem) {
  Twb_DXSurItemDB& db = Open(2);
  db.DrawLargeItemPicture(10, 10, 7);
  EXPECT_EQ(ItemPixel(*BackSurface, 10 + 60, 10 + 50), JpegPixel565(jpeg_[0], 60, 50));
  Put(*db.LargeSurface, 0, 0, 0x5555);
  // The mark shows up at the new position, so this draw copied the surface as it stood and did not
  // decode again.
  db.DrawLargeItemPicture(300, 10, 7);
  EXPECT_EQ(ItemPixel(*BackSurface, 300, 10), 0x5555);
  db.DrawLargeItemPicture(300, 10, 8);
  EXPECT_EQ(ItemPixel(*BackSurface, 300, 10), JpegPixel565(jpeg_[1], 0, 0));
  db.DrawLargeItemPicture(300, 10, 9);  // none: black, not item 8's picture
  EXPECT_EQ(ItemPixel(*BackSurface, 300 + 119, 10 + 119), 0);

  Twb_PlainPic into;
  into.SetSize(120, 120);
  std::fill_n(into.Pixels, 120 * 120, uint16_t(0xEEEE));
  // Unlike drawing, which shows black for an item without a picture, loading leaves the caller's
  // pixels as they were.
  db.LoadLargeItemPicture(9, into);
  EXPECT_EQ(into.Pixels[0], 0xEEEE);
  db.LoadLargeItemPicture(7, into);
  EXPECT_EQ(into.Pixels[119 * 120 + 3], JpegPixel565(jpeg_[0], 3, 119));
  Twb_PlainPic wrongSize;
  wrongSize.SetSize(100, 100);
  wrongSize.Pixels[0] = 0xEEEE;
  // The entry is 120 x 120 and the target 100 x 100; a size that differs is refused, neither
  // cropped nor scaled.
  db.LoadLargeItemPicture(7, wrongSize);
  EXPECT_EQ(wrongSize.Pixels[0], 0xEEEE);
}

class GroundPictureTest : public ItemPicDBTest {
 protected:
  // Ground picture of item 1: pixel (x, y) = x + 64 y + 1, black at (4, 4); item 2's is flat.
  GroundPictureTest() {
    std::vector<uint16_t> pixels(36 * 36);
    // Rows are 64 apart and only 36 wide, so no two formula values are equal, and the smallest is
    // 1, so none is black by accident.
    for (int y = 0; y < 36; ++y)
      for (int x = 0; x < 36; ++x) pixels[size_t(y * 36 + x)] = uint16_t(x + 64 * y + 1);
    pixels[4 * 36 + 4] = 0;
    WriteArchive("pic/add2.mrg", {{"g1", PlainEntry(36, 36, pixels)},
                                  {"g2", PlainEntry(36, 36, std::vector<uint16_t>(36 * 36, 7))}});
    // The filler 0xEEEE is no value of either ground picture, which makes frame pixels that were
    // not drawn recognisable.
    std::fill_n(FramePic->Pixels, kFramePicWidth * kFramePicHeight, uint16_t(0xEEEE));
  }
};

// The picture at (100, 200) covers x 100 to 135. A mouse at 99 or 136 misses it, and so does one
// over the black pixel at (104, 204), because keyed pixels do not count as part of the item.
TEST_F(GroundPictureTest, DrawItemPictureToAnswersWhetherTheMouseMissesIt) {
  Twb_DXSurItemDB& db = Open(2);
  const struct {
    int mouseX, mouseY;
    bool missed;
  } cases[] = {{105, 205, false}, {104, 204, true}, {99, 200, true}, {136, 200, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(db.DrawItemPictureTo(c.mouseX, c.mouseY, 100, 200, 1), c.missed)
        << c.mouseX << "," << c.mouseY;
  }
  EXPECT_EQ(Frame(105, 205), 5 + 64 * 5 + 1);
  EXPECT_EQ(Frame(104, 204), 0xEEEE);  // keyed
  db.DrawItemPictureCentered(400, 300, 1);
  // Centring subtracts half of 36 from the point: 400 - 18 = 382 and 300 - 18 = 282, with the last
  // pixel 35 further on.
  EXPECT_EQ(Frame(382, 282), 1);
  EXPECT_EQ(Frame(417, 317), 35 + 64 * 35 + 1);
}

// The 27 x 27 picture drops every fourth row and column: rows and columns 0, 1, 2, 4, 5, 6, ...
// 32, 33, 34 of the 36 x 36 one.
TEST_F(GroundPictureTest, SmallPictureDropsEveryFourthRowAndColumn) {
  Twb_DXSurItemDB& db = Open(2);
  EXPECT_TRUE(db.DrawItemPictureTo2(0, 0, 10, 10, 1));
  for (int i = 0; i < 27; ++i) {
    // Maps a small-picture index to its source index: 2 stays 2, 3 becomes 4, and the last, 26,
    // becomes 26 + 8 = 34.
    const int source = i + i / 3;
    EXPECT_EQ(Frame(10 + i, 10 + 26), source + 64 * 34 + 1);
    EXPECT_EQ(Frame(10, 10 + i), 64 * source + 1);
  }
  EXPECT_EQ(Frame(10 + 27, 10), 0xEEEE);
}

TEST_F(GroundPictureTest, ShadowsOfCachedGroundPictures) {
  Twb_DXSurItemDB& db = Open(2);
  db.DrawItemShadow(0, 0, 1, 1);  // not cached: nothing
  EXPECT_EQ(Frame(0, 0), 0xEEEE);
  // Loads the picture into a ground slot. It is drawn at (500, 500), well away from the pixels
  // checked below, and this one call is enough for both shadow kinds.
  db.DrawItemPictureTo(0, 0, 500, 500, 1);
  for (uint8_t kind : {1, 2}) {
    std::fill_n(FramePic->Pixels, kFramePicWidth * kFramePicHeight, uint16_t(0xEEEE));
    db.DrawItemShadow(50, 60, 1, kind);
    const int side = kind == 1 ? 36 : 27;
    // The shadow is a checkerboard: the pixels painted here have an even sum of picture
    // coordinates, such as (0, 0) and (35, 35), while (1, 0) stays untouched.
    EXPECT_EQ(Frame(50, 60), 0x0841) << int(kind);
    EXPECT_EQ(Frame(51, 60), 0xEEEE) << int(kind);
    EXPECT_EQ(Frame(50 + side - 1, 60 + side - 1), 0x0841) << int(kind);
    EXPECT_EQ(Frame(50 + side, 60), 0xEEEE) << int(kind);
    // The black pixel (4, 4) stays transparent; in the small picture it sits at (3, 3).
    EXPECT_EQ(Frame(54, 64), kind == 1 ? 0xEEEE : 0x0841) << int(kind);
    EXPECT_EQ(Frame(53, 63), kind == 1 ? 0x0841 : 0xEEEE) << int(kind);
  }
  db.DrawItemShadow(0, 0, 1, 3);  // no such kind
  EXPECT_EQ(Frame(0, 0), 0xEEEE);
}

// A ground slot given to another item makes its shadow anew.
TEST_F(GroundPictureTest, ReusedSlotGetsItsOwnShadow) {
  GroundSlotCount = 1;
  Twb_DXSurItemDB db(false);
  db.OpenArchives(DataRoot + "pic\\items.mrg");
  db.DrawItemPictureTo(0, 0, 500, 500, 1);
  db.DrawItemShadow(0, 0, 1, 1);
  EXPECT_EQ(Frame(4, 4), 0xEEEE);  // item 1 is black there
  db.DrawItemPictureTo(0, 0, 500, 500, 2);
  std::fill_n(FramePic->Pixels, kFramePicWidth * kFramePicHeight, uint16_t(0xEEEE));
  db.DrawItemShadow(0, 0, 1, 1);  // item 1 is gone
  EXPECT_EQ(Frame(0, 0), 0xEEEE);
  db.DrawItemShadow(0, 0, 2, 1);
  // Item 2 has no black pixel, so its shadow is painted here. A shadow kept from item 1 would
  // leave a gap at this point.
  EXPECT_EQ(Frame(4, 4), 0x0841);
  EXPECT_EQ(Frame(3, 4), 0xEEEE);
}

TEST_F(ItemPicDBTest, MemSurToScreenWritesTheRectangleKeyed) {
  Twb_DXSurItemDB& db = Open(1);
  Twb_PlainPic pic;
  pic.SetSize(4, 4);
  for (int i = 0; i < 16; ++i) pic.Pixels[i] = uint16_t(i);
  BackSurface->Fill(0x1234);
  // Source pixel (x, y) lands at (10 + x, 20 + y), so pixel (1, 1), value 5, goes to (11, 21).
  // Right and bottom are exclusive, and the bottom of 5 reaches past the picture's 4 rows, so
  // nothing is written at y = 24.
  db.DrawMemSurToScreen(10, 20, Rect{1, 1, 3, 5}, pic);
  EXPECT_EQ(ItemPixel(*BackSurface, 11, 21), 5);
  EXPECT_EQ(ItemPixel(*BackSurface, 12, 23), 14);
  EXPECT_EQ(ItemPixel(*BackSurface, 10, 20), 0x1234);
  EXPECT_EQ(ItemPixel(*BackSurface, 13, 21), 0x1234);
  EXPECT_EQ(ItemPixel(*BackSurface, 11, 24), 0x1234);
  // Just the picture's first pixel falls on the 800 x 600 surface; the other fifteen are beyond
  // its edges and must be clipped.
  db.DrawMemSurToScreen(799, 599, Rect{0, 0, 4, 4}, pic);  // pixel 0 is black
  EXPECT_EQ(ItemPixel(*BackSurface, 799, 599), 0x1234);
}

}  // namespace
