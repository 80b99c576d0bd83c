/*
 * Plays showers of items that fly from one origin to their landing points and become ground items
 * there. Payload builds the start message, Start hands it to the global manager, and Frame moves
 * the clock and draws the map, which steps the flights and hands over what has landed. The manager
 * frees itself once nothing is left, so many tests run frames until the global is empty. The
 * scene, ground and NPC managers are globals too and must exist before the first Start.
 */
#include "world/role/rules/gush_item.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/now_time.h"
#include "tests/support/bytes.h"
#include "tests/support/kit_relay.h"
#include "tests/support/port_layers.h"
#include "ui/ports/battle_port.h"
#include "world/men/managers/gd_item_manager.h"
#include "world/men/managers/npc_manager.h"
#include "world/role/rules/battle_running.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace {

struct GushRecord {
  uint16_t item, amount;
  uint8_t kind;
  uint16_t tx, ty;
};

struct GushBattleOn final : public BattlePort {
  bool BattleRunning() const { return true; }
};

class GushItemTest : public ::testing::Test {
 protected:
  static constexpr uint32_t kTick = 20;

  void SetUp() override {
    wb_NowTime = 100000;
    MapCtrl.Create();
    SceneCtrl.Create().sceneMode = 1;  // gushing items show on scene maps
    GdItemManager.Create();
    NpcManager.Create();
    // Only object 7 gets the gushing NPC's id, which is why GushNpc reads slot 7.
    for (uint16_t object = 0; object < 8; ++object)
      NpcManager->AddNpc(object, object == 7 ? TWex_GushItemMrg::kGushNpcId : 1);
  }
  void TearDown() override {
    FreeAllGlobals();
    wb_NowTime = 0;
  }

  // The header takes 5 bytes and each record 9, in the order written here. No record count is
  // sent, so the reader has to work it out from the length: two records make 23 bytes.
  static std::string Payload(uint8_t mode, uint16_t x, uint16_t y,
                             const std::vector<GushRecord>& records) {
    Bytes b;
    b.U8(mode).U16(x).U16(y);
    for (const GushRecord& r : records) b.U16(r.item).U16(r.amount).U8(r.kind).U16(r.tx).U16(r.ty);
    return b.str();
  }
  // The start message as the message-169 dispatcher hands it over.
  static void Start(const std::string& payload) {
    // A running manager is kept, so a second message adds to the shower in progress.
    if (!GushItemManager) GushItemManager.Create();
    GushItemManager->Start(payload);
  }
  // One 20 ms tick of the main loop drawing the map.
  static void Frame() {
    // The clock moves first, so the draw already sees the 20 ms as elapsed.
    wb_NowTime += kTick;
    MapCtrl->DrawScene();
  }
  static const Twb_NPC& GushNpc() { return *NpcManager->Items[7]; }
};

TEST_F(GushItemTest, APayloadShorterThanItsHeaderIsRefusedAndChangesNothing) {
  // The explicit length keeps the zero byte in the text. Four bytes are one short of the header,
  // and the mode stays 0 although the first byte says 1.
  EXPECT_THROW(Start(std::string("\x01\x10\x00\x20", 4)), RangeError);
  EXPECT_EQ(GushItemManager->Count(), 0);
  EXPECT_EQ(GushItemManager->Mode(), 0);
  EXPECT_EQ(GushNpc().Visible, 0);
}

// The records before a cut one fly; the cut one is refused, for the dispatcher to log.
TEST_F(GushItemTest, ATruncatedFinalRecordIsRefusedAfterTheWholeOnesStart) {
  const std::string whole = Payload(0, 100, 100, {{501, 1, 2, 300, 300}, {502, 1, 2, 50, 50}});
  // Cuts of 1 to 8 bytes always leave a partial second record; a cut of 9 would remove it whole
  // and leave a valid message.
  for (size_t cut = 1; cut < 9; ++cut) {
    GushItemManager.Free();
    EXPECT_THROW(Start(whole.substr(0, whole.size() - cut)), RangeError) << cut;
    EXPECT_EQ(GushItemManager->Count(), 1) << cut;
    EXPECT_EQ(GushItemManager->FindItem(501, 1, 300, 300, 2), 0) << cut;
  }
  GushItemManager.Free();
  EXPECT_NO_THROW(Start(whole));
  EXPECT_EQ(GushItemManager->Count(), 2);
}

TEST_F(GushItemTest, TwoThousandRecordsStartAtMostNineteenHundredNinetyNineItems) {
  Start(Payload(0, 100, 100, std::vector<GushRecord>(2000, GushRecord{501, 1, 2, 400, 400})));
  EXPECT_EQ(GushItemManager->Count(), TWex_GushItemMrg::kMaxItems);
  // The limit holds across messages: with the manager full, a further item is left out without an
  // error.
  Start(Payload(0, 100, 100, {{502, 1, 2, 400, 400}}));
  EXPECT_EQ(GushItemManager->Count(), TWex_GushItemMrg::kMaxItems);
  EXPECT_EQ(GushItemManager->FindItem(502, 1, 400, 400, 2), -1);
}

