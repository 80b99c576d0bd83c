/*
 * Moves pieces between the role's bags and the batch in SellsHandle, then turns that batch into
 * one auction request. A bag cell's drop and the answered quantity prompt meet in OfferSlot, which
 * runs the bag's checks, fills an empty entry and marks the bag slot. The price answer then either
 * empties the entries into the request or hands the pieces back through ReturnOffers. The batch
 * lives in SellsHandle rather than in the window, so the price can still be handled while the
 * window is hidden. Each bag keeps its own scroll position, and Bag selects which one the cells
 * and the bar follow.
 */
#include "features/trade/auction_choice_form.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "base/item_table.h"
#include "features/trade/auction_item_image.h"
#include "features/trade/sells_handle.h"
#include "features/trade/sells_main_form.h"
#include "net/requests_trade.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_scroll.h"
#include "windows/items/item_rules.h"
#include "windows/items/pets/pet_widgets.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/events/offered_items.h"

namespace {

void Notice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

// The checks of a bag's piece before it goes into the batch, in each bag's order:
// A the belt bag while the portable bag holds items, B a kind that may not be auctioned,
// C an item in use, D a negative base price, E another item than the batch's.
constexpr std::array<std::string_view, NQV_SellsSelectObjForm::kBags + 1> kOfferChecks = {
    "", "BDEC", "BDEC", "ABCE", "BCDE"};

// True lets the piece through. A failed A, B or E tells the player why, a failed D adds no notice
// here, and an unknown letter refuses the piece.
bool PassesCheck(char check, int32_t bag, const ItemSlot& s) {
  switch (check) {
    case 'A':
      // AskOfferCount runs this check for every bag, so the test for bag 3 has to stand here and
      // not just in the table of checks.
      if (bag != 3 || s.id != NQV_SellsSelectObjForm::kBeltBag || !wb_Role1->HasPocketItems())
        return true;
      Notice("请先卸下霹雳腰包上的东西");
      return false;
    case 'B':
      if (IsItemKindStorable(s.id, 0)) return true;
      Notice("此物品不可拍卖");
      return false;
    case 'C':
      return !RefuseActivatedItem(s.id, s.value, s.variant);
    case 'D': {
      uint16_t index = 0;
      return GetItemDef(s.id, index).Price() >= 0;
    }
    case 'E':
      if (SellsHandle->IsSameBatch(s.id, s.value, s.variant)) return true;
      Notice("同一批之拍卖物品必须完全相同");
      return false;
  }
  return false;
}

// Points into the role's live bag, so a state written through it changes the bag itself. Null
// without a role, for a bag outside 1..4 and for a slot outside the used length, which covers the
// -1 SlotOf gives for an empty cell.
ItemSlot* OwnSlot(int32_t bag, int32_t slot) {
  if (!wb_Role1 || bag < 1 || bag > NQV_SellsSelectObjForm::kBags || slot < 0 ||
      slot >= std::min(wb_Role1->bagLen[size_t(bag)], Twb_Role::kBagSlots)) {
    return nullptr;
  }
  return &wb_Role1->bags[size_t(bag)][size_t(slot)];
}

}  // namespace

NQV_SellsSelectObjForm::NQV_SellsSelectObjForm() {
  SetBounds(100, 30, 549, 435);
  Visible = true;
  Enabled = true;
  MakePetCloseButton(this, 484, 38, 16, 20, [this] { AuctionChoiceClose(); });
  MakePetButton(this, "saf001", false, 333, 342, 56, 30, [this] { AskPrice(); });
  MakePetButton(this, "saf002", false, 405, 342, 56, 30, [this] { AuctionChoiceCancel(); });
  Tabs = MakeBagTabs(this, 16, 187, [this](int32_t t) { ShowBag(t); });
  for (int32_t r = 0; r < kRows; ++r) {
    for (int32_t c = 0; c < kColumns; ++c) {
      auto* cell = new NQV_SellsItemImage(this, NQV_SellsItemImage::kBagCell, c, r);
      cell->SetBounds(66 + 40 * c, 210 + 40 * r, 36, 36);
      cell->OnDrop = [this, cell](Twb_GrBasic*, Twb_GrBasic*) { CellDropped(*cell); };
      cell->OnRightClick = [this](int32_t bag, int32_t slot) { AskOfferCount(bag, slot); };
    }
  }
  // Here the column is the group and the row the place within it, so the 4 x 6 cells cover the 24
  // entries.
  for (int32_t r = 0; r < kBatchPlaces; ++r) {
    for (int32_t c = 0; c < kBatchGroups; ++c) {
      auto* cell = new NQV_SellsItemImage(this, NQV_SellsItemImage::kBatchCell, c, r);
      cell->SetBounds(320 + 40 * c, 80 + 40 * r, 36, 36);
      cell->OnDrop = [this, cell](Twb_GrBasic*, Twb_GrBasic*) { CellDropped(*cell); };
    }
  }
  ScrollBar = MakeBagGridScrollBar(this, 269, 205, [this] { ScrollChanged(); });
  // Has to follow the creation of the scroll bar, which it writes through.
  UpdateBagRange();
}

