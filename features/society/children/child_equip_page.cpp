// The equipment page of the child window: the child's bags beside its eight equipment slots. The
// page asks the server to dress or undress the child and moves the piece once it confirms.
#include <string>

#include "base/item_table.h"
#include "features/society/children/child_manager.h"
#include "features/society/children/child_menu.h"
#include "net/msg_fields.h"
#include "net/requests_mail.h"
#include "net/requests_table_games.h"
#include "ui/item_grid.h"
#include "ui/kit_clock.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "windows/items/costume_form.h"
#include "windows/items/face_off_forms.h"

namespace {

// EquipDone and UnequipDone compare Kind with this before they touch SlotGrids, so a confirmation
// that arrives while the window shows another kind changes nothing here.
constexpr uint8_t kEquipKind = 3;
constexpr uint32_t kRequestGuardMs = 500;
constexpr uint8_t kEquipCommand = 10, kUnequipCommand = 11;
constexpr uint16_t kLookItem = 40759, kChildSkillItem = 58011;
constexpr uint16_t kFirstCostumeItem = 58012, kLastCostumeItem = 58016;
constexpr uint8_t kCostumeTarget = 10;
constexpr uint8_t kEquippingState = 18;  // the bag entry waits for the server's confirmation

// An entry's position in the table below is also its index in SlotGrids. GridOfSlotIndex depends
// on that, so reordering the table or dropping an entry means changing that function too.
struct SlotPlace {
  uint8_t slot;
  int32_t x, y;
};
// Slot number 5 has no grid.
constexpr SlotPlace kSlotPlaces[] = {{1, 318, 126}, {2, 367, 129}, {3, 375, 217}, {4, 321, 246},
                                     {6, 323, 185}, {7, 395, 174}, {8, 394, 257}, {9, 388, 297}};

// The item table decides where a piece goes. Callers treat 1 to 9 as an equipment slot and other
// values as not wearable; index is needed just to make the lookup.
uint8_t EquipmentByte(uint16_t item) {
  uint16_t index = 0;
  return GetItemDef(item, index).WearPosition();
}

// The grid of slot index (slot number - 1): numbers 1 to 5 take grids 1 to 5, 6 to 9 grids 5
// to 8; -1 past the last.
int32_t GridOfSlotIndex(uint8_t slotIndex) {
  // Counted from zero, indices 0 to 4 map to themselves and later ones move down by one: 5 gives
  // grid 4, 8 gives grid 7, and 9 gives 8, which is past the eight grids and becomes -1.
  const int32_t grid = slotIndex > 4 ? slotIndex - 1 : slotIndex;
  return grid < int32_t(std::size(kSlotPlaces)) ? grid : -1;
}

// The result points into the grid's own cell, so callers copy the cell before they remove the
// piece. A grid without sections or cells counts as empty, as does an Id of 0.
const GridCell* HeldPiece(const TVorn_Grid& grid) {
  if (grid.Sections.empty() || grid.Sections[0].empty()) return nullptr;
  const GridCell& cell = grid.Sections[0][0];
  return cell.Id != 0 ? &cell : nullptr;
}

// The body is item, value, kind and slot, in that order. The braces build a string of two
// characters; parentheses would ask for kind copies of slot. Without a sender nothing goes out,
// yet the callers still start the request guard.
void SendPieceCommand(uint8_t command, uint16_t item, uint16_t value, uint8_t kind,
                      uint8_t slot) {
  if (auto* sender = MailSender()) {
    sender->SendChildCommand(
        command, MsgPackWord(item) + MsgPackWord(value) + std::string{char(kind), char(slot)});
  }
}

}  // namespace

