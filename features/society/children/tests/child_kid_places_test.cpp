// The street-child registry puts children on the map: children away where their walk has got
// to in the city the player is in, followers beside their owners, and route changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/society/children/child_kids.h"
#include "features/society/children/child_routes.h"
#include "features/society/children/tests/child_fixture.h"
#include "features/society/children/tests/kid_records.h"
#include "features/society/children/tests/route_files.h"
#include "gfx/wb_file.h"
#include "tests/support/temp_dir.h"
#include "world/men/managers/player_manager.h"

namespace {

constexpr int32_t kOwner = 700;
constexpr int32_t kKid = kOwner + TVorn_ChildMan::kIdOffset;
// Line 2 of base map 1000 (route 121): 19 legs of 2,600 px, 20 s each.
constexpr uint16_t kLongSteps = 2600;
// City 13's list: three points on map 1300, 260 px (2 s) apart, then one on map 1301.
const std::vector<CityPoint> kCity13 = {
    {1300, 100, 100}, {1300, 360, 100}, {1300, 620, 100}, {1301, 50, 50}};

class KidPlacesTest : public ChildFixture {
 protected:
  void SetUp() override {
    ChildFixture::SetUp();
    savedRoot_ = DataRoot;
    DataRoot = dir.Path();
    dir.Write("dat/ChildLine.dat",
              CountedFile({LineRecord(2, 1000, 1300, RowOfPoints(100, 200, kLongSteps)),
                           LineRecord(4, 6000, 6100, RowOfPoints(10, 20, 10))}));
    std::vector<std::string> cities = {CityTable({{10701, 5, 5}}), CityTable(kCity13)};
    dir.Write("dat/CityChild.dat", CountedFile(cities));
    ChildRoutes.Create();
    PlayerManager.Create().AddPlayer(kOwner);
    SceneCtrl->tripBaseMap = 1000;
  }
  void TearDown() override {
    ChildFixture::TearDown();
    DataRoot = savedRoot_;
  }
  void EnterMap(uint16_t map) { SceneCtrl->mapNumber = map; }
  TVorn_ChildMan* Kid() { return Children().GetChild(Children().IndexOfChild(kKid)); }
  const KidEntry& Entry() { return KidManager->Entries[size_t(KidManager->IndexOfKid(kKid))]; }

  TempDir dir;

