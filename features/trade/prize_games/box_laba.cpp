/*
 * Turns clicks in the treasure-box window into two-byte requests and follows the light from ready
 * through spinning to result. The role's box-mode item is read afresh at each use and decides
 * which buttons exist, what they do and how the window closes. Flags serve twice: the frame draws
 * a flagged button pressed, and several click handlers refuse to act while certain flags are set.
 * StartSpin needs a target cell, and StepSpin has to run each frame for the result state to be
 * reached. CloseWindow may drop the form, so no member should be touched after it.
 */
#include "features/trade/prize_games/box_laba.h"

#include <cstdio>
#include <string>

#include "base/item_table.h"
#include "base/port.h"
#include "gfx/simplified_chinese.h"
#include "gfx/sound_form.h"
#include "net/commute.h"
#include "ui/form_drop.h"
#include "ui/kit_widget.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/wb_dialog_buttons.h"
#include "windows/items/item_info_form.h"
#include "world/role/own_role.h"

namespace {

constexpr uint16_t kBoxLabaGoldenKey = 37333, kBoxLabaSpecialBox = 37509, kBoxLabaBox = 37197;
// In the order of TWOP_Laba::Key, so KeyCounts[kGold] counts item 37198.
constexpr std::array<uint16_t, TWOP_Laba::kKeys> kBoxLabaKeyItems = {37199, 37198, 37333};
constexpr uint8_t kBoxLabaRequest = 0x31, kBoxLabaOpen = 0xA3, kBoxLabaKeyOpen = 0x9A,
                  kBoxLabaAgain = 0x9B, kBoxLabaAddStake = 0x9D, kBoxLabaNextBox = 0x99,
                  kBoxLabaCollect = 0x9C;
constexpr uint8_t kBoxLabaReservedState = 3;
constexpr const char* kBoxLabaSpinSound = "labarun";
constexpr const char* kBoxLabaNoGoldenKey = "「黄金钥匙」不能使用此功能!";

struct BoxLabaPoint {
  int32_t x, y;
};
// A negative x marks a button the mode does not have; ButtonPlace tests x alone.
constexpr BoxLabaPoint kBoxLabaNone{-1, -1};
// Per mode (ordinary, golden key, special box), the buttons in the order of TWOP_Laba::Button.
constexpr BoxLabaPoint kBoxLabaButtons[3][TWOP_Laba::kButtons] = {
    {{165, 343}, {306, 343}, {445, 343}, {165, 390}, {306, 390}, {445, 390}},
    {{232, 343}, {380, 343}, {232, 390}, kBoxLabaNone, {380, 390}, kBoxLabaNone},
    {kBoxLabaNone, {306, 343}, kBoxLabaNone, kBoxLabaNone, {306, 404}, kBoxLabaNone}};

void BoxLabaSend(uint8_t command) {
  // The braces make a string of exactly these two bytes. Parentheses would select the
  // count-and-character constructor and give 49 copies of the command, 0x31 being 49.
  if (Commute) Commute->Send(std::string{char(kBoxLabaRequest), char(command)});
}

void BoxLabaNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

// The special box's piece, held in state 3 while the window reserves it, back to state 0.
void ReleaseBoxLabaPiece(int32_t bag, int32_t slot) {
  // Bags count from 1 and slots from 0. A piece in a state other than 3 is left alone, so a bag
  // that changed meanwhile does not lose another piece's state.
  if (!wb_Role1 || bag < 1 || bag > Twb_Role::kBags || slot < 0 ||
      slot >= wb_Role1->bagLen[size_t(bag)])
    return;
  if (StateBits(wb_Role1->bags[size_t(bag)][size_t(slot)]) == kBoxLabaReservedState)
    wb_Role1->ReleaseBagSlot(bag, slot);
}

uint16_t BoxLabaModeItem() {
  return wb_Role1 ? wb_Role1->activity.boxModeItem : 0;
}

void ClearBoxLabaMode() {
  if (wb_Role1) wb_Role1->activity.boxModeItem = 0;
}

}  // namespace

TWOP_Laba& OpenBoxLaba() {
  return RegisteredForm(BoxLaba);
}

