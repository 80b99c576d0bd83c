// A society window leaving the window manager: its own modality, its queued showing or hiding
// and its registration, so that the manager keeps no pointer to it once it is freed.
#pragma once

#include "ui/wb_menu.h"

inline void ForgetWindow(Twb_Form* window) {
  if (!MenuHandler || !window) return;
  if (MenuHandler->Modal == window) MenuHandler->SetModal(0, window);
  MenuHandler->CancelShow(window);
  MenuHandler->CancelHide(window);
  MenuHandler->RemoveForm(window);
}
