#include "app/account/real_name_form.h"

#include <string>
#include <utility>

#include "app/account/account_text.h"
#include "app/stage_ctrl.h"
#include "base/identity_number.h"
#include "base/text_utils.h"
#include "net/commute.h"
#include "net/net_common.h"
#include "ui/kit_draw.h"
#include "ui/wb_dialogs.h"

namespace {

constexpr size_t kMinNameBytes = 4;
constexpr size_t kNumberLength = 18;
constexpr uint16_t kRealNameTextColour = 0x0841;
const char kMalformed[] = "您所提供的认证资讯不规范";

void SetUpEditor(Twb_Editor& editor, int32_t top) {
  editor.SetBounds(28, top, 152, 32);
  editor.Picture = FindKitPicture("cwugon26");
  editor.CaretPicture = FindKitPicture("crt007");
  editor.FontColor = 0xFFE0;
  editor.BackColor = 0;
  editor.SetMaxLength(int32_t(kNumberLength));
  editor.SetFontSize(0);
}

}  // namespace

Twb_MonthCardForm3::Twb_MonthCardForm3() {
  SetBounds(242, 188, 254, 240);
  SetBorderWidth(8);
  UseFrameSet3();
  Picture = FindKitPicture("add002");
  NameEditor = new Twb_Editor(this);
  SetUpEditor(*NameEditor, 80);
  NumberEditor = new Twb_PasswdEditor(this);
  SetUpEditor(*NumberEditor, 134);
  NameEditor->OnEnter = NameEditor->OnTab = [this] {
    if (MenuHandler) MenuHandler->SetFocus(NumberEditor);
  };
  NumberEditor->OnTab = [this] {
    if (MenuHandler) MenuHandler->SetFocus(NameEditor);
  };
  OKButton = new Twb_ModalButton(this);
  OKButton->SetBounds(148, 186, 48, 20);
  OKButton->Picture = FindKitPicture("m9_002");
  OKButton->OnClick = [this] { Submit(); };
  ClearButton = new Twb_Button(this);
  ClearButton->SetBounds(35, 186, 48, 20);
  ClearButton->Picture = FindKitPicture("m9_001");
  ClearButton->OnClick = [this] { Open(); };
}

void Twb_MonthCardForm3::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitPictureRect(Picture, 480, Top, Rect{180, 0, 260, 240}, true);
  DrawKitText(2, Left + 20, Top + 18, 1, "网络游戏防沉迷登记系统", 24, 240, 0, kRealNameTextColour,
              0);
  DrawKitText(0, Left + 60, Top + 46, 1, "请认真填写以下资料", 16, 200, 0, kRealNameTextColour, 0);
  DrawKitText(0, Left + 14, Top + 70, 1, "真实姓名:", 16, 100, 0, kRealNameTextColour, 0);
  DrawKitText(0, Left + 14, Top + 124, 1, "身份证号:", 16, 100, 0, kRealNameTextColour, 0);
}

void Twb_MonthCardForm3::Open() {
  NameEditor->Clear();
  NumberEditor->Clear();
  if (!MenuHandler) return;
  MenuHandler->SetFocus(this);
  MenuHandler->SetFocus(NameEditor);
  MenuHandler->SetModal(1, this);
}

void Twb_MonthCardForm3::Close() {
  NameEditor->Clear();
  NumberEditor->Clear();
  if (MenuHandler) {
    if (MenuHandler->Modal == this) MenuHandler->SetModal(0, nullptr);
    MenuHandler->ShowForm(this, false);
  }
}

void Twb_MonthCardForm3::Refuse(const char* text, TNotifyEvent continuation) {
  if (MessageForm) MessageForm->ShowMessageThen(text, std::move(continuation));
  NameEditor->Clear();
  NumberEditor->Clear();
}

void Twb_MonthCardForm3::Submit() {
  const std::string name = UpperCaseAnsi(NameEditor->RawText);
  const std::string number = UpperCaseAnsi(NumberEditor->RawText);
  const auto reopen = [] {
    if (MonthCardForm3) MonthCardForm3->Open();
  };
  if (name.size() < kMinNameBytes || number.size() != kNumberLength) {
    Refuse(kMalformed, reopen);
    return;
  }
  const int32_t result = CheckIdentityNumber(number);
  if (result >= kIdentityLength && result <= kIdentityCheckChar) {
    Refuse(kMalformed, reopen);
    return;
  }
  if (result == kIdentityUnderage) {
    Refuse("很抱歉，您属于未成年人，无法继续游戏，游戏即将结束。请您好好学习，天天向上。", [] {
      if (StageCtrl) StageCtrl->QuitGame();
    });
    return;
  }
  TNetCommon_Write request;
  request.WriteByte(1);
  request.WriteByte(1);  // a registration; the login request has 0 here
  request.WriteStr(NormalizeAccount(name));
  request.WriteStr(NormalizeAccount(number));
  if (Commute) Commute->Send(request.GetData());
}

void OpenRealNameForm() {
  if (!MonthCardForm3) {
    MonthCardForm3.Create();
    if (MenuHandler) MenuHandler->AddForm(MonthCardForm3.get());
  }
  MonthCardForm3->Open();
}

void CloseRealNameForm() {
  if (!MonthCardForm3) return;
  Twb_MonthCardForm3* window = MonthCardForm3.get();
  window->Close();
  if (MenuHandler) {
    MenuHandler->RemoveForm(window);
    // Its OK button may have queued it to be hidden.
    MenuHandler->CancelHide(window);
    MenuHandler->CancelShow(window);
  }
  MonthCardForm3.Free();
}
