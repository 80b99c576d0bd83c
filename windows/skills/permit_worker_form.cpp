/*
 * Shows the names of a resource zone's permitted workers and starts the pick of another.
 * ShowPermitWorkers adds the names and opens the window modal; PermitClicked hands over to the
 * cursor and closes it. The pick outlives the window, so its callback uses nothing from it.
 */
#include "windows/skills/permit_worker_form.h"

#include "gfx/simplified_chinese.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_button.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialog_buttons.h"
#include "windows/skills/high_level_skill_ops.h"
#include "world/men/managers/group_manager.h"

namespace {

constexpr uint16_t kPermitTextColour = 0, kPermitTitleBack = 31, kPermitNameBack = 2113;
constexpr int32_t kPermitLineHeight = 16, kPermitNameRowStep = 33;

// A missing group manager counts as not being in a group, so the pick is allowed then.
bool PermitterInGroup() {
  return GroupManager && GroupManager->ownGroup != nullptr;
}

}  // namespace

Tmev_PermitWorkerForm::Tmev_PermitWorkerForm() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(8);
  Visible = true;
  Enabled = true;
  Picture = FindKitPicture("add003");
  PermitButton = new Twb_Button(this);
  PermitButton->SetBounds(88, 158, 48, 20);
  PermitButton->Picture = FindKitPicture(IsSimplifiedChinese(0) ? "home03s" : "home03");
  PermitButton->OnClick = [this] { PermitClicked(); };
  CloseButton = new Twb_CloseButton(this);
  CloseButton->SetBounds(205, 0, 16, 16);
  CloseButton->Picture = FindKitPicture("cls002");
  CloseButton->OnClick = [this] { CloseForm(); };
}

void Tmev_PermitWorkerForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitText(0, Left + 63, Top + 22, 1, "资源区授权人员", kPermitLineHeight, 140, kPermitTitleBack,
              kPermitTextColour, 0);
  for (size_t i = 0; i < Names.size(); ++i) {
    // Rows stand 33 pixels apart, the first at y = 50 and the second at y = 83; the text width
    // allows 9 pixels for each byte of the name.
    DrawKitText(0, Left + 30, Top + 50 + kPermitNameRowStep * int32_t(i), 1, Names[i],
                kPermitLineHeight, 9 * int32_t(Names[i].size()), kPermitNameBack, kPermitTextColour,
                0);
  }
}

void Tmev_PermitWorkerForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawChildren(handler);
}

void Tmev_PermitWorkerForm::ShowModal() {
  ShowModalForm(this);
}

void Tmev_PermitWorkerForm::PermitClicked() {
  if (PermitterInGroup()) {
    Reach<ChatPort>().AddNotice("组队中 无法授权", 0);
  } else if (Cursor) {
    Cursor->SetCursorKind(kPermitCursor);
    // The callback captures nothing, because CloseForm below drops this window before the player
    // has clicked a man.
    Cursor->BeginTargetPick([](int32_t, TShiftState) { OnWorkerTargetChosen(); });
  }
  CloseForm();
}

void Tmev_PermitWorkerForm::CloseForm() {
  // DropForm acts on the global window, so an instance that is not the registered one must not get
  // that far. Nothing may use the form's members after the drop.
  if (PermitWorkerWindow.get() != this) return;
  Names.clear();
  DropForm(PermitWorkerWindow);
}

void ShowPermitWorkers(const std::vector<std::string>& names) {
  Tmev_PermitWorkerForm& window = RegisteredForm(PermitWorkerWindow);
  // Names are appended, not replaced: a second list that arrives while the window is open extends
  // the first. CloseForm clears them.
  window.Names.insert(window.Names.end(), names.begin(), names.end());
  window.ShowModal();
}
