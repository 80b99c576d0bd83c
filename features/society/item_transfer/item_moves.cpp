// The item transfer window's input: pieces moved into the donation cells and back, the
// right-press quantity prompts, and the requests of the OK button and the prompts.
#include <algorithm>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "base/item_table.h"
#include "base/now_time.h"
#include "features/society/item_transfer/item_form.h"
#include "net/msg_sender.h"
#include "net/requests_org.h"
#include "net/requests_recreation.h"
#include "net/requests_work.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_dialogs.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"

namespace {

// The placed pieces go back to back, five bytes for each; the count request carries one piece and
// a count byte after it.
constexpr uint8_t kDonatePlaced = 2, kDonateCount = 14;             // [147][sub]
constexpr uint8_t kPoisonPair = 2, kOpenChest = 151, kStore = 152;  // [152][sub]
constexpr uint8_t kStoreSchoolGoods = 17;                           // [161][sub]
// The donation and chest prompts send their count in a single byte, so a larger number would wrap.
// The school store sends two bytes and is held by LargestCount instead.
constexpr int32_t kMostByCount = 255;

// Returns nothing, so that a void method can add its notice and leave in one statement.
void Refuse(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

uint8_t TypeByte(uint16_t id) {
  uint16_t index = 0;
  return GetItemDef(id, index).ItemClass();
}

std::string NameOf(uint16_t id) {
  uint16_t index = 0;
  return GetItemDef(id, index).Name();
}

// Pieces of these types are never given away; 9 only by count.
bool RefusedType(uint16_t id, bool byCount) {
  // Type 9 is the one case where the two ways differ: it is refused for a donation cell but passes
  // with byCount set.
  const uint8_t type = TypeByte(id);
  return type == 4 || type == 5 || type == 8 || type == 12 || (!byCount && type == 9);
}

// [id:2][value:2][sub-byte:1]
std::string Piece(uint16_t id, uint16_t value, uint8_t sub) {
  // The numbers go low byte first: id 44151 (AC77 hex), value 9 and sub-byte 1 become 77 AC 09 00
  // 01.
  std::string bytes;
  AppendLe16(bytes, id);
  AppendLe16(bytes, value);
  bytes += char(sub);
  return bytes;
}

// Before the first store the chest is asked open, until its listing has come.
void OpenChestFirst() {
  // The flag is only read here, so the opening request is repeated with each store until the flag
  // is set elsewhere.
  if (wb_Role1 && !wb_Role1->family.medicineChestListed) {
    if (auto* sender = RecreationSender()) sender->SendGameTableCommand(kOpenChest, {});
  }
}

// The number prompt's answer, for the window if it is still open.
void AskNumber(const std::string& prompt, void (TVorn_ItemForm::*answer)(bool, int32_t)) {
  if (!TextInputForm) return;
  // The lambda holds the method pointer and not the window, because the window can be closed while
  // the prompt is up. The global is looked up again when the answer comes.
  TextInputForm->AskNumber(prompt, 0, [answer](bool ok, int32_t n) {
    if (ItemTransferForm) (ItemTransferForm.get()->*answer)(ok, n);
  });
}

// The first free entries equal to the current item, up to count, are sent; how many were.
int32_t MarkFree(TVorn_ItemForm& window, int32_t page, int32_t count, bool weigh) {
  int32_t marked = 0;
  for (int32_t i = 0; i < window.Counts[size_t(page)] && marked < count; ++i) {
    TransferEntry& entry = window.Pages[size_t(page)][size_t(i)];
    if (entry.id != window.CurrentId || entry.value != window.CurrentValue ||
        entry.sub != window.CurrentSub || entry.state != kEntryFree) {
      continue;
    }
    entry.state = kEntrySent;
    ++marked;
    // The weight is added at once and stays, since ReleaseEntry looks for placed entries only and
    // never finds a sent one.
    if (weigh) window.AddMaterial(entry.id, 1);
  }
  return marked;
}

}  // namespace

TVorn_PutOnImage* TVorn_ItemForm::DonationCell(int32_t row, int32_t column) {
  for (TVorn_PutOnImage* cell : DonationCells) {
    if (cell->Row == row && cell->Column == column) return cell;
  }
  return nullptr;
}

// The release has to come before Empty, which clears the id, value, sub-byte and page the entry is
// searched by.
void TVorn_ItemForm::GiveBack(TVorn_PutOnImage& cell) {
  if (Kind == kPoisons) {
    ReleaseEntryPlain(cell.ItemId, cell.ItemValue, kEntryFree, cell.SourcePage, cell.Sub);
  } else {
    ReleaseEntry(cell.ItemId, cell.ItemValue, kEntryFree, cell.SourcePage, cell.Sub);
  }
  cell.Empty();
}

// Only picks and frees the cell; the piece itself is placed by PlaceFromCell, which runs
// afterwards and reads the selection made here. A target that is no donation cell of this window
// leaves the selection as it was.
void TVorn_ItemForm::CellDropped(Twb_GrBasic* target) {
  auto* cell = dynamic_cast<TVorn_PutOnImage*>(target);
  if (!cell || std::find(DonationCells.begin(), DonationCells.end(), cell) == DonationCells.end())
    return;
  if (Kind != kPoisons) {
    // The old piece goes back before the new one is tested, so a refused new piece leaves the cell
    // empty.
    if (cell->Holds()) GiveBack(*cell);
    SelectedRow = uint8_t(cell->Row);
    SelectedColumn = uint8_t(cell->Column);
    return;
  }
  const int32_t page = Page();
  // The page rule looks at the opposite cell only, so it can be asked while the target cell is
  // still filled. A pair that does not match thus keeps its old piece.
  if (!PoisonPageAllowed(page)) return;
  // Pages 1 and 3 fill the left cell, 2 and 4 the right.
  const int32_t column = page == 1 || page == 3 ? 0 : 1;
  if (cell->Column != column) return;
  if (cell->Holds()) GiveBack(*cell);
  SelectedRow = 0;
  SelectedColumn = uint8_t(column);
}

void TVorn_ItemForm::PlaceFromCell(int32_t index) {
  const int32_t page = Page();
  // This kind has no donation cells, so a left press can only point to the count prompt.
  if (Kind == kSchoolStore) return Refuse("按右键可输入数量");
  if (Kind == kPoisons) {
    // The selection is dropped because the page alone decides the column. A filled cell is not
    // replaced by a plain press; after an accepted drop CellDropped has already emptied it.
    SelectedRow = kNoSelection;
    const int32_t column = page == 1 || page == 3 ? 0 : 1;
    TVorn_PutOnImage* cell = DonationCell(0, column);
    if (cell && !cell->Holds() && PoisonPageAllowed(page)) PlaceEntry(0, column, index, page);
    return;
  }
  if (SelectedRow != kNoSelection) {
    const int32_t row = SelectedRow, column = SelectedColumn;
    // A selection serves one placement. It is cleared before placing, so that a refused piece uses
    // it up too and the next press looks for the first empty cell.
    SelectedRow = kNoSelection;
    return PlaceEntry(row, column, index, page);
  }
  // Row by row, the first empty cell; none when all are full.
  for (TVorn_PutOnImage* cell : DonationCells) {
    if (!cell->Holds()) return PlaceEntry(cell->Row, cell->Column, index, page);
  }
}

// The entry's state is not tested here, so the caller must pass one that is still listed.
void TVorn_ItemForm::PlaceEntry(int32_t row, int32_t column, int32_t index, int32_t page) {
  TVorn_PutOnImage* cell = DonationCell(row, column);
  TransferEntry* entry = EntryAt(page, index);
  if (!cell || !entry) return;
  if (Kind == kMedicineChest && page != 4) return;
  if (Kind == kDonation && (page != 4 || !IsDonatable(entry->id))) return Refuse("此物品不能捐");
  // The page is recorded before the type is tested: a refused piece leaves it on the empty cell.
  cell->SourcePage = uint8_t(page);
  if (RefusedType(entry->id, false)) return Refuse("此物品不能捐");
  cell->ItemId = entry->id;
  cell->ItemValue = entry->value;
  cell->Sub = entry->sub;
  // From here on CountFree and MarkFree pass the entry over, as they take free entries only.
  entry->state = kEntryPlaced;
  if (Kind == kDonation) AddMaterial(entry->id, 1);
}

// An empty entry still overwrites the Current fields with its zeros; an index outside the page
// leaves them alone.
bool TVorn_ItemForm::SelectEntry(int32_t page, int32_t index) {
  const TransferEntry* entry = EntryAt(page, index);
  if (!entry) return false;
  CurrentId = entry->id;
  CurrentValue = entry->value;
  CurrentSub = entry->sub;
  return CurrentId != 0;
}

// The prompt's answer arrives later and names no piece: the answering methods act on the Current
// fields that SelectEntry fills here.
void TVorn_ItemForm::AskCount(int32_t index) {
  const int32_t page = Page();
  if (Kind == kPoisons || !SelectEntry(page, index)) return;
  const std::string name = NameOf(CurrentId);
  if (Kind == kDonation) {
    if (!IsDonatable(CurrentId) || RefusedType(CurrentId, true)) return Refuse("此物品不能捐");
    return AskNumber("请输入要捐「" + name + "」的数量", &TVorn_ItemForm::DonateCount);
  }
  if (Kind == kMedicineChest) {
    if (RefusedType(CurrentId, true)) return Refuse("此物品不能捐");
    // This number is only shown. StoreMedicineCount does not compare with it, since MarkFree stops
    // by itself when the free entries run out.
    const std::string most = std::to_string(CountFree(4));
    return AskNumber("请输入要存放「" + name + "」的数量(1.." + most + ")",
                     &TVorn_ItemForm::StoreMedicineCount);
  }
  if (Reach<ShellPort>().IsUnstorableItem(1, CurrentId)) return Refuse("此物品不可储存");
  if (RefuseActivatedItem(CurrentId, CurrentValue, CurrentSub)) return;
  // Kept for StoreSchoolCount, which cuts the answer down to it.
  LargestCount = CountFree(page);
  AskNumber("请输入要存放「" + name + "」的数量(1.." + std::to_string(LargestCount) + ")",
            &TVorn_ItemForm::StoreSchoolCount);
}

// Equal pieces are interchangeable. With equal entries 0 and 1 placed in two cells, emptying the
// second cell frees entry 0, and entry 1 stays placed for the first cell.
bool TVorn_ItemForm::SetFirstPlaced(uint16_t id, uint16_t value, uint8_t newState, int32_t page,
                                    uint8_t sub) {
  if (page < 1 || page > kPages) return false;
  for (int32_t i = 0; i < Counts[size_t(page)]; ++i) {
    TransferEntry& entry = Pages[size_t(page)][size_t(i)];
    if (entry.id == id && entry.value == value && entry.sub == sub && entry.state == kEntryPlaced) {
      entry.state = newState;
      return true;
    }
  }
  return false;
}

void TVorn_ItemForm::ReleaseEntry(uint16_t id, uint16_t value, uint8_t newState, int32_t page,
                                  uint8_t sub) {
  // The weight comes off only if an entry was really found and goes back to free. Confirm passes
  // kEntrySent, so sent material stays counted.
  if (SetFirstPlaced(id, value, newState, page, sub) && Kind == kDonation && newState == kEntryFree)
    AddMaterial(id, -1);
}

void TVorn_ItemForm::ReleaseEntryPlain(uint16_t id, uint16_t value, uint8_t newState, int32_t page,
                                       uint8_t sub) {
  SetFirstPlaced(id, value, newState, page, sub);
}

void TVorn_ItemForm::AddMaterial(uint16_t id, int8_t count) {
  const MaterialWeight material = MaterialOf(id);
  // The count is signed: -1 with a weight of 60 takes 60 off. An id that is no material changes
  // nothing.
  if (material.material) Donated[size_t(material.stock)] += int64_t(material.weight) * count;
}

bool TVorn_ItemForm::PoisonPageAllowed(int32_t page) const {
  if (DonationCells.size() < 2) return false;
  // Each page tests the cell on the other side. With a page-1 piece on the left, page 2 is allowed
  // and page 4 is not, as it needs 0 or 3 there.
  const uint8_t left = DonationCells[0]->SourcePage, right = DonationCells[1]->SourcePage;
  switch (page) {
    case 1:
      return right == 0 || right == 2;
    case 2:
      return left == 0 || left == 1;
    case 3:
      return right == 0 || right == 4;
    case 4:
      return left == 0 || left == 3;
    default:
      return false;
  }
}

int32_t TVorn_ItemForm::CountFree(int32_t page) const {
  if (page < 1 || page > kPages) return 0;
  const auto& entries = Pages[size_t(page)];
  // Only the first Counts entries belong to the page; the rest of the array is not searched.
  return int32_t(std::count_if(entries.begin(), entries.begin() + Counts[size_t(page)],
                               [this](const TransferEntry& e) {
                                 return e.id == CurrentId && e.value == CurrentValue &&
                                        e.sub == CurrentSub && e.state == kEntryFree;
                               }));
}

void TVorn_ItemForm::MarkStored(int32_t count) {
  MarkFree(*this, Page(), count, false);
}

// Gives nothing back, so the entries must have left the placed state before, as Confirm sees to.
void TVorn_ItemForm::ClearDonationCells() {
  for (TVorn_PutOnImage* cell : DonationCells) cell->Empty();
}

void TVorn_ItemForm::DonateCount(bool confirmed, int32_t count) {
  if (!confirmed || count <= 0) return;
  if (count > kMostByCount) return Refuse("数量过多");
  const int32_t marked = MarkFree(*this, 4, count, true);
  if (marked == 0) return;
  // The number marked is sent, not the number asked. It fits the byte because count was held to
  // 255 above.
  const std::string body = Piece(CurrentId, CurrentValue, CurrentSub) + char(marked);
  if (auto* sender = WorkSender()) sender->SendComposeRequest(kDonateCount, 0, body);
}

void TVorn_ItemForm::StoreMedicineCount(bool confirmed, int32_t count) {
  // This refusal leaves before SetModal, unlike a cancelled prompt or a count of zero, which reach
  // it.
  if (confirmed && count > kMostByCount) return Refuse("数量过多");
  if (confirmed && count > 0) {
    const int32_t marked = MarkFree(*this, 4, count, false);
    if (marked > 0) {
      OpenChestFirst();
      std::string body;
      AppendLe16(body, CurrentId);
      body += char(marked);
      if (auto* sender = RecreationSender()) sender->SendGameTableCommand(kStore, body);
    }
  }
  if (MenuHandler) MenuHandler->SetModal(1, this);
}

void TVorn_ItemForm::StoreSchoolCount(bool confirmed, int32_t count) {
  if (confirmed) {
    // An answer of 5 with two free pieces becomes 2.
    count = std::min(count, LargestCount);
    if (count > 0) {
      MarkStored(count);
      std::string body = Piece(CurrentId, CurrentValue, CurrentSub);
      // Two bytes are needed, as a page can hold 310 pieces.
      AppendLe16(body, uint16_t(count));
      if (auto* sender = OrgSender()) sender->SendFactionCommand(kStoreSchoolGoods, body);
    }
  }
  if (MenuHandler) MenuHandler->SetModal(1, this);
}

void TVorn_ItemForm::Confirm() {
  // Exactly 1000 ms after the last request is enough; 999 is not.
  if (wb_NowTime - LastRequest < kRequestGapMs) return;
  if (Kind == kPoisons) {
    TVorn_PutOnImage& left = *DonationCells[0];
    TVorn_PutOnImage& right = *DonationCells[1];
    if (!left.Holds() || !right.Holds()) return;
    const std::string body = Piece(left.ItemId, left.ItemValue, left.Sub) +
                             Piece(right.ItemId, right.ItemValue, right.Sub);
    if (auto* sender = RecreationSender()) sender->SendGameTableCommand(kPoisonPair, body);
    // Closing comes last, after the body has been copied out of the cells, because the window is
    // gone from the global afterwards.
    return Close();
  }
  if (Kind != kDonation && Kind != kMedicineChest) return;
  std::string body;
  // The chest counts pieces per id, in the order the ids first appear.
  std::vector<std::pair<uint16_t, uint16_t>> perId;
  for (TVorn_PutOnImage* cell : DonationCells) {
    if (!cell->Holds()) continue;
    // Moves the entry from placed to sent, so that emptying the cells below does not leave it
    // placed without a cell.
    ReleaseEntry(cell->ItemId, cell->ItemValue, kEntrySent, cell->SourcePage, cell->Sub);
    if (Kind == kDonation) {
      body += Piece(cell->ItemId, cell->ItemValue, cell->Sub);
      continue;
    }
    auto it = std::find_if(perId.begin(), perId.end(),
                           [cell](const auto& p) { return p.first == cell->ItemId; });
    if (it == perId.end()) {
      perId.emplace_back(cell->ItemId, 1);
    } else {
      ++it->second;
    }
  }
  if (Kind == kDonation) {
    // Leaves before LastRequest is set, so a press with nothing placed does not delay the next
    // request.
    if (body.empty()) return;
    if (auto* sender = WorkSender()) sender->SendComposeRequest(kDonatePlaced, 0, body);
  } else {
    if (perId.empty()) return;
    OpenChestFirst();
    std::string counts;
    for (const auto& [id, pieces] : perId) {
      // Each id takes four bytes: three pieces of one id and one of another give two records, with
      // counts 3 and 1.
      AppendLe16(counts, id);
      AppendLe16(counts, pieces);
    }
    if (auto* sender = RecreationSender()) sender->SendGameTableCommand(kStore, counts);
  }
  LastRequest = wb_NowTime;
  ClearDonationCells();
}

// The window stays open and nothing is sent; the pieces are listed again and a donation's weights
// come off.
void TVorn_ItemForm::Cancel() {
  for (TVorn_PutOnImage* cell : DonationCells) {
    if (cell->Holds()) GiveBack(*cell);
  }
}
