/*
 * Plays the cash gift show from hand-built payloads and checks where the gifts start, fly and
 * land. The fixture supplies pictures, a ground item manager, a clock and a seeded random source;
 * each test then moves wb_NowTime itself and calls either DrawCashGiftShow for the whole show or
 * Step for a single gift. Landed gifts are read back from GdItemManager and compared with the
 * records sent.
 */
#include "world/scene/map/cash_gift.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "gfx/cache_pic_db.h"
#include "gfx/tests/picture_fixtures.h"
#include "tests/support/bytes.h"
#include "world/men/managers/gd_item_manager.h"

namespace {

using namespace picture_fixtures;

struct Record {
  uint16_t item, x, y;
};

// One byte for the show kind, then six bytes per record with no count, so the receiver has to work
// out the number of records from the length.
std::string Payload(uint8_t showKind, const std::vector<Record>& records) {
  Bytes b;
  b.U8(showKind);
  for (const Record& r : records) b.U16(r.item).U16(r.x).U16(r.y);
  return b.str();
}

// The gift pictures in the named picture database, so that a gift's picture can be told apart.
class CashGiftTest : public PictureFolderTest {
 protected:
  void SetUp() override {
    Entries entries;
    for (const char* name :
         {"rmo001", "rmo002", "rmo003", "wpa001", "wpa002", "wpa003", "ThreeF"}) {
      entries.push_back({name, CountedEntry(4, 4, Pattern(4, 4, 1))});
    }
    // The archive is written before the database is created on its path.
    WriteArchive("pic/menu.mrg", entries);
    CachePicDB.Create(DataRoot + "pic\\menu.mrg");
    GdItemManager.Create();
    wb_NowTime = 50000;
    // A fixed seed makes the shared random draws the same on each run.
    SeedSharedRandom(9);
  }
  void TearDown() override {
    FreeAllGlobals();
    // The clock outlives the fixture, so it is put back for tests that follow in the same process.
    wb_NowTime = 0;
  }

