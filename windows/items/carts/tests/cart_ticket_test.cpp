// The ticket window: the routes each station sells, the stops after it, the price and the
// purchase request, and the refusals.
#include "windows/items/carts/cart_ticket.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/item_table.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/bytes.h"
#include "tests/support/kit_relay.h"
#include "tests/support/port_layers.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_button.h"
#include "ui/wb_menu.h"
#include "windows/tests/travel_fixture.h"
#include "world/role/own_role.h"

namespace {

// Price per stop of route 1's single ticket. Each later route costs one more.
constexpr int32_t kTicketPrice = 150;

class CartTicketTest : public ::testing::Test {
 protected:
  // The role starts with enough money for the trips below, so a refusal for short money appears
  // just where a test lowers it.
  void SetUp() override {
    wb_Role1.Create().money = 1000000;
    notices = &LayerAnswer<ShellPort>(std::make_unique<TravelNotices>());
    RelayNotices(*notices);
    Commute.Create();
    MsgSender.Create();
    TItemTable& items = ItemTable.Create();
    // One ticket item per route, 38001 for route 1 up to 38006 for route 6. The differing prices,
    // 150 to 155, let a test tell from the total which item was used.
    for (uint16_t id = 38001; id <= 38006; ++id)
      items.Add(ItemDef{}.SetId(id).SetName("车票").SetPrice(kTicketPrice + id - 38001));
  }
  void TearDown() override { FreeAllGlobals(); }

  // OpenCartTicket keeps a window that is already open, so a test must close or use up the last
  // one before it opens another station.
  TVorn_CartTicket& Open(int32_t station) {
    OpenCartTicket(station);
    return *CartTicket;
  }
  static std::vector<std::string> Rows(const TVorn_CartListPop& list) { return list.Rows; }
  // Picks destination and kind rows as the lists do.
  static void Choose(TVorn_CartTicket& ticket, int32_t destination, int32_t kind) {
    ticket.DestinationList->Selected = destination;
    ticket.UpdatePrice();
    ticket.KindList->Selected = kind;
    ticket.UpdatePrice();
  }
  static std::vector<std::string> Sent() { return TakeTravelRequests(); }
  void ExpectSent(const std::string& body) {
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find(body), std::string::npos);
  }

  TravelNotices* notices = nullptr;
};

TEST_F(CartTicketTest, EachStationSellsItsRoutes) {
  const struct {
    int32_t station;
    std::vector<std::string> routes;
  } cases[] = {
      {2, {"京华上行线", "京衡下行线"}},
      {5, {"京华上行线", "京衡下行线"}},
      {14, {"扬州艋舯线", "扬州赤嵌线"}},
      {15, {"扬州赤嵌线"}},
      {16, {"扬州艋舯线"}},
      {1, {"京华上行线", "京衡下行线", "西雁下行线", "西高上行线"}},
      {19, {"京华上行线", "京衡下行线", "西雁下行线", "西高上行线"}},
  };
  for (const auto& c : cases) {
    // Row order is not the timetable's: here 西雁下行线 (route 3) stands before 西高上行线 (route 4).
    TVorn_CartTicket& ticket = Open(c.station);
    EXPECT_EQ(Rows(*ticket.RouteList), c.routes) << "station " << c.station;
    EXPECT_EQ(ticket.Route(), 0);
    ticket.Close();
  }
  TVorn_CartTicket& ticket = Open(1);
  EXPECT_EQ(ticket.Title, "京城站");
  // The three characters count as 48 wide, which leaves (167 - 48) / 2 = 59 on the left.
  EXPECT_EQ(ticket.TitleOffset, (167 - 8 * 6) / 2);
}

TEST_F(CartTicketTest, TheStopsAfterTheStationAreSoldAndTheSecondSendsTheTrip) {
  TVorn_CartTicket& ticket = Open(10);
  ASSERT_TRUE(ticket.SelectRoute(0));
  // Station 10 is stop 2 of route 1's ten, which leaves eight stops on sale.
  EXPECT_EQ(ticket.Destinations,
            (std::vector<std::string>{"衡 山 站", "大 理 站", "苗族市集", "西 夏 站", "回族市集",
                                      "华 山 站", "外国市集", "京 城 站"}));
  EXPECT_EQ(Rows(*ticket.KindList), (std::vector<std::string>{"个人票", "七人团体票"}));
  // Row 1 is two stops on, position 4, so the price is 2 * 150 = 300.
  Choose(ticket, 1, 0);
  EXPECT_EQ(ticket.Price, kTicketPrice * 2);
  ticket.Buy();
  // After 153 and 5 come the route, the stops of departure and arrival, and the number of people.
  ExpectSent(Bytes{153, 5, 1, 2, 4, 1}.str());
  EXPECT_FALSE(CartTicket) << "buying closes the window";
  EXPECT_TRUE(notices->notices.empty());
}

