// The item transfer window's two cells: the 20 over the current page and the donation cells.
#include "features/society/item_transfer/item_form.h"

namespace {

constexpr uint32_t kInfoDelayMs = 400;

}  // namespace

// ---- Page cells ----

TVorn_ItemImage::TVorn_ItemImage(TVorn_ItemForm& owner, int32_t column, int32_t row, int32_t left,
                                 int32_t top)
    : Twb_ItemTipCell(&owner), Column(column), Row(row), owner_(owner) {
  SetBounds(left, top, 36, 36);
  Visible = Enabled = true;
  OnDrop = [this](Twb_GrBasic*, Twb_GrBasic* target) { owner_.CellDropped(target); };
}

int32_t TVorn_ItemImage::Index() const {
  // The cell stores no entry of its own, so scrolling or changing the page changes what it shows.
  // With a top row of 2, the cell in row 1 and column 3 shows entry 3 * kColumns + 3.
  return (owner_.TopRow[size_t(owner_.Page())] + Row) * TVorn_ItemForm::kColumns + Column;
}

void TVorn_ItemImage::Paint() {
  // During a drag the picture and Locked stay as they are, even if the entry stops being visible.
  if (Dragging) return;
  if (!ShowsItem()) {
    Locked = true;
    Picture = 0;
    return;
  }
  // EntryAt cannot return null here: ShowsItem has already tested the same page and index range.
  const TransferEntry& entry = *owner_.EntryAt(owner_.Page(), Index());
  DrawPiece(entry.id, entry.value, entry.sub, kInfoDelayMs);
}

bool TVorn_ItemImage::ShowsItem() const {
  return owner_.EntryVisible(owner_.Page(), Index());
}

void TVorn_ItemImage::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  if (!ShowsItem()) return;
  Twb_Image::MouseDown(shift, x, y);
  Hovering = false;
}

void TVorn_ItemImage::MouseUp(TShiftState shift, int32_t x, int32_t y) {
  // A release without a drag places nothing; MouseDown does not start one on a cell that shows no
  // item.
  if (!Dragging) return;
  Twb_Image::MouseUp(shift, x, y);
  owner_.PlaceFromCell(Index());
}

void TVorn_ItemImage::RightMouseDown(TShiftState, int32_t, int32_t) {
  Hovering = false;
  // The right button moves nothing itself: the owner asks how many pieces are meant.
  if (ShowsItem()) owner_.AskCount(Index());
}

// ---- Donation cells ----

TVorn_PutOnImage::TVorn_PutOnImage(TVorn_ItemForm& owner, int32_t row, int32_t column, int32_t left,
                                   int32_t top)
    : Twb_ItemTipCell(&owner), Row(row), Column(column), owner_(owner) {
  SetBounds(left, top, 36, 36);
  Visible = Enabled = true;
}

void TVorn_PutOnImage::Empty() {
  // Clears the source page along with the item, so no trace of where the piece came from stays
  // behind.
  ItemId = ItemValue = 0;
  Sub = SourcePage = 0;
}

void TVorn_PutOnImage::Paint() {
  if (Dragging) return;
  if (!Holds()) {
    Locked = true;
    Picture = 0;
    return;
  }
  DrawPiece(ItemId, ItemValue, Sub, kInfoDelayMs);
}

void TVorn_PutOnImage::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  if (!Holds()) return;
  Twb_Image::MouseDown(shift, x, y);
  Hovering = false;
}

void TVorn_PutOnImage::MouseUp(TShiftState shift, int32_t x, int32_t y) {
  if (!Dragging) return;
  Twb_Image::MouseUp(shift, x, y);
  // Asked again after the base class has handled the release: a cell emptied since the press has
  // nothing to give back.
  if (Holds()) owner_.GiveBack(*this);
}
