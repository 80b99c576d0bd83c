/*
 * Keeps a Chinese-chess table's board, clocks and result in step with the server's reports. Points
 * arrive in the first mover's numbering and pass through MirrorPoint, so the player who moves
 * second sees the board turned by 180 degrees. The occupancy in points and the places in pieces
 * describe one position and must change together. Both setup paths assign sideOne before
 * SetUpBoard, which mirrors by it.
 */
#include "games/board/chess_table.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int32_t kColumnX[9] = {269, 316, 363, 411, 460, 507, 553, 603, 650};
constexpr int32_t kRowY[10] = {6, 51, 96, 145, 194, 244, 290, 337, 387, 434};
// The start points of pieces 1..32 in the first mover's view.
constexpr uint8_t kStartPoints[33] = {0,  86, 85, 87, 84, 88, 82, 90, 83, 89, 65,
                                      71, 55, 57, 59, 61, 63, 5,  4,  6,  3,  7,
                                      1,  9,  2,  8,  20, 26, 28, 30, 32, 34, 36};
constexpr uint8_t kFirstGeneral = 1, kSecondGeneral = 17;
constexpr int32_t kOffBoard = -100;
constexpr int64_t kMinuteMs = 60000;

}  // namespace

// Points run row by row, nine to a row, from 1 at the top left: 86 gives column 85 % 9 = 4 and row
// 85 / 9 = 9, so (460, 434). Point 0 would index below the tables.
int32_t Tmev_ChessMan::PointX(uint8_t point) {
  return kColumnX[(point - 1) % 9];
}

int32_t Tmev_ChessMan::PointY(uint8_t point) {
  return kRowY[(point - 1) / 9];
}

void Tmev_ChessMan::Create(bool ownSeatFirst, uint8_t setting, uint32_t now) {
  sideOne = ownTurn = ownSeatFirst;
  timeSetting = setting;
  ownClockStart = opponentClockStart = now;
  SetUpBoard();
}

void Tmev_ChessMan::PlacePiece(uint8_t piece, uint8_t point) {
  ChessPiece& p = pieces[piece];
  p.point = point;
  p.x = PointX(point);
  p.y = PointY(point);
  p.left = p.x;
  p.top = p.y;
  p.right = p.x + kPieceWidth;
  p.bottom = p.y + kPieceHeight;
}

void Tmev_ChessMan::SetUpBoard() {
  points.fill(ChessPoint{});
  for (uint8_t id = 1; id <= kPieces; ++id) {
    pieces[id] = ChessPiece{};
    const uint8_t point = MirrorPoint(kStartPoints[id]);
    PlacePiece(id, point);
    points[point].side = id <= 16 ? 1 : 2;
    points[point].general = id == kFirstGeneral || id == kSecondGeneral;
  }
}

void Tmev_ChessMan::OpponentMove(uint8_t piece, uint8_t from, uint8_t to, uint8_t captured) {
  from = MirrorPoint(from);
  to = MirrorPoint(to);
  // The copy overwrites a captured piece's entry at the target, so the capture below only has to
  // clear the piece itself.
  points[to] = points[from];
  points[from] = ChessPoint{};
  if (lastMoved >= 1 && lastMoved <= kPieces) pieces[lastMoved].marker = 0;
  pieces[piece].marker = 1;
  PlacePiece(piece, to);
  lastMoved = piece;
  if (captured != 0) {
    pieces[captured] = ChessPiece{};
    pieces[captured].captured = 1;
    pieces[captured].x = pieces[captured].y = kOffBoard;
  }
  ownTurn = true;
}

void Tmev_ChessMan::GameResult(int32_t playerId, uint8_t code, bool ownPlayer, uint32_t now) {
  gameOver = true;
  resultId = playerId;
  resultCode = code;
  resultTime = now;
  resultNotices.fill(false);
  drawAccepted = false;
  // Code 3 for the opponent raises notice 3 - 1 + 4 = 6; a code outside 1..4 raises none.
  if (code >= 1 && code <= 4) resultNotices[size_t(code - 1 + (ownPlayer ? 0 : 4))] = true;
  if (code == 2) continuePrompt = false;
}

void Tmev_ChessMan::SetClocks(uint16_t firstUsed, uint8_t firstMoves, uint16_t secondUsed,
                              uint8_t secondMoves, uint32_t now) {
  const uint16_t ownUsed = sideOne ? firstUsed : secondUsed;
  const uint16_t opponentUsed = sideOne ? secondUsed : firstUsed;
  // The starts are dated back so that now minus start yields the used time; unsigned wrap-around
  // keeps this right even when now is smaller than that span.
  ownClockStart = now - uint32_t(ownUsed) * 1000;
  opponentClockStart = now - uint32_t(opponentUsed) * 1000;
  ownMoves = sideOne ? firstMoves : secondMoves;
  opponentMoves = sideOne ? secondMoves : firstMoves;
  // The frozen text belongs to the side that is not to move.
  frozenClockText = ClockText(int64_t(ownTurn ? opponentUsed : ownUsed) * 1000);
}

void Tmev_ChessMan::NewGame(bool ownMovesFirst, bool ownSeatFirst, int32_t firstChips,
                            int32_t secondChips, uint32_t now) {
  ownClockStart = opponentClockStart = now;
  ownMoves = opponentMoves = 0;
  lastCaptured = 0;
  lastMoved = 1;
  gameOver = drawOfferPrompt = continuePrompt = checkMark = lostNotice = false;
  drawAccepted = drawRefused = false;
  resultNotices.fill(false);
  // Chips go by seat but sideOne by who moves first, since the caller passes the two separately.
  ownChips = ownSeatFirst ? firstChips : secondChips;
  opponentChips = ownSeatFirst ? secondChips : firstChips;
  sideOne = ownTurn = ownMovesFirst;
  SetUpBoard();
}

std::string Tmev_ChessMan::ClockText(int64_t usedMs) const {
  // With a setting of 10, 75 used seconds leave 525000 ms, shown as 8 minutes 45 seconds; overrun
  // time stays at zero.
  const int64_t remaining = std::max<int64_t>(0, int64_t(timeSetting) * kMinuteMs - usedMs);
  char text[32];
  std::snprintf(text, sizeof text, "%d分%d秒", int(remaining / kMinuteMs),
                int((remaining / 1000) % 60));
  return text;
}
