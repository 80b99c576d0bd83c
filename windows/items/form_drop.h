// The windows that free themselves when they close: the modality they hold ends, they leave the
// window manager and are freed at its next tick, and their global is empty at once.
#pragma once

#include "ui/form_global.h"
#include "ui/wb_menu.h"

template <class T>
void DropForm(FormGlobal<T>& window) {
  if (!window) return;
  if (MenuHandler) {
    if (MenuHandler->Modal == window.get()) MenuHandler->SetModal(0, nullptr);
    MenuHandler->RemoveForm(window.get());
  }
  window.FreeLater();
}

// Focuses the window, which shows it, and makes it modal.
inline void ShowModalForm(Twb_Form* window) {
  if (!MenuHandler) return;
  MenuHandler->SetFocus(window);
  MenuHandler->SetModal(1, window);
}
