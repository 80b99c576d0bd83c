/*
 * Shows the catalogue as a paged list beside the twelve order cells and turns the keeper's click
 * on a row into an order. The constructor empties the shared HomeStalls lists, so the orders have
 * to be stored after the window is made and before Open, which builds the catalogue from them.
 * FirstRow is the scroll position: paging and the thumb both change it, and drawing and hit
 * testing both start from it. A click stores selectedCatalogue and opens the quantity window,
 * which sends the order.
 */
#include "features/housing/buy_up_stall_form.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "features/housing/buy_up_catalogue.h"
#include "features/housing/buy_up_quantity.h"
#include "features/housing/furniture_item_image.h"
#include "features/housing/home_stalls.h"
#include "net/requests_home.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_scroll.h"
#include "windows/items/picture_button.h"
#include "world/role/own_role_id.h"
#include "world/scene/services/home_handle.h"

namespace {

constexpr uint16_t kRegraterBlue = 31, kRegraterYellow = 0xFFE0, kRegraterWhite = 0xFFFF;
constexpr uint16_t kRegraterRed = 0xF800;
constexpr int32_t kRegraterRowTop = 87, kRegraterRowStep = 27;
constexpr int32_t kRegraterNameLeft = 134, kRegraterNameRight = 224, kRegraterNameHeight = 16;
constexpr int32_t kRegraterCountLeft = 235, kRegraterAmountLeft = 276;
// Matches the number of order slots, so the click is refused here before the quantity window could
// run out of slots.
constexpr size_t kRegraterMostOrders = 12;

std::string RegraterNumber(int64_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
  return text;
}

void RegraterNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

HomeStallLists& RegraterLists() {
  if (!HomeStalls) HomeStalls.Create();
  return *HomeStalls;
}

}  // namespace

// A tenant id of 0 means the house is not let. With owner 7 and tenant 0 role 7 keeps the stalls;
// with tenant 9 only role 9 does, and the owner counts as a visitor. Without a home handle nobody
// does.
bool KeepsHomeStalls() {
  if (!HomeHandle) return false;
  const int32_t keeper =
      HomeHandle->HouseTenantId == 0 ? HomeHandle->HouseOwnerId : HomeHandle->HouseTenantId;
  return OwnRoleId() == keeper;
}

Tmev_RegraterForm::Tmev_RegraterForm() {
  SetBounds(135, 58, 571, 418);
  Visible = Enabled = true;
  Picture = FindKitPicture("home10");
  Picture2 = FindKitPicture("home20");
  CloseButton = new Twb_CloseButton(this);
  CloseButton->Picture = FindKitPicture("cls002");
  CloseButton->SetBounds(463, 36, 16, 16);
  CloseButton->Visible = CloseButton->Enabled = true;
  CloseButton->OnClick = [this] { Close(); };
  UpButton = MakePictureButton(this, FindKitPicture("pad002"), 356, 83, 16, 20,
                               [this] { PageUp(); });
  DownButton = MakePictureButton(this, FindKitPicture("pad003"), 356, 329, 16, 20,
                                 [this] { PageDown(); });
  UpButton->Visible = UpButton->Enabled = DownButton->Visible = DownButton->Enabled = true;
  Thumb = new Twb_ScrollButton(this);
  Thumb->Picture = FindKitPicture("scr003");
  Thumb->SetBounds(351, kThumbTop, 10, 10);
  Thumb->Orientation = 1;
  Thumb->SetMin(kThumbTop);
  Thumb->SetMax(kThumbBottom);
  Thumb->Visible = Thumb->Enabled = true;
  // Dragging only changes FirstRow; the thumb is set to the exact place of that row on release, so
  // that it does not jump under the mouse.
  Thumb->OnMove = [this] { ThumbMoved(); };
  Thumb->OnRelease = [this] { PlaceThumb(); };
  CreateCells();
  HomeStallLists& stalls = RegraterLists();
  // Entries past the count are blanked as well, since MouseDown counts chosen flags over the whole
  // array.
  std::fill(stalls.catalogue.begin(), stalls.catalogue.end(), BuyUpCatalogueEntry{});
  stalls.catalogueCount = 0;
  stalls.buy = {};
  stalls.buyCount = 0;
  stalls.buyMarks = {};
  stalls.selectedCatalogue = -1;
}

