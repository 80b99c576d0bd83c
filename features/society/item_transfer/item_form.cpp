/*
 * Runs one window class for several kinds of item transfer, with Kind choosing the layout, the
 * controls and the bags listed. OpenItemForm creates and registers the window, then ShowStock
 * takes the headquarters amounts, copies the role's bags into Pages and sets the scroll range. The
 * pages are copies, so a change in the bags shows only after FillPages runs again. Id holds the
 * current page; Page, Counts, TopRow and LargestTopRow work with page numbers from 1, while Tabs
 * is indexed from 0.
 */
#include "features/society/item_transfer/item_form.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/file_log.h"
#include "base/item_table.h"
#include "base/now_time.h"
#include "gfx/simplified_chinese.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_scroll.h"
#include "windows/items/picture_button.h"
#include "world/role/own_role.h"

namespace {

constexpr uint8_t kBasicPoison = 8;
constexpr uint8_t kFreeSlot = 0, kStoreMarked = 128;
constexpr uint8_t kShownStates = 16;
constexpr uint16_t kPageThreeHiddenFirst = 47037, kPageThreeHiddenLast = 47072;
constexpr uint16_t kCyan = 0x07FF, kYellow = 0xFFE0, kWhite = 0xFFFF, kHintColour = 0xFE04;
constexpr int32_t kLineHeight = 20;
constexpr int32_t kSmallFont = 0, kLargeFont = 2;

// Where a kind puts its window and controls, relative to the window.
struct KindLayout {
  int32_t left, top, width, height;
  int32_t cellLeft, cellTop;
  int32_t scrollLeft, scrollTop;
  int32_t okLeft, cancelLeft, buttonsTop;
  int32_t closeLeft, closeTop;
  int32_t tabTop;
  int32_t firstPage;
};

// The last number is the page shown first. It is 4 here because the kinds with this layout get a
// tab for page 4 alone.
constexpr KindLayout kDonationLayout{130, 40,  549, 435, 66, 210, 269, 205,
                                     333, 405, 342, 484, 40, 187, 4};
constexpr KindLayout kPoisonLayout{230, 30,  362, 482, 69, 134, 269, 130,
                                   102, 199, 384, 320, 35, 112, 1};
constexpr KindLayout kStoreLayout{256, 40,  373, 435, 66, 210, 269, 205,
                                  333, 405, 342, 307, 40, 187, 1};

const KindLayout& LayoutOf(uint8_t kind) {
  if (kind == TVorn_ItemForm::kPoisons) return kPoisonLayout;
  // The medicine chest falls through to the donation layout.
  return kind == TVorn_ItemForm::kSchoolStore ? kStoreLayout : kDonationLayout;
}

// The name with "s" while the texts are simplified.
int32_t VariantPicture(const std::string& name) {
  return FindKitPicture(IsSimplifiedChinese(0) ? name + "s" : name);
}

// The poison window's tabs by id 1-4.
constexpr const char* kPoisonTabs[] = {"psn004", "psn005", "psn003", "psn006"};

Twb_TabButton* MakeTab(TVorn_ItemForm& window, int32_t id, int32_t top) {
  auto* tab = new Twb_TabButton(&window);
  tab->Picture =
      VariantPicture(window.Kind == TVorn_ItemForm::kPoisons ? std::string(kPoisonTabs[id - 1])
                                                             : "tab00" + std::to_string(id));
  // Tabs are 56 wide at steps of 50, so neighbours overlap by 6 pixels and the drawing order
  // decides which edge is seen: tab 1 starts at 66, tab 2 at 116.
  tab->SetBounds(16 + 50 * id, top, 56, 20);
  tab->Id = id;
  tab->Visible = tab->Enabled = true;
  tab->OnClick = [&window] { window.TabClicked(); };
  return tab;
}

Twb_Button* MakeButton(TVorn_ItemForm& window, const char* picture, int32_t left, int32_t top,
                       TNotifyEvent onClick) {
  Twb_Button* button =
      MakePictureButton(&window, FindKitPicture(picture), left, top, 56, 30, std::move(onClick));
  button->Visible = button->Enabled = true;
  return button;
}

TransferEntry EntryOf(const ItemSlot& slot) {
  // A slot in neither of these two states is entered as locked, and EntryVisible then hides it.
  const bool busy = slot.state != kFreeSlot && slot.state != kStoreMarked;
  return {slot.id, slot.value, slot.variant, slot.state, uint8_t(busy ? kEntryLocked : kEntryFree)};
}

const ItemDef& DefOf(uint16_t id) {
  uint16_t index = 0;
  return GetItemDef(id, index);
}

int32_t PoisonLevel() {
  // Without a role the level is 0, so only items that need nothing pass the level tests.
  return wb_Role1 ? wb_Role1->basicSkills[kBasicPoison].level : 0;
}

// The test a slot must pass to be listed on a page; empty slots are skipped where one is given.
using SlotTest = bool (*)(uint16_t id);

bool PoisonWeapon(uint16_t id) {
  // Both bounds are exclusive: 11001 to 19999. The range comes first, so the item table is asked
  // only about ids inside it.
  return id > 11000 && id < 20000 && DefOf(id).Grade() == 1;
}
bool PoisonOfLevel(uint16_t id) {
  return id > 46000 && id < 47000 && DefOf(id).NeedValue() <= PoisonLevel();
}
bool PoisonTarget(uint16_t id) {
  return id > 31000 && id < 35000 && DefOf(id).Grade() == 2;
}
bool PoisonMaterial(uint16_t id) {
  return id > 43000 && id < 44000 && DefOf(id).NeedValue() <= PoisonLevel();
}

void DrawAmount(int32_t right, int32_t y, int64_t amount) {
  const std::string digits = std::to_string(amount);
  // Right-aligned at 8 pixels a digit: "12345" ending at 206 starts at 166.
  DrawKitText(kSmallFont, right - 8 * int32_t(digits.size()), y, 1, digits, kLineHeight, 100, 0,
              kWhite, 0);
}

}  // namespace

