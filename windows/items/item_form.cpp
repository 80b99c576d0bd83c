/*
 * Runs the bag window: bag pages sharing one scroll bar, the worn equipment, the waist pouch's
 * pocket cells and a few buttons, in a plain or a pouch layout. The constructor makes the widgets
 * once; LayoutPage then moves them and UpdatePages recounts the rows. Page and FirstRow together
 * turn a cell number into a bag slot, and reads and drops rest on that pair, so Draw brings both
 * up to date before the cells are drawn. What SelectPiece stores serves the later steps of pinning
 * and discarding.
 */
#include "windows/items/item_form.h"

#include <algorithm>
#include <cstdio>

#include "base/item_table.h"
#include "base/msg_helpers.h"
#include "gfx/text_setting.h"
#include "ui/kit_draw.h"
#include "ui/kit_records.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/skills_port.h"
#include "ui/ports/society_port.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_button.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialog_buttons.h"
#include "windows/chat/lists/child_lists.h"
#include "windows/chat/lists/server_lists.h"
#include "windows/items/scene_numbers.h"
#include "windows/items/shortcut_rule.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kFormLeft = 150, kFormTop = 30, kFormWidth = 523, kFormHeight = 458;
constexpr int32_t kVisibleRows = 4;
constexpr int32_t kCellStep = 40, kGridLeft = 81;
constexpr int32_t kBagTabLeft = 78, kBagTabStep = 50, kBagTabWidth = 56, kBagTabHeight = 20;
constexpr int32_t kPouchCellLeft = 119, kPouchCellTop = 335;

struct LayoutPlaces {
  int32_t tabTop, gridTop, scrollTop, sortTop, pouchButtonLeft, pouchButtonTop;
  const char* background;
  int32_t equipShift;  // pixels the equipment cells move up
};
// The pouch layout raises tabs, grid, scroll bar and sort button by 13 pixels and the equipment by
// 35; keep the first four moving together, or the grid parts from its tabs.
constexpr LayoutPlaces kPouchPlaces{126, 150, 146, 130, 410, 337, "Nfrm004", 35};
constexpr LayoutPlaces kPlainPlaces{139, 163, 159, 143, 260, 345, "frm004", 0};

const LayoutPlaces& PlacesOf(int32_t layout) {
  return layout == Twb_ItemForm::kPouchLayout ? kPouchPlaces : kPlainPlaces;
}

// Equipment slots 1..4 and 6..9 and their places in the plain layout.
struct EquipPlace {
  int32_t slot, left, top;
};
constexpr EquipPlace kEquipPlaces[Twb_ItemForm::kEquipCells] = {
    {1, 322, 129}, {2, 371, 132}, {3, 379, 220}, {4, 325, 249},
    {6, 327, 188}, {7, 399, 177}, {8, 398, 260}, {9, 392, 300},
};

constexpr const char* kTabPictures[] = {"tab001", "tab002", "tab003", "tab004"};
constexpr int32_t kScrollLeft = 281, kScrollWidth = 26, kScrollHeight = 166;
constexpr int32_t kSortLeft = 288, kSortSide = 12;
constexpr int32_t kPouchButtonSide = 36;
constexpr int32_t kCloseLeft = 432, kCloseTop = 70, kCloseSide = 16;

// Scenes in which only bags 1 and 2 may be looked at.
bool TwoPageScene(uint16_t scene) {
  return scene == 1750 || scene == 1751;
}

bool HoldsItem(uint16_t id) {
  return wb_Role1 && wb_Role1->CountItemById(id) > 0;
}

bool IsSummons(uint16_t id) {
  return id == 23045 || id == 23046;
}

// The training grades: learning points, the percentage of 精 and 神, the reading level and the
// battle experience in ten thousands.
struct TrainingGrade {
  int32_t points, percent, reading, experience;
};
constexpr TrainingGrade kTrainingGrades[] = {
    {1000, 100, 20, 30}, {2000, 80, 40, 500}, {6000, 50, 70, 1000}};
