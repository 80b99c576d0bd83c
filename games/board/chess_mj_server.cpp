// The tile table's server messages: message 184's sub-codes 186 to 198, checked whole before
// any record acts.
#include <algorithm>
#include <string>

#include "base/file_log.h"
#include "games/board/chess_mj_layout.h"
#include "games/board/chess_mj_score.h"
#include "games/board/chess_mj_table.h"
#include "games/board/sheet_animation.h"
#include "games/board/wex_feeling.h"
#include "games/board/wex_game_parts.h"
#include "games/board/wex_num.h"
#include "net/msg_fields.h"
#include "ui/kit_clock.h"
#include "ui/ports/chat_port.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role_id.h"
#include "world/scene/services/table_leaving.h"

namespace {

// 198 lies outside this range because PlayerLeft handles it, and that also works without a table.
constexpr uint8_t kChessMjFirstSub = 186, kChessMjLastSub = 197;
constexpr uint32_t kChessMjArrowFrameMs = 100, kChessMjResultFrameMs = 200;
constexpr uint32_t kChessMjWashFrameMs = 150, kChessMjWashMs = 900;
// Values for SendAnswer, continuing the 1 to 3 that the player's own actions send.
constexpr uint8_t kChessMjClaim = 4, kChessMjClaimDrawn = 5, kChessMjSeen = 6;

// A message's records: their size and how many it may hold (0: any number, at least one).
struct ChessMjRecords {
  size_t size;
  size_t most;
};

// Sub-codes 186..197 at 0..11; 187 carries nothing, 190 one to four pieces.
constexpr ChessMjRecords kChessMjRecords[] = {{30, 1}, {0, 0}, {4, 0}, {8, 0}, {1, 4}, {4, 0},
                                              {10, 0}, {5, 0}, {1, 1}, {5, 0}, {9, 0}, {5, 0}};

// The bytes of the body that hold piece codes, by sub-code: offset in the record, how many.
struct ChessMjPieceBytes {
  uint8_t sub;
  size_t offset, count;
};
constexpr ChessMjPieceBytes kChessMjPieceBytes[] = {
    {190, 0, 1}, {194, 0, 1}, {195, 4, 1}, {196, 4, 5}};

// Why the body cannot be handled, or "" when it can.
std::string ChessMjBodyFault(uint8_t sub, std::string_view body) {
  // The index is only valid for 186 to 197, which OnServer checks first.
  const ChessMjRecords records = kChessMjRecords[sub - kChessMjFirstSub];
  if (records.size == 0) return {};
  const size_t count = body.size() / records.size;
  // For 189, with records of 8 bytes, a body of 12 leaves a remainder of 4 and is refused.
  if (body.empty() || body.size() % records.size != 0) return "cut short";
  if (records.most != 0 && count > records.most) return "too many records";
  for (const ChessMjPieceBytes& bytes : kChessMjPieceBytes) {
    if (bytes.sub != sub) continue;
    for (size_t at = 0; at < body.size(); at += records.size) {
      for (size_t i = 0; i < bytes.count; ++i) {
        if (uint8_t(body[at + bytes.offset + i]) > kChessMjLastPiece) return "piece out of range";
      }
    }
  }
  return {};
}

ChessMjPoint ChessMjSeatPoint(uint8_t seat, const std::array<ChessMjPoint, 4>& offsets) {
  // Needs seat 1 to 4; a 0 would wrap to a huge index. The arrow of seat 2 lands at x = 265 + 453
  // - 40 = 678, y = 0 + 320 + 40 = 360.
  const ChessMjPoint d = kChessMjSeatOffsets[size_t(seat - 1)];
  const ChessMjPoint o = offsets[size_t(seat - 1)];
  return {kChessMjOriginX + d.x + o.x, kChessMjOriginY + d.y + o.y};
}

void StartChessMjAtSeat(TWex_Ani& ani, uint8_t seat, const std::array<ChessMjPoint, 4>& offsets,
                 uint32_t frameMs) {
  const ChessMjPoint p = ChessMjSeatPoint(seat, offsets);
  ani.Start(p.x, p.y, frameMs, 0);
}

}  // namespace

