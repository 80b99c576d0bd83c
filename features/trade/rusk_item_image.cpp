/*
 * Places, paints and handles the mouse for the cells of the shop window, one class serving the bag
 * grid, the goods grid and both lists. Index turns a cell's fixed row and column into a table
 * position, adding the scroll row for the grids, and InTable tells whether that position may be
 * read; painting and clicks both depend on the two. A click changes RuskStore, and the next paint
 * reads the result from there, so a cell keeps no copy of its item.
 */
#include "features/trade/rusk_store.h"
#include "features/trade/rusk_store_form.h"
#include "features/trade/rusk_store_prompts.h"
#include "world/role/own_role.h"

namespace {

constexpr uint32_t kShopInfoDelayMs = 400;

// The grid cells' origins and the lists' (both lists share their places).
constexpr int32_t kBagLeft = 72, kGoodsLeft = 320, kGridTop = 128;
constexpr int32_t kListLeft = 572, kListTop = 71, kPitch = 40;

// The cast is unchecked: a grid cell must have the store form as its parent, since Index reads the
// scroll rows from it.
const TRusk_Store_Form* OwnerForm(const Twb_GrBasic* parent) {
  return static_cast<const TRusk_Store_Form*>(parent);
}

}  // namespace

TRusk_ItemImage::TRusk_ItemImage(Twb_GrBasic* owner, int32_t kind, int32_t column, int32_t row)
    : Twb_ItemTipCell(owner), CellKind(kind), Column(column), Row(row) {
  const int32_t left = kind == kBagCell ? kBagLeft : kind == kGoodsCell ? kGoodsLeft : kListLeft;
  const int32_t top = kind <= kGoodsCell ? kGridTop : kListTop;
  SetBounds(left + kPitch * column, top + kPitch * row, 36, 36);
  Visible = Enabled = true;
}

// Lists are two cells wide and do not scroll; grids are five wide. With BagTop 4, row 2 and column
// 3 of the bag grid give (2 + 4) * 5 + 3 = 33, while row 2 and column 1 of a list give 5.
int32_t TRusk_ItemImage::Index() const {
  if (CellKind >= kBuyCell) return Row * 2 + Column;
  const TRusk_Store_Form* form = OwnerForm(Parent);
  return (Row + (CellKind == kBagCell ? form->BagTop : form->GoodsTop)) * 5 + Column;
}

bool TRusk_ItemImage::InTable() const {
  if (!RuskStore) return false;
  const int32_t index = Index();
  if (CellKind == kGoodsCell) return index >= 0 && index < RuskStore->GoodsCount;
  if (CellKind == kBagCell) {
    // SellBag counts from 0 and lies one higher in the role's arrays. The index is held below
    // kBagSlots as well, whatever used length the role reports.
    const int32_t used = wb_Role1 ? wb_Role1->bagLen[size_t(RuskStore->SellBag + 1)] : 0;
    return index >= 0 && index < used && index < Twb_Role::kBagSlots;
  }
  return index >= 0 && index < TRusk_Store::kListLimit;
}

void TRusk_ItemImage::Paint() {
  Locked = true;
  if (!InTable() || !wb_Role1) return;
  const TRusk_Store& shop = *RuskStore;
  const int32_t index = Index();
  switch (CellKind) {
    case kBagCell: {
      // Listed slots (state 16) leave the grid for the sell-list cells.
      if (!wb_Role1->IsSlotItemMarked(shop.SellBag + 1, index)) return;
      const ShopSlot slot = TRusk_Store::ReadBagSlot(shop.SellBag, index);
      return DrawPiece(slot.item, slot.value, 0, kShopInfoDelayMs, slot.price);
    }
    case kGoodsCell: {
      const ShopGoods& goods = shop.Goods[size_t(index)];
      if (goods.item == 0) return;
      return DrawPiece(goods.item, goods.value, 0, kShopInfoDelayMs, goods.price);
    }
    case kBuyCell:
      // Entries are goods numbers from 1; an unused entry is 0, for which GoodsOf returns nullptr,
      // so the cell stays empty.
      if (const ShopGoods* goods = shop.GoodsOf(shop.BuyList[size_t(index)]))
        DrawPiece(goods->item, goods->value, 0, kShopInfoDelayMs);
      return;
    default:
      // An entry is the bag slot plus 1, which leaves 0 to mean unused; slot 0 is therefore listed
      // as 1.
      if (const int32_t slot = shop.SellList[size_t(index)]; slot != 0) {
        const ShopSlot piece = TRusk_Store::ReadBagSlot(shop.SellBag, slot - 1);
        if (piece.item != 0) DrawPiece(piece.item, piece.value, 0, kShopInfoDelayMs);
      }
      return;
  }
}

void TRusk_ItemImage::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
}

// Only the grids' cells open the item pop-up.
void TRusk_ItemImage::MouseEnter() {
  if (CellKind <= kGoodsCell) return Twb_ItemTipCell::MouseEnter();
  Twb_Image::MouseEnter();
}

void TRusk_ItemImage::MouseDown(TShiftState, int32_t, int32_t) {
  if (!RuskStore || RuskStore->Ready != 1 || !InTable()) return;
  TRusk_Store& shop = *RuskStore;
  const int32_t index = Index();
  const bool sellPage = shop.Page == 1;
  // Grid cells pass index + 1, the numbering kept in the lists, while list cells pass their plain
  // position from 0.
  if (CellKind == kBagCell && sellPage) shop.AddToSellList(index + 1);
  if (CellKind == kGoodsCell && !sellPage) shop.AddToBuyList(index + 1);
  if (CellKind == kBuyCell) shop.RemoveFromBuyList(index);
  if (CellKind == kSellCell) shop.RemoveFromSellList(index);
  // The total is summed afresh from the list after each click, so it needs no adjusting for what
  // was added or removed.
  if (sellPage) {
    shop.SumSellTotal();
  } else {
    shop.SumBuyTotal();
  }
}

// The quantity prompt does not wait for the shop to be ready.
void TRusk_ItemImage::RightMouseDown(TShiftState, int32_t, int32_t) {
  if (!RuskStore || !InTable()) return;
  if (CellKind == kGoodsCell && RuskStore->Page == 0) AskShopBuyCount(Index());
  if (CellKind == kBagCell && RuskStore->Page == 1) AskShopSellCount(Index());
}
