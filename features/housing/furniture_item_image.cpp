/*
 * Draws one item cell and handles its clicks for several windows, with HomeHandle's CellMode
 * deciding which list the cell reads and what a press does. Piece turns the cell's row and column
 * into an index into the house card's furniture, the buying list or the visitor's picks. On the
 * house card a left press asks for an arrangement; on the buy-up stall a visitor's left press and
 * the keeper's right press fill the confirm fields in HomeHandle and open the confirm window.
 * Nothing is shown or clickable until CellsReady is set.
 */
#include "features/housing/furniture_item_image.h"

#include <array>

#include "features/housing/home_stalls.h"
#include "features/housing/house_card_form.h"
#include "features/housing/house_confirm_form.h"
#include "features/housing/layout/home_layout.h"
#include "ui/ports/chat_port.h"
#include "world/role/own_role_id.h"
#include "world/scene/services/home_handle.h"

namespace {

constexpr uint32_t kFurnCellInfoDelayMs = 400;
constexpr uint16_t kFurnCellFirstItem = 49501;
// The catalogue kind of items 49501 to 49522, in item order.
constexpr std::array<uint8_t, 22> kFurnCellKinds = {1,  2,  8,  7,  22, 3,  4,  6,  5,  19, 18,
                                                     12, 11, 20, 21, 14, 13, 16, 15, 10, 9,  17};

// The own role keeps the house's stalls: the owner of a house not let, or its tenant.
bool FurnCellOwnStall() {
  if (!HomeHandle) return false;
  const int32_t keeper =
      HomeHandle->HouseTenantId == 0 ? HomeHandle->HouseOwnerId : HomeHandle->HouseTenantId;
  return OwnRoleId() == keeper;
}

}  // namespace

Tmev_FurnitureItemImage::Tmev_FurnitureItemImage(Twb_GrBasic* owner, int32_t column,
                                                 int32_t row, int32_t left, int32_t top)
    : Twb_ItemTipCell(owner), Column(column), Row(row) {
  SetBounds(left, top, 36, 36);
  Visible = Enabled = true;
}

// The index is signed so that ids below 49501 turn negative and fail the range test. Item 49505
// has index 4 and gives kind 22; 49523 has index 22, one past the table, and gives 0.
uint8_t Tmev_FurnitureItemImage::KindOfItem(uint16_t item) {
  const int32_t index = int32_t(item) - kFurnCellFirstItem;
  return index >= 0 && index < int32_t(kFurnCellKinds.size()) ? kFurnCellKinds[size_t(index)]
                                                                 : 0;
}

uint8_t Tmev_FurnitureItemImage::KindOfCell(int32_t index) {
  if (!HouseCardForm || index < 0 || index >= Tmev_homeAttForm::kMaxFurniture) return 0;
  return KindOfItem(HouseCardForm->Furniture[size_t(index)].id);
}

// An id of 0 stands for an empty cell, and each failed check returns it, so Paint needs no checks
// of its own.
FurnitureCellPiece Tmev_FurnitureItemImage::Piece() const {
  if (!HomeHandle || !HomeHandle->CellsReady) return {};
  // The stall layouts have two cells to a row: row 5, column 1 is 11, the last of twelve lines.
  const int32_t pair = Row * 2 + Column;
  switch (HomeHandle->CellMode) {
    case kHouseCardCells: {
      if (!HouseCardForm) return {};
      // The house card has four cells to a row and scrolls by whole rows: with FirstRow 1, row 2,
      // column 3 is entry (1 + 2) * 4 + 3 = 15.
      const int32_t index = (HouseCardForm->FirstRow + Row) * 4 + Column;
      if (index < 0 || index >= Tmev_homeAttForm::kMaxFurniture) return {};
      const FurnitureEntry& entry = HouseCardForm->Furniture[size_t(index)];
      return {entry.id, entry.value, entry.kind, entry.fourth};
    }
    case kBuyUpStallCells: {
      if (!HomeStalls || pair < 0 || pair >= int32_t(HomeStallLists::kBuyEntries)) return {};
      const BuyUpEntry& line = HomeStalls->buy[size_t(pair)];
      return {line.item, line.word, line.flag, line.value};
    }
    case kStallVisitorCells: {
      if (!HomeStalls || pair < 0 || pair >= int32_t(HomeStallLists::kBuyEntries)) return {};
      const SalesStallPick& pick = HomeStalls->visitorPicks[size_t(pair)];
      return {pick.item, pick.value, pick.kind, pick.listPrice};
    }
    default:
      return {};
  }
}

void Tmev_FurnitureItemImage::Paint() {
  // Set ahead of the early return so that an empty cell is locked too.
  Locked = true;
  const FurnitureCellPiece piece = Piece();
  if (piece.id == 0) return;
  DrawPiece(piece.id, piece.value, piece.kind, kFurnCellInfoDelayMs, piece.fourth);
  Locked = true;  // a press never drags the piece
}

void Tmev_FurnitureItemImage::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
}

void Tmev_FurnitureItemImage::MouseDown(TShiftState, int32_t, int32_t) {
  if (!HomeHandle || !HomeHandle->CellsReady) return;
  // House card cells answer to anyone here; the keeper test below concerns only the stall.
  if (HomeHandle->CellMode == kHouseCardCells) {
    if (!HouseCardForm) return;
    // An empty cell asks too, with kind 0.
    const uint8_t kind = KindOfCell((HouseCardForm->FirstRow + Row) * 4 + Column);
    if (HomeLayout) HomeLayout->RequestArrange(kind);
    return CloseHouseCard();
  }
  // Cells showing a visitor's picks do not react to a press.
  if (HomeHandle->CellMode != kBuyUpStallCells) return;
  if (FurnCellOwnStall()) {
    return Reach<ChatPort>().AddNotice("你是收购摊主人 无法点选此栏位左键", 0);
  }
  // Mode 3 is the visitor's side of a line and mode 4, from the right button, the keeper's; the
  // confirm window is told them apart by ConfirmMode.
  ConfirmStallLine(3);
}

void Tmev_FurnitureItemImage::RightMouseDown(TShiftState, int32_t, int32_t) {
  if (!HomeHandle || !HomeHandle->CellsReady || HomeHandle->CellMode != kBuyUpStallCells) return;
  if (!FurnCellOwnStall()) {
    return Reach<ChatPort>().AddNotice("你不是收购摊主人 无法点选此栏位右键", 0);
  }
  ConfirmStallLine(4);
}

// Copies the line into HomeHandle, so that the confirm window works from these values and not from
// the cell. HomeHandle is used without a test, so callers must have checked it, as both do.
void Tmev_FurnitureItemImage::ConfirmStallLine(uint8_t mode) {
  const int32_t pair = Row * 2 + Column;
  if (!HomeStalls || pair < 0 || pair >= int32_t(HomeStallLists::kBuyEntries)) return;
  const BuyUpEntry& line = HomeStalls->buy[size_t(pair)];
  Tmev_homeHandle& handle = *HomeHandle;
  handle.ConfirmMode = mode;
  handle.StallLine = line.slot;
  handle.StallItemId = line.item;
  handle.StallItemName = line.name;
  handle.StallCount = line.count;
  handle.StallTotal = line.price;
  // An empty line still overwrites the confirm fields but opens no window.
  if (handle.StallItemId != 0) OpenHousingConfirm();
}
