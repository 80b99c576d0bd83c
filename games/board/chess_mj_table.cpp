/*
 * Runs the tile table on the player's side: builds its widgets, steps the local deal, turns mouse
 * input and timeouts into requests, and ends the game. Run moves the state along with the clock
 * and is called from both Draw and Tick; server messages move the state too. The player's actions
 * send requests and leave the hand as it is until the server answers. Closing is split in two:
 * RequestEnd sets a flag, and FinishIfEnding acts on it at the end of an entry point, since it may
 * free the object.
 */
#include "games/board/chess_mj_table.h"

#include <string>

#include "base/file_log.h"
#include "games/board/chess_mj_layout.h"
#include "games/board/chess_mj_pictures.h"
#include "games/board/chess_mj_score.h"
#include "games/board/sgame_widgets.h"
#include "games/board/sheet_animation.h"
#include "games/board/wex_feeling.h"
#include "games/board/wex_game_parts.h"
#include "games/board/wex_num.h"
#include "gfx/simplified_chinese.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "net/requests_recreation.h"
#include "ui/kit_clock.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_menu.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint8_t kChessMjLeftButton = 0;
constexpr uint32_t kChessMjDealStepMs = 150;
constexpr int32_t kChessMjLiftPixels = 10;
constexpr uint8_t kChessMjAskEat = 1, kChessMjAskGet = 2, kChessMjAskLeave = 3;
// Outgoing numbers only: 187 sends an emote here, while an incoming 187 starts a deal.
constexpr uint8_t kChessMjSubDealt = 183, kChessMjSubAnswer = 184, kChessMjSubDiscard = 185, kChessMjSubEmote = 187;
constexpr uint8_t kChessMjSubSheet = 186;
constexpr uint8_t kChessMjSheetOver = 1, kChessMjSheetAgain = 2;
constexpr uint8_t kChessMjSubHallList = 22;
constexpr uint8_t kChessMjHallKind = 5;

std::unique_ptr<TB_SGameBtn> ChessMjButton(Twb_MrgFile* archive, const char* simplified,
                                           const char* traditional, int32_t x, int32_t y) {
  auto button =
      std::make_unique<TB_SGameBtn>(archive, IsSimplifiedChinese(0) ? simplified : traditional);
  button->ButtonKind = 2;
  button->SetBounds(uint16_t(x), uint16_t(y), 70, 34);
  return button;
}

}  // namespace

TWex_ChessMJ::TWex_ChessMJ() : archive_(OpenWexGameArchive()) {
  Twb_MrgFile* archive = archive_.get();
  constexpr int32_t x0 = kChessMjOriginX, y0 = kChessMjOriginY;
  eatButton = ChessMjButton(archive, "Btn_Eats", "Btn_Eat", x0 + 162, y0 + 438);
  getButton = ChessMjButton(archive, "Btn_Gets", "Btn_Get", x0 + 247, y0 + 438);
  leaveButton = ChessMjButton(archive, "Btn_Leaves", "Btn_Leave", x0 + 332, y0 + 438);
  eatButton->OnClick = [this](TShiftState, int32_t) { Eat(); };
  getButton->OnClick = [this](TShiftState, int32_t) { Get(); };
  leaveButton->OnClick = [this](TShiftState, int32_t) { AskLeave(); };
  pictures_ = std::make_unique<Pictures>(archive);
  wash_ = MakeWexAni(archive, "A_wash", 6, 1);
  wash_->EndMode = 2;  // one pass
  wash_->OnEnd = [this] { WashEnded(); };
  for (size_t seat = 0; seat < arrows_.size(); ++seat) {
    arrows_[seat] = MakeWexAni(archive, "A_Arr" + std::to_string(seat + 1), 8, 1);
  }
  winAni_ = MakeWexAni(archive, "A_fu", 4, 1);
  fedAni_ = MakeWexAni(archive, "A_Gun", 4, 1);
  confirm = std::make_unique<TWex_MsgForm>(archive, "F_Confirm");
  confirm->SetBounds(x0 + 174, y0 + 198, 186, 90);
  confirm->FirstButton = std::make_unique<TB_SGameBtn>(archive, "Btn_LYes");
  confirm->SecondButton = std::make_unique<TB_SGameBtn>(archive, "Btn_LNO");
  confirm->FirstButton->ButtonKind = confirm->SecondButton->ButtonKind = 2;
  confirm->FirstButton->SetBounds(x0 + 189, y0 + 230, 70, 34);
  confirm->SecondButton->SetBounds(x0 + 275, y0 + 230, 70, 34);
  confirm->FirstButton->OnClick = [this](TShiftState, int32_t) { LeaveConfirmed(); };
  confirm->SecondButton->OnClick = [this](TShiftState, int32_t) { CancelLeave(); };
  score = std::make_unique<TWex_ScoreForm>(archive, x0 + 82, y0 + 108);
  score->OnPlayAgain = [this] {
    Send(kChessMjSubSheet, {char(tableNumber), char(kChessMjSheetAgain)});
    // In this state Run no longer ticks the score sheet.
    state = kWaiting;
  };
  score->OnQuit = [this] {
    Send(kChessMjSubSheet, {char(tableNumber), char(kChessMjSheetOver)});
    SendLeaveTable();
    RequestEnd();
  };
  feeling = std::make_unique<TWex_Feeling>(archive, 1);
  feeling->Place(x0 + 416, y0 + 419);
  feeling->OnChoose = [this](uint8_t emote) { SendEmote(emote); };
  moveClock = std::make_unique<TWex_Num>(archive, 0);
  moveClock->SetBounds(x0 + 267, y0 + 243, 55, 55);
  moveClock->OnTimeUp = [this] { ClockExpired(); };
  // Reset touches the animations and the confirm sheet, so it must come after they are made.
  Reset();
}

