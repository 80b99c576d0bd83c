/*
 * Sells tickets from the station the window was opened for. A pick in RouteList runs SelectRoute,
 * which refills the two other lists and clears the price; a pick in those runs UpdatePrice, and
 * Buy checks all three choices and the money before it sends one command. The choices are kept
 * only as the lists' Selected rows, so Route, UpdatePrice, Buy and Paint read them from there.
 */
#include "windows/items/carts/cart_ticket.h"

#include <span>
#include <string>
#include <utility>

#include "base/item_table.h"
#include "gfx/simplified_chinese.h"
#include "net/requests_recreation.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_button.h"
#include "windows/chat/colours.h"
#include "windows/items/carts/travel_window.h"
#include "world/role/own_role.h"
#include "world/scene/carts/cart_lines.h"

namespace {

// A line's ticket item is this number plus the route: route 3 is item 38003.
constexpr uint16_t kLineTickets = 38000;
constexpr int32_t kGroupSize = 7;
constexpr const char* kKinds[] = {"个人票", "七人团体票"};

// The routes each station sells, by route row.
constexpr int32_t kCapitalRoutes[] = {1, 2};
constexpr int32_t kHomePortRoutes[] = {5, 6};
constexpr int32_t kSouthPortRoutes[] = {6};
constexpr int32_t kEastPortRoutes[] = {5};
constexpr int32_t kCoachRoutes[] = {1, 2, 3, 4};

std::span<const int32_t> RoutesSoldAt(int32_t station) {
  switch (station) {
    case 2:
    case 5:
      return kCapitalRoutes;
    case 14:
      return kHomePortRoutes;
    case 15:
      return kSouthPortRoutes;
    case 16:
      return kEastPortRoutes;
    default:
      // Some of these stations do not sell routes 1 and 2; the rows are still listed and
      // SelectRoute turns the pick down.
      return kCoachRoutes;
  }
}

// The caves and the maze sell no tickets of the two capital lines.
bool SellsNoCapitalLines(int32_t station) {
  return (station >= 6 && station <= 9) || (station >= 11 && station <= 13);
}

bool RowChosen(const TVorn_CartListPop& list) {
  // The upper bound matters when rows are replaced by fewer: a selected row 1 does not count once
  // a ferry leaves KindList with one row.
  return list.Selected >= 0 && size_t(list.Selected) < list.Rows.size();
}

std::unique_ptr<TVorn_CartListPop> MakeList(int32_t left) {
  auto list = std::make_unique<TVorn_CartListPop>(left, 253, 10);
  list->CreateControls();
  list->SetVisible(false);
  return list;
}

}  // namespace

TVorn_CartTicket::TVorn_CartTicket() {
  SetBounds(35, 80, 738, 351);
  Picture = FindKitPicture(IsSimplifiedChinese(0) ? "ctg001s" : "ctg001");
  RouteList = MakeList(109);
  DestinationList = MakeList(327);
  KindList = MakeList(540);
  RouteList->OnPick = [this](int32_t row) { return SelectRoute(row); };
  // MouseDown sets Selected before it calls this, so the price is reckoned with the new row; the
  // pick is never refused.
  const auto price = [this](int32_t) {
    UpdatePrice();
    return true;
  };
  DestinationList->OnPick = price;
  KindList->OnPick = price;
  BuyButton = MakeTravelButton(this, "Ctg004", {211, 285, 308, 315}, [this] { Buy(); });
  CloseButton = MakeTravelButton(this, "Ctg005", {425, 285, 522, 315}, [this] { Close(); });
  TVorn_CartListPop* lists[] = {RouteList.get(), DestinationList.get(), KindList.get()};
  constexpr int32_t kArrowX[] = {203, 421, 634};
  for (size_t i = 0; i < ArrowButtons.size(); ++i) {
    TVorn_CartListPop* list = lists[i];
    // The pointer is captured by value, since the local is gone after the loop; the window owns
    // the list it points to.
    ArrowButtons[i] = MakeTravelButton(this, "Ctg003", {kArrowX[i], 148, kArrowX[i] + 25, 173},
                                       [list] { list->PopupAt(0, 0); });
  }
}

TVorn_CartTicket::~TVorn_CartTicket() {
  RemoveTravelLists(*this);
}

int32_t TVorn_CartTicket::RouteOfRow(int32_t station, int32_t row) {
  const std::span<const int32_t> routes = RoutesSoldAt(station);
  // 0 stands for no route: at station 15 row 0 is route 6 and row 1 gives 0.
  return row >= 0 && size_t(row) < routes.size() ? routes[size_t(row)] : 0;
}

int32_t TVorn_CartTicket::Route() const {
  return RowChosen(*RouteList) ? RouteOfRow(Station, RouteList->Selected) : 0;
}