// Each flight, whatever its random speed, ends exactly on its landing point as a ground item,
// no later than a flight at the lowest speed (50 pixels a second) plus a step: the item passes
// its point at most 2 pixels (40 ms) late and the next step, 60 ms of 20 ms ticks, notices.
// No flight is faster than its longer axis at the highest speed (distance + 49 pixels a second).
TEST_F(GushItemTest, EveryFlightLandsExactlyOnItsTarget) {
  const uint16_t ox = 1000, oy = 1000;
  const std::pair<int, int> offsets[] = {
      {300, 0},   {-300, 0},  {0, -300},    {0, 300}, {200, -150}, {-200, 150}, {-40, 260},
      {40, -260}, {173, 100}, {-100, -173}, {7, 3},   {600, 590},  {-1, -600},  {31, 52},
  };
  for (const auto& [dx, dy] : offsets) {
    // The speed is random, so each offset is flown several times.
    for (int repeat = 0; repeat < 5; ++repeat) {
      // A new ground manager brings the count back to 0, which the loop below waits on; its 60 s
      // limit turns a flight that never lands into a failed assertion instead of a hang.
      GdItemManager.Create();
      const uint16_t tx = uint16_t(ox + dx), ty = uint16_t(oy + dy);
      const uint32_t start = wb_NowTime;
      Start(Payload(0, ox, oy, {{501, 3, 4, tx, ty}}));
      while (GdItemManager->Count == 0 && wb_NowTime - start < 60000) Frame();
      const uint32_t flight = wb_NowTime - start;
      ASSERT_EQ(GdItemManager->Count, 1) << dx << "," << dy;
      const Twb_GroundItem& landed = *GdItemManager->Items[0];
      EXPECT_EQ(landed.X, tx) << dx << "," << dy;
      EXPECT_EQ(landed.Y, ty) << dx << "," << dy;
      EXPECT_EQ(landed.ItemId, 501);
      EXPECT_EQ(landed.Value, 3);
      EXPECT_EQ(landed.Kind, 4);
      const int distance = int(std::sqrt(dx * dx + dy * dy));
      // For the offset (600, 590) the distance is cut to 841, so the flight may last 841 * 1000 /
      // 50 + 40 + 60 = 16920 ms.
      EXPECT_LE(flight, uint32_t(distance * 1000 / 50 + 40 + 3 * kTick)) << dx << "," << dy;
      const int axis = std::max(std::abs(dx), std::abs(dy));
      // For the same offset the longer axis is 600, so the flight needs at least 600 * 1000 / (841
      // + 49) = 674 ms.
      EXPECT_GE(flight, uint32_t(axis * 1000 / (distance + 49))) << dx << "," << dy;
      while (GushItemManager) Frame();
    }
  }
}

// A flight whose next step comes long after its start (a stalled client) lands exactly on its
// target at that step.
TEST_F(GushItemTest, AFlightSteppedLongAfterItsStartLandsOnItsTarget) {
  const uint16_t ox = 1000, oy = 1000;
  const std::pair<int, int> offsets[] = {{7, 3}, {0, 300}, {600, 590}};
  // The pauses are ten minutes and 20 days. The longer one fits a signed 32-bit count of
  // milliseconds, but multiplied by even the lowest speed of 50 it gives 86400000000, which does
  // not.
  for (const uint32_t pause : {600'000u, 1'728'000'000u}) {
    for (const auto& [dx, dy] : offsets) {
      GdItemManager.Create();
      const uint16_t tx = uint16_t(ox + dx), ty = uint16_t(oy + dy);
      Start(Payload(0, ox, oy, {{501, 3, 4, tx, ty}}));
      // The pause falls between the start and the first step, so that single step has to cover all
      // of it.
      wb_NowTime += pause;
      Frame();
      ASSERT_EQ(GdItemManager->Count, 1) << pause << " " << dx << "," << dy;
      EXPECT_EQ(GdItemManager->Items[0]->X, tx) << pause << " " << dx << "," << dy;
      EXPECT_EQ(GdItemManager->Items[0]->Y, ty) << pause << " " << dx << "," << dy;
      while (GushItemManager) Frame();
    }
  }
}

TEST_F(GushItemTest, ALandingPointWithinFivePixelsIsHandedOverAtTheNextTick) {
  // One item starts on its target and the other 3 pixels off on both axes; neither needs a real
  // flight.
  Start(Payload(0, 100, 100, {{501, 1, 2, 100, 100}, {502, 1, 2, 103, 97}}));
  Frame();
  EXPECT_EQ(GdItemManager->Count, 2);
}

