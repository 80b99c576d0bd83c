/*
 * Lets the player pick up to three wedding prizes from a copy of the role's bags and sends the
 * choice as a wedding command. Opening clears the cells, copies the bags and, in mode 2, adds the
 * old prizes to the copy and places them in their cells. Releasing a dragged bag cell looks up its
 * slot and places the piece, while releasing a dragged prize gives it back. A slot's mark ties the
 * two sides together: a placed piece stays in the copy but is hidden from the grid. The role's own
 * bags are only read.
 */
#include "features/society/weddings/wed_gift.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "base/byte_order.h"
#include "base/file_log.h"
#include "base/item_table.h"
#include "features/society/org_pictures.h"
#include "features/trade/unregister_window.h"
#include "net/requests_mail.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_scroll.h"
#include "windows/items/pets/pet_widgets.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"

namespace {

constexpr uint32_t kInfoDelayMs = 400;
// Sub-code 3 carries the choice of mode 1 and, in either mode, the confirmed wish for no prizes.
// Sub-code 8 carries a changed choice in mode 2.
constexpr uint8_t kSetSubCode = 3, kChangeSubCode = 8;
constexpr int32_t kInvitationCards = 50;
constexpr uint16_t kInvitationCard = 40386;
// Item classes (the record's byte 176) that are never given away.
constexpr uint8_t kRefusedClasses[] = {4, 5, 8, 9, 12};

struct IdRange {
  uint16_t first, last;
};
// Both ends belong to a range, so 13017 to 13017 is a single id.
constexpr IdRange kRefusedIds[] = {
    {13017, 13017}, {18070, 18071}, {18112, 18115}, {24060, 24070}, {58404, 58406}};
// Bag 3's pieces that the grid never shows.
constexpr IdRange kHiddenInBag3 = {47037, 47072};

// Decides by item class, then by the invitation card, the special gear table and the id ranges.
// The bag matters only for the card, which is refused as a piece of bag 3.
bool PrizeRefused(uint16_t id, int32_t bag) {
  uint16_t index = 0;
  const uint8_t itemClass = GetItemDef(id, index).ItemClass();
  if (std::find(std::begin(kRefusedClasses), std::end(kRefusedClasses), itemClass) !=
      std::end(kRefusedClasses))
    return true;
  if (bag == 3 && id == kInvitationCard) return true;
  if (InSpecialGearTable(id)) return true;
  return std::any_of(std::begin(kRefusedIds), std::end(kRefusedIds),
                     [id](const IdRange& r) { return InRange(id, r.first, r.last); });
}

}  // namespace

// The tests run upwards, and 34 has to come before the test for 39, or it would land in bag 3. So
// 33 and 35 give bag 3, 34 gives bag 4, and 40 and above give 0, meaning no bag.
int32_t WedGiftBagOfKind(uint8_t kind) {
  if (kind <= 9) return 1;
  if (kind <= 17) return 2;
  if (kind == 34) return 4;
  if (kind <= 39) return 3;
  return 0;
}

// ---- The cells ----

TVorn_WedImage::TVorn_WedImage(TVorn_WedGift& window, int32_t column, int32_t row)
    : Twb_ItemTipCell(&window), Column(column), Row(row), window_(window) {
  SetBounds(70 + 40 * column, 184 + 40 * row, 36, 36);
  Visible = true;
  Enabled = true;
  // Notes the prize cell under the drop as an index from 0, which BagCellReleased then uses. A
  // drop elsewhere leaves ChosenCell as it was, and with kNone the piece goes to the first empty
  // cell.
  OnDrop = [this](Twb_GrBasic*, Twb_GrBasic* target) {
    for (const TVorn_WedGiftImage* cell : window_.PrizeCells) {
      if (cell == target) window_.ChosenCell = uint8_t(cell->Number - 1);
    }
  };
}

// The cell stores no piece of its own. It asks ShownSlot at each paint, so a new tab or scroll row
// shows without touching the cells.
void TVorn_WedImage::Paint() {
  if (Dragging) return;
  Locked = true;
  const int32_t slot = window_.ShownSlot(Column, Row);
  if (slot < 0) return;
  const TVorn_WedGift::Slot& s = window_.BagCopy[size_t(window_.CurrentTab)][size_t(slot)];
  DrawPiece(s.id, s.value, s.kind, kInfoDelayMs);
}

void TVorn_WedImage::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Twb_Image::MouseDown(shift, x, y);
  Hovering = false;
}

void TVorn_WedImage::MouseUp(TShiftState shift, int32_t x, int32_t y) {
  // Dragging is read before the base call, since handling the release may end the drag and clear
  // it.
  const bool carried = Dragging;
  Twb_Image::MouseUp(shift, x, y);
  if (carried) window_.BagCellReleased(*this);
}

