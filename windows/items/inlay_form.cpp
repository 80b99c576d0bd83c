/*
 * Runs a drag-and-drop window in one of four modes, where the mode picks the title, the items
 * offered, the drop checks and the request sent. OpenInlayWindow replaces the global window, whose
 * constructor fills the bag grid and ties each grid's drops to an accept method. Accepted pieces
 * sit in the one-item gear and material cells, which Confirm reads to build the request. In mode 4
 * the gear check also prepares the stone data that Paint draws, and the material check reads the
 * gear cell, so gear goes in first; ShowResult later updates the same two cells.
 */
#include "windows/items/inlay_form.h"

#include "base/item_classes.h"
#include "base/item_table.h"
#include "base/suit_stones.h"
#include "net/request_bytes.h"
#include "net/requests_family_misc.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "windows/items/pets/pet_widgets.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"

namespace {

constexpr const char* kInlayTitles[] = {"", "属性镶嵌", "天勤强化", "武防镶嵌", "石头强化"};
constexpr const char* kBonusKindNames[] = {"攻加", "防加", "闪避加", "反击加", "爆击加"};
// Indexed by Mode like kInlayTitles; entry 0 only fills the place below mode 1, which Confirm
// turns away before it reads the table.
constexpr uint8_t kInlayOps[] = {0, '4', '5', '7', '8'};
constexpr int32_t kPipStep = 21, kPipTop = 290, kLevelTextTop = 320;
constexpr uint16_t kFirstStrengthStone = 44119, kSecondStrengthStone = 44120,
                   kThirdStrengthStone = 44121;

void InlayNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

uint8_t KindOf(uint16_t id) {
  return ItemKindOf(id);
}

// Which items of a bag the mode's grid shows.
bool InlayShows(uint8_t mode, int32_t bag, uint16_t id) {
  int32_t recordKind = 0;
  switch (mode) {
    case TWex_Inlay::kAttributeInlay:
      return bag <= 2 ? GetSpecialGearKind(id) == 1 : bag == 4 && InRange(id, 61901, 61921);
    case TWex_Inlay::kHammer:
      return bag <= 2 ? GetSpecialGearKind(id) == 2
                      : bag == 3 && (id == 37297 || id == 37298 || id == 37305);
    case TWex_Inlay::kStoneInlay:
      return bag <= 2 ? IsRecordedItem(id, recordKind) : bag == 4 && GetSpecialGearKind(id) == 4;
    case TWex_Inlay::kStoneStrength:
      return bag == 4 && (GetSpecialGearKind(id) == 4 || GetSpecialGearKind(id) == 5);
    default:
      return false;
  }
}

// The strengthening stone a suit stone of the level takes; 0 takes any item.
uint16_t StrengthStoneFor(int32_t level) {
  if (level < 3) return kFirstStrengthStone;
  if (level <= 6) return kSecondStrengthStone;
  if (level <= 10) return kThirdStrengthStone;
  return 0;
}

// "level级:" and the bonus of the stone at the level; "效果无" where the stone names none.
std::string LevelText(const SuitStoneDef& stone, int32_t level) {
  const std::string head = std::to_string(level) + "级:";
  if (level < 1 || level > int32_t(stone.bonus.size()) || stone.bonusKind < 1 ||
      stone.bonusKind > 5) {
    return head + "效果无";
  }
  // The test above keeps both indexes in range. Levels start at 1 and the table at 0: level 3 of a
  // stone with bonusKind 2 and bonus[2] equal to 12 reads "3级:防加12".
  return head + kBonusKindNames[stone.bonusKind - 1] +
         std::to_string(stone.bonus[size_t(level - 1)]);
}

}  // namespace

TWex_Inlay::TWex_Inlay(uint8_t mode) : Mode(mode) {
  const bool stones = mode == kStoneStrength;
  if (stones) {
    SetBounds(199, 24, 402, 500);
  } else {
    SetBounds(277, 24, 483, 363);
  }
  Visible = true;
  Enabled = true;
  Background = FindKitPicture(stones ? "Suit001" : "psn001");
  LevelPicture = FindKitPicture("Suit002");
  MakePetButton(this, "famark24", false, stones ? 114 : 100, stones ? 410 : 385, 70, 30,
                [this] { Confirm(); });
  MakePetButton(this, "advskl01", false, stones ? 219 : 200, stones ? 410 : 385, 70, 30,
                [this] { CloseForm(); });
  BagGrid = new TVorn_Grid(*this);
  BagGrid->SetBounds(stones ? 85 : 64, stones ? 110 : 131, 0, 0);
  BagGrid->SetPicture("market03");
  BagGrid->Setup(0, 0, 0, 0);
  BagGrid->OnDropIn = [this](uint16_t, uint16_t, uint8_t, uint8_t, uint16_t cell,
                             const std::string&) { return BagGridAccepts(cell); };
  FillBagGrid();
  GearCell = new TVorn_Grid(*this);
  MaterialCell = new TVorn_Grid(*this);
  GearCell->SetBounds(stones ? 127 : 110, stones ? 350 : 322, 38, 38);
  MaterialCell->SetBounds(stones ? 232 : 204, stones ? 350 : 322, 38, 38);
  for (TVorn_Grid* cell : {GearCell, MaterialCell}) {
    if (stones) cell->SetPicture("itmcell");
    cell->Setup(1, 1, 0, 2);
  }
  GearCell->OnDropIn = [this](uint16_t id, uint16_t value, uint8_t, uint8_t, uint16_t,
                              const std::string&) { return GearCellAccepts(id, value); };
  MaterialCell->OnDropIn = [this](uint16_t id, uint16_t value, uint8_t, uint8_t, uint16_t,
                                  const std::string&) { return MaterialCellAccepts(id, value); };
}

