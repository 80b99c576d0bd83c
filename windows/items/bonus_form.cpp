/*
 * Shows one small modal form whose mode decides its size, its lines and what a click does.
 * OpenBonusForm creates the single BonusForm, registers it and has SetMode lay it out; a click
 * then runs through LineAt to BonusLineChosen, which keeps the line in Choice and often asks a
 * dialog. The dialogs answer later through callbacks that look BonusForm up again instead of
 * holding a pointer, so the form must stay held, even if hidden, until the answer. Paint and the
 * click share LineAt, so the lit line is the one that gets chosen.
 */
#include "windows/items/bonus_form.h"

#include <cctype>
#include <string>
#include <utility>

#include "base/file_log.h"
#include "net/commute.h"
#include "net/request_bytes.h"
#include "net/requests_mail.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/colours.h"
#include "world/men/man_manager.h"

namespace {

constexpr uint16_t kRedBack = 63488;
constexpr int32_t kBonusLineHeight = 18, kBonusHitHeight = 16;
constexpr char kNameSeparator[] = "#@#";
constexpr size_t kReferrerNameBytes = 16;
// The regions whose account codes name a referrer.
constexpr const char* kReferrerRegions[] = {"TD", "JF", "SC", "HK", "GN"};

constexpr const char* kReferralLines[] = {"填介绍人资料", "兑换回馈红利"};
constexpr const char* kBundleLines[] = {"A.回馈红利 3 点", "B.回馈红利 5 点", "C.回馈红利 10 点"};
constexpr const char* kBundleNotes[] = {
    "《3支替身娃娃+100点数》", "《8支替身娃娃+200点数》",
    "《16支替身娃娃+450点数+马车回数卷20回乙张+脱胎换骨丹抽奖卷乙张》"};
constexpr const char* kBundleLetters[] = {" A ", " B ", " C "};
constexpr const char* kActionLines[] = {"1.放置快捷列", "2.丢弃此类物品", "3.系统资源回收",
                                        "4.统计此类物品数量"};
const std::vector<std::string> kPrizeLines[] = {
    {"无敌落跑鞋1 + 克晕丸1", "铁甲丸10 + 狂暴丹10 + 蛇胆1", "霹雳弹1 + 迷宫记录仪1", "霹雳腰包1"},
    {"避晕药一瓶", "勇闯侠客岛-求救信号弹一枚+飞影马一匹", "葵花宝典-霹雳腰包"},
    {"腊八粥", "雪□玉蟾丸", "头极明符"}};

// Where a mode draws its lines and where a click hits them.
struct BonusLineLayout {
  int32_t textX, firstY, step, width, hitRight;
};
// Offsets are relative to the form's corner. In mode 2 the second line is drawn at Top + 20 + 60 =
// Top + 80 and takes clicks from Left + 14 to Left + 142.
BonusLineLayout LayoutOf(uint8_t mode) {
  switch (mode) {
    case 1:
      return {50, 50, 30, 96, 146};
    case 2:
      return {14, 20, 60, 200, 142};
    case 4:
      return {25, 25, 25, 208, 250};
    default:
      return {46, 80, 40, 232, 250};  // modes 5-7; the hit starts at the number (x 30)
  }
}
int32_t HitLeft(uint8_t mode) {
  return mode >= 5 ? 30 : LayoutOf(mode).textX;
}

void BonusNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

// An empty text counts as all digits, so a caller that needs digits has to check the length
// itself.
bool AllDigits(std::string_view text) {
  for (const char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

}  // namespace

TVorn_Bonus::TVorn_Bonus() {
  SetBounds(300, 200, 196, 144);
  Picture = FindKitPicture("add004");
  Visible = true;
  Enabled = true;
  CloseButton = new Twb_Button(this);
  CloseButton->SetBounds(170, 10, 16, 16);
  CloseButton->Picture = FindKitPicture("cls002");
  CloseButton->OnClick = [this] { Close(); };
}

// Modes 1 and 2 draw from fixed tables and mode 3 has nothing to click; the others follow
// BonusLines, which SetMode must have filled.
int32_t TVorn_Bonus::LineCount() const {
  switch (BonusMode) {
    case 1:
      return 2;
    case 2:
      return 3;
    case 3:
      return 0;
    default:
      return int32_t(BonusLines.size());
  }
}

bool TVorn_Bonus::SetMode(uint8_t mode, std::string_view text) {
  switch (mode) {
    case 2:
      SetBounds(300, 100, 254, 240);
      Picture = FindKitPicture("ash002");
      CloseButton->SetBounds(230, 10, 16, 16);
      break;
    case 3:
      // Checked before anything is changed, so a short text leaves the form's mode and layout
      // untouched and the caller learns of it by the false.
      if (text.size() < kCodeBytes + kPhraseBytes) {
        WriteClientLog("TVorn_Bonus.SetMode: check-in data of " + std::to_string(text.size()) +
                       " bytes");
        return false;
      }
      Top = 10;
      CheckInCode = std::string(text.substr(0, kCodeBytes));
      PassPhrase = std::string(text.substr(kCodeBytes, kPhraseBytes));
      break;
    case 4: {
      // Without a separator the whole text is the name and the tail stays empty; otherwise the
      // tail starts after the three separator bytes.
      const size_t cut = text.find(kNameSeparator);
      const std::string name(text.substr(0, cut));
      const std::string tail(cut == std::string_view::npos ? std::string_view()
                                                           : text.substr(cut + 3));
      PinPrompt = "请输入要放置「" + name + "」的物品到快捷列的数量" + tail;
      DropPrompt = "请输入要丢弃「" + name + "」物品的数量" + tail;
      RecyclePrompt = "请输入要系统回收「" + name + "」物品的数量" + tail;
      // Cuts four leading bytes and the last one off the tail: "(1..20)" would leave "20". A tail
      // of five bytes or fewer gives an empty text, which also keeps the length from going below
      // zero.
      HeldCountText = tail.size() > 5 ? tail.substr(4, tail.size() - 5) : std::string();
      BonusLines.assign(std::begin(kActionLines), std::end(kActionLines));
      break;
    }
    case 5:
    case 6:
    case 7:
      SetBounds(300, 110, 295, 326);
      Picture = FindKitPicture("cwugon2");
      CloseButton->SetBounds(258, 21, 16, 16);
      // The prize table starts at mode 5, so modes 5, 6 and 7 take entries 0, 1 and 2.
      BonusLines = kPrizeLines[mode - 5];
      break;
    default:
      break;
  }
  BonusMode = mode;
  ShowModalForm(this);
  return true;
}

void TVorn_Bonus::Close() {
  BonusLines.clear();
  // The held form is dropped through its global, which lets OpenBonusForm succeed again. A form
  // that is not the held one only gives up the modal place. Callers in this class touch no member
  // after Close.
  if (BonusForm.get() == this) {
    DropForm(BonusForm);
  } else if (MenuHandler && MenuHandler->Modal == this) {
    MenuHandler->SetModal(0, nullptr);
  }
}

// Takes screen coordinates, not form ones. In mode 4 with the form at 300, 200 the third line
// starts at 200 + 25 + 50 = 275 and is hit for y 275..291, both ends included; the gap down to 299
// belongs to no line and gives -1.
int32_t TVorn_Bonus::LineAt(int32_t x, int32_t y) const {
  const BonusLineLayout layout = LayoutOf(BonusMode);
  for (int32_t line = 0; line < LineCount(); ++line) {
    const int32_t top = Top + layout.firstY + layout.step * line;
    if (x >= Left + HitLeft(BonusMode) && x <= Left + layout.hitRight && y >= top &&
        y <= top + kBonusHitHeight) {
      return line;
    }
  }
  return -1;
}

void TVorn_Bonus::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Twb_Form::MouseDown(shift, x, y);
  if (!MenuHandler) return;
  // Uses the handler's mouse position rather than the x and y passed in, the same source Paint
  // uses for the highlight.
  const int32_t line = LineAt(MenuHandler->MouseX, MenuHandler->MouseY);
  if (line >= 0) BonusLineChosen(line + 1);
}

void TVorn_Bonus::BonusLineChosen(int32_t line) {
  // Keeps line - 1 inside the tables and BonusLines below; in mode 3, with no lines, every choice
  // stops here.
  if (line < 1 || line > LineCount()) return;
  Choice = line;
  switch (BonusMode) {
    case 1:
      if (line == 1) {
        BonusNotice("活动已结束");
        Close();
        return;
      }
      // The close has to come first: OpenBonusForm returns false as long as BonusForm is held.
      Close();
      OpenBonusForm(2, {});
      return;
    case 2:
      // Hidden, not closed, because the dialog's answer finds the form, and the Choice stored in
      // it, through BonusForm.
      SetVisible(false);
      if (OKCancelForm) {
        OKCancelForm->Ask(0, std::string("你已确定选择兑换") + kBundleLetters[line - 1] + "匡兜",
                          [](bool ok, int32_t) {
                            if (BonusForm) BonusForm->ExchangeConfirmed(ok);
                          });
      }
      return;
    case 4:
      return ChooseActionLine(line);
    case 5:
    case 6:
    case 7:
      SetVisible(false);
      if (OKCancelForm) {
        OKCancelForm->Ask(0,
                          "确定要换『" + BonusLines[size_t(line - 1)] + "_" +
                              "(一经按下「确认」后,恕无法退换宝物)",
                          [](bool ok, int32_t) {
                            if (BonusForm) BonusForm->PrizeConfirmed(ok);
                          });
      }
      return;
    default:
      return;
  }
}

void TVorn_Bonus::ExchangeConfirmed(bool ok) {
  // Choice is still the 1-based bundle line, 1..3, and is sent as one byte after the 17. Yes or
  // no, the hidden form is closed afterwards.
  if (ok && MailSender()) MailSender()->SendWeddingCommand(RequestBytes(17).Byte(Choice).str());
  Close();
}

// Which prize request carries the chosen line is not settled with the server yet, so nothing
// is sent: the choice is logged.
void TVorn_Bonus::PrizeConfirmed(bool ok) {
  if (!ok) {
    // A no brings the prize list back for another choice, unlike ExchangeConfirmed, which closes
    // on either answer.
    SetVisible(true);
    ShowModalForm(this);
    return;
  }
  // Reads BonusMode and Choice, so it has to run before Close drops the form.
  WriteClientLog("TVorn_Bonus: prize of mode " + std::to_string(BonusMode) + " chosen, line " +
                 std::to_string(Choice));
  Close();
}

// ---- Referral ----

void TVorn_Bonus::ReferrerCodeEntered(bool ok, const std::string& text) {
  if (ok) {
    std::string region = text.substr(0, 2);
    for (char& c : region) c = char(std::toupper(static_cast<unsigned char>(c)));
    bool known = false;
    for (const char* accepted : kReferrerRegions) known = known || region == accepted;
    const Twb_Man* own = GetOwnMan();
    // The order of the tests matters: ten bytes in all and digits after the region leave exactly
    // eight digits, so std::stoi below cannot throw and the number, at most 99999999, fits an
    // int32_t. Without an own man the comparison with the own id is skipped.
    if (text.size() != kCodeBytes) {
      BonusNotice("请填完整十码");
    } else if (!AllDigits(std::string_view(text).substr(2)) || !known) {
      BonusNotice("请正确输入帐号");
    } else if (const int32_t number = std::stoi(text.substr(2)); own && number == own->Id()) {
      BonusNotice("介绍人不能是自己");
    } else if (MailSender()) {
      MailSender()->SendWeddingCommand(RequestBytes(16).Int(number).str());
    }
  }
  // Reached on a cancel, a refused code and a sent one alike; a new try needs the form opened
  // again.
  Close();
}

// Start of a small loop: the name goes to ReferrerNameEntered, and a no in ReferrerConfirmed or
// GiveUpAnswered comes back here. It ends when a name is confirmed or giving up is confirmed, both
// of which close the form.
void TVorn_Bonus::AskReferrerName() {
  if (!TextInputForm) return;
  TextInputForm->AskText("请输入介绍人游戏中「名称」", [](bool ok, const std::string& name) {
    if (BonusForm) BonusForm->ReferrerNameEntered(ok, name);
  });
  if (MenuHandler) MenuHandler->SetModal(0, nullptr);
}

void TVorn_Bonus::ReferrerNameEntered(bool ok, const std::string& name) {
  if (!OKCancelForm) return;
  if (ok) {
    // The name travels through the dialog and returns with the answer, so no member has to keep
    // it.
    OKCancelForm->AskWithString(name, "确定推荐「" + name + "」？",
                                [](bool confirmed, const std::string& chosen) {
                                  if (BonusForm) BonusForm->ReferrerConfirmed(confirmed, chosen);
                                });
  } else {
    OKCancelForm->Ask(0, "确定放弃推荐「介绍人」？", [](bool confirmed, int32_t) {
      if (BonusForm) BonusForm->GiveUpAnswered(confirmed);
    });
  }
}

void TVorn_Bonus::ReferrerConfirmed(bool ok, const std::string& name) {
  if (!ok) return AskReferrerName();
  if (Commute) {
    // The limit of 16 counts bytes, not characters; shorter names go out whole.
    Commute->Send(RequestBytes(49).Byte(60).Text(name.substr(0, kReferrerNameBytes)).str());
  }
  Close();
}

void TVorn_Bonus::GiveUpAnswered(bool ok) {
  if (ok) return Close();
  AskReferrerName();
}

// ---- Drawing ----

void TVorn_Bonus::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  if (BonusMode == 3) {
    DrawKitText(0, Left + 15, Top + 50, 1, "报到代码：", kBonusLineHeight, 150, 0, colour::kBlue,
                0);
    DrawKitText(0, Left + 95, Top + 50, 1, CheckInCode, kBonusLineHeight, 150, 0, colour::kRed, 0);
    DrawKitText(0, Left + 15, Top + 80, 1, "通关密语：", kBonusLineHeight, 200, 0, colour::kBlue,
                0);
    DrawKitText(0, Left + 95, Top + 80, 1, PassPhrase, kBonusLineHeight, 200, 0, colour::kRed, 0);
    return;
  }
  if (BonusMode >= 5) {
    DrawKitText(0, Left + 74, Top + 40, 1, "请选择要兑换的宝物", kBonusLineHeight, 232, 0,
                colour::kDark, 0);
  }
  const BonusLineLayout layout = LayoutOf(BonusMode);
  // Without a handler there is no mouse position, and -1 matches no line, so nothing is lit.
  const int32_t lit = MenuHandler ? LineAt(MenuHandler->MouseX, MenuHandler->MouseY) : -1;
  for (int32_t line = 0; line < LineCount(); ++line) {
    const int32_t y = Top + layout.firstY + layout.step * line;
    // Zero stands for no highlight here, and the flag handed to DrawKitText is derived from it: 1
    // for a plain line, 0 for the lit one with its red back.
    const uint16_t back = line == lit ? kRedBack : 0;
    const uint16_t text = line == lit ? colour::kGreen : colour::kBlue;
    std::string shown;
    if (BonusMode == 1) shown = kReferralLines[line];
    if (BonusMode == 2) shown = kBundleLines[line];
    if (BonusMode >= 4) shown = BonusLines[size_t(line)];
    if (BonusMode >= 5) {
      DrawKitText(0, Left + 30, y, back == 0 ? 1 : 0, std::to_string(line + 1) + ".",
                  kBonusLineHeight, 16, back, text, 0);
    }
    DrawKitText(0, Left + layout.textX, y, back == 0 ? 1 : 0, shown, kBonusLineHeight, layout.width,
                back, text, 0);
    // Each note sits 20 pixels under its heading: for the second bundle the heading is at Top + 80
    // and the note at Top + 100.
    if (BonusMode == 2) {
      DrawKitText(0, Left + 30, Top + 40 + 60 * line, 1, kBundleNotes[line], kBonusLineHeight, 200,
                  0, colour::kBlue, 0);
    }
  }
}

// ---- Openers ----

bool OpenBonusForm(uint8_t mode, std::string_view text) {
  if (BonusForm) return false;
  TVorn_Bonus& form = BonusForm.Create();
  // Registered before SetMode, which already shows the form as modal.
  if (MenuHandler) MenuHandler->AddForm(&form);
  if (form.SetMode(mode, text)) return true;
  // A refused layout must not leave the form held, or every later opening would be turned away.
  DropForm(BonusForm);
  return false;
}

bool OpenReferralHolder() {
  // The callbacks of the referral prompts do nothing unless BonusForm is held, so a mode-1 form is
  // made for them to reach and then hidden.
  if (!OpenBonusForm(1, {})) return false;
  BonusForm->SetVisible(false);
  return true;
}
