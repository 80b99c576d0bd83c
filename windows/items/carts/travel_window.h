// The three travel windows (tickets, destinations, timetables) share their life: one at a time in
// its global, registered with its drop-down lists, modal while open, and on closing it leaves
// the window manager with its lists and is freed at the manager's next tick.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/form_drop.h"
#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;

// A picture button of a travel window.
Twb_Button* MakeTravelButton(Twb_GrBasic* parent, const char* picture, const Rect& bounds,
                             std::function<void()> onClick);
// One row of a travel list: the row under the mouse lit (green on red), the others blue.
void DrawTravelListRow(int32_t x, int32_t y, int32_t width, const std::string& text, bool lit);

// Makes and registers the window with its lists; false (nothing made) when one is open.
template <class T>
bool MakeTravelWindow(FormGlobal<T>& global) {
  if (global) return false;
  T& window = global.Create();
  if (MenuHandler) {
    MenuHandler->AddForm(&window);
    for (Twb_GrBasic* list : window.Lists()) MenuHandler->AddForm(list);
  }
  return true;
}

// The lists leave the window manager; a window's destructor calls it too.
template <class T>
void RemoveTravelLists(const T& window) {
  if (!MenuHandler) return;
  for (Twb_GrBasic* list : window.Lists()) MenuHandler->RemoveForm(list);
}

template <class T>
void CloseTravelWindow(T& window, FormGlobal<T>& global) {
  RemoveTravelLists(window);
  if (MenuHandler && MenuHandler->Modal == &window) MenuHandler->SetModal(0, nullptr);
  if (global.get() == &window) DropForm(global);
}