constexpr int32_t kTrainingCursorSlot = 47;
constexpr const char kTrainingCursor[] = "cursor\\cur50_02.ani";

// A refusal: one notice line in colour 0.
void RefuseWith(const std::string& text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

std::string Numbered(const char* format, int32_t n) {
  char text[64];
  // The format must hold one %d; a result over 63 bytes is cut, not overrun.
  std::snprintf(text, sizeof text, format, int(n));
  return text;
}

}  // namespace

Twb_ItemForm::Twb_ItemForm() {
  SetBounds(kFormLeft, kFormTop, kFormWidth, kFormHeight);
  const bool simplified = TraditionalTextSetting == 0;
  for (int32_t i = 0; i < kPages; ++i) {
    Twb_TabButton* tab = new Twb_TabButton(this);
    tab->SetBounds(kBagTabLeft + kBagTabStep * i, kPlainPlaces.tabTop, kBagTabWidth, kBagTabHeight);
    tab->Picture = FindKitPicture(std::string(kTabPictures[i]) + (simplified ? "s" : ""));
    tab->Id = i + 1;
    tab->Visible = true;
    // Captured by value, since the loop variable is gone when the tab is clicked. Pages count from
    // 1, the tab array from 0.
    tab->OnClick = [this, i] { SelectPage(i + 1); };
    Tabs[size_t(i)] = tab;
  }
  Tabs[0]->SetDown(1);
  for (int32_t c = 0; c < kCells; ++c) {
    Twb_ItemImage* cell = new Twb_ItemImage(this, c);
    cell->OnDrop = [this](Twb_GrBasic* source, Twb_GrBasic* target) {
      CellDropped(source, target);
    };
    Cells[size_t(c)] = cell;
  }
  for (int32_t e = 0; e < kEquipCells; ++e) {
    Twb_EquipImage* cell = new Twb_EquipImage(this, kEquipPlaces[e].slot);
    cell->OnDrop = [this](Twb_GrBasic* source, Twb_GrBasic* target) {
      EquipDropped(source, target);
    };
    EquipCells[size_t(e)] = cell;
  }
  for (int32_t p = 0; p < kPocketCells; ++p) {
    TVorn_PocketImage* cell = new TVorn_PocketImage(this, p);
    cell->SetBounds(kPouchCellLeft + kCellStep * p, kPouchCellTop, ItemPicture::kSide,
                    ItemPicture::kSide);
    cell->OnDrop = [this](Twb_GrBasic* source, Twb_GrBasic* target) {
      PocketDropped(source, target);
    };
    PocketCells[size_t(p)] = cell;
  }
  ScrollBar = new TVorn_ScrollBar(*this);
  ScrollBar->SetUpButtonPicture("scr001");
  ScrollBar->SetDownButtonPicture("scr002");
  ScrollBar->SetThumbPicture("scr003");
  CloseButton = new Twb_CloseButton(this);
  CloseButton->SetBounds(kCloseLeft, kCloseTop, kCloseSide, kCloseSide);
  CloseButton->Picture = FindKitPicture("cls002");
  CloseButton->Visible = true;
  CloseButton->OnClick = [] {
    if (Reach<BattlePort>().BattleRunning()) Reach<BattleStagePort>().CancelBattleCommand();
  };
  SortButton = new Twb_Button(this);
  SortButton->Picture = FindKitPicture("scr009");
  SortButton->SetCaption("s");
  SortButton->Visible = true;
  SortButton->OnClick = [] { Reach<RolePort>().SortBags(); };
  PouchButton = new Twb_Button(this);
  PouchButton->Picture = FindKitPicture("btn176");
  PouchButton->OnClick = [this] { OpenPouchList(); };
  PouchButton->OnMouseEnter = [this] { PouchHover = true; };
  PouchButton->OnMouseLeave = [this] { PouchHover = false; };
  // Comes last, because it moves the tabs, cells, scroll bar and buttons made above through their
  // pointers.
  LayoutPage(kPlainLayout);
  UpdatePages();
}

