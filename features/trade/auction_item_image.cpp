/*
 * Looks up what an auction-house cell shows each time it is asked, from the bag, the batch or a
 * channel's sale according to Kind. Nothing is cached, so cells follow a tab change, a scroll or a
 * batch change without being told. Painting and the right click share this lookup and so agree on
 * whether a cell is empty.
 */
#include "features/trade/auction_item_image.h"

#include "features/trade/auction_choice_form.h"
#include "features/trade/sells_handle.h"
#include "world/role/own_role.h"
#include "world/scene/events/offered_items.h"

NQV_SellsItemImage::NQV_SellsItemImage(Twb_GrBasic* parent, CellKind kind, int32_t column,
                                       int32_t row)
    : Twb_ItemTipCell(parent), Kind(kind), Column(column), Row(row) {
  Width = Height = 36;
  Visible = true;
  Enabled = true;
}

NQV_SellsItemImage::Piece NQV_SellsItemImage::ShownPiece() const {
  switch (Kind) {
    case kBagCell: {
      const auto* window = dynamic_cast<const NQV_SellsSelectObjForm*>(Parent);
      if (!window) return {};
      const int32_t slot = window->SlotOf(Column, Row);
      // A slot whose piece is already in the batch fails this test, so its cell looks empty until
      // the piece comes back.
      if (!IsOfferableSlot(window->Bag, slot)) return {};
      const ItemSlot& s = wb_Role1->bags[size_t(window->Bag)][size_t(slot)];
      return {s.id, s.value, s.variant};
    }
    case kBatchCell: {
      // The same group-by-group order as the choice window's CellDropped, so a drop takes back the
      // very entry shown.
      const int32_t entry = Column * NQV_SellsHandle::kGroupSize + Row;
      if (!SellsHandle || entry < 0 || entry >= NQV_SellsHandle::kOffers) return {};
      const NQV_SellsOffer& offer = SellsHandle->Offers[size_t(entry)];
      return {offer.Item, offer.Value, offer.Kind};
    }
    case kSaleCell: {
      if (!SellsHandle || Column < 0 || Column >= NQV_SellsHandle::kChannels) return {};
      const NQV_SellsSale& sale = SellsHandle->Sales[size_t(Column)];
      return {sale.Item, sale.Value, sale.Kind};
    }
  }
  return {};
}

void NQV_SellsItemImage::Paint() {
  if (Dragging) return;
  Locked = true;
  const Piece piece = ShownPiece();
  if (piece.Item == 0) return;
  DrawPiece(piece.Item, piece.Value, piece.Kind, kInfoDelayMs);
}

void NQV_SellsItemImage::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Twb_Image::MouseDown(shift, x, y);
  // Cleared after the base handler, so the press leaves the cell not hovering whatever that
  // handler set.
  Hovering = false;
}

void NQV_SellsItemImage::RightMouseDown(TShiftState shift, int32_t x, int32_t y) {
  Twb_Image::RightMouseDown(shift, x, y);
  Hovering = false;
  const auto* window = dynamic_cast<const NQV_SellsSelectObjForm*>(Parent);
  // A right click counts only inside the choice window, with a handler set and a piece shown.
  if (!window || !OnRightClick || ShownPiece().Item == 0) return;
  OnRightClick(window->Bag, window->SlotOf(Column, Row));
}