// Defined here because deleting the owned objects needs their complete types, such as Pictures.
TWex_ChessMJ::~TWex_ChessMJ() = default;

void TWex_ChessMJ::LayoutSlots() {
  for (int32_t seat = 1; seat <= 4; ++seat) {
    ChessMjSeat& s = seats_[size_t(seat - 1)];
    const ChessMjPoint d = kChessMjSeatOffsets[size_t(seat - 1)];
    const int32_t x = kChessMjOriginX + d.x, y = kChessMjOriginY + d.y;
    s.head = Rect{x + 5, y + 26, x + 65, y + 86};
    s.plate = Rect{x, y, x + 40, y + 25};
    for (int32_t slot = 1; slot <= kChessMjSlots; ++slot) {
      Rect r = ChessMjSlotRect(seat, slot);
      s.slots[size_t(slot - 1)] = Rect{r.left + kChessMjOriginX, r.top + kChessMjOriginY,
                                       r.right + kChessMjOriginX, r.bottom + kChessMjOriginY};
    }
  }
}

// Clears what belongs to one deal and keeps the seats' ids, names and chips and the banker.
void TWex_ChessMJ::Reset() {
  lifted = false;
  liftedSlot = 0;
  chosenSlot = 0;
  ownTurn = liveDiscard = winClaimed = false;
  state = kIdle;
  winAni_->Running = fedAni_->Running = false;
  discards.clear();
  wallCount = 16;
  if (turnSeat != 0) arrows_[size_t(turnSeat - 1)]->Running = false;
  turnSeat = 0;
  lastDiscard = 0;
  for (ChessMjSeat& seat : seats_) {
    seat.pieces = {};
    seat.headHover = seat.plateHover = false;
  }
  // Also undoes the ten pixels of a lifted slot, which must go together with clearing the lifted
  // flag.
  LayoutSlots();
  confirm->Visible = false;
}

void TWex_ChessMJ::WashEnded() {
  state = kDealing;
  wallCount = 32;
  stepTime = MainLoopClock;
}

// Draw and Tick both call this, but stepTime lets only one deal step through per 150 ms. From 32,
// sixteen steps bring the wall to 16 and the seventeenth sends the dealt message, so the deal
// takes at least 17 * 150 = 2550 ms.
void TWex_ChessMJ::Run() {
  if (state == kDealing && MainLoopClock - stepTime > kChessMjDealStepMs) {
    stepTime = MainLoopClock;
    if (wallCount == 16) {
      Send(kChessMjSubDealt, {char(tableNumber)});
      state = kPlaying;
    } else {
      --wallCount;
    }
  } else if (state == kPlaying) {
    moveClock->Tick();
  } else if (state == kRevealed) {
    score->Tick();
  }
}

void TWex_ChessMJ::Tick(int32_t, int32_t) {
  if (ending_) return;
  Run();
  FinishIfEnding();
}

// Seats count from 1, so 0 can mean nobody. Id 0 is refused first, or it could match a seat
// without a player.
uint8_t TWex_ChessMJ::SeatOf(int32_t id) const {
  if (id == 0) return 0;
  for (size_t seat = 0; seat < seats_.size(); ++seat) {
    if (seats_[seat].id == id) return uint8_t(seat + 1);
  }
  return 0;
}

// The fifth slot is left out because IsWinningHand takes it separately as the candidate; including
// it would count it twice.
ChessMjHand TWex_ChessMJ::OwnHand() const {
  const auto& pieces = seats_[0].pieces;
  return {pieces[0], pieces[1], pieces[2], pieces[3]};
}

void TWex_ChessMJ::Send(uint8_t sub, std::string data) {
  if (RecreationRequests* sender = RecreationSender()) sender->SendGameTableCommand(sub, data);
}

void TWex_ChessMJ::SendAnswer(uint8_t answer) {
  Send(kChessMjSubAnswer, {char(tableNumber), char(answer)});
}

void TWex_ChessMJ::SendLeaveTable() {
  // The brace list builds a two-byte string, so the zero byte is sent as data rather than ending
  // it.
  Send(kChessMjSubHallList, {char(kChessMjHallKind), char(0)});
}

