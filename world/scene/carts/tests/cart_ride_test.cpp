/*
 * Plays the own role's rides from the click on a vehicle to getting off, and checks what the
 * player is told, what is sent to the server and what happens to the view. Clicks and
 * confirmations call the manager directly, while the server's side comes in as byte reports
 * through HandleMessage. RideRecorder stands in for the windows and buttons and keeps what was
 * asked of them. The tests share one station, number 4, and one value that ties them together:
 * FGetOnCartID, the number of the vehicle the own role rides, with 0 for none.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "base/globals.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "ui/ports/items_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_dialogs.h"
#include "world/men/managers/group_manager.h"
#include "world/scene/carts/cart_manager.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"
#include "world/tests/cart_records.h"
#include "world/tests/role_fixture.h"

namespace {

// Answers three ports with one object, so a test finds buttons, destination windows and the ferry
// menu in one place.
struct RideRecorder final : public ShellPort, public ItemsPort, public SeaPort {
  void ShowRideButtons(bool show, const char* caption) override {
    buttons.push_back(show ? std::string(caption) : "hidden");
  }
  void OpenDestination(uint16_t vehicle, int32_t line, int32_t station) override {
    destinations.emplace_back(vehicle, line, station);
  }
  bool BoatMenuTempExists() const override { return ferryMenu; }
  void CreateBoatMenuTemp() override { ferryMenu = true; }
  // Counts each call, even with the menu already closed, so that a needless second closing shows
  // up.
  void CloseBoatMenuTemp() override {
    ferryMenu = false;
    ++menuCloses;
  }
  std::vector<std::string> buttons;
  std::vector<std::tuple<uint16_t, int32_t, int32_t>> destinations;
  bool ferryMenu = false;
  int menuCloses = 0;
};

class CartRideTest : public RoleTest {
 protected:
  void SetUp() override {
    // The base fixture comes first: Own() and the other role helpers used below rest on it.
    RoleTest::SetUp();
    manager = &CartManager.Create();
    ride = &LayerAnswer<ShellPort, ItemsPort, SeaPort>(std::make_unique<RideRecorder>());
    SceneCtrl.Create().mapNumber = 9001;
    MapCtrl.Create();
    OKCancelForm.Create();
    manager->MutableData().LoadStations(StationRecord(4, 400));
    Own().SetX(1000);
    Own().SetY(1000);
  }
  void TearDown() override {
    GroupManager.Free();  // its groups unlink their men
    RoleTest::TearDown();
  }
  // Leaves AtStation and NotAtTerminal as a new vehicle has them, which is ready for boarding; the
  // tests switch them off one at a time.
  TVorn_Cart& Standing(uint16_t id) {
    TVorn_Cart& cart = *manager->AddCart(id);
    cart.SetId(id);
    cart.X = 1000;
    cart.Y = 1000;
    cart.Station = 4;
    return cart;
  }
  std::vector<std::string>& Notices() { return net->notices; }

  TVorn_CartManager* manager = nullptr;
  RideRecorder* ride = nullptr;
};

TEST_F(CartRideTest, ATicketOfTheLineOrAPassOpensTheDestinationWindow) {
  Give(38003, 1);
  TVorn_Cart& coach = Standing(305);
  manager->Click(coach);
  ASSERT_EQ(ride->destinations.size(), 1u);
  EXPECT_EQ(ride->destinations[0], std::make_tuple(uint16_t(305), 3, 4));
  manager->Click(Standing(405));
  EXPECT_EQ(Notices().back(), "身上无此路线的车票");
  Give(38104, 1);
  manager->Click(*manager->GetCart(manager->GetIndexById(405)));
  EXPECT_EQ(ride->destinations.size(), 2u) << "a pass is good on every line";
}

TEST_F(CartRideTest, TheBoardingChecksComeInOrder) {
  Give(38001, 1);
  TVorn_Cart& cart = Standing(101);
  // Gives the last notice, "window" if the destination window was asked for, or an empty string if
  // nothing happened. Both records are cleared first, so an earlier click cannot answer for this
  // one.
  const auto click = [&] {
    Notices().clear();
    ride->destinations.clear();
    manager->Click(cart);
    return Notices().empty() ? std::string(ride->destinations.empty() ? "" : "window")
                             : Notices().back();
  };
  // The vehicle stands at x = 1000, so this is 501 pixels away, one too many.
  Own().SetX(1501);
  EXPECT_EQ(click(), "距离太远无法上车");
  Own().SetX(1500);
  EXPECT_EQ(click(), "window") << "500 pixels still reach";
  // A party of five: the leader and four members.
  Twb_Group& party = *GroupManager.Create().GetGroup(GroupManager->AddGroup(kOwnId, "p"));
  for (int32_t id = 1; id <= 4; ++id) party.AddMember(ManManager->GetMan(ManManager->AddMan(id)));
  // A vehicle has 20 seats. With 16 taken four are left, too few for the party of five; freeing
  // seat 16 makes exactly enough.
  for (int32_t seat = 1; seat <= 16; ++seat) cart.SetPassenger(seat, uint32_t(100 + seat));
  EXPECT_EQ(click(), "座位已满");
  cart.SetPassenger(16, 0);
  EXPECT_EQ(click(), "window");
  manager->BoardingPending = true;
  EXPECT_EQ(click(), "") << "a boarding request is on its way";
  manager->BoardingPending = false;
  // From here on each obstacle is left in place when the next is added. The changing answer shows
  // the order of the checks: under way comes before not at a station, and that before the end of
  // the run.
  cart.NotAtTerminal = false;
  EXPECT_EQ(click(), "此班车已到终点站，请搭下一班");
  cart.AtStation = false;
  EXPECT_EQ(click(), "还未靠站请稍候");
  cart.Moving = true;
  EXPECT_EQ(click(), "龙马公车，绝对安全");
}

TEST_F(CartRideTest, TheOwnVehicleOpensTheRideViewUnderWayAndAsksToGetOffAtAStation) {
  TVorn_Cart& cart = Standing(101);
  // With this number set, a click on the vehicle is no longer a request to board, and no ticket is
  // needed.
  role->FGetOnCartID = 101;
  cart.Moving = true;
  cart.AtStation = false;
  manager->Click(cart);
  EXPECT_TRUE(manager->RidingFlag);
  EXPECT_TRUE(manager->SceneryFlag);
  EXPECT_EQ(ride->buttons, std::vector<std::string>{"下车"});
  cart.Moving = false;
  cart.AtStation = true;
  manager->Click(cart);
  EXPECT_EQ(OKCancelForm->Prompt, "确定要在此站下车？");
}

TEST_F(CartRideTest, GettingOffAloneAndInAPartyNamesTheSeats) {
  TVorn_Cart& cart = Standing(305);
  role->FGetOnCartID = 305;
  cart.SetPassenger(7, kOwnId);
  manager->RidingFlag = true;
  // Answering no must send nothing, and the role stays seated for the second try.
  manager->OnGetOffConfirmed(false);
  EXPECT_TRUE(Sent().empty());
  manager->OnGetOffConfirmed(true);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // After the two leading bytes come the vehicle, low byte first (49 + 1 * 256 = 305), station 4
  // and seat 7.
  EXPECT_NE(sent[0].find(Hex(Bytes{153, 2, 49, 1, 4, 7})), std::string::npos) << sent[0];
  EXPECT_FALSE(manager->RidingFlag);
  // The view's left edge lies 400 pixels left of the vehicle at x = 1000.
  EXPECT_EQ(MapCtrl->ViewX, 600) << "the view centres on the vehicle";

  Twb_Group& party = *GroupManager.Create().GetGroup(GroupManager->AddGroup(kOwnId, "p"));
  party.AddMember(ManManager->GetMan(ManManager->AddMan(77)));
  cart.SetPassenger(2, 77);
  manager->SendGetOff(cart);
  // The party form names the own role and his seat, then lists each seated member the same way,
  // the leader included. That is why the own id appears twice.
  const std::string expected =
      Hex(Bytes{153, 4}.U16(305).U8(4).U32(kOwnId).U8(7).U32(kOwnId).U8(7).U32(77).U8(2));
  // Sent() hands over what has gone out since the last call, so the first entry is the party's
  // message and not the one checked above.
  EXPECT_NE(Sent()[0].find(expected), std::string::npos);
}

TEST_F(CartRideTest, TheOwnRidersTalkReachesTheOtherKnownRidersInSeatOrder) {
  // The list begins with a count byte, so riding nothing is a single zero byte and not an empty
  // string.
  EXPECT_EQ(manager->GetPassengerList(), std::string(1, '\0')) << "riding nothing";
  TVorn_Cart& cart = Standing(305);
  role->FGetOnCartID = 305;
  ManManager->AddMan(81);
  ManManager->AddMan(82);
  // Man 81 is seated first but in the higher seat, so the expected order, 82 then 81, can come
  // only from the seats. The own role in seat 4 is left out, as is 99, whom the man manager does
  // not know.
  cart.SetPassenger(9, 81);
  cart.SetPassenger(2, 82);
  cart.SetPassenger(4, kOwnId);
  cart.SetPassenger(6, 99);  // not on the map
  EXPECT_EQ(manager->GetPassengerList(), Bytes{2}.U32(82).U32(81).str());
}

TEST_F(CartRideTest, GettingOffAFerryClosesItsOpenMenuOnlyUnderWay) {
  TVorn_Cart& ferry = Standing(501);
  role->FGetOnCartID = 501;
  ferry.SetPassenger(1, kOwnId);
  ride->ferryMenu = true;
  manager->OnGetOffConfirmed(true);
  EXPECT_TRUE(ride->ferryMenu) << "at a station the menu stays for the arrival";
  // Confirming only asks to get off; the role still rides the ferry, so the same call can be
  // repeated with the ferry under way.
  ferry.Moving = true;
  manager->OnGetOffConfirmed(true);
  EXPECT_FALSE(ride->ferryMenu);
  manager->OnGetOffConfirmed(true);
  EXPECT_EQ(ride->menuCloses, 1) << "a closed menu is not closed again";
}

TEST_F(CartRideTest, ReportsSeatTheOwnRoleLetHimLeaveAndPutPassengersDown) {
  Standing(101);
  // Report 4 seats passengers: the vehicle, one more byte, then pairs of id and seat up to the end
  // of the message.
  manager->HandleMessage(Bytes{4}.U16(101).U8(0).U32(kOwnId).U8(3).U32(9).U8(21));
  const TVorn_Cart& cart = *manager->GetCart(manager->GetIndexById(101));
  EXPECT_EQ(role->FGetOnCartID, 101);
  EXPECT_EQ(cart.Passenger(3), uint32_t(kOwnId));
  EXPECT_EQ(cart.PassengerCount(), 1) << "seat 21 ends the list";
  // Report 5 names the leaving passengers by id alone; the seat is found from the vehicle.
  manager->HandleMessage(Bytes{5}.U16(101).U32(kOwnId));
  EXPECT_EQ(role->FGetOnCartID, 0);
  EXPECT_EQ(cart.PassengerCount(), 0);

  // An arrival at station 4 puts the alighting passengers at its alighting point (line 1).
  manager->HandleMessage(Bytes{4}.U16(101).U8(0).U32(kOwnId).U8(5));
  manager->RidingFlag = true;
  // Report 2 is an arrival at a station with the passengers who get off there. It must also end
  // the ride view and hide its buttons, as the own role is among them.
  manager->HandleMessage(Bytes{2}.U16(101).U8(4).U32(kOwnId).U8(5));
  EXPECT_EQ(role->FGetOnCartID, 0);
  EXPECT_FALSE(manager->RidingFlag);
  EXPECT_EQ(Own().GetX(), 404);
  EXPECT_EQ(Own().GetY(), 405);
  EXPECT_EQ(cart.Countdown, 30);
  EXPECT_EQ(ride->buttons, std::vector<std::string>{"hidden"});
}

TEST_F(CartRideTest, AnUnknownVehicleArrivingIsAddedAtTheStation) {
  // Line 1 calls at station 4 first.
  manager->MutableData().LoadRoutes(RouteRecord({{4, 5}}, {}));
  // The role rides 107 although the manager does not have that vehicle yet. The report must create
  // it, place it at the station and still put the role down.
  role->FGetOnCartID = 107;
  manager->HandleMessage(Bytes{2}.U16(107).U8(4).U32(kOwnId).U8(1));
  ASSERT_EQ(manager->CartCount, 1);
  const TVorn_Cart& cart = *manager->GetCart(0);
  EXPECT_TRUE(cart.AtStation);
  EXPECT_EQ(cart.Station, 4);
  EXPECT_EQ(cart.X, 400) << "at the station's first stop point";
  EXPECT_EQ(cart.Countdown, 30);
  EXPECT_EQ(role->FGetOnCartID, 0);
  EXPECT_EQ(Own().GetX(), 404);
  EXPECT_TRUE(ride->buttons.empty()) << "a vehicle new to the client changes no view";
  manager->HandleMessage(Bytes{3}.U16(999).U8(4));
  EXPECT_EQ(manager->CartCount, 1) << "a departure of an unknown vehicle changes nothing";
}

TEST_F(CartRideTest, TheOwnVehicleCarriesTheViewAndTheOwnManUntilTheRideViewIsOn) {
  TVorn_Cart& cart = Standing(101);
  role->FGetOnCartID = 101;
  cart.X = 2000;
  cart.Y = 1500;
  manager->OnCartMoved(cart);
  // The vehicle ends up 400 pixels from the left edge and 270 from the top: 2000 - 400 = 1600 and
  // 1500 - 270 = 1230.
  EXPECT_EQ(MapCtrl->ViewX, 1600);
  EXPECT_EQ(MapCtrl->ViewY, 1230);
  EXPECT_EQ(Own().GetX(), 2000);
  manager->RidingFlag = true;
  cart.X = 2100;
  manager->OnCartMoved(cart);
  EXPECT_EQ(MapCtrl->ViewX, 1600) << "the ride view stays";
  // OwnCartX goes on following the vehicle even though the view no longer does.
  EXPECT_EQ(manager->OwnCartX, 2100);
  // A coach stopping ends the ride view.
  cart.SetId(301);
  // The vehicle was renumbered, so the role's number must change with it; otherwise the stop would
  // concern a stranger's vehicle and leave the ride view on.
  role->FGetOnCartID = 301;
  manager->OnCartStopped(cart, 1);
  EXPECT_FALSE(manager->RidingFlag);
  EXPECT_EQ(ride->buttons, std::vector<std::string>{"hidden"});
}

TEST_F(CartRideTest, TheFerryViewWidensTheMapAndGivesItBack) {
  MapCtrl->SetMapSize(3000, 2000);
  // Kept from before the switch, because the ferry view overwrites the limit and must give back
  // this value.
  const int32_t maxX = MapCtrl->MaxViewX;
  manager->SetShipView(1);
  EXPECT_EQ(MapCtrl->MapWidth, 1555);
  // The view is 800 pixels wide, so the limit is 1555 - 800 = 755.
  EXPECT_EQ(MapCtrl->MaxViewX, 755);
  EXPECT_EQ(MapCtrl->ViewY, 1000 - 245);
  manager->SetShipView(2);
  EXPECT_EQ(MapCtrl->MapWidth, 3000);
  EXPECT_EQ(MapCtrl->MaxViewX, maxX);
}

TEST_F(CartRideTest, CutAndFuzzedReportsAreSafe) {
  // Well-formed reports whose seats include the limits: 20 is the last seat and 0 is none. They
  // are cut at every length below, and the full length is tried too.
  const std::string reports[] = {
      Bytes{2}.U16(101).U8(4).U32(kOwnId).U8(5).U32(7).U8(0),
      Bytes{4}.U16(101).U8(0).U32(kOwnId).U8(20).U32(8).U8(1),
      Bytes{5}.U16(101).U32(kOwnId).U32(8),
      Bytes{6}.U16(101).U8(2).U32(kOwnId).U8(20),
  };
  for (const std::string& report : reports) {
    for (size_t n = 0; n <= report.size(); ++n) {
      // Starts again with one standing vehicle, since a longer cut may have seated, removed or
      // moved something.
      manager->Clear();
      Standing(101);
      manager->HandleMessage(report.substr(0, n));
    }
  }
  // A fixed seed makes every run produce the same noise, so a failure can be repeated.
  uint32_t seed = 7;
  for (int i = 0; i < 2000; ++i) {
    std::string noise(1 + i % 23, '\0');
    // The unsigned product wraps around by definition. The top byte is used because the low bits
    // of such a generator repeat after a few steps.
    for (char& c : noise) c = char((seed = seed * 1103515245 + 12345) >> 24);
    // The first byte runs through 0 to 11, so the noise gets into the handlers of known reports
    // and is not dropped as an unknown kind.
    noise[0] = char(i % 12);
    manager->HandleMessage(noise);
  }
  // There is nothing to compare; getting here without a crash is the result.
  SUCCEED();
}

}  // namespace