TEST_F(GushItemTest, TheManagerEndsOneTickAfterTheLastLanding) {
  Start(Payload(0, 100, 100, {{501, 1, 2, 100, 100}}));
  Frame();
  EXPECT_EQ(GdItemManager->Count, 1);
  EXPECT_TRUE(GushItemManager);
  // The landing tick still had an item to hand over; only the next one finds none left and frees
  // the manager.
  Frame();
  EXPECT_FALSE(GushItemManager);
}

TEST_F(GushItemTest, AManagerWithoutItemsEndsAtItsFirstTick) {
  Start(Payload(0, 100, 100, {}));
  Frame();
  EXPECT_FALSE(GushItemManager);
}

TEST_F(GushItemTest, EnteringASceneEndsTheShowerWithNothingOnTheGround) {
  Start(Payload(0, 100, 100, {{501, 1, 2, 400, 100}, {502, 1, 2, 100, 400}}));
  // Both items are still in the air after these 200 ms: over 300 pixels the highest speed is 349
  // pixels a second, which makes about 70 pixels.
  for (int i = 0; i < 10; ++i) Frame();
  TWex_GushItemMrg::FreeManager();
  // These 20 s outlast the slowest flight of 300 pixels, 6 s, so an item that survived the freeing
  // would show up on the ground.
  for (int i = 0; i < 1000; ++i) Frame();
  EXPECT_FALSE(GushItemManager);
  EXPECT_EQ(GdItemManager->Count, 0);
}

TEST_F(GushItemTest, ModeOneShowsTheGushingNpcAtTheOriginUntilTheShowerEnds) {
  Start(Payload(1, 321, 654, {{501, 1, 2, 330, 660}}));
  EXPECT_EQ(GushNpc().Visible, 1);
  EXPECT_EQ(GushNpc().X, 321);
  EXPECT_EQ(GushNpc().Y, 654);
  while (GushItemManager) Frame();
  // The NPC is hidden by the end of the manager, not by the landing of an item.
  EXPECT_EQ(GushNpc().Visible, 0);
}

TEST_F(GushItemTest, AMissingGushingNpcIsNotShown) {
  // Without the NPC, mode 1 has nothing to show, yet the item must still fly and land.
  NpcManager->RemoveAt(7);
  Start(Payload(1, 321, 654, {{501, 1, 2, 330, 660}}));
  while (GushItemManager) Frame();
  EXPECT_EQ(GdItemManager->Count, 1);
}

TEST_F(GushItemTest, ARunningBattleStartsNoItemButShowsTheNpcUntilTheFirstTick) {
  // The battle is reported before the message arrives, so the manager is created but takes no
  // record. Being empty, it ends at the first tick and hides the NPC again.
  RelayBattle(LayerAnswer<BattlePort>(std::make_unique<GushBattleOn>()));
  Start(Payload(1, 321, 654, {{501, 1, 2, 330, 660}}));
  EXPECT_EQ(GushItemManager->Count(), 0);
  EXPECT_EQ(GushNpc().Visible, 1);
  Frame();
  EXPECT_FALSE(GushItemManager);
  EXPECT_EQ(GushNpc().Visible, 0);
}

TEST_F(GushItemTest, ItemsLandingDuringABattleAreNotHandedOver) {
  Start(Payload(0, 100, 100, {{501, 1, 2, 100, 100}}));
  // The battle begins only after the start, so the item is already flying; it lands and ends the
  // shower as usual but is kept off the ground.
  RelayBattle(LayerAnswer<BattlePort>(std::make_unique<GushBattleOn>()));
  Frame();
  Frame();
  EXPECT_FALSE(GushItemManager);
  EXPECT_EQ(GdItemManager->Count, 0);
}

TEST_F(GushItemTest, AnItemTakenInFlightStopsAndIsNotHandedOver) {
  // The two items differ only in their landing points, so RemoveItem has to compare these as well.
  // The Y of 400 proves that the right one flew on.
  Start(Payload(0, 100, 100, {{501, 1, 2, 400, 100}, {501, 1, 2, 100, 400}}));
  Frame();
  GushItemManager->RemoveItem(501, 1, 400, 100, 2);
  GushItemManager->RemoveItem(501, 1, 999, 999, 2);  // no such item: nothing happens
  while (GushItemManager) Frame();
  ASSERT_EQ(GdItemManager->Count, 1);
  EXPECT_EQ(GdItemManager->Items[0]->Y, 400);
}

