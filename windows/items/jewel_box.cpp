/*
 * Shows the contents of the treasure box and lets the player ask to move pieces in or out.
 * OpenJewelBox parses the server's list into a fresh array, creates the window and hands the
 * entries to ShowList. Deposits and withdrawals both take two steps: a click stores the slot in
 * EntryIndex and asks for a number, then the dialog's callback checks that number and sends a
 * request. Sending changes no count held here. The scroll buttons and the thumb both work through
 * TopEntry, the entry shown on the first line.
 */
#include "windows/items/jewel_box.h"

#include <algorithm>

#include "base/file_log.h"
#include "base/item_table.h"
#include "net/requests_facilities.h"
#include "ui/item_grid.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_scroll.h"
#include "windows/items/pets/pet_widgets.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"

namespace {

constexpr size_t kJewelRecordSize = 3;
constexpr uint8_t kJewelKindLimit = 5;
constexpr int32_t kThumbLowest = 280, kThumbHighest = 412;
constexpr int32_t kJewelLineLeft = 110, kJewelLineRight = 294, kJewelLineTop = 292,
                  kJewelLineStep = 21, kJewelLineHeight = 16;

bool JewelTreasure(uint16_t id) {
  return InRange(id, 59201, 59300) || InRange(id, 61766, 61810);
}

void JewelNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

}  // namespace

int32_t ParseJewelBoxList(std::string_view body, JewelBoxEntries& entries) {
  // An empty body passes this test and gives 0 entries, a valid empty box; 7 bytes leave a
  // remainder of 1 and give -1.
  if (body.size() % kJewelRecordSize != 0) {
    WriteErrorLog("treasure box list: " + std::to_string(body.size()) +
                  " bytes are not whole 3-byte records");
    return -1;
  }
  size_t records = body.size() / kJewelRecordSize;
  if (records > entries.size()) {
    WriteErrorLog("treasure box list: " + std::to_string(records) + " records, the box keeps 30");
    records = entries.size();
  }
  // Slots past the last record aren't touched, so the caller must pass cleared entries for them to
  // count as free.
  for (size_t k = 0; k < records; ++k) {
    // Read as unsigned bytes, because a negative char would be sign-extended and spoil the id. The
    // low byte comes first: 0x41, 0xE7 gives 0xE741, which is 59201.
    const auto* at = reinterpret_cast<const uint8_t*>(body.data()) + k * kJewelRecordSize;
    JewelBoxEntry& entry = entries[k];
    entry.id = uint16_t(at[0] | at[1] << 8);
    entry.count = at[2];
    entry.name = ItemName(entry.id);
    entry.weight = ItemWeight(entry.id);
  }
  return int32_t(records);
}

Tmev_JewelBox::Tmev_JewelBox() {
  SetBounds(277, 24, 383, 460);
  UseFrameSet2();
  Visible = true;
  Enabled = true;
  Background = FindKitPicture("psn001");
  MakePetButton(this, "scr007", false, 256, 267, 12, 12, [this] { ScrollUp(); });
  MakePetButton(this, "scr008", false, 256, 425, 12, 12, [this] { ScrollDown(); });
  Thumb = MakePetThumb(this, 1, 257, kThumbLowest, kThumbHighest);
  Thumb->Picture = FindKitPicture("scr005");
  // Dragging only picks the top entry from the thumb's position; on release the thumb jumps to the
  // exact place of that entry.
  Thumb->OnMove = [this] { ThumbMoved(); };
  Thumb->OnRelease = [this] { PlaceThumb(); };
  MakePetCloseButton(this, 320, 30, 16, 16, [this] { CloseForm(); });
  Grid = new TVorn_Grid(*this);
  Grid->SetBounds(64, 88, 0, 0);
  Grid->SetPicture("market03");
  Grid->Setup(4, 5, 0, 1);
  Grid->SetBagScrollBar();
  Grid->OnCellRightClick = [this](uint16_t id, uint16_t, uint8_t, uint8_t, uint16_t,
                                  const std::string&) { DepositClicked(id); };
  // The grid is filled once, from bag 4 as it stands at construction; without an own role it stays
  // empty.
  if (wb_Role1) {
    for (int32_t i = 0; i < wb_Role1->bagLen[size_t(4)]; ++i) {
      const ItemSlot* s = &wb_Role1->bags[size_t(4)][size_t(i)];
      if (s->id != 0 && JewelTreasure(s->id))
        Grid->PutItem(1, s->id, s->value, s->variant, s->state);
    }
  }
}

