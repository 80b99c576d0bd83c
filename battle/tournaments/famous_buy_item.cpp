/*
 * Sells a fixed list of goods for war-loot money from a modal window. The constructor looks up the
 * names, and their byte lengths then set both the drawn width and the clickable area. RowRect
 * gives that area to clicking, hover colours and the description alike. A click stores the row in
 * Selected, and Buy checks it against the own role's current money before it sends the request and
 * closes the window.
 */
#include "battle/tournaments/famous_buy_item.h"

#include <cstdio>

#include "base/file_log.h"
#include "base/item_table.h"
#include "net/commute.h"
#include "net/request_bytes.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_button.h"
#include "world/men/training_pills.h"
#include "world/role/own_role.h"

namespace {

constexpr uint8_t kBuyFamily = 0x31, kBuyFamous = 0x1C, kBuyGood = 0x03;
constexpr size_t kBuyNameBytes = 30;
constexpr int32_t kBuyRowsPerColumn = 4, kBuyBytePixels = 16, kBuyRowHeight = 17;
constexpr uint16_t kBuyBlue = 0x001F, kBuyGreen = 0x07E0, kBuyRed = 0xF800, kBuyWhite = 0xFFFF,
                   kBuyNearBlack = 0x0841, kBuyOrange = 0xFC00, kBuyHeading = 0xFD55;
constexpr int32_t kBuyDescriptionWidth = 200;

struct BuyRowPlace {
  int32_t iconX, iconY, nameX, priceX, y, rightFrom;
};

// Places relative to the window: the left column holds rows 1..4, the right one 5..8.
BuyRowPlace BuyPlaceOf(int32_t row) {
  // Rows 2 and 6 stand side by side: both texts are at y 123 (53 + 35 * 2), while the icons are at
  // 107 (35 + 72) and 110 (216 - 106).
  if (row <= kBuyRowsPerColumn) return {20, 35 + 36 * row, 68, 158, 53 + 35 * row, 0};
  return {220, 36 * row - 106, 268, 358, 53 + 35 * (row - kBuyRowsPerColumn), 200};
}

// Rows count from 1. The caller must rule out kNoRow first, because -1 would index far outside the
// list.
const FamousGood& BuyGoodOf(int32_t row) {
  return kFamousGoodsList[size_t(row - 1)];
}

// Without an own role the money counts as 0, so Buy answers with its notice.
int32_t BuyWarLoot() {
  return wb_Role1 ? wb_Role1->warLoot : 0;
}

// The 16-pixel font; back colour 0 draws no box.
void BuyText(int32_t x, int32_t y, std::string_view text, int32_t width, uint16_t back,
             uint16_t colour, uint8_t style = 0) {
  DrawKitText(0, x, y, 1, text, 16, width, back, colour, style);
}

}  // namespace

Ttal_Famous_BuyItem::Ttal_Famous_BuyItem() {
  SetBounds(220, 80, 357, 217);
  SetBorderWidth(8);
  Visible = Enabled = true;
  Picture = FindKitPicture("amuse21");
  const auto button = [this](const char* picture, int32_t left) {
    auto* b = new Twb_Button(this);
    b->SetBounds(left, 315, 56, 30);
    b->Picture = FindKitPicture(picture);
    b->Visible = b->Enabled = true;
    return b;
  };
  BuyButton = button("saf001", 110);
  BuyButton->OnClick = [this] { Buy(); };
  CloseButton = button("saf002", 265);
  CloseButton->OnClick = [this] { CloseWindow(); };
  for (int32_t row = 1; row <= kFamousGoods; ++row) {
    const uint16_t item = BuyGoodOf(row).item;
    uint16_t index = 0;
    const ItemDef& def = GetItemDef(item, index);
    // A missing item is reported through index 0, not through the returned definition, so the
    // index must be tested before the name is used.
    if (index == 0) {
      char line[96];
      std::snprintf(line, sizeof line, "war-loot shop: item %u is not in the item table", item);
      WriteClientLog(line);
      continue;
    }
    // The limit counts bytes, as the row width does, so raising it also widens the longest
    // possible click area.
    Names[size_t(row - 1)] = def.Name().substr(0, kBuyNameBytes);
  }
}

Rect Ttal_Famous_BuyItem::RowRect(int32_t row) const {
  // With a name of 8 bytes, row 1 spans Left + 68 to Left + 128 and row 5 spans Left + 268 to Left
  // + 328. An empty name puts the right edge before the left one, so the rectangle holds no point.
  const BuyRowPlace place = BuyPlaceOf(row);
  const int32_t bytes = int32_t(Names[size_t(row - 1)].size());
  return {Left + place.nameX, Top + place.y, Left + place.rightFrom + kBuyBytePixels * bytes,
          Top + place.y + kBuyRowHeight};
}

int32_t Ttal_Famous_BuyItem::DescribedRow() const {
  if (Selected != kNoRow) return Selected;
  for (int32_t row = 1; row <= kFamousGoods; ++row)
    if (RowRect(row).Contains(::MouseX, ::MouseY)) return row;
  return kNoRow;
}

