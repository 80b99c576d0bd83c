/*
 * Draws the prize ring and carries one spin through its states. The start button only sends a
 * request; StartSpin later moves kReady to kSpinning, and Animate, run from Paint, moves on to
 * kResultShown when the runner stops. From there a click marks a side or collects, while
 * ShowDoubleUp enters kDoubleUp, which ends back in kResultShown with a changed multiplier. Both
 * runs end only inside Animate, so they stand still while no frame is painted. state_, the
 * runner's target and multiplier_ together decide what is drawn and which clicks count.
 */
#include "features/trade/prize_games/ring_slot_form.h"

#include <cstdio>

#include "base/item_table.h"
#include "base/now_time.h"
#include "battle/tournaments/laba_prize_pictures.h"
#include "features/trade/unregister_window.h"
#include "gfx/sound_form.h"
#include "net/msg_sender.h"
#include "platform/rect.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "world/role/own_role.h"

namespace {

// Ring cells 1..22 clockwise from the top left, in screen coordinates.
constexpr Point kRingSlotCells[TTal_Laba::kCells] = {
    {254, 32},  {322, 32},  {390, 32},  {458, 32},  {526, 32},  {594, 32},  {662, 32},  {662, 100},
    {662, 168}, {662, 236}, {662, 304}, {662, 372}, {594, 372}, {526, 372}, {458, 372}, {390, 372},
    {322, 372}, {254, 372}, {254, 304}, {254, 236}, {254, 168}, {254, 100}};
constexpr int32_t kRingSlotCellSize = 60;

// The choice and collect buttons: 92 x 41 frames of a strip, in screen coordinates.
constexpr Point kRingSlotLeftButton{366, 132}, kRingSlotRightButton{524, 132},
    kRingSlotCollect{446, 292};
// Indexed by marker_ - 1, so the left side comes first. Each point lies 4 pixels left of and above
// its button: 362 against 366, 128 against 132.
constexpr Point kRingSlotMarkerAt[] = {{362, 128}, {520, 128}};
constexpr int32_t kRingSlotButtonWidth = 92, kRingSlotButtonHeight = 41;

constexpr uint32_t kRingSlotMarkerStep = 200, kRingSlotDoubleUpRun = 3000;
constexpr uint16_t kRingSlotFiveItemsFirst = 45421, kRingSlotFiveItemsLast = 45440;
constexpr uint16_t kRingSlotHintColour = 0xF800, kRingSlotPrizeColour = 0xFE04;
constexpr uint16_t kRingSlotTipBack = 0xF800, kRingSlotTipText = 0xFFFF;
constexpr char kRingSlotSmallCoins[] = "娱乐币20 两";  // symbol 1

// These become std::string from a plain char array, which ends at the first zero byte, so a
// request holding a zero byte would be cut short if added here.
constexpr char kRingSlotSpin[] = "\x31\x40", kRingSlotCollectRequest[] = "\x31\x41\x03",
               kRingSlotLeave[] = "\x31\x42";

void SendRingSlotRequest(const std::string& bytes) {
  if (MsgSender) MsgSender->SendRaw(bytes);
}

std::string RingSlotItemName(uint16_t id) {
  uint16_t index = 0;
  return GetItemDef(id, index).Name();
}

// The right and bottom edges are outside: the left button at x 366 with width 92 takes 366 to 457,
// and 458 misses.
bool InsideRingSlotRect(Point corner, int32_t width, int32_t height, int32_t x, int32_t y) {
  return x >= corner.x && x < corner.x + width && y >= corner.y && y < corner.y + height;
}

// A frame (0 or 1) of a button strip.
void DrawRingSlotButton(int32_t strip, Point at, int32_t frame) {
  const int32_t left = frame * kRingSlotButtonWidth;
  DrawKitPictureRect(strip, at.x, at.y,
                     {left, 0, left + kRingSlotButtonWidth, kRingSlotButtonHeight}, true);
}

}  // namespace

// Symbols 1 to 3 share one picture and 4 borrows that of 58181. For the rest the shared table goes
// first, and an empty answer falls back to the number, so 500 would give "Lab500".
std::string RingCellPictureName(uint16_t symbol) {
  if (symbol >= 1 && symbol <= 3) return "Lab1";
  if (symbol == 4) return "Lab58181";
  std::string shared = LabaPrizePictureName(symbol);
  return shared.empty() ? "Lab" + std::to_string(symbol) : shared;
}

std::string RingTipText(uint16_t symbol) {
  switch (symbol) {
    case 1:
      return kRingSlotSmallCoins;
    case 2:
      return "娱乐币150 两";
    case 3:
      return "娱乐币300 两";
    case 4:
      return "记忆天书(空)6本";
    case 58181:
      return "记忆天书(空)2本";
    default:
      return RingSlotItemName(symbol);
  }
}

