/*
 * Takes a point card's number and password in a modal window and sends them as one request. Submit
 * first makes sure that no batch top-up is shown or waiting, then checks both lengths; a refusal
 * leaves window and texts as they are. After sending, the window is closed and its release put
 * off.
 */
#include "app/account/use_point_card_form.h"

#include "app/account/account_widgets.h"
#include "app/account/batch_top_up.h"
#include "net/extension_requests.h"
#include "ui/wb_button.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"

namespace {

constexpr uint16_t kPointCardTextColour = 0x0841;

// Counts bytes, not characters; 10 and 20 themselves are accepted.
bool PointCardFieldFits(const std::string& text) {
  return text.size() >= 10 && text.size() <= 20;
}

void ShowMessage(const char* text) {
  // Without a MessageForm the refusal goes untold, but the card is still not sent.
  if (MessageForm) MessageForm->ShowMessage(text);
}

}  // namespace

Twb_UsePointCardForm::Twb_UsePointCardForm() {
  SetupSmallWindow(*this, 242, 188, 150, 240, "add002");
  CardNumberEditor = AddEditor<Twb_Editor>(*this, "cwugon26", 58, 80, 152, 18);
  CardPasswordEditor = AddEditor<Twb_PasswdEditor>(*this, "cwugon26", 58, 134, 152, 18);
  ChainEditors(*CardNumberEditor, *CardPasswordEditor);
  OKButton = AddButton<Twb_Button>(*this, "yes001", 65, 186);
  OKButton->OnClick = [this] { Submit(); };
  CancelButton = AddButton<Twb_Button>(*this, "yes002", 178, 186);
  CancelButton->OnClick = [this] { Cancel(); };
}

void Twb_UsePointCardForm::Paint() {
  DrawWidenedBackground(*this);
  DrawWindowText(*this, 90, 18, "设定储值点数", kPointCardTextColour, 200, true);
  DrawWindowText(*this, 44, 70, "请输入储值卡卡号", kPointCardTextColour);
  DrawWindowText(*this, 44, 124, "请输入储值卡密码", kPointCardTextColour);
}

void Twb_UsePointCardForm::Open() {
  // Editors are wiped on opening too, because Submit leaves the number in place.
  WipeEditor(*CardNumberEditor);
  WipeEditor(*CardPasswordEditor);
  OpenModal(*this, CardNumberEditor);
}

void Twb_UsePointCardForm::Submit() {
  if (BatchTopUp && (BatchTopUp->Visible || BatchTopUp->IsWaiting())) {
    ShowMessage("内挂正在进行充值操作");
    return;
  }
  const std::string& number = CardNumberEditor->RawText;
  const std::string& password = CardPasswordEditor->RawText;
  if (!PointCardFieldFits(number) || !PointCardFieldFits(password)) {
    ShowMessage("卡片资料错误，请重新输入");
    return;
  }
  // number and password refer to the editors' own text, so sending must come before the wipe.
  SendUsePointCard(number, password, 0);
  WipeEditor(*CardPasswordEditor);
  CloseModal(*this);
  // Submit runs inside the OK button's handler, so freeing at once would destroy that button
  // during its own call.
  if (UsePointCardForm.get() == this) UsePointCardForm.FreeLater();
}

void Twb_UsePointCardForm::Cancel() {
  WipeEditor(*CardNumberEditor);
  WipeEditor(*CardPasswordEditor);
  // Unlike Submit, this only closes the window; the object stays for another Open.
  CloseModal(*this);
}
