/*
 * Takes an amount typed by the stall's owner and asks the server to pay it out of the till.
 * OpenStallMoneyForm makes or reuses the window and focuses its editor; Confirm, reached by the
 * button or Enter, tests the text against the carried money and the till, sends the request and
 * closes. Neither sum is changed here. Closing hands focus and modality back to the rented stall's
 * goods window.
 */
#include "features/trade/stall_money_form.h"

#include <charconv>
#include <string>

#include "base/port.h"
#include "features/trade/stall_goods_form.h"
#include "net/msg_fields.h"
#include "net/msg_sender.h"
#include "net/requests_trade.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_edit.h"
#include "windows/chat/stall_timers.h"
#include "windows/items/pets/pet_widgets.h"
#include "world/role/own_role.h"

namespace {

constexpr uint8_t kStallWithdrawSub = 50;
constexpr int32_t kStallMoneyNoticeColour = 2, kStallMoneyDigits = 9;
constexpr uint16_t kStallMoneyYellow = 0xFFE0, kStallMoneyBlue = 0x001F;

void StallMoneyNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, kStallMoneyNoticeColour);
}

}  // namespace

// An empty text passes, so Confirm has to test for that case before calling this.
bool Ttal_InputEditForm_Money::IsAllDigits(std::string_view text) {
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

void OpenStallMoneyForm() {
  RegisteredForm(StallMoneyForm).FocusInput();
}

Ttal_InputEditForm_Money::Ttal_InputEditForm_Money() {
  SetBounds(300, 200, 194, 133);
  SetBorderWidth(8);
  Visible = Enabled = true;
  Picture = FindKitPicture("add004");
  AmountEditor = new Twb_Editor(this);
  AmountEditor->SetBounds(18, 45, 140, 32);
  AmountEditor->Picture = FindKitPicture("yes003");
  AmountEditor->SetMaxLength(kStallMoneyDigits);
  AmountEditor->FontColor = kStallMoneyYellow;
  AmountEditor->BackColor = 0;
  AmountEditor->Visible = AmountEditor->Enabled = true;
  AmountEditor->OnEnter = [this] { Confirm(); };
  OKButton = MakePetButton(this, "flw002", true, 30, 102, 48, 20, [this] { Confirm(); });
  CancelButton = MakePetButton(this, "flw003", true, 112, 102, 48, 20, [this] { CloseWindow(); });
}

void Ttal_InputEditForm_Money::FocusInput() {
  // Without a menu handler there is nobody to give focus or modality to, and the window is left as
  // it is.
  if (!MenuHandler) return;
  MenuHandler->SetFocus(AmountEditor);
  MenuHandler->SetModal(1, this);
}

void Ttal_InputEditForm_Money::Confirm() {
  const std::string text = AmountEditor->RawText;
  // Clears the typed text and puts the cursor back for another try. A null notice refuses
  // silently, which is how a text with characters other than digits is treated.
  const auto refuse = [this](const char* notice) {
    if (notice) StallMoneyNotice(notice);
    AmountEditor->Clear();
    FocusInput();
  };
  if (text.empty()) {
    StallMoneyNotice("请输入正确数字");
    return FocusInput();
  }
  if (!IsAllDigits(text)) return refuse(nullptr);
  // The editor takes nine digits, but a longer text set into it must not overflow either: an
  // amount past 64 bits is past the limit too.
  uint64_t amount = 0;
  const bool fits =
      std::from_chars(text.data(), text.data() + text.size(), amount).ec == std::errc{};
  const uint64_t carried = wb_Role1 ? wb_Role1->money : 0;
  // The amount is compared with the limit on its own first, so the 64-bit sum after it cannot
  // wrap. The limit itself is allowed: with 5900000 carried, 100000 passes and 100001 is refused.
  if (!fits || amount > kMoneyLimit || carried + amount > kMoneyLimit)
    return refuse("玩家金额上限已满");
  if (int64_t(amount) > int64_t(BarStall().stallValue)) return refuse("随身摊内无那么多金额！");
  // Zero asks for nothing: no request goes out and the window stays open with the text in it.
  if (amount == 0) return;
  // The cast to 32 bits loses nothing, since the amount is at most kMoneyLimit by now.
  if (TradeRequests* sender = TradeSender())
    sender->SendStallCommand(kStallWithdrawSub, MsgPackInt(int32_t(amount)));
  CloseWindow();
}

void Ttal_InputEditForm_Money::CloseWindow() {
  // Acts just for the registered window. After DropForm the members must be left alone, so the
  // lines below use globals.
  if (StallMoneyForm.get() != this) return;
  DropForm(StallMoneyForm);
  if (MenuHandler && TKStallGoodsWindow) MenuHandler->SetFocus(TKStallGoodsWindow.get());
  MakeStallGoodsWindowModal(true);
}

void Ttal_InputEditForm_Money::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
}

void Ttal_InputEditForm_Money::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  handler.ClaimMouseOver(this);
  DrawChildren(handler);
  // Drawn after the children so that it lies on top. The position is in screen coordinates, 20
  // right of and 21 below the corner 300, 200 set in the constructor, so the two belong together.
  DrawKitText(0, 320, 221, 1, "摊位内金额:" + std::to_string(BarStall().stallValue), 12, 160, 0,
              kStallMoneyBlue, 0);
}
