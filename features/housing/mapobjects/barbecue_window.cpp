/*
 * Runs the window for grilling food at a campfire: a scrolling grid of food from the bag, ten
 * places round the fire, and the fire itself. Opening ties the window to one campfire by id and
 * slot, and ServedCampfire checks that pair again at each use. Dropping a food cell on a place or
 * on the fire only sends a request and marks the entry as sent; clicking a grilled piece likewise
 * only sends a request. The grill itself changes through SetGrillList, AddToGrill and
 * RemoveFromGrill, which keep GrillIds and GrillNames in step, index for index.
 */
#include "features/housing/mapobjects/barbecue_window.h"

#include <algorithm>

#include "base/byte_order.h"
#include "base/file_log.h"
#include "base/item_table.h"
#include "base/port.h"
#include "gfx/back_surface.h"
#include "gfx/surface_copy.h"
#include "net/requests_recreation.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_scroll.h"
#include "windows/chat/lists/panel_values.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/services/placed_objects.h"

namespace {

constexpr uint8_t kCloseBarbecue = 19, kTakeOffGrill = 21;
constexpr uint32_t kBarbecueInfoDelayMs = 400;
constexpr uint8_t kGrilledInfoByte = 200;
constexpr uint8_t kFreeState = 0, kStoredState = 128, kShownStateLimit = 16;
constexpr int32_t kGrillIconInset = 3, kGrilledInfoDx = -10, kGrilledInfoDy = -144;
// The grill places' corners in the window, clockwise round the fire from the upper left.
constexpr std::array<Point, TVorn_Barbecue::kGrillPlaces> kBarbecuePlaces = {{
    {132, 92}, {192, 92}, {237, 136}, {253, 186}, {237, 235},
    {192, 280}, {132, 280}, {87, 235}, {70, 186}, {87, 136},
}};
// The middle of the fire on the screen, which takes food as the places do.
constexpr Rect kFireDrop{241, 186, 347, 329};
// The food list's area in the window: the pop-up of a grilled piece stays open over it.
constexpr Rect kFoodListArea{297, 127, 501, 295};
// Where the campfire is drawn on the screen: the big fire higher than the smaller ones, the
// grill 20 pixels left of and 30 above the fire, as on the map.
constexpr Point kBigFireAt{250, 210}, kSmallFireAt{250, 258}, kGrillAt{230, 180};
constexpr uint8_t kFireOut = 255, kLastFireSize = 2, kLastGrill = 5;

// The right and bottom edges lie outside, so rectangles that share an edge never both hold a
// point: kFireDrop takes x from 241 to 346.
bool Holds(const Rect& r, int32_t x, int32_t y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

void SendBarbecueCommand(uint8_t sub, const std::string& data) {
  if (RecreationRequests* sender = RecreationSender()) sender->SendGameTableCommand(sub, data);
}

// The window's campfire in its slot; nothing once the slot is empty or has passed to another
// object.
const PlacedObject* ServedCampfire(const TVorn_Barbecue& window) {
  const PlacedObject* object =
      ItemNpcManager ? ItemNpcManager->GetItemNpc(window.CampfireSlot) : nullptr;
  // A slot number alone is not enough, since another object may have taken the slot; kind and id
  // must both still match.
  const bool same =
      object && object->kind == PlacedKind::kCampfire && object->id == window.CampfireId;
  return same ? object : nullptr;
}

void DrawCampfireFrame(const Twb_Mem8bit& picture, const Rect& frame, Point at) {
  if (BackSurface) CopyToSurface(ViewOf(picture), frame, *BackSurface, at.x, at.y, true);
}

}  // namespace

// ---- The food cells ----

TVorn_BarbeImage::TVorn_BarbeImage(TVorn_Barbecue& window, int32_t column, int32_t row)
    : Twb_ItemTipCell(&window), Column(column), Row(row), window_(window) {
  SetBounds(300 + 40 * column, 130 + 40 * row, 36, 36);
  Visible = true;
  Enabled = true;
  OnDrop = [](Twb_GrBasic*, Twb_GrBasic*) {};  // the release does the work
}

int32_t TVorn_BarbeImage::FoodIndex() const {
  // Cells stay put while the rows scroll beneath them. If a row held five cells, the cell at row
  // 1, column 3 with FirstShownRow 2 would show entry (2 + 1) * 5 + 3 = 18.
  return (window_.FirstShownRow + Row) * TVorn_Barbecue::kColumns + Column;
}

void TVorn_BarbeImage::Paint() {
  // A cell being dragged keeps its picture and lock state; the reset below would otherwise take
  // them away in the middle of the drag.
  if (Dragging) return;
  const int32_t food = FoodIndex();
  // Each repaint starts from a locked, empty cell. One whose entry is not shown or not free
  // returns in that state, and MouseUp then ignores it.
  Locked = true;
  Picture = 0;
  const int32_t bag = window_.SelectedBag;
  if (!window_.IsFoodShown(bag, food) || !window_.IsFoodFree(bag, food)) return;
  const TVorn_Barbecue::FoodEntry& entry = window_.Food[size_t(food)];
  DrawPiece(entry.Item, entry.Value, entry.Extra, kBarbecueInfoDelayMs);
}

void TVorn_BarbeImage::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Twb_Image::MouseDown(shift, x, y);
  Hovering = false;
}