void Tmev_JewelBox::Paint() {
  DrawKitPicture(Background, Left, Top, true);
  DrawKitPictureRect(Background, Left + 64, Top + 250, Rect{50, 72, 285, 130}, true);
  DrawKitPicture(FindKitPicture("advskl04"), Left + 96, Top + 267, true);
  Grid->Paint();
  DrawKitText(2, Left + 118, Top + 58, 1, "使用聚宝盒", 18, 180, 0, 0xFE04, 0);

  for (int32_t i = FirstLine; i < LineCount; ++i) {
    const int32_t entry = TopEntry + i;
    if (entry < 0 || entry >= kJewelBoxEntries) break;
    const JewelBoxEntry& e = Entries[size_t(entry)];
    const int32_t y = kJewelLineTop + kJewelLineStep * i;
    const bool over = MenuHandler && MenuHandler->MouseX >= Left + kJewelLineLeft &&
                      MenuHandler->MouseX <= Left + kJewelLineRight &&
                      MenuHandler->MouseY >= Top + y &&
                      MenuHandler->MouseY <= Top + y + kJewelLineHeight;
    DrawKitText(0, Left + kJewelLineLeft, Top + y, 1, e.name + " " + std::to_string(e.count), 20,
                128, over ? 0xF800 : 0, over ? 0xFFE0 : 0xFFFF, 0);
  }
}

void Tmev_JewelBox::MouseDown(TShiftState, int32_t x, int32_t y) {
  for (int32_t i = FirstLine; i < LineCount; ++i) {
    const int32_t top = Top + kJewelLineTop + kJewelLineStep * i;
    if (x >= Left + kJewelLineLeft && x <= Left + kJewelLineRight && y >= top &&
        y <= top + kJewelLineHeight) {
      return WithdrawLine(i);
    }
  }
}

void Tmev_JewelBox::ShowList(const JewelBoxEntries& entries, int32_t count) {
  Entries = entries;
  EntryCount = count;
  // TopEntry is still 0 when OpenJewelBox gets here, so this takes the smaller number: 4 entries
  // give 4 lines, 10 give 6.
  LineCount = TopEntry + kShownLines > EntryCount ? EntryCount : kShownLines;
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(1, this);
  }
}

void Tmev_JewelBox::ScrollUp() {
  if (TopEntry < 1) return;
  --TopEntry;
  PlaceThumb();
}

void Tmev_JewelBox::ScrollDown() {
  // Stops once the last six entries are in view: with 10 entries TopEntry ends at 4. Six or fewer
  // never scroll.
  if (TopEntry >= EntryCount - kShownLines) return;
  ++TopEntry;
  PlaceThumb();
}

// Maps the thumb's travel to the entries that don't fit. With 10 entries and the thumb at 346 this
// is 4 * 66 / 132 = 2. Multiplying first matters, as 66 / 132 alone would be 0 in integers.
void Tmev_JewelBox::ThumbMoved() {
  if (EntryCount <= kShownLines) return;
  TopEntry =
      (EntryCount - kShownLines) * (Thumb->Top - kThumbLowest) / (kThumbHighest - kThumbLowest);
}

// The inverse of ThumbMoved: entry 2 of 10 gives 280 + 132 * 2 / 4 = 346. The early return also
// avoids a division by zero at exactly six entries.
void Tmev_JewelBox::PlaceThumb() {
  if (EntryCount <= kShownLines) {
    Thumb->SetTop(kThumbLowest);
    return;
  }
  Thumb->SetTop(kThumbLowest +
                (kThumbHighest - kThumbLowest) * TopEntry / (EntryCount - kShownLines));
}