// ---- Pages ----

void Twb_ItemForm::SelectPage(int32_t page) {
  if (page < 1 || page > kPages) return;
  // Page is set before UpdatePages runs, which ends the mutual call: when UpdatePages sends the
  // window back to page 1, the inner call finds Page at 1 and does not come back here.
  Page = page;
  for (int32_t i = 0; i < kPages; ++i) Tabs[size_t(i)]->SetDown(i + 1 == page ? 1 : 0);
  UpdatePages();
}

void Twb_ItemForm::UpdatePages() {
  if (TwoPageScene(SceneNumber()) && Page > 2) SelectPage(1);
  for (int32_t bag = 1; bag <= kPages; ++bag) {
    const int32_t used = wb_Role1 ? wb_Role1->bagLen[size_t(bag)] : 0;
    // Rounds up to whole rows and then counts from 0: exactly kColumns pieces give last row 0, one
    // more gives 1. An empty bag also gives 0, so the scroll bar has at least one row.
    LastRow[size_t(bag)] = used > 0 ? (used + kColumns - 1) / kColumns - 1 : 0;
    FirstRow[size_t(bag)] = std::min(FirstRow[size_t(bag)], LastRow[size_t(bag)]);
  }
  ScrollBar->Position = FirstRow[size_t(Page)];
  ScrollBar->SetCount(LastRow[size_t(Page)] + 1);
  ScrollBar->PlaceThumb();
}

void Twb_ItemForm::ScrollChanged() {
  // FirstRow is kept for each bag, so a page returns to its own place when it is chosen again; the
  // clamp holds it within the range UpdatePages worked out.
  FirstRow[size_t(Page)] = std::clamp(ScrollBar->Position, 0, LastRow[size_t(Page)]);
}

// Moves the widgets but leaves the background picture alone; ShowLayout changes both. Any kind
// other than kPouchLayout is taken as plain, here as in PlacesOf.
void Twb_ItemForm::LayoutPage(int32_t kind) {
  Layout = kind == kPouchLayout ? kPouchLayout : kPlainLayout;
  const LayoutPlaces& places = PlacesOf(Layout);
  for (Twb_TabButton* tab : Tabs) tab->SetTop(places.tabTop);
  for (int32_t c = 0; c < kCells; ++c) {
    const ColRow cell = IndexToColRow(kColumns, uint32_t(c + 1));
    Cells[size_t(c)]->SetBounds(kGridLeft + kCellStep * int32_t(cell.column),
                                places.gridTop + kCellStep * int32_t(cell.row), ItemPicture::kSide,
                                ItemPicture::kSide);
  }
  for (int32_t e = 0; e < kEquipCells; ++e) {
    EquipCells[size_t(e)]->SetBounds(kEquipPlaces[e].left, kEquipPlaces[e].top - places.equipShift,
                                     ItemPicture::kSide, ItemPicture::kSide);
  }
  ScrollBar->SetBounds(kScrollLeft, places.scrollTop, kScrollWidth, kScrollHeight);
  // The bar counts rows and shows the first one: its position is the page's first row.
  ScrollBar->VisibleLines = 1;
  UpdatePages();
  PlacePouchWidgets();
}

void Twb_ItemForm::ShowLayout(int32_t kind) {
  Picture = FindKitPicture(PlacesOf(kind).background);
  LayoutPage(kind);
}

void Twb_ItemForm::ChooseLayout() {
  ShowLayout(HoldsItem(kWaistPouch) ? kPouchLayout : kPlainLayout);
}

void Twb_ItemForm::CheckPouchItem() {
  HoldsPouchCheckItem = HoldsItem(kPouchCheckItem);
}

