/*
 * Turns the server's records for the card table into seat, hand, turn and result state, which the
 * drawing code reads each frame. OnServer picks a handler by sub-code, and RangeError is how a
 * handler reports a record that ends too early. The seats record has to come first in practice: it
 * fixes which player sits at which local seat and gives the table number that SendTable puts
 * before its data. After that a deal runs from shuffle to own hand, turns and plays, and ends with
 * a result whose winner sets the starting seat for the next cut.
 */
#include "games/board/poker_table.h"

#include <algorithm>
#include <cstdio>

#include "base/errors.h"
#include "base/file_log.h"
#include "base/port.h"
#include "games/board/chess_mj_table.h"
#include "games/board/poker_score_sheet.h"
#include "games/board/sgame_widgets.h"
#include "games/board/sheet_animation.h"
#include "games/board/wex_feeling.h"
#include "games/board/wex_game_parts.h"
#include "games/board/wex_msg_form.h"
#include "games/board/wex_num.h"
#include "net/msg_fields.h"
#include "net/requests_recreation.h"
#include "ui/kit_clock.h"
#include "ui/ports/chat_port.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/services/table_leaving.h"

namespace {

// Seat offsets (dx, dy) from the table origin, local seats 1..4.
constexpr int32_t kPokerSeatDx[4] = {83, 453, 381, 9};
// With the origin at (265, 0), local seat 1 lands at (348, 383) on the screen.
constexpr int32_t kPokerSeatDy[4] = {383, 320, 11, 39};
// Where each seat's turn arrow starts, relative to its offset.
constexpr int32_t kPokerArrowOx[4] = {15, -40, 15, 71};
constexpr int32_t kPokerArrowOy[4] = {-40, 40, 90, 40};

void PokerLog(const char* what, uint8_t sub) {
  char line[96];
  std::snprintf(line, sizeof line, "card table: record %u %s, dropped", unsigned(sub), what);
  WriteErrorLog(line);
}

// 0 stands for no own role yet; SetSeats refuses a record in that case.
int32_t OwnPlayerId() { return wb_Role1 ? wb_Role1->roleId : 0; }

}  // namespace

// The cast also gives null when scene game 56 is set but no table object exists yet, so callers
// test a single pointer.
TWex_Poker* RunningPokerTable() {
  if (!SceneCtrl || SceneCtrl->miniGameNumber != 56) return nullptr;
  return dynamic_cast<TWex_Poker*>(SceneCtrl->MiniGame());
}

void RegisterPokerGame(HostedGameTable& table) {
  table.makers[56] = [](int32_t) { return std::make_unique<TWex_Poker>(); };
}

// Draw holds a copy of this token, so it can still learn that the table is gone after the object
// itself has been freed.
TWex_Poker::~TWex_Poker() { *alive_ = false; }

// Fills the absolute screen rectangles once; Reset leaves them alone. Hands grow away from each
// seat in its own direction: seat 1 to the right, seat 2 upwards, seat 3 to the left, seat 4
// downwards. For seat 1 the first slot starts at x = 265 + 83 + 60 + 15 = 423, y = 383 - 33 = 350,
// and the thirteenth at x = 603.
void TWex_Poker::LayoutSlots() {
  for (int32_t s = 0; s < 4; ++s) {
    PokerSeat& seat = seats[size_t(s)];
    const int32_t dx = kPokerOriginX + kPokerSeatDx[s], dy = kPokerOriginY + kPokerSeatDy[s];
    seat.head = Rect{dx + 5, dy + 26, dx + 65, dy + 86};
    seat.plate = Rect{dx, dy, dx + 40, dy + 25};
    for (int32_t j = 1; j <= kPokerHandSize; ++j) {
      int32_t x = dx, y = dy;
      // The comma keeps both adjustments under the one condition.
      if (s == 0) x += 60 + 15 * j, y -= 33;
      if (s == 1) x -= 14, y -= 56 + 12 * j;
      if (s == 2) x -= 71 + 15 * j, y += 3;
      if (s == 3) y += 88 + 12 * j;
      seat.slots[size_t(j - 1)] = Rect{x, y, x + 16, y + 90};
    }
  }
}

// Clears what belongs to a single deal. Ids, names, chips, the table number and startSeat stay, so
// the last winner still counts when the next cut card is applied.
void TWex_Poker::Reset() {
  deckCount = 52;
  state = kIdle;
  dealEndPending = true;
  tableCombo = {};
  for (auto& arrow : arrowAnis)
    if (arrow) arrow->Running = false;
  turnSeat = 0;
  if (winAni) winAni->Running = false;
  lastPlayer = 0;
  ownTurn = false;
  for (PokerSeat& seat : seats) {
    seat.cards.fill(0);
    seat.selected.fill(false);
    seat.shown.fill(0);
    seat.shownCount = 0;
    seat.cardCount = kPokerHandSize;
  }
}