TWOP_Laba::TWOP_Laba() {
  SetBounds(0, 0, 720, 600);
  SetBorderWidth(8);
  Visible = Enabled = true;
  CloseButton = MakeKitWidget<Twb_CloseButton>(*this, "cls002", 695, 0, 16, 16);
  CloseButton->OnClick = [this] { CloseWindow(); };
  // Six consecutive pictures in the order of Button: m10_009 to m10_014 for simplified Chinese,
  // m10_003 to m10_008 otherwise.
  const int first = IsSimplifiedChinese(0) ? 9 : 3;
  for (size_t b = 0; b < ButtonStrips.size(); ++b) {
    char name[16];
    std::snprintf(name, sizeof name, "m10_%03d", first + int(b));
    ButtonStrips[b] = FindKitPicture(name);
  }
  Background = FindKitPicture("m10_001");
  SpecialBackground = FindKitPicture("m10_017");
  RunnerPicture = FindKitPicture("m10_015");
  OverlayPicture = FindKitPicture("m10_002");
  // Counted when the window is made; the click handlers and the frame read these numbers and not
  // the bag.
  for (size_t k = 0; k < KeyCounts.size(); ++k)
    KeyCounts[k] = wb_Role1 ? wb_Role1->CountFreeItemById(kBoxLabaKeyItems[k]) : 0;
}

// Any item other than the two special ones, 0 included, means the ordinary mode, and so does a
// missing role.
TWOP_Laba::Mode TWOP_Laba::CurrentMode() {
  switch (BoxLabaModeItem()) {
    case kBoxLabaGoldenKey:
      return Mode::kGoldenKey;
    case kBoxLabaSpecialBox:
      return Mode::kSpecialBox;
    default:
      return Mode::kOrdinary;
  }
}

// The coordinates are written even on failure, as -1, so callers must test the result. The
// automatic button stands at (445, 390) in the ordinary mode and is absent in the other two.
bool TWOP_Laba::ButtonPlace(Button button, int32_t& x, int32_t& y) {
  const BoxLabaPoint place = kBoxLabaButtons[size_t(CurrentMode())][button];
  x = place.x;
  y = place.y;
  return place.x >= 0;
}

// Cells count from 1 and index the array directly. Cell 0, which CellAt returns for no cell, gives
// an empty entry, so callers need no check of their own.
PrizeEntry TWOP_Laba::CellPrize(int32_t cell) {
  if (!wb_Role1 || cell < 1 || cell > kCells) return {};
  return wb_Role1->activity.boxPrizes[size_t(cell)];
}

void TWOP_Laba::BringToFront() {
  if (!MenuHandler) return;
  MenuHandler->SetFocus(this);
  // Draw comes here every frame, so the modal form is set only when it is another one.
  if (MenuHandler->Modal != this) MenuHandler->SetModal(1, this);
}

void TWOP_Laba::StartSpin(uint8_t target, uint32_t now) {
  if (target < 1 || target > kCells) return;  // a light aimed nowhere would never stop
  Runner.Start(target, now);
  SpinState = kSpinning;
}

void TWOP_Laba::ResetSpin() {
  Runner.Reset();
  SpinState = kReady;
}

void TWOP_Laba::StepSpin(uint32_t now) {
  // A true Step means the light has stopped. Leaving kSpinning makes the first test fail from then
  // on, so the sound is stopped once per spin.
  if (SpinState != kSpinning || !Runner.Step(now)) return;
  SpinState = kResult;
  StopSound(kBoxLabaSpinSound);
}

void TWOP_Laba::ShowPrizeInfo(int32_t cell) {
  // Repeated calls for the same cell do nothing while its info is still visible; once that is
  // hidden, the same cell opens it again.
  if (cell == LastInfoCell && ItemInfoForm && ItemInfoForm->Visible) return;
  const PrizeEntry prize = CellPrize(cell);
  if (prize.itemId == 0) return;
  uint16_t index = 0;
  const uint8_t kind = GetItemDef(prize.itemId, index).Kind();
  Reach<ItemsPort>().ShowItemInfo(prize.itemId, 0, -1, 10, Top + 200, kind);
  LastInfoCell = cell;
}

void TWOP_Laba::CloseWindow() {
  if (CurrentMode() == Mode::kSpecialBox) {
    // Slot -1 means no piece is held any more, and the prepared notice is shown; otherwise the
    // held piece goes back to the bag.
    if (ReservedSlot < 0) {
      if (!ClosingNotice.empty()) Reach<ChatPort>().AddNotice(ClosingNotice, 0);
    } else {
      ReleaseBoxLabaPiece(ReservedBag, ReservedSlot);
    }
  } else {
    BoxLabaSend(kBoxLabaCollect);
  }
  // Also with a piece still reserved: a later ordinary box must not open in the special layout.
  ClearBoxLabaMode();
  // Comes last, because dropping the form can end this object. The comparison keeps a window that
  // the global does not hold from dropping another one.
  if (BoxLaba.get() == this) DropForm(BoxLaba);
}

// ---- Buttons ----

