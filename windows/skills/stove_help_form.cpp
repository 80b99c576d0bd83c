/*
 * Shows a fixed help page, a title and three paragraphs over a picture, with one button that leads
 * on to the alchemy stove. OpenStoveHelp shows the registered form as modal, Draw paints the text
 * before the child button, and the button ends in OpenStove, which closes the page whether or not
 * the stove may be opened.
 */
#include "windows/skills/stove_help_form.h"

#include "gfx/simplified_chinese.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_button.h"
#include "windows/skills/gold_stove_form.h"
#include "world/role/own_role.h"

namespace {

// top is relative to the form; Paint adds Top, so 80 becomes screen row 110 with the form at 30.
struct StoveHelpParagraph {
  int32_t top;
  const char* text;
};
constexpr StoveHelpParagraph kStoveHelpParagraphs[] = {
    {80, "1.想要学习炼金术，必须要到四座城的出生点附近找炼金术士并向其学习炼金术。"},
    {175,
     "2.炼金术分为炼丹药与炼器具两种，两种都能炼制出虚拟宝物，但是一个人只能选择其中一种修"
     "炼。"},
    {270,
     "3.由于炼制宝物不易，所以每炼制一次需要耗时游戏时间半个时辰，且每次炼制除了有机会炼制"
     "出宝物以外还能让熟练度有所增加。"},
};

}  // namespace

Tmev_ExplainForm::Tmev_ExplainForm() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(8);
  Visible = true;
  Enabled = true;
  Picture = FindKitPicture("lote04");
  StoveButton = new Twb_Button(this);
  StoveButton->SetBounds(126, 392, 48, 20);
  StoveButton->Picture = FindKitPicture(IsSimplifiedChinese(0) ? "flw002s" : "flw002");
  StoveButton->OnClick = [this] { OpenStove(); };
}

void Tmev_ExplainForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitText(2, Left + 69, Top + 25, 1, "炼金炉使用说明", 20, 300, 31, 0, 0);
  for (const StoveHelpParagraph& p : kStoveHelpParagraphs) {
    DrawKitText(0, Left + 34, Top + p.top, 1, p.text, 25, 240, 31, 0, 0);
  }
}

void Tmev_ExplainForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawChildren(handler);
}

void Tmev_ExplainForm::ShowModal() {
  ShowModalForm(this);
}

void Tmev_ExplainForm::OpenStove() {
  // A missing role is treated like one without alchemy. The help is dropped before the stove
  // opens, and no member is used after CloseForm.
  if (wb_Role1 && wb_Role1->alchemyKind != 0) {
    CloseForm();
    OpenGoldStove();
    return;
  }
  Reach<ChatPort>().AddNotice("无炼金术技能 无法使用此工具", 0);
  CloseForm();
}

void Tmev_ExplainForm::CloseForm() {
  if (StoveHelpWindow.get() == this) DropForm(StoveHelpWindow);
}

void OpenStoveHelp() {
  RegisteredForm(StoveHelpWindow).ShowModal();
}