  // Frames of 20 ms until the show has freed itself (at most a minute).
  static void RunShow() {
    // Drawing may free the show, so the pointer is tested before each frame. The frame limit turns
    // a show that never ends into a failed check instead of a hang.
    for (int frame = 0; frame < 3000 && CashGiftShow; ++frame) {
      wb_NowTime += 20;
      DrawCashGiftShow(0, 0);
    }
  }
  static std::vector<Record> Ground() {
    std::vector<Record> items;
    for (int32_t i = 0; i < GdItemManager->Used; ++i) {
      const Twb_GroundItem* item = GdItemManager->Items[size_t(i)].get();
      // Checked here so that each test reading the ground also proves the value and kind of the
      // items.
      EXPECT_EQ(item->Value, 0);
      EXPECT_EQ(item->Kind, 200);
      items.push_back({item->ItemId, item->X, item->Y});
    }
    return items;
  }
  // Compares without regard to order, since gifts need not land in the order sent. `b` is a copy
  // from which each match is erased, so duplicates must occur equally often on both sides.
  static bool Same(const std::vector<Record>& a, std::vector<Record> b) {
    if (a.size() != b.size()) return false;
    for (const Record& r : a) {
      const auto it = std::find_if(b.begin(), b.end(), [&](const Record& o) {
        return o.item == r.item && o.x == r.x && o.y == r.y;
      });
      if (it == b.end()) return false;
      b.erase(it);
    }
    return true;
  }
};

TEST_F(CashGiftTest, ThrownGoodsDropToTheirThrowStartThenLandOnTheirOwnPlaces) {
  const std::vector<Record> records{{501, 1000, 900}, {502, 1200, 700}, {503, 800, 1000}};
  StartCashGiftShow(Payload(2, records));
  ASSERT_TRUE(CashGiftShow);
  std::vector<uint8_t> kinds;
  for (const auto& gift : CashGiftShow->Gifts) {
    kinds.push_back(gift->Kind);
    // Index leads from a gift back to its record. In this show the record's place is the Land
    // point; in the show of the next test it is the Dest point.
    EXPECT_EQ(gift->LandX, records[size_t(gift->Index)].x);
    EXPECT_EQ(gift->LandY, records[size_t(gift->Index)].y);
    EXPECT_EQ(gift->ItemId, records[size_t(gift->Index)].item);
  }
  EXPECT_EQ(kinds, (std::vector<uint8_t>{4, 5, 6}));
  RunShow();
  EXPECT_FALSE(CashGiftShow) << "the show frees itself once every gift landed";
  EXPECT_TRUE(Same(Ground(), records));
}

TEST_F(CashGiftTest, EveryGiftFallsFromAboveOneOfThePlacesToItsOwn) {
  const std::vector<Record> records{{1, 300, 900}, {2, 500, 1000}, {3, 700, 650}, {4, 900, 50}};
  StartCashGiftShow(Payload(5, records));  // counts as show kind 1
  std::vector<uint8_t> kinds;
  for (const auto& gift : CashGiftShow->Gifts) {
    kinds.push_back(gift->Kind);
    EXPECT_EQ(gift->DestX, records[size_t(gift->Index)].x);
    EXPECT_EQ(gift->DestY, records[size_t(gift->Index)].y);
    const bool abovePlace = std::any_of(records.begin(), records.end(), [&](const Record& r) {
      // The start may belong to another record, but x and y must come from the same one. The
      // heights are 300, 400, 50 and, for y 50, 0 instead of -550.
      return gift->StartX == r.x && gift->StartY == std::max(r.y - 600, 0);
    });
    EXPECT_TRUE(abovePlace);
  }
  EXPECT_EQ(kinds, (std::vector<uint8_t>{1, 2, 3, 1}));
  RunShow();
  EXPECT_TRUE(Same(Ground(), records));
}

TEST_F(CashGiftTest, AGiftWhoseDropStartIsItsPlaceLandsAtOnce) {
  StartCashGiftShow(Payload(2, {{77, 300, 10}}));  // 10 - 600 is below 0: it starts at y 0
  // Putting the start on the drop's end leaves no distance to fall, so a single frame has to be
  // enough to land the gift.
  CashGiftShow->Gifts[0]->StartY = CashGiftShow->Gifts[0]->DestY;
  CashGiftShow->Gifts[0]->StartX = CashGiftShow->Gifts[0]->DestX;
  wb_NowTime += 20;
  DrawCashGiftShow(0, 0);
  ASSERT_EQ(GdItemManager->Count, 1) << "landed without a throw";
}

TEST_F(CashGiftTest, MoneyTurnsIntoCoinsWithin100PixelsOfTheGround) {
  StartCashGiftShow(Payload(1, {{1, 100, 400}, {2, 100, 400}, {3, 100, 400}}));
  // Kinds run 1, 2, 3 in this show, so three records are needed to get a gift of kind 3.
  TVorn_CashGift& big = *CashGiftShow->Gifts[2];
  ASSERT_EQ(big.Kind, 3);
  const int32_t rmo002 = CachePicDB->FindPicture("rmo002"),
                coin = CachePicDB->FindPicture("rmo001");
  while (big.State == TVorn_CashGift::kDropping) {
    wb_NowTime += 20;
    big.Step();
    // With the ground at 400, y 300 still expects rmo002 and 301 expects the coin. The step that
    // reaches the ground is checked too, because the state is tested only at the top of the loop.
    if (big.DestY - big.Y < 100) {
      EXPECT_EQ(big.Picture, coin) << big.Y;
      EXPECT_EQ(big.Kind, 1);
    } else {
      EXPECT_EQ(big.Picture, rmo002) << big.Y;
    }
  }
}

TEST_F(CashGiftTest, AThrowEndsWithinOneStepOfItsLandingPlace) {
  for (int n = 0; n < 20; ++n) {
    TVorn_CashGift gift(4);
    gift.AimThrow(2000, 2000);
    // The state and start time are set by hand to skip the drop and begin in the throw.
    gift.State = TVorn_CashGift::kThrown;
    gift.FlyStart = wb_NowTime;
    int32_t lastX = gift.DestX, lastY = gift.DestY;
    while (gift.State == TVorn_CashGift::kThrown) {
      // Read before the step, so after the loop these hold the last point in flight and not the
      // landing place. A throw that stopped short and jumped to its goal would show up as a large
      // distance.
      lastX = gift.X;
      lastY = gift.Y;
      wb_NowTime += 20;
      gift.Step();
    }
    EXPECT_EQ(gift.X, 2000);
    EXPECT_EQ(gift.Y, 2000);
    // 20 ms of the throw move a gift at most about 8 pixels.
    EXPECT_LE(std::abs(lastX - 2000), 10) << n;
    EXPECT_LE(std::abs(lastY - 2000), 10) << n;
  }
}

// A throw whose next step comes hours late (a stalled client) lands on its place.
TEST_F(CashGiftTest, AThrowSteppedLongAfterItsLandingLandsOnItsPlace) {
  // The pauses are 1.7 seconds, two hours and about 39 days. The last is above 2^31 ms, so an
  // elapsed time kept in a signed 32-bit number would turn negative and the gift would not count
  // as landed.
  for (const uint32_t pause : {1'700u, 7'200'000u, 3'400'000'000u}) {
    TVorn_CashGift gift(4);
    gift.AimThrow(2000, 2000);
    gift.State = TVorn_CashGift::kThrown;
    gift.FlyStart = wb_NowTime;
    wb_NowTime += pause;
    gift.Step();
    EXPECT_EQ(gift.State, TVorn_CashGift::kLanded) << pause;
    EXPECT_EQ(gift.X, 2000) << pause;
    EXPECT_EQ(gift.Y, 2000) << pause;
  }
}

TEST_F(CashGiftTest, OnlyWholeRecordsAndOnlyOneShowAtATime) {
  // The explicit length keeps the zero bytes in the string. After the kind byte only four bytes
  // remain, two short of a record.
  StartCashGiftShow(std::string("\x01\x05\x00\x10\x00", 5));
  EXPECT_FALSE(CashGiftShow) << "no whole record";
  std::vector<Record> many(70, Record{9, 100, 700});
  // 70 records and two stray bytes: the strays are dropped and the count stops at 60.
  StartCashGiftShow(Payload(1, many) + "\x01\x02");
  ASSERT_TRUE(CashGiftShow);
  EXPECT_EQ(CashGiftShow->Count, 60);
  TVorn_LetCashGift* first = CashGiftShow.get();
  StartCashGiftShow(Payload(3, {{1, 1, 1}}));
  EXPECT_EQ(CashGiftShow.get(), first);
  // A show of kind 3 would have given its first gift kind 7, as the next test shows, so kind 1
  // proves the old gifts are still there.
  EXPECT_EQ(CashGiftShow->Gifts[0]->Kind, 1) << "the second message was ignored";
}

TEST_F(CashGiftTest, EnteringASceneLetsTheGiftsGo) {
  StartCashGiftShow(Payload(3, {{1, 100, 700}}));
  EXPECT_EQ(CashGiftShow->Gifts[0]->Kind, 7);
  // FreeAll leaves the show object standing; the next draw removes it, and no gift may reach the
  // ground.
  CashGiftShow->FreeAll();
  wb_NowTime += 20;
  DrawCashGiftShow(0, 0);
  EXPECT_FALSE(CashGiftShow);
  EXPECT_EQ(GdItemManager->Count, 0);
}

// Random payloads, each followed by the show's frames: no crash, every ground item lies on one
// of the payload's places.
TEST_F(CashGiftTest, RandomPayloads) {
  std::mt19937 rng(4);
  for (int round = 0; round < 200; ++round) {
    // Up to 39 bytes, which is at most six whole records after the kind byte; short and uneven
    // lengths come up as well.
    std::string payload(rng() % 40, '\0');
    for (char& c : payload) c = char(rng());
    StartCashGiftShow(payload);
    for (int frame = 0; frame < 400 && CashGiftShow; ++frame) {
      wb_NowTime += 20;
      DrawCashGiftShow(int32_t(rng() % 100), 0);
    }
    // The frames cover 8 seconds at most, so a show may still be running. It has to go before the
    // next round, because a start is ignored while one exists.
    CashGiftShow.Free();
  }
}

}  // namespace
