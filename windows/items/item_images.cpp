/*
 * Item cells read their piece afresh from the own role on each paint and press, so a change in the
 * role shows at the next frame. The shared base draws the piece, or gives its picture to the
 * cursor during a drag, and asks for the pop-up once the pointer has rested. Subclasses supply the
 * piece and the click actions: a press tries the chat link first and the summons second, while
 * double clicks lead to the action menu, the role or a number prompt. Without a role, or without
 * the inventory window for a bag cell, the piece read is empty and the cell stays locked.
 */
#include "windows/items/item_images.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/byte_order.h"
#include "base/id_ranges.h"
#include "base/item_table.h"
#include "base/now_time.h"
#include "ui/kit_draw.h"
#include "ui/kit_records.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/net_port.h"
#include "ui/ports/role_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "windows/items/item_form.h"
#include "windows/items/scene_numbers.h"
#include "windows/items/use/item_use.h"
#include "world/ports/board_games_port.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"

namespace {

constexpr uint16_t kSummonsFirst = 23045, kSummonsLast = 23046;
constexpr uint16_t kMazeMapItem = 41004;
// The pick cursor of the summons items.
constexpr int32_t kSummonsCursorSlot = 101;
constexpr const char kSummonsCursor[] = "cursor\\cur24_02.ani";
// The quick-use slot the cursor remembers: none.
constexpr uint8_t kNoQuickSlot = 255;
// A bag piece's count byte that means "no target stored yet".
constexpr uint8_t kNoTargetCount = 200;

// Gear that never goes into a chat line as a link.
constexpr IdRange kUnlinkedIds[] = {{15901, 15906}, {37186, 37191}, {37309, 37313}};
// Scenes in which the quick-use count is not asked.
constexpr IdRange kNoCountPromptScenes[] = {{1741, 1743}, {1750, 1751}, {6457, 6457}};
// Pieces that always offer one to the action menu.
constexpr IdRange kSingleOfferIds[] = {{11179, 11184}, {12180, 12185}, {13104, 13109},
                                       {14094, 14099}, {15118, 15123}, {15901, 15906},
                                       {18119, 18124}};

constexpr const char* kEquipSlotNames[] = {"",     "头盔", "颈",   "衣服", "披风",
                                           "左手", "右手", "护腕", "戒子", "靴子"};
constexpr uint16_t kSlotNameColour = 0xF800, kSlotNameOutline = 0xFFFF;
constexpr int32_t kSlotNameX = 2, kSlotNameY = 8, kSlotNameStep = 15, kSlotNameWidth = 100;

// Gives nullptr for a missing widget, a missing parent or a parent of another type, so callers
// test the result before using it.
Twb_ItemForm* OwningForm(const Twb_GrBasic* widget) {
  return widget ? dynamic_cast<Twb_ItemForm*>(widget->Parent) : nullptr;
}

// Leaves the hiding to the menu handler, because the callers are still inside a mouse event of a
// child of that window.
void HideParentLater(const Twb_GrBasic& widget) {
  if (widget.Parent && MenuHandler) MenuHandler->HideLater(widget.Parent);
}

}  // namespace

const char* EquipSlotName(int32_t slot) {
  // Entry 0 of the table is blank, so a slot number indexes it directly.
  return slot >= 1 && slot <= 9 ? kEquipSlotNames[slot] : "";
}

// ---- What the four pictures share ----

ItemPicture::ItemPicture(Twb_GrBasic* parent, int32_t slot) : Twb_Image(parent) {
  Id = slot;
  Width = Height = kSide;
  Visible = true;
  Enabled = true;
  Locked = true;
}

void ItemPicture::MouseEnter() {
  Twb_Image::MouseEnter();
  // A second enter during a running wait does not restart the clock.
  if (HintPending) return;
  HintSince = wb_NowTime;
  HintPending = true;
}

void ItemPicture::MouseLeave() {
  Twb_Image::MouseLeave();
  HintPending = false;
  if (MenuHandler) MenuHandler->SetPopup(nullptr);
}

void ItemPicture::Paint() {
  const Point at = ScreenPos();
  const ItemPiece piece = ReadPiece();
  // Lock and picture are reset before each read, so a cell whose item has gone cannot keep the old
  // picture or be dragged.
  Locked = true;
  Picture = 0;
  if (piece.id != 0 && Shows(piece)) {
    Locked = false;
    uint16_t index = 0;
    Picture = GetItemDef(piece.id, index).Picture();
    // During a drag the picture travels with the cursor and the cell itself stays bare.
    if (Dragging) {
      SetKitCursorIcon(Picture);
    } else {
      DrawKitItemIcon(at.x, at.y, Picture, true);
    }
  }
  PaintOver(piece);
  // The flag is cleared before the call, so the pop-up opens once per entry: not yet at 400 ms,
  // but at 401. The -1 stands for no price given.
  if (!Locked && HintPending && wb_NowTime - HintSince > kHintDelayMs) {
    HintPending = false;
    Reach<ItemsPort>().ShowItemInfo(piece.id, piece.value, -1, at.x, at.y, piece.count);
  }
}

