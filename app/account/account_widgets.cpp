/*
 * Builds, draws and opens the small windows, with focus and modality going through MenuHandler.
 * Texts are placed by offsets from the window's corner, so they follow a window that moves. Focus
 * events and the modal calls do nothing while there is no menu handler.
 */
#include "app/account/account_widgets.h"

#include "app/launch_options.h"
#include "ui/wb_edit.h"

namespace {

constexpr int32_t kLineHeight = 18;

}  // namespace

void SetupSmallWindow(Twb_Form& window, int32_t left, int32_t top, int32_t width, int32_t height,
                      const char* background) {
  window.SetBounds(left, top, width, height);
  window.SetBorderWidth(8);
  window.UseFrameSet3();
  window.Picture = FindKitPicture(background);
}

// The event keeps the editor's address, so the editor must outlive every control that holds the
// event. MenuHandler is looked up when the event fires, not when it is made.
TNotifyEvent FocusEditorEvent(Twb_Editor& editor) {
  return [target = &editor] {
    if (MenuHandler) MenuHandler->SetFocus(target);
  };
}

void ChainEditors(Twb_Editor& first, Twb_Editor& second) {
  first.OnEnter = first.OnTab = FocusEditorEvent(second);
  second.OnTab = FocusEditorEvent(first);
}

void WipeEditor(Twb_Editor& editor) {
  // Wiping comes before Clear, while the strings still hold the typed characters.
  WipeText(editor.RawText);
  WipeText(editor.DisplayText);
  WipeText(editor.Pending);
  if (auto* masked = dynamic_cast<Twb_PasswdEditor*>(&editor)) WipeText(masked->MaskedText);
  editor.Clear();
}

void DrawBackground(const Twb_Form& window) {
  DrawKitPicture(window.Picture, window.Left, window.Top, true);
}

void DrawWidenedBackground(const Twb_Form& window) {
  DrawBackground(window);
  DrawKitPictureRect(window.Picture, 480, window.Top, Rect{180, 0, 260, 240}, true);
}

void DrawWindowText(const Twb_Form& window, int32_t dx, int32_t dy, std::string_view text,
                    uint16_t colour, int32_t wrapWidth, bool large) {
  DrawKitText(large ? 2 : 0, window.Left + dx, window.Top + dy, 1, text, large ? 24 : kLineHeight,
              wrapWidth, 0, colour, 0);
}

void OpenModal(Twb_Form& window, Twb_GrBasic* control) {
  if (!MenuHandler) return;
  MenuHandler->SetFocus(&window);
  if (control) MenuHandler->SetFocus(control);
  MenuHandler->SetModal(1, &window);
}

void CloseModal(Twb_Form& window) {
  if (!MenuHandler) return;
  // Modality ends only if this window holds it, so closing another window leaves the modal one in
  // force.
  if (MenuHandler->Modal == &window) MenuHandler->SetModal(0, nullptr);
  MenuHandler->ShowForm(&window, false);
}
