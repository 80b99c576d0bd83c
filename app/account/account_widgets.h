// The construction the account and top-up windows share: border 8 with the third frame set and
// a background picture, 48 x 20 picture buttons, editors on a picture with the caret "crt007"
// in 0xFFE0 on 0, texts placed from the window's corner, and opening as the modal window.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ui/kit_draw.h"
#include "ui/wb_menu.h"

class Twb_Editor;

void SetupSmallWindow(Twb_Form& window, int32_t left, int32_t top, int32_t width, int32_t height,
                      const char* background);

template <class Button>
Button* AddButton(Twb_Form& window, const char* picture, int32_t left, int32_t top,
                  int32_t width = 48, int32_t height = 20) {
  auto* button = new Button(&window);
  button->SetBounds(left, top, width, height);
  button->Picture = FindKitPicture(picture);
  return button;
}

// An editor of the small font, 32 pixels high.
template <class Editor>
Editor* AddEditor(Twb_Form& window, const char* picture, int32_t left, int32_t top, int32_t width,
                  int32_t maxLength) {
  auto* editor = new Editor(&window);
  editor->SetBounds(left, top, width, 32);
  editor->Picture = FindKitPicture(picture);
  editor->SetMaxLength(maxLength);
  editor->SetFontSize(0);
  editor->CaretPicture = FindKitPicture("crt007");
  editor->FontColor = 0xFFE0;
  editor->BackColor = 0;
  return editor;
}

// An event that gives the editor the focus.
TNotifyEvent FocusEditorEvent(Twb_Editor& editor);
// Enter and Tab in the first editor move to the second, Tab in the second back to the first.
void ChainEditors(Twb_Editor& first, Twb_Editor& second);
// Enter and Tab in each editor but the last move to the next; in the last, Enter submits and
// Tab goes back to the first.
template <class Editor, size_t N>
void ChainEditorRing(const std::array<Editor*, N>& editors, TNotifyEvent submit) {
  static_assert(N >= 2);
  for (size_t i = 0; i + 1 < N; ++i) {
    editors[i]->OnEnter = editors[i]->OnTab = FocusEditorEvent(*editors[i + 1]);
  }
  editors[N - 1]->OnTab = FocusEditorEvent(*editors[0]);
  editors[N - 1]->OnEnter = std::move(submit);
}
// Empties the editor and overwrites what it held of the typed text.
void WipeEditor(Twb_Editor& editor);

// The window's background at its corner, colour-keyed.
void DrawBackground(const Twb_Form& window);
// The background, then its strip x 180 to 260 once more at screen x 480, which widens the panel.
void DrawWidenedBackground(const Twb_Form& window);
// A text at (dx, dy) from the window's corner, in the small font (or the large one).
void DrawWindowText(const Twb_Form& window, int32_t dx, int32_t dy, std::string_view text,
                    uint16_t colour, int32_t wrapWidth = 200, bool large = false);

// Focuses the window and then the control, and makes the window modal.
void OpenModal(Twb_Form& window, Twb_GrBasic* control);
// Ends the window's modality and hides it.
void CloseModal(Twb_Form& window);