TEST_F(CartTicketTest, AGroupTicketCostsSevenSinglesAndAskingAgainKeepsTheWindow) {
  TVorn_CartTicket& ticket = Open(1);
  ticket.SelectRoute(2);  // route 3
  Choose(ticket, 0, 1);
  // One stop on route 3 costs 152, and the group pays 7 * 152 = 1064.
  EXPECT_EQ(ticket.Price, 7 * (kTicketPrice + 2));
  // Asking for station 2 while station 1's window is open must change neither the station nor the
  // choices.
  OpenCartTicket(2);
  EXPECT_EQ(CartTicket.get(), &ticket);
  EXPECT_EQ(ticket.Station, 1);
  EXPECT_EQ(ticket.Price, 7 * (kTicketPrice + 2));
  // A new route clears the destination and the price.
  ticket.SelectRoute(0);
  EXPECT_EQ(ticket.DestinationList->Selected, -1);
  EXPECT_EQ(ticket.Price, 0);
  ticket.Buy();
  EXPECT_EQ(notices->notices, std::vector<std::string>{"请选择讫站"});
}

TEST_F(CartTicketTest, TheSouthPortSellsOneFerryTripHome) {
  TVorn_CartTicket& ticket = Open(15);
  ASSERT_TRUE(ticket.SelectRoute(0));
  // The single row sold here is route 6, so a row number must go through RouteOfRow and cannot
  // stand for the route.
  EXPECT_EQ(ticket.Route(), 6);
  EXPECT_EQ(ticket.Destinations, std::vector<std::string>{"扬州港"});
  EXPECT_EQ(Rows(*ticket.KindList), std::vector<std::string>{"个人票"});
  Choose(ticket, 0, 0);
  EXPECT_EQ(ticket.Price, kTicketPrice + 5);
  ticket.Buy();
  // The south port is stop 2 of the round trip and the home port is stop 3, so the request runs
  // from 2 to 3.
  ExpectSent(Bytes{153, 5, 6, 2, 3, 1}.str());
}

TEST_F(CartTicketTest, TheHomePortSellsBothFerriesByTheirOwnTickets) {
  TVorn_CartTicket& ticket = Open(14);
  ticket.SelectRoute(1);
  EXPECT_EQ(ticket.Route(), 6);
  EXPECT_EQ(ticket.Destinations, (std::vector<std::string>{"赤嵌港", "扬州港"}));
  // Row 1 is the trip out and back, two stops at 155 each, 310 in all.
  Choose(ticket, 1, 0);
  EXPECT_EQ(ticket.Price, 2 * (kTicketPrice + 5));
  ticket.SelectRoute(0);
  Choose(ticket, 0, 0);
  EXPECT_EQ(ticket.Price, kTicketPrice + 4);
  ticket.Buy();
  ExpectSent(Bytes{153, 5, 5, 1, 2, 1}.str());
}

TEST_F(CartTicketTest, EveryMissingChoiceAndShortMoneyIsRefusedAndCloses) {
  struct Case {
    int32_t route, destination, kind;
    uint32_t money;
    const char* notice;
  };
  // The rows follow the order of the checks: route, destination, kind, then money. The last has
  // 3149 for a trip of three stops for seven people at 150, which costs 3150.
  const Case cases[] = {
      {-1, -1, -1, 1000000, "请选择路线"},
      {0, -1, 0, 1000000, "请选择讫站"},
      {0, 0, -1, 1000000, "请选择人数"},
      {0, 2, 1, uint32_t(kTicketPrice * 3 * 7 - 1), "钱不够"},
  };
  for (const Case& c : cases) {
    notices->notices.clear();
    wb_Role1->money = c.money;
    TVorn_CartTicket& ticket = Open(1);
    if (c.route >= 0) ticket.SelectRoute(c.route);
    Choose(ticket, c.destination, c.kind);
    ticket.Buy();
    EXPECT_EQ(notices->notices, std::vector<std::string>{c.notice});
    EXPECT_TRUE(Sent().empty()) << c.notice;
    EXPECT_FALSE(CartTicket) << c.notice;
  }
  // Exactly the price is enough: 3150 buys the ticket that 3149 did not.
  wb_Role1->money = kTicketPrice * 3 * 7;
  TVorn_CartTicket& ticket = Open(1);
  ticket.SelectRoute(0);
  Choose(ticket, 2, 1);
  ticket.Buy();
  ExpectSent(Bytes{153, 5, 1, 1, 4, 7}.str());
}

