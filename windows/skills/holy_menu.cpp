/*
 * Drives two pop-up windows and the grid helpers the upgrade window is built from. A click in the
 * menu is turned into a line index and handed to the events port, whose answer decides whether the
 * menu stays open. In the upgrade window, the bag list is filled from the own role's bags for the
 * current map, and each drop check both judges a piece and records it. Confirm sends those
 * recorded pieces rather than reading the grids, so the records and the slot cells must change
 * together. Each window lives in a global holder: the open functions do nothing while it is
 * filled, and Close drops the form through it.
 */
#include "windows/skills/holy_menu.h"

#include "net/msg_sender.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "windows/items/compose/holy_zone.h"
#include "windows/items/picture_button.h"
#include "world/men/man_manager.h"
#include "world/ports/events_port.h"
#include "world/role/own_role.h"

namespace {

// LineAt and Draw build a std::string from each entry, so there must be kLines of them and none
// may be null. Their byte length, not their character count, sets the width of a line.
constexpr const char* kMenuLines[Ttal_ZoneCompound_Pop::kLines] = {
    "1. 制作武器装备", "2. 升级装备", "3. 圣兽升级", "4. 圣兽养成", "5. 属性提升"};

bool IsZoneNecklace(uint16_t id) {
  return id >= 24034 && id <= 24038;
}
bool IsZoneStone(uint16_t id) {
  return id >= 44037 && id <= 44041;
}

// Five bytes, low byte first: id 24034 (0x5DE2) goes out as 226, 93, followed by the two value
// bytes and the count.
void AppendPiece(std::string& message, const SlotPiece& piece) {
  message += char(piece.id & 0xFF);
  message += char(piece.id >> 8);
  message += char(piece.value & 0xFF);
  message += char(piece.value >> 8);
  message += char(piece.count);
}

}  // namespace

// ---- Shared pieces of the item windows ----

void PutBagItems(TVorn_Grid& grid, int32_t section, int32_t bag,
                 bool (*keep)(uint16_t id, int32_t map)) {
  // The test is a plain function pointer and cannot capture anything, so the map is read once here
  // and passed to it for each used slot.
  if (!wb_Role1) return;
  const int32_t map = OwnManMap();
  for (int32_t k = 0; k < wb_Role1->bagLen[size_t(bag)]; ++k) {
    const ItemSlot& slot = wb_Role1->bags[size_t(bag)][size_t(k)];
    if (slot.id != 0 && keep(slot.id, map))
      grid.PutItem(section, slot.id, slot.value, slot.variant, slot.state);
  }
}

void EmptyGrid(TVorn_Grid& grid) {
  // Only the cells are reset; the sections and their sizes stay, so a one-cell slot can take a
  // piece again.
  for (auto& section : grid.Sections) std::fill(section.begin(), section.end(), GridCell{});
}

TVorn_Grid* MakeSlotGrid(Twb_GrBasic& parent, int32_t left, int32_t top, int32_t width,
                         int32_t height, uint8_t rows, uint8_t columns, uint8_t mode,
                         TGridCheck check) {
  auto* grid = new TVorn_Grid(parent);
  grid->SetBounds(left, top, width, height);
  grid->Setup(rows, columns, 0, mode);
  grid->OnDropIn = std::move(check);
  return grid;
}

// ---- The menu ----

Ttal_ZoneCompound_Pop::Ttal_ZoneCompound_Pop() {
  SetBounds(300, 200, 254, 240);
  SetBorderWidth(8);
  Picture = FindKitPicture("ash002");
  auto* close = new Twb_CloseButton(this);
  close->SetBounds(223, 5, 16, 16);
  close->Picture = FindKitPicture("cls002");
  close->OnClick = [this] { Close(); };
}

