/*
 * Shows a home cabinet or bookcase beside the player's own items and moves an item across when its
 * drag ends. The cells store no item: at each paint they ask the form, which reads the role's
 * bags, the bookcase's book list or the open furniture's handle. A finished drag runs OnDrop, then
 * ItemDropped, which hands a left cell to the window's LeftDropped and a right cell to the
 * handle's TakeCell. Scroll positions are added to a cell's row both when painting and when
 * dropping, so the two must stay in step.
 */
#include "features/housing/home_cabinet_form.h"

#include <algorithm>

#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_scroll.h"
#include "windows/items/item_rules.h"
#include "windows/items/pets/pet_widgets.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"

namespace {

constexpr uint32_t kCabinetInfoDelayMs = 400;
constexpr uint16_t kCabinetTitleColour = 0x001F, kCabinetHintColour = 0xFFE0;
constexpr int32_t kCabinetTextWidth = 300, kCabinetLineHeight = 20;
constexpr int32_t kCabinetPitch = 40, kCabinetCellSize = 36, kCabinetBagColumns = 5;
constexpr size_t kCabinetGearBag = 3;
constexpr uint16_t kCabinetBeltBag = 40943;
constexpr std::array<uint16_t, 3> kUnstorableGearItems = {48012, 48013, 48015};

// Values are matched to CabinetFormLayout by position, so a field added or moved there must be
// added or moved in both layouts. The form keeps only a reference, so a layout has to outlive its
// window.
const CabinetFormLayout kBoxLayout = {100, 30, 619, 418, "home15", "杂 物 柜", 270, 366,
                                      5,   4,  79,  126, 40,       335,        124, 540,
                                      120, 570, 332, {169, 377}};
const CabinetFormLayout kBookLayout = {150, 40, 527, 401, "home14", "书   柜", 240, 352,
                                       2,   3,  94,  100, 41,       202,       100, 411,
                                       98,  476, 308, {227, 344}};

void CabinetNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

}  // namespace

// ---- Cells ----

TAL_CabinetItemImage::TAL_CabinetItemImage(TAL_CabinetItemForm& owner, int32_t side,
                                           int32_t column, int32_t row, int32_t x, int32_t y)
    : Twb_ItemTipCell(&owner), Side(side), Column(column), Row(row), owner_(owner) {
  SetBounds(x, y, kCabinetCellSize, kCabinetCellSize);
  Visible = true;
  Enabled = true;
  // Both arguments are ignored: where the item was released does not matter, only which cell it
  // came from.
  OnDrop = [this](Twb_GrBasic*, Twb_GrBasic*) { owner_.ItemDropped(*this); };
}

void TAL_CabinetItemImage::Paint() {
  // The cell stays blank while its item is being dragged.
  if (Dragging) return;
  Locked = true;
  const std::optional<CabinetCell> piece =
      Side == 0 ? owner_.LeftPiece(Column, Row) : owner_.RightPiece(Column, Row);
  if (piece) DrawPiece(piece->Item, piece->Value, piece->Extra, kCabinetInfoDelayMs);
}

// ---- What both windows share ----

TAL_CabinetItemForm::TAL_CabinetItemForm(const CabinetFormLayout& layout, bool bookcase)
    : Bookcase(bookcase), layout_(layout) {
  SetBounds(layout.left, layout.top, layout.width, layout.height);
  Visible = true;
  Enabled = true;
  background_ = FindKitPicture(layout.background);
  // The close button and both pad buttons below run the same CloseCabinet. The lambdas copy
  // bookcase instead of capturing the form.
  MakePetCloseButton(this, layout.closeX, 30, 16, 16, [bookcase] { CloseCabinet(bookcase); });
  MakePetButton(this, "pad020", false, layout.buttonX[0], layout.buttonY, 74, 32,
                [bookcase] { CloseCabinet(bookcase); });
  MakePetButton(this, "pad021", false, layout.buttonX[1], layout.buttonY, 74, 32,
                [bookcase] { CloseCabinet(bookcase); });
  // ShelfBar is assigned only when this call returns, so the callback, which reads ShelfBar, must
  // not run before then.
  ShelfBar = MakeBagGridScrollBar(this, layout.barX, layout.barY,
                                  [this] { ShelfFirstRow = ShelfBar->Position; });
  ShelfBar->SetRange(0, 0, 0);
  // LeftPiece is still pure virtual while this constructor runs. The cells call it from Paint and
  // not when made, and that has to stay so.
  MakeCells(1);
  MakeCells(0);
}

