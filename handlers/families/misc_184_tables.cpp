// Message 184: the amusement hall's lobby and its Chinese-chess, Go, five-in-a-row, tile and card
// tables. The tables act only while they exist.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "base/now_time.h"
#include "games/board/chess_table.h"
#include "handlers/core/social/held_players.h"
#include "handlers/families/misc_184_cases.h"
#include "ui/ports/items_port.h"
#include "world/men/managers/player_manager.h"
#include "world/ports/board_games_port.h"
#include "world/role/own_role_id.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/services/table_leaving.h"

namespace {

// Both values are compared with numbers the server or the scene supplies: the first with the
// scene's mode, the second with the kind byte of a player-left message.
constexpr uint8_t kTableGameMode = 3;
constexpr uint8_t kChessKind = 2;

// Seats hold unsigned ids, so the id is cast before the search. Without a scene nobody counts as
// seated.
bool SeatedAtOwnTable(int32_t id) {
  if (!SceneCtrl) return false;
  const auto& seats = SceneCtrl->tableSeats;
  return std::find(seats.begin(), seats.end(), uint32_t(id)) != seats.end();
}

// A table game counts as running only in scene mode 3 and with mini-game number 36 to 39 or 55;
// 40, for example, does not count.
bool TableGameRuns() {
  if (!SceneCtrl || SceneCtrl->sceneMode != kTableGameMode) return false;
  const uint32_t game = SceneCtrl->miniGameNumber;
  return (game >= 36 && game <= 39) || game == 55;
}

// The result byte doubles as the seat: 0 is a failure, and any other value goes to JoinedAs
// unchanged. The notice appears even when the hall is gone; only the hall update depends on it.
void JoinResult(FamilyBody& body) {
  const uint8_t result = body.Byte();
  if (result != 0) {
    Notice("加入成功");
    if (Reach<BoardGamesPort>().HallExists()) Reach<BoardGamesPort>().JoinedAs(result);
    return;
  }
  Notice("加入失败");
  if (Reach<BoardGamesPort>().HallExists()) Reach<BoardGamesPort>().JoinFailed();
}

void PlayerLeftTable(FamilyBody& body) {
  // Copied before the reads below move the body on, because the hall takes the message whole,
  // including the two bytes skipped here.
  const std::string whole(body.Rest());
  body.Skip(2);
  const int32_t id = body.Int();
  if (Reach<BoardGamesPort>().HallExists()) Reach<BoardGamesPort>().PlayerLeftTable(whole);
  // The hall has been updated by now; what follows concerns only a game in progress at the own
  // table.
  if (!TableGameRuns() || !SceneCtrl || SceneCtrl->tableSeats.empty()) return;
  // The own leaving and that of players at other tables must not end this game, so only another
  // player from the own seats passes.
  if (id == OwnRoleId() || !SeatedAtOwnTable(id)) return;
  SceneCtrl->EndMiniGame();
  Notice("对方已离开此局");
}

// Runs in two stages. The first switch takes the sub-codes that read fields themselves or may have
// to create the hall; the second passes the untouched body on and needs an existing hall.
void HallCase(uint8_t sub, FamilyBody& body) {
  const std::string rest(body.Rest());
  switch (sub) {
    case 32:
      // The list of tables may arrive before any hall exists, so it is created first and
      // LoadTables then has something to fill.
      if (!Reach<BoardGamesPort>().HallExists()) Reach<BoardGamesPort>().CreateHall();
      return Reach<BoardGamesPort>().LoadTables(rest);
    case 33: {
      body.Skip(2);
      const int32_t id = body.Int();
      const uint8_t result = body.Byte();
      if (result != 1) {
        Reach<BoardGamesPort>().SetHallWait();
        return Notice("此桌已经有人开局");
      }
      // The id names the player the result is for, and the menu opens only when that is the own
      // role.
      if (id == OwnRoleId()) Reach<BoardGamesPort>().OpenHallMenu();
      return;
    }
    case 35: {
      if (body.Byte() != 1) {
        Reach<BoardGamesPort>().SetHallWait();
        return Notice("开桌失败");
      }
      if (Reach<BoardGamesPort>().HallExists())
        Reach<BoardGamesPort>().TableOpened(std::string(body.Rest()));
      return;
    }
    case 36:
      return JoinResult(body);
    case 38:
      return PlayerLeftTable(body);
    default:
      break;
  }
  // Sub-codes 37 and 39 to 42 only update a hall, so without one they are dropped.
  if (!Reach<BoardGamesPort>().HallExists()) return;
  switch (sub) {
    case 37:
      return Reach<BoardGamesPort>().PlayerJoinedTable(rest);
    case 39:
      return Reach<BoardGamesPort>().StartTableGame(rest);
    case 40:
      return Reach<BoardGamesPort>().TableClosed(rest);
    case 41:
      return Reach<BoardGamesPort>().AddHallPlayers(rest);
    case 42:
      return Reach<BoardGamesPort>().HallPlayerChanged(rest);
    default:
      return;
  }
}

// Most cases only raise a flag on the table or hand it decoded values. Sub-codes 43 to 69 also
// arrive here and match no case.
void ChessCase(uint8_t sub, FamilyBody& body) {
  if (!ChessTable) return;
  Tmev_ChessMan& table = *ChessTable;
  switch (sub) {
    case 70: {
      const uint8_t piece = body.Byte(), from = body.Byte(), to = body.Byte();
      // The captured piece is optional: a body that ends after the target point means no capture,
      // the same as 0.
      const uint8_t captured = body.AtEnd() ? 0 : body.Byte();
      // Pieces and points count from 1: 32 pieces and the 9 by 10 = 90 points of a Chinese chess
      // board. Captured may also be 0, so it is checked only against the upper bound. All checks
      // run before the table sees the move.
      const auto valid = [](uint8_t v, uint8_t last) { return v >= 1 && v <= last; };
      if (!valid(piece, 32) || !valid(from, 90) || !valid(to, 90) || captured > 32) {
        throw RangeError("chess move out of the board");
      }
      return table.OpponentMove(piece, from, to, captured);
    }
    case 71:
      table.lostNotice = true;
      return;
    case 72:
      table.drawOfferPrompt = true;
      return;
    case 73: {
      const uint8_t answer = body.Byte();
      if (answer == 1) table.drawAccepted = true;
      if (answer == 2) table.drawRefused = true;
      // The time is stamped for any answer, even one that is neither 1 nor 2 and sets no flag.
      table.drawNoticeTime = wb_NowTime;
      return;
    }
    case 74: {
      const int32_t id = body.Int();
      const uint8_t how = body.Byte();
      return table.GameResult(id, how, id == OwnRoleId(), wb_NowTime);
    }
    case 75: {
      // Each field is read into its own local because C++ does not fix the order in which call
      // arguments are evaluated; reading inside the call could swap the two players' clocks.
      const uint16_t firstUsed = body.Word();
      const uint8_t firstMoves = body.Byte();
      const uint16_t secondUsed = body.Word();
      const uint8_t secondMoves = body.Byte();
      return table.SetClocks(firstUsed, firstMoves, secondUsed, secondMoves, wb_NowTime);
    }
    case 76: {
      const int32_t first = body.Int();
      const int32_t firstChips = body.Int(), secondChips = body.Int();
      // Compares the own id with seat 0 of the scene, separately from the first id in the message.
      // An empty seat list gives false, which also protects the index.
      const bool ownSeatFirst = SceneCtrl && !SceneCtrl->tableSeats.empty() &&
                                SceneCtrl->tableSeats[0] == uint32_t(OwnRoleId());
      return table.NewGame(first == OwnRoleId(), ownSeatFirst, firstChips, secondChips, wb_NowTime);
    }
    case 77:
      table.continuePrompt = true;
      return;
    case 78:
      table.checkMark = true;
      return;
    default:
      return;
  }
}

// [seat + 1][colour][row][column][seconds or clock:2]; a seat byte 0 is malformed.
struct StoneMove {
  // The seat here is already counted from 0, unlike the byte in the message.
  uint8_t seat, colour, row, column;
  uint16_t clock;
};
StoneMove ReadStone(FamilyBody& body) {
  StoneMove m{};
  const uint8_t seatByte = body.Byte();
  if (seatByte == 0) throw RangeError("stone of seat byte 0");
  // Seat byte 1 becomes seat 0. A byte of 0 would wrap to 255, which is why it is refused above.
  m.seat = uint8_t(seatByte - 1);
  m.colour = body.Byte();
  m.row = body.Byte();
  m.column = body.Byte();
  m.clock = body.Word();
  // Rows and columns run from 0 to 18, the 19 lines of a Go board. The five-in-a-row table shares
  // this limit.
  if (m.row > 18 || m.column > 18) throw RangeError("stone off the board");
  return m;
}

// The new game and the stone moves the Go and five-in-a-row tables share, by their operations.
struct StoneTableOps {
  // Pointers to member functions let one reader serve both tables; each signature must match the
  // port's operation exactly. placeStone takes the column before the row, the reverse of the
  // message.
  void (BoardGamesPort::*newGame)(uint8_t, int32_t, int32_t);
  void (BoardGamesPort::*placeStone)(uint8_t, uint8_t, uint8_t, uint8_t);
  void (BoardGamesPort::*setClock)(uint8_t, uint16_t);
};
constexpr StoneTableOps kGoOps{&BoardGamesPort::GoNewGame, &BoardGamesPort::GoPlaceStone,
                               &BoardGamesPort::GoSetClock};
constexpr StoneTableOps kGoBangOps{&BoardGamesPort::GoBangNewGame,
                                   &BoardGamesPort::GoBangPlaceStone,
                                   &BoardGamesPort::GoBangSetClock};

// Sub-codes 100/110 (new game) and 101/111 (a stone and its clock); false for the others.
bool StoneTableCase(uint8_t step, FamilyBody& body, const StoneTableOps& ops) {
  // The step is the sub-code less the table's base, so 111 - 110 = 1 is a stone. Steps other than
  // 0 and 1 return before anything is read, so the caller still finds the body whole.
  BoardGamesPort& tables = Reach<BoardGamesPort>();
  if (step == 0) {
    const uint8_t who = body.Byte();
    const int32_t first = body.Int(), second = body.Int();
    (tables.*ops.newGame)(who, first, second);
    return true;
  }
  if (step != 1) return false;
  const StoneMove m = ReadStone(body);
  (tables.*ops.placeStone)(m.seat, m.column, m.row, m.colour);
  (tables.*ops.setClock)(m.seat, m.clock);
  return true;
}

void GoCase(uint8_t sub, FamilyBody& body) {
  // Sub-codes 79 to 99 come here too. Their step wraps, for example 90 - 100 to 246, so they are
  // no shared step and fall through to the default.
  if (!Reach<BoardGamesPort>().GoExists() || StoneTableCase(uint8_t(sub - 100), body, kGoOps))
    return;
  const std::string rest(body.Rest());
  switch (sub) {
    case 102:
      return Reach<BoardGamesPort>().GoRemoveCaptured(rest);
    case 103:
      return Reach<BoardGamesPort>().GoOpponentPass(body.Byte());
    case 104:
      return Reach<BoardGamesPort>().GoHandleRequest(rest);
    case 105:
      return Reach<BoardGamesPort>().GoShowResult();
    case 106:
      return Reach<BoardGamesPort>().GoSetKoPoint(rest);
    default:
      return;  // 107 to 109
  }
}

void GoBangCase(uint8_t sub, FamilyBody& body) {
  if (!Reach<BoardGamesPort>().GoBangExists() ||
      StoneTableCase(uint8_t(sub - 110), body, kGoBangOps))
    return;
  switch (sub) {
    case 112: {
      const uint8_t seatByte = body.Byte();
      // Seats count from 1 in the message and from 0 at the table, as with stones, so 0 names no
      // seat.
      if (seatByte == 0) throw RangeError("winner of seat byte 0");
      return Reach<BoardGamesPort>().GoBangGameWon(uint8_t(seatByte - 1));
    }
    case 113:
      return Reach<BoardGamesPort>().GoBangHandleRequest(std::string(body.Rest()));
    case 114:
      return Reach<BoardGamesPort>().GoBangShowResult();
    default:
      return;  // 115 to 119
  }
}

// Tmev_ChessMan.PlayerLeft: [kind][player:4][reason:1]; the table is left after the notice.
void ChessPlayerLeft(FamilyBody& body) {
  // The kind byte has already been read by PlayerLeftGame, so the body now starts at the player's
  // id.
  const int32_t id = body.Int();
  const uint8_t reason = body.Byte();
  NoticeTablePlayerLeft("", id, reason);
  SendLeaveTablePair();
  if (SceneCtrl) SceneCtrl->EndMiniGame();
}

void PlayerLeftGame(FamilyBody& body) {
  // Taken before the kind is read, so the table's operation receives the kind byte inside the body
  // as well.
  const std::string whole(body.Rest());
  const uint8_t kind = body.Byte();
  switch (kind) {
    case kChessKind:
      if (ChessTable) ChessPlayerLeft(body);
      return;
    case 1:
    case 4:
    case 5:
    case 6:  // each table logs the leaving even without a game
      return Reach<BoardGamesPort>().TablePlayerLeft(kind, whole);
    default:
      return;
  }
}

}  // namespace

// The bounds are tested in ascending order, so each test relies on the ones before it having
// failed. Past the board tables, 120 to 197 go to the tile table, 198 to the player-left case and
// 199 upwards to the card table; the tile and card tables must exist.
void RunMisc184TableCase(uint8_t sub, FamilyBody& body) {
  if (sub <= 42) return HallCase(sub, body);
  if (sub <= 78) return ChessCase(sub, body);
  if (sub <= 109) return GoCase(sub, body);
  if (sub <= 119) return GoBangCase(sub, body);
  if (sub == 198) return PlayerLeftGame(body);
  if (sub <= 197) {
    if (Reach<BoardGamesPort>().ChessMjExists())
      Reach<BoardGamesPort>().ChessMjOnServer(sub, std::string(body.Rest()));
    return;
  }
  if (Reach<BoardGamesPort>().PokerExists())
    Reach<BoardGamesPort>().PokerOnServer(sub, std::string(body.Rest()));
}
