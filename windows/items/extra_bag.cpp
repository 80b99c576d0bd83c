/*
 * Runs the window in which pieces are moved between a source grid and an order grid until OK sends
 * the order as 5-byte records. HundredBagMenu asks for the contents; OpenExtraBag checks the
 * records, replaces a window already open and lets Open fill in the new one. When taking out, the
 * source grid holds the stored pieces and TakeWeight follows the clicks; when storing, the records
 * only give StoredCount, from which FreePlaces is worked out. Drops are checked in OrderAccepts,
 * clicks in TakeClicked.
 */
#include "windows/items/extra_bag.h"

#include "base/file_log.h"
#include "base/item_table.h"
#include "net/request_bytes.h"
#include "net/requests_recreation.h"
#include "ui/item_grid.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/items/pets/pet_widgets.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"

namespace {

constexpr size_t kExtraRecordSize = 5;
constexpr uint8_t kAskContent = 175, kStoreOrder = 173, kTakeOrder = 174;
constexpr uint16_t kBeltBag = 40943;
constexpr int32_t kCarriedLimit = 300;

void BagNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

// Without a role nothing can be carried. If the calculation throws, 65535 is used, so the failure
// itself does not make the weight checks refuse a piece.
int32_t CarryCapacity() {
  try {
    return wb_Role1 ? wb_Role1->GetCarryWeight() : 0;
  } catch (const std::exception&) {
    return UINT16_MAX;
  }
}

int32_t CarriedPieces(bool withoutBag5) {
  return wb_Role1 ? wb_Role1->CountCarriedPieces(withoutBag5) : 0;
}

bool GridHoldsItem(const TVorn_Grid& grid) {
  for (const auto& section : grid.Sections) {
    for (const GridCell& cell : section) {
      if (cell.Id != 0) return true;
    }
  }
  return false;
}

}  // namespace

// A body that is not a whole number of records is refused: 12 bytes leave a remainder of 2. Too
// many records are logged and cut to the limit, and the call still succeeds. An empty body is
// valid and gives no records. The vector is emptied in every case, even on failure.
bool ParseExtraBagRecords(std::string_view body, size_t limit,
                          std::vector<ExtraBagRecord>& records) {
  records.clear();
  if (body.size() % kExtraRecordSize != 0) {
    WriteErrorLog("extra bag: " + std::to_string(body.size()) +
                  " bytes are not whole 5-byte records");
    return false;
  }
  size_t count = body.size() / kExtraRecordSize;
  if (count > limit) {
    WriteErrorLog("extra bag: " + std::to_string(count) + " records, the bag keeps " +
                  std::to_string(limit));
    count = limit;
  }
  for (size_t k = 0; k < count; ++k) {
    // Read as unsigned bytes, because a signed char of 0x80 or more would spoil the sum. Words
    // come low byte first: 2C 01 is 0x012C = 300.
    const auto* at = reinterpret_cast<const uint8_t*>(body.data()) + k * kExtraRecordSize;
    records.push_back({uint16_t(at[0] | at[1] << 8), uint16_t(at[2] | at[3] << 8), at[4]});
  }
  return true;
}

TVorn_SuperPiLi::TVorn_SuperPiLi(uint8_t mode) : Mode(mode) {
  SetBounds(170, 80, 520, 361);
  Visible = true;
  Enabled = true;
  MakePetCloseButton(this, 490, 15, 16, 16, [this] { CloseClicked(); });
  MakePetButton(this, "yes001", false, 175, 300, 48, 20, [this] { OkClicked(); });
  MakePetButton(this, "yes002", false, 300, 300, 48, 20, [this] { CancelClicked(); });
  SourceGrid = new TVorn_Grid(*this);
  OrderGrid = new TVorn_Grid(*this);
  SourceGrid->SetBounds(23, 118, 202, 185);
  OrderGrid->SetBounds(264, 118, 202, 185);
  for (TVorn_Grid* grid : {SourceGrid, OrderGrid}) {
    grid->SetPicture("market03");
    // The source grid gets its cells and scroll bar only when taking out, since storing puts
    // nothing into it.
    if (grid == OrderGrid || mode == kTake) {
      grid->Setup(4, 5, 0, 2);
      grid->SetBagScrollBar();
    }
  }
  auto* sort =
      MakePetButton(this, "scr009", false, 236, 100, 12, 12, [this] { SourceGrid->SortItems(); });
  sort->Caption = "s";
  SourceGrid->OnCellClick = [this](uint16_t id, uint16_t value, uint8_t extra, uint8_t, uint16_t,
                                   const std::string&) { TakeClicked(id, value, extra); };
  OrderGrid->OnCellClick = [this](uint16_t id, uint16_t value, uint8_t extra, uint8_t, uint16_t,
                                  const std::string&) { OrderClicked(id, value, extra); };
  OrderGrid->OnDropIn = [this](uint16_t id, uint16_t value, uint8_t extra, uint8_t, uint16_t,
                               const std::string&) { return OrderAccepts(id, value, extra); };
  // Taken once when the window is created. Pieces moved later do not change it; their weight is
  // added separately in the checks.
  if (wb_Role1) CarriedWeight = wb_Role1->GetItemsWeight();
}