TTal_Laba::TTal_Laba() {
  // The ring and button tables hold screen coordinates, while the background follows Left and Top.
  // Moving the window therefore means shifting those tables too: cell 1 at (254, 32) sits 24 right
  // of and 18 below this corner.
  SetBounds(230, 14, 522, 480);
  SetBorderWidth(8);
  Picture = FindKitPicture("LabaForm");
  Enabled = true;
  auto* close = new Twb_CloseButton(this);
  close->Picture = FindKitPicture("cls002");
  close->SetBounds(490, 5, 16, 16);
  close->OnClick = [] { CloseWindow(); };
  auto* start = new Twb_Button(this);
  start->Picture = FindKitPicture("LabaB4");
  start->SetBounds(232, 174, 40, 40);
  start->OnClick = [this] { StartClicked(); };
  runnerPicture_ = FindKitPicture("LabaB5");
  markerPicture_ = FindKitPicture("LabaB6");
  decorationPicture_ = FindKitPicture("LabaB8");
  collectStrip_ = FindKitPicture("LabaB1");
  rightStrip_ = FindKitPicture("LabaB2");
  leftStrip_ = FindKitPicture("LabaB3");
  if (wb_Role1) {
    const auto& symbols = wb_Role1->activity.slotSymbols;
    // The role's list is read from entry 1: cell 0 here takes entry 1 and cell 21 takes entry 22.
    // Without a role the symbols stay 0.
    for (size_t n = 0; n < kCells; ++n) symbols_[n] = symbols[n + 1];
  }
  for (size_t n = 0; n < kCells; ++n) {
    cellPictures_[n] = FindKitPicture(RingCellPictureName(symbols_[n]));
  }
}

void TTal_Laba::Create() {
  if (TalLabaForm) return;
  TTal_Laba& window = TalLabaForm.Create();
  if (MenuHandler) MenuHandler->AddForm(&window);
}

// Does nothing when no window is open, so the leave request goes out once per window. The window
// is unregistered while its pointer is still held, and freed last, because the call can come from
// its own close button or MouseDown.
void TTal_Laba::CloseWindow() {
  if (!TalLabaForm) return;
  SendRingSlotRequest(kRingSlotLeave);
  UnregisterWindow(TalLabaForm.get());
  TalLabaForm.FreeLater();
}

void TTal_Laba::BringToFront() {
  if (!MenuHandler) return;
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(1, this);
}

// The target stays set once a spin has started, and nothing here returns state_ to kReady, so a
// second spin needs a new window.
void TTal_Laba::StartClicked() {
  if (state_ == kReady && Target() == 0) SendRingSlotRequest(kRingSlotSpin);
}

// The range check protects the later lookups, which use the target minus 1 as an index into the
// symbols.
void TTal_Laba::StartSpin(uint8_t target, uint32_t now) {
  if (target < 1 || target > kCells) return;
  runner_.Start(target, now);
  state_ = kSpinning;
}

void TTal_Laba::ShowDoubleUp(uint8_t result, uint32_t now) {
  doubleUpResult_ = result;
  doubleUpStart_ = doubleUpStep_ = now;
  state_ = kDoubleUp;
}

// Advances whichever run is active. The marker changes sides before the end test, so a double-up
// resolves on the first frame past 3,000 ms that finds the marker on the chosen side, even if it
// arrived there on that same frame.
void TTal_Laba::Animate(uint32_t now) {
  if (state_ == kSpinning && runner_.Step(now)) {
    state_ = kResultShown;
    StopSound("labarun");
  }
  if (state_ != kDoubleUp) return;
  if (now - doubleUpStep_ > kRingSlotMarkerStep) {
    marker_ = marker_ == kLeftSide ? kRightSide : kLeftSide;
    doubleUpStep_ = now;
  }
  if (now - doubleUpStart_ > kRingSlotDoubleUpRun && marker_ == choice_) ResolveDoubleUp();
}

void TTal_Laba::ResolveDoubleUp() {
  // Only a result of 1 wins; any other value loses the prize.
  if (doubleUpResult_ == 1) {
    // The bound stops the doubling before it overflows: 2^30 still becomes 2^31, but 2^31 stays as
    // it is.
    if (multiplier_ <= UINT32_MAX / 2) multiplier_ *= 2;
    PlaySound("E016", false);
    Reach<ChatPort>().AddNotice("赌倍成功", 0);
  } else {
    multiplier_ = 0;
    PlaySound("N_N_N_NO", false);
    Reach<ChatPort>().AddNotice("赌倍失败", 0);
  }
  doubleUpResult_ = 0;
  choice_ = kNoSide;
  marker_ = kLeftSide;
  state_ = kResultShown;
}

