// The Chinese-chess table's model: the start board in both views, the screen places of the
// points, the opponent's moves, the results and the clocks.
#include "games/board/chess_table.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// The first seat's start points of the two generals, pieces 1 and 17.
constexpr uint8_t kFirstGeneralPoint = 86, kSecondGeneralPoint = 5;

int OccupiedPoints(const Tmev_ChessMan& table) {
  int count = 0;
  for (uint8_t p = 1; p <= Tmev_ChessMan::kPoints; ++p) count += table.points[p].side != 0;
  return count;
}

TEST(ChessTableTest, PointsLieOnTheNineColumnsAndTenRows) {
  const struct {
    uint8_t point;
    int32_t x, y;
  } cases[] = {{1, 269, 6},    {9, 650, 6},    {10, 269, 51},
               {45, 650, 194}, {46, 269, 244}, {90, 650, 434}};
  // The cases sit where rows begin and end: 9 closes the first row and 10 opens the second, so
  // point p lies in column (p - 1) % 9 and row (p - 1) / 9. The rows are not evenly spaced: 51 - 6
  // is 45, but 244 - 194 is 50.
  for (const auto& c : cases) {
    EXPECT_EQ(Tmev_ChessMan::PointX(c.point), c.x) << int(c.point);
    EXPECT_EQ(Tmev_ChessMan::PointY(c.point), c.y) << int(c.point);
  }
}

// The first seat sees the board as sent; the second sees every point p at 91 - p.
TEST(ChessTableTest, ANewTableSetsUpAFreshBoardInTheSeatsView) {
  for (const bool first : {true, false}) {
    SCOPED_TRACE(first ? "first seat" : "second seat");
    Tmev_ChessMan table;
    table.points[45].side = 1;  // left over from an earlier game
    table.pieces[3].captured = 1;
    table.Create(first, 7, 5000);
    EXPECT_EQ(table.sideOne, first);
    EXPECT_EQ(table.ownTurn, first);
    EXPECT_EQ(table.timeSetting, 7);
    EXPECT_EQ(table.ownClockStart, 5000u);
    EXPECT_EQ(table.opponentClockStart, 5000u);
    // Sixteen pieces a side; the extra one put on point 45 would make 33 if Create set up the
    // pieces without clearing the points first.
    EXPECT_EQ(OccupiedPoints(table), 32);
    EXPECT_EQ(table.points[45].side, 0);
    EXPECT_EQ(table.pieces[3].captured, 0);

    // Piece numbers and sides stay with the pieces in both views; only the points are mirrored.
    // With 91 - 86 = 5 the two generals swap places, so the second seat sees piece 1 at 5, in the
    // top row, and its own piece 17 at 86.
    const uint8_t ownGeneral = first ? kFirstGeneralPoint : uint8_t(91 - kFirstGeneralPoint);
    const uint8_t otherGeneral = first ? kSecondGeneralPoint : uint8_t(91 - kSecondGeneralPoint);
    EXPECT_EQ(table.pieces[1].point, ownGeneral);
    EXPECT_EQ(table.pieces[17].point, otherGeneral);
    EXPECT_EQ(table.points[ownGeneral].side, 1);
    EXPECT_EQ(table.points[ownGeneral].general, 1);
    EXPECT_EQ(table.points[otherGeneral].side, 2);
    EXPECT_EQ(table.points[otherGeneral].general, 1);
    int generals = 0;
    for (uint8_t p = 1; p <= Tmev_ChessMan::kPoints; ++p) generals += table.points[p].general;
    EXPECT_EQ(generals, 2);
    // The placement is held twice, by piece and by point, and both must agree for each id. The
    // stored screen rectangle follows from the point as well.
    for (uint8_t id = 1; id <= Tmev_ChessMan::kPieces; ++id) {
      const ChessPiece& piece = table.pieces[id];
      EXPECT_EQ(table.points[piece.point].side, id <= 16 ? 1 : 2) << int(id);
      EXPECT_EQ(piece.x, Tmev_ChessMan::PointX(piece.point));
      EXPECT_EQ(piece.y, Tmev_ChessMan::PointY(piece.point));
      EXPECT_EQ(piece.left, piece.x);
      EXPECT_EQ(piece.top, piece.y);
      EXPECT_EQ(piece.right, piece.x + Tmev_ChessMan::kPieceWidth);
      EXPECT_EQ(piece.bottom, piece.y + Tmev_ChessMan::kPieceHeight);
    }
  }
}