void TVorn_ChildMenu::CreateEquipPage() {
  SourceGrid = new TVorn_Grid(*this);
  SourceGrid->SetBounds(76, 159, 202, 185);
  SourceGrid->SetupForChild();
  SourceGrid->Locked = true;
  // A right click in the bags passes the cell along, so that EquipDone can later take the piece
  // out of that very cell.
  SourceGrid->OnCellRightClick = [this](uint16_t item, uint16_t value, uint8_t kind, uint8_t,
                                        uint16_t cell, const std::string&) {
    EquipItem(item, value, cell, kind);
  };
  for (size_t i = 0; i < std::size(kSlotPlaces); ++i) {
    const SlotPlace& place = kSlotPlaces[i];
    auto* grid = new TVorn_Grid(*this);
    grid->SetBounds(place.x, place.y, 36, 36);
    grid->Setup(1, 1, 0, 2);
    grid->Locked = true;
    grid->SetCaption(std::to_string(place.slot));
    grid->OnCellRightClick = [this](uint16_t item, uint16_t value, uint8_t kind, uint8_t,
                                    uint16_t, const std::string&) {
      UnequipItem(item, value, kind);
    };
    // The slot number is copied into the handlers because place ends with each pass of the loop,
    // while the handlers run long after it.
    grid->OnCanDrop = [this, slot = place.slot](uint16_t item, int32_t) {
      return SlotAccepts(item, slot);
    };
    // The page waits for the server: the grid never carries the drop out itself.
    grid->OnDropIn = [this, slot = place.slot](uint16_t item, uint16_t value, uint8_t kind,
                                               uint8_t, uint16_t cell, const std::string&) {
      DropOnSlot(item, value, cell, kind, slot);
      return false;
    };
    SlotGrids[i] = grid;
  }
}

// Equipment is indexed by slot number and SlotGrids by table position, hence the detour through
// kSlotPlaces. An empty piece is skipped, not cleared, so this expects grids that are still empty.
void TVorn_ChildMenu::FillEquipPage() {
  if (!ChildManager) return;
  for (size_t i = 0; i < std::size(kSlotPlaces); ++i) {
    const ChildPiece& piece = ChildManager->Equipment[kSlotPlaces[i].slot];
    if (piece.item != 0) SlotGrids[i]->PutItem(1, piece.item, piece.value, piece.kind, 0);
  }
}

void TVorn_ChildMenu::PaintEquipPage() {
  SourceGrid->Paint();
  DrawKitText(0, Left + 105, Top + 345, 1, "(请按滑鼠右键装备)", 20, 300, 0, 0xFFE0, 0);
}

// Allows one request per 500 ms, for dressing and undressing alike. After a request at clock
// 10000, clicks and drops are ignored until 10500. The confirmation does not open the guard early.
bool TVorn_ChildMenu::EquipGuardOpen() const {
  return !EquipRequested || MainLoopClock - LastEquipTime >= kRequestGuardMs;
}

// Remembers where the piece came from until EquipDone uses it. Sections are stored from 1, which
// leaves 0 to mean that none is remembered.
void TVorn_ChildMenu::NoteEquipRequest(int32_t cell) {
  EquipRequested = true;
  LastEquipTime = MainLoopClock;
  EquipSection = SourceGrid->CurrentSection() + 1;
  EquipCell = cell;
}

void TVorn_ChildMenu::EquipItem(uint16_t item, uint16_t value, uint16_t cell, uint8_t kind) {
  if (item == 0 || !EquipGuardOpen()) return;
  const uint8_t slot = EquipmentByte(item);
  // The look item is tested before the slot range, so it opens the picker whatever wear position
  // the item table gives it.
  if (item == kLookItem) {
    const TVorn_ChildMan* own = ChildManager ? ChildManager->OwnChild : nullptr;
    if (!ChildLookForm || !ChildLookForm->Visible)
      OpenChildLookPicker(own ? own->SexAge : 0, own ? own->Look : 0);
    return CloseWindow();
  }
  // The piece stays in its bag cell for now. The entry is just marked as waiting, and EquipDone
  // moves the piece once the server has agreed.
  if (slot >= 1 && slot <= 9) {
    SendPieceCommand(kEquipCommand, item, value, kind, slot);
    if (ChildManager) ChildManager->SetItemState(item, value, kEquippingState, kind);
    return NoteEquipRequest(cell);
  }
  if (item == kChildSkillItem) {
    CloseWindow();
    // The braces make a body of three bytes: 1, 0 and kind.
    if (auto* sender = TableGameSender()) sender->SendChildSkill(std::string{1, 0, char(kind)});
    return;
  }
  if (item >= kFirstCostumeItem && item <= kLastCostumeItem) {
    Reach<ChatPort>().SetUsedItemKind(kind);
    CloseWindow();
    // The costume items follow directly on the skill item, so the difference is a list number from
    // 1 to 5: 58012 gives 1 and 58016 gives 5.
    OpenCostumeList(item - kChildSkillItem, kCostumeTarget, kind,
                    Tmev_CutBBInfoForm::kNoQuickSlot);
  }
}