void Twb_ItemForm::PlacePouchWidgets() {
  const LayoutPlaces& places = PlacesOf(Layout);
  for (TVorn_PocketImage* cell : PocketCells) cell->Visible = Layout == kPouchLayout;
  SortButton->SetBounds(kSortLeft, places.sortTop, kSortSide, kSortSide);
  PouchButton->SetBounds(places.pouchButtonLeft, places.pouchButtonTop, kPouchButtonSide,
                         kPouchButtonSide);
  PouchButton->Visible = HoldsItem(kPouchListItem);
}

void Twb_ItemForm::OpenPouchList() {
  const uint16_t scene = SceneNumber();
  // Asked again on the click, as the button's visibility dates from the last PlacePouchWidgets and
  // the item may have gone since.
  if (!HoldsItem(kPouchListItem)) return;
  if (scene == 1744 || scene == 1755) {
    RefuseWith("特殊场景不能使用此物品");
    return;
  }
  ShowServerList(255, 121, {});  // the bag's store-or-take menu
  // The hide is put off because this runs inside a click on one of the form's own buttons.
  if (MenuHandler) MenuHandler->HideLater(this);
}

// ---- Cells ----

int32_t Twb_ItemForm::CellSlot(int32_t cell) const {
  // Cells count from 0 within the rows in view: with a first row of 2, cell 3 is slot 2 * kColumns
  // + 3.
  return FirstRow[size_t(Page)] * kColumns + cell;
}

ItemPiece Twb_ItemForm::ReadCellItem(int32_t cell) const {
  const int32_t slot = CellSlot(cell);
  // A cell outside the grid or past the used part of the bag gives a default piece, so callers
  // need no range check of their own.
  if (!wb_Role1 || cell < 0 || cell >= kCells || slot >= wb_Role1->bagLen[size_t(Page)]) return {};
  const ItemSlot& piece = wb_Role1->bags[size_t(Page)][size_t(slot)];
  return {piece.id, piece.value, piece.variant, piece.state};
}

// Keeps a copy of the piece and not its slot, so later steps search the bag again for matching
// pieces. SelOffered and LastReadId, which the pin methods also read, are left as they were.
void Twb_ItemForm::SelectPiece(const ItemPiece& piece) {
  SelId = piece.id;
  SelValue = piece.value;
  SelCount = piece.count;
  SelPage = Page;
}

bool Twb_ItemForm::CanPinSelected() const {
  return CanPlaceOnShortcutBar(LastReadId);
}

void Twb_ItemForm::PinSelectedCount(bool ok, int32_t count) {
  if (!ok || !wb_Role1 || count <= 0) return;
  count = std::min(count, SelOffered);
  // The bag comes from the item's id, not from the open page, so pinning still works if the player
  // has turned to another tab meanwhile.
  const int32_t bag = ItemBagOf(SelId);
  if (bag < 1 || bag > kPages) return;
  const bool exact = Reach<ItemsPort>().SpecialGearKind(SelId) == 1;
  int32_t placed = 0;
  for (int32_t slot = 0; slot < wb_Role1->bagLen[size_t(bag)] && placed < count; ++slot) {
    const ItemSlot& piece = wb_Role1->bags[size_t(bag)][size_t(slot)];
    const uint8_t state = StateBits(piece);
    // A piece in state 4 may be pinned only from bag 3; in the other bags it must be free.
    if (piece.id != SelId || !(state == 0 || (bag == 3 && state == 4))) continue;
    if (exact && (piece.value != SelValue || piece.variant != SelCount)) continue;
    wb_Role1->PutInQuickSlot(bag, slot);
    ++placed;
  }
  wb_Role1->SaveShortcutPage();
  wb_Role1->LoadShortcutPage();
}

// ---- Rules ----

int32_t Twb_ItemForm::GetActionBlock(int32_t kind) const {
  // Gives a code for the first block found and 0 for none, so the order of the tests decides which
  // reason is reported: a role both on a horse and in a carriage gets 1. A kind other than 1 or 2
  // is not blocked.
  const ItemSideStates states = Reach<RolePort>().States();
  if (kind == 1) {
    if (states.onHorse) return 1;
    if (states.inCarriage) return 2;
    if (states.sailing) return 3;
    if (SceneKind() != 0 && SceneKind() != 1) return 4;
    return 0;
  }
  if (kind == 2) {
    if (Reach<SocietyPort>().ChildWithRole()) return 1;
    if (wb_Role1 && wb_Role1->HasRestrictedGoods()) return 5;
  }
  return 0;
}