TEST(ChessTableTest, AnOpponentMoveCarriesThePointMovesTheMarkerAndCaptures) {
  Tmev_ChessMan table;
  table.Create(true, 5, 0);
  // Create gave the own seat the turn; it is taken away here so that the check below shows the
  // opponent's move handing it back.
  table.ownTurn = false;
  table.pieces[1].marker = 1;  // the last moved piece of a new table is piece 1
  // The second side's general steps from 5 to 14.
  table.OpponentMove(17, 5, 14, 0);
  // Point 14 is 5 + 9, one row down in the same column. The side and the general flag have to
  // travel together with the piece.
  EXPECT_EQ(table.points[14].side, 2);
  EXPECT_EQ(table.points[14].general, 1);
  EXPECT_EQ(table.points[5].side, 0);
  EXPECT_EQ(table.points[5].general, 0);
  EXPECT_EQ(table.pieces[17].point, 14);
  EXPECT_EQ(table.pieces[17].right, Tmev_ChessMan::PointX(14) + Tmev_ChessMan::kPieceWidth);
  // One piece at a time holds the marker: the move takes it from the piece in lastMoved, here 1,
  // and records 17 there for the next move.
  EXPECT_EQ(table.pieces[17].marker, 1);
  EXPECT_EQ(table.pieces[1].marker, 0);
  EXPECT_EQ(table.lastMoved, 17);
  EXPECT_TRUE(table.ownTurn);

  // A capture: the marker passes on, the captured piece leaves the board.
  table.OpponentMove(18, 4, 86, 1);
  EXPECT_EQ(table.pieces[17].marker, 0);
  EXPECT_EQ(table.pieces[18].marker, 1);
  EXPECT_EQ(table.points[86].side, 2);
  // Piece 1, a general, stood on 86, but piece 18 is not one, so the flag must come from the mover
  // and not stay from the piece that was taken.
  EXPECT_EQ(table.points[86].general, 0);
  EXPECT_EQ(table.pieces[1].captured, 1);
  // Point 0 lies outside 1 to kPoints, so a captured piece claims no place on the board.
  EXPECT_EQ(table.pieces[1].point, 0);
  EXPECT_EQ(table.pieces[1].x, -100);
  EXPECT_EQ(table.pieces[1].y, -100);

  // The last piece's marker passes on as well.
  table.OpponentMove(32, 36, 27, 0);
  table.OpponentMove(31, 34, 25, 0);
  EXPECT_EQ(table.pieces[32].marker, 0);
  EXPECT_EQ(table.pieces[31].marker, 1);
}

TEST(ChessTableTest, AResultNoticeIsTheOwnOrTheOpponentsByCode) {
  for (uint8_t code = 0; code <= 5; ++code) {
    for (const bool own : {true, false}) {
      Tmev_ChessMan table;
      table.continuePrompt = true;
      table.drawAccepted = true;
      table.resultNotices[7] = true;
      table.GameResult(600, code, own, 1234);
      EXPECT_TRUE(table.gameOver);
      EXPECT_EQ(table.resultId, 600);
      EXPECT_EQ(table.resultCode, code);
      EXPECT_EQ(table.resultTime, 1234u);
      EXPECT_FALSE(table.drawAccepted);
      EXPECT_EQ(table.continuePrompt, code != 2) << int(code);
      for (size_t k = 0; k < table.resultNotices.size(); ++k) {
        // Notices 0 to 3 are the own results and 4 to 7 the opponent's: code 3 lights 3 - 1 = 2
        // for the own side and 3 - 1 + 4 = 6 for the opponent. Codes 0 and 5 light none.
        const bool shown = code >= 1 && code <= 4 && k == size_t(code - 1 + (own ? 0 : 4));
        EXPECT_EQ(table.resultNotices[k], shown) << int(code) << (own ? " own " : " other ") << k;
      }
    }
  }
}

