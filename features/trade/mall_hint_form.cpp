/*
 * Shows a few lines of text in one shared modal window that is created on first use and then
 * reused. ShowLines refills it, places it and sets Shown, which Draw tests; the close button
 * clears Shown and ends the modal state.
 */
#include "features/trade/mall_hint_form.h"

#include <algorithm>

#include "ui/kit_draw.h"
#include "ui/wb_button.h"

namespace {

constexpr int32_t kScreenWidth = 800;
constexpr int32_t kScreenHeight = 600;

}  // namespace

TWex_ShowHint::TWex_ShowHint() {
  SetBounds(242, 112, 316, 288);
  Picture = FindKitPicture("add014");
  CloseButton = new Twb_Button(this);
  CloseButton->SetBounds(290, 12, 16, 16);
  CloseButton->Picture = FindKitPicture("cls002");
  CloseButton->SetKind(9);
  CloseButton->OnClick = [this] {
    Shown = false;
    if (MenuHandler) MenuHandler->SetModal(0, this);
  };
}

void TWex_ShowHint::ShowLines(const std::vector<std::string>& lines) {
  if (!ShowHintForm) {
    ShowHintForm.Create();
    if (MenuHandler) MenuHandler->AddForm(ShowHintForm.get());
  }
  TWex_ShowHint& window = *ShowHintForm;
  if (MenuHandler) {
    MenuHandler->SetModal(1, &window);
    MenuHandler->SetFocus(&window);
  }
  window.Lines.clear();
  for (size_t i = 0; i < lines.size() && i < kHintLines; ++i) {
    window.Lines.push_back(lines[i].substr(0, kHintLineBytes));
  }
  window.FirstLine = 0;
  window.LastLine = uint8_t(window.Lines.empty() ? 0 : window.Lines.size() - 1);
  // The window is 316 wide, so Left stays within 0 to 484: a mouse at x 100 would give -58 and is
  // held at 0.
  window.SetLeft(std::clamp(MouseX - window.Width / 2, 0, kScreenWidth - window.Width));
  window.SetTop(std::clamp(MouseY - window.Height / 2, 0, kScreenHeight - window.Height));
  window.Shown = true;
}

void TWex_ShowHint::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  // LastLine is 0 both for one line and for none, so the test against Lines.size() is what keeps
  // an empty list from being read.
  for (size_t i = FirstLine; i <= LastLine && i < Lines.size(); ++i) {
    DrawKitText(0, Left + 20, Top + 30 + 25 * int32_t(i), 1, Lines[i], 20, 360, 0, 0xFFE0, 0);
  }
}

void TWex_ShowHint::Draw(Twb_MenuHandler& handler) {
  if (!Shown) return;
  Paint();
  for (int32_t i = Children.Count() - 1; i >= 0; --i) Children.Get(i)->Draw(handler);
}
