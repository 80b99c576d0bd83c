// Items lying on cells, by battle kind. Kind 15 shows the own role's bomb map instead of the
// cells' items; the special items 58027..58030 show only to the camp they belong to.
#include <algorithm>
#include <array>
#include <string>

#include "battle/engine/battle_state.h"
#include "battle/stage/battle_canvas.h"
#include "battle/stage/cell_layers.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"

namespace {

constexpr int32_t kItemDx = 29, kItemDy = -6, kNamedItemDy = -5;
constexpr uint16_t kFirstCampItem = 58027, kLastCampItem = 58030;
// The last index is inclusive, so a row of the map is 151 cells long; kBombMapSide is that stride
// and must stay one more than kBombMapLast.
constexpr int32_t kBombMapLast = 150;  // the role's field map covers cells 0..150
constexpr int32_t kBombMapSide = 151;
constexpr uint8_t kPlainBombItem = 9;
constexpr const char* kPlainBombName = "普通炸弹";

// Mark kinds 4..9 of the field map: the bomb's picture and name (0 / null: none).
struct BombLook {
  uint16_t item;
  const char* name;
};
// Indexed by mark minus 4: mark 4 shows 58028 without a name, mark 8 has item 0 and draws nothing,
// mark 9 shows 58027.
constexpr std::array<BombLook, 6> kBombMarks = {{{58028, nullptr},
                                                 {58029, "特制炸弹"},
                                                 {58030, "疯狂炸弹"},
                                                 {58031, "遥控炸弹"},
                                                 {0, nullptr},
                                                 {58027, kPlainBombName}}};
// Item kinds 1..9 of the field map.
constexpr std::array<uint16_t, 9> kMapItems = {28055, 28056, 28059, 28060, 28042,
                                               28043, 28036, 26022, 58027};

// The name in yellow, centred by its length over the cell's point.
void Name(BattleCanvas& canvas, const CellRecord& cell, const std::string& name) {
  // size() counts bytes, not characters, at 4 pixels of half width each: an 8-byte name starts 32
  // left of the cell's middle, at PixelX + 16.
  canvas.Text(cell.PixelX + 48 - 4 * int32_t(name.size()), cell.PixelY, name, kYellowText);
}

void Item(BattleCanvas& canvas, const CellRecord& cell, uint16_t item, int32_t dy) {
  canvas.ItemPicture(item, cell.PixelX + kItemDx, cell.PixelY + dy);
}

// The cell, when shown and holding an item, draws it.
void CellItem(TLUMEK_Fight& fight, BattleCanvas& canvas, int32_t row, int32_t column) {
  if (!ShownCell(fight, row, column)) return;
  const CellRecord& cell = fight.CellRecordAt(row, column);
  if (cell.ItemId != 0) Item(canvas, cell, cell.ItemId, kItemDy);
}

// The goal cell is given as Y then X because CellItem takes the row first. Cells that are not
// shown or hold no item are passed over.
void ObjectiveItems(TLUMEK_Fight& fight, BattleCanvas& canvas) {
  CellItem(fight, canvas, fight.GoalCellY, fight.GoalCellX);
  for (const auto& c : fight.ItemCells) CellItem(fight, canvas, c.Row, c.Column);
}

// The item comes from the list entry and the cell record only gives the place, so what lies in the
// cell itself does not matter here. An ItemId of 0 marks an entry with nothing to draw.
void KindItems(TLUMEK_Fight& fight, BattleCanvas& canvas, bool ctrlHeld) {
  for (const auto& k : fight.KindItems) {
    if (k.ItemId == 0 || !ShownCell(fight, k.Row, k.Column)) continue;
    const CellRecord& cell = fight.CellRecordAt(k.Row, k.Column);
    Item(canvas, cell, k.ItemId, kNamedItemDy);
    if (ctrlHeld) Name(canvas, cell, ItemName(k.ItemId));
  }
}

void BombMap(TLUMEK_Fight& fight, BattleCanvas& canvas, bool ctrlHeld) {
  if (!wb_Role1) return;
  // Fields larger than the role's map are cut to it; a column past 150 would otherwise read the
  // marks of the next row.
  const int32_t last = std::min(fight.LastCell(), kBombMapLast);
  for (int32_t row = 0; row <= last; ++row)
    for (int32_t column = 0; column <= last; ++column) {
      // Each cell has two bytes, the bomb mark and then the item mark: row 2, column 3 starts at
      // byte (2 * 151 + 3) * 2 = 610. Both may be set, and then the item is drawn over the bomb.
      const uint8_t* marks = &wb_Role1->battleGrid[size_t(row * kBombMapSide + column) * 2];
      if ((marks[0] == 0 && marks[1] == 0) || !ShownCell(fight, row, column)) continue;
      const CellRecord& cell = fight.CellRecordAt(row, column);
      if (marks[0] >= 4 && marks[0] <= 9 && kBombMarks[marks[0] - 4].item != 0) {
        const BombLook& bomb = kBombMarks[marks[0] - 4];
        Item(canvas, cell, bomb.item, kNamedItemDy);
        if (ctrlHeld && bomb.name) Name(canvas, cell, bomb.name);
      }
      if (marks[1] >= 1 && marks[1] <= 9) {
        // Marks count from 1, so mark 1 is 28055 and mark 9 is 58027. Mark 9 takes the fixed name
        // below rather than the one ItemName gives.
        const uint16_t item = kMapItems[marks[1] - 1];
        Item(canvas, cell, item, kNamedItemDy);
        if (ctrlHeld)
          Name(canvas, cell, marks[1] == kPlainBombItem ? kPlainBombName : ItemName(item));
      }
    }
}

// Walks the whole field. Items outside the camp range show to everyone; those inside it show only
// when the cell's camp equals that of Players[0], and they are drawn at the cell's own height
// instead of 6 pixels up.
void ShownItems(TLUMEK_Fight& fight, BattleCanvas& canvas) {
  const uint8_t ownCamp = fight.Players[0].Camp;
  const int32_t last = fight.LastCell();
  for (int32_t row = 0; row <= last; ++row)
    for (int32_t column = 0; column <= last; ++column) {
      if (fight.CellRecordAt(row, column).ItemId == 0 || !ShownCell(fight, row, column)) continue;
      const CellRecord& cell = fight.CellRecordAt(row, column);
      const uint16_t item = cell.ItemId;
      if (item < kFirstCampItem || item > kLastCampItem)
        Item(canvas, cell, item, kItemDy);
      else if (cell.ItemCamp == ownCamp)
        Item(canvas, cell, item, 0);
    }
  if (fight.BattleKind != 14 || fight.MapId != 1736603) return;
  // The torches lie in marker list 2, the item in the marker's value.
  for (const MapMarker& m : fight.Markers[1].Entries) {
    if (m.Used != 1 || !ShownCell(fight, m.Row, m.Column)) continue;
    Item(canvas, fight.CellRecordAt(m.Row, m.Column), uint16_t(m.Value), kItemDy);
  }
}

}  // namespace

// Picks one source of items by battle kind. ShowCellItems matters only to the kinds without a case
// of their own, where it also governs the markers of kind 14. Holding Ctrl adds names in kinds 13
// and 15 alone.
void DrawFieldItems(TLUMEK_Fight& fight, BattleCanvas& canvas, bool ctrlHeld) {
  switch (fight.BattleKind) {
    case 5:
    case 7:
      ObjectiveItems(fight, canvas);
      break;
    case 13:
      KindItems(fight, canvas, ctrlHeld);
      break;
    case 15:
      BombMap(fight, canvas, ctrlHeld);
      break;
    default:
      if (fight.ShowCellItems) ShownItems(fight, canvas);
  }
}