TVorn_WedGiftImage::TVorn_WedGiftImage(TVorn_WedGift& window, int32_t number)
    : Twb_ItemTipCell(&window), Number(number), window_(window) {
  // Numbers start at 1, so the three cells stand at 94, 162 and 230.
  SetBounds(94 + 68 * (number - 1), 103, 36, 36);
  Visible = true;
  Enabled = true;
}

void TVorn_WedGiftImage::Paint() {
  if (Dragging) return;
  Locked = true;
  if (Item != 0) DrawPiece(Item, Value, Kind, kInfoDelayMs);
}

void TVorn_WedGiftImage::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Twb_Image::MouseDown(shift, x, y);
  Hovering = false;
}

void TVorn_WedGiftImage::MouseUp(TShiftState shift, int32_t x, int32_t y) {
  const bool carried = Dragging;
  Twb_Image::MouseUp(shift, x, y);
  // Where the prize is let go does not matter: a drag onto another prize cell also returns it to
  // the bag.
  if (carried && Item != 0) window_.ReturnPrize(*this);
}

// ---- The window ----

TVorn_WedGift::TVorn_WedGift() {
  SetBounds(210, 25, 567, 448);
  Picture = OrgPicture("mag001");
  Visible = true;
  Enabled = true;
  Tabs = MakeBagTabs(this, 18, 160, [this](int32_t tab) { TabClick(tab); });
  for (int32_t row = 0; row < kRows; ++row) {
    for (int32_t column = 0; column < kColumns; ++column) new TVorn_WedImage(*this, column, row);
  }
  for (int32_t n = 1; n <= kPrizes; ++n)
    PrizeCells[size_t(n - 1)] = new TVorn_WedGiftImage(*this, n);
  ScrollBar = MakeBagGridScrollBar(this, 271, 180, [this] { ScrollChanged(); });
  MakePetButton(this, "yes001", false, 112, 363, 48, 20, [this] { ConfirmClick(); });
  MakePetButton(this, "yes002", false, 208, 363, 48, 20, [this] { CancelClick(); });
}

// The order of steps matters. BagCount must include the old prizes before AddOldPrize searches up
// to it, and CopyBags wipes the copies, so it has to run before they are added.
void TVorn_WedGift::Open(uint8_t mode, std::string_view payload) {
  Mode = mode;
  OldPrizeId = OldPrizeValue = {};
  OldPrizeKind = {};
  for (TVorn_WedGiftImage* cell : PrizeCells) cell->Item = cell->Value = cell->Kind = 0;
  ChosenCell = kNone;
  if (Mode == 2) {
    // A record is five bytes: id, value, both little-endian, and kind. Only whole records are
    // read, so 12 bytes give two prizes and leave 2 bytes to be logged and dropped.
    for (size_t m = 0; m < kPrizes && payload.size() >= kPrizeBytes; ++m) {
      OldPrizeId[m] = LoadLe16(payload.data());
      OldPrizeValue[m] = LoadLe16(payload.data() + 2);
      OldPrizeKind[m] = uint8_t(payload[4]);
      payload.remove_prefix(kPrizeBytes);
    }
    if (!payload.empty()) WriteErrorLog("wedding prizes: bytes past the third prize, dropped");
  }
  std::array<int32_t, kPrizes> oldBag{};
  std::array<int32_t, kBags + 1> oldCount{};
  for (size_t m = 0; m < kPrizes; ++m) {
    if (OldPrizeId[m] == 0) continue;
    // The bag follows from the kind in the item table, not from the kind byte of the payload.
    // Prizes of no bag are counted under index 0, which the loop over the bags below skips.
    oldBag[m] = WedGiftBagOfKind(ItemKindOf(OldPrizeId[m]));
    ++oldCount[size_t(oldBag[m])];
  }
  for (int32_t bag = 1; bag <= kBags; ++bag) {
    const int32_t used = wb_Role1 ? wb_Role1->bagLen[size_t(bag)] : 0;
    BagCount[size_t(bag)] = std::min(used + oldCount[size_t(bag)], kSlots);
  }
  CopyBags();
  for (size_t m = 0; m < kPrizes; ++m) {
    // An old prize of no bag gets no cell but stays in OldPrizeId, so ConfirmClick still sees it
    // as a difference.
    if (OldPrizeId[m] == 0 || oldBag[m] == 0) continue;
    const int32_t slot = AddOldPrize(oldBag[m], OldPrizeId[m], OldPrizeValue[m], OldPrizeKind[m]);
    // Old prizes pass the same refusal test as new ones, and old prize m goes to cell m.
    if (slot >= 0) PlacePrize(int32_t(m), oldBag[m], slot);
  }
  UpdateScrollRange();
  if (MenuHandler) MenuHandler->SetFocus(this);
}