void TAL_CabinetItemForm::MakeCells(int32_t side) {
  const bool left = side == 0;
  const int32_t columns = left ? layout_.leftColumns : TAL_CabinetHandle::kColumns;
  const int32_t rows = left ? layout_.leftRows : kShownRows;
  for (int32_t row = 0; row < rows; ++row) {
    for (int32_t column = 0; column < columns; ++column) {
      // The left side uses a fixed pitch of 40, the right side the layout's own pitch across but
      // 40 down. In the sundries cabinet, right column 1, row 2 lands at x 40 + 335 = 375 and y 80
      // + 124 = 204.
      const int32_t x = left ? kCabinetPitch * column + layout_.leftX
                             : layout_.rightPitch * column + layout_.rightX;
      const int32_t y = kCabinetPitch * row + (left ? layout_.leftY : layout_.rightY);
      new TAL_CabinetItemImage(*this, side, column, row, x, y);
    }
  }
}

void TAL_CabinetItemForm::Paint() {
  DrawKitPicture(background_, Left, Top, true);
  DrawKitText(2, Left + layout_.titleX, Top + 50, 1, layout_.title, kCabinetLineHeight,
              kCabinetTextWidth, 0, kCabinetTitleColour, 0);
  DrawKitText(0, Left + 58, Top + layout_.hintY, 1, "请点选欲存放或提领的物品",
              kCabinetLineHeight, kCabinetTextWidth, 0, kCabinetHintColour, 0);
}

std::optional<CabinetCell> TAL_CabinetItemForm::RightPiece(int32_t column, int32_t row) const {
  const TAL_CabinetHandle* handle = OpenCabinetHandle(Bookcase);
  // Turns the row on screen into the shelf row. Only the row is range-checked; the column comes
  // from MakeCells, which stays below kColumns.
  const int32_t shelfRow = ShelfFirstRow + row;
  if (!handle || shelfRow < 0 || shelfRow >= TAL_CabinetHandle::kRows) return std::nullopt;
  const CabinetCell& cell = handle->Cells[size_t(column)][size_t(shelfRow)];
  if (cell.Item == 0) return std::nullopt;
  return cell;
}

void TAL_CabinetItemForm::ItemDropped(const TAL_CabinetItemImage& cell) {
  TAL_CabinetHandle* handle = OpenCabinetHandle(Bookcase);
  if (!handle) return;
  if (cell.Side == 0) return LeftDropped(cell.Column, cell.Row);
  // An empty piece of furniture takes no request. The scroll offset must match the one in
  // RightPiece, or another item than the one shown would be taken.
  if (handle->Count >= 1) handle->TakeCell(cell.Column, ShelfFirstRow + cell.Row);
}

void TAL_CabinetItemForm::SetShelfSize(uint8_t size) {
  ShelfFirstRow = 0;
  if (size == 1) ShelfBar->SetRange(0, 0, 0);
  if (size == 2) ShelfBar->SetRange(0, TAL_CabinetHandle::kRows - kShownRows, 0);
}

// ---- The sundries cabinet ----

TAL_PlayerBoxItemForm::TAL_PlayerBoxItemForm() : TAL_CabinetItemForm(kBoxLayout, false) {
  // Tabs count from 1, like the bags, which is why the row arrays hold kTabs + 1 entries and entry
  // 0 goes unused. Each bag keeps its own first row, so changing tabs does not lose the scroll
  // position.
  Tabs = MakeBagTabs(this, 23, 100, [this](int32_t t) { SelectTab(t); });
  BagBar = MakeBagGridScrollBar(this, 284, 120,
                                [this] { BagFirstRow[size_t(Tab)] = BagBar->Position; });
}

void TAL_PlayerBoxItemForm::Draw(Twb_MenuHandler& handler) {
  DrawBagGridWindow(*this, handler, Tabs, Tab);
}

int32_t TAL_PlayerBoxItemForm::SlotOf(int32_t column, int32_t row) const {
  // Slots run row by row, five to a row: with first row 2, screen row 1 and column 3 give (2 + 1)
  // * 5 + 3 = slot 18.
  const int32_t slot = (BagFirstRow[size_t(Tab)] + row) * kCabinetBagColumns + column;
  return slot < Twb_Role::kBagSlots ? slot : -1;
}