void Tmev_RegraterForm::CreateCells() {
  for (int32_t row = 0; row < 6; ++row) {
    for (int32_t column = 0; column < 2; ++column) {
      Cells[size_t(row * 2 + column)] =
          new Tmev_FurnitureItemImage(this, column, row, 403 + 40 * column, 88 + 40 * row);
    }
  }
  if (HomeHandle) {
    // The cell class serves several windows and picks its data by this mode. Close sets it back,
    // or the house card's cells would go on reading the buying list.
    HomeHandle->CellMode = Tmev_FurnitureItemImage::kBuyUpStallCells;
    HomeHandle->CellsReady = true;
  }
}

void Tmev_RegraterForm::Open() {
  HomeStallLists& stalls = RegraterLists();
  BuildBuyUpCatalogue(stalls);
  CatalogueSize = stalls.catalogueCount;
  // With FirstRow at 0, seven kinds give seven rows and 25 give ten. Paging leaves the number as
  // it is, so a last page can have rows without an entry.
  RowCount = CatalogueSize < FirstRow + kPageRows ? CatalogueSize : kPageRows;
  ShowModalForm(this);
}

void Tmev_RegraterForm::Close() {
  if (HomeHandle) HomeHandle->CellMode = Tmev_FurnitureItemImage::kHouseCardCells;
  // The window is given up here; what follows uses no member.
  DropForm(RegraterForm);
  if (HomeRequests* sender = HomeSender()) sender->SendBuyUpOpen();
}

void Tmev_RegraterForm::PageDown() {
  // For 25 kinds the first row goes 0, 10, 20 and stops there, as 20 is not below 15. A catalogue
  // of ten or fewer makes the right side 0 or negative, so it does not page at all.
  if (FirstRow >= CatalogueSize - kPageRows) return;
  FirstRow += kPageRows;
  PlaceThumb();
}

void Tmev_RegraterForm::PageUp() {
  if (FirstRow < 1) return;
  // Dragging can leave FirstRow off a multiple of ten; from row 7 a page up goes to 0 instead of
  // -3.
  FirstRow = std::max(FirstRow - kPageRows, 0);
  PlaceThumb();
}

void Tmev_RegraterForm::ThumbMoved() {
  // Keeps FirstRow unchanged when everything fits on one page, where there is nothing to scroll.
  if (CatalogueSize <= kPageRows) return;
  // Maps the track of 199 pixels onto the first rows. With 25 kinds a thumb at 206 gives 15 * 99 /
  // 199 = 7, and the end at 306 gives 15, the last full page. Multiplying before dividing keeps
  // the integer result from falling to 0.
  FirstRow = (CatalogueSize - kPageRows) * (Thumb->Top - kThumbTop) / (kThumbBottom - kThumbTop);
}

// The reverse of ThumbMoved. With 25 kinds row 10 puts the thumb at 107 + 199 * 10 / 15 = 239; row
// 20 would give 372 and is held at 306. The test for one page also avoids dividing by zero at
// exactly ten kinds.
void Tmev_RegraterForm::PlaceThumb() {
  // Paging may pass the last full page; the thumb then rests at the track's end.
  Thumb->Top = CatalogueSize <= kPageRows
                   ? kThumbTop
                   : std::min(kThumbBottom, kThumbTop + (kThumbBottom - kThumbTop) * FirstRow /
                                                            (CatalogueSize - kPageRows));
}

// Only the name column reacts, and only 17 of each 27 pixels: the first row covers 87 to 103 and
// the second starts at 114, so a point at 110 gives -1. The result is a catalogue index, not a
// screen row, and may lie past the catalogue's end, which callers must test.
int32_t Tmev_RegraterForm::RowAt(int32_t x, int32_t y) const {
  const int32_t dx = x - Left, dy = y - Top;
  if (dx < kRegraterNameLeft || dx > kRegraterNameRight) return -1;
  for (int32_t i = 0; i < RowCount; ++i) {
    const int32_t top = kRegraterRowTop + kRegraterRowStep * i;
    if (dy >= top && dy <= top + kRegraterNameHeight) return FirstRow + i;
  }
  return -1;
}