// Empty seats hold id 0, so without the first test an id of 0 would match one of them.
uint8_t TWex_Poker::LocalSeat(int32_t id) const {
  if (id == 0) return 0;
  for (size_t s = 0; s < seats.size(); ++s)
    if (seats[s].id == id) return uint8_t(s + 1);
  return 0;
}

// The table number goes before the data: at table 7, SendTable(190, {4}) sends the bytes 7 and 4
// under sub-code 190. With no sender the call does nothing.
void TWex_Poker::SendTable(uint8_t sub, std::initializer_list<uint8_t> data) {
  std::string bytes{char(tableNumber)};
  for (uint8_t b : data) bytes += char(b);
  if (RecreationSender()) RecreationSender()->SendGameTableCommand(sub, bytes);
}

void TWex_Poker::LeaveToHall() {
  // Built from a character list so that the zero byte stays in the string; a plain C string would
  // stop before it.
  if (RecreationSender()) RecreationSender()->SendGameTableCommand(22, std::string{char(5), char(0)});
  // Set before EndMiniGame, because the end may free the table and no member may be touched
  // afterwards.
  ended_ = true;
  if (SceneCtrl) SceneCtrl->EndMiniGame();
}

void TWex_Poker::OnServer(uint8_t sub, std::string_view body) {
  MsgFieldReader r(body);
  try {
    switch (sub) {
      case 199: return SetSeats(r);
      case 200: return DealControl(r.Byte());
      case 201: return SetChips(r);
      case 202: return SetOwnHand(r);
      case 203: return SetTurn(r);
      // Gets the whole body rather than the reader, because ReadPokerResult does its own parsing.
      case 204: return ShowResult(body);
      case 205: return PlayMade(r);
      case 206: return ShowEmote(r);
      default: return PokerLog("unknown", sub);
    }
  } catch (const RangeError&) {
    PokerLog("cut short", sub);
  }
}

// Reads every field before changing anything, so a short record leaves the old seating intact. The
// server's order is then rotated until the own player is first: ids 10, 20, 30, 40 with own id 30
// become local seats 30, 40, 10, 20.
void TWex_Poker::SetSeats(MsgFieldReader& r) {
  std::array<int32_t, 4> ids{};
  for (int32_t& id : ids) id = r.Int();
  const int32_t seconds = r.Int();
  const uint8_t currency = r.Byte();
  const int32_t stake = r.Int();
  const uint8_t table = r.Byte();
  const auto own = std::find(ids.begin(), ids.end(), OwnPlayerId());
  if (own == ids.end() || OwnPlayerId() == 0) return;
  startSeat = 1;
  const size_t ownServerSeat = size_t(own - ids.begin());
  for (size_t s = 0; s < 4; ++s) {
    PokerSeat& seat = seats[s];
    seat.id = ids[(ownServerSeat + s) % 4];
    // Cleared first so that a seat whose player can't be found doesn't show the previous occupant.
    seat.name.clear();
    seat.portrait = 0;
  }
  moveSeconds = seconds;
  currencyKind = currency;
  baseStake = stake;
  tableNumber = table;
  for (size_t s = 0; s < 4 && PlayerManager; ++s) {
    const int32_t index = PlayerManager->GetIndexById(seats[s].id);
    const Twb_Player* player = index >= 0 ? PlayerManager->GetPlayer(index) : nullptr;
    if (!player) break;
    seats[s].name = GetPlayerName(*player);
    seats[s].portrait = SeatPortrait(player->roleKind);
  }
}

// Event 1 starts a new deal with the shuffle, 2 opens play, and 3 closes the table, after which
// nothing here may use it.
void TWex_Poker::DealControl(uint8_t event) {
  if (event == 1) {
    Reset();
    state = kShuffling;
    // A shuffle already on screen is left to finish rather than started again. Its end sends
    // command 189.
    if (washAni && !washAni->Running)
      washAni->Start(kPokerOriginX + 82, kPokerOriginY + 108, 150, 0);
    return;
  }
  if (event == 2) {
    state = kPlaying;
    return;
  }
  if (event == 3) return LeaveToHall();
  PokerLog("event out of range", 200);
}