void TVorn_ChildMenu::UnequipItem(uint16_t item, uint16_t value, uint8_t kind) {
  if (item == 0 || !EquipGuardOpen() || !ChildManager) return;
  const TVorn_ChildManager& children = *ChildManager;
  // The piece will return to the bags, so both limits are checked before asking. With a limit of
  // 100 and 95 carried, a piece of weight 5 still passes and one of 6 is refused; the item count
  // must likewise leave room for one more.
  const int32_t limit = ChildWeightLimit();
  uint16_t index = 0;
  if (children.TotalWeight() + GetItemDef(item, index).Weight() > limit)
    return Reach<ChatPort>().AddNotice("负重不足", 0);
  if (children.ItemCount() + 1 > ChildItemLimit())
    return Reach<ChatPort>().AddNotice("空间不足", 0);
  const uint8_t slot = EquipmentByte(item);
  if (slot < 1 || slot > 9) return;
  SendPieceCommand(kUnequipCommand, item, value, kind, slot);
  EquipRequested = true;
  LastEquipTime = MainLoopClock;
}

// Sends the number of the slot that was dropped on, without looking it up again, because
// SlotAccepts has matched it to the item's wear position.
void TVorn_ChildMenu::DropOnSlot(uint16_t item, uint16_t value, uint16_t cell, uint8_t kind,
                                 uint8_t slot) {
  if (!EquipGuardOpen()) return;
  SendPieceCommand(kEquipCommand, item, value, kind, slot);
  NoteEquipRequest(cell);
}

// Includes the guard, so a slot refuses a drop already while the piece hovers over it, not just
// once it is released.
bool TVorn_ChildMenu::SlotAccepts(uint16_t item, uint8_t wanted) const {
  return EquipGuardOpen() && EquipmentByte(item) == wanted;
}

void TVorn_ChildMenu::EquipDone(uint16_t item, uint16_t value, uint8_t slotIndex, uint8_t kind) {
  const int32_t at = GridOfSlotIndex(slotIndex);
  if (Kind != kEquipKind || at < 0) return;
  TVorn_Grid& slot = *SlotGrids[size_t(at)];
  // The new piece leaves the bag before the old one enters, so the two can change places even when
  // the bag has no other free cell.
  SourceGrid->RemoveItem(item, value, kind, EquipSection, EquipCell);
  if (const GridCell* held = HeldPiece(slot)) {
    // Copied because held points into the cell that the next line empties.
    const GridCell old = *held;
    slot.RemoveItem(old.Id, old.Value, old.Extra, 1, 0);
    // A piece equipped from elsewhere has no remembered section: its bag takes the old one.
    if (EquipSection >= 1) {
      SourceGrid->AddItem(EquipSection, old.Id, old.Value, old.Extra, 1);
    } else {
      SourceGrid->AddItemByKind(old.Id, old.Value, old.Extra, 0, 1);
    }
  }
  slot.PutItem(1, item, value, kind, 0);
  // Forgets the remembered cell, so that a later confirmation without a click on this page is not
  // matched to it.
  EquipSection = 0;
  EquipCell = -1;
}

// Takes the piece from what the slot grid holds, not from the message, whose kind is unused. A
// confirmation for an empty slot therefore does nothing and cannot add a piece twice.
void TVorn_ChildMenu::UnequipDone(uint8_t slotIndex, uint8_t) {
  const int32_t at = GridOfSlotIndex(slotIndex);
  if (Kind != kEquipKind || at < 0) return;
  TVorn_Grid& slot = *SlotGrids[size_t(at)];
  const GridCell* held = HeldPiece(slot);
  if (!held) return;
  const GridCell old = *held;
  slot.RemoveItem(old.Id, old.Value, old.Extra, 1, 0);
  SourceGrid->AddItemByKind(old.Id, old.Value, old.Extra, 0, 1);
}
