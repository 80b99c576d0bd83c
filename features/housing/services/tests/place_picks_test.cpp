// The picked point of the placing continuations: marked ground around it, another object's
// keep-clear box and the distance from the own man refuse it with the thing's notice; an
// accepted point is sent and empties the quick-use slot (not for the campfire); the pick ends
// either way. The sea pick sends a water point within 300 pixels and keeps it.
#include "features/housing/services/place_picks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/housing/housing_answers.h"
#include "gfx/wb_file.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "tests/support/temp_dir.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/scene_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_menu.h"
#include "windows/tests/choice_fixture.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/services/placed_objects.h"

namespace {

using Strings = std::vector<std::string>;
constexpr int32_t kPickOwnId = 7;
// The own man stands at map (1300, 2200), the view's corner at (1000, 2000).
constexpr int32_t kPickViewX = 1000, kPickViewY = 2000, kPickOwnX = 1300, kPickOwnY = 2200;
constexpr uint8_t kPickSlot = 3;

class PlacePicksTest : public ChoiceTest {
 protected:
  void SetUp() override {
    ChoiceTest::SetUp();
    role_->roleId = kPickOwnId;
    Cursor.Create();
    Twb_MapCtrl& map = MapCtrl.Create();
    map.ViewX = kPickViewX;
    map.ViewY = kPickViewY;
    GetOwnMan()->SetX(kPickOwnX);
    GetOwnMan()->SetY(kPickOwnY);
    ItemNpcManager.Create();
    savedDataRoot_ = DataRoot;
    DataRoot = data_.Path();
    data_.MakeDir("pic");  // the ground drawer opens its archives here
    data_.MakeDir("dat");
    TRusk_Draw& ground = GroundDrawer.Create();
    ground.map.width = ground.map.height = 100;
  }
  void TearDown() override {
    ChoiceTest::TearDown();
    DataRoot = savedDataRoot_;
  }

  // The mouse over the map point (own x + dx, own y + dy), a pick running from quick slot 3.
  void Aim(int32_t dx, int32_t dy) {
    MenuHandler->MouseX = kPickOwnX + dx - kPickViewX;
    MenuHandler->MouseY = kPickOwnY + dy - kPickViewY;
    role_->quickSlots[kPickSlot] = QuickSlot{};
    role_->quickSlots[kPickSlot].id = 44232;
    Cursor->SetCursorKind(54);
    Cursor->BeginTargetPick([](int32_t, TShiftState) {});
    Cursor->QuickSlot = kPickSlot;
  }
  static void Mark(int32_t x, int32_t y, bool on = true) {
    GroundDrawer->SetWalkBit(x, y, on);
  }
  void ExpectPickEnded(const std::string& what) {
    EXPECT_FALSE(Cursor->TargetPick) << what;
    EXPECT_FALSE(Cursor->PickCallback) << what;
    EXPECT_EQ(Cursor->Kind, 0) << what;
  }

