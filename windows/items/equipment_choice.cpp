/*
 * Fills the shared SelectionList with pieces from the own role's bags and turns the player's pick
 * into a request. ShowEquipmentChoice chooses the filter, and AddPieces writes each accepted piece
 * as a line and, at the same index, into LineSlots. The option procedures get from the line back
 * to the piece through SlotOfLine, then either give a notice or send the request with the piece's
 * id, value and count byte at its end. The role's bags are read but not changed here.
 */
#include "windows/items/equipment_choice.h"

#include <algorithm>
#include <string>

#include "base/item_classes.h"
#include "base/item_table.h"
#include "ui/kit_draw.h"
#include "ui/wb_dialog_buttons.h"
#include "windows/chat/lists/choice_list_steps.h"
#include "windows/chat/lists/list_companions.h"
#include "windows/chat/lists/vorn_form.h"
#include "world/role/own_role.h"

namespace {

constexpr int32_t kGearUpgradeLimit = 18, kBagSets = 4;
constexpr uint16_t kHoleTextColour = 31;

const char* const kHolesFull = "已经到该物品最大上限无法使用";

// The line's piece; null outside the lines.
const ListItemSlot* SlotOfLine(int32_t line) {
  // Both lengths are checked because LineSlots can be longer than Lines; a slot without a line
  // does not belong to the list shown.
  if (!SelectionList || line < 1 || size_t(line) > SelectionList->Lines.size() ||
      size_t(line) > SelectionList->LineSlots.size()) {
    return nullptr;
  }
  return &SelectionList->LineSlots[size_t(line - 1)];
}

// The count sits in bits 2 and 3 of the value, so it ranges from 0 to 3. Value 9 (binary 1001)
// gives 9 >> 2 = 2, and 2 & 3 = 2 holes.
int32_t Holes(const ListItemSlot& slot) {
  return slot.value >> 2 & 3;
}

const ItemDef& PieceDef(uint16_t id) {
  uint16_t index = 0;
  return GetItemDef(id, index);
}

std::string PieceBytes(const ListItemSlot& slot) {
  return choice::Word(slot.id) + choice::Word(slot.value) + choice::Bytes({slot.count});
}

// Slots are filled from index 0, so the list must have no lines yet, or lines and slots would no
// longer match.
template <class Filter>
void AddPieces(TVorn_Form& list, Filter accepts) {
  if (!wb_Role1) return;
  size_t n = 0;
  for (int32_t bag = 1; bag <= kBagSets; ++bag) {
    // A length outside the array is cut to 0..kBagSlots, so the loop cannot index past the bag.
    // The loop also stops once LineSlots is full, and further pieces are left off.
    const int32_t length = std::clamp(wb_Role1->bagLen[size_t(bag)], 0, Twb_Role::kBagSlots);
    for (int32_t i = 0; i < length && n < list.LineSlots.size(); ++i) {
      const ItemSlot& piece = wb_Role1->bags[size_t(bag)][size_t(i)];
      if (piece.id == 0 || !accepts(piece.id)) continue;
      const std::string name = PieceDef(piece.id).Name();
      choice::AddLine(list, name, piece.id, piece.value, piece.variant, name);
      list.LineSlots[n++] = {piece.id, piece.value, piece.variant};
    }
  }
}

}  // namespace

void ShowEquipmentChoice(int32_t kind) {
  if (!SelectionList) return;
  TVorn_Form& list = *SelectionList;
  // Kept for later: UpgradeSpecialGear puts this kind into its request.
  list.Context2 = kind;
  list.BackPictureName = "cwugon2";
  list.SetBounds(280, 140, 275, 326);
  list.CloseButton->SetBounds(260, 18, 16, 16);
  list.Title = "请选择武器装备";
  const bool recorded = kind == 1 || (kind >= 37407 && kind <= 37417) || kind == 37419;
  const bool gear = kind >= 37512 && kind <= 37515;
  if (!recorded && !gear) return;
  if (gear) {
    // 37512 gives series 1 and 37515 gives series 4.
    const int32_t series = kind - 37511;
    list.OnHover = [](int32_t index) {
      // The callback runs later, when the list may be gone, so it looks at the global again
      // instead of capturing the reference.
      if (SelectionList) ShowLineItemTip(*SelectionList, index);
    };
    list.OnChoose = UpgradeSpecialGear;
    AddPieces(list, [series](uint16_t id) { return GetSpecialGearIndex(id) == series; });
  } else {
    AddPieces(list, [](uint16_t id) {
      int32_t recordKind = 0;
      return IsRecordedItem(id, recordKind);
    });
  }
  list.TitleColor = choice::kDark;
  list.TitleTop = 42;
  list.LineColor = choice::kBlue;
  // Looked up once: 0 means no picture yet. ShowSlotHoleCount draws the picture kept in Context
  // behind its text.
  if (list.Context == 0) list.Context = uint32_t(FindKitPicture("add004"));
  list.ShowForm(choice::kListMode);
  list.SetLineHeight(20);
  list.SetTextTop(58);
}

