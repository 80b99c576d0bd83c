/*
 * Keeps the table of battle rooms in StageTables, the own room's seats and the two windows that
 * show them in step with the server. A room is free while its id is 0, and its id is the man id of
 * its creator. The own room is known only by the number stored in the own man, so seat messages
 * reach the table through OwnRoom and do nothing there when that number is 0. Seat changes go to
 * both the table and the open chooser, which hold separate copies. Leaving or closing the own room
 * resets the number and brings the room list back.
 */
#include "handlers/families/activity_rooms.h"

#include <string>
#include <string_view>

#include "base/file_log.h"
#include "battle/tournaments/wcg_form.h"
#include "battle/tournaments/wcg_sel_party.h"
#include "handlers/families/activity_support.h"
#include "net/commute.h"
#include "net/request_bytes.h"
#include "ui/wb_cursor.h"
#include "world/role/rules/text_checks.h"
#include "world/scene/stage_tables.h"

namespace {

constexpr uint8_t kRoomRequest = 0x31, kSeatRequest = 0x24, kSeatClose = 0x02;
constexpr uint8_t kNewRoomLimit = 16;
constexpr uint8_t kCreated = 1, kRefused = 2;
constexpr uint8_t kSeatOpened = 1, kSeatShut = 2;
constexpr uint8_t kConfirmed = 60;

// Room 1..500 of the holder; nothing outside or without it.
WcgBattle* Room(int32_t number) {
  // Rooms are indexed by their number directly, so entry 0 is never handed out and 0 can mean "no
  // room" throughout.
  if (!StageTables || number < 1 || number > kWcgBattleCount) return nullptr;
  return &StageTables->wcgBattles[size_t(number)];
}

// The number of the first room with the id, 0 none; id 0 names no room.
int32_t RoomNumberOf(int32_t id) {
  if (id == 0 || !StageTables) return 0;
  for (int32_t n = 1; n <= kWcgBattleCount; ++n) {
    // Room(n) cannot be null here: the holder was checked above and n stays in range.
    if (Room(n)->id == id) return n;
  }
  return 0;
}

// Gives 0 when all rooms are taken or there is no holder; Room turns that 0 into null, so callers
// can chain the two and test once.
int32_t FreeRoomNumber() {
  for (int32_t n = 1; StageTables && n <= kWcgBattleCount; ++n) {
    if (Room(n)->id == 0) return n;
  }
  return 0;
}

int32_t OwnRoomNumber() {
  const Twb_Man* own = GetOwnMan();
  return own ? own->wcgBattle : 0;
}

void SetOwnRoomNumber(int32_t number) {
  if (Twb_Man* own = GetOwnMan()) own->wcgBattle = number;
}

// The own room, nothing while the own role sits in none.
WcgBattle* OwnRoom() {
  return Room(OwnRoomNumber());
}

// A seat number 1..16 from the body; outside that range the message is ignored (nothing).
int32_t ReadRoomSeat(FamilyBody& body) {
  const uint8_t seat = body.Byte();
  if (seat >= 1 && seat <= WcgBattle::kPlaces) return seat;
  WriteClientLog("cross-server room: seat " + std::to_string(seat) + " ignored");
  return 0;
}

// Seats count from 1 but places from 0: seat 5 is places[4]. Seat 0, the result of a rejected seat
// byte, gives null.
WcgPlace* OwnSeat(int32_t seat) {
  WcgBattle* room = OwnRoom();
  return room && seat != 0 ? &room->places[size_t(seat - 1)] : nullptr;
}

// Unlike the places, Members is indexed by the seat number itself. Seat 0 is not caught here, so
// callers must return on it first.
TTal_WCGSelParty::Member* ChooserRow(int32_t seat) {
  return WcgSelParty ? &WcgSelParty->Members[size_t(seat)] : nullptr;
}

void RefreshRoomList() {
  if (WcgForm && WcgForm->Visible) WcgForm->RefreshList();
}

void ShowRoomList() {
  if (!WcgForm) return;
  ShowWindow(WcgForm.get(), true);
  WcgForm->RefreshList();
}

void CloseChooser() {
  if (WcgSelParty) WcgSelParty->CloseWindow();
}

// The own man left his room: the chooser closes and the list shows again.
void LeaveOwnRoom() {
  CloseChooser();
  SetOwnRoomNumber(0);
  ShowRoomList();
}

// The seat's player gone, in the own room.
void EmptySeat(int32_t seat) {
  // The closed flag belongs to the seat, not the player, so it is carried over into the emptied
  // place.
  if (WcgPlace* place = OwnSeat(seat)) *place = {0, 1, 0, place->closed};
}

// The chooser's row of the seat noticed with the text and cleared; its closed flag stays.
// Whether the row was open.
bool ClearChooserRow(int32_t seat, const char* text) {
  TTal_WCGSelParty::Member* row = ChooserRow(seat);
  if (!row) return false;
  // The notice needs the row's name, so it goes out before the row is reset.
  ActivityNotice(row->name + text);
  const uint8_t closed = row->closed;
  *row = TTal_WCGSelParty::Member{};
  row->closed = closed;
  return closed == 0;
}

}  // namespace