// The record is a run of id and chips pairs up to its end; ids not seated here are read and
// skipped.
void TWex_Poker::SetChips(MsgFieldReader& r) {
  while (!r.AtEnd()) {
    const int32_t id = r.Int();
    const int32_t chips = r.Int();
    if (const uint8_t seat = LocalSeat(id)) seats[seat - 1].chips = std::to_string(chips);
  }
}

void TWex_Poker::SetOwnHand(MsgFieldReader& r) {
  const uint8_t cut = r.Byte();
  std::array<uint8_t, kPokerHandSize> hand{};
  for (uint8_t& card : hand) card = r.Byte();
  // Checked before any state changes, so one bad card leaves the previous hand and the shuffle as
  // they were.
  const bool valid = IsCard(cut) && std::all_of(hand.begin(), hand.end(), IsCard);
  if (!valid) return PokerLog("card out of range", 202);
  if (washAni) washAni->Running = false;
  cutCard = cut;
  // Counts on from the current starting seat by the cut card's place in its suit, modulo 4,
  // wrapping within 1..4. With startSeat 3 and cut 12, 11 % 13 % 4 = 3, and (3 + 3 - 1) % 4 + 1 =
  // 2.
  startSeat = uint8_t(((startSeat + (cut - 1) % 13 % 4) - 1) % 4 + 1);
  SortHand(hand);
  seats[0].cards = hand;
  seats[0].selected.fill(false);
  seats[0].cardCount = kPokerHandSize;
  state = kCutCard;
  cutCardTime = MainLoopClock;
}

// With several ids in the record, each replaces the one before, so the last decides the turn. An
// empty record is thrown so that OnServer logs it.
void TWex_Poker::SetTurn(MsgFieldReader& r) {
  if (r.AtEnd()) throw RangeError("no turn record");
  while (!r.AtEnd()) {
    const int32_t id = r.Int();
    // The old arrow must stop before turnSeat is overwritten, since turnSeat is the only note of
    // which arrow is running.
    if (turnSeat >= 1 && turnSeat <= 4 && arrowAnis[turnSeat - 1])
      arrowAnis[turnSeat - 1]->Running = false;
    turnSeat = LocalSeat(id);
    if (turnSeat == 0) continue;
    const int32_t s = turnSeat - 1;
    if (arrowAnis[size_t(s)])
      arrowAnis[size_t(s)]->Start(kPokerOriginX + kPokerSeatDx[s] + kPokerArrowOx[s],
                                  kPokerOriginY + kPokerSeatDy[s] + kPokerArrowOy[s], 100, 0);
    ownTurn = turnSeat == 1;
    // Everybody else passed after the own play: a free lead.
    if (lastPlayer != 0 && lastPlayer == seats[0].id) tableCombo.kind = kPokerFree;
    // A clock already running keeps its remaining time; moveSeconds comes from the seats record.
    if (moveClock && !moveClock->Running) moveClock->Start(moveSeconds);
  }
}

void TWex_Poker::ShowResult(std::string_view body) {
  // Parsed first, so a short record throws before the state moves to kResult.
  const PokerResult result = ReadPokerResult(body);
  if (const uint8_t seat = LocalSeat(result.winner)) {
    // Kept through Reset as the seat from which SetOwnHand counts the next cut.
    startSeat = seat;
    const int32_t s = seat - 1;
    constexpr int32_t kWinOx[4] = {155, -10, -155, 10}, kWinOy[4] = {-10, -155, 10, 155};
    if (winAni)
      winAni->Start(kPokerOriginX + kPokerSeatDx[s] + kWinOx[s],
                    kPokerOriginY + kPokerSeatDy[s] + kWinOy[s], 200, 0);
  }
  state = kResult;
  if (scoreSheet) scoreSheet->ShowResult(result);
  ownTurn = false;
  if (moveClock) moveClock->Running = false;
}

// Four of a kind has its own pair of animations; the other kind sent here, the straight flush,
// uses the second pair. A non-zero style takes the slow one, sliding from x 594 to a limit of 324,
// and zero the fast one, from 534 to 234.
void TWex_Poker::StartSlide(uint8_t kind, uint8_t style) {
  TWex_Ani* slow = (kind == kPokerFour ? fourAni : sameAni).get();
  TWex_Ani* fast = (kind == kPokerFour ? four2Ani : same2Ani).get();
  TWex_Ani* ani = style != 0 ? slow : fast;
  if (!ani) return;
  ani->EndMode = 4;
  if (style != 0) {
    ani->SlideLimit = kPokerOriginX + 59;
    ani->Start(kPokerOriginX + 329, 132, 100, 2000);
  } else {
    ani->SlideLimit = kPokerOriginX - 31;
    ani->Start(kPokerOriginX + 269, 120, 20, 2000);
  }
}