void TVorn_SuperPiLi::Paint() {
  const int32_t background = FindKitPicture("cwugon3");
  DrawKitPicture(background, Left, Top, true);
  // Each x is both the place in the window and the left edge of the strip cut from the background,
  // so the two grids get their frames from matching parts of one picture.
  for (int32_t x : {27, 270}) {
    const int32_t right = x == 27 ? 247 : 487;
    DrawKitPictureRect(background, Left + x, Top + 85, Rect{x, 125, right, 150}, true);
    DrawKitPictureRect(background, Left + x, Top + 110, Rect{x, 125, right, 150}, true);
    DrawKitPictureRect(background, Left + x, Top + 157, Rect{x, 195, right, 230}, true);
    DrawKitPictureRect(background, Left + x, Top + 225, Rect{x, 271, right, 311}, true);
  }
  SourceGrid->Paint();
  OrderGrid->Paint();

  if (Mode == kTake) {
    DrawKitText(0, Left + 106, Top + 50, 1, "百纳袋", 20, 120, 0, 31, 0);
    DrawKitText(0, Left + 330, Top + 50, 1, "取出物品", 20, 120, 0, 31, 0);
  } else {
    DrawKitText(0, Left + 330, Top + 50, 1, "存放物品", 20, 120, 0, 31, 0);
    DrawKitText(0, Left + 330, Top + 101, 1, "剩余空间：" + std::to_string(FreePlaces), 20, 160, 0,
                2113, 0);
  }
}

bool TVorn_SuperPiLi::Open(std::string_view body) {
  std::vector<ExtraBagRecord> records;
  // Parsed before anything is changed, so a bad body leaves the grids and counts as they were.
  if (!ParseExtraBagRecords(body, kExtraBagPlaces, records)) return false;
  StoredCount = int32_t(records.size());
  if (Mode == kTake) {
    for (const ExtraBagRecord& r : records) SourceGrid->PutItem(1, r.id, r.value, r.countByte, 0);
  }
  FreePlaces = kExtraBagPlaces - StoredCount;
  if (MenuHandler) {
    MenuHandler->ShowLater(this);
    MenuHandler->SetModal(1, this);
  }
  return true;
}

// Counts occupied cells, one piece per cell; id 0 marks an empty one.
int32_t TVorn_SuperPiLi::ItemsInOrder() const {
  int32_t count = 0;
  for (const auto& section : OrderGrid->Sections) {
    for (const GridCell& cell : section) count += cell.Id != 0;
  }
  return count;
}

int32_t TVorn_SuperPiLi::OrderWeight() const {
  int32_t weight = 0;
  for (const auto& section : OrderGrid->Sections) {
    for (const GridCell& cell : section) {
      if (cell.Id != 0) weight += ItemWeight(cell.Id);
    }
  }
  return weight;
}

// More than a question: on success it also sets FreePlaces, so call it only for a piece about to
// be dropped in.
bool TVorn_SuperPiLi::CanStore(uint16_t id) {
  const int32_t inOrder = ItemsInOrder();
  if (StoredCount + inOrder >= kExtraBagPlaces) {
    BagNotice("数量过多");
    return false;
  }
  uint16_t index = 0;
  const uint8_t itemClass = GetItemDef(id, index).ItemClass();
  const bool barred = itemClass == 4 || itemClass == 8 || itemClass == 12 || id == kBeltBag;
  // Classes 4, 8 and 12 and item 40943 are barred, but the ids 58404 to 58406 are let through
  // whatever their class.
  if (barred && !InRange(id, 58404, 58406)) {
    BagNotice("此物品不可存放");
    return false;
  }
  // The piece is not in the grid yet, hence the extra 1. With 3 stored and 2 in the order, 6
  // places are taken off the total.
  FreePlaces = kExtraBagPlaces - 1 - StoredCount - inOrder;
  return true;
}