void Tmev_RegraterForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitPicture(Picture2, Left + 288, Top + 79, true);
}

void Tmev_RegraterForm::DrawRow(const Twb_MenuHandler& handler, int32_t row) {
  const int32_t entry = FirstRow + row;
  const int32_t y = Top + kRegraterRowTop + kRegraterRowStep * row;
  DrawKitText(0, Left + 88, y, 1, RegraterNumber(entry + 1), 20, 90, 0, kRegraterWhite, 0);
  // Rows paged past the catalogue's end show an empty entry.
  static const BuyUpCatalogueEntry kNoCatalogueEntry{};
  const BuyUpCatalogueEntry& e = HomeStalls && entry < CatalogueSize
                                     ? HomeStalls->catalogue[size_t(entry)]
                                     : kNoCatalogueEntry;
  const bool hovered = RowAt(handler.MouseX, handler.MouseY) == entry;
  // Only the hovered row is drawn with a filled background, yellow on red.
  const uint8_t transparent = hovered ? 0 : 1;
  const uint16_t back = hovered ? kRegraterRed : 0;
  const uint16_t colour = hovered ? kRegraterYellow : kRegraterWhite;
  DrawKitText(0, Left + kRegraterNameLeft, y, transparent, e.name, 20, 100, back, colour, 0);
  DrawKitText(0, Left + kRegraterCountLeft, y, transparent, RegraterNumber(e.count), 30, 90, back,
              colour, 0);
  DrawKitText(0, Left + kRegraterAmountLeft, y, transparent, RegraterNumber(e.amount), 30, 90,
              back, colour, 0);
  // Drawn over the name a second time, without background, so a chosen kind stays yellow whether
  // hovered or not.
  if (e.chosen) {
    DrawKitText(0, Left + kRegraterNameLeft, y, 1, e.name, 20, 90, 0, kRegraterYellow, 0);
  }
}

void Tmev_RegraterForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawKitText(2, Left + 226, Top + 20, 1, "收购摊", 20, 224, 0, kRegraterBlue, 0);
  DrawKitText(0, Left + 90, Top + 62, 1, "项目", 30, 90, 0, kRegraterYellow, 0);
  DrawKitText(0, Left + 150, Top + 62, 1, "品    名", 30, 90, 0, kRegraterYellow, 0);
  DrawKitText(0, Left + 235, Top + 62, 1, "数量", 30, 90, 0, kRegraterYellow, 0);
  DrawKitText(0, Left + 276, Top + 62, 1, "金额", 30, 90, 0, kRegraterYellow, 0);
  for (int32_t row = 0; row < RowCount; ++row) DrawRow(handler, row);
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
  DrawChildren(handler);
}

void Tmev_RegraterForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (!KeepsHomeStalls()) return RegraterNotice("你不是收购摊主人 无法点选此栏位");
  HomeStallLists& stalls = RegraterLists();
  // Counts the flags set by the last catalogue build, one per ordered kind.
  const auto chosen = std::count_if(stalls.catalogue.begin(), stalls.catalogue.end(),
                                    [](const BuyUpCatalogueEntry& e) { return e.chosen != 0; });
  if (size_t(chosen) >= kRegraterMostOrders) return RegraterNotice("你已经超过收购数量");
  const int32_t entry = RowAt(x, y);
  // A row paged past the catalogue's end holds nothing to order.
  if (entry < 0 || entry >= CatalogueSize) return;
  // The quantity window reads this index when it is confirmed, so it must be set before that
  // window opens.
  stalls.selectedCatalogue = entry;
  if (stalls.catalogue[size_t(entry)].chosen) {
    return RegraterNotice("此物品已经点选过 若要更改数量或金钱请先删除此物品 再点选");
  }
  OpenBuyUpQuantity();
}

// Making the window wipes the buying list, so call this before storing the orders to be shown.
Tmev_RegraterForm& RegraterStall() {
  return RegisteredForm(RegraterForm);
}

void CloseRegraterStall() {
  if (RegraterForm) RegraterForm->Close();
}
