// Message 184: the hall, the Chinese-chess and Go tables, and the mahjong table.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "games/board/chess_table.h"
#include "games/board/mahjong_table.h"
#include "handlers/core/receive_dispatch.h"
#include "handlers/tests/social_fixture.h"
#include "tests/support/bytes.h"
#include "tests/support/fake_clock.h"
#include "tests/support/port_layers.h"
#include "ui/ports/items_port.h"
#include "world/ports/board_games_port.h"
#include "world/scene/scene_ctrl.h"

namespace {

class TableRecorder : public BoardGamesPort {
 public:
  explicit TableRecorder(Strings& calls) : calls_(calls) {}
  bool GoExists() const override { return true; }
  // Every argument is written as a number in the port's own order, so a swap of column and row in
  // the handler shows up as a different text.
  void GoPlaceStone(uint8_t seat, uint8_t column, uint8_t row, uint8_t colour) override {
    calls_.push_back("PlaceStone " + N(seat) + " " + N(column) + " " + N(row) + " " + N(colour));
  }
  void GoSetClock(uint8_t seat, uint16_t seconds) override {
    calls_.push_back("SetClock " + N(seat) + " " + N(seconds));
  }
  // The body is kept as hex, so a test sees exactly which bytes of the message were handed on, in
  // order.
  void ChessMjPlayerLeft(const std::string& body) override {
    calls_.push_back("ChessMjPlayerLeft " + Hex(body));
  }

 private:
  static std::string N(int v) { return std::to_string(v); }
  // The list belongs to the fixture and is only borrowed here. Calls to different port methods
  // land in one list, which is what lets a test check their order.
  Strings& calls_;
};

class GameTablesTest : public SocialTest {
 protected:
  // 600 is 0x258, so as a four-byte field it travels as 58 02 00 00; the hex expectation of the
  // tile test rests on this.
  static constexpr int32_t kOpponent = 600;
  void SetUp() override {
    SocialTest::SetUp();
    // The recorder is layered only after the base fixture is up, and it writes into this fixture's
    // list.
    LayerAnswer<BoardGamesPort>(std::make_unique<TableRecorder>(calls));
  }
  // Puts the sub-message number in front of the body as one byte and sends both as message 184.
  // The cast also holds for numbers above 127 such as 198, because the byte's bits stay the same.
  void Send(uint8_t sub, const std::string& body = {}) {
    Dispatch(184, std::string(1, char(sub)) + body);
  }
  // Puts the scene into a running table game without going through the messages that start one.
  // The three fields belong together: the leave message is judged by the mode and by who is in
  // tableSeats.
  void RunTableGame(uint32_t game, std::vector<uint32_t> seats) {
    SceneCtrl->sceneMode = 3;
    SceneCtrl->miniGameNumber = game;
    SceneCtrl->tableSeats = std::move(seats);
  }

