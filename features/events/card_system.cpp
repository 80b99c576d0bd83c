/*
 * Runs the card window, a modal form whose set view and bonus view share one list of sets. The
 * constructor loads the data, builds the widgets and ends in ShowSets; the buttons then switch
 * views, search, sort or claim. LineMap ties a list row to an index in Sets, so code that needs
 * the selected set goes through GetSelectedSet. Filed cards and claimed rewards are asked from
 * ShellPort when needed, and owned cards are read from the role's bag. Filing and claiming only
 * send a request; nothing here is marked as done.
 */
#include "features/events/card_system.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "base/item_table.h"
#include "base/now_time.h"
#include "gfx/wb_file.h"
#include "net/msg_sender.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/shell_port.h"
#include "ui/scroll_list_box.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "windows/items/picture_button.h"
#include "world/role/own_role.h"

namespace {

constexpr int32_t kCardBag = 3;
// Equal to TCard_System::kOwnedCells, so each card FillOwnedCards can find has a cell. Change the
// two together.
constexpr int32_t kCardBagSlots = 300;

std::string CardItemName(uint16_t id) {
  uint16_t index = 0;
  return GetItemDef(id, index).Name();
}

// Folds A to Z only, without the locale; other bytes pass unchanged. SearchSets puts both the
// typed text and the item names through it.
std::string LowerAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  }
  return text;
}

}  // namespace

// ---- The cells ----

TCard_ItemImage::TCard_ItemImage(Twb_GrBasic* parent, bool ownedCard)
    : Twb_ItemImage(parent, 0), OwnedCard(ownedCard) {
  SetBounds(0, 0, 36, 36);
  Visible = false;
}

// Leaves Visible alone: the caller decides whether the cell is seen.
void TCard_ItemImage::Show(int32_t slot, uint16_t id, uint16_t value, uint8_t kind) {
  BagSlot = slot;
  ItemId = id;
  Value = value;
  Kind = kind;
}

void TCard_ItemImage::Empty() {
  // Item id 0 marks an empty cell for Paint, DblClick and the code that gathers cards; -1 means no
  // bag slot.
  Show(-1, 0, 0, 0);
  Visible = false;
}

// Takes screen coordinates, while bounds are relative to the parent. ScreenPos less Left and Top
// is the offset between the two: with an offset of 65, 37, PlaceAt(391, 231) sets the bounds to
// 326, 194. The parent must therefore have its own bounds first.
void TCard_ItemImage::PlaceAt(int32_t x, int32_t y) {
  DrawX = x;
  DrawY = y;
  const Point at = ScreenPos();
  SetBounds(x - (at.x - Left), y - (at.y - Top), 36, 36);
}

void TCard_ItemImage::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
}

void TCard_ItemImage::Paint() {
  if (ItemId == 0) return;
  uint16_t index = 0;
  // A card's icon is drawn 3 right and 2 down of the cell's corner; other items start at the
  // corner itself.
  const int32_t shift = IsCardItem(ItemId) ? 1 : 0;
  DrawKitItemIcon(DrawX + 3 * shift, DrawY + 2 * shift, GetItemDef(ItemId, index).Picture(), true);
  if (HintPending && wb_NowTime - HintSince > kHintDelayMs) {
    // Cleared before the call, so one pending hint opens the item info once and not on each later
    // frame.
    HintPending = false;
    Reach<ItemsPort>().ShowItemInfo(ItemId, Value, -1, DrawX, DrawY, Kind);
  }
}

void TCard_ItemImage::DblClick() {
  // Slot and reward cells are built with OwnedCard false, so a double click on them does nothing.
  if (OwnedCard && CardSystem && ItemId != 0) CardSystem->CardDoubleClicked(*this);
}

// ---- The window ----