void TVorn_BarbeImage::MouseUp(TShiftState shift, int32_t x, int32_t y) {
  Twb_Image::MouseUp(shift, x, y);
  if (Locked) return;
  window_.FoodDropped(FoodIndex(), x, y);
}

// ---- The window ----

void ShowBarbecue(const std::vector<uint16_t>& items) {
  // A window that is already open only gets the new grill list; its campfire, food list and scroll
  // position stay as they are.
  if (Barbecue) return Barbecue->SetGrillList(items);
  RegisteredForm(Barbecue).Open(items);
}

void CloseBarbecueWithoutCampfire() {
  if (Barbecue && !ServedCampfire(*Barbecue)) Barbecue->Close();
}

TVorn_Barbecue::TVorn_Barbecue() {
  SetBounds(110, 50, 599, 422);
  Visible = true;
  Enabled = true;
  GrillPlaces = kBarbecuePlaces;
  background_ = FindKitPicture("merc02");
  listBackdrop_ = FindKitPicture("merc08");
  listFrame_ = FindKitPicture("itmscrl");
  placeFrame_ = FindKitPicture("itmcell");
  for (int32_t row = 0; row < kRows; ++row) {
    for (int32_t column = 0; column < kColumns; ++column) new TVorn_BarbeImage(*this, column, row);
  }
  ScrollBar = MakeBagGridScrollBar(this, 501, 128, [this] { FoodScrolled(); });
  auto* close = new Twb_CloseButton(this);
  close->SetBounds(555, 28, 16, 16);
  close->Picture = FindKitPicture("cls002");
  close->Visible = close->Enabled = true;
  close->OnClick = [this] { Close(); };
}

// The remembered object must be read before it is cleared, and its id is needed to find the slot.
// The food list comes before the scroll bar, whose range is worked out from FoodCount.
void TVorn_Barbecue::Open(const std::vector<uint16_t>& items) {
  SetGrillList(items);
  CampfireId = Panel().rememberedObject;
  CampfireSlot =
      ItemNpcManager ? ItemNpcManager->FindItemNpc(CampfireId, PlacedKind::kCampfire) : -1;
  Panel().rememberedObject = 0;
  RebuildFoodList();
  RefreshFoodScroll();
  ShowModalForm(this);
}

void TVorn_Barbecue::Close() {
  Panel().lastItem = 0;  // the next grilled piece is announced again
  // Sent on every close, including the one from CloseBarbecueWithoutCampfire when the campfire is
  // already gone.
  SendBarbecueCommand(kCloseBarbecue, {});
  GrillIds.clear();
  GrillNames.clear();
  DropForm(Barbecue);
}

void TVorn_Barbecue::SetGrillList(const std::vector<uint16_t>& items) {
  GrillIds.clear();
  GrillNames.clear();
  for (uint16_t item : items) AppendToGrill(item);
}

void TVorn_Barbecue::AddToGrill(uint16_t item) {
  AppendToGrill(item);
  // Reads the bag afresh, which also replaces the kFoodSent marks with the state each bag slot has
  // now.
  RebuildFoodList();
}

void TVorn_Barbecue::AppendToGrill(uint16_t item) {
  // There is no place to draw or click an eleventh piece: PlaceRect would index past GrillPlaces.
  // Neither list grows, so they stay the same length.
  if (GrillIds.size() >= size_t(kGrillPlaces)) {
    WriteErrorLog("barbecue: a piece past the tenth on the grill dropped");
    return;
  }
  GrillIds.push_back(item);
  GrillNames.push_back(ItemName(item));
}

// Removes only the first of equal pieces: 5, 7, 5 without 5 becomes 7, 5, and the later pieces
// move up one place.
void TVorn_Barbecue::RemoveFromGrill(uint16_t item) {
  const auto at = std::find(GrillIds.begin(), GrillIds.end(), item);
  if (at == GrillIds.end()) return;
  // The name goes first because erasing from GrillIds would invalidate the iterator that its
  // position is worked out from.
  GrillNames.erase(GrillNames.begin() + (at - GrillIds.begin()));
  GrillIds.erase(at);
}