std::optional<CabinetCell> TAL_PlayerBoxItemForm::LeftPiece(int32_t column, int32_t row) const {
  const int32_t slot = SlotOf(column, row);
  if (!wb_Role1 || slot < 0) return std::nullopt;
  const ItemSlot& piece = wb_Role1->bags[size_t(Tab)][size_t(slot)];
  // An inactive slot is shown as empty even though it holds an id.
  if (piece.id == 0 || !wb_Role1->IsSlotItemActive(Tab, slot)) return std::nullopt;
  return CabinetCell{piece.id, piece.value, piece.variant, 0};
}

void TAL_PlayerBoxItemForm::SelectTab(int32_t tab) {
  // Tab has to change first, as the refresh and the range below both read the entry of the
  // selected bag.
  Tab = PressBagTab(Tabs, tab);
  RefreshBagScroll();
  BagBar->SetRange(0, BagLastRow[size_t(Tab)], BagFirstRow[size_t(Tab)]);
}

void TAL_PlayerBoxItemForm::RefreshBagScroll() {
  for (size_t bag = 1; bag <= kTabs; ++bag) {
    const int32_t used = wb_Role1 ? wb_Role1->bagLen[bag] : 0;
    // Rounds the count up to whole rows and takes the last row's index, so the last used row can
    // scroll to the top. 12 items give 16 / 5 - 1 = 2; an empty bag gives -1, which max raises to
    // 0.
    BagLastRow[bag] = std::max((used + kCabinetBagColumns - 1) / kCabinetBagColumns - 1, 0);
  }
  BagBar->SetMax(BagLastRow[size_t(Tab)]);
  BagBar->SetPosition(BagFirstRow[size_t(Tab)]);
}

void TAL_PlayerBoxItemForm::LeftDropped(int32_t column, int32_t row) {
  TAL_PlayerBoxHandle* handle = PlayerBoxHandle.get();
  const int32_t slot = SlotOf(column, row);
  if (!handle || !wb_Role1 || slot < 0) return;
  const ItemSlot& piece = wb_Role1->bags[size_t(Tab)][size_t(slot)];
  const bool gearBag = size_t(Tab) == kCabinetGearBag;
  // The short list of refused ids applies to bag 3 only, while the kind test covers every bag.
  if (!IsItemKindStorable(piece.id, 0) ||
      (gearBag && std::find(kUnstorableGearItems.begin(), kUnstorableGearItems.end(),
                            piece.id) != kUnstorableGearItems.end())) {
    return CabinetNotice("此物品不可存放");
  }
  // This item is held back while anything remains in its pockets; the player has to empty them
  // first.
  if (gearBag && piece.id == kCabinetBeltBag && wb_Role1->HasPocketItems()) {
    return CabinetNotice("请先卸下霹雳腰包上的东西");
  }
  if (IsManual(piece.id)) return CabinetNotice("秘笈手札只能存放于书柜");
  // The checks above show a notice of their own. Here a true result just ends the drop, and a full
  // cabinet below ends it without a notice.
  if (RefuseActivatedItem(piece.id, piece.value, piece.variant)) return;
  if (handle->Count >= TAL_CabinetHandle::kCapacity) return;
  // Only the piece's values are handed over; the bag slot is not changed in this method.
  handle->AddToCabinet(piece.id, piece.value, piece.variant);
}

// ---- The bookcase ----

TAL_PlayerBookItemForm::TAL_PlayerBookItemForm() : TAL_CabinetItemForm(kBookLayout, true) {}

std::optional<CabinetCell> TAL_PlayerBookItemForm::LeftPiece(int32_t column, int32_t row) const {
  if (!PlayerBookHandle) return std::nullopt;
  // Indexed by column first, then row, as the shelf cells are. Item 0 marks an entry as empty.
  const CabinetCell& entry = PlayerBookHandle->BagBooks[size_t(column)][size_t(row)];
  if (entry.Item == 0) return std::nullopt;
  return entry;
}

void TAL_PlayerBookItemForm::LeftDropped(int32_t column, int32_t row) {
  TAL_PlayerBookHandle* handle = PlayerBookHandle.get();
  if (!handle || handle->Count >= TAL_CabinetHandle::kCapacity) return;
  // Taken by reference because clearing Item below must change the handle's own list, so that
  // LeftPiece stops showing the book.
  CabinetCell& entry = handle->BagBooks[size_t(column)][size_t(row)];
  // A book stays listed when the shelf has no empty cell for it.
  if (handle->AddToShelf(entry.Item, entry.Value, entry.Extra)) entry.Item = 0;
}