TCard_System::TCard_System() {
  SetBounds(65, 37, 700, 500);
  Visible = true;
  // The order must match the CardPicture enum of the painting code, which indexes pictures_ by
  // position: "Card_R1" at 7 is kR1.
  static constexpr const char* kNames[12] = {"Card_BG", "Card_Br1", "Card_F1",  "Card_F2",
                                             "Card_F3", "Card_br3", "Box001",   "Card_R1",
                                             "Card_R2", "Card_ic1", "Card_Tk",  "Card_R3"};
  for (int32_t i = 0; i < 12; ++i) pictures_[i] = FindKitPicture(kNames[i]);
  // Must come before the lists are filled below, since they take their rows from Sets and Bonuses.
  LoadCardFiles();
  SetList = new TScrollListBox(*this);
  SetList->SetBounds(5, 120, 288, 270);
  SetList->SetLineSpacing(8);
  SetList->SelectedColor = 0xF800;
  BonusList = new TScrollListBox(*this);
  BonusList->SetBounds(301, 120, 379, 325);
  BonusList->SetLineSpacing(9);
  BonusList->Selectable = false;
  SearchEditor = new Twb_Editor(this);
  SearchEditor->SetBounds(27, 405, 248, 34);
  SearchEditor->SetMaxLength(16);
  SearchEditor->SetFontColor(0xFFE0);
  SearchEditor->Picture = FindKitPicture("Card_Br2");
  MakePictureButton(this, FindKitPicture("Card_b1"), 266, 405, 34, 34, [this] { SearchSets(); });
  MakePictureButton(this, FindKitPicture("Card_b3"), 40, 445, 114, 35, [this] { ShowSets(); });
  MakePictureButton(this, FindKitPicture("Card_b4"), 163, 445, 114, 35, [this] { ShowRewards(); });
  ClaimButton = MakePictureButton(this, FindKitPicture("Card_b5"), 554, 445, 126, 35,
                                  [this] { ClaimReward(); });
  SortButton = MakePictureButton(this, FindKitPicture("scr009"), 515, 317, 12, 12,
                                 [this] { SortCards(); });
  SortButton->SetCaption("s");
  auto* close = new Twb_CloseButton(this);
  close->SetBounds(670, 14, 16, 16);
  close->Picture = FindKitPicture("cls002");
  close->OnClick = [this] { CloseForm(); };
  CardScroll = new TVorn_ScrollBar(*this);
  CardScroll->SetBounds(510, 332, 27, 151);
  CardScroll->SetUpButtonBounds(510, 332, 27, 29);
  CardScroll->SetDownButtonBounds(510, 455, 27, 28);
  CardScroll->SetThumbBounds(510, 352, 27, 70);
  CardScroll->SetUpButtonPicture("scr078");
  CardScroll->SetDownButtonPicture("scr077");
  CardScroll->SetThumbPicture("scr003");
  CardScroll->SetBarPicture("scr079");
  CardScroll->SetBackPicture("scr079");
  // A fixed pool, created hidden once. FillOwnedCards reassigns the contents each frame, so a cell
  // does not stay with one card.
  for (int32_t i = 0; i < kOwnedCells; ++i) OwnedCells.push_back(new TCard_ItemImage(this, true));
  for (int32_t k = 1; k <= TCard_Set::kSlots; ++k) {
    auto* cell = new TCard_ItemImage(this, false);
    cell->Framed = true;
    // Seven slots to a row, 50 apart: k = 8 gives column 0, row 1, at 391, 281.
    cell->PlaceAt(391 + 50 * ((k - 1) % 7), 231 + 50 * ((k - 1) / 7));
    SlotCells[size_t(k - 1)] = cell;
  }
  for (int32_t i = 0; i < 2; ++i) {
    auto* cell = new TCard_ItemImage(this, false);
    cell->Framed = true;
    cell->PlaceAt(646, 356 + 40 * i);
    RewardCells[size_t(i)] = cell;
  }
  FillSetList();
  // One row for each bonus, added once. DrawBonusView later rewrites the texts by index, so the
  // rows must keep the order of Bonuses.
  for (const TCard_SetBonus& bonus : Bonuses) BonusList->AddItem(BonusLine(bonus));
  Mode = 2;
  // Sets the first visibility of cells, buttons and lists, so it has to follow the creation of all
  // of them.
  ShowSets();
}

