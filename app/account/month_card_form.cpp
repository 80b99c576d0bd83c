/*
 * Shows the stored-value window, opens top-up web pages from it and sends a typed card to the
 * server. TopUpFlags decides what may open: the buttons and link rows ask TopUpKindOpen first, and
 * OpenLink then turns a link number into an address from kLinks. LinkAt serves both drawing and
 * presses, so the row that lights up is the row a press takes. Card number and password stay in
 * the editors until OK or CloseWindow wipes them.
 */
#include "app/account/month_card_form.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "app/account/account_widgets.h"
#include "base/globals.h"
#include "net/byte_helpers.h"
#include "net/extension_requests.h"
#include "ui/modal_button2.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "world/role/role_sync_info.h"

namespace {

// The two kinds are single bits tested against TopUpFlags, so one can be open without the other.
constexpr uint16_t kAtmKind = 16;
constexpr uint16_t kMyCardKind = 32;
constexpr uint32_t kRefreshMs = 5000;
constexpr int32_t kLinkLeft = 170, kLinkWidth = 180;
constexpr uint16_t kLinkColour = 2047, kMonthCardHoverColour = 0xF800, kNoteColour = 0xFFE0;

// A row of the link list, with top counted from the window's top edge. The order of the table
// matters: a link number is the index plus 1, and the button tags 1 and 4 rely on it.
struct MonthCardLink {
  const char* text;
  int32_t top, height;
  uint16_t kind;
  const char* address;
};
// The pages are served beside the demonstration server.
constexpr MonthCardLink kLinks[Twb_MonthCardForm::kLinkCount] = {
    {"·ATM购点", 76, 16, kAtmKind, "http://127.0.0.1/topup/atm"},
    {"·新手看这边", 92, 16, kAtmKind, "http://127.0.0.1/topup/atm/guide"},
    {"·ATM订单查询", 108, 16, kAtmKind, "http://127.0.0.1/topup/atm/orders"},
    {"·MyCard线上购卡        (市话、手机、ADSL等)", 166, 32, kMyCardKind,
     "http://127.0.0.1/topup/mycard"},
    {"·海外地区购卡", 200, 16, kMyCardKind, "http://127.0.0.1/topup/mycard/overseas"},
};

constexpr const char* kNotes[] = {
    "注意事项：",
    "1.使用ATM机制储值，最多可享8折优惠。",
    "2.My Card每周一上午8点至9点30分为例行维护时间，将无法进行储值。",
    "3.点选购点时，网页视窗可能会盖过游戏画面。",
};

bool MonthCardFieldFits(const std::string& text) {
  return text.size() >= 10 && text.size() <= 20;
}

}  // namespace

bool TopUpKindOpen(uint16_t kind) {
  if (MaskTest16(TopUpFlags, kind)) return true;
  Reach<ChatPort>().AddNotice(
      kind == kAtmKind ? "ATM 充值功能暂时未开放" : "Mycard 充值功能暂时未开放", 0);
  return false;
}

Twb_MonthCardForm::Twb_MonthCardForm() {
  SetupSmallWindow(*this, 115, 76, 570, 449, "lote06");
  RefreshButton = AddButton<Twb_ModalButton>(*this, "mcdfresh", 310, 245, 66, 28);
  RefreshButton->OnClick = [this] { Refresh(); };
  CloseButton = AddButton<Twb_ModalButton>(*this, "cls002", 534, 5, 16, 16);
  AtmButton = AddButton<Twb_ModalButton2>(*this, "Mcd001", 30, 70, 128, 64);
  AtmButton->Tag = 1;
  MyCardButton = AddButton<Twb_ModalButton2>(*this, "Mcd003", 30, 160, 128, 64);
  MyCardButton->Tag = 4;
  // Tag is the link number: 1 is the first ATM page, 4 the first MyCard page. The handler copies
  // kind and link because both are gone once the loop ends.
  for (Twb_ModalButton2* button : {AtmButton, MyCardButton}) {
    const uint16_t kind = button->Tag == 1 ? kAtmKind : kMyCardKind;
    button->OnClick = [this, kind, link = int32_t(button->Tag)] {
      if (TopUpKindOpen(kind)) OpenLink(link);
    };
  }
  CardNumberEditor = AddEditor<Twb_Editor>(*this, "cwugon26", 340, 90, 152, 18);
  CardPasswordEditor = AddEditor<Twb_PasswdEditor>(*this, "cwugon26", 340, 160, 152, 18);
  OKButton = AddButton<Twb_ModalButton>(*this, "yes001", 360, 206);
  OKButton->OnClick = [] { MonthCardOk(); };
  CancelButton = AddButton<Twb_ModalButton>(*this, "yes002", 420, 206);
  CancelButton->OnClick = [this] { CloseWindow(); };
}