// Stops at the first slot that is free or already holds the id. A free slot gets the id with count
// 0 at once, because the prompt and DepositAmountEntered read the name and id from the slot. With
// 3 pieces stored the prompt offers 1..2.
void Tmev_JewelBox::DepositClicked(uint16_t id) {
  StoredCount = 0;
  EntryIndex = 0;
  int32_t k = 0;
  for (; k < kJewelBoxEntries; ++k) {
    JewelBoxEntry& entry = Entries[size_t(k)];
    if (entry.id == 0) {
      entry = {id, 0, ItemName(id), ItemWeight(id)};
      break;
    }
    if (entry.id == id) {
      StoredCount = entry.count;
      break;
    }
  }
  if (k == kJewelBoxEntries) return JewelNotice("聚宝盒空间已满");
  EntryIndex = uint8_t(k);
  if (StoredCount >= kJewelKindLimit) return JewelNotice("已超过存放上限");
  if (!TextInputForm) return;
  TextInputForm->AskNumber("您将存入" + Entries[size_t(k)].name + "  请输入数量 1.." +
                               std::to_string(kJewelKindLimit - StoredCount),
                           0, [](bool ok, int32_t n) {
                             if (JewelBoxWindow) JewelBoxWindow->DepositAmountEntered(ok, n);
                           });
}

void Tmev_JewelBox::DepositAmountEntered(bool ok, int32_t n) {
  if (!ok || n <= 0) return;
  const JewelBoxEntry& entry = Entries[EntryIndex];
  if (!wb_Role1 || wb_Role1->CountItemById(entry.id) < n) return JewelNotice("输入数量不符");
  if (auto* sender = FacilitySender()) sender->SendJewelBoxPut(entry.id, uint8_t(n));
}

void Tmev_JewelBox::WithdrawLine(int32_t line) {
  const int32_t entry = TopEntry + line;
  if (entry < 0 || entry >= kJewelBoxEntries) return;
  ChosenEntry = entry;
  EntryIndex = uint8_t(entry);
  if (!TextInputForm) return;
  const JewelBoxEntry& e = Entries[size_t(entry)];
  TextInputForm->AskNumber("您将存入" + e.name + "  请输入数量 1.." + std::to_string(e.count), 0,
                           [](bool ok, int32_t n) {
                             if (JewelBoxWindow) JewelBoxWindow->WithdrawAmountEntered(ok, n);
                           });
}

void Tmev_JewelBox::WithdrawAmountEntered(bool ok, int32_t n) {
  if (!ok || n <= 0) return;
  const JewelBoxEntry& entry = Entries[EntryIndex];
  if (n > entry.count) return JewelNotice("输入数量不符");
  const int64_t load = wb_Role1 ? wb_Role1->GetItemsWeight() : 0;
  int64_t capacity = 0;
  // If GetCarryWeight throws, the limit falls back to 65535 instead of the request being
  // abandoned. Without an own role it stays 0.
  try {
    capacity = wb_Role1 ? wb_Role1->GetCarryWeight() : 0;
  } catch (const std::exception&) {
    capacity = UINT16_MAX;
  }
  if (capacity < int64_t(entry.count) * entry.weight + load) return JewelNotice("负重不足");
  if (auto* sender = FacilitySender()) sender->SendJewelBoxTake(entry.id, uint8_t(n));
}

// The close button's own handler gets here, so the window and its button must outlive the call;
// hence the delayed free.
void Tmev_JewelBox::CloseForm() {
  DropPetWindow(*this);
  JewelBoxWindow.FreeLater();
}

void OpenJewelBox(std::string_view body) {
  if (JewelBoxWindow) return;
  // Cleared first, so that slots the list doesn't fill have id 0 and count as free.
  JewelBoxEntries entries{};
  const int32_t count = ParseJewelBoxList(body, entries);
  if (count < 0) return;
  JewelBoxWindow.Create();
  if (MenuHandler) MenuHandler->AddForm(JewelBoxWindow.get());
  JewelBoxWindow->ShowList(entries, count);
}