void TCard_System::ShowForm() {
  ShowModalForm(this);
}

void TCard_System::CloseForm() {
  // The check keeps a window that is no longer the global one from dropping its successor.
  if (CardSystem.get() == this) DropForm(CardSystem);
}

void TCard_System::LoadCardFiles() {
  Sets = ReadCardSets(DataRoot + "\\dat\\Zqicard1.dat");
  // Without sets the bonus file is not read and the bonus list stays empty.
  Bonuses = Sets.empty() ? std::vector<TCard_SetBonus>{}
                         : ReadCardBonuses(DataRoot + "\\dat\\Zqicard2.dat");
}

std::string TCard_System::GetSetLine(size_t position) const {
  const TCard_Set& set = Sets[position];
  const int32_t collected = CountCollected(position), total = CountCards(position);
  // A finished set shows its name alone; otherwise the name is padded to 24 bytes and followed by
  // the tally, such as "3/5". A set without cards has 0 of 0 and counts as finished.
  if (collected == total) return set.name;
  char line[96];
  std::snprintf(line, sizeof line, "%-24s%d/%d", set.name.c_str(), collected, total);
  return line;
}

// Rebuilds the rows and LineMap together, which keeps row n of the list and LineMap[n] on the same
// set. This also undoes a search.
void TCard_System::FillSetList() {
  SetList->Clear();
  LineMap.clear();
  for (size_t i = 0; i < Sets.size(); ++i) {
    SetList->AddItem(GetSetLine(i));
    LineMap.push_back(i);
  }
  SetList->Selected = 0;
}

// Null only when the list has no rows; a selection out of range falls back to the first row. After
// a search, row 0 may stand for set 12, hence the step through LineMap. The pointer goes into Sets
// and lasts until LoadCardFiles replaces them.
const TCard_Set* TCard_System::GetSelectedSet() const {
  if (LineMap.empty()) return nullptr;
  const int32_t line = SetList->Selected;
  const size_t at = line < 0 || size_t(line) >= LineMap.size() ? 0 : size_t(line);
  return &Sets[LineMap[at]];
}

int32_t TCard_System::CountCards(size_t position) const {
  const TCard_Set& set = Sets[position];
  return int32_t(std::count_if(set.cards.begin(), set.cards.end(), [](uint16_t id) { return id; }));
}

int32_t TCard_System::CountCollected(size_t position) const {
  const TCard_Set& set = Sets[position];
  int32_t collected = 0;
  for (int32_t k = 1; k <= TCard_Set::kSlots; ++k) {
    // ShellPort counts slots from 1 while the array counts from 0. Empty slots are not asked
    // about.
    if (set.cards[size_t(k - 1)] != 0 && Reach<ShellPort>().HasCard(set.id, k)) ++collected;
  }
  return collected;
}

bool TCard_System::SetCompleted(size_t position) const {
  return CountCollected(position) == CountCards(position);
}

int32_t TCard_System::CountCompletedSets() const {
  int32_t completed = 0;
  for (size_t i = 0; i < Sets.size(); ++i) completed += SetCompleted(i);
  return completed;
}