// Symbols from 45421 to 45440, both included, get a count of five after the name, so 45421 at
// multiplier 2 reads as its name, "5个" and " X 2". The target test keeps the index from falling
// below 0.
std::string TTal_Laba::PrizeLine() const {
  if ((state_ != kResultShown && state_ != kDoubleUp) || Target() == 0) return {};
  const uint16_t symbol = symbols_[Target() - 1];
  std::string prize = symbol == 1 ? kRingSlotSmallCoins : RingSlotItemName(symbol);
  if (symbol >= kRingSlotFiveItemsFirst && symbol <= kRingSlotFiveItemsLast) prize += "5个";
  char multiplier[24];
  std::snprintf(multiplier, sizeof multiplier, " X %u", unsigned(multiplier_));
  return prize + multiplier;
}

void TTal_Laba::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  // Runs before the ring and buttons are drawn, so they show the state reached in this frame.
  Animate(wb_NowTime);
  for (size_t n = 0; n < kCells; ++n) {
    DrawKitPicture(cellPictures_[n], kRingSlotCells[n].x + 2, kRingSlotCells[n].y + 2, true);
  }
  const Point runner = kRingSlotCells[Runner() - 1];
  DrawKitPicture(runnerPicture_, runner.x - 2, runner.y - 2, true);
  PaintButtons();
  if (state_ == kReady) {
    DrawKitText(2, 515, 205, 1, std::string("←") + "币笆", 24, 800, 0, kRingSlotHintColour, 0);
  }
  const std::string prize = PrizeLine();
  if (!prize.empty()) DrawKitText(2, 447, 336, 1, prize, 24, 800, 0, kRingSlotPrizeColour, 0);
  DrawKitPicture(decorationPicture_, Left + 98, Top + 90, true);
}

// Frame 0 stands for a button that is idle or already chosen, frame 1 for one still on offer.
// During a double-up the collect button is not drawn, and the marker goes on top of the side
// buttons.
void TTal_Laba::PaintButtons() const {
  switch (state_) {
    case kReady:
    case kSpinning:
      DrawRingSlotButton(leftStrip_, kRingSlotLeftButton, 0);
      DrawRingSlotButton(rightStrip_, kRingSlotRightButton, 0);
      DrawRingSlotButton(collectStrip_, kRingSlotCollect, 0);
      return;
    case kResultShown:
      DrawRingSlotButton(collectStrip_, kRingSlotCollect, 1);
      DrawRingSlotButton(leftStrip_, kRingSlotLeftButton, choice_ == kLeftSide ? 0 : 1);
      DrawRingSlotButton(rightStrip_, kRingSlotRightButton, choice_ == kRightSide ? 0 : 1);
      return;
    case kDoubleUp:
      if (choice_ != kNoSide) {
        DrawRingSlotButton(leftStrip_, kRingSlotLeftButton, choice_ == kLeftSide ? 0 : 1);
        DrawRingSlotButton(rightStrip_, kRingSlotRightButton, choice_ == kRightSide ? 0 : 1);
      }
      DrawKitPicture(markerPicture_, kRingSlotMarkerAt[marker_ - 1].x,
                     kRingSlotMarkerAt[marker_ - 1].y, true);
      return;
    default:
      return;
  }
}

// Focus and the modal place are claimed again on each visible frame. The tip comes last so that
// child buttons cannot cover it.
void TTal_Laba::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  BringToFront();
  DrawChildren(handler);
  DrawCellTip(handler);
}

void TTal_Laba::DrawCellTip(const Twb_MenuHandler& handler) const {
  for (size_t n = 0; n < kCells; ++n) {
    // Cells are 60 wide and 68 apart, so the mouse is over one at most and the search can end at
    // the first hit.
    const Point cell = kRingSlotCells[n];
    if (!InsideRingSlotRect(cell, kRingSlotCellSize, kRingSlotCellSize, handler.MouseX,
                            handler.MouseY)) {
      continue;
    }
    const std::string tip = RingTipText(symbols_[n]);
    DrawKitText(0, cell.x, cell.y + 40, 1, tip, 16, int32_t(12 * tip.size()), kRingSlotTipBack,
                kRingSlotTipText, 0);
    return;
  }
}

// Clicks count only while a result is shown. The side can be changed until the double-up begins,
// and after a loss the zero multiplier makes the collect button do nothing.
void TTal_Laba::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (state_ != kResultShown) return;
  if (InsideRingSlotRect(kRingSlotLeftButton, kRingSlotButtonWidth, kRingSlotButtonHeight, x, y)) {
    choice_ = kLeftSide;
  } else if (InsideRingSlotRect(kRingSlotRightButton, kRingSlotButtonWidth, kRingSlotButtonHeight,
                                x, y)) {
    choice_ = kRightSide;
  } else if (InsideRingSlotRect(kRingSlotCollect, kRingSlotButtonWidth, kRingSlotButtonHeight, x,
                                y) &&
             multiplier_ > 0) {
    // Collecting must be sent first, because CloseWindow sends the leave request.
    SendRingSlotRequest(kRingSlotCollectRequest);
    CloseWindow();
  }
}