void TWex_Inlay::FillBagGrid() {
  BagGrid->Sections.assign(4, {});
  if (!wb_Role1) return;
  for (int32_t bag = 1; bag <= 4; ++bag) {
    for (int32_t i = 0; i < wb_Role1->bagLen[size_t(bag)]; ++i) {
      const ItemSlot* s = &wb_Role1->bags[size_t(bag)][size_t(i)];
      if (s->id != 0 && InlayShows(Mode, bag, s->id)) {
        BagGrid->PutItem(bag, s->id, s->value, s->variant, s->state);
      }
    }
  }
}

GridCell& TWex_Inlay::CellOf(TVorn_Grid& grid) {
  static GridCell none;
  // An unfilled grid yields one shared static cell, cleared on each such call, so a write through
  // the reference does not carry over to the next. Two empty grids give the same object; take
  // copies, as Confirm does, where both cells are needed.
  if (grid.Sections.empty() || grid.Sections[0].empty()) return none = {};
  return grid.Sections[0][0];
}

void TWex_Inlay::Paint() {
  DrawKitPicture(Background, Left, Top, true);
  BagGrid->Paint();
  const int32_t titleX = Mode == kStoneStrength ? 153 : 132,
                titleY = Mode == kStoneStrength ? 40 : 58;
  if (Mode == kStoneStrength) {
    GearCell->Paint();
    MaterialCell->Paint();
    const GridCell& gear = CellOf(*GearCell);
    const int32_t pips = gear.Id == 0 ? 0 : TopLevel;
    for (int32_t i = 0; i < pips; ++i) {
      // The picture holds the two pip states side by side, at source x 19 for a level reached and
      // at 0 for one still open. With gear.Value 3, pips 0, 1 and 2 use the part at 19.
      const int32_t lit = i < gear.Value ? 19 : 0;
      DrawKitPictureRect(LevelPicture, Left + PipsLeft + kPipStep * i, Top + kPipTop,
                         Rect{lit, 0, lit + 19, 20}, true);
    }
    if (pips != 0) {
      DrawKitText(0, CurrentX, Top + kLevelTextTop, 1, CurrentText, 18,
                  8 * int32_t(CurrentText.size()), 0, 0xFFFF, 0);
      DrawKitText(0, NextX, Top + kLevelTextTop, 1, NextText, 18, 8 * int32_t(NextText.size()), 0,
                  0xFFFF, 0);
      DrawKitText(0, Left + 193, Top + kLevelTextTop, 1, "=>", 18, 16, 0, 0xFE04, 0);
    }
  }
  if (Mode >= 1 && Mode <= 4)
    DrawKitText(2, Left + titleX, Top + titleY, 1, kInlayTitles[Mode], 18, 180, 0, 0xFE04, 0);
  if (Mode == kStoneStrength) DrawKitText(2, Left + 189, Top + 360, 1, "?", 18, 24, 0, 0xF800, 0);
}

void TWex_Inlay::ShowForm() {
  if (!MenuHandler) return;
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(1, this);
}

void TWex_Inlay::CloseForm() {
  // Acts only while the global still points at this window, so a late second close does nothing.
  // The free is deferred because the call can come from one of the window's own buttons.
  if (InlayWindow.get() != this) return;
  DropPetWindow(*this);
  InlayWindow.FreeLater();
}

// In mode 4 this is more than a check: it stores the stone's index, top level, pip position and
// level texts, which Paint and BuildLevelTexts read afterwards.
bool TWex_Inlay::GearCellAccepts(uint16_t id, uint16_t value) {
  int32_t recordKind = 0;
  switch (Mode) {
    case kAttributeInlay:
      if (IsBag4Kind(KindOf(id))) return false;
      // The gear is refused when two 4-bit fields of the value, at bits 12 and 5, are both
      // non-zero: 0x1020 has 1 in each and is full, while 0x1000 has one field left and passes.
      if ((value >> 12 & 0xF) != 0 && (value >> 5 & 0xF) != 0) {
        InlayNotice("镶嵌格数已满");
        return false;
      }
      return true;
    case kHammer:
      return !IsBag3Kind(KindOf(id));
    case kStoneInlay:
      return IsRecordedItem(id, recordKind);
    case kStoneStrength:
      if (GetSpecialGearKind(id) != 4) return false;
      StoneIndex = FindSuitStone(id);
      if (StoneIndex == -1) return true;
      TopLevel = SuitStones->Stone(StoneIndex).pieces;
      // Centres the row of pips, so TopLevel must be set first: with the mode's width of 402 and
      // 10 levels, (402 - 210) / 2 puts the first pip at 96.
      PipsLeft = (Width - kPipStep * TopLevel) / 2;
      BuildLevelTexts(value);
      return true;
    default:
      return false;
  }
}