// Checks one message, then hands its records to the matching method. A handler that ends the game
// only sets the ending flag; FinishIfEnding acts on it in the last line, when the members are no
// longer needed.
void TWex_ChessMJ::OnServer(uint8_t sub, std::string_view body) {
  if (ending_) return;
  if (sub < kChessMjFirstSub || sub > kChessMjLastSub) {
    WriteErrorLog("tile table: no message 184." + std::to_string(sub));
    return;
  }
  if (const std::string fault = ChessMjBodyFault(sub, body); !fault.empty()) {
    WriteErrorLog("tile table: message 184." + std::to_string(sub) + " dropped, " + fault);
    return;
  }
  MsgFieldReader reader(body);
  switch (sub) {
    case 186:
      SetSeats(body);
      break;
    case 187:
      NewDeal();
      break;
    case 188:
      while (!reader.AtEnd()) SetBanker(reader.Int());
      break;
    case 189:
      while (!reader.AtEnd()) {
        // The id is read into a local first because C++ leaves the order of argument evaluation
        // open, and two reads in one call could swap the fields.
        const int32_t id = reader.Int();
        SetChips(id, reader.Int());
      }
      break;
    case 190:
      SetOwnHand(body);
      break;
    case 191:
      while (!reader.AtEnd()) SetTurn(reader.Int());
      break;
    case 192:
      while (!reader.AtEnd()) {
        const int32_t winner = reader.Int();
        const int32_t feeder = reader.Int();
        const uint8_t bits = reader.Byte();
        ShowResult(winner, feeder, bits, reader.Byte());
      }
      break;
    case 193:
      // Cleared for each event message and set again by an own draw in it, so ReceivePiece can
      // tell a drawn piece from an eaten one.
      drewFromWall = false;
      while (!reader.AtEnd()) {
        const int32_t id = reader.Int();
        if (!SeatEvent(id, reader.Byte())) break;
      }
      break;
    case 194:
      ReceivePiece(reader.Byte());
      break;
    case 195:
      drewFromWall = false;
      while (!reader.AtEnd()) {
        const int32_t id = reader.Int();
        if (!PieceDiscarded(id, reader.Byte())) break;
      }
      break;
    case 196: {
      bool all = true;
      while (all && !reader.AtEnd()) {
        const int32_t id = reader.Int();
        // Remaining is taken after the id was read: in an 18-byte body the first hand starts at 18
        // - 14 = 4 and the second at 18 - 5 = 13.
        all = RevealHand(id, body.substr(body.size() - reader.Remaining(), 5));
        reader.Skip(5);
      }
      // An unknown id leaves the state alone, though hands before it are already stored. kRevealed
      // turns the pieces face up and lets Run tick the score sheet.
      if (all) state = kRevealed;
      break;
    }
    default:  // 197
      while (!reader.AtEnd()) {
        const int32_t id = reader.Int();
        if (!ShowEmote(id, reader.Byte())) break;
      }
      break;
  }
  FinishIfEnding();
}

// Reads the 30-byte record: four ids (16), move time (4), currency (1), base stake (4), amount per
// point (4) and table number (1). Seats are rotated so that the own role is at index 0: ids A, B,
// C, D with C as the own become C, D, A, B. A list without the own id changes nothing.
void TWex_ChessMJ::SetSeats(std::string_view record) {
  MsgFieldReader reader(record);
  std::array<int32_t, 4> ids{};
  size_t own = ids.size();
  for (size_t i = 0; i < ids.size(); ++i) {
    ids[i] = reader.Int();
    if (ids[i] == OwnRoleId()) own = i;
  }
  if (own == ids.size()) {
    WriteErrorLog("tile table: a seat list without the own id");
    return;
  }
  for (size_t i = 0; i < seats_.size(); ++i) {
    seats_[i].id = ids[(own + i) % ids.size()];
    seats_[i].name.clear();
    seats_[i].portrait = 0;
  }
  moveTime = reader.Int();
  currency = reader.Byte();
  baseStake = reader.Int();
  perPoint = reader.Int();
  tableNumber = reader.Byte();
  for (ChessMjSeat& seat : seats_) {
    const Twb_Player* player =
        PlayerManager ? PlayerManager->GetPlayer(PlayerManager->GetIndexById(seat.id)) : nullptr;
    if (!player) break;
    seat.portrait = SeatPortrait(player->roleKind);
    seat.name = GetPlayerName(*player);
  }
}