bool TVorn_SuperPiLi::OrderAccepts(uint16_t id, uint16_t value, uint8_t countByte) {
  // CanStore comes first, so a piece it turns down does not reach the second check.
  if (Mode != kTake) return CanStore(id) && !RefuseActivatedItem(id, value, countByte);
  // The order's weight is summed afresh from the grid, and the new piece is added because it is
  // not there yet. Reaching the capacity exactly is allowed.
  if (OrderWeight() + ItemWeight(id) + CarriedWeight > CarryCapacity()) {
    BagNotice("负重不足");
    return false;
  }
  // 290 carried, 9 in the order and this one make 300, which still fits; one more is refused.
  if (CarriedPieces(true) + ItemsInOrder() + 1 > kCarriedLimit) {
    BagNotice("空间不足");
    return false;
  }
  return true;
}

void TVorn_SuperPiLi::TakeClicked(uint16_t id, uint16_t value, uint8_t countByte) {
  if (Mode != kTake || id == 0) return;
  const int32_t weight = ItemWeight(id);
  // The weight is added before the checks, so both refusals must take it off again, or later
  // clicks would be refused too early. With capacity 1000, 900 carried and 60 moved, a piece of 40
  // fits, while one of 41 is refused and TakeWeight returns to 60.
  TakeWeight += weight;
  if (CarryCapacity() < CarriedWeight + TakeWeight) {
    TakeWeight -= weight;
    return BagNotice("身上负重已满");
  }
  if (CarriedPieces(false) + ItemsInOrder() >= kCarriedLimit) {
    TakeWeight -= weight;
    return BagNotice("空间不足");
  }
  SourceGrid->RemoveItem(id, value, countByte, 1, -1);
  OrderGrid->AddItem(1, id, value, countByte, 1);
}

// Undoes a move. When taking out, the piece returns to the source grid and its weight is released;
// when storing, it just leaves the order and its place is counted as free again.
void TVorn_SuperPiLi::OrderClicked(uint16_t id, uint16_t value, uint8_t countByte) {
  if (id == 0) return;
  OrderGrid->RemoveItem(id, value, countByte, 1, -1);
  if (Mode == kTake) {
    SourceGrid->AddItem(1, id, value, countByte, 1);
    TakeWeight -= ItemWeight(id);
    return;
  }
  FreePlaces = kExtraBagPlaces - StoredCount - ItemsInOrder();
}

void TVorn_SuperPiLi::OkClicked() {
  RequestBytes order(0);
  for (const auto& section : OrderGrid->Sections) {
    for (const GridCell& cell : section) {
      if (cell.Id != 0) order.Word(cell.Id).Word(cell.Value).Byte(cell.Extra);
    }
  }
  // Drops the leading byte that RequestBytes was started with, leaving the bare records; the
  // command number is passed separately. An empty order sends nothing, yet the window still
  // closes.
  const std::string records = order.str().substr(1);
  if (!records.empty() && (Mode == kStore || Mode == kTake)) {
    if (RecreationSender())
      RecreationSender()->SendGameTableCommand(Mode == kStore ? kStoreOrder : kTakeOrder, records);
    // The pieces taken have already left the source grid, so whatever it still holds tells whether
    // the bag has contents left.
    if (Mode == kTake && wb_Role1) wb_Role1->family.extraBagFlag = GridHoldsItem(*SourceGrid);
  }
  CloseClicked();
}

// Clears the order but keeps the window open. When taking out, all pieces go back to the source
// grid, so the moved weight is 0 again.
void TVorn_SuperPiLi::CancelClicked() {
  if (Mode == kTake) {
    OrderGrid->MoveAllTo(1, *SourceGrid);
    TakeWeight = 0;
    return;
  }
  // Overwrites the cells with empty ones and keeps each section's length, so the grid's layout
  // stays. ItemsInOrder is 0 afterwards.
  for (auto& section : OrderGrid->Sections) section.assign(section.size(), GridCell{});
  FreePlaces = kExtraBagPlaces - StoredCount - ItemsInOrder();
}

// Runs from the window's own button callbacks, so the window must outlive this call; that is why
// it is freed later and not at once.
void TVorn_SuperPiLi::CloseClicked() {
  DropPetWindow(*this);
  ExtraBagWindow.FreeLater();
}

void OpenExtraBag(uint8_t mode, std::string_view records) {
  std::vector<ExtraBagRecord> probe;
  // Tried out first, so that malformed records do not close a window that is already open.
  if (!ParseExtraBagRecords(records, kExtraBagPlaces, probe)) return;
  if (ExtraBagWindow) ExtraBagWindow->CloseClicked();
  ExtraBagWindow.Create(mode);
  if (MenuHandler) MenuHandler->AddForm(ExtraBagWindow.get());
  ExtraBagWindow->Open(records);
}

void HundredBagMenu(int32_t line) {
  if (SelectionList) SelectionList->Context = line == 1 ? 1 : 2;
  if (auto* sender = RecreationSender()) sender->SendGameTableCommand(kAskContent, {});
}