void TVorn_Barbecue::RebuildFoodList() {
  // Entries past FoodCount are left with item 0, which IsFoodShown rejects, so cells beyond the
  // last piece stay empty.
  Food.fill({});
  FoodCount = 0;
  if (!wb_Role1) return;
  // The role's own count is capped at the slots the bag array is read for.
  const int32_t used = std::min(wb_Role1->bagLen[kFoodBag], Twb_Role::kBagSlots);
  for (int32_t slot = 0; slot < used; ++slot) {
    const ItemSlot& piece = wb_Role1->bags[kFoodBag][size_t(slot)];
    if (piece.id == 0 || !TVorn_ItemNpcManager::IsGrillable(piece.id)) continue;
    if (FoodCount == kFoodEntries) {
      WriteErrorLog("barbecue: bag 4 holds more food than the list shows");
      break;
    }
    // Pieces in other states still take up an entry but are marked unavailable, so their cells
    // stay empty and locked.
    const bool free = piece.state == kFreeState || piece.state == kStoredState;
    Food[FoodCount++] = {piece.id, piece.value, piece.variant, piece.state,
                         free ? kFoodFree : kFoodUnavailable};
  }
}

void TVorn_Barbecue::RefreshFoodScroll() {
  // Rounds the rows up and subtracts one, so that the last row can be scrolled to the top. With
  // five columns, 12 pieces fill 3 rows and the highest first row is 2; an empty list gives -1,
  // raised to 0.
  HighestFirstRow = std::max((FoodCount + kColumns - 1) / kColumns - 1, 0);
  ScrollBar->SetMax(HighestFirstRow);
  ScrollBar->SetPosition(FirstShownRow);
}

void TVorn_Barbecue::FoodScrolled() {
  FirstShownRow = ScrollBar->Position;
}

Rect TVorn_Barbecue::PlaceRect(int32_t n) const {
  // Places count from 1 here, so n must lie between 1 and kGrillPlaces. With the window at 110,50,
  // place 1 starts at 242,142.
  const Point& place = GrillPlaces[size_t(n - 1)];
  return {Left + place.x, Top + place.y, Left + place.x + kPlaceSide, Top + place.y + kPlaceSide};
}

int32_t TVorn_Barbecue::GrillSlotAt(int32_t x, int32_t y) const {
  for (int32_t n = 1; n <= kGrillPlaces; ++n)
    if (Holds(PlaceRect(n), x, y)) return n;
  return -1;
}

const TVorn_Barbecue::FoodEntry* TVorn_Barbecue::FoodAt(int32_t food) const {
  // The null result matters for cells scrolled past the end of the array, whose index can reach
  // kFoodEntries or more.
  return food >= 0 && food < kFoodEntries ? &Food[size_t(food)] : nullptr;
}

bool TVorn_Barbecue::IsFoodShown(int32_t bag, int32_t food) const {
  const FoodEntry* entry = FoodAt(food);
  // The top bit is masked off before the comparison: state 128 counts as 0 and is shown, while 144
  // counts as 16 and is not.
  return bag == kFoodBag && entry && entry->Item != 0 && (entry->State & 0x7F) < kShownStateLimit;
}

bool TVorn_Barbecue::IsFoodFree(int32_t bag, int32_t food) const {
  const FoodEntry* entry = FoodAt(food);
  return bag == kFoodBag && entry && entry->Mode == kFoodFree;
}

void TVorn_Barbecue::PutOnGrill(int32_t food) {
  const PlacedObject* campfire = ServedCampfire(*this);
  // Everything is checked before the entry is marked, so a full grill or a vanished campfire
  // leaves the piece free to be dropped again.
  if (GrillIds.size() >= size_t(kGrillPlaces) || !FoodAt(food) || !campfire) return;
  FoodEntry& entry = Food[size_t(food)];
  // Marked before any answer arrives: the cell no longer counts as free and stays locked from its
  // next repaint, which keeps the same piece from being dragged a second time until the food list
  // is rebuilt.
  entry.Mode = kFoodSent;
  TVorn_ItemNpcManager::SendGrill(campfire->id, entry.Item, entry.Value, entry.Extra);
}

void TVorn_Barbecue::FoodDropped(int32_t food, int32_t x, int32_t y) {
  // The place hit is only a test and is not passed on; a piece dropped on any place or on the fire
  // is sent alike.
  if (GrillSlotAt(x, y) == -1 && !Holds(kFireDrop, x, y)) return;
  PutOnGrill(food);
}