void Ttal_ZoneCompound_Pop::Paint() {
  DrawKitPictureRect(Picture, Left, Top, Rect{0, 0, Width, BandHeight}, true);
  // With BandHeight 110 this copies picture rows 130 to 239 directly under the first band, leaving
  // out rows 110 to 129. The offset of 110 is fixed, so the two bands meet only while BandHeight
  // keeps that value.
  DrawKitPictureRect(Picture, Left, Top + 110, Rect{0, 240 - BandHeight, Width, 240}, true);
}

int32_t Ttal_ZoneCompound_Pop::LineAt(int32_t x, int32_t y) const {
  int32_t hit = -1;
  for (int32_t i = 0; i < kLines; ++i) {
    const int32_t length = int32_t(std::string(kMenuLines[i]).size());
    if (x >= Left + 18 && x < Left + 12 * length && y >= Top + 42 + 25 * i &&
        y < Top + 61 + 25 * i) {
      hit = i;
    }
  }
  return hit;
}

void Ttal_ZoneCompound_Pop::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  handler.SetFocus(this);
  handler.SetModal(1, this);
  const int32_t hot = LineAt(handler.MouseX, handler.MouseY);
  for (int32_t i = 0; i < kLines; ++i) {
    const int32_t length = int32_t(std::string(kMenuLines[i]).size());
    DrawKitText(0, Left + 18, Top + 45 + 25 * i, 1, kMenuLines[i], 16, 12 * length,
                i == hot ? 2016 : 0, i == hot ? 31 : 2113, 0);
  }
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
  for (int32_t i = Children.Count() - 1; i >= 0; --i) Children.Get(i)->Draw(handler);
}

void Ttal_ZoneCompound_Pop::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t line = LineAt(x, y);
  // A click beside the lines is passed on as -1, so the port must accept that too. A false answer
  // closes the menu.
  if (!Reach<EventsPort>().DoChoice(*this, line)) Close();
}

void Ttal_ZoneCompound_Pop::Close() {
  // The form is dropped through its holder, and only if the holder still has this very window.
  if (HolyMenu.get() == this) DropForm(HolyMenu);
}

void OpenHolyMenu(uint16_t toolItemId) {
  // An open menu keeps the tool item it was opened with; the new id is ignored.
  if (HolyMenu) return;
  HolyMenu.Create().ToolItemId = toolItemId;
  if (MenuHandler) MenuHandler->AddForm(HolyMenu.get());
}

// ---- The upgrade windows ----

TwoSlotWindow::TwoSlotWindow(const char* firstCaption, const char* secondCaption)
    : firstCaption_(firstCaption), secondCaption_(secondCaption) {
  SetBounds(277, 24, 483, 363);
  Picture = FindKitPicture("psn001");
  MakePictureButton(this, FindKitPicture("famark24"), 100, 385, 70, 30, [this] { Confirm(); });
  MakePictureButton(this, FindKitPicture("advskl01"), 200, 385, 70, 30, [this] { Close(); });
  // The list is set up with no rows or columns, since FillGrid sizes its sections from the bags.
  // The lambdas call the virtual checks on each drop, when the derived window is complete, not
  // during this constructor.
  BagGrid = MakeSlotGrid(*this, 64, 131, 272, 50, 0, 0, 0,
                         [this](uint16_t id, uint16_t, uint8_t, uint8_t, uint16_t,
                                const std::string&) { return BagAccepts(id); });
  FirstSlot = MakeSlotGrid(*this, 110, 322, 38, 38, 1, 1, 2,
                           [this](uint16_t id, uint16_t value, uint8_t count, uint8_t, uint16_t,
                                  const std::string&) { return FirstAccepts(id, value, count); });
  SecondSlot = MakeSlotGrid(*this, 204, 322, 38, 38, 1, 1, 2,
                            [this](uint16_t id, uint16_t value, uint8_t count, uint8_t, uint16_t,
                                   const std::string&) { return SecondAccepts(id, value, count); });
}