 private:
  std::string savedRoot_;
};

// Reported 100 s ago with 30 s walked: 130 s along the line; never more than 255 s.
TEST_F(KidPlacesTest, AChildAwayStandsWhereItsWalkHasGotTo) {
  EnterMap(2000);  // another city: stored, not shown
  KidManager->LoadAwayList(AwayRecord(kKid, 5, 121, 30));
  EXPECT_EQ(Kid(), nullptr);
  EXPECT_EQ(Entry().route, 121);
  EXPECT_EQ(PlayerManager->GetPlayer(PlayerManager->GetIndexById(kOwner))->childMark, 1);
  wb_NowTime += 100'000;
  EnterMap(1000);
  KidManager->PlaceAwayForScene();
  ASSERT_NE(Kid(), nullptr);
  EXPECT_EQ(Kid()->RoutePoint, 7);  // 130 s: inside the seventh 20-s leg
  EXPECT_EQ(Kid()->X, 100 + 7 * kLongSteps);
  EXPECT_EQ(Kid()->TargetX, 100 + 8 * kLongSteps);
  EXPECT_EQ(Kid()->MapId, 1000);
  EXPECT_EQ(Kid()->Action, 1);
  Children().RemoveChild(kKid);
  wb_NowTime += 300'000;
  KidManager->PlaceAwayForScene();
  ASSERT_NE(Kid(), nullptr);
  EXPECT_EQ(Kid()->RoutePoint, 13) << "255 s at most";
}

TEST_F(KidPlacesTest, OnlyChildrenAwayInThisCityArePlaced) {
  EnterMap(1000);
  KidManager->StoreAway(AwayRecord(kKid, 5, 121, 30));
  KidManager->StoreAway(AwayRecord(kKid + 1, 0, 121, 30));  // a follower
  KidManager->StoreAway(AwayRecord(kKid + 2, 6, 221, 30));  // another city's route
  KidManager->StoreAway(AwayRecord(kKid + 3, 6, 121, 0));   // no time walked: no place
  KidManager->PlaceAwayForScene();
  EXPECT_NE(Kid(), nullptr);
  EXPECT_EQ(Children().Top, 1);
}

// A list cut inside its last record keeps the whole records before it.
TEST_F(KidPlacesTest, AnAwayListEndingInACutRecordKeepsTheWholeOnes) {
  EnterMap(1000);
  KidManager->LoadAwayList(AwayRecord(kKid, 5, 121, 30) +
                           AwayRecord(kKid + 1, 5, 121, 30).substr(0, 20));
  EXPECT_NE(Kid(), nullptr);
  EXPECT_EQ(KidManager->Top, 1);
  EXPECT_EQ(KidManager->IndexOfKid(kKid + 1), -1);
  EXPECT_EQ(Children().Top, 1);
}

// A line walked to its end leaves the child standing on its last point.
TEST_F(KidPlacesTest, AChildPastItsLineStandsAtItsEnd) {
  EnterMap(6000);
  KidManager->LoadAwayList(AwayRecord(kKid, 6, 641, 200));
  ASSERT_NE(Kid(), nullptr);
  EXPECT_EQ(Kid()->X, 10 + 19 * 10);
  EXPECT_EQ(Kid()->Y, 20);
  EXPECT_EQ(Kid()->Action, 0);
}

TEST_F(KidPlacesTest, CityWalksStartOnTheirPointOrStandHiddenAtTheEnd) {
  EnterMap(1300);
  KidManager->LoadAwayList(AwayRecord(kKid, 5, 1300, 2));
  ASSERT_NE(Kid(), nullptr);
  EXPECT_EQ(Kid()->CityList, 1);
  EXPECT_EQ(Kid()->RoutePoint, 2);
  EXPECT_EQ(Kid()->X, 620);
  EXPECT_EQ(Kid()->Visible, 1);
  Children().RemoveChild(kKid);
  wb_NowTime += 10'000;  // past the list's walking: on its last point, unseen
  KidManager->PlaceAwayForScene();
  ASSERT_NE(Kid(), nullptr);
  EXPECT_EQ(Kid()->MapId, 1301);
  EXPECT_EQ(Kid()->X, 50);
  EXPECT_EQ(Kid()->Visible, 0);
  EXPECT_EQ(Kid()->Action, 0);
  // On a map of the city that the list does not touch, nobody is shown.
  Children().RemoveChild(kKid);
  EnterMap(1350);
  KidManager->PlaceAwayForScene();
  EXPECT_EQ(Kid(), nullptr);
}

// A child on the map that the server sends away again takes its new route here, or vanishes.
TEST_F(KidPlacesTest, AHeldChildInTheAwayListWhirlsOff) {
  EnterMap(1000);
  Children().UpdateChild(Record({.id = kKid}));
  Children().UpdateChild(Record({.id = kKid + 1}));
  KidManager->LoadAwayList(AwayRecord(kKid, 5, 121, 0, 4321) + AwayRecord(kKid + 1, 6, 221));
  ASSERT_NE(Kid(), nullptr);
  EXPECT_EQ(Kid()->State, 5);
  EXPECT_EQ(Kid()->Route.baseMap, 1000);
  EXPECT_EQ(Kid()->Route.line, 2);
  EXPECT_EQ(Kid()->CostumeSprite, 4321);
  EXPECT_EQ(Kid()->HasCostume, 1);
  EXPECT_EQ(Kid()->WhirlKind, 1);
  const TVorn_ChildMan* other = Children().GetChild(Children().IndexOfChild(kKid + 1));
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->WhirlKind, 3);
  EXPECT_EQ(other->HasCostume, 0);
}