bool TWex_Inlay::MaterialCellAccepts(uint16_t id, uint16_t) {
  const GridCell& gear = CellOf(*GearCell);
  switch (Mode) {
    case kAttributeInlay:
      return IsBag4Kind(KindOf(id));
    case kHammer:
      return IsBag3Kind(KindOf(id));
    case kStoneInlay:
      // No gear of the client carries a server-held record, so no stone finds its entry.
      InlayNotice("未放入武器防具,或武器防具不符");
      return false;
    case kStoneStrength: {
      if (gear.Id == 0) {
        InlayNotice("未放入武器防具,或武器防具不符");
        return false;
      }
      // The gear's Value is its level here, so the stone asked for changes as the gear rises:
      // level 6 still takes the second one, level 7 the third.
      const uint16_t needed = StrengthStoneFor(gear.Value);
      if (needed != 0 && id != needed) {
        InlayNotice("请放入强化石");
        return false;
      }
      return true;
    }
    default:
      return false;
  }
}

bool TWex_Inlay::BagGridAccepts(uint16_t cell) const {
  const int32_t section = BagGrid->CurrentSection();
  if (section < 0 || size_t(section) >= BagGrid->Sections.size()) return true;
  // A piece taken back from a cell lands only on an empty cell, never swapping with another.
  const std::vector<GridCell>& cells = BagGrid->Sections[size_t(section)];
  return cells.empty() || cell >= cells.size() || cells[cell].Id == 0;
}

void TWex_Inlay::BuildLevelTexts(int32_t level) {
  if (StoneIndex == -1 || !SuitStones) return;
  const SuitStoneDef& stone = SuitStones->Stone(StoneIndex);
  CurrentText = LevelText(stone, level);
  NextText = level >= TopLevel ? "已达上限" : LevelText(stone, level + 1);
  // The texts stand 16 pixels either side of the middle, at 8 pixels a byte. With Left 199 and
  // Width 402 the middle is 400, so a 10-byte current text starts at 304 and the next one at 416.
  CurrentX = Left + Width / 2 - 8 * int32_t(CurrentText.size()) - 16;
  NextX = Left + Width / 2 + 16;
}

void TWex_Inlay::Confirm() {
  const GridCell gear = CellOf(*GearCell);
  const GridCell material = CellOf(*MaterialCell);
  if (Mode < kAttributeInlay || Mode > kStoneStrength) return CloseForm();
  if (Mode == kStoneStrength) {
    const int32_t stone = FindSuitStone(gear.Id);
    if (stone == -1) return;
    if (gear.Value >= SuitStones->Stone(stone).pieces) return InlayNotice("已达强化上限");
  }
  RequestBytes request(kInlayOps[Mode]);
  request.Word(gear.Id).Word(gear.Value).Byte(gear.Extra).Word(material.Id);
  // Modes 1 and 2 send only the material's id; 3 and 4 add its value and extra byte, so the length
  // of the request depends on the mode.
  if (Mode >= kStoneInlay) request.Word(material.Value).Byte(material.Extra);
  if (auto* sender = MiscFamilySender()) sender->SendSharkGameCommand(request.str());
  if (Mode == kHammer && wb_Role1) {
    wb_Role1->itemUse.fateHammer = 0;
    wb_Role1->itemUse.goldHammer = 0;
  }
  // Mode 4 keeps its window, since ShowResult needs the cells for the answer.
  if (Mode != kStoneStrength) CloseForm();
}

void TWex_Inlay::ShowResult(uint8_t result, uint8_t level) {
  if (Mode != kStoneStrength) return;
  if (result == 0) InlayNotice("强化失败");
  if (result == 1) InlayNotice("强化成功");
  // The material is used up whatever the result, while the gear stays in its cell unless the level
  // comes back as 0.
  CellOf(*MaterialCell) = {};
  GridCell& gear = CellOf(*GearCell);
  if (level == 0) {
    InlayNotice("物品损毁");
    gear = {};
    return;
  }
  // Compared with the old level, so this must come before the new one is stored; a level that
  // stays or falls gives no upgrade notice.
  if (gear.Value < level) InlayNotice("物品升级");
  gear.Value = level;
  BuildLevelTexts(level);
}

void OpenInlayWindow(uint8_t mode) {
  if (InlayWindow) InlayWindow->CloseForm();
  InlayWindow.Create(mode);
  if (MenuHandler) MenuHandler->AddForm(InlayWindow.get());
  InlayWindow->ShowForm();
}
