/*
 * Runs the player's side of a go table for two seats, numbered 0 and 1. Server messages place
 * stones, remove captures, set the clocks and mark how a game ended; clicks and answered questions
 * send requests back. Captures and the ko point are not worked out here but taken from those
 * messages. NewGame sets the seat, colour and clocks the other methods rely on. A question carries
 * a kind through the message box, and AnswerQuestion acts on it. Leaving the table destroys the
 * game, so nothing may use it afterwards.
 */
#include "games/board/go_game.h"

#include <cstdio>
#include <string>

#include "base/errors.h"
#include "base/file_log.h"
#include "games/board/wex_game_parts.h"
#include "games/host/game_pictures.h"
#include "gfx/simplified_chinese.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "net/requests_table_games.h"
#include "ui/kit_clock.h"
#include "ui/ports/chat_port.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/services/table_leaving.h"

namespace {

constexpr int32_t kGoMovesPerPeriod = 25;
constexpr int32_t kGoMsPerMinute = 60000;
// Question kinds the box hands back.
constexpr int32_t kGoAskNone = 0, kGoAskResign = 1, kGoAskDraw = 2, kGoAskPass = 3, kGoAskAbort = 4,
                  kGoAskAgain = 5, kGoAskLeft = 6, kGoAskDrawAnswer = 12, kGoAskAbortAnswer = 14;
// Button sets of the box.
constexpr uint8_t kGoNoButtons = 0, kGoTwoButtons = 1, kGoOneButton = 2;
// Request kinds of 152.82 and 184.104.
constexpr uint8_t kGoReqResign = 1, kGoReqDraw = 2, kGoReqAbort = 3, kGoReqTimeOut = 4,
                  kGoReqLeave = 5, kGoReqOpponentLeft = 6, kGoReq181 = 7;

constexpr const char* kGoWinConditions = "胜利条件\r1.食子数大于对手\r或\r2.已方总棋子数>180";
constexpr const char* kGoAgain = "是否再玩一局？";
constexpr const char* kGoRefusedGoOn = "对方不答应，游戏继续。";

// One side button: its picture names, its top edge and the method a click calls.
struct GoButtonDef {
  const char* traditional;
  const char* simplified;
  uint16_t y;
  void (TB_GoGame::*ask)();
};
constexpr GoButtonDef kGoButtons[4] = {
    {"chess3", "chess3s", 147, &TB_GoGame::AskResign},
    {"chess2", "chess2s", 195, &TB_GoGame::AskDraw},
    {"BWHand", "BWHands", 243, &TB_GoGame::AskPass},
    {"BWStop", "BWStops", 291, &TB_GoGame::AskAbort},
};

// Panel rectangles by item: the own side (bottom) and the opponent's (top).
struct GoPanelRect {
  int32_t x, y, w, h;
};
// The first index is the side on screen, 0 for the own panel, not the seat; the second is the
// panel item, so the order of the rows must match the item constants.
constexpr GoPanelRect kGoPanelRects[2][7] = {
    {{709, 362, 80, 16},
     {712, 403, 80, 16},
     {711, 361, 75, 20},
     {705, 345, 80, 16},
     {742, 345, 80, 16},
     {712, 457, 80, 16},
     {718, 389, 65, 64}},
    {{709, 11, 80, 16},
     {712, 43, 80, 16},
     {711, 17, 75, 20},
     {705, 125, 80, 16},
     {742, 125, 80, 16},
     {712, 109, 80, 16},
     {718, 37, 65, 64}},
};

// Own result texts by the own end state, then the opponent's.
struct GoResultText {
  uint8_t state;
  const char* text;
};
constexpr GoResultText kGoOwnResults[] = {
    {kGoEndResigned, "你输了！是否再玩一局？"},
    {kGoEndDraw, "对方愿意和局 是否愿意继续下一局"},
    {kGoEndAbort, "对方答应中止。是否再玩一局？"},
    {kGoEndTimeOut, "时间到！你输了！是否再玩一局？"},
    {kGoEnd181, "你的子已到181颗，你赢了！是否再玩一局？"},
};
constexpr GoResultText kGoOpponentResults[] = {
    {kGoEndResigned, "对方认输了 是否愿意继续下一局"},
    {kGoEndDraw, "是否再玩一局？"},
    {kGoEndAbort, "是否再玩一局？"},
    {kGoEndTimeOut, "对方时间到！你赢了！是否再玩一局？"},
    {kGoEnd181, "对方的子已到181颗，你输了！是否再玩一局？"},
};

// Null means the state has no text; ShowResult then asks nothing for that seat.
const char* GoResultTextOf(const GoResultText* table, size_t n, uint8_t state) {
  for (size_t i = 0; i < n; ++i)
    if (table[i].state == state) return table[i].text;
  return nullptr;
}

// The scene holds the setting in minutes: 10 becomes 600000 ms. Without a scene the clocks start
// at 0.
int32_t GoTimeSettingMs() {
  return SceneCtrl ? int32_t(SceneCtrl->clockSetting1) * kGoMsPerMinute : 0;
}

void GoNotice(const std::string& text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

// The seat byte of a server message: 1 or 2.
uint8_t GoSeatOfByte(uint8_t seatPlusOne) {
  if (seatPlusOne < 1 || seatPlusOne > 2) throw RangeError("go seat byte outside 1-2");
  return uint8_t(seatPlusOne - 1);
}

void CheckGoPoint(uint8_t column, uint8_t row) {
  if (column >= kGoBoardSize || row >= kGoBoardSize) throw RangeError("go point outside the board");
}

// The leave pair and the end of the game; the game is gone when this returns.
void LeaveGoTableAndEnd() {
  // The request has to go out before EndMiniGame takes the game down.
  SendLeaveTablePair();
  if (SceneCtrl) SceneCtrl->EndMiniGame();
}

}  // namespace

// Minutes and two-digit seconds, with part seconds cut off: 125000 ms gives "2:05".
std::string GoClockText(int32_t milliseconds) {
  char text[24];
  std::snprintf(text, sizeof text, "%d:%.2d", milliseconds / kGoMsPerMinute,
                milliseconds % kGoMsPerMinute / 1000);
  return text;
}

// Halves a doubled value of 0 or more and rounds a half to the even neighbour: 5 gives 2, 7 gives
// 4, 6 gives 3.
int32_t GoHalfToEven(int32_t twice) {
  const int32_t down = twice / 2;
  return (twice & 1) && (down & 1) ? down + 1 : down;
}

TB_GoGame::TB_GoGame() : lastMove(nullptr, {}) {
  SGameMsgBox.Create();
  const auto archive = OpenOptionalArchive("pic\\VornGame4.mrg");
  board = LoadGameSprite(archive.get(), "BWBG1");
  marker = LoadGameSprite(archive.get(), "BWSel");
  stones = LoadGameSprite(archive.get(), "BWChess");
  // A missing stone picture counts as size 0, so the points still get usable positions.
  const int32_t stoneW = stones ? stones->Width : 0, stoneH = stones ? stones->Height : 0;
  for (int32_t c = 0; c < kGoBoardSize; ++c) {
    for (int32_t r = 0; r < kGoBoardSize; ++r) {
      TB_GoPoint& p = points[c][r];
      // Cells are 21 pixels square from (285, 45): column 3, row 2 covers x 348 to 369 and y 87 to
      // 108. The right and bottom edges belong to the next cell.
      p = {0, 285 + 21 * c, 45 + 21 * r, 306 + 21 * c, 66 + 21 * r, 0, 0};
      // A quarter of the picture's width but half its height is taken off, which centres a stone
      // half as wide as the whole picture.
      p.stoneX = int32_t((p.left + p.right) / 2.0 - stoneW / 4.0);
      p.stoneY = int32_t((p.top + p.bottom) / 2.0 - stoneH / 2.0);
    }
  }
  lastMove.Picture8 = LoadGameSprite(archive.get(), "BWSel");
  lastMove.SetBounds(0, 0, 24, 24);
  lastMove.Visible = false;
  const auto wex = OpenOptionalArchive("pic\\WexGame.mrg");
  const bool simplified = IsSimplifiedChinese(0);
  for (size_t i = 0; i < buttons.size(); ++i) {
    const GoButtonDef& def = kGoButtons[i];
    buttons[i] =
        std::make_unique<TB_SGameBtn>(wex.get(), simplified ? def.simplified : def.traditional);
    buttons[i]->SetBounds(705, def.y, 86, 48);
    // Binds the method pointer by value, so each button calls its own question on this game.
    buttons[i]->OnClick = [this, ask = def.ask](TShiftState, int32_t) { (this->*ask)(); };
  }
  turnLabel.Text = "该你啦";
  turnLabel.SetBounds(458, 450, 86, 48);
  turnLabel.FontColor = 0x07FF;
  turnLabel.SetBlinking(true);
  turnLabel.SetVisible(false);
  active = true;
  Ask(kGoWinConditions, kGoOneButton, kGoAskNone);
}

TB_GoGame::~TB_GoGame() = default;

// Plain notices use kGoAskNone and get no callback, so closing them never reaches AnswerQuestion.
void TB_GoGame::Ask(const std::string& text, uint8_t buttonSet, int32_t kind) {
  if (!SGameMsgBox) return;
  std::function<void(bool, int32_t)> answer;
  if (kind != kGoAskNone) answer = [this](bool yes, int32_t k) { AnswerQuestion(yes, k); };
  SGameMsgBox->Show(text, buttonSet, kind, std::move(answer));
}

// Resets everything kept from the last game. The order matters: the own seat must be known before
// colours and panels, and the clocks must be set before ResetPanels prints them.
void TB_GoGame::NewGame(uint8_t starter, int32_t seat0Points, int32_t seat1Points) {
  active = true;
  turnLabel.SetVisible(false);
  lastMove.Visible = false;
  drawRequests = abortRequests = 0;
  koSet = false;
  koColumn = koRow = 0;
  // One reading of the time serves both seats, so their marks start equal.
  const uint32_t now = MainLoopClock;
  for (uint8_t seat = 0; seat < 2; ++seat) {
    if (SceneCtrl && seat < SceneCtrl->tableSeats.size() &&
        SceneCtrl->tableSeats[seat] == uint32_t(OwnRoleId()))
      ownSeat = seat;
    movesLeft[seat] = kGoMovesPerPeriod;
    captures[seat] = 0;
    clockMark[seat] = now;
    clock[seat] = GoTimeSettingMs();
    endState[seat] = kGoEndNone;
  }
  // The starting seat plays colour 1: with starter 2, seat 1 gets colour 1 and moves first.
  if (starter == 1) {
    ownColour = ownSeat == 0 ? 1 : 2;
    SetTurn(0);
  } else if (starter == 2) {
    ownColour = ownSeat == 0 ? 2 : 1;
    SetTurn(1);
  } else {
    WriteClientLog("go: a new game's starter outside 1-2 dropped; nobody has the turn");
  }
  for (auto& column : points)
    for (TB_GoPoint& p : column) p.stone = 0;
  // Clears the score texts and sets default names, so it must run before the scores are written
  // and LoadPortraits fills in the real names.
  ResetPanels();
  panels[ownSeat == 0 ? 0 : 1][kGoPoints].text = std::to_string(seat0Points);
  panels[ownSeat == 1 ? 0 : 1][kGoPoints].text = std::to_string(seat1Points);
  LoadPortraits();
}

// Shows the turn label for the own seat but never hides it; the own move, the own pass and a new
// game do that. The fresh mark keeps the time the seat spent waiting from being charged to it.
void TB_GoGame::SetTurn(uint8_t seat) {
  if (seat == ownSeat) turnLabel.SetVisible(true);
  toMove[seat] = 1;
  toMove[1 - seat] = 0;
  clockMark[seat] = MainLoopClock;
}

// Checks every argument before changing anything. A click of the player has already put the stone
// on the board, so the same stone coming in here just overwrites it; the move is counted here, not
// in MouseDown.
void TB_GoGame::PlaceStone(uint8_t seat, uint8_t column, uint8_t row, uint8_t colour) {
  if (seat > 1) throw RangeError("go stone of a seat outside the table");
  CheckGoPoint(column, row);
  if (colour < 1 || colour > 2) throw RangeError("go stone of a colour other than 1 and 2");
  // A ko point holds for one move only, so any new stone lifts it.
  koSet = false;
  const TB_GoPoint& p = points[column][row];
  const int32_t w = marker ? marker->Width : 0, h = marker ? marker->Height : 0;
  // Centres the marker on the cell: with a 24-pixel marker on edges 348 and 369, half of 693 is
  // 346.5, which becomes 346.
  lastMove.X = uint16_t(GoHalfToEven(p.left + p.right - w));
  lastMove.Y = uint16_t(GoHalfToEven(p.top + p.bottom - h));
  lastMove.Visible = true;
  points[column][row].stone = colour;
  CountMove(seat);
}

void TB_GoGame::CountMove(uint8_t seat) {
  // After the last move of a period the count goes from 1 straight back to 25, so it never shows
  // 0.
  movesLeft[seat] = movesLeft[seat] == 1 ? kGoMovesPerPeriod : movesLeft[seat] - 1;
  PanelOf(seat)[kGoMoves].text = std::to_string(movesLeft[seat]) + "手";
  SetTurn(uint8_t(1 - seat));
}

void TB_GoGame::SetClock(uint8_t seat, uint16_t secondsUsed) {
  if (seat > 1) throw RangeError("go clock of a seat outside the table");
  // The message gives time used, not time left: 90 seconds used of 10 minutes leaves 510000 ms,
  // shown as "8:30".
  clock[seat] = GoTimeSettingMs() - int32_t(secondsUsed) * 1000;
  RewriteClockText(seat);
}

void TB_GoGame::RewriteClockText(uint8_t seat) {
  PanelOf(seat)[kGoClock].text = GoClockText(clock[seat]);
}

// The list is column and row bytes in turn. All pairs are checked in a first pass, so a bad one
// throws before any stone is removed.
void TB_GoGame::RemoveCaptured(std::string_view pairs) {
  if (pairs.size() % 2 != 0) throw RangeError("go capture list with an odd trailing byte");
  for (size_t i = 0; i < pairs.size(); i += 2)
    CheckGoPoint(uint8_t(pairs[i]), uint8_t(pairs[i + 1]));
  for (size_t i = 0; i < pairs.size(); i += 2) {
    TB_GoPoint& p = points[uint8_t(pairs[i])][uint8_t(pairs[i + 1])];
    // A captured stone counts for the seat that did not own it, so the colour must be read before
    // the point is cleared.
    ++captures[p.stone == ownColour ? 1 - ownSeat : ownSeat];
    p.stone = 0;
  }
  for (uint8_t seat = 0; seat < 2; ++seat)
    PanelOf(seat)[kGoCaptures].text = "食子:" + std::to_string(captures[seat]);
}

// Handles a pass of either seat, but only the opponent's brings up a notice. The turn changes
// without CountMove, so a pass uses up none of the period's moves.
void TB_GoGame::OpponentPass(uint8_t passerSeatPlusOne) {
  const uint8_t passer = GoSeatOfByte(passerSeatPlusOne);
  koSet = false;
  if (passer != ownSeat) Ask("对方放弃这一手", kGoOneButton, kGoAskNone);
  SetTurn(uint8_t(1 - passer));
}

// Has to follow the stone it belongs to, because PlaceStone lifts the ko. A bad body is logged and
// dropped, not thrown, and leaves an earlier ko point as it was.
void TB_GoGame::SetKoPoint(std::string_view body) {
  if (body.size() < 2 || uint8_t(body[0]) >= kGoBoardSize || uint8_t(body[1]) >= kGoBoardSize) {
    WriteClientLog("go: a short or off-board ko point dropped");
    return;
  }
  koSet = true;
  koColumn = uint8_t(body[0]);
  koRow = uint8_t(body[1]);
}

void TB_GoGame::HandleRequest(std::string_view body) {
  if (body.size() < 2) throw RangeError("go request cut short");
  const uint8_t seat = GoSeatOfByte(uint8_t(body[0]));
  const uint8_t kind = uint8_t(body[1]);
  // The answer byte is optional; 0 stands for a message without one.
  const uint8_t answer = body.size() > 2 ? uint8_t(body[2]) : 0;
  switch (kind) {
    case kGoReqResign:
      endState[seat] = kGoEndResigned;
      active = false;
      return;
    case kGoReqDraw:
    case kGoReqAbort: {
      // The own request coming back needs no reaction; AnswerQuestion has already noted it.
      if (seat == ownSeat) return;
      const bool draw = kind == kGoReqDraw;
      // If the own seat has the same request open, this message is the opponent's answer to it: 1
      // agrees and stops play, 2 refuses. Otherwise it is a new request, and the player is asked.
      if (endState[ownSeat] == (draw ? kGoEndDraw : kGoEndAbort)) {
        if (answer == 1) active = false;
        if (answer == 2) Ask(kGoRefusedGoOn, kGoOneButton, kGoAskNone);
        return;
      }
      ClearEndStates();
      endState[seat] = draw ? kGoEndDraw : kGoEndAbort;
      if (draw) return Ask("要求和局...，同意吗？", kGoTwoButtons, kGoAskDrawAnswer);
      return Ask("对方要求中止，同意吗？", kGoTwoButtons, kGoAskAbortAnswer);
    }
    case kGoReqTimeOut:
    case kGoReq181:
      ClearEndStates();
      endState[seat] = kind == kGoReqTimeOut ? kGoEndTimeOut : kGoEnd181;
      active = false;
      return;
    case kGoReqLeave:
      // The game no longer exists after this call, so the method must return at once.
      return LeaveGoTableAndEnd();
    case kGoReqOpponentLeft:
      // The leave pair goes out once, when the player acknowledges.
      active = false;
      return Ask("对方已离开此局", kGoOneButton, kGoAskLeft);
    default:
      return;
  }
}

// Looks up the end state of both seats, since the reason can sit on either side: a resignation by
// the opponent is found only in the second table.
void TB_GoGame::ShowResult() {
  active = false;
  const uint8_t other = uint8_t(1 - ownSeat);
  if (const char* text = GoResultTextOf(kGoOwnResults, std::size(kGoOwnResults), endState[ownSeat]))
    Ask(text, kGoTwoButtons, kGoAskAgain);
  if (const char* text =
          GoResultTextOf(kGoOpponentResults, std::size(kGoOpponentResults), endState[other]))
    Ask(text, kGoTwoButtons, kGoAskAgain);
}

// Acts on the kind that Ask gave the box. The rematch and the replies to the opponent send
// something for a no as well; for all other kinds a no ends here without effect.
void TB_GoGame::AnswerQuestion(bool answer, int32_t kind) {
  TableGameRequests* sender = TableGameSender();
  if (kind == kGoAskAgain) {
    if (!answer) {
      if (sender) sender->SendGoAgain(2);
      return LeaveGoTableAndEnd();
    }
    if (sender) sender->SendGoAgain(1);
    endState[ownSeat] = kGoEndAgain;
    active = false;
    return;
  }
  if (kind == kGoAskDrawAnswer || kind == kGoAskAbortAnswer) {
    if (sender)
      sender->SendGoRequest(kind == kGoAskDrawAnswer ? kGoReqDraw : kGoReqAbort, answer ? 1 : 2);
    if (answer) Ask(kGoAgain, kGoTwoButtons, kGoAskAgain);
    return;
  }
  if (kind < kGoAskResign || kind > kGoAskLeft || kind == kGoAskAgain || !answer) return;
  // The kind is stored unchanged as the end state, so kGoAskDraw and kGoAskAbort must have the
  // same values as kGoEndDraw and kGoEndAbort, or HandleRequest would take the opponent's answer
  // for a new request.
  endState[ownSeat] = uint8_t(kind);
  switch (kind) {
    case kGoAskResign:
      active = false;
      if (sender) sender->SendGoRequest(kGoReqResign, 0);
      return;
    case kGoAskDraw:
      // Counted on the confirmed request, not on the question, so a player who backs out loses
      // none of the three tries.
      ++drawRequests;
      if (sender) sender->SendGoRequest(kGoReqDraw, 0);
      return;
    case kGoAskPass:
      koSet = false;
      // The turn itself moves to the other seat in OpponentPass.
      if (sender) sender->SendGoPass();
      turnLabel.SetVisible(false);
      return;
    case kGoAskAbort:
      ++abortRequests;
      if (sender) sender->SendGoRequest(kGoReqAbort, 0);
      return;
    default:  // the opponent left, acknowledged
      return LeaveGoTableAndEnd();
  }
}

void TB_GoGame::AskResign() {
  if (!active) return;
  ClearEndStates();
  Ask("确定要认输？", kGoTwoButtons, kGoAskResign);
}

void TB_GoGame::AskDraw() {
  if (!active) return;
  // Three confirmed requests are allowed in a game; the fourth try gets only this notice. AskAbort
  // keeps its own count in the same way.
  if (drawRequests >= 3) return Ask("求和的次数已超过三次，无法再使用", kGoNoButtons, kGoAskNone);
  ClearEndStates();
  Ask("确定要求和？", kGoTwoButtons, kGoAskDraw);
}

void TB_GoGame::AskPass() {
  if (!active || !toMove[ownSeat]) return;
  ClearEndStates();
  Ask("确定要放弃这一手？", kGoTwoButtons, kGoAskPass);
}

void TB_GoGame::AskAbort() {
  if (!active) return;
  if (abortRequests >= 3) return Ask("中断的次数已超过三次，无法再使用", kGoNoButtons, kGoAskNone);
  ClearEndStates();
  Ask("确定要中止？", kGoTwoButtons, kGoAskAbort);
}

// Charges the time since the last mark to the seat to move and then moves the mark, so no span is
// charged twice: 5000 ms left and 40 ms gone leaves 4960.
void TB_GoGame::TickClocks() {
  if (!active) return;
  const uint32_t now = MainLoopClock;
  for (uint8_t seat = 0; seat < 2; ++seat) {
    // A mark later than now would make the unsigned difference wrap to a huge time and end the
    // game.
    if (!toMove[seat] || now < clockMark[seat]) continue;
    const int32_t elapsed = int32_t(now - clockMark[seat]);
    if (elapsed > clock[seat]) {
      clock[seat] = 0;
      // Each player reports only the own time-out. The opponent's clock merely stops at 0 here,
      // and the end of the game comes through HandleRequest.
      if (seat == ownSeat && movesLeft[seat] != 0) {
        ClearEndStates();
        endState[ownSeat] = kGoEndTimeOut;
        if (TableGameRequests* sender = TableGameSender()) sender->SendGoRequest(kGoReqTimeOut, 0);
        active = false;
        toMove[ownSeat] = 0;
      }
    } else {
      clock[seat] -= elapsed;
    }
    RewriteClockText(seat);
    clockMark[seat] = now;
  }
}

// Looks at the side buttons first, then the box, then the board; while the box is visible, a click
// cannot reach the board beneath it.
void TB_GoGame::MouseDown(int32_t button, int32_t x, int32_t y) {
  if (button != 0) return;
  for (auto& b : buttons) {
    if (MouseOver == b.get()) return b->Press(0, x, y);
  }
  if (SGameMsgBox) {
    TB_SGameMsgForm& box = *SGameMsgBox;
    if (MouseOver == &box.OkButton) return box.OkButton.Press(0, x, y);
    if (MouseOver == &box.CancelButton) return box.CancelButton.Press(0, x, y);
    if (MouseOver == &box) return box.ClickNoButtons();
    if (box.Visible) return;
  }
  if (!active || !toMove[ownSeat]) return;
  for (uint8_t c = 0; c < kGoBoardSize; ++c) {
    for (uint8_t r = 0; r < kGoBoardSize; ++r) {
      TB_GoPoint& p = points[c][r];
      if (p.stone != 0 || x < p.left || x >= p.right || y < p.top || y >= p.bottom) continue;
      // Refuses the click before anything is sent; the turn stays with the player, who can pick
      // another point.
      if (koSet && c == koColumn && r == koRow) return GoNotice("此点为打劫点，下一手才能下");
      p.stone = ownColour;
      // The stone shows at once, without waiting for the server. The request takes the row before
      // the column, the reverse of the order used for points.
      if (TableGameRequests* sender = TableGameSender()) sender->SendGoMove(ownColour, r, c);
      koSet = false;
      // Ends the own turn locally, so a second click cannot place another stone before the server
      // answers.
      toMove[ownSeat] = 0;
      turnLabel.SetVisible(false);
      return;
    }
  }
}

void TB_GoGame::ResetPanels() {
  for (uint8_t seat = 0; seat < 2; ++seat) {
    TB_GoPanel& panel = PanelOf(seat);
    panel[kGoMoves].text = std::to_string(kGoMovesPerPeriod) + "手";
    panel[kGoClock].text = GoClockText(clock[seat]);
    panel[kGoCaptures].text = "食子:0";
    panel[kGoLabel].text = "目前积分";
    panel[kGoPoints].text.clear();
  }
  // Default names, which stay if LoadPortraits finds no role or no opponent.
  panels[0][kGoName].text = "我方";
  panels[1][kGoName].text = "对方";
  for (size_t side = 0; side < 2; ++side) {
    for (size_t item = 0; item < 7; ++item) {
      const GoPanelRect& r = kGoPanelRects[side][item];
      panels[side][item].x = r.x;
      panels[side][item].y = r.y;
      panels[side][item].w = r.w;
      panels[side][item].h = r.h;
    }
  }
  // The label sits one pixel further right in the panel of seat 1.
  PanelOf(1)[kGoLabel].x = 713;
}

void TB_GoGame::LoadPortraits() {
  const auto wex = OpenOptionalArchive("pic\\WexGame.mrg");
  statusFrame = LoadGameSprite(wex.get(), "F_status");
  const auto portrait = [&](int32_t figure) {
    const std::string name = WexPortraitEntry(FigurePortrait(figure));
    // A figure without a portrait entry leaves the picture null instead of looking up an empty
    // name.
    return name.empty() ? nullptr : LoadGameSprite(wex.get(), name);
  };
  if (wb_Role1) {
    panels[0][kGoName].text = wb_Role1->GetName();
    portraits[0] = portrait(wb_Role1->roleKind);
  }
  portraits[1].reset();  // not the last game's opponent
  // The own side is complete by now, so a missing opponent costs only the upper panel's name and
  // portrait.
  if (!SceneCtrl || SceneCtrl->tableSeats.size() < 2 || !PlayerManager) return;
  const int32_t other = int32_t(SceneCtrl->tableSeats[1 - ownSeat]);
  const Twb_Player* player = PlayerManager->GetPlayer(PlayerManager->GetIndexById(other));
  if (!player) return;
  panels[1][kGoName].text = GetPlayerName(*player);
  portraits[1] = portrait(player->roleKind);
}

void GoPlayerLeft(std::string_view body) {
  if (body.size() < 6) throw RangeError("go player-left cut short");
  // The id sits in bytes 1 to 4, lowest first: 10 27 00 00 in hex is 10000. The widening to
  // unsigned before the shifts keeps the top byte out of the sign bit of an int.
  const int32_t id = int32_t(uint32_t(uint8_t(body[1])) | uint32_t(uint8_t(body[2])) << 8 |
                             uint32_t(uint8_t(body[3])) << 16 | uint32_t(uint8_t(body[4])) << 24);
  const uint8_t reason = uint8_t(body[5]);
  std::string name;
  // The name is copied out of the panel, and the notice given, while the game still exists; the
  // last line ends it.
  if (GoGame) name = GoGame->panels[id == OwnRoleId() ? 0 : 1][kGoName].text;
  NoticeTablePlayerLeft(name, id, reason);
  if (GoGame) LeaveGoTableAndEnd();
}