void OpenItemForm(uint8_t kind, const std::vector<uint32_t>& amounts) {
  // While a window is open the call does nothing; its amounts are not passed on to that window.
  if (ItemTransferForm) return;
  // The range test needs the kinds to keep consecutive values from kDonation to kSchoolStore.
  if (kind < TVorn_ItemForm::kDonation || kind > TVorn_ItemForm::kSchoolStore) {
    char text[64];
    std::snprintf(text, sizeof text, "item transfer window: kind %d unknown, not opened", kind);
    return WriteErrorLog(text);
  }
  TVorn_ItemForm& window = ItemTransferForm.Create(kind);
  if (MenuHandler) MenuHandler->AddForm(&window);
  // Comes after AddForm, because ShowStock gives the window the focus and sets its modality in the
  // same manager.
  window.ShowStock(amounts);
}

TVorn_ItemForm::TVorn_ItemForm(uint8_t kind) : Kind(kind) {
  const KindLayout& layout = LayoutOf(kind);
  SetBounds(layout.left, layout.top, layout.width, layout.height);
  Visible = Enabled = true;
  if (kind == kPoisons) {
    Background = FindKitPicture("psn001");
    SecondPicture = VariantPicture("psn002");
  } else {
    Background = FindKitPicture("ivt001");
  }
  if (kind == kPoisons || kind == kSchoolStore) {
    for (int32_t id = 1; id <= kPages; ++id)
      Tabs[size_t(id - 1)] = MakeTab(*this, id, layout.tabTop);
  } else {
    // The other three tabs are not made, which is why Draw tests each tab before using it.
    Tabs[size_t(kPages - 1)] = MakeTab(*this, kPages, layout.tabTop);
  }
  for (int32_t row = 0; row < kRows; ++row) {
    for (int32_t column = 0; column < kColumns; ++column) {
      // Stored row by row. Cells are 36 pixels wide at steps of 40, which leaves 4 between them.
      Cells[size_t(row * kColumns + column)] = new TVorn_ItemImage(
          *this, column, row, layout.cellLeft + 40 * column, layout.cellTop + 40 * row);
    }
  }
  if (kind == kPoisons) {
    // Two target cells for poisons, 6 x 4 for the donation and the medicine chest, none for the
    // school store.
    DonationCells = {new TVorn_PutOnImage(*this, 0, 0, 113, 326),
                     new TVorn_PutOnImage(*this, 0, 1, 208, 326)};
  } else if (kind != kSchoolStore) {
    for (int32_t row = 0; row < 6; ++row) {
      for (int32_t column = 0; column < 4; ++column)
        DonationCells.push_back(
            new TVorn_PutOnImage(*this, row, column, 318 + 40 * column, 79 + 40 * row));
    }
  }
  ScrollBar =
      MakeBagGridScrollBar(this, layout.scrollLeft, layout.scrollTop, [this] { ScrollChanged(); });
  // The school store sends by count only: it has no OK and cancel.
  if (kind != kSchoolStore) {
    OkButton = MakeButton(*this, "saf001", layout.okLeft, layout.buttonsTop, [this] { Confirm(); });
    CancelButton =
        MakeButton(*this, "saf002", layout.cancelLeft, layout.buttonsTop, [this] { Cancel(); });
  }
  CloseButton = new Twb_CloseButton(this);
  CloseButton->Picture = FindKitPicture("cls002");
  CloseButton->SetBounds(layout.closeLeft, layout.closeTop, 16, 20);
  CloseButton->Visible = CloseButton->Enabled = true;
  CloseButton->OnClick = [this] { Close(); };
  // Set before ShowStock runs, since the scroll range is taken for the page Id names.
  Id = layout.firstPage;
  Tabs[size_t(layout.firstPage - 1)]->SetDown(1);
  LastRequest = wb_NowTime;
}