// True means the press is used up, which includes the refused kinds: they get a notice, and the
// caller must not go on to other actions.
bool ItemPicture::InsertItemLink(TShiftState shift, const ItemPiece& piece) {
  if (!(shift & kCtrlKey) || !Reach<ChatPort>().ChatTakesItemLink()) return false;
  if (Reach<ItemsPort>().SpecialGearKind(piece.id) == 3 || InRanges(kUnlinkedIds, piece.id)) {
    Reach<ChatPort>().AddNotice("此类物品无法使用此功能", 0);
    return true;
  }
  // The link is six bytes: a zero, the id and the value with their low bytes first, then the
  // count. Id 41004 (0xA02C) is stored as 2C A0.
  char link[6] = {0};
  StoreLe16(link + 1, piece.id);
  StoreLe16(link + 3, piece.value);
  link[5] = char(piece.count);
  // The length is passed explicitly, since the leading zero byte would otherwise end the string at
  // once.
  Reach<ChatPort>().InsertChatItemLink(std::string(link, sizeof link));
  return true;
}

// The caller decides what counts as a stored target, because bag and equipment cells mark it
// differently. The result is true for both summons ids, even when a notice is all that happens.
bool ItemPicture::Summon(const ItemPiece& piece, bool stored) {
  if (piece.id < kSummonsFirst || piece.id > kSummonsLast) return false;
  if (stored) {
    // Seven bytes: the two request bytes, id, value, count. Id 23045 (0x5A05) goes out as 05 5A.
    char request[7] = {char(0x9B), 0x35};
    StoreLe16(request + 2, piece.id);
    StoreLe16(request + 4, piece.value);
    request[6] = char(piece.count);
    Reach<NetPort>().SendRaw(std::string(request, sizeof request));
    Reach<ChatPort>().AddNotice("要求召唤询问讯息已送出", 2);
    return true;
  }
  // Just the bag cell can start choosing a target; a cell of another class gets the notice
  // instead.
  if (dynamic_cast<Twb_ItemImage*>(this)) {
    if (Cursor) {
      Cursor->LoadCursorFile(0, kSummonsCursorSlot, kSummonsCursor);
      Cursor->ItemNumber = piece.id;
    }
    Reach<ChatPort>().BeginSummonsPick(piece.id);
    Reach<ChatPort>().AddNotice("请选择要赠与的对象", 2);
  } else {
    Reach<ChatPort>().AddNotice("尚未指定召唤对象", 0);
  }
  return true;
}

// ---- Twb_ItemImage ----

ItemPiece Twb_ItemImage::ReadPiece() const {
  const Twb_ItemForm* form = OwningForm(this);
  return form ? form->ReadCellItem(Id) : ItemPiece{};
}

bool Twb_ItemImage::Shows(const ItemPiece&) const {
  const Twb_ItemForm* form = OwningForm(this);
  return form && wb_Role1 && wb_Role1->IsSlotItemActive(form->Page, form->CellSlot(Id));
}

void Twb_ItemImage::DblClick() {
  Twb_ItemForm* form = OwningForm(this);
  const ItemSideStates states = Reach<RolePort>().States();
  const Twb_GrBasic* bar = Reach<ChatPort>().Window(GameWindow::kControlBar);
  // A hidden control bar blocks the menu, but a bar that does not exist does not.
  if (!form || !wb_Role1 || states.inCarriage || states.sailing || (bar && !bar->Visible)) return;
  const ItemPiece piece = ReadPiece();
  if (piece.id == 0) return;
  // The selection is set before the menu opens, because the menu works on it.
  form->SelectPiece(piece);
  form->LastReadId = piece.id;
  LastId = piece.id;
  int32_t offered = 0;
  const int32_t gear = Reach<ItemsPort>().SpecialGearKind(piece.id);
  // The listed ids offer one piece however many are held. Gear of kinds 1 and 2 is counted by id,
  // value and count byte together, the rest by id alone.
  if (InRanges(kSingleOfferIds, piece.id)) {
    offered = 1;
  } else if (gear == 1 || gear == 2) {
    offered = wb_Role1->CountFreeItemByIdValue(piece.id, piece.value, piece.count);
  } else {
    offered = wb_Role1->CountFreeItemById(piece.id);
  }
  form->SelOffered = offered;
  char range[32];
  std::snprintf(range, sizeof range, "(1..%d)", int(offered));
  // The item name and the range, such as "(1..12)", travel in one string with "#@#" between them.
  Reach<ItemsPort>().OpenItemActionMenu(ItemName(piece.id) + "#@#" + range);
}

