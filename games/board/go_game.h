// The Go table of the amusement hall (game 36): the 19 x 19 board two seated players share.
// The client judges nothing: it lets the player to move mark an empty point other than the ko
// point the server named, and shows what the server reports (stones, captures, passes, the
// requests and answers of resigning, draw and abort, time-outs and the result).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/globals.h"
#include "games/board/sgame_widgets.h"

class Twb_Mem8bit;
class Twb_MenuHandler;
struct HostedGameTable;

inline constexpr int32_t kGoBoardSize = 19;

struct TB_GoPoint {
  uint8_t stone = 0;  // 0 empty, else the colour 1 or 2
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  int32_t stoneX = 0, stoneY = 0;
};

struct TB_GoPanelItem {
  std::string text;
  int32_t x = 0, y = 0, w = 0, h = 0;
};

// The items of a side panel, in the order the panel keeps them.
enum TB_GoPanelSlot : uint8_t {
  kGoName,
  kGoLabel,
  kGoPoints,
  kGoMoves,
  kGoClock,
  kGoCaptures,
  kGoPortrait
};
using TB_GoPanel = std::array<TB_GoPanelItem, 7>;

// End states by seat.
enum TB_GoEnd : uint8_t {
  kGoEndNone = 0,
  kGoEndResigned = 1,
  kGoEndDraw = 2,
  kGoEndPassed = 3,
  kGoEndAbort = 4,
  kGoEndAgain = 5,
  kGoEndTimeOut = 6,
  kGoEnd181 = 7
};

class TB_GoGame {
 public:
  // Builds the game for the scene controller's table and shows the win conditions.
  TB_GoGame();
  ~TB_GoGame();

  // The server's operations (message 184, sub-codes 100 to 106). The ones taking a body throw
  // RangeError, with nothing changed, for a body that is cut short or names a point or seat
  // outside the table.
  void NewGame(uint8_t starter, int32_t seat0Points, int32_t seat1Points);
  void PlaceStone(uint8_t seat, uint8_t column, uint8_t row, uint8_t colour);
  void SetClock(uint8_t seat, uint16_t secondsUsed);
  void RemoveCaptured(std::string_view pairs);
  void OpponentPass(uint8_t passerSeatPlusOne);
  void HandleRequest(std::string_view body);
  void ShowResult();
  void SetKoPoint(std::string_view body);

  // The question box's answer: 1 the left button or a click on a box without buttons.
  void AnswerQuestion(bool answer, int32_t kind);
  void AskResign();
  void AskDraw();
  void AskPass();
  void AskAbort();

  // Counts the clocks down and draws the frame. May end the game (an answer from the question
  // box): nothing of the game is touched after the box is drawn.
  void Draw(Twb_MenuHandler& handler);
  // A press at the screen point; only the left button (0) acts.
  void MouseDown(int32_t button, int32_t x, int32_t y);

  uint8_t drawRequests = 0, abortRequests = 0;
  uint8_t ownSeat = 0, ownColour = 0;
  std::array<int32_t, 2> captures{}, movesLeft{};
  std::array<uint8_t, 2> endState{}, toMove{};
  std::array<int32_t, 2> clock{};
  std::array<uint32_t, 2> clockMark{};
  std::array<std::array<TB_GoPoint, kGoBoardSize>, kGoBoardSize> points{};  // [column][row]
  bool active = false;
  bool koSet = false;
  uint8_t koColumn = 0, koRow = 0;
  std::array<TB_GoPanel, 2> panels{};  // 0 the own side (bottom), 1 the opponent's (top)
  std::array<bool, 4> hover{};  // own portrait, opponent portrait, own points, opponent points

  std::unique_ptr<Twb_Mem8bit> board, marker, stones, statusFrame;
  std::array<std::unique_ptr<Twb_Mem8bit>, 2> portraits;
  TB_SGameImage lastMove;
  std::array<std::unique_ptr<TB_SGameBtn>, 4> buttons;  // resign, draw, pass, abort
  TB_SGameLabel turnLabel;

 private:
  TB_GoPanel& PanelOf(uint8_t seat) { return panels[seat == ownSeat ? 0 : 1]; }
  void Ask(const std::string& text, uint8_t buttonSet, int32_t kind);
  void SetTurn(uint8_t seat);
  void CountMove(uint8_t seat);
  void ResetPanels();
  void LoadPortraits();
  void RewriteClockText(uint8_t seat);
  void TickClocks();
  void ClearEndStates() { endState = {}; }
  void DrawBoard(Twb_MenuHandler& handler);
  void DrawStones();
  void DrawPanels();
  void DrawHints(Twb_MenuHandler& handler);
};

inline Global<TB_GoGame> GoGame;
// The question box every question of a table game goes through; each table makes a new one.
inline Global<TB_SGameMsgForm> SGameMsgBox;

// Message 184.198 for Go: [kind][player id:4][reason]. Logs the player's leaving whether or not
// a game exists; with a game the table is left and the game ends.
void GoPlayerLeft(std::string_view body);
// The clock text: minutes without padding, seconds with two digits (5:07).
std::string GoClockText(int32_t milliseconds);
// Half of a sum that is not negative, a half rounded to even (the markers' centring).
int32_t GoHalfToEven(int32_t twice);
// Registers the maker of game 36.
void RegisterGoGame(HostedGameTable& games);