// Closes the gap after each card and moves the selection flags in step, so a flag stays with its
// card. Removing 9 from 5, 9, 12 leaves 5, 12, 0. A card not in the hand is skipped.
void TWex_Poker::TakeOwnCards(std::span<const uint8_t> played) {
  auto& cards = seats[0].cards;
  auto& selected = seats[0].selected;
  for (uint8_t card : played) {
    const auto at = std::find(cards.begin(), cards.end(), card);
    if (at == cards.end()) continue;
    const size_t i = size_t(at - cards.begin());
    std::move(cards.begin() + long(i) + 1, cards.end(), cards.begin() + long(i));
    std::move(selected.begin() + long(i) + 1, selected.end(), selected.begin() + long(i));
    cards.back() = 0;
    selected.back() = false;
  }
}

void TWex_Poker::PlayMade(MsgFieldReader& r) {
  const int32_t id = r.Int();
  const uint8_t kind = r.Byte();
  if (kind < kPokerSingle || kind > kPokerPass) return PokerLog("kind out of range", 205);
  const uint8_t seat = LocalSeat(id);
  // A pass carries only id and kind, so it must be handled before the style and key bytes are
  // read. It leaves tableCombo and lastPlayer alone: the play to beat still stands.
  if (kind == kPokerPass) {
    if (seat == 0) return;
    if (seat == 1 && moveClock) moveClock->Running = false;
    seats[seat - 1].shownCount = 0;
    seats[seat - 1].shown.fill(0);
    SendTable(190, {4});
    if (emotePanel) emotePanel->Show(seat, 9);
    return;
  }
  const uint8_t style = r.Byte(), keyRank = r.Byte(), keySuit = r.Byte();
  // Reading stops at a sixth card, one above the limit, so an overlong record fails the size test
  // instead of overrunning the five shown slots.
  std::vector<uint8_t> played;
  while (!r.AtEnd() && played.size() <= size_t(kPokerShownMax)) played.push_back(r.Byte());
  const bool valid = !played.empty() && played.size() <= size_t(kPokerShownMax) &&
                     std::all_of(played.begin(), played.end(), IsCard);
  if (!valid) return PokerLog("cards out of range", 205);
  if (seat == 0) return;
  PokerSeat& who = seats[seat - 1];
  if (seat == 1 && moveClock) moveClock->Running = false;
  lastPlayer = id;
  // From here on this is the play to beat, until SetTurn finds that the lead has come back to the
  // own player.
  tableCombo = PokerCombo{kind, keyRank, keySuit};
  if (kind == kPokerFour || kind == kPokerStraightFlush) StartSlide(kind, style);
  who.shown.fill(0);
  std::copy(played.begin(), played.end(), who.shown.begin());
  who.shownCount = uint8_t(played.size());
  if (seat == 1) TakeOwnCards(played);
  // Worked out as a signed number and held at 0, because a count below zero would wrap to a large
  // uint8_t.
  who.cardCount = uint8_t(std::max(0, who.cardCount - int32_t(played.size())));
  lastPlaySeat = seat;
  bigDisplay = true;
  bigDisplayTime = MainLoopClock;
  // The acknowledgement carries 5 when the own hand has just run out, otherwise 4. It relies on
  // cardCount being reduced above: two cards left and a pair played gives 0, so 5 goes out.
  SendTable(190, {uint8_t(seat == 1 && who.cardCount == 0 ? 5 : 4)});
}

void TWex_Poker::ShowEmote(MsgFieldReader& r) {
  if (r.AtEnd()) throw RangeError("no emote record");
  while (!r.AtEnd()) {
    const int32_t id = r.Int();
    const uint8_t emote = r.Byte();
    // The own emote showed when it was chosen.
    const uint8_t seat = LocalSeat(id);
    if (seat == 0 || seat == 1) return;
    if (emotePanel) emotePanel->Show(seat, emote);
  }
}

// Kinds other than 6 are ignored. A non-zero seat implies a table, so the name lookup never uses a
// null pointer; otherwise the name is empty and the notice still gets the id.
void PokerPlayerLeft(std::string_view body) {
  MsgFieldReader r(body);
  try {
    if (r.Byte() != 6) return;
    const int32_t id = r.Int();
    const uint8_t reason = r.Byte();
    const TWex_Poker* table = RunningPokerTable();
    const uint8_t seat = table ? table->LocalSeat(id) : 0;
    NoticeTablePlayerLeft(seat ? table->seats[seat - 1].name : std::string(), id, reason);
  } catch (const RangeError&) {
    PokerLog("cut short", 198);
  }
}
