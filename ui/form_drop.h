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

// The window of the global, made and registered with the window manager when absent.
template <class T>
T& RegisteredForm(FormGlobal<T>& window) {
  if (!window) {
    window.Create();
    if (MenuHandler) MenuHandler->AddForm(window.get());
  }
  return *window;
}

// Focuses the window, which shows it, and makes it modal.
inline void ShowModalForm(Twb_Form* window) {
  if (!MenuHandler) return;
  MenuHandler->SetFocus(window);
  MenuHandler->SetModal(1, window);
}
