/*
 * Runs a five-in-a-row table: it turns clicks and server messages into stones, clocks, panel texts
 * and questions. An own move enters through MouseDown, which places, sends and tests it at once;
 * the opponent's enters through PlaceStone. SetTurn keeps one of the two move timers running, and
 * the own timer running is what lets a click place a stone. Questions leave through Ask and return
 * through AnswerQuestion, which may end the game and free the table. The end states by seat link
 * requests, answers and ShowResult, and NewGame resets all of this before play.
 */
#include "games/board/gobang_table.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "base/file_log.h"
#include "games/board/wex_game_parts.h"
#include "games/host/game_pictures.h"
#include "gfx/text_setting.h"
#include "gfx/wb_file.h"
#include "net/requests_table_games.h"
#include "ui/kit_clock.h"
#include "ui/ports/chat_port.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/services/table_leaving.h"

namespace {

// Column c covers x from 285 + 21c up to, but not including, 21 more: column 18 spans 663 to 684.
constexpr int32_t kGoBangPointLeft = 285, kGoBangPointTop = 45, kGoBangPointStep = 21;
constexpr uint32_t kGoBangBlinkHundredths = 500;
constexpr uint8_t kGoBangResign = 1, kGoBangDraw = 2, kGoBangTimeOut = 3;
constexpr uint8_t kGoBangMaxDraws = 3;

std::string GoBangStonesText(int32_t count) {
  char text[32];
  std::snprintf(text, sizeof text, "材%d手", count);
  return text;
}

[[gnu::format(printf, 1, 2)]] void GoBangLog(const char* format, ...) {
  char line[160];
  va_list args;
  va_start(args, format);
  // Cuts a longer line to 159 characters and a terminator, so the buffer cannot overflow.
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  WriteClientLog(line);
}

// Null when there is no player manager or the id is not in its list; callers must test for it.
const Twb_Player* GoBangKnownPlayer(int32_t id) {
  if (!PlayerManager) return nullptr;
  const int32_t index = PlayerManager->GetIndexById(id);
  return index < 0 ? nullptr : PlayerManager->GetPlayer(index);
}

}  // namespace

TB_GoBang::TB_GoBang()
    : lastMoveMarker(nullptr, {}),
      resignButton(OpenOptionalArchive("pic\\WexGame.mrg").get(),
                   TraditionalTextSetting == 1 ? "chess3" : "chess3s"),
      drawButton(OpenOptionalArchive("pic\\WexGame.mrg").get(),
                 TraditionalTextSetting == 1 ? "chess2" : "chess2s") {
  // Replacing the box drops a question left open by an earlier table together with its answer
  // procedure.
  GoBangQuestionBox.Free();
  GoBangQuestionBox.Create();
  for (int32_t seat = 0; seat < 2; ++seat) {
    // The tag is the seat, which TimeUp needs to tell the own clock from the opponent's.
    moveTimers[seat].Tag = seat;
    moveTimers[seat].OnExpire = [this](int32_t tag) { TimeUp(tag); };
  }
  const auto archive = OpenOptionalArchive("pic\\VornGame4.mrg");
  boardPicture = LoadGameSprite(archive.get(), "BWBG2");
  selPicture = LoadGameSprite(archive.get(), "BWSel");
  stonePicture = LoadGameSprite(archive.get(), "BWChess");
  lastMoveMarker.Picture8 = LoadGameSprite(archive.get(), "BWSel");
  lastMoveMarker.SetBounds(0, 0, 24, 24);
  lastMoveMarker.Visible = false;
  const double stoneW = stonePicture ? stonePicture->Width : 0;
  const double stoneH = stonePicture ? stonePicture->Height : 0;
  for (int32_t c = 0; c < kGoBangSize; ++c) {
    for (int32_t r = 0; r < kGoBangSize; ++r) {
      GoBangPointRecord& p = points[c][r];
      p.left = kGoBangPointLeft + kGoBangPointStep * c;
      p.top = kGoBangPointTop + kGoBangPointStep * r;
      p.right = p.left + kGoBangPointStep;
      p.bottom = p.top + kGoBangPointStep;
      // The sheet holds two stones, so a quarter of its width is half a stone: with a sheet 48
      // wide, column 0 gives 295.5 - 12 = 283.5, cut to 283.
      p.stoneX = int32_t((p.left + p.right) / 2.0 - stoneW / 4);
      p.stoneY = int32_t((p.top + p.bottom) / 2.0 - stoneH / 2);
    }
  }
  resignButton.SetBounds(705, 186, 86, 48);
  drawButton.SetBounds(705, 250, 86, 48);
  resignButton.OnClick = [this](TShiftState, int32_t) { AskResign(); };
  drawButton.OnClick = [this](TShiftState, int32_t) { AskDraw(); };
  turnLabel.Text = "该你啦";
  turnLabel.SetBounds(719, 235, 86, 48);
  turnLabel.FontColor = 0x07FF;
  turnLabel.SetBlinking(true);
  turnLabel.SetVisible(false);
}