void TVorn_Barbecue::MouseDown(TShiftState, int32_t x, int32_t y) {
  ClickedPlace = -1;
  for (int32_t i = 0; i < int32_t(GrillIds.size()); ++i) {
    if (!Holds(PlaceRect(i + 1), x, y)) continue;
    ClickedPlace = i;
    // Forgetting the hovered place makes Draw show the piece's information again if the mouse is
    // still over it.
    HoveredPlace = -1;
    break;
  }
  if (ClickedPlace < 0 || !wb_Role1) return;
  const uint16_t item = GrillIds[size_t(ClickedPlace)];
  uint16_t index = 0;
  const ItemDef& def = GetItemDef(item, index);
  // A piece that exactly fills the capacity is allowed: with a capacity of 100 and 95 carried, a
  // weight of 5 passes and 6 brings the notice.
  if (CarryCapacityOf(*wb_Role1) < wb_Role1->GetItemsWeight() + def.Weight()) {
    Reach<ChatPort>().AddNotice("负重不足", 0);
    return;
  }
  if (!IsBag3Kind(def.Kind())) return;  // other pieces stay on the grill
  std::string data;
  AppendLe32(data, uint32_t(CampfireId));
  AppendLe16(data, item);
  // The data is six bytes, the campfire's id in four and the item in two, low byte first. The
  // piece stays in GrillIds until RemoveFromGrill or a new list takes it out.
  SendBarbecueCommand(kTakeOffGrill, data);
}

void TVorn_Barbecue::Paint() {
  DrawKitPicture(background_, Left, Top, true);
  DrawFire();
  DrawKitPictureRect(listBackdrop_, Left + 297, Top + 127, Rect{188, 32, 392, 200}, true);
  DrawKitPicture(listFrame_, Left + 500, Top + 127, true);
  for (const Point& place : GrillPlaces)
    DrawKitPicture(placeFrame_, Left + place.x, Top + place.y, true);
}

void TVorn_Barbecue::DrawFire() const {
  const PlacedObject* campfire = ServedCampfire(*this);
  if (!campfire) return;
  const uint8_t fire = campfire->value, grill = campfire->subKind;
  // Fire values 0 to 2 pick the picture directly, 0 being the big fire; larger values draw no
  // fire. ItemNpcManager needs no check, since ServedCampfire found the object through it.
  if (fire <= kLastFireSize) {
    DrawCampfireFrame(ItemNpcManager->Picture(PlacedPictures::kFire + fire), campfire->rectA,
                      fire == 0 ? kBigFireAt : kSmallFireAt);
  }
  // Grill values count from 1, so 1 to 5 use the first to fifth grill picture and 0 means no grill
  // is drawn.
  if (grill >= 1 && grill <= kLastGrill) {
    DrawCampfireFrame(ItemNpcManager->Picture(PlacedPictures::kGrill + grill - 1), campfire->rectB,
                      kGrillAt);
  }
}

void TVorn_Barbecue::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  bool overPlace = false;
  for (int32_t i = 0; i < int32_t(GrillIds.size()); ++i) {
    const Rect place = PlaceRect(i + 1);
    if (Holds(place, handler.MouseX, handler.MouseY)) {
      overPlace = true;
      // Information is requested only when the mouse reaches a different place, not on each draw
      // while it rests on one.
      if (i != HoveredPlace) {
        Reach<ItemsPort>().ShowItemInfo(GrillIds[size_t(i)], 0, -1, place.left + kGrilledInfoDx,
                                        place.top + kGrilledInfoDy, kGrilledInfoByte);
        HoveredPlace = i;
      }
    }
    uint16_t index = 0;
    DrawKitItemIcon(place.left + kGrillIconInset, place.top + kGrillIconInset,
                    GetItemDef(GrillIds[size_t(i)], index).Picture(), true);
  }
  const Rect list{Left + kFoodListArea.left, Top + kFoodListArea.top, Left + kFoodListArea.right,
                  Top + kFoodListArea.bottom};
  // Over the food list the pop-up is left alone; elsewhere off the grilled pieces it is closed,
  // and the hovered place is forgotten so that returning to the same piece shows it again.
  if (!overPlace && handler.Popup && !Holds(list, handler.MouseX, handler.MouseY)) {
    HoveredPlace = -1;
    handler.SetPopup(nullptr);
  }
  // The children come last, so the food cells and buttons lie over the background and the backdrop
  // that Paint draws.
  DrawChildren(handler);
}