void TWOP_Laba::MouseDown(TShiftState, int32_t x, int32_t y) {
  using Click = void (TWOP_Laba::*)();
  // Must keep the order of Button, since the button's number is the index.
  static constexpr Click kClicks[kButtons] = {
      &TWOP_Laba::ClickOpen,     &TWOP_Laba::ClickKeyOpen,  &TWOP_Laba::ClickAgain,
      &TWOP_Laba::ClickAddStake, &TWOP_Laba::ClickContinue, &TWOP_Laba::ClickAutomatic};
  for (uint8_t b = 0; b < kButtons; ++b) {
    int32_t bx = 0, by = 0;
    // A button the mode lacks is skipped, so it cannot be clicked.
    if (!ButtonPlace(Button(b), bx, by)) continue;
    const Rect area{Left + bx, Top + by, Left + bx + kButtonWidth, Top + by + kButtonHeight};
    if (!area.Contains(x, y)) continue;
    // Taken out of the table first: the sanitizer's bounds check of a table element called in
    // place reads a wrong index.
    const Click click = kClicks[b];
    // Returns at once, because ClickContinue may have closed the window.
    return (this->*click)();
  }
}

void TWOP_Laba::ClickOpen() {
  if (SpinState != kReady || Runner.Target() != 0) return;
  if (Flags[kOpen] || Flags[kKeyOpen] || Flags[kAgain] || Flags[kAddStake] || Flags[kContinue])
    return;
  // Set before sending, so a second click is refused by the test above and the request does not go
  // out twice.
  Flags[kOpen] = true;
  BoxLabaSend(kBoxLabaOpen);
}

void TWOP_Laba::ClickKeyOpen() {
  // In the special-box mode this button gives the reserved piece back and sends nothing; slot -1
  // then makes CloseWindow show its notice and not release the piece again.
  if (CurrentMode() == Mode::kSpecialBox) {
    if (ReservedSlot >= 0) ReleaseBoxLabaPiece(ReservedBag, ReservedSlot);
    ReservedSlot = -1;
    return;
  }
  if (SpinState != kReady || Runner.Target() != 0) return;
  // Raising the other two flags as well makes ClickOpen and ClickAddStake refuse while the key
  // opening is under way.
  Flags[kOpen] = Flags[kKeyOpen] = Flags[kAddStake] = true;
  BoxLabaSend(kBoxLabaKeyOpen);
}

void TWOP_Laba::ClickAgain() {
  if (SpinState == kResult && Plays == 1) BoxLabaSend(kBoxLabaAgain);
}

void TWOP_Laba::ClickAddStake() {
  if (SpinState != kReady || Runner.Target() != 0) return;
  if (Flags[kKeyOpen] || Flags[kAgain] || Flags[kAddStake] || Flags[kContinue]) return;
  if (CurrentMode() == Mode::kGoldenKey) return BoxLabaNotice(kBoxLabaNoGoldenKey);
  // One kind of key is enough: 0 silver and 1 gold passes.
  if (KeyCounts[kSilver] == 0 && KeyCounts[kGold] == 0) return BoxLabaNotice("没有钥矢可加码");
  Flags[kAddStake] = true;
  BoxLabaSend(kBoxLabaAddStake);
}

void TWOP_Laba::ClickContinue() {
  if (SpinState != kResult || Runner.Target() == 0) return;
  // Clears buttons 0 to 4 and stops short of kAutomatic, which the next test still needs.
  for (uint8_t b = kOpen; b <= kContinue; ++b) Flags[b] = false;
  if (CurrentMode() == Mode::kGoldenKey || !Flags[kAutomatic]) return CloseWindow();
  // The window stays open on this path, so the collect request that CloseWindow sends in the other
  // case is sent here.
  BoxLabaSend(kBoxLabaCollect);
  const bool keys = KeyCounts[kSilver] + KeyCounts[kGold] > 0;
  const bool box = wb_Role1 && wb_Role1->CountFreeItemById(kBoxLabaBox) > 0;
  // Going on takes one silver or gold key and one free box: 0 silver, 2 gold and 1 box continue,
  // while 2 keys without a box do not.
  if (keys && box) {
    BoxLabaSend(kBoxLabaNextBox);
    Plays = 0;
    Runner.Reset();
    return;
  }
  BoxLabaNotice(!box ? "没有足够的宝盒,取消自动开启" : "没有足够的钥矢,取消自动开启");
  // Clears kAutomatic too, so the next continue click closes the window.
  SetFlags({});
}

void TWOP_Laba::ClickAutomatic() {
  if (SpinState != kReady && SpinState != kResult) return;
  if (CurrentMode() == Mode::kGoldenKey) return BoxLabaNotice(kBoxLabaNoGoldenKey);
  // Only the local flag changes and no request goes out; ClickContinue reads it after a result.
  Flags[kAutomatic] = !Flags[kAutomatic];
  BoxLabaNotice(Flags[kAutomatic]
                    ? "「开启自动开宝盒，将优先使用究极银钥，用毕银钥后自动使用究极金钥」"
                    : "取消自动开启");
}