// The far edges are excluded, so touching rows never share a pixel: with the window at 115, 76
// link 1 covers y 152 to 167 and link 2 starts at 168.
int32_t Twb_MonthCardForm::LinkAt(int32_t x, int32_t y) const {
  for (int32_t k = 0; k < kLinkCount; ++k) {
    const MonthCardLink& link = kLinks[k];
    if (x >= Left + kLinkLeft && x < Left + kLinkLeft + kLinkWidth && y >= Top + link.top &&
        y < Top + link.top + link.height) {
      return k + 1;
    }
  }
  return -1;
}

void Twb_MonthCardForm::Paint() {
  DrawBackground(*this);
  DrawWindowText(*this, 213, 20, "设定储值点数", 0x0841, 200, true);
  DrawWindowText(*this, 340, 70, "请输入储值卡卡号", 0xFFFF);
  DrawWindowText(*this, 340, 150, "请输入储值卡密码", 0xFFFF);
  char points[32];
  std::snprintf(points, sizeof points, "点数:%u", unsigned(Reach<RolePort>().StoredValuePoints()));
  DrawWindowText(*this, 190, 260, points, kLinkColour);
  const int32_t hovered = MenuHandler ? LinkAt(MenuHandler->MouseX, MenuHandler->MouseY) : -1;
  for (int32_t k = 0; k < kLinkCount; ++k) {
    DrawWindowText(*this, kLinkLeft, kLinks[k].top, kLinks[k].text,
                   k + 1 == hovered ? kMonthCardHoverColour : kLinkColour, kLinkWidth);
  }
  DrawWindowText(*this, 190, 315, "本游戏支持：【9Card】", kNoteColour, 520);
  for (int32_t k = 0; k < 4; ++k)
    DrawWindowText(*this, 34, 340 + 20 * k, kNotes[k], kNoteColour, 520);
}

void Twb_MonthCardForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t link = LinkAt(x, y);
  if (link > 0 && TopUpKindOpen(kLinks[link - 1].kind)) OpenLink(link);
}

void Twb_MonthCardForm::Open() {
  if (MenuHandler) MenuHandler->SetFocus(AtmButton);
}

// The watch has not been started before the first refresh, so FirstRefresh lets that one through.
// A refused press does not restart the watch; the 5000 ms count from the last accepted one.
void Twb_MonthCardForm::Refresh() {
  if (!FirstRefresh && !RefreshWatch.Passed(kRefreshMs)) {
    Reach<ChatPort>().AddNotice("还未到刷新时间", 0);
    return;
  }
  FirstRefresh = false;
  RefreshWatch.Start();
  SendCardRefresh();
}

// The range test guards the index link - 1. A press on link 4 has already passed the MyCard test
// and still needs kind 16 here.
void Twb_MonthCardForm::OpenLink(int32_t link) {
  // Every page is one of the ATM kind's.
  if (link < 1 || link > kLinkCount || !TopUpKindOpen(kAtmKind)) return;
  Reach<ShellPort>().OpenWebPage(kLinks[link - 1].address);
}

void Twb_MonthCardForm::CloseWindow() {
  WipeEditor(*CardNumberEditor);
  WipeEditor(*CardPasswordEditor);
  CloseModal(*this);
}

// The length check and the request both read the editors, so the wipe comes last. With 9 bytes in
// one field nothing is sent, and both fields have to be typed again.
void MonthCardOk() {
  if (!MonthCardForm) return;
  Twb_Editor& number = *MonthCardForm->CardNumberEditor;
  Twb_Editor& password = *MonthCardForm->CardPasswordEditor;
  if (MonthCardFieldFits(number.RawText) && MonthCardFieldFits(password.RawText)) {
    SendStoredValueCard(number.RawText, password.RawText, 0);
  } else if (MessageForm) {
    MessageForm->ShowMessage("卡片资料错误，请重新输入");
  }
  WipeEditor(number);
  WipeEditor(password);
}