void RoomOwnRecord(uint8_t, FamilyBody& body) {
  const std::string_view bytes = body.Rest().substr(0, WcgBattle::kSize);
  body.Skip(WcgBattle::kSize);
  const WcgBattle record = WcgBattle::FromBytes(bytes);
  const int32_t number = RoomNumberOf(record.id);
  // Only a room already in the table can become the own room; a record with an unknown id is
  // dropped.
  if (number == 0) return;
  SetOwnRoomNumber(number);
  *Room(number) = record;
  // Tested before OpenWcgSelParty, so that it tells whether the chooser existed before this
  // message; with it already open, the cursor's carry is left alone.
  if (!WcgSelParty && Cursor) Cursor->CancelCarry();
  OpenWcgSelParty();
}

void RoomSeatTaken(uint8_t, FamilyBody& body) {
  const int32_t id = body.Id();
  const int32_t seat = ReadRoomSeat(body);
  if (seat == 0) return;
  // The place is taken even if the man is not on the map; the notice and the chooser row below
  // need his data and are skipped then.
  if (WcgPlace* place = OwnSeat(seat)) {
    place->manId = id;
    place->camp = 1;
  }
  const Twb_Man* man = ManOnMap(id);
  TTal_WCGSelParty::Member* row = ChooserRow(seat);
  if (!man || !row) return;
  ActivityNotice(man->GetPlayerName() + "加入了此桌");
  row->name = man->GetPlayerName();
  row->wins = man->wcgWins;
  row->losses = man->wcgLosses;
  row->rank = man->wcgRank;
  row->server = TruncateServerName(man->serverName);
}

void RoomSeatLeft(uint8_t, FamilyBody& body) {
  const int32_t id = body.Id();
  const int32_t seat = ReadRoomSeat(body);
  if (seat == 0) return;
  EmptySeat(seat);
  ClearChooserRow(seat, "已离开此桌");
  // Must come last: it resets the own room number and closes the chooser, after which EmptySeat
  // and ClearChooserRow would no longer find their targets.
  if (IsOwnManId(id)) LeaveOwnRoom();
}

void RoomSeatCamp(uint8_t, FamilyBody& body) {
  // The id is not used, but it has to be read to reach the seat behind it.
  body.Id();
  const int32_t seat = ReadRoomSeat(body);
  const uint8_t camp = body.Byte();
  if (WcgPlace* place = OwnSeat(seat)) place->camp = camp;
}

void RoomSeatClosed(uint8_t, FamilyBody& body) {
  const int32_t seat = ReadRoomSeat(body);
  const uint8_t state = body.Byte();
  if (seat == 0 || (state != kSeatOpened && state != kSeatShut)) return;
  // State 1 (opened) becomes 0 and state 2 (shut) becomes 1.
  const uint8_t closed = state == kSeatShut ? 1 : 0;
  if (WcgPlace* place = OwnSeat(seat)) place->closed = closed;
  if (TTal_WCGSelParty::Member* row = ChooserRow(seat)) row->closed = closed;
}