int32_t TVorn_ItemForm::Page() const {
  // An Id outside the pages falls to the nearest one, so arrays indexed by page stay within range.
  return std::clamp(Id, 1, kPages);
}

TransferEntry* TVorn_ItemForm::EntryAt(int32_t page, int32_t index) {
  if (page < 1 || page > kPages || index < 0 || index >= kPageEntries) return nullptr;
  return &Pages[size_t(page)][size_t(index)];
}

bool TVorn_ItemForm::EntryVisible(int32_t page, int32_t index) const {
  if (page < 1 || page > kPages || index < 0 || index >= kPageEntries) return false;
  const TransferEntry& entry = Pages[size_t(page)][size_t(index)];
  // The state's top bit is masked out, so 128 counts as 0 and 129 as 1; a remainder of 16 or more
  // hides the entry.
  if (entry.id == 0 || (entry.slotState & 0x7F) >= kShownStates || entry.state != kEntryFree)
    return false;
  // Page 3 also hides ids 47037 to 47072, both ends included; the other pages show them.
  return page != 3 || entry.id < kPageThreeHiddenFirst || entry.id > kPageThreeHiddenLast;
}

void TVorn_ItemForm::ShowStock(const std::vector<uint32_t>& amounts) {
  // Has to run before FillPages, or the pages would be copied from the bag as it was before
  // compacting. The poison window leaves the bag as it is.
  if (Kind != kPoisons && wb_Role1) wb_Role1->CompactBag1();
  UpdateStock(amounts);
  FillPages();
  UpdateScrollRange();
  if (!MenuHandler) return;
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(0, this);
}

void TVorn_ItemForm::UpdateStock(const std::vector<uint32_t>& amounts) {
  // A longer list is cut to the amounts kept here; a shorter one leaves the remaining amounts
  // unchanged.
  const size_t n = std::min(amounts.size(), HqAmounts.size());
  for (size_t i = 0; i < n; ++i) HqAmounts[i] = amounts[i];
}

void TVorn_ItemForm::FillPages() {
  // Reset even without a role, so the scroll range then falls to 0.
  Counts.fill(0);
  if (!wb_Role1) return;
  const Twb_Role& role = *wb_Role1;
  // Slots of the bag up to its used count; a test skips empty slots and those it refuses.
  const auto copy = [&](int32_t page, int32_t bag, SlotTest test) {
    // Clamped, so a length beyond the bag's slots or below 0 cannot lead outside the bag.
    const int32_t used = std::clamp(role.bagLen[size_t(bag)], 0, Twb_Role::kBagSlots);
    for (int32_t slot = 0; slot < used; ++slot) {
      const ItemSlot& piece = role.bags[size_t(bag)][size_t(slot)];
      // Without a test empty slots are copied as well, so entry 7 of the page is slot 7 of the
      // bag. With a test the entries close up and their index no longer tells the slot.
      if (test && (piece.id == 0 || !test(piece.id))) continue;
      // A page keeps its first 310 entries.
      if (Counts[size_t(page)] >= kPageEntries) return;
      // The count is also the place to append, so a second copy to the same page goes on where the
      // first ended.
      Pages[size_t(page)][size_t(Counts[size_t(page)]++)] = EntryOf(piece);
    }
  };
  switch (Kind) {
    case kDonation:
      copy(4, 4, nullptr);
      break;
    case kPoisons:
      // Here the page is not the bag's number: page 1 gathers weapons from bags 1 and 2, while
      // pages 2 to 4 sort bag 3 by different tests.
      copy(1, 1, PoisonWeapon);
      copy(1, 2, PoisonWeapon);
      copy(2, 3, PoisonOfLevel);
      copy(3, 3, PoisonTarget);
      copy(4, 3, PoisonMaterial);
      break;
    case kMedicineChest:
      copy(4, 3, IsMedicinalMaterial);
      copy(4, 4, IsMedicinalMaterial);
      break;
    default:
      for (int32_t bag = 1; bag <= kPages; ++bag) copy(bag, bag, nullptr);
      break;
  }
}