int32_t NQV_SellsSelectObjForm::SlotOf(int32_t column, int32_t row) const {
  // With top row 2, the cell at column 3, row 1 shows slot (2 + 1) * 5 + 3 = 18, provided the bag
  // uses at least 19 slots.
  const int32_t slot = (TopRow[size_t(Bag)] + row) * kColumns + column;
  const int32_t used = wb_Role1 ? std::min(wb_Role1->bagLen[size_t(Bag)], Twb_Role::kBagSlots) : 0;
  return slot < used ? slot : -1;
}

void NQV_SellsSelectObjForm::UpdateBagRange() {
  for (int32_t b = 1; b <= kBags; ++b) {
    const int32_t used = wb_Role1 ? wb_Role1->bagLen[size_t(b)] : 0;
    // The used rows rounded up, less one, so that the last row can be scrolled to the top: 23
    // slots fill 5 rows and give 4. An empty bag would give -1 and is held at 0.
    LargestTopRow[size_t(b)] = std::max((used + 4) / 5 - 1, 0);
  }
  ScrollBar->SetRange(0, LargestTopRow[size_t(Bag)], TopRow[size_t(Bag)]);
}

void NQV_SellsSelectObjForm::ShowBag(int32_t tab) {
  // Bag must change before the range is updated, since the bar then takes over the new bag's limit
  // and remembered top row.
  Bag = PressBagTab(Tabs, tab);
  UpdateBagRange();
}

void NQV_SellsSelectObjForm::ScrollChanged() {
  TopRow[size_t(Bag)] = ScrollBar->Position;
}

void NQV_SellsSelectObjForm::CellDropped(const NQV_SellsItemImage& cell) {
  if (!SellsHandle) return;
  NQV_SellsHandle& handle = *SellsHandle;
  if (cell.Kind == NQV_SellsItemImage::kBatchCell) {
    // Entries are stored group by group: column 2, row 3 is entry 2 * 6 + 3 = 15.
    NQV_SellsOffer& offer = handle.Offers[size_t(cell.Column * kBatchPlaces + cell.Row)];
    if (offer.Item == 0) return;
    handle.OfferCount = std::max(handle.OfferCount - 1, 0);
    // Needs the entry's item, value and kind, so it comes before the entry is cleared. The cleared
    // entry stays as a gap that AddOffer fills again.
    UnmarkOfferedItem(offer.Item, offer.Value, offer.Kind);
    offer = {};
    return;
  }
  if (handle.OfferCount > kBatchSize - 1) return;
  OfferSlot(Bag, SlotOf(cell.Column, cell.Row));
}

void NQV_SellsSelectObjForm::OfferSlot(int32_t bag, int32_t slot) {
  ItemSlot* s = OwnSlot(bag, slot);
  if (!SellsHandle || !s || s->id == 0) return;
  for (char check : kOfferChecks[size_t(bag)]) {
    if (!PassesCheck(check, bag, *s)) return;
  }
  // The slot is marked only once the batch has taken the piece; otherwise a full batch would leave
  // it held with no entry to release it.
  if (AddOffer(s->id, s->value, s->variant)) s->state = kOfferedState;
}

bool NQV_SellsSelectObjForm::AddOffer(uint16_t item, uint16_t value, uint8_t kind) {
  if (!SellsHandle || SellsHandle->OfferCount >= kBatchSize) return false;
  NQV_SellsHandle& handle = *SellsHandle;
  // Searches for a gap instead of using OfferCount as an index, because pieces can be taken back
  // from the middle of the batch.
  auto free = std::find_if(handle.Offers.begin(), handle.Offers.end(),
                           [](const NQV_SellsOffer& e) { return e.Item == 0; });
  if (free == handle.Offers.end()) return false;
  free->Item = item;
  free->Value = value;
  free->Kind = kind;
  ++handle.OfferCount;
  return true;
}

void NQV_SellsSelectObjForm::CollectCandidates(int32_t bag) {
  Candidates.clear();
  // Uses the role unchecked: AskOfferCount comes here only after OwnSlot has returned a slot,
  // which proves there is one.
  const int32_t used = std::min(wb_Role1->bagLen[size_t(bag)], Twb_Role::kBagSlots);
  for (int32_t slot = 0; slot < used && int32_t(Candidates.size()) < kBatchSize; ++slot) {
    const ItemSlot& s = wb_Role1->bags[size_t(bag)][size_t(slot)];
    if (s.id != ChosenItem || s.value != ChosenValue || s.variant != ChosenKind) continue;
    // A piece held elsewhere (offered, in a quick-use slot, chosen by another window) keeps its
    // state: marking it here would lose that state when the batch returns.
    if (!IsOfferableSlot(bag, slot)) continue;
    Candidates.push_back(slot);
  }
}