TEST_F(KidPlacesTest, RouteChangesMoveEntriesAndChildren) {
  EnterMap(1000);
  KidManager->StoreAway(AwayRecord(kKid, 5, 121, 40));
  Children().UpdateChild(Record({.id = kKid, .state = 5}));
  wb_NowTime += 5'000;
  KidManager->RouteChanged(kKid, 122);  // the walk goes on here: line 2 backward from its start
  ASSERT_NE(Kid(), nullptr);
  EXPECT_EQ(Kid()->CityList, 255);
  EXPECT_EQ(Kid()->RoutePoint, 0);
  EXPECT_EQ(Kid()->X, 100 + 19 * kLongSteps);
  EXPECT_EQ(Entry().route, 122);
  EXPECT_EQ(Entry().progress, 0);
  EXPECT_EQ(Entry().arrivalTime, wb_NowTime);
  KidManager->StoreAway(AwayRecord(kKid, 5, 122, 40));
  wb_NowTime += 5'000;
  KidManager->RouteChanged(kKid, 531);  // on to another city: it leaves this map
  EXPECT_EQ(Kid(), nullptr);
  EXPECT_EQ(Entry().route, 531);
  EXPECT_EQ(Entry().progress, 40);
  EXPECT_EQ(Entry().arrivalTime, wb_NowTime);
  KidManager->RouteChanged(kKid, 121);  // back here and not held: brought in, walking
  ASSERT_NE(Kid(), nullptr);
  EXPECT_EQ(Kid()->Route.line, 2);
  EXPECT_EQ(Kid()->Action, 1);
  KidManager->RouteChanged(kKid + 5, 121);  // unknown: nothing
  EXPECT_EQ(Children().IndexOfChild(kKid + 5), -1);
}

TEST_F(KidPlacesTest, ARouteIntoACityWalksItsListOnlyOnItsMaps) {
  EnterMap(1350);
  KidManager->StoreAway(AwayRecord(kKid, 5, 121));
  KidManager->RouteChanged(kKid, 1300);
  EXPECT_EQ(Kid(), nullptr);
  EXPECT_EQ(Entry().route, 1300);
  EnterMap(1301);
  KidManager->RouteChanged(kKid, 1300);
  ASSERT_NE(Kid(), nullptr);
  EXPECT_EQ(Kid()->CityList, 1);
  EXPECT_EQ(Kid()->RoutePoint, 0);
  EXPECT_EQ(Kid()->X, 100);
}

TEST_F(KidPlacesTest, AFollowingChildComesInBesideItsOwner) {
  Twb_Man& owner = AddMan(kOwner);
  owner.SetX(640);
  owner.SetY(480);
  KidManager->StoreFollower(Record({.id = kKid, .x = 1, .y = 1}));
  KidManager->PlaceFollower(kOwner, -1);
  EXPECT_EQ(Kid(), nullptr) << "the player is not known to have a child";
  PlayerManager->GetPlayer(PlayerManager->GetIndexById(kOwner))->childMark = 1;
  KidManager->SetKidState(kKid, 5);
  KidManager->PlaceFollower(kOwner, -1);
  EXPECT_EQ(Kid(), nullptr) << "a child away does not follow";
  KidManager->SetKidState(kKid, 0);
  KidManager->PlaceFollower(kOwner + 1, -1);
  EXPECT_EQ(Kid(), nullptr);
  KidManager->PlaceFollower(kOwner, -1);
  ASSERT_NE(Kid(), nullptr);
  EXPECT_EQ(Kid()->X, 640);
  EXPECT_EQ(Kid()->Y, 480);
  EXPECT_EQ(Entry().x, 640);
}

TEST_F(KidPlacesTest, AFollowerBoardsItsOwnersCartOrShip) {
  PlayerManager->GetPlayer(PlayerManager->GetIndexById(kOwner))->childMark = 1;
  Twb_Man& rider = AddMan(kOwner);
  rider.cart = 77;
  Twb_Man& sailor = AddMan(kOwner + 1);
  sailor.shipFlag = 1;
  sailor.SetX(300);
  sailor.SetY(200);
  PlayerManager->AddPlayer(kOwner + 1);
  PlayerManager->GetPlayer(PlayerManager->GetIndexById(kOwner + 1))->childMark = 1;
  KidManager->StoreFollower(Record({.id = kKid}));
  KidManager->StoreFollower(Record({.id = kKid + 1}));
  KidManager->PlaceFollower(kOwner, ManManager->GetIndexById(kOwner));
  KidManager->PlaceFollower(kOwner + 1, -1);
  ASSERT_NE(Kid(), nullptr);
  EXPECT_EQ(Kid()->CartId, 77);
  const TVorn_ChildMan* sailing = Children().GetChild(Children().IndexOfChild(kKid + 1));
  ASSERT_NE(sailing, nullptr);
  EXPECT_EQ(sailing->OnBoat, 1);
  EXPECT_EQ(sailing->BoatX, 300);
}

}  // namespace