  Strings calls;
};

// Both false arguments make this the second player's table, so points arrive from the other side's
// view and turn into 91 minus the point. A move is piece, from, to and, only if something was
// taken, the captured piece.
TEST_F(GameTablesTest, TheSecondPlayersChessViewMirrorsTheMoveAndAShortMoveCapturesNothing) {
  Tmev_ChessMan& table = ChessTable.Create();
  table.timeSetting = 3;
  table.NewGame(false, false, 10, 20, 0);
  const uint8_t piece = 17;  // the other side's general
  // From 5 to 14 in the mover's view is 86 to 77 on this board. The capture byte is left out,
  // which must read as no capture and not as an error.
  Send(70, std::string{char(piece), char(5), char(14)});
  EXPECT_EQ(table.pieces[piece].point, 91 - 14);
  EXPECT_EQ(table.pieces[piece].marker, 1);
  EXPECT_TRUE(table.ownTurn);
  // Piece ids start at 1 and end at 32, so the whole set is checked: a missing fourth byte must
  // not mark some piece by accident.
  for (uint8_t id = 1; id <= 32; ++id) EXPECT_EQ(table.pieces[id].captured, 0) << int(id);
  // The same piece goes on from 14, where the first move left it, to 23, and the fourth byte names
  // piece 2 as taken.
  Send(70, std::string{char(17), char(14), char(23), char(2)});
  EXPECT_EQ(table.pieces[2].captured, 1);
  // A captured piece is also moved off the visible board, so the flag and the position have to
  // change together.
  EXPECT_EQ(table.pieces[2].x, -100);
  // NewGame got 10 and 20 as the two chip counts; the second player must read the second one as
  // his own.
  EXPECT_EQ(table.ownChips, 20) << "the own seat is the second";
}

// The result carries a player id and a code, and the notice depends on both: the own id with code
// 2 lights notice 1, the opponent with code 3 lights notice 6.
TEST_F(GameTablesTest, AResultOfTheOwnPlayerNotContinuingClearsTheContinueQuestion) {
  Tmev_ChessMan& table = ChessTable.Create();
  table.continuePrompt = true;
  Send(74, Bytes().I32(kOwnId).U8(2).str());
  EXPECT_TRUE(table.resultNotices[1]);
  EXPECT_STREQ(Tmev_ChessMan::kResultTexts[1], "你不愿意继续 即将离开游戏");
  EXPECT_FALSE(table.continuePrompt);
  EXPECT_TRUE(table.gameOver);
  // A later result replaces the earlier notice: index 1 has to go dark when index 6 lights, or two
  // texts would stand over each other.
  Send(74, Bytes().I32(kOpponent).U8(3).str());
  EXPECT_TRUE(table.resultNotices[6]);
  EXPECT_FALSE(table.resultNotices[1]);
}

// The argument is the time already used, so 0 shows the full setting of three minutes. 200000 is
// more than the setting holds, and the remainder is held at zero instead of turning negative.
TEST_F(GameTablesTest, ChessClocksNeverShowBelowZero) {
  Tmev_ChessMan& table = ChessTable.Create();
  table.timeSetting = 3;
  EXPECT_EQ(table.ClockText(0), "3分0秒");
  EXPECT_EQ(table.ClockText(200000), "0分0秒");
}

TEST_F(GameTablesTest, APlayerLeavingTheHallEndsTheGameOnlyWhenSeatedAtTheOwnTable) {
  AddMan(kOpponent, "Rival");
  RunTableGame(37, {uint32_t(kOwnId), uint32_t(kOpponent)});
  // 777 is not among the seats, so the message passes through without a notice and with the mode
  // still 3. This case has to come first, while the game is still running.
  Send(38, Bytes().U8(2).U8(5).I32(777).str());
  EXPECT_EQ(SceneCtrl->sceneMode, 3) << "an unseated player leaves the game alone";
  EXPECT_TRUE(TakeNotices().empty());
  // The same message with a seated id ends the game. Only the id differs from the call before, so
  // the seat list is what decides.
  Send(38, Bytes().U8(2).U8(5).I32(kOpponent).str());
  EXPECT_EQ(TakeNotices(), Strings{"对方已离开此局"});
}

// No mahjong table is created here. The handler must pass the six body bytes to the port unread:
// 05, then 600 as 58 02 00 00, then 02.
TEST_F(GameTablesTest, ATilePlayerLeavingIsToldEvenWithoutTheTable) {
  Send(198, Bytes().U8(5).I32(kOpponent).U8(2).str());
  EXPECT_EQ(calls, Strings{"ChessMjPlayerLeft 05 58 02 00 00 02"});
}

TEST_F(GameTablesTest, AGoStoneGoesColumnThenRowAndSeatByteZeroIsDropped) {
  // The message gives the row (3) before the column (5), while the port takes the column first.
  // Its seat byte counts from 1 and the port's seat from 0, so 1 becomes 0. The last two bytes are
  // the 30 seconds for that seat's clock.
  Send(101, Bytes().U8(1).U8(1).U8(3).U8(5).U16(30).str());
  EXPECT_EQ(calls, (Strings{"PlaceStone 0 5 3 1", "SetClock 0 30"}));
  calls.clear();
  // Seat byte 0 has no seat below it. The message fails before the stone and before the clock, so
  // neither call may be recorded.
  EXPECT_THROW(Send(101, Bytes().U8(0).U8(1).U8(3).U8(5).U16(30).str()), std::exception);
  EXPECT_TRUE(calls.empty());
  Send(107, "\x01");
  EXPECT_TRUE(calls.empty());
}

// Seats the own player second of four, so that seat numbers and screen positions differ and a
// mix-up of the two cannot pass unnoticed.
class MahjongTest : public GameTablesTest {
 protected:
  void SetUp() override {
    GameTablesTest::SetUp();
    MahjongTable.Create().InitTable({700, uint32_t(kOwnId), 701, 702}, kOwnId, 0, 15);
    // Empties the request list after the table is set up, so that a test compares only the
    // requests its own messages caused.
    TakeRequests();
  }
  // Looks the table up anew at each call, so a test goes through the current global and keeps no
  // pointer of its own.
  TTAL_Mj& Table() { return *MahjongTable; }
};

// Position 1 is the own place and the others follow in seat order: ((seat - own seat + 4) mod 4) +
// 1. With own seat 2, seat 1 gives (3 mod 4) + 1 = 4 and seat 3 gives 2.
TEST_F(MahjongTest, SeatsShowAroundTheOwnPlace) {
  EXPECT_EQ(Table().ownSeat, 2);
  EXPECT_EQ(Table().SeatToPosition(1), 4);
  EXPECT_EQ(Table().SeatToPosition(2), 1);
  EXPECT_EQ(Table().SeatToPosition(3), 2);
  EXPECT_EQ(Table().SeatToPosition(4), 3);
}

// Position p shows seat ((own seat - 1 + p - 1) mod 4) + 1 with its totals; only held players
// give their id and name.
TEST_F(MahjongTest, SeatRecordsFollowThePositionsAndNameTheHeldPlayers) {
  AddPlayer(700, "East");
  AddPlayer(701, "West");
  // The fixture set the table up before these players were listed, so it is set up again to pick
  // up their names. 702 stays unlisted on purpose.
  Table().InitTable({700, uint32_t(kOwnId), 701, 702}, kOwnId, 0, 15);
  EXPECT_EQ(Table().seats[4].name, "East") << "a new table fills its seat records";
  // Totals and scores are indexed by seat from 1 with slot 0 unused, while the seat records are
  // indexed by position. Position 1 therefore shows seat 2, with 12 and 22.
  Table().totals = {0, 11, 12, 13, 14};
  Table().scores = {0, 21, 22, 23, 24};
  Table().UpdateSeats();
  const struct {
    int32_t id;
    std::string name;
    int32_t total, score;
  } positions[] = {
      {kOwnId, "Me", 12, 22}, {701, "West", 13, 23}, {0, "", 14, 24}, {700, "East", 11, 21}};
  // The expected rows count from 0 and the positions from 1. The third row is the player who is
  // not held: his id is 0 and his name empty, but his total 14 and score 24 are still shown.
  for (uint8_t p = 1; p <= 4; ++p) {
    const MahjongSeat& seat = Table().seats[p];
    EXPECT_EQ(seat.id, positions[p - 1].id) << int(p);
    EXPECT_EQ(seat.name, positions[p - 1].name) << int(p);
    EXPECT_EQ(seat.total, positions[p - 1].total) << int(p);
    EXPECT_EQ(seat.score, positions[p - 1].score) << int(p);
  }
}

TEST_F(MahjongTest, ADrawnFlowerIsDeclaredAtOnceAndNeverKept) {
  // A known tile is set first, so that an overwrite by the flower would be visible.
  Table().drawnTile = 7;
  // Tile 45 goes straight out again as a request, whose last byte 2D is 45, and drawnTile stays 7.
  // The ordinary tile 12 below is kept instead.
  Send(58, Bytes().U8(1).U8(2).U8(45).str());
  EXPECT_EQ(TakeRequests(), Strings{"98 2B 03 00 02 2D"});
  EXPECT_EQ(Table().drawnTile, 7);
  Send(58, Bytes().U8(1).U8(2).U8(12).str());
  EXPECT_EQ(Table().drawnTile, 12);
}

TEST_F(MahjongTest, ADiscardNobodyCanClaimIsPassedAtOnce) {
  // Seat 3 discards while the own hand is empty, so no claim is possible and the pass goes out
  // without waiting for the player.
  Send(59, Bytes().U8(1).U8(3).U8(21).str());
  EXPECT_EQ(TakeRequests(), Strings{"98 34 03 00 02"});
  // The river holds a tile as two digits, the ones first: 21 is stored as 1 and 2.
  EXPECT_EQ(Table().river[0][0], 1);
  EXPECT_EQ(Table().river[0][1], 2);
  // Passing does not withdraw the tile: it stays on offer, since the other seats may still claim
  // it.
  EXPECT_TRUE(Table().discardOnOffer);
}

TEST_F(MahjongTest, ADrawnGameShowsItsNoticeAndPattern) {
  // Winner 0 means that nobody won.
  Send(54, Bytes().U8(0).str());
  EXPECT_EQ(Table().patterns, Strings{"37"});
  EXPECT_EQ(TakeNotices(), Strings{"流  局"});
  EXPECT_EQ(Table().state, TTAL_Mj::kDealOver);
  // The same draw of tile 45 is answered with a request while a deal is being played; here the
  // state alone holds it back.
  Send(58, Bytes().U8(1).U8(2).U8(45).str());
  EXPECT_TRUE(TakeRequests().empty()) << "draws after the deal's end are ignored";
}

// The message names the claimed tile 23 first, then 24 and 22 from the own hand. Only those two
// leave the hand, the meld is recorded under 22, and the claimed tile is shown between the others.
TEST_F(MahjongTest, AnOwnChowRecordsItsLowestTileAndTakesTheOtherTwo) {
  Table().AddToHand({24, 22, 5, 31});
  Table().AddToRiver(23);
  Send(60, Bytes().U8(1).U8(2).U8(23).U8(24).U8(22).str());
  ASSERT_EQ(Table().meldCount, 1);
  EXPECT_EQ(Table().meldKinds[0], 3);
  EXPECT_EQ(Table().meldTiles[0], 22);
  EXPECT_EQ(Table().hands[1], (Strings{"05", "31"}));
  EXPECT_EQ(Table().exposed[1], (Strings{"24", "23", "22"}));
  // Both digits of the first river place must be zero again for the place to count as empty.
  EXPECT_EQ(Table().river[0][0] + Table().river[0][1], 0) << "the claimed discard left the river";
}

TEST_F(MahjongTest, TheDealSortsTheHandAndOffsetsTheTotals) {
  Bytes deal;
  // The deal gives the dealer's id, two more fields, the four totals in seat order and then the
  // hand. 700 holds seat 1, so the dealer seat becomes 1. Each total is sent with 60000 added:
  // 59990 reads as -10.
  deal.I32(700).U8(1).I32(0).I32(59990).I32(60000).I32(60010).I32(60000);
  deal.U8(19).U8(3).U8(11);
  Send(52, deal.str());
  EXPECT_EQ(Table().dealerSeat, 1);
  EXPECT_EQ(Table().totals[1], -10);
  // Tiles are kept as two-digit texts, so 3 becomes "03" and text order agrees with number order.
  EXPECT_EQ(Table().hands[1], (Strings{"03", "11", "19"}));
}

TEST_F(MahjongTest, ASeatOutsideOneToFourIsMalformed) {
  EXPECT_THROW(Send(57, Bytes().U8(1).U8(5).U8(3).str()), std::exception);
}

// A total or score the value offset cannot be taken from drops the deal or the scores whole;
// the offset still reaches the lowest value it can.
TEST_F(MahjongTest, ValuesBelowTheOffsetDropTheDealAndTheScores) {
  // Builds four values in which one seat carries the tested number and the others 60000, which
  // reads as zero. Trying it in each seat shows that a late bad value drops the earlier good ones
  // too.
  const auto values = [](size_t seat, int32_t sent) {
    Bytes b;
    for (size_t k = 0; k < 4; ++k) b.I32(k == seat ? sent : 60000);
    return b.str();
  };
  const std::string deal = Bytes().I32(700).U8(1).I32(0).str();
  // Taking 60000 from these falls below the 32-bit range, by 60000 for the first and by just 1 for
  // the second.
  for (const int32_t sent : {INT32_MIN, INT32_MIN + 59999}) {
    for (size_t seat = 0; seat < 4; ++seat) {
      // The trailing byte is a tile, 19. An empty hand afterwards shows that the failure came
      // before any of the deal was applied.
      EXPECT_THROW(Send(52, deal + values(seat, sent) + "\x13"), RangeError) << seat;
      EXPECT_THROW(Send(64, values(seat, sent)), RangeError) << seat;
      EXPECT_EQ(Table().dealerSeat, 0) << seat;
      EXPECT_TRUE(Table().hands[1].empty()) << seat;
      EXPECT_EQ(Table().totals, (std::array<int32_t, 5>{})) << seat;
      EXPECT_EQ(Table().scores, (std::array<int32_t, 5>{})) << seat;
    }
  }
  // One more than the last refused value: INT32_MIN + 60000 less 60000 is exactly INT32_MIN, which
  // still fits. Value index 3 belongs to seat 4, as the table counts seats from 1.
  Send(64, values(3, INT32_MIN + 60000));
  EXPECT_EQ(Table().scores[4], INT32_MIN);
  Send(52, deal + values(0, INT32_MIN + 60000));
  EXPECT_EQ(Table().totals[1], INT32_MIN);
  EXPECT_EQ(Table().dealerSeat, 1);
}

// A kong added to a pong keeps the three shown tiles and puts the face-down entry (50 + the
// seat's position) after the first of them, for the own seat and for another.
TEST_F(MahjongTest, AKongAddedToAPongInsertsItsFaceDownEntry) {
  const struct {
    uint8_t seat;
    TileList before, after;
  } cases[] = {
      {2, {"05", "12", "12", "12"}, {"05", "12", "51", "12", "12"}},
      {3, {"12", "12", "12"}, {"12", "52", "12", "12"}},
      {4, {"12", "13", "12"}, {"12", "13", "12"}},  // no pair: nothing goes in
  };
  for (const auto& c : cases) {
    // A reference into the table, so what the handler does to the shown tiles is read back through
    // the same name. Seat 2 is position 1 and gets entry 51, seat 3 is position 2 and gets 52.
    TileList& shown = Table().exposed[Table().SeatToPosition(c.seat)];
    shown = c.before;
    // The entry goes in only where two equal tiles lie side by side. For seat 4 the two 12s are
    // split by the 13, so its list must come back unchanged.
    Send(63, Bytes().U8(c.seat).U8(12).U8(7).str());
    EXPECT_EQ(shown, c.after) << int(c.seat);
  }
}

// The own last discard is the tile the own seat put out, until another seat discards.
TEST_F(MahjongTest, AnotherSeatsDiscardClearsTheOwnLastDiscard) {
  // The discarded 21 has to be in the hand first, since seat 2 in the next message is the own
  // seat.
  Table().AddToHand({21, 5});
  Send(59, Bytes().U8(1).U8(2).U8(21).str());
  EXPECT_EQ(Table().ownLastDiscard, 21);
  EXPECT_EQ(Table().tileOnOffer, 21);
  // tileOnOffer follows whoever discarded last and becomes 33, while the own last discard falls
  // back to 0.
  Send(59, Bytes().U8(1).U8(3).U8(33).str());
  EXPECT_EQ(Table().ownLastDiscard, 0);
  EXPECT_EQ(Table().tileOnOffer, 33);
}

// A deal after the next game was asked for starts the game's stopwatch afresh; a deal without
// it keeps the running one.
TEST_F(MahjongTest, ANewGamesDealRestartsTheGameStopwatch) {
  // The fake clock must stand before the stopwatch is started, so that the start and the later
  // reading come from the same source.
  FakeClock clock;
  Table().gameWatch = NqvTime();
  clock.Advance(5000);
  // The selection is only a marker: it is filled before each message so that its emptying can be
  // seen.
  Table().chowSelection = {"11"};
  Bytes deal;
  deal.I32(700).U8(1).I32(0).I32(60000).I32(60000).I32(60000).I32(60000);
  Send(52, deal.str());
  EXPECT_GE(Table().gameWatch.Elapsed(), 5000u) << "no next game was asked for";
  EXPECT_TRUE(Table().chowSelection.empty()) << "the deal empties the pending options";
  Table().chowSelection = {"11"};
  Send(53, Bytes().U8(3).U8(0).str());
  EXPECT_TRUE(Table().chowSelection.empty()) << "so does a flower replacement";
  // The restart flag is what separates this deal from the first one; the finished state shows that
  // the deal also brings the table back to playing.
  Table().restartPending = true;
  Table().state = TTAL_Mj::kDealOver;
  Send(52, deal.str());
  // The clock has not moved since the 5000 were added, so a smaller reading can only come from a
  // new start.
  EXPECT_LT(Table().gameWatch.Elapsed(), 5000u);
  EXPECT_EQ(Table().state, TTAL_Mj::kPlaying);
  EXPECT_FALSE(Table().restartPending);
}

// An own draw marks the fresh draw; another seat's draw takes the drawn tile and the draw on
// show, and leaves the win button as it was.
TEST_F(MahjongTest, DrawsSetTheFreshDrawAndClearTheShownDraw) {
  // The own draw names its tile. Another seat's draw, further down, ends after the seat byte, and
  // the handler must not expect a tile there.
  Send(58, Bytes().U8(1).U8(2).U8(12).str());
  EXPECT_TRUE(Table().freshDraw);
  Table().drawShown = true;
  Table().buttons[TTAL_Mj::kWin] = true;
  Send(58, Bytes().U8(1).U8(3).str());
  // 0 stands for no drawn tile; the 12 from the own draw must not outlive the next seat's turn.
  EXPECT_EQ(Table().drawnTile, 0);
  EXPECT_FALSE(Table().drawShown);
  EXPECT_TRUE(Table().buttons[TTAL_Mj::kWin]);
}

// The end of a game hides the arrow with its own state and places it at the own view; a winner
// seat past four is malformed.
TEST_F(MahjongTest, TheGameEndHidesTheArrowAtTheOwnView) {
  // A pong announced at position 3 is set up first, so that both the state and the position have
  // something to be changed from.
  Table().announce = TTAL_Mj::kAnnouncePong;
  Table().announcePosition = 3;
  Send(54, Bytes().U8(0).str());
  EXPECT_EQ(Table().announce, TTAL_Mj::kAnnounceDealEnd);
  EXPECT_EQ(Table().announcePosition, 1);
  // A marker in place of the real patterns: if the failing message cleared or filled the list
  // before checking the winner, it would be gone.
  Table().patterns = {"x"};
  EXPECT_THROW(Send(54, Bytes().U8(5).str()), std::exception);
  EXPECT_EQ(Table().patterns, Strings{"x"}) << "nothing changed before the winner was read";
}

TEST_F(GameTablesTest, AChessMoveOffTheBoardIsDroppedWithoutTouchingIt) {
  Tmev_ChessMan& table = ChessTable.Create();
  // The first player's board is not mirrored, so the points in the moves are the ones on the
  // table.
  table.NewGame(true, true, 0, 0, 0);
  // A copy of the whole table by value; a reference would follow each change and prove nothing.
  const Tmev_ChessMan before = table;
  // Each move breaks one bound: piece 33 of 32, start point 0, target 91 of 90, and captured piece
  // 40. The last has a valid move in front of it, so the capture byte must be checked before the
  // piece is moved.
  for (const std::string& move :
       {std::string{char(33), char(1), char(2)}, std::string{char(1), char(0), char(2)},
        std::string{char(1), char(86), char(91)},
        std::string{char(1), char(86), char(77), char(40)}}) {
    EXPECT_THROW(Send(70, move), std::exception);
  }
  EXPECT_EQ(table.pieces[1].point, before.pieces[1].point);
  EXPECT_EQ(table.points[86].side, before.points[86].side);
  EXPECT_EQ(table.lastMoved, before.lastMoved);
}

}  // namespace