void NQV_SellsSelectObjForm::AskOfferCount(int32_t bag, int32_t slot) {
  const ItemSlot* s = OwnSlot(bag, slot);
  if (!SellsHandle || !s || s->id == 0) return;
  ChosenItem = s->id;
  ChosenValue = s->value;
  ChosenKind = s->variant;
  // Just the checks on the item itself run before the prompt; OfferSlot applies the bag's full
  // list to each piece once the count is known.
  if (!PassesCheck('A', bag, *s) || !PassesCheck('B', bag, *s)) return;
  const auto used = std::count_if(SellsHandle->Offers.begin(), SellsHandle->Offers.end(),
                                  [](const NQV_SellsOffer& e) { return e.Item != 0; });
  CollectCandidates(bag);
  if (used >= kBatchSize || !TextInputForm) return;
  PromptBag = uint8_t(bag);
  // The smaller of the matching pieces and the free entries: 10 candidates with 20 entries filled
  // give min(10, 4) = 4, shown as (1..4).
  PromptMax = uint8_t(std::min<int32_t>(int32_t(Candidates.size()), kBatchSize - int32_t(used)));
  char range[24];
  std::snprintf(range, sizeof range, "(1..%d)", int(PromptMax));
  TextInputForm->AskNumber("请输入要拍卖" + ItemName(ChosenItem) + "的数量" + range, 0,
                           [](bool ok, int32_t count) {
                             if (SellsSelectObjWindow)
                               SellsSelectObjWindow->OfferCountEntered(ok, count);
                           });
}

void NQV_SellsSelectObjForm::OfferCountEntered(bool ok, int32_t count) {
  if (!ok) return;
  // The typed number is cut to the prompt's limit, and zero or a negative count leaves the loop
  // below without a pass.
  const int32_t n = std::min<int32_t>({count, PromptMax, int32_t(Candidates.size())});
  for (int32_t i = 0; i < n; ++i) OfferSlot(PromptBag, Candidates[size_t(i)]);
}

void NQV_SellsSelectObjForm::AskPrice() {
  // The continuation is static and works on SellsHandle alone, so it does not depend on this
  // window.
  if (TextInputForm) TextInputForm->AskNumber("请输入拍卖金额", 0, AuctionPriceEntered);
  ShowWindow(this, false);
}

void NQV_SellsSelectObjForm::AuctionPriceEntered(bool ok, int32_t price) {
  if (!SellsHandle) return;
  NQV_SellsHandle& handle = *SellsHandle;
  if (!ok) return handle.ReturnOffers();
  // Negative prices become 0 and are refused with it. The limit itself is refused too: 11999999
  // passes, 12000000 returns the pieces.
  price = std::max(price, 0);
  if (price == 0 || price >= kPriceLimit) {
    Notice("数目不能太大或零");
    return handle.ReturnOffers();
  }
  int32_t count = 0;
  // The pieces of a batch are identical, so the last one found can stand for them all and just
  // their number is counted. Entries are cleared without unmarking, which leaves the bag slots in
  // the offered state after sending.
  for (NQV_SellsOffer& offer : handle.Offers) {
    if (offer.Item == 0) continue;
    handle.SentItem = offer.Item;
    handle.SentValue = offer.Value;
    handle.SentKind = offer.Kind;
    offer = {};
    ++count;
  }
  if (count == 0) return;
  handle.SentCount = uint8_t(count);
  handle.OfferCount = 0;
  if (TradeRequests* sender = TradeSender()) {
    // Channel counts from 0 and the request from 1.
    sender->SendAuctionOffer(uint8_t(handle.Channel + 1), handle.SentItem, handle.SentValue,
                             handle.SentKind, handle.SentCount, price);
  }
}

void NQV_SellsSelectObjForm::AuctionChoiceClose() {
  NQV_SellsMainForm::ShowModal();
  if (SellsHandle) SellsHandle->ReturnOffers();
}

void NQV_SellsSelectObjForm::AuctionChoiceCancel() {
  if (SellsHandle) SellsHandle->ReturnOffers();
}

void NQV_SellsSelectObjForm::Paint() {
  DrawKitPicture(FindKitPicture("ivt001"), Left, Top, true);
}

void NQV_SellsSelectObjForm::Draw(Twb_MenuHandler& handler) {
  DrawBagGridWindow(*this, handler, Tabs, Bag);
}