void TVorn_CartTicket::Open(int32_t station) {
  Station = station;
  Title = CartStationName(station);
  // Centres the title in a 167-pixel field at 8 pixels a byte: 6 bytes give (167 - 48) / 2 = 59.
  TitleOffset = (167 - 8 * int32_t(Title.size())) / 2;
  std::vector<std::string> routes;
  for (int32_t route : RoutesSoldAt(station)) routes.push_back(FindCartLine(route)->name);
  RouteList->SetRows(std::move(routes));
  ShowModalForm(this);
}

bool TVorn_CartTicket::SelectRoute(int32_t row) {
  const int32_t route = RouteOfRow(Station, row);
  if (route == 0) return false;
  if ((route == 1 || route == 2) && SellsNoCapitalLines(Station)) {
    Reach<ChatPort>().AddNotice("本站无售此路线的票", 0);
    return false;
  }
  RouteList->Selected = row;
  // An old destination row would mean another stop on the new route, so the row and the price are
  // dropped together.
  DestinationList->Selected = -1;
  Price = 0;
  std::vector<std::string> kinds = {kKinds[0]};
  if (!IsFerryLine(route)) kinds.push_back(kKinds[1]);
  KindList->SetRows(std::move(kinds));
  Destinations.clear();
  // A route that does not call here (the markets on the two long coach lines) offers nothing.
  const CartLine* line = FindCartLine(route);
  const int32_t position = StationPositionOnLine(Station, route);
  // The position counts from 1, so used as an index it is the next stop; at 0 the loop ends before
  // line is read.
  for (size_t k = size_t(position); position >= 1 && k < line->stations.size(); ++k)
    Destinations.push_back(line->stations[k]);
  DestinationList->SetRows(Destinations);
  return true;
}

void TVorn_CartTicket::UpdatePrice() {
  const int32_t route = Route();
  if (route == 0 || !RowChosen(*DestinationList) || !RowChosen(*KindList)) return;
  uint16_t index = 0;
  const int64_t itemPrice = GetItemDef(uint16_t(kLineTickets + route), index).Price();
  // Row 0 is the next stop, so Selected + 1 is the number of stops travelled: an item price of
  // 100, row 2 and a group make 100 * 3 * 7 = 2100.
  Price = itemPrice * (DestinationList->Selected + 1) * (KindList->Selected == 1 ? kGroupSize : 1);
}

void TVorn_CartTicket::Buy() {
  const int32_t route = Route();
  const char* refusal = nullptr;
  // The first missing choice names the refusal; the money comes last because Price is only worked
  // out once all three are chosen.
  if (route == 0) {
    refusal = "请选择路线";
  } else if (!RowChosen(*DestinationList)) {
    refusal = "请选择讫站";
  } else if (!RowChosen(*KindList)) {
    refusal = "请选择人数";
  } else if (!wb_Role1 || int64_t{wb_Role1->money} < Price) {
    refusal = "钱不够";
  }
  if (refusal) {
    Reach<ChatPort>().AddNotice(refusal, 0);
  } else if (RecreationSender()) {
    const int32_t from = StationPositionOnLine(Station, route);
    // From position 3 with row 1 the ticket runs to position 5.
    const int32_t to = from + DestinationList->Selected + 1;
    const char count = char(KindList->Selected == 1 ? kGroupSize : 1);
    RecreationSender()->SendCartCommand(std::string{5, char(route), char(from), char(to), count});
  }
  // The window closes after a refusal too, so the player has to open it again to try once more.
  Close();
}

void TVorn_CartTicket::Close() {
  CloseTravelWindow(*this, CartTicket);
}

void TVorn_CartTicket::Paint() {
  DrawKitPicture(Picture, Left, Top, false);
  const auto text = [this](int32_t x, int32_t y, const std::string& line, uint16_t colour) {
    DrawKitText(1, Left + x, Top + y, 1, line, 15, Width, 0, colour, 0);
  };
  text(284 + TitleOffset, 70, Title, colour::kWhite);
  if (const int32_t route = Route()) text(76, 153, FindCartLine(route)->name, colour::kCyan);
  std::string trip = Title + " -> ";
  if (RowChosen(*DestinationList)) {
    const std::string& destination = DestinationList->Rows[size_t(DestinationList->Selected)];
    text(300, 153, destination, colour::kWhite);
    trip += destination;
  }
  if (RowChosen(*KindList))
    text(511, 153, KindList->Rows[size_t(KindList->Selected)], colour::kYellow);
  text(294, 248, trip, colour::kWhite);
  if (Price != 0) text(302, 216, std::to_string(Price), colour::kWhite);
}

void OpenCartTicket(int32_t station) {
  if (MakeTravelWindow(CartTicket)) CartTicket->Open(station);
}