TB_GoBang::~TB_GoBang() = default;

// Copies the colours alone, so a stone hidden by its blink still counts in the five test.
GoBangStones TB_GoBang::Stones() const {
  GoBangStones stones{};
  for (size_t c = 0; c < stones.size(); ++c)
    std::transform(points[c].begin(), points[c].end(), stones[c].begin(),
                   [](const GoBangPointRecord& p) { return p.stone; });
  return stones;
}

// The scene's setting is in seconds and the timers count hundredths: 30 gives 3000. Without a
// scene controller the time is 0.
uint32_t TB_GoBang::FullTime() const {
  return SceneCtrl ? uint32_t(SceneCtrl->clockSetting1) * 100 : 0;
}

void TB_GoBang::SetActive(bool flag) {
  active = flag ? 1 : 0;
  // An ended game's clocks stand still, so that no time-out follows a resign or a five.
  if (!flag) {
    moveTimers[0].SetRunning(false);
    moveTimers[1].SetRunning(false);
  }
}

void TB_GoBang::NewGame(uint8_t starter, int32_t firstPoints, int32_t secondPoints) {
  if (starter != 1 && starter != 2) {
    GoBangLog("five-in-a-row: new game with starter %d dropped", starter);
    return;
  }
  SetActive(true);
  resultPending = 0;
  drawRequests = 0;
  // Without a scene controller, or when the first seat holds another id, the own seat is 1. The
  // colour, the turn and the portraits below depend on it, so it is settled before them.
  const bool firstSeated = SceneCtrl && !SceneCtrl->tableSeats.empty() &&
                           SceneCtrl->tableSeats[0] == uint32_t(OwnRoleId());
  ownSeat = firstSeated ? 0 : 1;
  stonesPlaced = {};
  endState = {};
  // Old blinks must go before the points are reset, or they would go on hiding points of the new
  // board.
  blinkTimers.clear();
  turnLabel.SetVisible(false);
  lastMoveMarker.Visible = false;
  for (auto& column : points) {
    for (GoBangPointRecord& p : column) {
      p.stone = 0;
      p.shown = 1;
    }
  }
  for (TB_Timer& timer : moveTimers) timer.SetStart(FullTime());
  // The starting seat has colour 1: with starter 2, seat 1 gets colour 1 and seat 0 gets colour 2.
  ownColour = uint8_t(starter == 1 ? (ownSeat == 0 ? 1 : 2) : (ownSeat == 0 ? 2 : 1));
  SetTurn(starter == 1 ? 0 : 1);
  panels[0].points = std::to_string(firstPoints);
  panels[1].points = std::to_string(secondPoints);
  ResetPanels();
  LoadPortraits();
}

void TB_GoBang::ResetPanels() {
  for (GoBangPanel& panel : panels) {
    panel.stones = GoBangStonesText(0);
    panel.label = "目前积分";
  }
}