TEST_F(CartTicketTest, ACaveRefusesTheCapitalLinesAndKeepsTheRouteChosen) {
  MenuHandler.Create();
  TVorn_CartTicket& ticket = Open(7);
  TVorn_CartListPop& routes = *ticket.RouteList;
  // Clicks the row as a player would, 5 into a row 20 high, so that the list's own selection is
  // tested along with the route.
  const auto pick = [&routes](int32_t row) {
    MenuHandler->SetMousePos(routes.Left + 20, routes.Top + 10 + 20 * row + 5);
    routes.MouseDown({}, 0, 0);
  };
  pick(2);
  ASSERT_EQ(ticket.Route(), 3);
  EXPECT_EQ(ticket.Destinations.front(), "大理站");
  ticket.DestinationList->Selected = 1;
  // The click is refused after the list was used, so the list must show row 2 again and the
  // destination picked for route 3 must survive.
  pick(0);
  EXPECT_EQ(notices->notices, std::vector<std::string>{"本站无售此路线的票"});
  EXPECT_EQ(routes.Selected, 2);
  EXPECT_EQ(ticket.Route(), 3);
  EXPECT_EQ(ticket.DestinationList->Selected, 1);
  EXPECT_EQ(ticket.Destinations.front(), "大理站");
}

TEST_F(CartTicketTest, TheCavesAndTheMazeSellNoCapitalLineTickets) {
  for (int32_t station = 1; station <= 19; ++station) {
    // Row 0 is route 1 at the refusing stations, while at ports 14 to 16 it is a ferry and is
    // accepted.
    const bool refused = (station >= 6 && station <= 9) || (station >= 11 && station <= 13);
    notices->notices.clear();
    TVorn_CartTicket& ticket = Open(station);
    EXPECT_EQ(ticket.SelectRoute(0), !refused) << station;
    EXPECT_EQ(notices->notices.size(), refused ? 1u : 0u) << station;
    ticket.Close();
  }
}

TEST_F(CartTicketTest, EachArrowOpensItsListWhereItLies) {
  MenuHandler.Create();
  TVorn_CartTicket& ticket = Open(1);
  TVorn_CartListPop* lists[] = {ticket.RouteList.get(), ticket.DestinationList.get(),
                                ticket.KindList.get()};
  // A click on an arrow must make its own list the menu handler's drop-down, with route,
  // destination and kind in the order of Lists().
  for (size_t i = 0; i < 3; ++i) {
    ticket.ArrowButtons[i]->OnClick();
    EXPECT_EQ(MenuHandler->DropDown, lists[i]) << i;
    EXPECT_EQ(lists[i]->Top, 253);
  }
  EXPECT_EQ(lists[1]->Left, 327);
}

TEST_F(CartTicketTest, ALineThatDoesNotCallAtTheMarketOffersNoStop) {
  TVorn_CartTicket& ticket = Open(17);
  // The route is on sale here, so choosing it succeeds even though it leaves no stop to pick.
  ASSERT_TRUE(ticket.SelectRoute(2));
  EXPECT_TRUE(ticket.Destinations.empty());
  EXPECT_TRUE(ticket.DestinationList->Rows.empty());
  ticket.SelectRoute(0);
  EXPECT_EQ(ticket.Destinations.size(), 1u) << "route 1 calls at the foreign market 9th";
  // A row past the four offered fails and leaves route 1 chosen.
  EXPECT_FALSE(ticket.SelectRoute(4)) << "no fifth route is sold here";
  EXPECT_EQ(ticket.Route(), 1);
}

}  // namespace
