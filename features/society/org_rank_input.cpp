/*
 * Asks for a member's name and a second field in a modal window and hands both to a continuation
 * as one text. Open replaces a window still up, lays the new one out with SetMode and then has
 * AskNames empty the fields, show the window and set the focus. Either button ends in Leave, which
 * reports first and closes afterwards. The rank list is a separate form that the window owns and
 * registers with MenuHandler; a pick there writes its digit into the second field.
 */
#include "features/society/org_rank_input.h"

#include <utility>

#include "base/text_utils.h"
#include "features/society/org_pictures.h"
#include "features/trade/unregister_window.h"
#include "ui/kit_draw.h"
#include "ui/wb_button.h"
#include "ui/wb_edit.h"

namespace {

constexpr const char* kRankLines[] = {"第二位阶", "第三位阶", "第四位阶", "第五位阶"};
constexpr int32_t kPopLineStep = 18;

struct ModeLayout {
  const char* background;
  int32_t secondLimit, okLeft, cancelLeft;
};
constexpr ModeLayout kTitleLayout = {"org013", 10, 117, 186};
constexpr ModeLayout kRankLayout = {"org012", 1, 137, 206};

Twb_Editor* NewMemberEditor(Twb_GrBasic* parent) {
  auto* editor = new Twb_Editor(parent);
  editor->CaretPicture = FindKitPicture("crt002");
  return editor;
}

Twb_ModalButton* NewInputButton(Twb_GrBasic* parent, const char* picture, int32_t left) {
  auto* button = new Twb_ModalButton(parent);
  button->Picture = OrgPicture(picture);
  button->SetBounds(left, 326, 48, 20);
  return button;
}

}  // namespace

Twb_RankPop::Twb_RankPop() {
  SetBounds(440, 280, 122, 122);
  Enabled = true;
  Background = FindKitPicture("org009");
}

void Twb_RankPop::Paint() {
  DrawKitPicture(Background, Left, Top, false);
  for (int32_t k = 0; k < 4; ++k) {
    const int32_t x = Left + 12, y = Top + 8 + kPopLineStep * k;
    const bool over = MouseX >= x && MouseX < x + 64 && MouseY >= y && MouseY < y + 20;
    DrawKitText(0, x, y, 1, kRankLines[k], 15, 64, over ? 0xF800 : 0, over ? 2016 : 0x0841, 0);
  }
}

void Twb_RankPop::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawChildren(handler);
}

// Row k stands for rank k + 2 and takes clicks in its top 11 pixels; the 7 below them match
// nothing. A click at Top + 30 falls in row 1 (26 to 36) and fires "3".
void Twb_RankPop::MouseDown(TShiftState, int32_t x, int32_t y) {
  for (int32_t k = 0; k < 4; ++k) {
    const int32_t left = Left + 12, top = Top + 8 + kPopLineStep * k;
    if (x < left || x >= left + 64 || y < top || y >= top + 11) continue;
    Chosen = uint8_t(k + 2);
    FireEvent(OnPick, std::to_string(Chosen));
    return;
  }
}

Twb_OrgRankForm::Twb_OrgRankForm() {
  SetBounds(200, 230, 300, 450);
  Enabled = true;
  NameEditor = NewMemberEditor(this);
  SecondEditor = NewMemberEditor(this);
  OkButton = NewInputButton(this, "org007", 331);
  OkButton->OnClick = [this] { Confirm(); };
  CancelButton = NewInputButton(this, "org008", 400);
  CancelButton->OnClick = [this] { Cancel(); };
  SecondEditor->SetText("5");
  Pop = std::make_unique<Twb_RankPop>();
  Pop->OnPick = [this](const std::string& digit) { SecondEditor->SetText(digit); };
  if (MenuHandler) MenuHandler->AddForm(Pop.get());
}