// Lists the sets that need a card whose name contains the typed text, ignoring ASCII case; the
// set's own name is not searched. Empty text leaves the list as it is.
void TCard_System::SearchSets() {
  const std::string wanted = LowerAscii(SearchEditor->RawText);
  if (wanted.empty()) return;
  SetList->Clear();
  LineMap.clear();
  for (size_t i = 0; i < Sets.size(); ++i) {
    const bool matches = std::any_of(Sets[i].cards.begin(), Sets[i].cards.end(), [&](uint16_t id) {
      // Ids for which ItemIndexOf gives 0 are passed over before their name is looked up.
      return id != 0 && ItemIndexOf(id) != 0 &&
             LowerAscii(CardItemName(id)).find(wanted) != std::string::npos;
    });
    if (!matches) continue;
    SetList->AddItem(GetSetLine(i));
    LineMap.push_back(i);
  }
  // With no match the full list comes back after the notice, so a failed search does not leave the
  // window without a selected set.
  if (LineMap.empty()) {
    char text[96];
    std::snprintf(text, sizeof text, "找不到需要%s的套组", SearchEditor->RawText.c_str());
    Reach<ChatPort>().AddNotice(text, 0);
    FillSetList();
  }
  SetList->Selected = 0;
}

// True arranges the set view, false the bonus view. Slot cells are hidden in both cases, because
// DrawSetView shows the ones the selected set uses on the next frame.
void TCard_System::ShowSetViewCells(bool visible) {
  for (TCard_ItemImage* cell : OwnedCells) cell->Visible = visible && cell->ItemId != 0;
  for (TCard_ItemImage* cell : RewardCells) cell->Visible = visible;
  for (Twb_GrBasic* widget : {static_cast<Twb_GrBasic*>(ClaimButton),
                              static_cast<Twb_GrBasic*>(CardScroll),
                              static_cast<Twb_GrBasic*>(SortButton)}) {
    widget->SetVisible(visible);
  }
  for (TCard_ItemImage* cell : SlotCells) cell->Visible = false;
  BonusList->SetVisible(!visible);
}

void TCard_System::ShowSets() {
  Mode = 2;
  // Saved because FillSetList resets the selection to 0. The row number is carried over, not the
  // set it stood for in a search result.
  const int32_t selected = SetList->Selected;
  FillSetList();
  if (selected >= 0 && size_t(selected) < LineMap.size()) SetList->Selected = selected;
  SearchEditor->Clear();
  ShowSetViewCells(true);
}

void TCard_System::ShowRewards() {
  Mode = 1;
  ShowSetViewCells(false);
}

// Rebuilds the owned cells from the bag; DrawSetView calls it each frame, so changes in the bag
// appear without a notification. With no role all cells end up empty.
void TCard_System::FillOwnedCards() {
  struct CardPiece {
    int32_t slot;
    ItemSlot piece;
  };
  std::vector<CardPiece> cards;
  if (wb_Role1) {
    const int32_t used = std::min(wb_Role1->bagLen[kCardBag], kCardBagSlots);
    for (int32_t k = 0; k < used; ++k) {
      const ItemSlot& slot = wb_Role1->bags[kCardBag][size_t(k)];
      if (IsCardItem(slot.id)) cards.push_back({k, slot});
    }
  }
  std::vector<uint16_t> ids;
  for (const CardPiece& card : cards) ids.push_back(card.piece.id);
  // The sort holds while the cards are the ones it sorted.
  std::vector<uint16_t> sortedIds = ids;
  std::sort(sortedIds.begin(), sortedIds.end(), std::greater<>());
  // Both lists are in descending order, so they match when the bag holds the same ids in any
  // arrangement. After sorting 16105 and 16102, a new 16103 makes them differ: the order is
  // cleared and bag order returns until the next SortCards.
  if (!sortOrder_.empty() && sortOrder_ == sortedIds) {
    // Stable, so copies of one card keep their bag order and do not swap places between frames.
    std::stable_sort(cards.begin(), cards.end(), [](const CardPiece& a, const CardPiece& b) {
      return a.piece.id > b.piece.id;
    });
  } else {
    sortOrder_.clear();
  }
  for (size_t i = 0; i < OwnedCells.size(); ++i) {
    // Also hides the cell, which leaves DrawSetView to show just those on the current page.
    OwnedCells[i]->Empty();
    if (i < cards.size())
      OwnedCells[i]->Show(cards[i].slot, cards[i].piece.id, cards[i].piece.value,
                          cards[i].piece.variant);
  }
  // Counted in rows of five, like the scroll position: 23 cards give 4 + 3 = 7.
  CardScroll->SetCount(int32_t(cards.size()) / 5 + 3);
}