TEST_F(GushItemTest, ASecondMessageReusesTheSlotsOfHandedOverItemsFirst) {
  Start(Payload(0, 100, 100, {{501, 1, 2, 100, 100}, {502, 1, 2, 800, 100}}));
  Frame();  // the first lands and is handed over
  // Slot 0 is free again while item 502 still flies in slot 1, so 503 takes slot 0 and 504 goes
  // behind, to slot 2.
  Start(Payload(0, 100, 100, {{503, 1, 2, 500, 100}, {504, 1, 2, 600, 100}}));
  EXPECT_EQ(GushItemManager->Count(), 3);
  EXPECT_EQ(GushItemManager->Item(0)->itemId, 503);
  EXPECT_EQ(GushItemManager->FindItem(504, 1, 600, 100, 2), 2);
}

TEST_F(GushItemTest, AFullGroundDropsTheLandedItemWithoutStoppingTheFrame) {
  // With every ground slot taken there is no place for the landed item; it is lost, and the
  // manager still ends normally.
  for (int i = 0; i < Twb_GdItemManager::kSlots; ++i) GdItemManager->AddItem(1, 1, 0, 0, 0);
  Start(Payload(0, 100, 100, {{501, 1, 2, 100, 100}}));
  EXPECT_NO_THROW(Frame());
  EXPECT_NO_THROW(Frame());
  EXPECT_FALSE(GushItemManager);
}

TEST_F(GushItemTest, DeactivateOutsideTheSlotsIsARangeError) {
  Start(Payload(0, 100, 100, {}));
  // kSlots is the first index past the end. Indices outside the slots throw, while an unused slot
  // within them is accepted silently.
  EXPECT_THROW(GushItemManager->Deactivate(TWex_GushItemMrg::kSlots), std::out_of_range);
  EXPECT_THROW(GushItemManager->Deactivate(-1), std::out_of_range);
  EXPECT_NO_THROW(GushItemManager->Deactivate(5));  // an empty slot
}

// The view rectangle includes its left and top edges, not its right and bottom ones.
TEST_F(GushItemTest, OnlyItemsInsideTheViewGoIntoTheDrawList) {
  struct Case {
    uint8_t sceneMode;
    uint16_t x, y;
    bool listed;
  };
  // The view starts at (1000, 2000) and spans 800 x 540, widened on each side by 14 pixels in
  // modes 0 and 3 and by 18 in modes 1, 6 and 8. In mode 0, x may thus run from 986 to 1813; in
  // mode 8, 1818 is the first x outside.
  const Case cases[] = {
      {0, 1000 - 14, 2000 - 14, true}, {0, 1000 - 15, 2000, false},
      {0, 1000, 2000 - 15, false},     {0, 1000 + 813, 2000 + 553, true},
      {0, 1000 + 814, 2000, false},    {0, 1000, 2000 + 554, false},
      {1, 1000 - 18, 2000 - 18, true}, {6, 1000 + 817, 2000 + 557, true},
      {8, 1000 + 818, 2000, false},    {8, 1000, 2000 + 558, false},
      {3, 1000 - 15, 2000, false},     {3, 1000 + 813, 2000, true},
  };
  for (const Case& c : cases) {
    SceneCtrl->sceneMode = c.sceneMode;
    // An item left from the previous case would be counted as well.
    GushItemManager.Free();
    Start(Payload(0, c.x, c.y, {{501, 1, 2, c.x, c.y}}));  // stays at its origin
    GushItemManager->AddToDrawList(1000, 2000);
    EXPECT_EQ(MapCtrl->DrawCount(), c.listed ? 1 : 0)
        << int(c.sceneMode) << " " << c.x << "," << c.y;
    MapCtrl->DrawScene();  // empties the list
  }
}

// Random payloads and random damage to a whole one, each followed by a few frames.
TEST_F(GushItemTest, FuzzedPayloadsAreReadSafely) {
  // The fixed seed repeats the same payloads on every run, so a failing round can be reproduced.
  std::mt19937 random(169);
  const std::string whole =
      Payload(1, 500, 500, std::vector<GushRecord>(20, {501, 1, 2, 520, 480}));
  for (int round = 0; round < 1000; ++round) {
    std::string payload;
    if (round % 2 == 0) {
      payload.resize(random() % 200);
      for (char& c : payload) c = char(random());
    } else {
      payload = whole.substr(0, random() % (whole.size() + 1));
      for (int i = 0; i < 4 && !payload.empty(); ++i)
        payload[random() % payload.size()] = char(random());
    }
    // The ground starts empty in each round, but the manager may live on and collect items over
    // several rounds; hence the check of its count at the end.
    GdItemManager.Create();
    // Only a cut header or record is refused, and only as a range error.
    const bool cut = payload.size() < 5 || (payload.size() - 5) % 9 != 0;
    bool refused = false;
    try {
      Start(payload);
    } catch (const RangeError&) {
      refused = true;
    }
    EXPECT_EQ(refused, cut) << round;
    for (int i = 0; i < 3; ++i) Frame();
  }
  if (GushItemManager) {
    EXPECT_LE(GushItemManager->Count(), TWex_GushItemMrg::kMaxItems);
  }
}

}  // namespace