// Pop is freed after this body ends, so MenuHandler has to give up its pointers to it here.
Twb_OrgRankForm::~Twb_OrgRankForm() {
  if (!MenuHandler) return;
  if (MenuHandler->Popup == Pop.get()) MenuHandler->Popup = nullptr;
  MenuHandler->CancelShow(Pop.get());
  MenuHandler->RemoveForm(Pop.get());
}

void Twb_OrgRankForm::Open(uint8_t mode, OrgFormResult continuation) {
  if (OrgRankForm) {
    UnregisterWindow(OrgRankForm.get());
    OrgRankForm.FreeLater();
  }
  Twb_OrgRankForm& window = OrgRankForm.Create();
  if (MenuHandler) MenuHandler->AddForm(&window);
  window.SetMode(mode);
  window.AskNames(std::move(continuation));
}

// Replaces the constructor's provisional bounds for the window and its buttons. The mode decides
// the picture, the button places and the second field's limit: 10 for a title, 1 for a rank digit.
void Twb_OrgRankForm::SetMode(uint8_t mode) {
  SetBounds(220, 180, 352, 160);
  Mode = mode;
  if (mode == kTitleMode) {
    NameEditor->Clear();
    SecondEditor->Clear();
  }
  const ModeLayout& layout = mode == kTitleMode ? kTitleLayout : kRankLayout;
  Background = OrgPicture(layout.background);
  NameEditor->SetBounds(39, 81, 147, 17);
  NameEditor->SetMaxLength(16);
  NameEditor->OnEnter = [this] {
    if (MenuHandler) MenuHandler->SetFocus(SecondEditor);
  };
  SecondEditor->SetBounds(226, 81, 87, 17);
  SecondEditor->SetMaxLength(layout.secondLimit);
  OkButton->SetBounds(layout.okLeft, 117, 48, 20);
  CancelButton->SetBounds(layout.cancelLeft, 117, 48, 20);
  // A repeated SetMode in rank mode must not add another drop button.
  if (mode == kRankMode && !DropButton) {
    DropButton = new Twb_Button(this);
    DropButton->Picture = FindKitPicture("org010");
    DropButton->SetBounds(320, 80, 16, 20);
    DropButton->OnClick = [this] { Twb_PopForm::PopupAt(*Pop, 0, 0); };
  }
}

void Twb_OrgRankForm::AskNames(OrgFormResult continuation) {
  for (Twb_Editor* editor : {NameEditor, SecondEditor}) {
    editor->Clear();
    editor->SetNumbersOnly(0);
    editor->SetLineMode(0);
  }
  continuation_ = std::move(continuation);
  if (!MenuHandler) return;
  MenuHandler->ShowForm(this, true);
  MenuHandler->SetFocus(NameEditor);
  MenuHandler->SetModal(1, this);
}

// The length in front tells where the name ends, since nothing separates it from the second field:
// "Wang" and "3" give "4@#@Wang3", an empty name "0@#@3".
std::string Twb_OrgRankForm::ResultText() const {
  const std::string name = TrimBlanks(NameEditor->RawText);
  return std::to_string(name.size()) + "@#@" + name + TrimBlanks(SecondEditor->RawText);
}

// The continuation is moved to a local so that it stays alive while it runs, even if it calls Open
// and puts a new window in OrgRankForm. The comparison at the end then keeps that new window from
// being freed in place of this one.
void Twb_OrgRankForm::Leave(bool ok, const std::string& text) {
  const OrgFormResult continuation = std::move(continuation_);
  if (continuation) continuation(ok, text);
  UnregisterWindow(this);
  if (OrgRankForm.get() == this) OrgRankForm.FreeLater();
}

void Twb_OrgRankForm::Confirm() {
  Leave(true, ResultText());
}

void Twb_OrgRankForm::Cancel() {
  Leave(false, std::string());
}

void Twb_OrgRankForm::Paint() {
  DrawKitPicture(Background, Left, Top, true);
}

void Twb_OrgRankForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawChildren(handler);
}