void TVorn_ItemForm::UpdateScrollRange() {
  // Rows are rounded up and the last one may be scrolled to the top: 23 entries make 5 rows and a
  // largest top row of 4. An empty page would give -1 and is raised to 0.
  for (int32_t page = 1; page <= kPages; ++page)
    LargestTopRow[size_t(page)] = std::max((Counts[size_t(page)] + 4) / 5 - 1, 0);
  ScrollBar->SetMax(LargestTopRow[size_t(Page())]);
  ScrollBar->SetPosition(TopRow[size_t(Page())]);
}

void TVorn_ItemForm::TabClicked() {
  // Only these two kinds have all four tabs, and the loop below uses each without testing it.
  if (Kind != kPoisons && Kind != kSchoolStore) return;
  for (int32_t id = 1; id <= kPages; ++id) Tabs[size_t(id - 1)]->SetDown(id == Page() ? 1 : 0);
  UpdateScrollRange();
  // Range and position are those of the page just chosen, not of the one left.
  ScrollBar->SetRange(0, LargestTopRow[size_t(Page())], TopRow[size_t(Page())]);
}

void TVorn_ItemForm::ScrollChanged() {
  // Kept for each page, so returning to a page finds it scrolled as it was left.
  TopRow[size_t(Page())] = ScrollBar->Position;
}

void TVorn_ItemForm::Close() {
  DropForm(ItemTransferForm);
}

void TVorn_ItemForm::Paint() {
  if (Kind == kSchoolStore) {
    // The background is cut to fit the narrower window: columns 0-305 and 484-548 are joined side
    // by side, leaving out the part between, where the donation cells lie in the wider window.
    DrawKitPictureRect(Background, Left, Top, Rect{0, 0, 306, Height}, true);
    DrawKitPictureRect(Background, Left + 306, Top, Rect{484, 0, 549, Height}, true);
  } else {
    DrawKitPicture(Background, Left, Top, true);
  }
  if (Kind == kPoisons) DrawKitPicture(SecondPicture, Left + 90, Top + 43, true);
  if (Kind == kSchoolStore) {
    DrawKitText(kLargeFont, Left + 132, Top + 40, 1, "门派物品", kLineHeight, 300, 0, kCyan, 0);
    DrawKitText(kSmallFont, Left + 65, Top + 379, 1, "按右键可输入数量", kLineHeight, 300, 0,
                kHintColour, 0);
  }
  // The stock table belongs to the donation alone; the medicine chest shares its layout but not
  // these texts.
  if (Kind != kDonation) return;
  DrawKitText(kSmallFont, Left + 100, Top + 45, 1, "目前组织总坛物资总量", kLineHeight, 300, 0,
              kCyan, 0);
  DrawKitText(kLargeFont, Left + 348, Top + 45, 1, "组织情报", kLineHeight, 300, 0, kCyan, 0);
  DrawKitText(kSmallFont, Left + 66, Top + 70, 1, " 种类       数量       捐量", kLineHeight, 300,
              0, kCyan, 0);
  static constexpr const char* kLabels[kStockMaterials] = {"木材", "石头", "钢铁", "炭火"};
  for (int32_t i = 0; i < kStockMaterials; ++i) {
    const int32_t y = Top + 90 + 20 * i;
    DrawKitText(kSmallFont, Left + 66, y, 1, kLabels[i], kLineHeight, 32, 0, kYellow, 0);
    // The two amounts end at 206 and 290, so their digits line up on the right under the headings.
    DrawAmount(Left + 206, y, int64_t(HqAmounts[size_t(i)]));
    DrawAmount(Left + 290, y, Donated[size_t(i)]);
  }
}

// The current page's tab lies over the others; the buttons come last.
void TVorn_ItemForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
  for (int32_t id = kPages; id >= 1; --id) {
    if (id != Page() && Tabs[size_t(id - 1)]) Tabs[size_t(id - 1)]->Draw(handler);
  }
  if (Tabs[size_t(Page() - 1)]) Tabs[size_t(Page() - 1)]->Draw(handler);
  // Cells paint from the current page and top row, so nothing has to be told to them after a tab
  // or scroll change.
  for (TVorn_ItemImage* cell : Cells) cell->Draw(handler);
  for (TVorn_PutOnImage* cell : DonationCells) cell->Draw(handler);
  ScrollBar->Draw(handler);
  // These two are not made for the school store, while the close button and the scroll bar exist
  // in every kind.
  if (OkButton) OkButton->Draw(handler);
  if (CancelButton) CancelButton->Draw(handler);
  CloseButton->Draw(handler);
}
