// The five-in-a-row table (game 39): two players at a hall table put stones on a 19 x 19 board;
// the client finds a five through each new stone, reports its own and the server names the
// winner. Each move has the table's seconds per move.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/globals.h"
#include "games/board/gobang_five.h"
#include "games/board/sgame_widgets.h"

class Twb_Mem8bit;
struct HostedGameTable;

// The question kinds the box hands back.
enum GoBangQuestion : int32_t {
  kGoBangAskResign = 1,
  kGoBangAskDraw = 2,
  kGoBangAskAgain = 3,
  kGoBangAskLeft = 4,
  kGoBangAskDrawAnswer = 12,
};

// End states by seat.
enum GoBangEnd : uint8_t {
  kGoBangEndNone = 0,
  kGoBangEndResigned = 1,
  kGoBangEndDraw = 2,
  kGoBangEndAgain = 3,
  kGoBangEndTimeOut = 4,
};

struct GoBangPointRecord {
  uint8_t stone = 0;
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  int32_t stoneX = 0, stoneY = 0;
  uint8_t shown = 1;
};

// One side's texts; the own side is drawn at the bottom.
struct GoBangPanel {
  std::string name, label, points, stones, secondsLeft;
  std::unique_ptr<Twb_Mem8bit> portrait;
};

class TB_GoBang {
 public:
  TB_GoBang();
  ~TB_GoBang();

  void Draw();
  void MouseDown(int32_t button, int32_t shift, int32_t x, int32_t y);

  void NewGame(uint8_t starter, int32_t firstPoints, int32_t secondPoints);
  void PlaceStone(uint8_t seat, uint8_t column, uint8_t row, uint8_t colour);
  void SetClock(uint8_t seat, uint16_t secondsUsed);
  void GameWon(uint8_t seat);
  void HandleRequest(std::string_view payload);
  void ShowResult();
  void AnswerQuestion(bool answer, int32_t kind);
  void AskResign();
  void AskDraw();
  void TimeUp(int32_t seat);

  uint8_t drawRequests = 0;
  uint8_t ownSeat = 0;
  uint8_t ownColour = 1;
  std::array<int32_t, 2> stonesPlaced{};
  std::array<uint8_t, 2> endState{};
  std::array<TB_Timer, 2> moveTimers;
  uint8_t resultPending = 0;
  uint32_t resultMark = 0;
  uint16_t resultDelay = 3000;
  uint8_t winner = 0;
  std::vector<std::unique_ptr<TB_Timer>> blinkTimers;
  std::unique_ptr<Twb_Mem8bit> boardPicture, selPicture, stonePicture, statusFrame;
  TB_SGameImage lastMoveMarker;
  TB_SGameBtn resignButton, drawButton;
  TB_SGameLabel turnLabel;
  std::array<std::array<GoBangPointRecord, kGoBangSize>, kGoBangSize> points{};
  uint8_t active = 0;
  std::array<GoBangPanel, 2> panels;  // by seat
  std::array<bool, 4> hover{};        // own portrait, opponent portrait, own points, opponent's

  GoBangStones Stones() const;

 private:
  void AddBlink(int32_t column, int32_t row);
  void TickBlinks();
  void SetTurn(uint8_t seat);
  void CountMove(uint8_t seat);
  void SetActive(bool flag);
  void ResetPanels();
  void LoadPortraits();
  void ShowDelayedResult();
  void Ask(const std::string& text, uint8_t layout, int32_t kind);
  uint32_t FullTime() const;
  GoBangPointRecord* PointAt(int32_t x, int32_t y);
  // Drawing (gobang_paint.cpp).
  void DrawBoard();
  void DrawStones();
  void DrawHoverMarker();
  void DrawPanels();
  void DrawHints();
  void UpdateHover();
};

inline Global<TB_GoBang> GoBangTable;
// The tables' one question box; each table makes it anew.
inline Global<TB_SGameMsgForm> GoBangQuestionBox;

// 184.198 with game kind 4: [kind][player id:4][reason:1], whether or not a game exists.
void GoBangPlayerLeft(std::string_view payload);

// Registers the maker of game 39.
void RegisterGoBangGame(HostedGameTable& games);
