/*
 * Draws a scrolling drop-down of names and reports the clicked one by its index in Names. RowAt
 * turns a point into a visible row for both the highlight and the click, so the two agree.
 */
#include "windows/items/pets/friend_search_pop.h"

#include <utility>

#include "ui/kit_draw.h"

Tmev_SearchFriPop::Tmev_SearchFriPop(std::vector<std::string> names) : Names(std::move(names)) {
  SetBounds(90, 50, 140, 199);
  VisibleLines = kVisibleRows;
  Picture = FindKitPicture("mev001");
  CreateControls();
}

// Rows are 20 pixels apart but only 17 high: y 45 is row 1 (42..58), while 39..41 hits nothing.
int32_t Tmev_SearchFriPop::RowAt(int32_t x, int32_t y) const {
  for (int32_t i = 0; i < kVisibleRows; ++i) {
    if (x >= 4 && x <= 132 && y >= 22 + 20 * i && y <= 38 + 20 * i) return i;
  }
  return -1;
}

void Tmev_SearchFriPop::MouseDown(TShiftState, int32_t, int32_t) {
  if (!MenuHandler) return;
  const int32_t row = RowAt(MenuHandler->MouseX - Left, MenuHandler->MouseY - Top);
  // Adds the scroll offset: row 2 with Position 5 reports entry 7.
  if (row >= 0) FireEvent(OnPick, row + Position);
}

void Tmev_SearchFriPop::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  DrawKitPictureRect(Picture, Left, Top, Rect{0, 0, 140, 199}, KeyedBackground);
  const int32_t track = FindKitPicture("ash011");
  DrawKitPictureRect(track, Left + Width - 15, Top + 20, Rect{0, 0, 10, Height - 49}, true);
  DrawKitPictureRect(track, Left + Width - 15, Top + Height - 29, Rect{0, 286, 10, 296}, true);
  const int32_t hot = RowAt(handler.MouseX - Left, handler.MouseY - Top);
  for (int32_t i = 0; i < kVisibleRows && size_t(i + Position) < Names.size(); ++i) {
    const bool over = i == hot;
    DrawKitText(0, Left + 5, Top + 22 + 20 * i, over ? 0 : 1, Names[size_t(i + Position)], 15, 128,
                over ? 0xF800 : 0, over ? 0x07E0 : 0x001F, 0);
  }
  // The children come last, so they lie over the track.
  DrawChildren(handler);
}