// The own side from the own role, the other seat's from the player list when it knows him.
void TB_GoBang::LoadPortraits() {
  const auto archive = OpenOptionalArchive("pic\\WexGame.mrg");
  statusFrame = LoadGameSprite(archive.get(), "F_status");
  // A figure without a picture entry yields null, which the drawing code skips.
  const auto portrait = [&](uint8_t code) -> std::unique_ptr<Twb_Mem8bit> {
    const std::string entry = WexPortraitEntry(FigurePortrait(code));
    return entry.empty() ? nullptr : LoadGameSprite(archive.get(), entry);
  };
  if (wb_Role1) {
    panels[ownSeat].name = wb_Role1->GetName();
    panels[ownSeat].portrait = portrait(wb_Role1->roleKind);
  }
  const size_t other = size_t(1 - ownSeat);
  // If the other seat or its player is unknown, that panel keeps the name and portrait it had.
  if (!SceneCtrl || SceneCtrl->tableSeats.size() <= other) return;
  const Twb_Player* player = GoBangKnownPlayer(int32_t(SceneCtrl->tableSeats[other]));
  if (!player) return;
  panels[other].name = GetPlayerName(*player);
  panels[other].portrait = portrait(player->roleKind);
}

// Both clocks are refilled at each change of turn, so the time is per move and not for the whole
// game. The label is only switched on here; MouseDown and NewGame switch it off.
void TB_GoBang::SetTurn(uint8_t seat) {
  if (seat == ownSeat) turnLabel.SetVisible(true);
  for (TB_Timer& timer : moveTimers) timer.SetStart(FullTime());
  moveTimers[seat].SetRunning(true);
  moveTimers[1 - seat].SetRunning(false);
}

// Serves the stones that come from the server. MouseDown does its own counting, because it passes
// the turn only after its five test has failed.
void TB_GoBang::CountMove(uint8_t seat) {
  stonesPlaced[seat] += 1;
  panels[seat].stones = GoBangStonesText(stonesPlaced[seat]);
  SetTurn(uint8_t(1 - seat));
}

// Finds empty points only, so a click on a stone gives null just like a click beside the board.
GoBangPointRecord* TB_GoBang::PointAt(int32_t x, int32_t y) {
  for (auto& column : points) {
    for (GoBangPointRecord& p : column) {
      if (x >= p.left && x < p.right && y >= p.top && y < p.bottom && p.stone == 0) return &p;
    }
  }
  return nullptr;
}

// The press goes to the first taker: the buttons, then a box without buttons, then the board. The
// board is closed while the game is inactive, the own clock stands still or the box is visible.
void TB_GoBang::MouseDown(int32_t button, int32_t shift, int32_t x, int32_t y) {
  if (button != 0) return;
  TB_SGameMsgForm* box = GoBangQuestionBox ? &*GoBangQuestionBox : nullptr;
  for (TB_SGameBtn* b : {&resignButton, &drawButton, box ? &box->OkButton : nullptr,
                         box ? &box->CancelButton : nullptr}) {
    if (b && b->Visible && MouseOver == b) return b->Press(TShiftState(shift), x, y);
  }
  if (box && MouseOver == box) return box->ClickNoButtons();
  if (!active || !moveTimers[ownSeat].Running || (box && box->Visible)) return;
  GoBangPointRecord* target = PointAt(x, y);
  if (!target) return;
  // The points lie column after column in one block, so the distance from the first one gives
  // both: index 45 is column 2, row 7.
  const int32_t index = int32_t(target - &points[0][0]);
  const int32_t column = index / kGoBangSize, row = index % kGoBangSize;
  // The stone is set without waiting for the server; PlaceStone later finds the point taken and
  // ignores the echo.
  target->stone = ownColour;
  // Stopping the own clock also shuts the board to a second click until the turn comes back.
  moveTimers[ownSeat].SetRunning(false);
  turnLabel.SetVisible(false);
  stonesPlaced[ownSeat] += 1;
  panels[ownSeat].stones = GoBangStonesText(stonesPlaced[ownSeat]);
  // The row goes before the column in both move messages, the reverse of the order used by
  // PlaceStone and CheckFive.
  if (auto* sender = TableGameSender())
    sender->SendGobangMove(ownColour, uint8_t(row), uint8_t(column));
  const GoBangFive five = CheckFive(Stones(), column, row, ownColour);
  // The five test must come first: after a win SetTurn is skipped, so the opponent's clock is not
  // started.
  if (!five.found) return SetTurn(uint8_t(1 - ownSeat));
  for (const GoBangPoint& p : five.stones) AddBlink(p.column, p.row);
  SetActive(false);
  // A winning move is sent twice, first as a plain move and then with the direction, 0 to 3, in
  // which the five was found.
  if (auto* sender = TableGameSender())
    sender->SendGobangWinMove(ownColour, uint8_t(row), uint8_t(column), five.direction);
}

