/*
 * Turns a boarding click into a boarding request. Open lists the stops after the vehicle's station
 * and keeps each one's position on the route beside its name; Confirm takes the selected row, has
 * FindTicket pick a ticket or pass from the bags, and packs the result into one command.
 * FindTicket hands its choice over in TicketItem, TicketData, TicketByte and PassDestination, so
 * Confirm may use them only after it returned true. DestinationNames and DestinationPositions stay
 * parallel, one entry to a list row.
 */
#include "windows/items/carts/cart_goal.h"

#include <string>
#include <utility>

#include "base/byte_order.h"
#include "net/requests_recreation.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_button.h"
#include "windows/items/carts/travel_window.h"
#include "world/men/man_manager.h"
#include "world/men/managers/group_manager.h"
#include "world/role/own_role.h"
#include "world/scene/carts/cart_lines.h"
#include "world/scene/carts/cart_manager.h"

namespace {

constexpr uint16_t kFirstTicket = 38000;
constexpr uint16_t kFirstPass = 38101, kLastPass = 38105;
// Lies above every real cost: the stop fields hold at most 31 and the party code 7, so a ticket
// costs at most 31 * 2000 * 7 = 434000.
constexpr int32_t kNoTicket = 1000000;

// A ticket's data word: the first and last stop position it covers and its party code.
struct TicketSpan {
  int32_t first, last, partyCode;
};

TicketSpan SpanOf(uint16_t data) {
  // Bits 3 to 7 hold the first stop, 8 to 10 the party code, 11 to 15 the last stop: 10512 gives
  // first 2, party code 1, last 5.
  return {(data >> 3) & 31, (data >> 11) & 31, (data >> 8) & 7};
}

template <class Visit>
void ForEachCarried(Visit visit) {
  // Bags are numbered from 1. The visitor gets a reference into the role's own bags, so a kept
  // pointer holds only while they are unchanged; wb_Role1 must be set.
  for (int32_t bag = 1; bag <= Twb_Role::kBags; ++bag) {
    for (int32_t k = 0; k < wb_Role1->bagLen[size_t(bag)]; ++k) {
      visit(std::as_const(wb_Role1->bags[size_t(bag)][size_t(k)]));
    }
  }
}

}  // namespace

TVorn_CartGoal::TVorn_CartGoal() {
  SetBounds(290, 110, 238, 210);
  Picture = FindKitPicture("add005");
  OkButton = MakeTravelButton(this, "yes001", {55, 160, 103, 180}, [this] { Confirm(); });
  CancelButton = MakeTravelButton(this, "yes002", {140, 160, 188, 180}, [this] { Close(); });
  ArrowButton = MakeTravelButton(this, "ivt005", {181, 111, 198, 131},
                                 [this] { List->PopupAt(Left + 52, Top + 130); });
  List = std::make_unique<TVorn_CartListPop>(55, 119, 10);
  List->CreateControls();
  List->SetVisible(false);
}

TVorn_CartGoal::~TVorn_CartGoal() {
  // Members are destroyed after this body, so List still exists while it is being removed.
  RemoveTravelLists(*this);
}

void TVorn_CartGoal::Open(uint16_t vehicle, int32_t route, int32_t station) {
  DestinationNames.clear();
  DestinationPositions.clear();
  VehicleId = vehicle;
  Route = uint8_t(route);
  Station = uint8_t(station);
  Position = uint8_t(StationPositionOnLine(station, route));
  const CartLine* line = FindCartLine(route);
  Title.clear();
  // A route that does not call here offers no destination.
  if (line && Position >= 1) {
    Title = line->stations[size_t(Position) - 1];
    // Position counts from 1 and k from 0, so k = Position is already the next stop: from position
    // 2 of 5 the list offers positions 3, 4 and 5.
    for (size_t k = Position; k < line->stations.size(); ++k) {
      DestinationNames.push_back(line->stations[k]);
      DestinationPositions.push_back(uint8_t(k + 1));
    }
  }
  List->Selected = -1;
  List->SetRows(DestinationNames);
  ShowModalForm(this);
}

int32_t TVorn_CartGoal::TicketCost(int32_t first, int32_t last, int32_t partyCode) {
  return partyCode >= 1 && partyCode <= 7 ? (last - first) * 2000 * partyCode : kNoTicket;
}