void UpgradeSpecialGear(int32_t line) {
  const ListItemSlot* slot = SlotOfLine(line);
  if (!slot) return;
  // A value of 17 can still be raised; 18 and above get the notice and nothing is sent.
  if (slot->value >= kGearUpgradeLimit) return choice::Tell("已达上限");
  choice::Send(choice::Bytes({0x31, 0xBF}) + choice::Word(SelectionList->Context2) +
               PieceBytes(*slot));
}

void DrillEquipmentHole(int32_t line) {
  const ListItemSlot* slot = SlotOfLine(line);
  if (!slot) return;
  // The item's level is its number of holes allowed: at level 2 a piece with one hole passes and
  // one with two is refused.
  if (Holes(*slot) >= PieceDef(slot->id).Level()) return choice::Tell(kHolesFull);
  choice::Send(choice::Bytes({0x9E, 0x51}) + PieceBytes(*slot));
}

void DrillMaterialHole(int32_t line) {
  const ListItemSlot* slot = SlotOfLine(line);
  int32_t grade = 0;
  // A piece that is no material is passed over without a notice. For a material the call also
  // fills in grade, which limits the holes in the next check.
  if (!slot || GetMaterialKind(slot->id, grade) == 0) return;
  if (Holes(*slot) >= grade) return choice::Tell(kHolesFull);
  choice::Send(choice::Bytes({0x31, 0xB8}) + PieceBytes(*slot));
}

void ExchangeMaterial(int32_t line) {
  const ListItemSlot* slot = SlotOfLine(line);
  int32_t grade = 0;
  const uint8_t kind = slot ? GetMaterialKind(slot->id, grade) : 0;
  if (kind == 0) return;
  // A stack has to be complete: with a maximum of 10, nine pieces are turned down. The material
  // kind is sent ahead of the piece.
  if (slot->count < PieceDef(slot->id).MaxCount()) return choice::Tell("完整物品方可置换");
  choice::Send(choice::Bytes({0x31, 0xB9, kind}) + PieceBytes(*slot));
}

void ShowSlotHoleCount(int32_t index) {
  // Hover indices start at 0 while SlotOfLine counts from 1. A slot that comes back also proves
  // that SelectionList exists, so it can be dereferenced below.
  const ListItemSlot* slot = SlotOfLine(index + 1);
  if (!slot) return;
  const TVorn_Form& list = *SelectionList;
  DrawKitPicture(int32_t(list.Context), list.Left + 298, list.Top, true);
  int32_t grade = 0;
  // The same limits as in the two drill procedures, grade for materials and level for other
  // pieces, so the text agrees with what a click would do.
  const int32_t limit = GetMaterialKind(slot->id, grade) != 0 ? grade : PieceDef(slot->id).Level();
  const int32_t holes = Holes(*slot);
  auto text = [](int32_t x, int32_t y, const std::string& s, int32_t width) {
    DrawKitText(1, x, y, 1, s, 16, width, 0, kHoleTextColour, 0);
  };
  if (holes >= limit) return text(list.Left + 315, list.Top + 30, kHolesFull, 168);
  const std::string counts[] = {"目前该装备打洞数: " + std::to_string(holes),
                                "该装备洞数上限: " + std::to_string(limit)};
  text(list.Left + 312, list.Top + 30, counts[0], 8 * int32_t(counts[0].size()));
  text(list.Left + 312, list.Top + 60, counts[1], 8 * int32_t(counts[1].size()));
}