// The values come from the server and index the arrays directly, so anything out of range is
// logged and dropped before use.
void TB_GoBang::PlaceStone(uint8_t seat, uint8_t column, uint8_t row, uint8_t colour) {
  if (seat > 1 || column >= kGoBangSize || row >= kGoBangSize || (colour != 1 && colour != 2)) {
    GoBangLog("five-in-a-row: stone seat %d colour %d at %d,%d dropped", seat, colour, column, row);
    return;
  }
  GoBangPointRecord& p = points[column][row];
  if (p.stone != 0) return;  // the echo of the own move
  // Without a loaded picture the marker is centred by its own bounds. As the echo has already
  // returned above, the marker stays on the last stone that did not come from a click here.
  const bool sized = selPicture && selPicture->Pixels;
  const int32_t w = sized ? selPicture->Width : lastMoveMarker.W;
  const int32_t h = sized ? selPicture->Height : lastMoveMarker.H;
  lastMoveMarker.X = uint16_t(std::lrint((p.left + p.right - w) / 2.0));
  lastMoveMarker.Y = uint16_t(std::lrint((p.top + p.bottom - h) / 2.0));
  lastMoveMarker.Visible = true;
  p.stone = colour;
  // This starts the other seat's clock, so a winning stone needs the SetActive(false) at the end
  // to stop it again.
  CountMove(seat);
  const GoBangFive five = CheckFive(Stones(), column, row, colour);
  if (!five.found) return;
  for (const GoBangPoint& q : five.stones) AddBlink(q.column, q.row);
  SetActive(false);
}

void TB_GoBang::SetClock(uint8_t seat, uint16_t secondsUsed) {
  if (seat > 1) return GoBangLog("five-in-a-row: clock of seat %d dropped", seat);
  const uint32_t full = FullTime(), used = uint32_t(secondsUsed) * 100;
  // Clamped because the unsigned difference would wrap: with 3000 in full, 12 seconds used leave
  // 1800 and 40 seconds leave 0.
  moveTimers[seat].SetValue(used > full ? 0 : full - used);
}

void TB_GoBang::AddBlink(int32_t column, int32_t row) {
  // Packs the point into one number that TickBlinks takes apart: column 3, row 12 is 312. This
  // works as long as rows stay below 100.
  const int32_t tag = column * 100 + row;
  for (const auto& slot : blinkTimers) {
    if (slot && slot->Tag == tag) return;
  }
  auto timer = std::make_unique<TB_Timer>();
  timer->Tag = tag;
  timer->SetStart(kGoBangBlinkHundredths);
  TB_Timer* raw = timer.get();
  // Only the flag is cleared here; TickBlinks frees the timer after its Tick has returned, so it
  // is not destroyed inside its own callback. The raw pointer stays valid because the slot owns
  // the timer.
  timer->OnExpire = [raw](int32_t) { raw->Running = false; };
  timer->SetRunning(true);
  // Slots emptied by finished blinks are used again before the list grows.
  for (auto& slot : blinkTimers) {
    if (!slot) {
      slot = std::move(timer);
      return;
    }
  }
  blinkTimers.push_back(std::move(timer));
}

void TB_GoBang::TickBlinks() {
  for (auto& slot : blinkTimers) {
    if (!slot) continue;
    slot->Tick();
    GoBangPointRecord& p = points[slot->Tag / 100][slot->Tag % 100];
    if (!slot->Running) {
      // A blink may end in its hidden half, so the stone is made visible before its timer goes.
      p.shown = 1;
      slot.reset();
      continue;
    }
    // Each second has a hidden and a visible half: 430 hundredths left gives 30, hidden; 470 gives
    // 70, visible.
    p.shown = slot->Remaining % 100 < 50 ? 0 : 1;
  }
}