void Twb_ItemImage::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Twb_Image::MouseDown(shift, x, y);
  HintPending = false;
  if (Cursor) Cursor->QuickSlot = kNoQuickSlot;
  const ItemPiece piece = ReadPiece();
  if (piece.id == 0 || InsertItemLink(shift, piece)) return;
  // Value 0 together with count 200 is a piece without a target; any other pair is sent as a
  // stored one.
  if (Summon(piece, piece.value != 0 || piece.count != kNoTargetCount)) {
    HideParentLater(*this);
    return;
  }
  if (piece.id == kMazeMapItem) {
    Reach<ChatPort>().ShowMazeMap();
    HideParentLater(*this);
  }
}

void Twb_ItemImage::RightMouseDown(TShiftState, int32_t, int32_t) {
  RightPressItemCell(*this);
}

// ---- Twb_EquipImage ----

ItemPiece Twb_EquipImage::ReadPiece() const {
  // Equipment slots count from 1, so 0 is refused along with numbers past the last slot.
  if (!wb_Role1 || Id < 1 || Id > Twb_Role::kEquipSlots) return {};
  const EquipSlot& worn = wb_Role1->equip[size_t(Id)];
  return {worn.id, worn.value, worn.variant, worn.pending};
}

void Twb_EquipImage::PaintOver(const ItemPiece& piece) {
  if (piece.id != 0 || !MenuHandler) return;
  const Point at = ScreenPos();
  // The pointer is taken relative to the cell and must lie within 0..39 both ways, an area 4
  // pixels wider and higher than the picture.
  const int32_t x = MenuHandler->MouseX - at.x, y = MenuHandler->MouseY - at.y;
  if (x < 0 || x >= kNameArea || y < 0 || y >= kNameArea) return;
  DrawKitText(0, at.x + kSlotNameX, at.y + kSlotNameY, 1, EquipSlotName(Id), kSlotNameStep,
              kSlotNameWidth, kSlotNameOutline, kSlotNameColour, 1);
}

void Twb_EquipImage::DblClick() {
  if (wb_Role1) wb_Role1->UnequipSlot(Id);
}

void Twb_EquipImage::RightMouseDown(TShiftState, int32_t, int32_t) {
  if (wb_Role1) wb_Role1->UnequipSlot(Id);
}

void Twb_EquipImage::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Twb_Image::MouseDown(shift, x, y);
  HintPending = false;
  const ItemPiece piece = ReadPiece();
  if (piece.id == 0 || InsertItemLink(shift, piece)) return;
  // With value 0, a worn piece counts as stored when its count is 1. The window closes after a
  // sent request and stays open when there was just a notice.
  const bool stored = piece.value != 0 || piece.count == 1;
  if (Summon(piece, stored) && stored) HideParentLater(*this);
}

// ---- Twb_ShortCutImage ----

ItemPiece Twb_ShortCutImage::ReadPiece() const {
  if (!wb_Role1 || Id < 0 || Id >= kQuickSlotCount) return {};
  const QuickSlot& slot = wb_Role1->quickSlots[size_t(Id)];
  return {slot.id, slot.value, slot.variant, 0};
}

void Twb_ShortCutImage::DblClick() {
  const ItemPiece piece = ReadPiece();
  if (!wb_Role1 || piece.id == 0 || InRanges(kNoCountPromptScenes, SceneNumber()) ||
      Reach<BoardGamesPort>().SharkRaceShown() || !TextInputForm) {
    return;
  }
  if (ItemForm) ItemForm->SelectPiece(piece);
  // Kind 1 gear is counted by its exact id, value and count byte, the rest by id.
  const int32_t most = Reach<ItemsPort>().SpecialGearKind(piece.id) == 1
                           ? wb_Role1->CountFreeItemByIdValue(piece.id, piece.value, piece.count)
                           : wb_Role1->CountItemById(piece.id);
  char range[32];
  std::snprintf(range, sizeof range, "(1..%d)", int(most));
  const uint16_t id = piece.id;
  // The answer comes after this method has returned, so id and limit are captured by value and the
  // role is tested again.
  TextInputForm->AskNumber("请输入要放置「" + ItemName(id) + "」的物品到装备栏的数量" + range, most,
                           [id, most](bool confirmed, int32_t number) {
                             if (!confirmed || number <= 0 || !wb_Role1) return;
                             // A number above the limit is cut to it: 12 entered with 5 held sets
                             // 5.
                             wb_Role1->SetQuickSlotCount(id, uint8_t(std::min(number, most)));
                           });
}

void Twb_ShortCutImage::RightMouseDown(TShiftState, int32_t, int32_t) {
  Reach<ItemsPort>().UseQuickSlot(Id);
}

// ---- TVorn_PocketImage ----

ItemPiece TVorn_PocketImage::ReadPiece() const {
  if (!wb_Role1 || Id < 0 || Id >= int32_t(wb_Role1->pocket.size())) return {};
  const PocketEntry& entry = wb_Role1->pocket[size_t(Id)];
  return {entry.id, entry.value, entry.variant, entry.state};
}

void TVorn_PocketImage::DblClick() {
  Reach<RolePort>().TakeFromPocket(Id);
}
