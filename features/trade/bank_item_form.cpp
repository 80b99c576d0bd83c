/*
 * Shows the player's bags as a scrolling grid and turns clicks on cells into storage requests. A
 * click empties the pending list in the bank handler, gathers the matching pieces of the current
 * bag into it and asks for the fee. The answer comes back through StoreConfirmed, which checks the
 * money and sends the pieces in runs of equal kind. Each tab keeps its own scroll position, and
 * SlotOf ties a cell to a bag slot for painting and clicking alike. InitScroll must run again when
 * the bags change, or the scroll range stays as it was.
 */
#include "features/trade/bank_item_form.h"

#include <algorithm>

#include "features/trade/bank_handle.h"
#include "net/requests_trade.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/kit_port.h"
#include "ui/wb_scroll.h"
#include "windows/items/pets/pet_widgets.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"

namespace {

constexpr uint32_t kBankCellInfoDelayMs = 400;
constexpr uint16_t kBankGridHint = 0xFFE0;
constexpr uint8_t kStoreSub = 0;
constexpr uint8_t kNoKind = 255;

// Bags count from 1, so bag 0 is refused, and the -1 that SlotOf gives for a cell past the bag
// ends here as null instead of being used as an index.
const ItemSlot* BankSlot(int32_t bag, int32_t slot) {
  if (!wb_Role1 || bag < 1 || bag > NQV_BankItemForm::kTabs || slot < 0 ||
      slot >= Twb_Role::kBagSlots) {
    return nullptr;
  }
  return &wb_Role1->bags[size_t(bag)][size_t(slot)];
}

void SendStoreGroup(uint16_t item, uint16_t value, uint8_t kind, int32_t pieces) {
  if (TradeRequests* sender = TradeSender())
    sender->SendBankItem(kStoreSub, item, value, kind, uint16_t(pieces));
}

}  // namespace

// ---- Cells ----

NQV_BankItemImage::NQV_BankItemImage(NQV_BankItemForm& owner, int32_t column, int32_t row)
    : Twb_BagGridCell(&owner, column, row), owner_(owner) {}

void NQV_BankItemImage::Paint() {
  PaintBagSlot(owner_.Tab, owner_.SlotOf(Column, Row), kBankCellInfoDelayMs);
}

void NQV_BankItemImage::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Clicked(true, shift);
  // Clicked tests Locked itself; the test here only keeps a locked cell from the base class.
  if (!Locked) Twb_Image::MouseDown(shift, x, y);
}

void NQV_BankItemImage::RightMouseDown(TShiftState shift, int32_t, int32_t) {
  Clicked(false, shift);
}

void NQV_BankItemImage::Clicked(bool left, TShiftState) {
  if (Locked) return;
  // Must be set before CellClicked, which reads it to choose between the two kinds of click.
  BankModule().leftClick = left ? 1 : 0;
  owner_.CellClicked(*this);
  Hovering = false;
  Reach<KitPort>().SetCursorCarrying(false, false);
}

// ---- The window ----

NQV_BankItemForm::NQV_BankItemForm() {
  SetBounds(150, 30, 523, 458);
  Enabled = true;
  Background = FindKitPicture("frm004");
  Tabs = MakeBagTabs(this, 26, 139, [this](int32_t t) { TabClicked(t); });
  for (int32_t r = 0; r < kRows; ++r) {
    for (int32_t c = 0; c < kColumns; ++c) new NQV_BankItemImage(*this, c, r);
  }
  ScrollBar = MakeBagGridScrollBar(this, 280, 159, [this] { ScrollChanged(); });
  MakePetCloseButton(this, 440, 65, 16, 16, [this] { CloseClicked(); });
}

// With first row 3, the cell in row 1, column 2 shows slot (3 + 1) * 5 + 2 = 22.
int32_t NQV_BankItemForm::SlotOf(int32_t column, int32_t row) const {
  const int32_t slot = (FirstRow[size_t(Tab)] + row) * kColumns + column;
  return slot < Twb_Role::kBagSlots ? slot : -1;
}

void NQV_BankItemForm::CellClicked(const NQV_BankItemImage& cell) {
  if (!BankHandle || !wb_Role1) return;
  NQV_BankHandle& bank = *BankHandle;
  // A fee question stores only the pieces its own click gathered.
  bank.ClearPending();
  const ItemSlot* s = BankSlot(Tab, SlotOf(cell.Column, cell.Row));
  if (!s) return;
  if (Tab == 3 && s->id == kBeltBag && wb_Role1->HasPocketItems()) {
    return Reach<ChatPort>().AddNotice("请先卸下霹雳腰包上的东西", 0);
  }
  int32_t count = 0;
  // Pieces match by id and value while their kinds may differ, so each goes in with its own kind
  // byte. The second bound keeps a length beyond the array from being followed.
  for (int32_t i = 0; i < wb_Role1->bagLen[size_t(Tab)] && i < Twb_Role::kBagSlots; ++i) {
    const ItemSlot& other = wb_Role1->bags[size_t(Tab)][size_t(i)];
    if (other.id == 0 || other.id != s->id || other.value != s->value) continue;
    ++count;
    bank.AddPending(other.id, other.value, other.variant);
  }
  if (BankModule().leftClick) {
    bank.RequestStore(s->id, s->value, s->variant);
  } else {
    const int32_t found = FindLowestKindSlot(s->id);
    if (found < 0) return;
    const ItemSlot& lowest = wb_Role1->bags[size_t(Tab)][size_t(found)];
    bank.RequestStore(s->id, lowest.value, lowest.variant);
  }
  BankModule().available = std::min(count, NQV_BankHandle::kMaxAvailable);
}

