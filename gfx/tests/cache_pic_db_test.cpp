#include "gfx/cache_pic_db.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "base/errors.h"
#include "gfx/qr_pictures.h"
#include "gfx/tests/picture_fixtures.h"

namespace {

using namespace picture_fixtures;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

class CachePicDBTest : public PictureFolderTest {
 protected:
  CachePicDBTest() : savedPool_(PoolPixels) {}
  ~CachePicDBTest() override {
    PoolPixels = savedPool_;
    QrPictureEntries = {};
    CachePicDB.Free();
  }

  std::unique_ptr<Twb_CachePicDB> Create(int32_t poolPixels = 100000) {
    PoolPixels = poolPixels;
    return std::make_unique<Twb_CachePicDB>(DataRoot + "pic\\menu.mrg");
  }

  // Copies picture `index` into a picture of its size (as a window composing it would) and
  // answers what arrived; a picture not drawn stays 0xEEEE.
  static std::vector<uint16_t> Drawn(Twb_CachePicDB& db, int32_t index, int32_t w, int32_t h) {
    Twb_PlainPic target;
    target.SetSize(w, h);
    std::fill_n(target.Pixels, w * h, uint16_t(0xEEEE));
    db.DrawPictureToPic(index, target, 0, 0, false);
    return std::vector<uint16_t>(target.Pixels, target.Pixels + w * h);
  }

  // The pool's invariants: slots lie in slot order, each starting where the previous ended, and
  // every loaded index and its slot name each other.
  static void ExpectPoolInOrder(const Twb_CachePicDB& db) {
    int32_t address = 0;
    for (int32_t s = 0; s < db.LoadedCount; ++s) {
      const TPicSlot& slot = db.Slots[size_t(s)];
      const TPicRecord& record = db.PicRecords[size_t(slot.Picture)];
      EXPECT_EQ(record.Address, address) << "slot " << s;
      EXPECT_EQ(record.Slot, s);
      EXPECT_EQ(record.Bytes, slot.Width * slot.Height * 2);
      EXPECT_GE(slot.KeepAlive, -1);
      address += record.Bytes;
    }
    EXPECT_EQ(db.PoolBytesUsed, address);
    int32_t loaded = 0;
    for (const TPicRecord& record : db.PicRecords) loaded += record.Address != -1;
    EXPECT_EQ(loaded, db.LoadedCount);
  }