// Only records the ids in descending order; FillOwnedCards then finds them equal to the bag's and
// does the actual sorting.
void TCard_System::SortCards() {
  std::vector<uint16_t> ids;
  for (const TCard_ItemImage* cell : OwnedCells) {
    if (cell->ItemId != 0) ids.push_back(cell->ItemId);
  }
  std::sort(ids.begin(), ids.end(), std::greater<>());
  sortOrder_ = ids;
  FillOwnedCards();
}

void TCard_System::ClaimReward() {
  const TCard_Set* set = GetSelectedSet();
  if (!set) return;
  // Asked before completeness, so a claimed set gets its own notice.
  if (Reach<ShellPort>().IsCardSetClaimed(set->id))
    return Reach<ChatPort>().AddNotice("奖励已经领过了", 0);
  for (int32_t k = 1; k <= TCard_Set::kSlots; ++k) {
    if (set->cards[size_t(k - 1)] != 0 && !Reach<ShellPort>().HasCard(set->id, k))
      return Reach<ChatPort>().AddNotice("套卡尚未搜集完成", 0);
  }
  // The set id goes low byte first: 300 is sent as 44, 1.
  if (MsgSender)
    MsgSender->SendRaw(std::string{char(12), char(4), char(set->id & 0xFF), char(set->id >> 8)});
}

void TCard_System::CardDoubleClicked(TCard_ItemImage& cell) {
  // Kept for AddCardToSet, which runs later, when the question is answered.
  LastDoubleClicked = &cell;
  const TCard_Set* set = GetSelectedSet();
  if (!set) return;
  int32_t slot = 0;
  for (int32_t k = 1; k <= TCard_Set::kSlots; ++k) {
    // The last match wins: a card in slots 2 and 5 gives 5. Slot 0 means the set does not use the
    // card.
    if (set->cards[size_t(k - 1)] == cell.ItemId) slot = k;
  }
  const std::string card = CardItemName(cell.ItemId);
  char text[160];
  if (slot == 0) {
    std::snprintf(text, sizeof text, "%s不属于%s", card.c_str(), set->name.c_str());
    return Reach<ChatPort>().AddNotice(text, 0);
  }
  if (Reach<ShellPort>().HasCard(set->id, slot)) {
    std::snprintf(text, sizeof text, "%s已经存在于%s中", card.c_str(), set->name.c_str());
    return Reach<ChatPort>().AddNotice(text, 0);
  }
  if (!OKCancelForm) return;
  std::snprintf(text, sizeof text, "你确定要把[%s]加入[%s]", card.c_str(), set->name.c_str());
  // The slot travels through the dialog as its number. The callback goes through the global and
  // captures no pointer, as the window may be closed before the answer comes.
  OKCancelForm->Ask(slot, text, [](bool confirmed, int32_t k) {
    if (CardSystem) CardSystem->AddCardToSet(confirmed, k);
  });
}

void TCard_System::AddCardToSet(bool confirmed, int32_t k) {
  // The set is the one selected when the answer arrives. The message names the set and slot, not
  // the bag slot of the card.
  const TCard_Set* set = GetSelectedSet();
  if (!confirmed || !set || !LastDoubleClicked || !LastDoubleClicked->OwnedCard || !MsgSender)
    return;
  MsgSender->SendRaw(
      std::string{char(12), char(5), char(set->id & 0xFF), char(set->id >> 8), char(k)});
}

void OpenCardSystem() {
  // An open window is closed first, so the new one starts with freshly read files and default
  // state.
  if (CardSystem) CardSystem->CloseForm();
  CardSystem.Create();
  if (MenuHandler) MenuHandler->AddForm(CardSystem.get());
  CardSystem->ShowForm();
}