bool TVorn_CartGoal::FindTicket(int32_t d, int32_t n) {
  if (!wb_Role1) return false;
  const Twb_Man* own = GetOwnMan();
  const bool team = own && own->group;
  const uint16_t ticket = uint16_t(kFirstTicket + Route);
  const ItemSlot* chosen = nullptr;
  int32_t cheapest = kNoTicket;
  ForEachCarried([&](const ItemSlot& slot) {
    if (slot.id != ticket) return;
    const TicketSpan span = SpanOf(slot.value);
    if (span.first > Position || span.last < d) return;
    // In a group the party code must be at least n, though a single traveller may use any code;
    // outside a group only code 1 will do.
    if (team ? n != 1 && span.partyCode < n : span.partyCode != 1) return;
    const int32_t cost = TicketCost(span.first, span.last, span.partyCode);
    // The strict comparison keeps the first of equally cheap tickets and drops a party code of 0,
    // whose cost is kNoTicket.
    if (cost < cheapest) {
      cheapest = cost;
      chosen = &slot;
    }
  });
  PassDestination = 0;
  if (!chosen) {
    // The highest pass number carried; of each number the first piece.
    for (uint16_t pass = kFirstPass; pass <= kLastPass; ++pass) {
      const ItemSlot* first = nullptr;
      ForEachCarried([&](const ItemSlot& slot) {
        if (!first && slot.id == pass) first = &slot;
      });
      if (first) chosen = first;
    }
    if (!chosen) return false;
    // Only a pass sets this; a ticket leaves it at 0, and Confirm then sends no destination byte.
    PassDestination = uint8_t(d);
  }
  TicketItem = chosen->id;
  TicketData = chosen->value;
  TicketByte = chosen->variant;
  return true;
}

void TVorn_CartGoal::Confirm() {
  const int32_t row = List->Selected;
  if (row >= 0 && size_t(row) < DestinationPositions.size()) {
    const Twb_Man* own = GetOwnMan();
    const Twb_Group* team = own && own->group && own->groupLeader ? own->group : nullptr;
    // Only a leader boards the group, and count leaves the leader out, hence the extra one.
    const int32_t travellers = team ? team->count + 1 : 1;
    const int32_t d = DestinationPositions[size_t(row)];
    if (!FindTicket(d, travellers)) {
      Reach<ChatPort>().AddNotice("身上无符合的票", 0);
    } else {
      // The command is 1 alone or 3 for a led group, then vehicle, station, ticket number, data
      // and byte: 9 bytes, 10 with a pass. A leader adds his own id and each member's, 4 bytes
      // apiece, so two members make 21 with a ticket.
      std::string data(1, char(team ? 3 : 1));
      char word[4];
      StoreLe16(word, VehicleId);
      data.append(word, 2);
      data += char(Station);
      StoreLe16(word, TicketItem);
      data.append(word, 2);
      StoreLe16(word, TicketData);
      data.append(word, 2);
      data += char(TicketByte);
      if (PassDestination != 0) data += char(PassDestination);
      if (team) {
        StoreLe32(word, uint32_t(own->Id()));
        data.append(word, 4);
        for (int32_t i = 0; i < team->count; ++i) {
          StoreLe32(word, uint32_t(team->members[size_t(i)]->Id()));
          data.append(word, 4);
        }
      }
      if (auto* sender = RecreationSender()) sender->SendCartCommand(data);
      if (CartManager) CartManager->BoardingPending = true;
    }
  }
  Close();
}

void TVorn_CartGoal::Close() {
  CloseTravelWindow(*this, CartGoal);
}

void TVorn_CartGoal::Paint() {
  DrawKitPicture(Picture, Left, Top, false);
  const int32_t frame = FindKitPicture("yes003");
  // Two cuts of one picture, 106 and 53 pixels wide, meet at x 151 to form the box for the chosen
  // stop.
  DrawKitPictureRect(frame, Left + 45, Top + 105, Rect{0, 0, 106, 32}, false);
  DrawKitPictureRect(frame, Left + 151, Top + 105, Rect{105, 0, 158, 32}, false);
  DrawKitText(2, Left + 68, Top + 22, 1, Title, 15, Width, 0, 0x001F, 0);
  if (const CartLine* line = FindCartLine(Route)) {
    DrawKitText(1, Left + 72, Top + 50, 1, line->name, 15, Width, 0, 0x0841, 0);
  }
  DrawKitText(1, Left + 45, Top + 73, 1, "请选择欲到达的站名", 15, Width, 0, 0x0841, 0);
  const int32_t row = List->Selected;
  if (row >= 0 && size_t(row) < DestinationNames.size()) {
    DrawKitText(1, Left + 60, Top + 114, 1, DestinationNames[size_t(row)], 15, Width, 0, 0xFFFF, 0);
  }
}

void OpenCartGoal(uint16_t vehicle, int32_t route, int32_t station) {
  if (MakeTravelWindow(CartGoal)) CartGoal->Open(vehicle, route, station);
}
