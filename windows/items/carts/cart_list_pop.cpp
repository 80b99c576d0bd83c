/*
 * Lets the travel windows offer a scrolling choice of texts. SetRows replaces the rows and fits
 * the scroll range; Draw and MouseDown both ask RowAtMouse, so the lit row is the one a click
 * takes, and OnPick may turn the pick down.
 */
#include "windows/items/carts/cart_list_pop.h"

#include "ui/kit_draw.h"
#include "ui/wb_button.h"
#include "ui/wb_scroll.h"
#include "windows/items/carts/travel_window.h"

namespace {

constexpr int32_t kTravelRowStep = 20;

}  // namespace

TVorn_CartListPop::TVorn_CartListPop(int32_t left, int32_t top, int32_t rowsTop)
    : rowsTop_(rowsTop) {
  Twb_GrBasic::SetBounds(left, top, 129, 151);
  Picture = FindKitPicture("Ctg002");
}

void TVorn_CartListPop::CreateControls() {
  TVorn_PopForm::CreateControls();
  TrackPicture = FindKitPicture("cwugon21");
  UpButton->Picture = FindKitPicture("cwugon22");
  DownButton->Picture = FindKitPicture("cwugon23");
  Thumb->Picture = FindKitPicture("cwugon24");
  Id = -1;
}

void TVorn_CartListPop::SetRows(std::vector<std::string> rows) {
  Rows = std::move(rows);
  SetItemCount(int32_t(Rows.size()));
  PlaceThumb();
}

int32_t TVorn_CartListPop::RowAtMouse() const {
  if (!MenuHandler) return -1;
  const int32_t x = MenuHandler->MouseX, y = MenuHandler->MouseY;
  // The space above the rows is refused before the division, because a small negative offset would
  // round to 0 and hit the first row.
  if (x < Left || x >= Left + Width - 18 || y < Top + rowsTop_) return -1;
  const int32_t shown = (y - Top - rowsTop_) / kTravelRowStep;
  // With Position 3, a mouse 45 pixels below the rows' top is on shown row 2, so row 5.
  const int32_t row = shown + Position;
  return shown < ShownLines && row < int32_t(Rows.size()) ? row : -1;
}

void TVorn_CartListPop::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  DrawKitPicture(Picture, Left, Top, false);
  const int32_t hot = RowAtMouse();
  for (int32_t shown = 0; shown < ShownLines; ++shown) {
    const int32_t row = shown + Position;
    if (row >= int32_t(Rows.size())) break;
    DrawTravelListRow(Left + 8, Top + rowsTop_ + kTravelRowStep * shown, Width - 26,
                      Rows[size_t(row)], row == hot);
  }
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
  for (int32_t i = Children.Count() - 1; i >= 0; --i) Children.Get(i)->Draw(handler);
}

void TVorn_CartListPop::MouseDown(TShiftState, int32_t, int32_t) {
  const int32_t row = RowAtMouse();
  if (row < 0) return;
  const int32_t before = Selected;
  // Set before the call because a handler may read Selected, as the ticket window's price does; a
  // refusal puts the old row back.
  Selected = row;
  if (OnPick && !OnPick(row)) Selected = before;
}