void RoomSeatRemoved(uint8_t, FamilyBody& body) {
  const int32_t id = body.Id();
  const int32_t seat = ReadRoomSeat(body);
  if (seat == 0) return;
  EmptySeat(seat);
  const WcgBattle* room = OwnRoom();
  const bool ownCreated = room && room->id != 0 && IsOwnManId(room->id);
  // ClearChooserRow stands first in the condition so that the row is cleared and noticed for
  // everyone. Only the room's creator then sends the request to close the seat, and only if the
  // row was still open.
  if (ClearChooserRow(seat, "已被逐出此桌") && ownCreated && Commute) {
    Commute->Send(RequestBytes(kRoomRequest).Byte(kSeatRequest).Byte(kSeatClose)
                      .Byte(uint8_t(seat)).str());
  }
  if (IsOwnManId(id)) LeaveOwnRoom();
}

void RoomState(uint8_t, FamilyBody& body) {
  const uint8_t state = body.Byte();
  if (WcgBattle* room = OwnRoom()) room->options = state;
  if (WcgSelParty) WcgSelParty->Options = state;
}

void RoomCreated(uint8_t, FamilyBody& body) {
  const int32_t id = body.Id();
  const uint8_t result = body.Byte();
  if (result == kRefused) return ActivityNotice("创立游戏失败...");
  if (result != kCreated) return;
  const Twb_Man* man = ManOnMap(id);
  WcgBattle* room = Room(FreeRoomNumber());
  // Man and room are both checked before the first write, so a failure leaves no half-filled room.
  if (!man || !room) return;
  room->id = id;
  room->name.Assign(body.Rest());
  room->maximum = kNewRoomLimit;
  room->count = 1;
  room->creator.Assign(man->serverName);
  // The creator takes the first place, matching the count of 1 above.
  room->places[0] = {id, 1, 0, room->places[0].closed};
  room->head = 0;
  RefreshRoomList();
}

void RoomClosed(uint8_t, FamilyBody& body) {
  const int32_t id = body.Id();
  const int32_t number = RoomNumberOf(id);
  if (number == 0) return;
  WcgBattle& room = *Room(number);
  // Worked out before the room is wiped, because the steps after the reset still depend on it.
  const bool own = number == OwnRoomNumber();
  if (own) {
    const Twb_Man* man = ManOnMap(id);
    ActivityNotice(man ? room.creator.Text() + "-" + man->GetPlayerName() + "关闭了此桌或战役已开始"
               : std::string("此战役已关闭"));
    CloseChooser();
  }
  // The notice above reads the creator's name from this room, so the reset follows it; it precedes
  // ShowRoomList so that the refreshed list no longer finds the room.
  room = WcgBattle{};
  if (own) {
    SetOwnRoomNumber(0);
    ShowRoomList();
  }
}

void RoomList(uint8_t, FamilyBody& body) {
  const uint16_t count = body.Word();
  for (uint16_t k = 0; k < count; ++k) {
    const int32_t id = body.Id();
    const std::string server = body.Field(16);
    const std::string title = body.Field(17);
    const uint8_t players = body.Byte();
    const uint8_t limit = body.Byte();
    // All fields of the entry are read by now, so a dropped room does not shift the next one.
    // Setting the id below marks the room as taken: with rooms 1 and 3 in use, two entries go to 2
    // and then 4.
    WcgBattle* room = Room(FreeRoomNumber());
    if (!room) {
      WriteClientLog("cross-server room list: room " + std::to_string(id) + " dropped, all taken");
      continue;
    }
    room->id = id;
    room->creator.Assign(server);
    room->name.Assign(title);
    room->count = players;
    room->maximum = limit;
  }
}

void RoomSeatConfirm(uint8_t sub, FamilyBody& body) {
  body.Id();
  // Sub-code 60 sets the confirmation and 61 takes it back.
  if (WcgPlace* place = OwnSeat(ReadRoomSeat(body))) place->confirmed = sub == kConfirmed ? 1 : 0;
}

void RoomNumbers(uint8_t, FamilyBody& body) {
  const int32_t id = body.Id();
  const uint8_t players = body.Byte();
  const uint8_t limit = body.Byte();
  // An unknown id gives number 0 and so no room; the list is refreshed all the same.
  if (WcgBattle* room = Room(RoomNumberOf(id))) {
    room->count = players;
    room->maximum = limit;
  }
  RefreshRoomList();
}