void TWex_ChessMJ::NewDeal() {
  Reset();
  state = kShuffling;
  // A wash already under way is left to finish; its end starts the dealing through WashEnded.
  if (!wash_->Running) {
    wash_->Start(kChessMjOriginX + 82, kChessMjOriginY + 108, kChessMjWashFrameMs, kChessMjWashMs);
  }
}

void TWex_ChessMJ::SetBanker(int32_t id) {
  banker = SeatOf(id);
}

void TWex_ChessMJ::SetChips(int32_t id, int32_t chips) {
  if (const uint8_t seat = SeatOf(id)) seats_[size_t(seat - 1)].chips = std::to_string(chips);
}

void TWex_ChessMJ::SetOwnHand(std::string_view pieces) {
  state = kPlaying;
  // Draw updates the wash only while it runs, so stopping it keeps WashEnded from turning the
  // state back to kDealing.
  wash_->Running = false;
  // 32 pieces less four for each of four seats.
  wallCount = 16;
  auto& own = seats_[0].pieces;
  for (size_t i = 0; i < pieces.size(); ++i) own[i] = uint8_t(pieces[i]);
  ChessMjHand hand = OwnHand();
  SortHand(hand);
  std::copy(hand.begin(), hand.end(), own.begin());
}

void TWex_ChessMJ::SetTurn(int32_t id) {
  if (turnSeat != 0) arrows_[size_t(turnSeat - 1)]->Running = false;
  turnSeat = SeatOf(id);
  ownTurn = false;
  if (turnSeat == 0) return;
  StartChessMjAtSeat(*arrows_[size_t(turnSeat - 1)], turnSeat, kChessMjArrowOffsets, kChessMjArrowFrameMs);
  if (turnSeat != 1) return;
  ownTurn = true;
  // ReceivePiece starts the clock too; whichever message comes first sets it, and the other does
  // not restart it.
  if (!moveClock->Running) moveClock->Start(moveTime);
}

void TWex_ChessMJ::ShowResult(int32_t winner, int32_t feeder, uint8_t bits, uint8_t points) {
  // A feeder id of 0, or one not seated, gives seat 0, and the win is then shown as self-drawn.
  const uint8_t winSeat = SeatOf(winner), fedSeat = SeatOf(feeder);
  if (winSeat) StartChessMjAtSeat(*winAni_, winSeat, kChessMjResultOffsets, kChessMjResultFrameMs);
  if (fedSeat) StartChessMjAtSeat(*fedAni_, fedSeat, kChessMjResultOffsets, kChessMjResultFrameMs);
  score->ClearLines();
  if (winSeat) score->AddLine(seats_[size_t(winSeat - 1)].name, "", 1);
  if (fedSeat) score->AddLine(seats_[size_t(fedSeat - 1)].name, "", 1);
  score->ShowResult(fedSeat ? 2 : 1, points, bits, perPoint, baseStake);
  ownTurn = false;
  moveClock->Running = false;
}

bool TWex_ChessMJ::SeatEvent(int32_t id, uint8_t event) {
  const uint8_t seat = SeatOf(id);
  switch (event) {
    case 1:  // the seat ate the latest discard
      lastDiscard = 0;
      if (!discards.empty()) discards.pop_back();
      // 1 is only a non-zero mark that the seat holds a fifth piece; the real code comes with
      // RevealHand.
      if (seat >= 2) seats_[size_t(seat - 1)].pieces[4] = 1;
      return true;
    case 2:  // the seat drew from the wall
      if (wallCount > 0) --wallCount;
      if (seat == 1) drewFromWall = true;
      if (seat >= 2) seats_[size_t(seat - 1)].pieces[4] = 1;
      return true;
    case 3:  // a drawn game
      score->ClearLines();
      score->ShowResult(3, 0, 0, perPoint, baseStake);
      return false;
    case 4:  // the game is over
      SendLeaveTable();
      RequestEnd();
      return false;
    default:
      return true;
  }
}

