/*
 * Shows the bank's options as lines of text and turns a click into a bank action.
 * OpenPortableBankMenu makes or reuses the one global menu and makes it modal; MouseDown finds the
 * option with OptionAt, passes it to RunBankOption and closes the menu unless that returns false.
 * Drawing uses the same hit test, so the highlighted line is the one a click would run.
 */
#include "features/trade/portable_bank_menu.h"

#include <array>
#include <string_view>

#include "features/trade/bank_handle.h"
#include "net/requests_trade.h"
#include "ui/kit_draw.h"
#include "world/role/own_role.h"

namespace {

// The position of a text is the option number RunBankOption switches on, so both must change
// together.
constexpr std::array<std::string_view, Tmev_VIBank::kOptions> kBankOptions{
    "1. 我想把辛苦赚的钱存起来.", "2. 我想提领一些现金.", "3. 我想寄放物品到钱庄",
    "4. 我想领取寄放的物品",      "5. 我想汇钱给别人",    "6. 我想要离开"};
constexpr uint16_t kBankTitleText = 0x07E0, kBankOptionHot = 0xF800, kBankOptionText = 0xFFFF;
constexpr int32_t kBankMoneyList = 0, kBankItemList = 1;

// Without an own role the request counts as allowed.
bool BankTalkAllowed() {
  return !wb_Role1 || wb_Role1->CanSendRequest();
}

void OpenBankList(int32_t mode) {
  if (TradeRequests* sender = TradeSender()) sender->SendBankOpen();
  // Money and item lists send the same request; only Mode tells them apart.
  GetBankHandle().Mode = mode;
}

}  // namespace

bool RunBankOption(int32_t option) {
  switch (option) {
    case 0:
      GetBankHandle().AskDeposit();
      return true;
    case 1:
      OpenBankList(kBankMoneyList);
      return true;
    case 2:
      if (!BankTalkAllowed()) return false;
      GetBankHandle().ShowItemForm();
      return true;
    case 3:
      // The handler is made here too: the list message finds none otherwise and shows nothing.
      if (!BankTalkAllowed()) return false;
      OpenBankList(kBankItemList);
      return true;
    case 4:
      GetBankHandle().AskRemit();
      return true;
    default:
      return true;
  }
}

Tmev_VIBank::Tmev_VIBank() {
  SetBounds(92, 12, 599, 422);
  SetBorderWidth(8);
  Enabled = true;
  Visible = true;
  Background = FindKitPicture("alf001");
}

// The box width follows the byte length of the text: 20 bytes reach from Left + 80 to Left + 270.
// Option 2 covers Top + 156 to Top + 169, both ends included, and the 14 pixels below it hit
// nothing.
int32_t Tmev_VIBank::OptionAt(int32_t x, int32_t y) const {
  int32_t found = -1;
  for (int32_t i = 0; i < kOptions; ++i) {
    const int32_t top = Top + 100 + 28 * i;
    const int32_t right = Left + 70 + 10 * int32_t(kBankOptions[size_t(i)].size());
    if (x >= Left + 80 && x <= right && y >= top && y <= Top + 113 + 28 * i) found = i;
  }
  return found;
}

void Tmev_VIBank::Paint() {
  DrawKitPicture(Background, Left, Top, true);
}

void Tmev_VIBank::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawKitText(2, Left + 221, Top + 50, 1, "便 利 钱 庄", 16, 154, 0, kBankTitleText, 0);
  const int32_t hot = OptionAt(handler.MouseX, handler.MouseY);
  for (int32_t i = 0; i < kOptions; ++i) {
    const std::string_view text = kBankOptions[size_t(i)];
    DrawKitText(0, Left + 80, Top + 100 + 28 * i, 1, text, 16, 10 * int32_t(text.size()), 0,
                i == hot ? kBankOptionHot : kBankOptionText, 0);
  }
  DrawChildren(handler);
}

void Tmev_VIBank::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t option = OptionAt(x, y);
  if (option < 0 || !RunBankOption(option)) return;
  CloseMenu();
}

void Tmev_VIBank::ShowMenu() {
  if (!MenuHandler) return;
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(1, this);
}

void Tmev_VIBank::CloseMenu() {
  if (MenuHandler) {
    // Modality is cleared only if this menu still holds it, so a form that took it meanwhile keeps
    // it.
    if (MenuHandler->Modal == this) MenuHandler->SetModal(0, nullptr);
    MenuHandler->RemoveForm(this);
  }
  // Freeing is put off because MouseDown of this same object may still be running.
  if (PortableBankMenu.get() == this) PortableBankMenu.FreeLater();
}

void OpenPortableBankMenu() {
  if (!PortableBankMenu) {
    PortableBankMenu.Create();
    if (MenuHandler) MenuHandler->AddForm(PortableBankMenu.get());
  }
  PortableBankMenu->ShowMenu();
}