// Pieces keep their slot numbers from the role's bag, and empty slots stay as gaps that
// AddOldPrize may fill.
void TVorn_WedGift::CopyBags() {
  for (int32_t bag = 1; bag <= kBags; ++bag) {
    auto& copy = BagCopy[size_t(bag)];
    copy.fill({});
    const int32_t used = wb_Role1 ? std::min(wb_Role1->bagLen[size_t(bag)], kSlots) : 0;
    if (wb_Role1 && wb_Role1->bagLen[size_t(bag)] > kSlots)
      WriteErrorLog("wedding prizes: bag " + std::to_string(bag) + " shows its first 310 slots");
    for (int32_t slot = 0; slot < used; ++slot) {
      const ItemSlot& s = wb_Role1->bags[size_t(bag)][size_t(slot)];
      if (s.id == 0) continue;
      // A piece in another state is copied as unavailable, not left out, so its slot counts as
      // taken although the grid does not show it.
      const bool free = s.state == 0 || s.state == Twb_Role::kStoreMark;
      copy[size_t(slot)] = {s.id, s.value, s.variant, s.state, free ? kAvailable : kUnavailable};
    }
  }
}

// Takes the first empty slot below BagCount and returns it, or -1 when there is none. With one
// piece in slot 0 and one old prize, BagCount is 2 and the prize lands in slot 1.
int32_t TVorn_WedGift::AddOldPrize(int32_t bag, uint16_t id, uint16_t value, uint8_t kind) {
  auto& copy = BagCopy[size_t(bag)];
  for (int32_t slot = 0; slot < BagCount[size_t(bag)]; ++slot) {
    if (copy[size_t(slot)].id != 0) continue;
    copy[size_t(slot)] = {id, value, kind, 0, kAvailable};
    return slot;
  }
  WriteErrorLog("wedding prizes: no room in bag " + std::to_string(bag) + " for an old prize");
  return -1;
}

void TVorn_WedGift::PlacePrize(int32_t cell, int32_t bag, int32_t slot) {
  if (cell < 0 || cell >= kPrizes || bag < 1 || bag > kBags || slot < 0 || slot >= kSlots) return;
  TVorn_WedGiftImage& prize = *PrizeCells[size_t(cell)];
  Slot& s = BagCopy[size_t(bag)][size_t(slot)];
  // A filled cell is left alone without a notice, as this test comes before the refusal.
  if (prize.Item != 0 || s.id == 0) return;
  if (PrizeRefused(s.id, bag)) return Reach<ChatPort>().AddNotice("此物品不能当奖品", 0);
  prize.Item = s.id;
  prize.Value = s.value;
  prize.Kind = s.kind;
  prize.Bag = bag;
  // The slot keeps its piece and only changes its mark, so ReturnPrize can show it again in the
  // same place.
  s.mark = kPlaced;
}

void TVorn_WedGift::ReturnPrize(TVorn_WedGiftImage& cell) {
  if (cell.Bag >= 1 && cell.Bag <= kBags) {
    auto& copy = BagCopy[size_t(cell.Bag)];
    for (int32_t slot = 0; slot < BagCount[size_t(cell.Bag)]; ++slot) {
      Slot& s = copy[size_t(slot)];
      // The mark is compared too, because an equal piece may still lie available in the bag, and
      // freeing that one would leave the placed one hidden.
      if (s.id != cell.Item || s.value != cell.Value || s.kind != cell.Kind || s.mark != kPlaced)
        continue;
      s.mark = kAvailable;
      // Only one slot is freed: an equal piece may still be in another prize cell.
      break;
    }
  }
  cell.Item = cell.Value = cell.Kind = 0;
}

void TVorn_WedGift::BagCellReleased(const TVorn_WedImage& cell) {
  const int32_t slot = ShownSlot(cell.Column, cell.Row);
  if (slot < 0) return;
  if (ChosenCell != kNone) {
    const int32_t chosen = ChosenCell;
    // The choice is used up before placing, so that the next release without a target does not aim
    // at this cell again.
    ChosenCell = kNone;
    return PlacePrize(chosen, CurrentTab, slot);
  }
  // With all three cells filled the loop ends and the piece stays in the bag.
  for (int32_t n = 0; n < kPrizes; ++n) {
    if (PrizeCells[size_t(n)]->Item == 0) return PlacePrize(n, CurrentTab, slot);
  }
}

// Turns a grid position into a slot of the current bag, or -1 for nothing to show. Scrolled to row
// 2, column 1 of the top row is slot 2 * 5 + 1 = 11. In a full bag scrolled to row 61, the second
// row would start at 310, past the last slot.
int32_t TVorn_WedGift::ShownSlot(int32_t column, int32_t row) const {
  const int32_t slot = (ScrollRow[size_t(CurrentTab)] + row) * kColumns + column;
  if (slot < 0 || slot >= kSlots) return -1;
  const Slot& s = BagCopy[size_t(CurrentTab)][size_t(slot)];
  if (s.id == 0 || s.mark != kAvailable || (s.state & 0x7F) >= 16) return -1;
  if (CurrentTab == 3 && InRange(s.id, kHiddenInBag3.first, kHiddenInBag3.last)) return -1;
  return slot;
}