// The fifth piece is kept apart from the four sorted ones and tested as the candidate. After a
// claim, winClaimed skips the test until Reset clears it; without one, the move clock runs for the
// discard.
void TWex_ChessMJ::ReceivePiece(uint8_t piece) {
  seats_[0].pieces[4] = piece;
  if (winClaimed) return;
  if (IsWinningHand(OwnHand(), piece)) {
    SendAnswer(drewFromWall ? kChessMjClaimDrawn : kChessMjClaim);
    winClaimed = true;
    return;
  }
  if (!moveClock->Running) moveClock->Start(moveTime);
}

// Returns false for an unknown seat or after claiming a win, which ends the message loop and sends
// no kChessMjSeen answer.
bool TWex_ChessMJ::PieceDiscarded(int32_t id, uint8_t piece) {
  const uint8_t seat = SeatOf(id);
  if (seat == 0) return false;
  lastDiscard = piece;
  discarder = seat;
  auto& pieces = seats_[size_t(seat - 1)].pieces;
  if (seat == 1) {
    // The fifth piece fills the gap: 2,4,5,6 with 9 and slot 2 chosen becomes 2,9,5,6, then sorts
    // to 2,5,6,9.
    if (chosenSlot >= 1 && chosenSlot <= 4) pieces[size_t(chosenSlot - 1)] = pieces[4];
    // The discarded piece has left the hand, whichever slot it was in.
    pieces[4] = 0;
    ChessMjHand hand = OwnHand();
    SortHand(hand);
    std::copy(hand.begin(), hand.end(), pieces.begin());
    moveClock->Running = false;
  }
  chosenSlot = 0;
  liveDiscard = true;
  if (discards.size() < kChessMjMaxDiscards) discards.push_back(piece);
  stepTime = MainLoopClock;
  if (seat != 1) {
    pieces[4] = 0;
    if (IsWinningHand(OwnHand(), piece)) {
      SendAnswer(kChessMjClaim);
      winClaimed = true;
      return false;
    }
  }
  SendAnswer(kChessMjSeen);
  return true;
}

bool TWex_ChessMJ::RevealHand(int32_t id, std::string_view pieces) {
  const uint8_t seat = SeatOf(id);
  if (seat == 0) return false;
  auto& slots = seats_[size_t(seat - 1)].pieces;
  // OnServer passes five bytes, one per slot; for the own seat they replace the hand held so far.
  for (size_t i = 0; i < slots.size(); ++i) slots[i] = uint8_t(pieces[i]);
  return true;
}

bool TWex_ChessMJ::ShowEmote(int32_t id, uint8_t emote) {
  const uint8_t seat = SeatOf(id);
  // The own seat is refused because SendEmote has already shown that emote locally.
  if (seat <= 1) return false;
  feeling->Show(seat, emote);
  return true;
}

void TWex_ChessMJ::PlayerLeft(TWex_ChessMJ* table, std::string_view body) {
  // One skipped byte, a four-byte id and a reason byte make 6. The table may be null, and the
  // notice then gets an empty name.
  if (body.size() < 6) {
    WriteErrorLog("tile table: message 184.198 dropped, cut short");
    return;
  }
  MsgFieldReader reader(body);
  reader.Skip(1);
  const int32_t id = reader.Int();
  const uint8_t reason = reader.Byte();
  const uint8_t seat = table ? table->SeatOf(id) : 0;
  NoticeTablePlayerLeft(seat ? table->seats_[size_t(seat - 1)].name : std::string(), id, reason);
}
