/*
 * Shows the stored items as a list and passes clicks on it to the bank handler. Left clicks are
 * held back by the stopwatch in the shared module state, while right clicks lead to the quantity
 * prompt. The item pop-up and the record count read the handler's records when they are needed,
 * and both cope with a handler that is already gone.
 */
#include "features/trade/bank_receive_form.h"

#include <string>

#include "features/trade/bank_handle.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/wb_button.h"
#include "windows/items/pets/pet_widgets.h"

namespace {

constexpr uint16_t kBankScrollText = 0xFFE0, kBankHintText = 0xFE04, kBankCountText = 0x07E0;
constexpr int32_t kBankCloseKind = -13;

void CloseBankFromWindow() {
  CloseBank();
}

}  // namespace

void NQV_BankListBox::MouseDown(TShiftState, int32_t x, int32_t y) {
  BankModuleState& state = BankModule();
  // A click that comes too early is dropped without restarting the watch, so steady clicking still
  // gets through once per interval.
  if (!state.clickWatch.Passed(kClickIntervalMs)) return;
  ClearPortableSlot();
  const int32_t line = LineAt(x, y);
  if (line >= 0) Clicked = line;
  if (BankHandle) BankHandle->TakeOne(Clicked);
  state.clickWatch.Start();
}

void NQV_BankListBox::RightMouseDown(TShiftState, int32_t x, int32_t y) {
  if (!BankHandle) return;
  // An empty list gives -1 outright, without asking LineAt.
  BankHandle->AskTakeQuantity(LineCount() == 0 ? -1 : LineAt(x, y));
}

void NQV_BankListBox::ShowLineInfo(int32_t line, int32_t x, int32_t y) {
  // Line numbers serve as record indexes, so a line beyond the present records shows nothing.
  if (!BankHandle || line < 0 || line >= int32_t(BankHandle->Records.size())) return;
  const StoredItem& r = BankHandle->Records[size_t(line)];
  Reach<ItemsPort>().ShowItemInfo(r.item, r.value, -1, x, y, r.variant);
}

NQV_BankCloseButton::NQV_BankCloseButton(Twb_GrBasic* parent) : Twb_CloseButton(parent) {
  Kind = kBankCloseKind;
  Picture = FindKitPicture("cls002");
  SetBounds(376, 25, 16, 16);
  Visible = true;
  Enabled = true;
  OnClick = CloseBankFromWindow;
}

// Its own left and top stand for screen coordinates here.
void NQV_BankCloseButton::Paint() {
  Twb_CloseButton::Paint();
  const int32_t records = BankHandle ? int32_t(BankHandle->Records.size()) : 0;
  DrawKitText(0, Left, Top + 80, 1, "按右键可输入数量", 18, 180, 0, kBankHintText, 0);
  // The count and the words after it are drawn separately, 110 pixels apart, so the second text
  // stays in place however many digits the count has.
  DrawKitText(0, Left + 80, Top + 387, 1, "目前已存放" + std::to_string(records), 18, 180, 0,
              kBankCountText, 0);
  DrawKitText(0, Left + 190, Top + 387, 1, "种物品", 18, 180, 0, kBankCountText, 0);
}

NQV_BankReciveObjForm::NQV_BankReciveObjForm() {
  SetBounds(230, 80, 232, 278);
  Enabled = true;
  Background = FindKitPicture("get003");
  List = new NQV_BankListBox(this);
  List->SetBounds(38, 44, 320, 280);
  MakePetButton(this, "Scr001", false, 357, 34, 18, 20, [this] { List->ScrollUp(); })->TextColor =
      kBankScrollText;
  MakePetButton(this, "Scr002", false, 357, 313, 18, 20, [this] { List->ScrollDown(); })
      ->TextColor = kBankScrollText;
  MakePetButton(this, "bok002", false, 175, 329, 48, 20, CloseBankFromWindow);
  new NQV_BankCloseButton(this);
}

void NQV_BankReciveObjForm::Paint() {
  if (PortableBankLost()) return;
  DrawKitPicture(Background, Left, Top, true);
}

void NQV_BankReciveObjForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  // The background goes first, or it would cover the list and buttons.
  Paint();
  DrawChildren(handler);
}