// Each client reports only its own time-out; the opponent's arrives as request kind 3.
void TB_GoBang::TimeUp(int32_t seat) {
  if (seat != ownSeat) return;
  if (auto* sender = TableGameSender()) sender->SendGobangRequest(kGoBangTimeOut, 0);
  Ask("时间到！是否再玩一局？", 1, kGoBangAskAgain);
  SetActive(false);
}

// Only notes the winner and the moment. The question opens from Draw, through ShowDelayedResult,
// once more than resultDelay has passed.
void TB_GoBang::GameWon(uint8_t seat) {
  if (seat > 1) return GoBangLog("five-in-a-row: winner seat %d dropped", seat);
  SetActive(false);
  endState = {};
  resultPending = 1;
  resultMark = MainLoopClock;
  winner = seat;
}

void TB_GoBang::ShowDelayedResult() {
  if (!resultPending || MainLoopClock - resultMark <= resultDelay) return;
  // Cleared before asking, so the question opens once and not in every later frame.
  resultPending = 0;
  Ask(winner == ownSeat ? "你赢了！是否再玩一局？" : "你输了！是否再玩一局？", 1, kGoBangAskAgain);
}

void TB_GoBang::ShowResult() {
  SetActive(false);
  static constexpr const char* kOwnTexts[] = {nullptr, "你输了！是否再玩一局？",
                                              "对方愿意和局 是否愿意继续下一局", nullptr,
                                              "时间到！你输了！是否再玩一局？"};
  static constexpr const char* kOpponentTexts[] = {nullptr, "对方认输了 是否愿意继续下一局",
                                                   "是否再玩一局？", nullptr,
                                                   "对方时间到！你赢了！是否再玩一局？"};
  // The end state is the index; null entries and values past the table give no text. When both
  // seats have one, the opponent's text replaces the own.
  const char* text = nullptr;
  const uint8_t own = endState[ownSeat], other = endState[1 - ownSeat];
  if (own < std::size(kOwnTexts) && kOwnTexts[own]) text = kOwnTexts[own];
  if (other < std::size(kOpponentTexts) && kOpponentTexts[other]) text = kOpponentTexts[other];
  if (text) Ask(text, 1, kGoBangAskAgain);
}

void TB_GoBang::AskResign() {
  if (!active) return;
  endState = {};
  Ask("确定要认输？", 1, kGoBangAskResign);
}

void TB_GoBang::AskDraw() {
  if (!active) return;
  // drawRequests grows only when a request is confirmed, so cancelled questions do not count
  // towards the three.
  if (drawRequests >= kGoBangMaxDraws) return Ask("求和的次数已超过三次，无法再使用", 0, 0);
  endState = {};
  Ask("确定要求和？", 1, kGoBangAskDraw);
}

// Kind 0: a text without an answer procedure.
void TB_GoBang::Ask(const std::string& text, uint8_t layout, int32_t kind) {
  if (!GoBangQuestionBox) GoBangQuestionBox.Create();
  std::function<void(bool, int32_t)> answer;
  if (kind != 0) {
    // Goes through the global instead of capturing this, so an answer that comes after the table
    // is freed does nothing.
    answer = [](bool confirmed, int32_t value) {
      if (GoBangTable) GoBangTable->AnswerQuestion(confirmed, value);
    };
  }
  GoBangQuestionBox->Show(text, layout, kind, std::move(answer));
}

