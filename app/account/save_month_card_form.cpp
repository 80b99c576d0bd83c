#include "app/account/save_month_card_form.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/account/account_widgets.h"
#include "app/account/month_card_form2.h"
#include "app/account/shoes_or_drug_form.h"
#include "app/stage_ctrl.h"
#include "base/globals.h"
#include "base/msg_helpers.h"
#include "ui/ports/men_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "windows/chat/lists/server_lists.h"

namespace {

constexpr size_t kCardField = 10;
constexpr uint16_t kSaveCardTextColour = 2113;

// The first ten bytes, padded with blanks to ten.
std::string CardField(const std::string& typed) {
  std::string field = typed.substr(0, kCardField);
  field.resize(kCardField, ' ');
  return field;
}

std::string SaveCardTrimmed(std::string_view text) {
  while (!text.empty() && uint8_t(text.front()) <= ' ') text.remove_prefix(1);
  while (!text.empty() && uint8_t(text.back()) <= ' ') text.remove_suffix(1);
  return std::string(text);
}

// The card's number after its two-letter prefix; -1 when the rest is no whole number.
int32_t CardNumber(const std::string& card) {
  const std::string rest = SaveCardTrimmed(std::string_view(card).substr(2));
  if (rest.empty() || rest.size() > 9) return -1;
  int32_t number = 0;
  for (char c : rest) {
    if (c < '0' || c > '9') return -1;
    number = number * 10 + (c - '0');
  }
  return number;
}

std::string CardText(const std::string& prefix, int32_t number) {
  char text[16];
  std::snprintf(text, sizeof text, "%s%.8d", prefix.c_str(), int(number));
  return text;
}

// Hands the card to the window or list of its kind; false for a card that only the point-card
// request would take.
bool HandOnCard(const std::string& card, const std::string& password) {
  const std::string prefix = UpperCaseLetters(card.substr(0, 2));
  const int32_t number = CardNumber(card);
  if (number < 0) return false;
  if (prefix == "GF") {
    ShowServerList(255, 135, CardText(prefix, number) + "@#@" + password);
    return true;
  }
  if (prefix == "GD") {
    if (number > kGdCardLimit) return false;
    ShowServerList(255, 134, CardText(prefix, number) + "@#@" + password);
    return true;
  }
  if (prefix == "GH" && number >= kGhCardFirst && number <= kGhCardLast) {
    OpenShoesOrDrug(card, password, 2);
    return true;
  }
  if (prefix == "TD" || prefix == "JF" || prefix == "TE") {
    OpenMonthCardForm2(CardText(prefix, number), password);
    return true;
  }
  return false;
}

}  // namespace

Twb_SaveMonthCardForm::Twb_SaveMonthCardForm() {
  SetupSmallWindow(*this, 250, 150, 254, 240, "add002");
  CardNumberEditor = AddEditor<Twb_Editor>(*this, "yes003", 48, 80, 132, 16);
  CardPasswordEditor = AddEditor<Twb_PasswdEditor>(*this, "yes003", 48, 134, 132, 16);
  ChainEditors(*CardNumberEditor, *CardPasswordEditor);
  CardPasswordEditor->OnEnter = [this] { Submit(); };
  OKButton = AddButton<Twb_ModalButton>(*this, "yes001", 35, 186);
  OKButton->OnClick = [this] { Submit(); };
  CancelButton = AddButton<Twb_ModalButton>(*this, "yes002", 148, 186);
  CancelButton->OnClick = [] { RenewalCancel(); };
}

void Twb_SaveMonthCardForm::Paint() {
  DrawBackground(*this);
  DrawWindowText(*this, 34, 20, "帐号已到期，请重新储值", kSaveCardTextColour, 180);
  DrawWindowText(*this, 34, 70, "请输入储值卡卡号", kSaveCardTextColour, 192);
  DrawWindowText(*this, 34, 124, "请输入储值卡密码", kSaveCardTextColour, 192);
}

void Twb_SaveMonthCardForm::Open() {
  WipeEditor(*CardNumberEditor);
  WipeEditor(*CardPasswordEditor);
  if (MenuHandler) MenuHandler->SetFocus(CardNumberEditor);
  Reach<ShellPort>().EndWaiting();
}

void Twb_SaveMonthCardForm::Submit() {
  const std::string& typedNumber = CardNumberEditor->RawText;
  const std::string& typedPassword = CardPasswordEditor->RawText;
  const bool handedOn = typedNumber.size() <= kCardField && typedPassword.size() <= kCardField &&
                        HandOnCard(CardField(typedNumber), CardField(typedPassword));
  WipeEditor(*CardNumberEditor);
  WipeEditor(*CardPasswordEditor);
  if (SaveMonthCardForm.get() == this) SaveMonthCardForm.FreeLater();
  // Point cards build no request: the card is refused instead of waiting for an answer that
  // cannot come.
  if (!handedOn) RefusePointCard();
}

void OpenSaveMonthCardForm() {
  if (!SaveMonthCardForm) MenuHandler->AddForm(&SaveMonthCardForm.Create());
  SaveMonthCardForm->Open();
}

void RenewalCancel() {
  if (StageCtrl) StageCtrl->QuitGame();
}

void RefusePointCard() {
  if (MessageForm) MessageForm->ShowMessageThen("卡片资料错误，请重新输入", OpenSaveMonthCardForm);
}