 private:
  int32_t savedPool_;
};

TEST_F(CachePicDBTest, IndexesFollowTheBlocksAndNamesFollowTheSearchOrder) {
  WriteArchive("pic/menu.mrg", {{"a", CountedEntry(1, 1, {1})}, {"b", CountedEntry(1, 1, {2})}});
  WriteArchive("pic/menu2.mrg", {{"c", CountedEntry(1, 1, {3})}});
  WriteArchive("pic/menu6.mrg", {{"dup", CountedEntry(1, 1, {4})}, {"x", CountedEntry(1, 1, {5})}});
  WriteArchive("pic/menu7.mrg", {{"DUP", CountedEntry(1, 1, {6})}});
  WriteArchive("pic/smap.mrg", {{"s", CountedEntry(1, 1, {7})}});
  auto db = Create();
  EXPECT_EQ(db->Total, 7);
  EXPECT_EQ(db->Base[0], 0);
  EXPECT_EQ(db->Base[1], 2);
  EXPECT_EQ(db->Base[5], 3);   // menu6
  EXPECT_EQ(db->Base[6], 5);   // menu7
  EXPECT_EQ(db->Base[14], 6);  // smap
  EXPECT_EQ(db->QrIndex1, 8);
  EXPECT_EQ(db->QrIndex2, 9);
  const struct {
    const char* name;
    int32_t index;
    uint16_t pixel;
  } cases[] = {{"a", 0, 1}, {"B", 1, 2},   {"c", 2, 3},
               {"x", 4, 5}, {"dup", 5, 6},  // menu7 is searched before menu6
               {"s", 6, 7}};
  for (const auto& c : cases) {
    EXPECT_EQ(db->FindPicture(c.name), c.index) << c.name;
    EXPECT_EQ(Drawn(*db, c.index, 1, 1)[0], c.pixel) << c.name;
  }
  EXPECT_EQ(db->FindPicture("none"), -1);
}

TEST_F(CachePicDBTest, NewsPicturesCountOnFromTheFirstArchive) {
  WriteArchive("pic/newinfo.mrg", {{"n1", "1"}, {"n2", "2"}});
  WriteArchive("newinfo2.mrg", {{"n3", "3"}, {"n1", "4"}});
  auto db = Create();
  EXPECT_EQ(db->FindNewsPicture("n1"), 0);
  EXPECT_EQ(db->FindNewsPicture("n2"), 1);
  EXPECT_EQ(db->FindNewsPicture("n3"), 3);
  EXPECT_EQ(db->FindNewsPicture("n4"), -1);
}

// Under a shared data root the second news archive lives in "pic" like the first.
TEST_F(CachePicDBTest, SharedRootKeepsTheSecondNewsArchiveInPic) {
  DataRoot = dir_ / "share/";
  dir_.MakeDir("share/pic");
  WriteArchive("share/pic/newinfo2.mrg", {{"n3", "3"}});
  auto db = Create();
  EXPECT_EQ(db->FindNewsPicture("n3"), 0);
}

TEST_F(CachePicDBTest, PresetPicturesComeFromTheFirstTwoArchivesAndGroupFourFromAll) {
  const std::string px = CountedEntry(1, 1, {1});
  WriteArchive("pic/menu.mrg", {{"hbd001", px}, {"hbd00", px}, {"hgd303", px}});
  WriteArchive("pic/menu2.mrg", {{"hbd102", px}, {"hbd001", px}});
  WriteArchive("pic/menu3.mrg", {{"hbd103", px}, {"Nhb07", px}, {"hgd6001", px}});
  WriteArchive("pic/menu5.mrg", {{"hbd40", px}});
  auto db = Create();
  const struct {
    int set, group, number;
    int32_t index;
  } cases[] = {
      {0, 0, 1, db->FindPicture("hbd001")},  // menu wins over menu2
      {0, 0, 2, -1},
      {0, 0, 6, db->FindPicture("hbd00")},
      {0, 0, 16, db->FindPicture("hbd00")},
      {0, 1, 2, db->Base[1] + 1},  // menu2 holds "hbd001" first
      {0, 1, 3, -1},               // only in menu3
      {1, 3, 3, db->FindPicture("hgd303")},
      {0, 4, 1, db->FindPicture("hbd40")},
      {0, 4, 7, db->FindPicture("Nhb07")},
      {0, 4, 8, -1},
      {1, 4, 2, db->FindPicture("hgd6001")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(db->GetPresetPicture(c.set, c.group, c.number), c.index)
        << c.set << " " << c.group << " " << c.number;
  }
  EXPECT_NE(db->GetPresetPicture(0, 4, 7), -1);
  for (const auto& bad : {std::array{2, 0, 1}, std::array{-1, 0, 1}, std::array{0, 5, 1},
                          std::array{0, 0, 0}, std::array{0, 0, 17}}) {
    EXPECT_THROW(db->GetPresetPicture(bad[0], bad[1], bad[2]), RangeError);
  }
}

TEST_F(CachePicDBTest, IndexesBeyondTheTablesAreRefused) {
  Entries many;
  char name[16];
  for (int i = 0; i < 4498; ++i) {
    std::snprintf(name, sizeof name, "p%04d", i);
    many.emplace_back(name, "");
  }
  WriteArchive("pic/menu.mrg", many);
  EXPECT_THROW(Create(), RangeError);  // the QR indexes would not fit
  many.pop_back();
  WriteArchive("pic/menu.mrg", many);
  auto db = Create();
  EXPECT_EQ(db->QrIndex2, 4499);
  EXPECT_THROW(db->LoadPicture(4500), RangeError);
}

// A class-0 pool holds two full-screen pictures; the third makes room by evicting exactly the
// pictures whose keep-alive ran down to -1, and the survivors slide down in slot order.
TEST_F(CachePicDBTest, ClassZeroPoolCompactsOnlyExpiredPictures) {
  WriteArchive("pic/menu.mrg", {{"p1", CountedEntry(800, 600, Pattern(800, 600, 1))},
                                {"p2", CountedEntry(800, 600, Pattern(800, 600, 2))},
                                {"p3", CountedEntry(800, 600, Pattern(800, 600, 3))}});
  auto db = Create(PoolPixelsFor(0));
  Twb_PlainPic screen;
  screen.SetSize(800, 600);
  db->DrawPictureToPic(0, screen, 0, 0, false);
  db->DrawPictureToPic(1, screen, 0, 0, false);
  EXPECT_EQ(db->PoolBytesUsed, 1920000);
  // p2 is drawn every frame, p1 never again.
  for (int frame = 0; frame < 3; ++frame) {
    db->Upkeep();
    db->DrawPictureToPic(1, screen, 0, 0, false);
  }
  EXPECT_EQ(db->Slots[0].KeepAlive, -1);
  db->DrawPictureToPic(2, screen, 0, 0, false);
  EXPECT_EQ(db->PicRecords[0].Address, -1);
  EXPECT_EQ(db->PicRecords[1].Address, 0);
  EXPECT_EQ(db->PicRecords[2].Address, 960000);
  EXPECT_EQ(db->LoadedCount, 2);
  ExpectPoolInOrder(*db);
  EXPECT_EQ(db->GetPixel(1, 799, 599), Pattern(800, 600, 2).back());
  EXPECT_EQ(std::vector<uint16_t>(screen.Pixels, screen.Pixels + 800 * 600), Pattern(800, 600, 3));
}

// When every picture in the pool was drawn lately a new one finds no room: it is not loaded and
// not drawn that frame, and loads once older ones have expired.
TEST_F(CachePicDBTest, PictureThatDoesNotFitIsNotDrawnThatFrame) {
  WriteArchive("pic/menu.mrg", {{"a", CountedEntry(10, 10, Pattern(10, 10, 1))},
                                {"b", CountedEntry(10, 10, Pattern(10, 10, 2))}});
  auto db = Create(150);
  Drawn(*db, 0, 10, 10);
  EXPECT_EQ(Drawn(*db, 1, 10, 10), std::vector<uint16_t>(100, 0xEEEE));
  EXPECT_EQ(db->PicRecords[1].Address, -1);
  EXPECT_FALSE(db->PicRecords[1].Broken);
  for (int frame = 0; frame < 3; ++frame) db->Upkeep();
  EXPECT_EQ(Drawn(*db, 1, 10, 10), Pattern(10, 10, 2));
  ExpectPoolInOrder(*db);
}

// Keep-alive: 2 on loading, one more per further draw while positive, back to 2 once it had run
// down, one less per frame down to -1 and no further.
TEST_F(CachePicDBTest, KeepAliveRisesWithDrawsAndRunsDownToMinusOne) {
  WriteArchive("pic/menu.mrg", {{"a", CountedEntry(2, 2, Pattern(2, 2, 1))}});
  auto db = Create();
  const auto keepAlive = [&] { return db->Slots[size_t(db->PicRecords[0].Slot)].KeepAlive; };
  Drawn(*db, 0, 2, 2);
  EXPECT_EQ(keepAlive(), 2);
  Drawn(*db, 0, 2, 2);
  Drawn(*db, 0, 2, 2);
  EXPECT_EQ(keepAlive(), 4);
  for (int32_t expected : {3, 2, 1, 0, -1, -1, -1}) {
    db->Upkeep();
    EXPECT_EQ(keepAlive(), expected);
  }
  Drawn(*db, 0, 2, 2);
  EXPECT_EQ(keepAlive(), 2);
  db->Upkeep();
  Drawn(*db, 0, 2, 2);
  EXPECT_EQ(keepAlive(), 2);
}

TEST_F(CachePicDBTest, EightBitBlocksAndQrPicturesLoadLikeTheOthers) {
  const std::vector<uint16_t> palette = {0x1111, 0x2222};
  WriteArchive("pic/KComMrg4.mrg", {{"k", EightBitEntry(3, 2, palette, {0, 0, 1, 1, 1, 0}, 4, 5)}});
  auto db = Create();
  const int32_t k = db->FindPicture("k");
  EXPECT_EQ(Drawn(*db, k, 3, 2),
            (std::vector<uint16_t>{0x1111, 0x1111, 0x2222, 0x2222, 0x2222, 0x1111}));
  EXPECT_EQ(db->PicRecords[size_t(k)].Bytes, 12);

  // No QR code yet: nothing, and it is tried again once there is one.
  EXPECT_EQ(Drawn(*db, db->QrIndex1, 2, 1), std::vector<uint16_t>(2, 0xEEEE));
  QrPictureEntries[0] = CountedEntry(2, 1, {0xAAAA, 0xBBBB});
  EXPECT_EQ(Drawn(*db, db->QrIndex1, 2, 1), (std::vector<uint16_t>{0xAAAA, 0xBBBB}));
  QrPictureEntries[1] = CountedEntry(2, 1, {0xAAAA});  // one pixel short
  CaptureStderr();
  EXPECT_EQ(Drawn(*db, db->QrIndex2, 2, 1), std::vector<uint16_t>(2, 0xEEEE));
  EXPECT_NE(GetCapturedStderr().find("QR picture"), std::string::npos);
}

TEST_F(CachePicDBTest, HitTestAndGetPixelReadThePoolCopy) {
  WriteArchive("pic/menu.mrg", {{"a", CountedEntry(2, 2, {0, 5, 6, 0})}});
  auto db = Create();
  EXPECT_FALSE(db->HitTest(0, 1, 0));  // not in the pool yet
  EXPECT_EQ(db->GetPixel(0, 1, 0), 0);
  Drawn(*db, 0, 2, 2);
  const struct {
    int32_t index, x, y;
    bool hit;
    uint16_t pixel;
  } cases[] = {{0, 1, 0, true, 5},  {0, 0, 1, true, 6},   {0, 0, 0, false, 0},
               {0, 2, 0, false, 0}, {0, 0, -1, false, 0}, {-1, 0, 0, false, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(db->HitTest(c.index, c.x, c.y), c.hit) << c.x << "," << c.y;
    EXPECT_EQ(db->GetPixel(c.index, c.x, c.y), c.pixel) << c.x << "," << c.y;
  }
}

// A damaged or missing entry is named in the log once, draws nothing and is not read again.
TEST_F(CachePicDBTest, DamagedCountedEntriesAreLoggedOnceAndNeverLoaded) {
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"short header", std::string(11, '\0')},
      {"negative width", Bytes().I32(-1).I32(1).I32(-2).str()},
      {"huge size", Bytes().I32(100000).I32(100000).I32(0).str()},
      {"count not matching", Bytes().I32(2).I32(1).I32(2).U16(1).U16(2).str()},
      {"pixels missing", Bytes().I32(2).I32(2).I32(8).U16(1).str()},
      {"larger than the pool", CountedEntry(20, 20, Pattern(20, 20, 1))},
  };
  for (const auto& c : cases) {
    WriteArchive("pic/menu.mrg", {{"a", c.bytes}});
    auto db = Create(100);
    CaptureStderr();
    EXPECT_EQ(Drawn(*db, 0, 2, 1), std::vector<uint16_t>(2, 0xEEEE)) << c.name;
    EXPECT_NE(GetCapturedStderr().find("picture entry 0"), std::string::npos) << c.name;
    EXPECT_TRUE(db->PicRecords[0].Broken) << c.name;
    CaptureStderr();
    Drawn(*db, 0, 2, 1);
    EXPECT_EQ(GetCapturedStderr(), "") << c.name;
    EXPECT_EQ(db->LoadedCount, 0) << c.name;
  }
  // Indexes past the blocks fall to smap, which has no such entry.
  auto db = Create();
  CaptureStderr();
  EXPECT_FALSE(db->LoadPicture(3000));
  EXPECT_NE(GetCapturedStderr().find("smap"), std::string::npos);
}

// Random and truncated entries of both formats, drawn in random order through a small pool:
// nothing crashes and the pool keeps its order.
TEST_F(CachePicDBTest, FuzzedEntriesNeverCrash) {
  std::mt19937 rng(21);
  Entries counted, eightBit;
  char name[16];
  for (int i = 0; i < 60; ++i) {
    const int w = int(rng() % 12), h = int(rng() % 12);
    std::string bytes = i % 2 ? CountedEntry(w, h, Pattern(w, h, uint16_t(i)))
                              : EightBitEntry(w, h, {1, 2, 3}, std::vector<uint8_t>(w * h, 2));
    if (i % 3 == 0) bytes.resize(rng() % (bytes.size() + 1));
    if (i % 4 == 0 && !bytes.empty())
      bytes[rng() % std::min<size_t>(bytes.size(), 24)] = char(rng());
    std::snprintf(name, sizeof name, "e%02d", i);
    (i % 2 ? counted : eightBit).emplace_back(name, bytes);
  }
  WriteArchive("pic/menu.mrg", counted);
  WriteArchive("pic/KComMrg.mrg", eightBit);
  auto db = Create(300);
  Twb_PlainPic target;
  target.SetSize(8, 8);
  CaptureStderr();
  for (int step = 0; step < 2000; ++step) {
    db->DrawPictureToPic(int32_t(rng() % (db->Total + 3)), target, int(rng() % 9) - 4,
                         int(rng() % 9) - 4, rng() % 2);
    if (step % 5 == 0) db->Upkeep();
  }
  GetCapturedStderr();
  ExpectPoolInOrder(*db);
}

TEST_F(CachePicDBTest, BudgetsFollowTheMachineClasses) {
  const struct {
    int32_t memoryClass, videoClass, poolPixels, videoLimit;
    bool direct;
  } cases[] = {{0, 0, 1000000, 430080, true},
               {1, 1, 2000000, 1572864, false},
               {2, 2, 4000000, 5242880, false},
               {3, 2, 4000000, 5242880, false}};
  for (const auto& c : cases) {
    Twb_CachePicDB& db = CreateCachePicDB(c.memoryClass, c.videoClass);
    EXPECT_EQ(PoolPixels, c.poolPixels);
    EXPECT_EQ(db.VideoBytesLimit, c.videoLimit);
    EXPECT_EQ(db.DirectMode, c.direct);
    EXPECT_EQ(db.Archives[0]->FileName, DataRoot + "pic\\menu.mrg");
  }
}

}  // namespace
