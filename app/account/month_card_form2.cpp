/*
 * Asks for the account and password of the player to be topped up while the card itself waits in
 * CardText and CardPassword, and wipes both passwords on cancel and again on destruction.
 */
#include "app/account/month_card_form2.h"

#include "app/account/account_widgets.h"
#include "app/launch_options.h"
#include "ui/wb_button.h"
#include "ui/wb_edit.h"

namespace {

constexpr uint16_t kMonthCard2TextColour = 0x0841;

}  // namespace

Twb_MonthCardForm2::Twb_MonthCardForm2() {
  SetupSmallWindow(*this, 250, 150, 254, 240, "add002");
  AccountEditor = AddEditor<Twb_Editor>(*this, "yes003", 48, 80, 132, 10);
  PasswordEditor = AddEditor<Twb_PasswdEditor>(*this, "yes003", 48, 134, 132, 10);
  ChainEditors(*AccountEditor, *PasswordEditor);
  OKButton = AddButton<Twb_ModalButton>(*this, "yes001", 35, 186);
  CancelButton = AddButton<Twb_ModalButton>(*this, "yes002", 148, 186);
  CancelButton->OnClick = [this] { Cancel(); };
}

Twb_MonthCardForm2::~Twb_MonthCardForm2() {
  WipeEditor(*PasswordEditor);
  WipeText(CardPassword);
}

void Twb_MonthCardForm2::Paint() {
  DrawBackground(*this);
  DrawWindowText(*this, 34, 20, "设定受储值玩家资料", kMonthCard2TextColour);
  DrawWindowText(*this, 34, 70, "请输入受储值人帐号", kMonthCard2TextColour);
  DrawWindowText(*this, 34, 124, "请输入受储值人密码", kMonthCard2TextColour);
}

void Twb_MonthCardForm2::Open() {
  WipeEditor(*AccountEditor);
  WipeEditor(*PasswordEditor);
  CardText.clear();
  WipeText(CardPassword);
  if (MenuHandler) MenuHandler->SetFocus(AccountEditor);
}

// Runs inside the click of a button that belongs to this window, so the form goes through
// FreeLater instead of being deleted here.
void Twb_MonthCardForm2::Cancel() {
  WipeEditor(*PasswordEditor);
  WipeText(CardPassword);
  if (MonthCardForm2.get() == this) MonthCardForm2.FreeLater();
}

void OpenMonthCardForm2(const std::string& cardText, const std::string& cardPassword) {
  if (!MonthCardForm2) MenuHandler->AddForm(&MonthCardForm2.Create());
  // Open clears CardText and CardPassword, so the card has to be stored after it. A window that
  // still exists is reused and loses its earlier input.
  MonthCardForm2->Open();
  MonthCardForm2->CardText = cardText;
  MonthCardForm2->CardPassword = cardPassword;
}