  TempDir data_;
  std::string savedDataRoot_;
};

TEST_F(PlacePicksTest, EachThingChecksGroundSpacingAndDistanceWithItsOwnTexts) {
  const struct {
    const char* what;
    PlacedThing thing;
    int32_t dx, dy;
    int32_t markRow;  // a marked cell this many rows from the point's, 99 none
    bool castleNear;
    Strings requests, notices;
    bool slotCleared;
  } cases[] = {
      {"campfire, 150 right on the own row", PlacedThing::kCampfire, 150, 0, 99, false,
       {"98 10 AA 05 98 08"}, {}, false},
      {"pumpkin, 150 right", PlacedThing::kPumpkin, 150, 0, 99, false, {}, {"距离太远"}, false},
      {"campfire, far on both axes", PlacedThing::kCampfire, 101, -101, 99, false, {},
       {"距离太远"}, false},
      {"tree, 100 away on both axes", PlacedThing::kTree, 100, 100, 99, false,
       {"98 5A 78 05 FC 08"}, {}, true},
      {"campfire, marked two rows above", PlacedThing::kCampfire, 0, 0, -2, false, {},
       {"此地不能生火"}, false},
      {"pumpkin, marked three rows below", PlacedThing::kPumpkin, 0, 0, 3, false, {},
       {"此地不能种南瓜"}, false},
      {"tree, marked four rows below is free", PlacedThing::kTree, 0, 0, 4, false,
       {"98 5A 14 05 98 08"}, {}, true},
      {"snowman, marked on its cell", PlacedThing::kSnowman, 0, 0, 0, false, {},
       {"此地不能堆雪人"}, false},
      {"sand castle near another", PlacedThing::kSandcastle, 0, 0, 99, true, {},
       {"沙堡之间不能太靠近"}, false},
      {"campfire near a castle", PlacedThing::kCampfire, 0, 0, 99, true, {}, {"此地不能生火"},
       false},
      {"tree near a castle", PlacedThing::kTree, 0, 0, 99, true, {}, {"树之间不能太靠近"}, false},
      {"sand castle planted", PlacedThing::kSandcastle, -40, 60, 99, false,
       {"98 5A EC 04 D4 08"}, {}, true},
  };
  for (const auto& c : cases) {
    const int32_t x = kPickOwnX + c.dx, y = kPickOwnY + c.dy;
    if (c.markRow != 99) Mark(x, y + 16 * c.markRow);
    // A castle's keep-clear box is centred 25 right of and 81 above its server point.
    if (c.castleNear) ItemNpcManager->AddItemNpc(600, PlacedKind::kSandCastle, x - 25, y + 81, 1, 1);
    Aim(c.dx, c.dy);
    PlacePicked(c.thing);
    EXPECT_EQ(TakeQueuedRequests(), c.requests) << c.what;
    EXPECT_EQ(Notices(), c.notices) << c.what;
    EXPECT_EQ(role_->quickSlots[kPickSlot].id == 0, c.slotCleared) << c.what;
    ExpectPickEnded(c.what);
    if (c.markRow != 99) Mark(x, y + 16 * c.markRow, false);
    ItemNpcManager->RemoveItemNpc(600, PlacedKind::kSandCastle);
  }
}

// A point beyond the requests' 16-bit fields is not sent and gets no notice; the pick still
// ends. Points at the edges are checked as any other (beyond the map the ground is marked).
TEST_F(PlacePicksTest, APointOutsideSixteenBitsSendsNothing) {
  MapCtrl->ViewX = MapCtrl->ViewY = 0;
  const struct {
    int32_t x, y;
    Strings requests, notices;
  } cases[] = {
      {-1, 100, {}, {}},
      {0, 100, {"98 10 00 00 64 00"}, {}},
      {10, -1, {}, {}},
      {10, 0, {}, {"此地不能生火"}},
      {65535, 100, {}, {"此地不能生火"}},
      {65536, 100, {}, {}},
      {10, 65535, {}, {"此地不能生火"}},
      {10, 65536, {}, {}},
  };
  for (const auto& c : cases) {
    GetOwnMan()->SetX(10);
    GetOwnMan()->SetY(100);
    MenuHandler->MouseX = c.x;
    MenuHandler->MouseY = c.y;
    Cursor->BeginTargetPick([](int32_t, TShiftState) {});
    PlacePicked(PlacedThing::kCampfire);
    EXPECT_EQ(TakeQueuedRequests(), c.requests) << c.x << " " << c.y;
    EXPECT_EQ(Notices(), c.notices) << c.x << " " << c.y;
    ExpectPickEnded("edge point");
  }
}

// The cursor's snowman and castle modes on no map object go to their continuations, which set
// out nothing while the own one stands.
TEST_F(PlacePicksTest, TheCursorsSnowmanAndCastleModesPlaceOnlyOnce) {
  InstallHousingAnswers();
  for (const int32_t mode : {59, 102}) {
    Aim(20, 0);
    Cursor->SetCursorKind(mode);
    Cursor->PickTarget(0, 0, MenuHandler->MouseX, MenuHandler->MouseY);
    EXPECT_EQ(TakeQueuedRequests(), Strings{"98 5A 28 05 98 08"}) << mode;
    EXPECT_EQ(Cursor->Kind, 0) << mode;
    const uint8_t kind = mode == 59 ? 4 : PlacedKind::kSandCastle;
    ItemNpcManager->AddItemNpc(kPickOwnId, kind, 100, 100, 1, 1);
    Aim(20, 0);
    Cursor->SetCursorKind(mode);
    Cursor->PickTarget(0, 0, MenuHandler->MouseX, MenuHandler->MouseY);
    EXPECT_TRUE(TakeQueuedRequests().empty()) << mode;
    EXPECT_EQ(role_->quickSlots[kPickSlot].id, 44232) << mode;
  }
  EXPECT_TRUE(Notices().empty());
}

// The item picks run their continuations through the cursor and end there.
TEST_F(PlacePicksTest, AnItemPickEndsThroughItsContinuation) {
  InstallHousingAnswers();
  Aim(150, 0);
  Cursor->SetCursorKind(51);
  Cursor->BeginTargetPick([](int32_t, TShiftState) { Reach<HousingPort>().FirePlacePicked(); });
  Cursor->QuickSlot = kPickSlot;
  Cursor->PickTarget(0, 0, MenuHandler->MouseX, MenuHandler->MouseY);
  EXPECT_EQ(TakeQueuedRequests(), Strings{"98 10 AA 05 98 08"});
  EXPECT_EQ(role_->quickSlots[kPickSlot].id, 44232) << "the campfire keeps its quick slot";
  ExpectPickEnded("campfire");
}

TEST_F(PlacePicksTest, TheSeaPickSendsAWaterPointWithinReachAndKeepsIt) {
  const struct {
    const char* what;
    int32_t dx, dy;
    bool water, seaBlocked;
    Strings requests, notices;
  } cases[] = {
      {"water 250 away", 250, 0, true, false, {"9C 36 0E 06 98 08"}, {}},
      {"water 301 away", 0, -301, true, false, {}, {"距离太远，无法出海"}},
      {"land nearby", 40, 40, false, false, {}, {}},
      {"water under a sea block", 40, 40, true, true, {}, {}},
  };
  for (const auto& c : cases) {
    const int32_t x = kPickOwnX + c.dx, y = kPickOwnY + c.dy;
    Cursor->LastGroundX = Cursor->LastGroundY = 0;
    Mark(x, y, c.water);
    GroundDrawer->map.seaBlockBits.assign(GroundDrawer->map.seaBlockBits.size(),
                                          c.seaBlocked ? 0xFF : 0);
    Aim(c.dx, c.dy);
    SeaTargetPicked();
    EXPECT_EQ(TakeQueuedRequests(), c.requests) << c.what;
    EXPECT_EQ(Notices(), c.notices) << c.what;
    EXPECT_EQ(Cursor->LastGroundX, c.requests.empty() ? 0 : x) << c.what;
    EXPECT_EQ(Cursor->LastGroundY, c.requests.empty() ? 0 : y) << c.what;
    ExpectPickEnded(c.what);
    Mark(x, y, false);
  }
}

TEST_F(PlacePicksTest, TheSeaOpenerShowsItsCursorAndPicksTheSeaTarget) {
  BeginSeaTargetPick();
  EXPECT_EQ(Cursor->Kind, 49);
  ASSERT_TRUE(Cursor->PickCallback);
  MenuHandler->MouseX = kPickOwnX + 250 - kPickViewX;
  MenuHandler->MouseY = kPickOwnY - kPickViewY;
  Mark(kPickOwnX + 250, kPickOwnY);
  Cursor->PickTarget(0, 0, MenuHandler->MouseX, MenuHandler->MouseY);
  EXPECT_EQ(TakeQueuedRequests(), Strings{"9C 36 0E 06 98 08"});
  ExpectPickEnded("sea");
}

}  // namespace