// The game is freed by the end; nothing of it is touched after EndMiniGame.
void TB_GoBang::AnswerQuestion(bool answer, int32_t kind) {
  TableGameRequests* sender = TableGameSender();
  // Yes sends 1 and keeps the table, inactive, for the next game; no sends 2 and leaves.
  if (kind == kGoBangAskAgain) {
    if (answer) {
      if (sender) sender->SendGobangAgain(1);
      endState[ownSeat] = kGoBangEndAgain;
      SetActive(false);
      return;
    }
    if (sender) sender->SendGobangAgain(2);
    SendLeaveTablePair();
    if (SceneCtrl) SceneCtrl->EndMiniGame();
    return;
  }
  // Must stand before the test for a refusal below, because a no is sent to the opponent as well,
  // as 2.
  if (kind == kGoBangAskDrawAnswer) {
    if (sender) sender->SendGobangRequest(kGoBangDraw, answer ? 1 : 2);
    return;
  }
  if (!answer) return;
  if (kind == kGoBangAskLeft) {
    SendLeaveTablePair();
    if (SceneCtrl) SceneCtrl->EndMiniGame();
    return;
  }
  if (kind == kGoBangAskResign) {
    endState[ownSeat] = kGoBangEndResigned;
    SetActive(false);
    if (sender) sender->SendGobangRequest(kGoBangResign, 0);
  } else if (kind == kGoBangAskDraw) {
    // This state is how HandleRequest later knows that the opponent's draw message is an answer
    // and not a new request.
    endState[ownSeat] = kGoBangEndDraw;
    drawRequests += 1;
    if (sender) sender->SendGobangRequest(kGoBangDraw, 0);
  }
}

void TB_GoBang::HandleRequest(std::string_view payload) {
  const uint8_t seatByte = payload.empty() ? 0 : uint8_t(payload[0]);
  const uint8_t kind = payload.size() >= 2 ? uint8_t(payload[1]) : 0;
  // The layout is seat plus one, kind, answer. Kind 5 has no answer byte and may be two bytes
  // long; the others need three.
  if (seatByte < 1 || seatByte > 2 || payload.size() < 2 || (kind != 5 && payload.size() < 3)) {
    GoBangLog("five-in-a-row: request of %zu bytes dropped", payload.size());
    return;
  }
  const uint8_t seat = uint8_t(seatByte - 1);
  const uint8_t answer = kind == 5 ? 0 : uint8_t(payload[2]);
  switch (kind) {
    case 1:
      endState[seat] = kGoBangEndResigned;
      return SetActive(false);
    case 2:
      if (seat == ownSeat) return;
      // The same kind carries both directions: without an own request pending it is the opponent's
      // wish and opens the question, otherwise its third byte is his answer, 1 for yes and 2 for
      // no.
      if (endState[ownSeat] != kGoBangEndDraw) {
        endState = {};
        endState[seat] = kGoBangEndDraw;
        return Ask("要求和局...，同意吗？", 1, kGoBangAskDrawAnswer);
      }
      if (answer == 1) return SetActive(false);
      if (answer == 2) Ask("对方不答应，游戏继续。", 2, 0);
      return;
    case 3:
      endState = {};
      endState[seat] = kGoBangEndTimeOut;
      return SetActive(false);
    case 4:
      // Kind 4 leaves at once, while kind 5 first shows a box and leaves when that is answered
      // with yes.
      SendLeaveTablePair();
      if (SceneCtrl) SceneCtrl->EndMiniGame();
      return;
    case 5:
      SetActive(false);
      return Ask("对方已离开此局", 2, kGoBangAskLeft);
    default:
      return;
  }
}

void GoBangPlayerLeft(std::string_view payload) {
  if (payload.size() < 6) {
    GoBangLog("five-in-a-row: player-left of %zu bytes dropped", payload.size());
    return;
  }
  // Each byte is made unsigned before widening, or values from 0x80 up could spread their sign
  // over the id. The id is stored low byte first: 10 27 00 00 in hex is 10000.
  const auto byte = [&](size_t i) { return uint32_t(uint8_t(payload[i])); };
  const int32_t id = int32_t(byte(1) | byte(2) << 8 | byte(3) << 16 | byte(4) << 24);
  const uint8_t reason = uint8_t(payload[5]);
  std::string name;
  // The name is copied while the table still exists, since EndMiniGame frees it. Without a table
  // the notice goes out with an empty name.
  if (GoBangTable) {
    const uint8_t own = GoBangTable->ownSeat;
    name = GoBangTable->panels[id == OwnRoleId() ? own : 1 - own].name;
  }
  NoticeTablePlayerLeft(name, id, reason);
  if (!GoBangTable) return;
  SendLeaveTablePair();
  if (SceneCtrl) SceneCtrl->EndMiniGame();
}