bool Twb_ItemForm::CanDropHere(int32_t extra) const {
  // The extra pieces count as if already lying, and reaching the limit is refused: in a scene of
  // kind 1 whose number is not a multiple of 100, 78 lying plus 1 passes and 79 plus 1 does not.
  const int32_t lying = Reach<MenPort>().GroundItemCount() + extra;
  switch (SceneKind()) {
    case 0:
      return lying < 700;
    case 1:
      return lying < (SceneNumber() % 100 == 0 ? 360 : 80);
    default:
      return true;
  }
}

bool Twb_ItemForm::RefuseGroundDrop() const {
  // True means refused with the player already told, so the caller just stops. Only the first
  // reason that applies is shown.
  const ItemSideStates states = Reach<RolePort>().States();
  if (Reach<ScenePort>().IsJailMap(SceneNumber())) {
    RefuseWith("被关在监狱内的玩家，请维护狱中环境清洁，谢谢合作");
  } else if (states.inCarriage) {
    RefuseWith("为维护公共卫生，请勿乱丢东西");
  } else if (states.onShip) {
    RefuseWith("为维护公共卫生，请勿在船上乱丢东西");
  } else if (!CanDropHere(1)) {
    RefuseWith("地上物太多，暂时无法丢弃");
  } else if (Reach<HousingPort>().SpotKeptClear()) {
    RefuseWith("请留口饭给别人吧");
  } else {
    return false;
  }
  return true;
}

void Twb_ItemForm::CellDropped(Twb_GrBasic* source, Twb_GrBasic* target) {
  const auto* cell = dynamic_cast<const Twb_ItemImage*>(source);
  if (!cell || !wb_Role1) return;
  const int32_t slot = CellSlot(cell->Id);
  if (auto* equip = dynamic_cast<Twb_EquipImage*>(target)) {
    wb_Role1->EquipFromBag(equip->Id, Page, slot);
    return;
  }
  if (auto* pocket = dynamic_cast<TVorn_PocketImage*>(target)) {
    if (HoldsItem(kWaistPouch)) Reach<RolePort>().PutInPocket(pocket->Id, Page, slot);
    return;
  }
  // Any other widget ends the drop here, whether or not it is a shortcut slot, so a piece let go
  // over the interface does not fall to the ground.
  if (target) {
    const int32_t quick = Reach<ChatPort>().QuickSlotOf(target);
    if (quick >= 0 && CanPlaceOnShortcutBar(ReadCellItem(cell->Id).id)) {
      wb_Role1->SetQuickSlot(quick, Page, slot);
    }
    return;
  }
  // Released over the scene: a character takes nothing; the ground takes the piece.
  void* object = MenuHandler ? MenuHandler->MouseOverObject() : nullptr;
  if ((object && Reach<ScenePort>().SceneObjectKindOf(object) == SceneObjectKind::kMan) ||
      Reach<BattlePort>().BattleRunning()) {
    return;
  }
  // Asked this late because it shows a notice: widgets, characters and battles are sorted out
  // first, so only a real drop on the ground is refused aloud.
  if (RefuseGroundDrop()) return;
  if (Page == 2 && IsSummons(ReadCellItem(cell->Id).id)) return;
  if (wb_Role1->CanSendRequest()) Reach<ItemsPort>().DropBagItem(Page, slot);
}

void Twb_ItemForm::EquipDropped(Twb_GrBasic* source, Twb_GrBasic* target) {
  const auto* cell = dynamic_cast<const Twb_ItemImage*>(target);
  if (source && cell && cell->Locked && wb_Role1) wb_Role1->UnequipSlot(source->Id);
}