void TWex_ChessMJ::RequestEnd() {
  ending_ = true;
}

void TWex_ChessMJ::FinishIfEnding() {
  if (!ending_ || endSent_) return;
  // Set before the call, because the object may be gone once EndMiniGame returns.
  endSent_ = true;
  // Frees this table when it is the running game: nothing may follow.
  if (SceneCtrl && SceneCtrl->MiniGame() == this) SceneCtrl->EndMiniGame();
}

// ---- The player's actions ----

void TWex_ChessMJ::Eat() {
  // Eating and drawing need the own turn and an empty fifth slot. The stopped clock starts again
  // in ReceivePiece unless the piece wins.
  if (!ownTurn || seats_[0].pieces[4] != 0) return;
  SendAnswer(kChessMjAskEat);
  moveClock->Running = false;
}

void TWex_ChessMJ::Get() {
  if (!ownTurn || seats_[0].pieces[4] != 0) return;
  SendAnswer(kChessMjAskGet);
  moveClock->Running = false;
}

// Asks for a discard but leaves the piece in the hand: chosenSlot tells PieceDiscarded which slot
// to fill when the server reports it. Clearing ownTurn blocks a second choice in the meantime.
void TWex_ChessMJ::ChooseDiscard(uint8_t slot) {
  if (!ownTurn || slot < 1 || slot > kChessMjSlots) return;
  chosenSlot = slot;
  const auto& pieces = seats_[0].pieces;
  if (pieces[4] == 0 || pieces[size_t(slot - 1)] == 0) return;
  Send(kChessMjSubDiscard, {char(tableNumber), char(pieces[size_t(slot - 1)])});
  ownTurn = false;
  moveClock->Running = false;
}

void TWex_ChessMJ::ClockExpired() {
  if (!ownTurn) return;
  // A held fifth piece is discarded as it came; otherwise the timeout asks for a draw.
  if (seats_[0].pieces[4] != 0) return ChooseDiscard(kChessMjSlots);
  Get();
}

void TWex_ChessMJ::AskLeave() {
  confirm->Show();
  Reach<ChatPort>().AddNotice("现在离开会损失一底筹码，选择离开则扣除一底筹码", 0);
}

void TWex_ChessMJ::LeaveConfirmed() {
  SendAnswer(kChessMjAskLeave);
  SendLeaveTable();
  RequestEnd();
}

void TWex_ChessMJ::CancelLeave() {
  confirm->Visible = false;
}

void TWex_ChessMJ::SendEmote(uint8_t emote) {
  Send(kChessMjSubEmote, {char(tableNumber), char(emote)});
  feeling->Show(1, emote);
}

// ---- Input ----

void TWex_ChessMJ::MouseDown(int32_t button, int32_t, int32_t x, int32_t y) {
  if (ending_ || button != kChessMjLeftButton) return;
  const void* object = MouseOver;
  for (TB_SGameBtn* b : {eatButton.get(), getButton.get(), leaveButton.get()}) {
    if (object && b == object) b->Press(0, x, y);
  }
  // The first sheet to take the press keeps it from the ones after it.
  if (!confirm->TakePress(object) && !score->TakePress(object)) feeling->TakePress(object);
  if (ownTurn) {
    for (uint8_t slot = 1; slot <= kChessMjSlots; ++slot) {
      if (ChessMjInside(seats_[0].slots[size_t(slot - 1)], x, y)) {
        ChooseDiscard(slot);
        break;
      }
    }
  }
  FinishIfEnding();
}

void TWex_ChessMJ::MouseMove(int32_t, int32_t x, int32_t y) {
  if (ending_) return;
  auto& slots = seats_[0].slots;
  if (!lifted) {
    for (uint8_t slot = 1; slot <= kChessMjSlots; ++slot) {
      Rect& r = slots[size_t(slot - 1)];
      if (!ChessMjInside(r, x, y)) continue;
      // Only the top edge moves, so the piece is drawn ten pixels higher while the hit area grows
      // from 47 to 57 pixels. With the bottom edge fixed, a pointer near it stays inside and the
      // piece does not jump up and down.
      r.top -= kChessMjLiftPixels;
      lifted = true;
      liftedSlot = slot;
      return;
    }
  } else if (Rect& r = slots[size_t(liftedSlot - 1)]; !ChessMjInside(r, x, y)) {
    // This move only lowers the piece; a neighbouring slot is lifted by the next one.
    r.top += kChessMjLiftPixels;
    lifted = false;
    liftedSlot = 0;
  }
}

TWex_ChessMJ* RunningChessMj() {
  if (!SceneCtrl || SceneCtrl->miniGameNumber != uint32_t(kChessMjGame)) return nullptr;
  return dynamic_cast<TWex_ChessMJ*>(SceneCtrl->MiniGame());
}

void RegisterChessMjGame(HostedGameTable& games) {
  // RunningChessMj looks for the same game number that is registered here.
  games.makers[kChessMjGame] = [](int32_t) { return std::make_unique<TWex_ChessMJ>(); };
}