// A click outside the rows keeps the earlier selection.
void Ttal_Famous_BuyItem::MouseDown(TShiftState, int32_t x, int32_t y) {
  for (int32_t row = 1; row <= kFamousGoods; ++row) {
    if (!RowRect(row).Contains(x, y)) continue;
    Selected = row;
    return;
  }
}

void Ttal_Famous_BuyItem::Paint() {
  // Six cuts of the picture widen it to 417 by 382.
  const int32_t w = Width, h = Height;
  struct BuyPictureCut {
    Rect source;
    int32_t x, y;
  };
  // With a width of 357 and a height of 217, the right-hand cuts are 157 wide and end at 260 + 157
  // = 417; the lowest ones are 162 high and end at 220 + 162 = 382. The cuts overlap and later
  // ones paint over earlier ones, so their order matters.
  const BuyPictureCut cuts[] = {{{0, 55, w - 70, h - 55}, 0, 160}, {{200, 55, w, h - 55}, 260, 160},
                                {{0, 55, w - 70, h}, 0, 220},      {{200, 55, w, h}, 260, 220},
                                {{0, 0, w - 70, h - 55}, 0, 0},    {{200, 0, w, h - 55}, 260, 0}};
  for (const BuyPictureCut& p : cuts)
    DrawKitPictureRect(Picture, Left + p.x, Top + p.y, p.source, true);
}

void Ttal_Famous_BuyItem::DrawRow(int32_t row) const {
  const BuyRowPlace place = BuyPlaceOf(row);
  const FamousGood& good = BuyGoodOf(row);
  const std::string& name = Names[size_t(row - 1)];
  const int32_t width = kBuyBytePixels * int32_t(name.size());
  DrawKitItemIcon(Left + place.iconX, Top + place.iconY, good.item, true);
  // The selection is tested before the mouse, so a selected row keeps its red box while hovered.
  if (row == Selected) {
    BuyText(Left + place.nameX, Top + place.y, name, width, kBuyRed, kBuyGreen);
  } else if (RowRect(row).Contains(::MouseX, ::MouseY)) {
    BuyText(Left + place.nameX, Top + place.y, name, width, kBuyGreen, kBuyBlue);
  } else {
    BuyText(Left + place.nameX, Top + place.y, name, width, 0, kBuyNearBlack);
  }
  BuyText(Left + place.priceX, Top + place.y, std::to_string(good.price), 100, 0, kBuyWhite);
}

void Ttal_Famous_BuyItem::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // The window claims modality again on each draw, not just when it opens.
  ShowModal();
  DrawKitText(2, Left + 140, Top + 25, 1, "名 门 之 战", 24, 300, kBuyNearBlack, kBuyOrange, 1);
  BuyText(Left + 50, Top + 60, "物品:", 100, kBuyNearBlack, kBuyHeading, 1);
  BuyText(Left + 130, Top + 60, "所需战利金:", 100, kBuyNearBlack, kBuyHeading, 1);
  BuyText(Left + 270, Top + 300, "剩余战利金:" + std::to_string(BuyWarLoot()), 200, kBuyGreen,
          kBuyBlue);
  for (int32_t row = 1; row <= kFamousGoods; ++row) DrawRow(row);
  if (const int32_t row = DescribedRow(); row != kNoRow) {
    uint16_t index = 0;
    const ItemDef& def = GetItemDef(BuyGoodOf(row).item, index);
    BuyText(Left + 50, Top + 220, "物品说明:", 100, 0, kBuyBlue);
    // The label above is drawn for a described row in any case; the text needs an item that the
    // table holds.
    if (index != 0)
      BuyText(Left + 100, Top + 250, def.Description(), kBuyDescriptionWidth, 0, kBuyBlue);
  }
  // The buttons come last so that the picture does not cover them.
  DrawChildren(handler);
}

void Ttal_Famous_BuyItem::ShowModal() {
  ShowModalForm(this);
}

void Ttal_Famous_BuyItem::Buy() {
  if (Selected == kNoRow) return;
  const FamousGood& good = BuyGoodOf(Selected);
  // Money equal to the price is enough: 150 buys a good for 150, but not one for 200.
  if (BuyWarLoot() < good.price) return Reach<ChatPort>().AddNotice("战利金金额不足", 0);
  uint16_t index = 0;
  // The lookup demands an index variable, but only the item's kind is used here. The shortcut is
  // filled before the request goes out, without waiting for an answer.
  AddToFreeShortcutSlot(good.item, 0, GetItemDef(good.item, index).Kind());
  RequestBytes request(kBuyFamily);
  request.Byte(kBuyFamous).Byte(kBuyGood).Word(good.item);
  if (Commute) Commute->Send(request.str());
  CloseWindow();
}

void Ttal_Famous_BuyItem::CloseWindow() {
  DropForm(FamousBuyItem);
}

void OpenFamousBuyItem() {
  // A repeated event leaves the open shop and its selection alone.
  if (FamousBuyItem) return;
  RegisteredForm(FamousBuyItem).ShowModal();
}
