/*
 * Keeps the client's view of one opened cabinet and one opened bookcase and sends the requests
 * that change them. OpenCabinet closes a window of the same kind, makes the handler with the
 * furniture's number, shows the window and asks for the contents, which FillNext then takes record
 * by record. Storing and taking change the cells at once, without waiting for a reply, while a
 * take-out lowers Count only through CountTakenOut.
 */
#include "features/housing/home_cabinet_handle.h"

#include <algorithm>

#include "features/housing/home_cabinet_form.h"
#include "net/requests_home.h"
#include "ui/form_drop.h"
#include "world/role/own_role.h"

namespace {

constexpr uint8_t kCabinetOpenSub = 6, kCabinetStoreSub = 7, kCabinetTakeSub = 8;
constexpr uint8_t kCabinetCloseSub = 14;
constexpr size_t kManualBag = 3;

struct ManualRange {
  uint16_t first, last;
};
// Both ends belong to a range. 57700 lies between the last two ranges, so it is no manual.
constexpr std::array<ManualRange, 5> kManualRanges = {
    {{33553, 33557}, {33624, 33635}, {56001, 56999}, {57001, 57699}, {57701, 57999}}};

void SendCabinetItem(uint8_t sub, uint8_t number, const CabinetCell& cell) {
  // Without a sender nothing goes out, yet the callers still change their cells.
  if (HomeRequests* sender = HomeSender())
    sender->SendHomeStoreItem(sub, number, {cell.Item, cell.Value, cell.Extra});
}

// Shows the made window through the window manager and asks for the furniture's contents.
void RegisterCabinetWindow(Twb_Form& window, uint8_t number) {
  if (MenuHandler) {
    MenuHandler->AddForm(&window);
    MenuHandler->ShowForm(&window, true);
  }
  if (HomeRequests* sender = HomeSender()) sender->SendHomeStoreOpen(kCabinetOpenSub, number);
}

template <class Handle, class Form>
void CloseCabinetOf(Global<Handle>& handle, FormGlobal<Form>& window) {
  // With no handler open there is no close request either; OpenCabinet relies on this when it
  // closes before a first opening.
  if (!handle) return;
  // Copied out first, because the close request goes out after Free has ended the handler that
  // holds it.
  const uint8_t number = handle->Number;
  DropForm(window);
  handle.Free();
  if (HomeRequests* sender = HomeSender()) sender->SendHomeStoreClose(kCabinetCloseSub, number);
}

}  // namespace

void TAL_CabinetHandle::Clear() {
  Cells = {};
  Count = 0;
  // Rewound together with the cells, so the next list starts again at column 0, row 0.
  next_ = 0;
}

bool TAL_CabinetHandle::FillNext(const CabinetCell& cell) {
  if (next_ >= kCapacity) return false;
  // The eighth record has next_ 7 and lands in column 2 (7 % 5), row 1 (7 / 5). Flag is stored as
  // 0 whatever the record carries.
  Cells[size_t(next_ % kColumns)][size_t(next_ / kColumns)] = {cell.Item, cell.Value, cell.Extra, 0};
  ++next_;
  ++Count;
  return true;
}

bool TAL_CabinetHandle::AddToCells(uint16_t item, uint16_t value, uint8_t extra) {
  for (int32_t row = 0; row < kRows; ++row) {
    for (int32_t column = 0; column < kColumns; ++column) {
      CabinetCell& cell = Cells[size_t(column)][size_t(row)];
      if (cell.Item != 0) continue;
      cell = {item, value, extra, 0};
      ++Count;
      // Sent from the filled cell, so the cell must be written first. next_ stays put, as it
      // counts only the server's records.
      SendCabinetItem(kCabinetStoreSub, Number, cell);
      return true;
    }
  }
  return false;
}

void TAL_CabinetHandle::TakeCell(int32_t column, int32_t row) {
  if (column < 0 || column >= kColumns || row < 0 || row >= kRows) return;
  CabinetCell& cell = Cells[size_t(column)][size_t(row)];
  // The request reads the cell, so it has to go before Item is cleared. Value and Extra may stay
  // behind: Item 0 alone marks a cell as empty.
  SendCabinetItem(kCabinetTakeSub, Number, cell);
  cell.Item = 0;
}

void TAL_CabinetHandle::CountTakenOut() {
  if (Count > 0) --Count;
}

void TAL_PlayerBookHandle::Load() {
  Clear();
  // Clear reaches only the shared cells, so the bag list is emptied here, and before the role
  // check, so that without a role no old entries remain.
  BagBooks = {};
  if (!wb_Role1) return;
  // The scan reaches one slot past the bag's count, within the bag's slots.
  const int32_t end =
      std::min(wb_Role1->bagLen[kManualBag] + 1, int32_t(Twb_Role::kBagSlots));
  for (int32_t slot = 0; slot < end; ++slot) {
    const ItemSlot& piece = wb_Role1->bags[kManualBag][size_t(slot)];
    if (IsManual(piece.id)) AddToBagList(piece.id, piece.value, piece.state, piece.variant);
  }
}

void TAL_PlayerBookHandle::AddToBagList(uint16_t item, uint16_t value, uint8_t state,
                                        uint8_t extra) {
  for (int32_t row = 0; row < kBookRows; ++row) {
    for (int32_t column = 0; column < kBookColumns; ++column) {
      CabinetCell& entry = BagBooks[size_t(column)][size_t(row)];
      if (entry.Item != 0) continue;
      // CabinetCell holds Extra before Flag, the reverse of the parameters' order.
      entry = {item, value, extra, state};
      return;
    }
  }
}

bool IsManual(uint16_t item) {
  return std::any_of(kManualRanges.begin(), kManualRanges.end(), [item](const ManualRange& r) {
    return item >= r.first && item <= r.last;
  });
}

void OpenCabinet(bool bookcase, uint8_t number) {
  CloseCabinet(bookcase);
  if (bookcase) {
    PlayerBookHandle.Create(number).Load();
    RegisterCabinetWindow(PlayerBookItemForm.Create(), number);
    return;
  }
  PlayerBoxHandle.Create(number).Clear();
  PlayerBoxItemForm.Create().RefreshBagScroll();
  RegisterCabinetWindow(*PlayerBoxItemForm, number);
}

void CloseCabinet(bool bookcase) {
  if (bookcase) return CloseCabinetOf(PlayerBookHandle, PlayerBookItemForm);
  CloseCabinetOf(PlayerBoxHandle, PlayerBoxItemForm);
}

TAL_CabinetHandle* OpenCabinetHandle(bool bookcase) {
  if (bookcase) return PlayerBookHandle.get();
  return PlayerBoxHandle.get();
}
