// Tmev_ChessMan, the Chinese-chess table's model as the server's family-184 reports change it:
// the board of 90 points, the 32 pieces with their screen places, the turn, the clocks, the
// prompts and notices and the result. The table's screen and the move rules come with the
// board games; the scene controller holds the table while its game runs.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/globals.h"

struct ChessPoint {
  uint8_t side = 0;  // 0 empty, 1 or 2
  uint8_t general = 0;
};

struct ChessPiece {
  uint8_t captured = 0;
  uint8_t dragging = 0;
  uint8_t marker = 0;
  uint8_t point = 0;  // 0 once captured
  int32_t x = 0, y = 0;
  int32_t left = 0, top = 0, right = 0, bottom = 0;
};

class Tmev_ChessMan {
 public:
  static constexpr int32_t kPoints = 90, kPieces = 32;
  static constexpr int32_t kPieceWidth = 43, kPieceHeight = 47;
  // The eight result notices: the own player's results 1-4, then the opponent's.
  static constexpr const char* kResultTexts[8] = {
      "你不合法移动将被认定输了这盘棋",   "你不愿意继续 即将离开游戏",
      "你已认输 被认定输了这盘棋",        "你时间到未完成出手数 被认定输了这盘棋",
      "对方不合法移动将被认定输了这盘棋", "对方不愿意继续 即将离开游戏",
      "对方已认输 这盘棋你赢了喔!",       "对方时间到未完成出手数 这盘棋你赢了喔!"};

  // Sets the table up with the time setting: the player of the first seat moves first.
  void Create(bool ownSeatFirst, uint8_t timeSetting, uint32_t now);
  // Common point p as this player sees it.
  uint8_t MirrorPoint(uint8_t p) const { return sideOne ? p : uint8_t(91 - p); }
  // The screen corner of a point (1..90) in the own view.
  static int32_t PointX(uint8_t point);
  static int32_t PointY(uint8_t point);

  // The server's reports.
  void OpponentMove(uint8_t piece, uint8_t from, uint8_t to, uint8_t captured);
  void GameResult(int32_t playerId, uint8_t code, bool ownPlayer, uint32_t now);
  void SetClocks(uint16_t firstUsed, uint8_t firstMoves, uint16_t secondUsed, uint8_t secondMoves,
                 uint32_t now);
  void NewGame(bool ownMovesFirst, bool ownSeatFirst, int32_t firstChips, int32_t secondChips,
               uint32_t now);
  // The clock text of used milliseconds against the limit: minutes "分" seconds "秒".
  std::string ClockText(int64_t usedMs) const;

  bool sideOne = false;
  bool ownTurn = false;
  uint8_t timeSetting = 0;                       // minutes for 10 moves
  std::array<ChessPoint, kPoints + 1> points{};  // 1..90
  std::array<ChessPiece, kPieces + 1> pieces{};  // 1..32
  uint8_t lastMoved = 1;
  uint8_t lastCaptured = 0;
  uint32_t ownClockStart = 0, opponentClockStart = 0;
  uint8_t ownMoves = 0, opponentMoves = 0;
  std::string frozenClockText;
  bool gameOver = false;
  int32_t resultId = 0;
  uint8_t resultCode = 0;
  uint32_t resultTime = 0;
  bool drawOfferPrompt = false;
  bool continuePrompt = false;
  bool checkMark = false;
  bool lostNotice = false;
  bool drawAccepted = false, drawRefused = false;
  uint32_t drawNoticeTime = 0;
  std::array<bool, 8> resultNotices{};
  int32_t ownChips = 0, opponentChips = 0;

 private:
  void PlacePiece(uint8_t piece, uint8_t point);
  void SetUpBoard();
};

inline Global<Tmev_ChessMan> ChessTable;