void Twb_ItemForm::PocketDropped(Twb_GrBasic* source, Twb_GrBasic* target) {
  const auto* cell = dynamic_cast<const Twb_ItemImage*>(target);
  if (source && cell && cell->Locked) Reach<RolePort>().TakeFromPocket(source->Id);
}

bool Twb_ItemForm::CheckTraining(int32_t grade) {
  // Tests first and then charges: jing and shen go down and the training cursor is loaded only
  // when no refusal was found. A call that returns true has already cost the player, so it cannot
  // serve as a mere query.
  if (grade < 0 || grade > 2 || !wb_Role1) return false;
  Twb_Role& role = *wb_Role1;
  const TrainingGrade& need = kTrainingGrades[grade];
  // The cost is a share of the maximum, rounded down: grade 1 with a jingMax of 505 needs 505 * 80
  // / 100 = 404.
  const int32_t jingAmount = role.jingMax * need.percent / 100;
  const int32_t shenAmount = role.shenMax * need.percent / 100;
  const ItemSideStates states = Reach<RolePort>().States();
  std::string refusal;
  if (role.studyPoints < need.points) {
    refusal = "学习点数不足";
  } else if (role.jing < jingAmount) {
    refusal = Numbered("「精」必须%d以上", jingAmount);
  } else if (role.shen < shenAmount) {
    refusal = Numbered("「神」必须%d以上", shenAmount);
  } else if (role.literacy < need.reading) {
    refusal = Numbered("读书识字必须%d级以上", need.reading);
  } else if (int64_t{role.combatExp} < int64_t{need.experience} * 10000) {
    refusal = Numbered("实战经验必须%d万以上", need.experience);
  } else if (const std::string block = Reach<ChatPort>().TrainingBlock(); !block.empty()) {
    refusal = block + "不能修练";
  } else if (Reach<BattlePort>().BattleRunning() || states.lowStates != 0 || states.inCarriage) {
    refusal = "目前状态无法修练";
  }
  if (!refusal.empty()) {
    RefuseWith(refusal);
    return false;
  }
  // Neither value can go below zero, since the tests above have shown each to be at least its
  // amount; the cast only narrows the int result back.
  role.jing = uint16_t(role.jing - jingAmount);
  role.shen = uint16_t(role.shen - shenAmount);
  if (Cursor) Cursor->LoadCursorFile(0, kTrainingCursorSlot, kTrainingCursor);
  return true;
}

// ---- Drawing ----

void Twb_ItemForm::Paint() {
  const Point at = ScreenPos();
  DrawKitPicture(Picture, at.x, at.y, true);
  Reach<SkillsPort>().DrawFiguresPanel(at.x, at.y, PouchButton->Visible, Layout);
  if (PouchHover && PouchButton->Visible) {
    static constexpr char kCaption[] = "百纳袋";
    // Counts bytes, not characters: sizeof without the closing zero, at 8 pixels a byte, plus 4
    // pixels for the margins.
    const int32_t width = int32_t(sizeof kCaption - 1) * 8 + 4;
    const int32_t x = at.x + PouchButton->Left, y = at.y + PouchButton->Top + PouchButton->Height;
    FillKitRect(Rect{x, y, x + width, y + 19}, 0xFFE0);
    DrawKitText(0, x + 2, y + 2, 1, kCaption, 15, width, 0, 0, 0);
  }
  // Repeated on each paint, so the list button comes and goes with its item without a notice from
  // the bag. The caption above goes by the visibility set the time before.
  PlacePouchWidgets();
}

void Twb_ItemForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  if (TwoPageScene(SceneNumber()) && Page > 2) SelectPage(1);
  // Read before the base class draws, so the cells show the rows at which the bar now stands.
  ScrollChanged();
  Twb_Form::Draw(handler);
}

void HideItemForm() {
  if (ItemForm && MenuHandler) MenuHandler->ShowForm(ItemForm.operator->(), false);
}
