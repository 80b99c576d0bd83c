// Taking a closing window off the window manager.
#pragma once

#include "ui/wb_menu.h"

// Its modality (only its own: another window's stays) and its registration.
inline void UnregisterWindow(Twb_Form* window) {
  if (!MenuHandler || !window) return;
  if (MenuHandler->Modal == window) MenuHandler->SetModal(0, window);
  MenuHandler->RemoveForm(window);
}
