/*
 * Runs the window in which bag pieces are gathered into an offer for a pet trade. Dropping a bag
 * picture copies its piece into the offer list and marks the slot as offered; dropping an offer
 * picture, or cancelling, undoes both. The pictures hold no items themselves but ask the form
 * through PetEntryAt and PetBagSlotAt, which apply the current tab and its scroll row. OfferList,
 * OfferCount and the slot marks describe the same offer and must change together.
 */
#include "windows/items/item_select_form.h"

#include <algorithm>

#include "base/item_table.h"
#include "gfx/text_setting.h"
#include "net/requests_pets.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_scroll.h"
#include "windows/items/item_rules.h"
#include "windows/items/pets/pet_trade_form.h"
#include "windows/items/pets/pet_widgets.h"
#include "world/role/own_role.h"
#include "world/scene/events/offered_items.h"

Tvwo_ItemSelectForm::Tvwo_ItemSelectForm() {
  SetBounds(100, 30, 549, 435);
  Visible = true;
  Enabled = true;
  MakePetCloseButton(this, 484, 38, 16, 20, [this] { ReleaseAll(); });
  MakePetButton(this, "saf001", false, 333, 342, 56, 30, [this] { Confirm(); });
  MakePetButton(this, "saf002", false, 405, 342, 56, 30, [this] {
    ReleaseAll();
    Close();
  });
  Tabs = MakeBagTabs(this, 16, 187, [this](int32_t t) { SelectTab(t); });
  for (int32_t r = 0; r < 4; ++r) {
    for (int32_t c = 0; c < 5; ++c) {
      auto* picture = new Tvwo_PetItemImage(this, *this, kPetBagMode, 0, c, r);
      picture->SetBounds(66 + 40 * c, 210 + 40 * r, 36, 36);
      picture->OnDrop = [this, c, r](Twb_GrBasic*, Twb_GrBasic*) {
        // Tab and top row are read at the time of the drop, so the fixed picture follows
        // scrolling: column 2, row 1 with top row 3 is slot (3 + 1) * 5 + 2 = 22.
        Offer(Tab, (TopRow[size_t(Tab)] + r) * 5 + c);
      };
    }
  }
  for (int32_t r = 0; r < kOfferRows; ++r) {
    for (int32_t c = 0; c < kOfferColumns; ++c) {
      auto* picture = new Tvwo_PetItemImage(this, *this, kPetOfferMode, 1, c, r);
      picture->SetBounds(320 + 40 * c, 80 + 40 * r, 36, 36);
      picture->OnDrop = [this, c, r](Twb_GrBasic*, Twb_GrBasic*) { Withdraw(c, r); };
    }
  }
  Bar = new Twb_ScrollBar(this);
  Bar->SetBounds(269, 205, 26, 166);
  SetUpKitBar(*Bar, {"scr001", "scr002", "scr003"}, 110);
  Bar->Visible = true;
  Bar->Enabled = true;
  Bar->OnChange = [this] { TopRow[size_t(Tab)] = Bar->Position; };
  // Must come after the bar is made, since it sets the bar's range.
  UpdateRange();
}

void Tvwo_ItemSelectForm::Open(uint8_t mode) {
  Mode = mode;
  // The list is emptied without freeing any slot, so an earlier offer must have been released
  // before the window opens again.
  OfferList = {};
  OfferCount = 0;
  ShowPetWindowModal(*this);
}

void Tvwo_ItemSelectForm::Close() {
  ClosePetWindowModal(*this);
}

void Tvwo_ItemSelectForm::UpdateRange() {
  for (int32_t b = 1; b <= kTabs; ++b) {
    const int32_t used = wb_Role1 ? wb_Role1->bagLen[size_t(b)] : 0;
    // Rows are rounded up, and the last used row may become the top one: 23 pieces fill 5 rows and
    // give 4. An empty bag would give -1 and is raised to 0.
    HighestTopRow[size_t(b)] = std::max((used + 4) / 5 - 1, 0);
  }
  Bar->SetRange(0, HighestTopRow[size_t(Tab)], TopRow[size_t(Tab)]);
}