void TwoSlotWindow::Paint() {
  BagGrid->Paint();
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitText(2, Left + 132, Top + 58, 1, "属性升级", 18, 180, 0, 65028, 0);
  DrawKitText(0, Left + 115, Top + 302, 1, firstCaption_, 12, 180, 0, 31, 0);
  DrawKitText(0, Left + 200, Top + 302, 1, secondCaption_, 12, 180, 0, 2016, 0);
}

void TwoSlotWindow::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
  for (int32_t i = Children.Count() - 1; i >= 0; --i) Children.Get(i)->Draw(handler);
}

// ---- The attribute upgrade ----

Ttal_ZoneCompound::Ttal_ZoneCompound() : TwoSlotWindow("项链", "属性石") {
  Visible = true;
}

void Ttal_ZoneCompound::Open() {
  FillGrid();
  ShowModalForm(this);
}

void Ttal_ZoneCompound::FillGrid() {
  // The list's set-up loaded the whole bags; off a zone map it offers nothing.
  EmptyGrid(*BagGrid);
  const int32_t map = OwnManMap();
  if (!IsHolyZoneMap(map) || !wb_Role1) return;
  // Sections are addressed from 1 by PutBagItems, so bag 2 goes to section 2 (Sections[1]) and bag
  // 4 to section 4 (Sections[3]). Sections 1 and 3 get a single cell and are not filled here.
  BagGrid->Sections.assign(4, {});
  BagGrid->Sections[0].resize(1);
  BagGrid->Sections[1].resize(size_t(wb_Role1->bagLen[2]));
  BagGrid->Sections[2].resize(1);
  BagGrid->Sections[3].resize(size_t(wb_Role1->bagLen[4]));
  PutBagItems(*BagGrid, 2, 2, [](uint16_t id, int32_t m) { return id == ZoneItemsOf(m).necklace; });
  PutBagItems(*BagGrid, 4, 4, [](uint16_t id, int32_t m) { return id == ZoneItemsOf(m).stone; });
}

bool Ttal_ZoneCompound::NecklaceAccepts(uint16_t id, uint16_t value, uint8_t count) {
  // Accepts the necklace of any zone, 24034 to 24038, although the list offers just the current
  // map's.
  if (!IsZoneNecklace(id)) {
    Reach<ChatPort>().AddNotice("属性不合", 0);
    return false;
  }
  // This record is what Confirm sends. A later accepted drop replaces it, and a refused one leaves
  // it untouched.
  Necklace = {id, value, count};
  return true;
}

bool Ttal_ZoneCompound::StoneAccepts(uint16_t id, uint16_t value, uint8_t count) {
  if (!IsZoneStone(id)) {
    Reach<ChatPort>().AddNotice("属性不合", 0);
    return false;
  }
  Stone = {id, value, count};
  return true;
}

bool Ttal_ZoneCompound::BagAccepts(uint16_t id) {
  // Taking a piece back clears its record and its slot together; otherwise Confirm would still
  // send a piece the slot no longer shows. Other ids are accepted without any change.
  if (IsZoneNecklace(id)) {
    Necklace = {};
    EmptyGrid(*FirstSlot);
  }
  if (IsZoneStone(id)) {
    Stone = {};
    EmptyGrid(*SecondSlot);
  }
  return true;
}

void Ttal_ZoneCompound::Confirm() {
  // Id 0 means an empty slot. With either slot empty nothing is sent, but the window closes all
  // the same. A full message is 12 bytes: two leading bytes and two pieces of five.
  if (Necklace.id != 0 && Stone.id != 0 && MsgSender) {
    std::string message{char(150), char(200)};
    AppendPiece(message, Necklace);
    AppendPiece(message, Stone);
    MsgSender->SendRaw(message);
  }
  Close();
}

void Ttal_ZoneCompound::Close() {
  if (ZoneCompound.get() == this) DropForm(ZoneCompound);
}

void OpenZoneCompound() {
  if (ZoneCompound) return;
  ZoneCompound.Create();
  if (MenuHandler) MenuHandler->AddForm(ZoneCompound.get());
  ZoneCompound->Open();
}