bool TVorn_WedGift::AllPrizesEmpty() const {
  return std::all_of(PrizeCells.begin(), PrizeCells.end(),
                     [](const TVorn_WedGiftImage* cell) { return cell->Item == 0; });
}

void TVorn_WedGift::TabClick(int32_t tab) {
  CurrentTab = PressBagTab(Tabs, tab);
  UpdateScrollRange();
}

void TVorn_WedGift::ScrollChanged() {
  ScrollRow[size_t(CurrentTab)] = ScrollBar->Position;
}

void TVorn_WedGift::UpdateScrollRange() {
  for (int32_t bag = 1; bag <= kBags; ++bag)
    ScrollMax[size_t(bag)] = std::max((BagCount[size_t(bag)] + kColumns - 1) / kColumns - 1, 0);
  ScrollBar->SetRange(0, ScrollMax[size_t(CurrentTab)], ScrollRow[size_t(CurrentTab)]);
}

// The data is the sub-code and five bytes for each cell in order, 16 bytes in all. An empty cell
// is sent as zeros, so the positions hold. Without a sender nothing goes out.
void TVorn_WedGift::SendPrizes(uint8_t subCode, bool empty) {
  std::string data(1, char(subCode));
  for (const TVorn_WedGiftImage* cell : PrizeCells) {
    AppendLe16(data, empty ? 0 : cell->Item);
    AppendLe16(data, empty ? 0 : cell->Value);
    data += char(empty ? 0 : cell->Kind);
  }
  if (MailRequests* sender = MailSender()) sender->SendWeddingCommand(data);
}

void TVorn_WedGift::ConfirmClick() {
  if (AllPrizesEmpty()) return AskNoPrize();
  if (Mode == 1) {
    SendPrizes(kSetSubCode, false);
    return CloseWindow();
  }
  // Only a choice that differs from the old prizes, whatever their cells, goes out.
  std::vector<uint16_t> left(OldPrizeId.begin(), OldPrizeId.end());
  // Each cell strikes one equal id from the old ones. Old A, 0, 0 against cells 0, 0, A leaves
  // nothing, so nothing is sent; against A, B, 0 one 0 is left, and the choice goes out.
  for (const TVorn_WedGiftImage* cell : PrizeCells) {
    const auto it = std::find(left.begin(), left.end(), cell->Item);
    if (it != left.end()) left.erase(it);
  }
  if (!left.empty()) SendPrizes(kChangeSubCode, false);
  CloseWindow();
}

// Only mode 1 with empty cells asks first. Otherwise the window closes and the choice is dropped
// unsent.
void TVorn_WedGift::CancelClick() {
  if (Mode != 1 || !AllPrizesEmpty()) return CloseWindow();
  AskNoPrize();
}

void TVorn_WedGift::AskNoPrize() {
  if (!OKCancelForm) return;
  // The answer comes later, when the window may be gone, so the callback goes through WedGift and
  // captures no pointer.
  OKCancelForm->Ask(0, "确定结婚当天不送任何礼品给来宾？", [](bool confirmed, int32_t) {
    if (WedGift) WedGift->NoPrizeConfirmed(confirmed);
  });
}

void TVorn_WedGift::NoPrizeConfirmed(bool confirmed) {
  // The question took over as the modal form, so a refusal has to make this window modal again.
  if (!confirmed) return ShowModalForm(this);
  SendPrizes(kSetSubCode, true);
  CloseWindow();
}

void TVorn_WedGift::CloseWindow() {
  // A second call finds WedGift already released and stops here, so the notice is not repeated.
  if (WedGift.get() != this) return;
  if (Mode == 1) {
    char text[96];
    std::snprintf(text, sizeof text, "收到%d封喜帖，可以利用「寄喜帖」指令发给亲朋好友",
                  kInvitationCards);
    Reach<ChatPort>().AddNotice(text, 0);
  }
  UnregisterWindow(this);
  // The release is deferred because closing is usually called from a handler of the window's own
  // buttons, which must still return through this object.
  WedGift.FreeLater();
}

void TVorn_WedGift::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
}

void TVorn_WedGift::Draw(Twb_MenuHandler& handler) {
  DrawBagGridWindow(*this, handler, Tabs, CurrentTab);
}

void OpenWedGiftWindow(uint8_t mode, std::string_view payload) {
  // An open prize window keeps the choice under way.
  if (WedGift) return;
  // Open copies the numbers out of the payload, so the view has to last only for this call.
  RegisteredForm(WedGift).Open(mode, payload);
}