// [first used seconds][first moves][second used seconds][second moves]: the own seat's side is
// the own clock; the frozen text shows the side that is not moving.
TEST(ChessTableTest, ClocksFollowTheOwnSideAndFreezeTheWaitingOne) {
  const struct {
    bool sideOne, ownTurn;
    uint32_t ownStart, opponentStart;
    uint8_t ownMoves, opponentMoves;
    const char* frozen;
  } cases[] = {
      {true, true, 90000, 40000, 3, 4, "1分0秒"},
      {true, false, 90000, 40000, 3, 4, "1分50秒"},
      {false, true, 40000, 90000, 4, 3, "1分50秒"},
      {false, false, 40000, 90000, 4, 3, "1分0秒"},
  };
  for (const auto& c : cases) {
    Tmev_ChessMan table;
    table.timeSetting = 2;
    table.sideOne = c.sideOne;
    table.ownTurn = c.ownTurn;
    // The clocks are kept as start times, so the used seconds are taken off the current time:
    // 100000 - 10 * 1000 = 90000 for the first side, 100000 - 60 * 1000 = 40000 for the second. Of
    // the 2 minutes set, the first has 110 seconds left and the second 60.
    table.SetClocks(10, 3, 60, 4, 100000);
    EXPECT_EQ(table.ownClockStart, c.ownStart) << c.sideOne << c.ownTurn;
    EXPECT_EQ(table.opponentClockStart, c.opponentStart);
    EXPECT_EQ(table.ownMoves, c.ownMoves);
    EXPECT_EQ(table.opponentMoves, c.opponentMoves);
    EXPECT_EQ(table.frozenClockText, c.frozen) << c.sideOne << c.ownTurn;
  }
  Tmev_ChessMan table;
  table.timeSetting = 10;
  // Ten minutes are 600000 ms; 61000 used leaves 539 seconds, or 8:59. The time left is rounded
  // down: 599999 leaves 1 ms and shows 0 seconds.
  EXPECT_EQ(table.ClockText(61000), "8分59秒");
  EXPECT_EQ(table.ClockText(599999), "0分0秒");
  EXPECT_EQ(table.ClockText(599000), "0分1秒");
}

TEST(ChessTableTest, ANewGameClearsTheLastGameAndGivesTheChipsBySeat) {
  for (const bool ownSeatFirst : {true, false}) {
    Tmev_ChessMan table;
    table.Create(true, 5, 0);
    // These calls leave a captured piece, a moved marker, notice 6 and gameOver behind, and the
    // lines after them set further flags, so a field that NewGame kept would show up below.
    table.OpponentMove(17, 5, 14, 1);
    table.GameResult(600, 3, false, 10);
    table.ownMoves = table.opponentMoves = 9;
    table.lastCaptured = 4;
    table.drawOfferPrompt = table.continuePrompt = table.checkMark = table.lostNotice = true;
    table.drawRefused = true;
    table.NewGame(false, ownSeatFirst, 100, 200, 777);
    // The chips go by seat and not by who moves first: the own player moves second in both runs,
    // yet gets 100 or 200.
    EXPECT_EQ(table.ownChips, ownSeatFirst ? 100 : 200);
    EXPECT_EQ(table.opponentChips, ownSeatFirst ? 200 : 100);
    EXPECT_FALSE(table.sideOne) << "the own player does not move first";
    EXPECT_FALSE(table.ownTurn);
    EXPECT_EQ(table.ownClockStart, 777u);
    EXPECT_EQ(table.opponentClockStart, 777u);
    EXPECT_EQ(table.ownMoves, 0);
    EXPECT_EQ(table.opponentMoves, 0);
    EXPECT_EQ(table.lastCaptured, 0);
    EXPECT_EQ(table.lastMoved, 1);
    EXPECT_FALSE(table.gameOver || table.drawOfferPrompt || table.continuePrompt ||
                 table.checkMark || table.lostNotice || table.drawAccepted || table.drawRefused);
    for (const bool notice : table.resultNotices) EXPECT_FALSE(notice);
    EXPECT_EQ(table.pieces[1].captured, 0);
    EXPECT_EQ(table.pieces[1].point, 91 - kFirstGeneralPoint)
        << "the board in the second mover's view";
    EXPECT_EQ(OccupiedPoints(table), 32);
  }
}

}  // namespace