void Tvwo_ItemSelectForm::SelectTab(int32_t tab) {
  Tab = std::clamp(tab, 1, kTabs);
  // Bags count from 1 but the buttons from 0. Each tab keeps its own TopRow, so coming back to it
  // restores its scroll position.
  for (int32_t t = 1; t <= kTabs; ++t) Tabs[size_t(t - 1)]->SetDown(t == Tab ? 1 : 0);
  UpdateRange();
}

PetItemEntry Tvwo_ItemSelectForm::PetEntryAt(uint8_t mode, int32_t column, int32_t row) const {
  if (mode == kPetOfferMode) return OfferList[size_t(row * kOfferColumns + column)];
  const int32_t slot = PetBagSlotAt(column, row).slot;
  // Pictures past the bag's end get an empty entry; without this test the slot would be read
  // beyond the used length.
  if (!wb_Role1 || slot >= wb_Role1->bagLen[size_t(Tab)]) return {};
  const ItemSlot& s = wb_Role1->bags[size_t(Tab)][size_t(slot)];
  return {s.id, s.value, s.variant, 0, {}, 0, s.state};
}

BagSlotRef Tvwo_ItemSelectForm::PetBagSlotAt(int32_t column, int32_t row) const {
  return {Tab, (TopRow[size_t(Tab)] + row) * 5 + column};
}

void Tvwo_ItemSelectForm::Offer(int32_t bag, int32_t slot) {
  if (!wb_Role1 || bag < 1 || bag > kTabs || slot < 0 || slot >= wb_Role1->bagLen[size_t(bag)])
    return;
  if (!IsOfferableSlot(bag, slot)) return;
  ItemSlot& s = wb_Role1->bags[size_t(bag)][size_t(slot)];
  if (!IsItemKindStorable(s.id, 0)) return Reach<ChatPort>().AddNotice("此物品不可拍卖", 0);
  uint16_t index = 0;
  if (GetItemDef(s.id, index).Price() < 0) return;
  // The piece goes to the first free place. The slot is marked only after one is found, so a full
  // offer leaves the bag untouched.
  auto free = std::find_if(OfferList.begin(), OfferList.end(),
                           [](const PetItemEntry& e) { return e.item == 0; });
  if (free == OfferList.end()) return;
  *free = {s.id, s.value, s.variant, 0, {}, 0, 0};
  ++OfferCount;
  s.state = kOfferedState;
}

void Tvwo_ItemSelectForm::Withdraw(int32_t column, int32_t row) {
  PetItemEntry& e = OfferList[size_t(row * kOfferColumns + column)];
  if (e.item == 0) return;
  // The entry keeps no slot number, so the held piece is found by its item, value and kind. This
  // has to happen before the entry is cleared.
  UnmarkOfferedItem(e.item, e.value, e.kind);
  e = {};
  --OfferCount;
}

void Tvwo_ItemSelectForm::ReleaseAll() {
  for (PetItemEntry& e : OfferList) {
    if (e.item != 0) UnmarkOfferedItem(e.item, e.value, e.kind);
    e = {};
  }
  OfferCount = 0;
}

void Tvwo_ItemSelectForm::Confirm() {
  if (!PetTradeForm) return;
  std::string records;
  for (const PetItemEntry& e : OfferList) {
    // Empty places are written too, so that each record keeps its position among the 24.
    records += PetItemRecord(e.item, e.value, e.kind, true);
    if (e.item != 0) PetTradeForm->ReleaseBagItem(e.item, e.value, e.kind);
  }
  if (auto* sender = PetSender()) sender->SendPetTradeItems(1, records);
  Close();
}

void Tvwo_ItemSelectForm::Paint() {
  DrawKitPicture(FindKitPicture("ivt001"), Left, Top, true);
}

void Tvwo_ItemSelectForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawChildren(handler);
}
