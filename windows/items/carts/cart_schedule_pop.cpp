/*
 * Shows a long list of entries in fixed pages instead of scrolling by lines. SetEntries starts at
 * page 0, TurnPage moves between pages that hold entries, and EntryAtMouse turns the mouse's place
 * into an entry number over the whole list, which Draw lights and MouseDown reports through
 * OnPick.
 */
#include "windows/items/carts/cart_schedule_pop.h"

#include <utility>

#include "ui/kit_draw.h"
#include "ui/wb_button.h"
#include "windows/items/carts/travel_window.h"

namespace {

constexpr int32_t kScheduleRowStep = 18;
constexpr int32_t kScheduleRowsTop = 10;

}  // namespace

TVorn_CartSchedulePop::TVorn_CartSchedulePop() {
  Twb_GrBasic::SetBounds(90, 50, 140, 200);
  Picture = FindKitPicture("mev001");
  Selected = -1;
  Id = -1;
  // The drop-down's two scroll buttons turn its pages.
  UpButton = MakeTravelButton(this, "scr001", {123, 0, 140, 20}, [this] { TurnPage(-1); });
  DownButton = MakeTravelButton(this, "scr002", {123, 180, 140, 200}, [this] { TurnPage(1); });
  SetVisible(false);
}

void TVorn_CartSchedulePop::SetEntries(std::vector<std::string> entries) {
  Entries = std::move(entries);
  Count = int32_t(Entries.size());
  Page = 0;
}

void TVorn_CartSchedulePop::TurnPage(int32_t step) {
  const int32_t page = Page + step;
  // 20 entries allow pages 0 and 1, as 2 * 10 is not below 20; with no entries the page stays 0.
  if (page >= 0 && page * kPageRows < int32_t(Entries.size())) Page = page;
}

int32_t TVorn_CartSchedulePop::EntryAtMouse() const {
  if (!MenuHandler) return -1;
  const int32_t x = MenuHandler->MouseX, y = MenuHandler->MouseY;
  // Just above the rows the division would round to 0 and hit the first row, so that area is
  // refused beforehand.
  if (x < Left || x >= Left + Width || y < Top + kScheduleRowsTop) return -1;
  const int32_t row = (y - Top - kScheduleRowsTop) / kScheduleRowStep;
  // On page 1 the fourth row is entry 13; the owner gets this number, not the row on the page.
  const int32_t entry = Page * kPageRows + row;
  return row < kPageRows && entry < int32_t(Entries.size()) ? entry : -1;
}

void TVorn_CartSchedulePop::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  DrawKitPicture(Picture, Left, Top, false);
  const int32_t hot = EntryAtMouse();
  for (int32_t row = 0; row < kPageRows; ++row) {
    const int32_t entry = Page * kPageRows + row;
    if (entry >= int32_t(Entries.size())) break;
    DrawTravelListRow(Left + 8, Top + kScheduleRowsTop + kScheduleRowStep * row, Width - 26,
                      Entries[size_t(entry)], entry == hot);
  }
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
  for (int32_t i = Children.Count() - 1; i >= 0; --i) Children.Get(i)->Draw(handler);
}

void TVorn_CartSchedulePop::MouseDown(TShiftState, int32_t, int32_t) {
  const int32_t entry = EntryAtMouse();
  if (entry < 0) return;
  Selected = entry;
  if (OnPick) OnPick(entry);
}
