/*
 * Lays out the housing question window, draws it and brings it up. The constructor fixes the
 * frame, the editor and the two buttons, but not the question: each Draw asks HousingInputPromptOf
 * again, so the wording follows the handler's current mode. Enter in the editor and the OK button
 * both lead to Confirm, the other button to Close.
 */
#include "features/housing/house_input_form.h"

#include <iterator>

#include "gfx/simplified_chinese.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/wb_edit.h"
#include "windows/items/picture_button.h"
#include "world/scene/services/home_handle.h"

namespace {

constexpr int32_t kInPutPromptTop = 20, kInPutPromptLineHeight = 12, kInPutTextBytes = 32;
// 16-bit 5-6-5 colours: 31 fills the five blue bits, 0xFFE0 the red and green ones.
constexpr uint16_t kInPutPromptBlue = 31, kInPutTextYellow = 0xFFE0;

// The questions of modes 0 to 8 (mode 1 is unused; mode 2 depends on the menu, below).
constexpr HousingInputPrompt kInPutPrompts[] = {
    {"请输入租贷人姓名", 33, 192}, {}, {},
    {"请输入欲租贷价钱", 40, 192}, {"请输入招牌名称", 40, 168},
    {"请输入欲卖出价钱", 40, 192}, {"请设定使用价钱", 40, 168},
    {"请输入买家姓名", 33, 168},   {"请输入欲售出价钱", 33, 192},
};
// Widths here and in the table allow 24 per character: nine characters give 216, eleven give 264.
constexpr HousingInputPrompt kInPutAuthorise{"请输入被授权人姓名", 27, 216};
constexpr HousingInputPrompt kInPutWithdraw{"请输入取消被授权人姓名", 11, 264};

}  // namespace

HousingInputPrompt HousingInputPromptOf(const Tmev_homeHandle& home) {
  // Mode 2 returns before the table. MenuKind 3 also needs InputSubMode: 2 there picks the
  // withdrawal question, while a value other than 1 or 2 gives an empty prompt.
  if (home.InputMode == 2) {
    const bool furniture = home.MenuKind == 3;
    if (home.MenuKind == 0 || (furniture && home.InputSubMode == 1)) return kInPutAuthorise;
    if (home.MenuKind == 1 || (furniture && home.InputSubMode == 2)) return kInPutWithdraw;
    return {};
  }
  // The mode is the index, so table order matters: 7 reads the eighth entry. Modes above 8 get an
  // empty prompt instead of reading past the end.
  return home.InputMode < std::size(kInPutPrompts) ? kInPutPrompts[home.InputMode]
                                                   : HousingInputPrompt{};
}

Tmev_InPutForm::Tmev_InPutForm() {
  SetBounds(300, 200, 194, 133);
  SetBorderWidth(8);
  Visible = Enabled = true;
  Picture = FindKitPicture("add004");
  Editor = new Twb_Editor(this);
  Editor->SetBounds(18, 45, 140, 32);
  Editor->Picture = FindKitPicture("yes003");
  Editor->SetMaxLength(kInPutTextBytes);
  Editor->SetFontColor(kInPutTextYellow);
  Editor->SetBackColor(0);
  Editor->Visible = Editor->Enabled = true;
  Editor->OnEnter = [this] { Confirm(); };
  const bool simplified = IsSimplifiedChinese(0);
  OkButton = MakePictureButton(this, FindKitPicture(simplified ? "flw002s" : "flw002"), 30, 89,
                               48, 20, [this] { Confirm(); });
  CancelButton = MakePictureButton(this, FindKitPicture(simplified ? "flw003s" : "flw003"), 112,
                                   89, 48, 20, [this] { Close(); });
}

void Tmev_InPutForm::Popup() {
  if (!MenuHandler) return;
  MenuHandler->SetFocus(Editor);
  MenuHandler->SetModal(1, this);
}

void Tmev_InPutForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
}

void Tmev_InPutForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  // The background goes first, since it would cover a question or children drawn earlier.
  Paint();
  if (HomeHandle) {
    const HousingInputPrompt prompt = HousingInputPromptOf(*HomeHandle);
    DrawKitText(0, Left + prompt.x, Top + kInPutPromptTop, 1, prompt.text,
                kInPutPromptLineHeight, prompt.width, 0, kInPutPromptBlue, 0);
  }
  DrawChildren(handler);
}

void OpenHousingInput() {
  if (HomeHandle) RegisteredForm(InPutForm).Popup();
}