int32_t NQV_BankItemForm::FindLowestKindSlot(uint16_t item) const {
  if (!wb_Role1) return -1;
  int32_t found = -1;
  uint8_t lowest = kNoKind;
  for (int32_t i = 0; i < wb_Role1->bagLen[size_t(Tab)] && i < Twb_Role::kBagSlots; ++i) {
    const ItemSlot& s = wb_Role1->bags[size_t(Tab)][size_t(i)];
    // The strict comparison keeps the first of equal kinds: kinds 4, 2, 2 in slots 0 to 2 give
    // slot 1.
    if (s.id != item || s.variant >= lowest) continue;
    lowest = s.variant;
    found = i;
  }
  return found;
}

void NQV_BankItemForm::TabClicked(int32_t tab) {
  // Tab comes first because the range and the remembered position are both looked up by it.
  Tab = PressBagTab(Tabs, tab);
  ScrollBar->SetRange(0, LastRow[size_t(Tab)], FirstRow[size_t(Tab)]);
}

void NQV_BankItemForm::ScrollChanged() {
  FirstRow[size_t(Tab)] = ScrollBar->Position;
}

void NQV_BankItemForm::InitScroll() {
  for (int32_t t = 1; t <= kTabs; ++t) {
    const int32_t used = wb_Role1 ? wb_Role1->bagLen[size_t(t)] : 0;
    // The last used row, counted from 0: 12 pieces give (12 + 4) / 5 - 1 = 2, and an empty bag
    // gives 0 instead of -1.
    LastRow[size_t(t)] = std::max((used + 4) / 5 - 1, 0);
  }
  ScrollBar->SetRange(0, LastRow[size_t(Tab)], FirstRow[size_t(Tab)]);
}

void NQV_BankItemForm::CloseClicked() {
  if (Twb_Man* own = GetOwnMan()) own->portableBank = 0;
  FreeBankHandle();
}

void NQV_BankItemForm::Paint() {
  // The check may close the bank in the middle of painting, so nothing is drawn after it reports
  // true.
  if (PortableBankLost()) return;
  DrawKitPicture(Background, Left, Top, true);
  DrawKitText(0, Left + 78, Top + 335, 1, "按右键可输入数量", 18, 180, 0, kBankGridHint, 0);
}

void NQV_BankItemForm::Draw(Twb_MenuHandler& handler) {
  DrawBagGridWindow(*this, handler, Tabs, Tab);
}

void NQV_BankItemForm::StoreConfirmed(bool confirmed, int32_t pieces) {
  // The conversation may have ended while the question was open, so the handler is looked up
  // again.
  if (!BankHandle) return;
  NQV_BankHandle& bank = *BankHandle;
  if (BankItemWindow && MenuHandler) MenuHandler->SetModal(1, BankItemWindow.get());
  if (!confirmed) return bank.ClearPending();
  const int64_t money = wb_Role1 ? int64_t(wb_Role1->money) : 0;
  // The product is taken in 64 bits: 255 pieces at 10000000 each come to 2550000000, more than an
  // int32_t holds.
  if (int64_t(pieces) * BankModule().feePerPiece > money) {
    Reach<ChatPort>().AddNotice("您的钱不够喔", 0);
    return bank.ClearPending();
  }
  const int32_t n = std::min(pieces, int32_t(bank.PendingKinds.size()));
  if (n >= 1) {
    size_t group = 0;
    int32_t count = 1;
    // Only neighbours of one kind are merged. Kinds 1, 1, 2 send two pieces of kind 1 from the
    // loop; the last group, one piece of kind 2, is left for the send after it.
    for (size_t i = 1; i < size_t(n); ++i) {
      if (bank.PendingKinds[i] == bank.PendingKinds[group]) {
        ++count;
        continue;
      }
      SendStoreGroup(bank.PendingItems[group], bank.PendingValues[group],
                     bank.PendingKinds[group], count);
      group = i;
      count = 1;
    }
    ClearPortableSlot();
    SendStoreGroup(bank.PendingItems[group], bank.PendingValues[group], bank.PendingKinds[group],
                   count);
  }
  bank.ClearPending();
}
