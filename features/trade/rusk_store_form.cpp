/*
 * Builds and runs the NPC shop window on top of the shared shop record: the constructor picks the
 * sell bag from the first goods, sizes the two scrolling grids and makes the controls. Clicks
 * change the record or a grid's top row, and each paint reads the page's total and the money
 * afresh. The top rows are the scroll state; the thumbs are placed from them, except when a
 * released thumb sets its row. The record must exist before the window is made and is freed before
 * it, so later code that reads the record tests it first.
 */
#include "features/trade/rusk_store_form.h"

#include <string>
#include <utility>

#include "base/now_time.h"
#include "features/trade/rusk_store.h"
#include "gfx/simplified_chinese.h"
#include "net/requests_recreation.h"
#include "net/requests_services.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_label.h"
#include "ui/wb_scroll.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/items/picture_button.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/scene_ctrl.h"

namespace {

// Close looks for this value in Panel().pendingValue; when it finds it, one more command goes out
// and the value is reset to 0.
constexpr int32_t kCalledMerchant = 58204;
constexpr uint8_t kMerchantDismissed = 15;
constexpr int32_t kCloseCursorKind = 9;
constexpr uint16_t kLabelColour = 0xFFFF, kSoldOutColour = 0xFFE0;

// Simplified Chinese has its own pictures, named with a trailing s: "buy001" becomes "buy001s".
// The background and the tabs come through here; the other pictures are looked up by their plain
// name.
int32_t ShopPicture(const char* name) {
  const std::string plain(name);
  return FindKitPicture(IsSimplifiedChinese(0) ? plain + "s" : plain);
}

Twb_Button* ShopButton(Twb_GrBasic* parent, int32_t picture, int32_t left, int32_t top,
                       int32_t width, int32_t height, TNotifyEvent onClick) {
  Twb_Button* button = MakePictureButton(parent, picture, left, top, width, height,
                                         std::move(onClick));
  button->Visible = button->Enabled = true;
  return button;
}

Twb_ScrollButton* ShopThumb(Twb_GrBasic* parent, int32_t left, TNotifyEvent onRelease) {
  auto* thumb = new Twb_ScrollButton(parent);
  thumb->Picture = FindKitPicture("Scr003");
  thumb->SetBounds(left, 149, 18, 119);
  thumb->Orientation = 1;
  // Both limits are values of the thumb's Top, which is why ThumbToRow and SeatThumb calculate
  // with the same two constants.
  thumb->SetMin(TRusk_Store_Form::kThumbMin);
  thumb->SetMax(TRusk_Store_Form::kThumbMax);
  thumb->Visible = thumb->Enabled = true;
  thumb->OnRelease = std::move(onRelease);
  return thumb;
}

Twb_TabButton* ShopTab(Twb_GrBasic* parent, const char* picture, int32_t left,
                       TNotifyEvent onClick) {
  auto* tab = new Twb_TabButton(parent);
  tab->Picture = ShopPicture(picture);
  tab->SetBounds(left, 67, 56, 30);
  tab->Visible = tab->Enabled = true;
  tab->OnClick = std::move(onClick);
  return tab;
}

Twb_FixedLabel* ShopLabel(Twb_GrBasic* parent, int32_t left, int32_t top) {
  auto* label = new Twb_FixedLabel(parent);
  label->SetBounds(left, top, 100, 16);
  label->SetFontColor(kLabelColour);
  label->SetBackColor(0);
  label->AutoAlign = true;
  label->SetAlign(2);  // right-aligned
  label->Visible = true;
  return label;
}

// One row up or down within 0..rows - 4.
void StepRow(int32_t& top, int32_t rows, int32_t step) {
  // With 21 items GridRows gives 8, so the top row moves within 0..4 and row 4 holds the last
  // item. At either end the step does nothing.
  if (step < 0 && top >= 1) --top;
  if (step > 0 && top < rows - TRusk_Store_Form::kVisibleRows) ++top;
}

// Maps the thumb's travel of 92 pixels onto the top rows, rounding down: with 8 rows a thumb at
// 198 gives 46 * 4 / 92 = row 2.
void ThumbToRow(const Twb_ScrollButton& thumb, int32_t& top, int32_t rows) {
  const int32_t row = (thumb.Top - TRusk_Store_Form::kThumbMin) *
                      (rows - TRusk_Store_Form::kVisibleRows) /
                      (TRusk_Store_Form::kThumbMax - TRusk_Store_Form::kThumbMin);
  // An empty grid has 3 rows, which makes the factor -1; a negative result must not become the top
  // row.
  if (row >= 0) top = row;
}

// The reverse of ThumbToRow: row 2 of 8 puts the thumb at 152 + 92 * 2 / 4 = 198.
void SeatThumb(Twb_ScrollButton& thumb, int32_t top, int32_t rows) {
  // One to five items give exactly 4 rows; there is nothing to scroll and the division below would
  // be by zero.
  if (rows == TRusk_Store_Form::kVisibleRows) return;
  thumb.Top = TRusk_Store_Form::kThumbMin +
              (TRusk_Store_Form::kThumbMax - TRusk_Store_Form::kThumbMin) * top /
                  (rows - TRusk_Store_Form::kVisibleRows);
}

}  // namespace

void OpenRuskStoreForm() {
  // The form's constructor dereferences the shop record, so it must not run without one; a second
  // call leaves the open window alone.
  if (RuskStoreForm || !RuskStore) return;
  TRusk_Store_Form& form = RegisteredForm(RuskStoreForm);
  if (MenuHandler) MenuHandler->ShowForm(&form, true);
  ShowModalForm(&form);
}

void CloseRuskStoreForm() {
  DropForm(RuskStoreForm);
}

// The filled rows plus three, so that scrolling can bring the last filled row to the top: 20 items
// fill 4 rows and give 7, 21 fill 5 and give 8. No items give 3, fewer than are visible.
int32_t TRusk_Store_Form::GridRows(int32_t items) {
  return items % 5 != 0 ? items / 5 + 4 : items / 5 + 3;
}

TRusk_Store_Form::TRusk_Store_Form() {
  TRusk_Store& shop = *RuskStore;
  if (wb_Role1) wb_Role1->CompactBag1();
  // Must come before the row count, since BagItemCount counts the bag that SellBag names. The
  // first goods' kind alone decides which bag the shop buys from.
  shop.SellBag = TRusk_Store::BagOfKind(ItemKindOf(shop.Goods[0].item));
  BagRows = GridRows(shop.BagItemCount());
  GoodsRows = GridRows(shop.GoodsCount);

  SetBounds(50, 60, 737, 408);
  Visible = Enabled = true;
  Background = ShopPicture("buy001");
  ShopButton(this, FindKitPicture("Scr001"), 277, 129, 18, 20, [this] { BagRowUp(); });
  ShopButton(this, FindKitPicture("Scr002"), 277, 268, 18, 20, [this] { BagRowDown(); });
  BagThumb = ShopThumb(this, 273, [this] { BagThumbChanged(); });
  ShopButton(this, FindKitPicture("Scr001"), 525, 129, 18, 20, [this] { GoodsRowUp(); });
  ShopButton(this, FindKitPicture("Scr002"), 525, 268, 18, 20, [this] { GoodsRowDown(); });
  GoodsThumb = ShopThumb(this, 522, [this] { GoodsThumbChanged(); });
  BuyTab = ShopTab(this, "Buy004", 77, [this] { ShowBuyPage(); });
  // Matches the record's initial Page of 0; no click handler runs for this first state.
  BuyTab->SetDown(1);
  SellTab = ShopTab(this, "Buy005", 150, [this] { ShowSellPage(); });
  // Captures nothing and looks the record up at the click, so a press after the shop is freed does
  // nothing.
  TradeButton = ShopButton(this, FindKitPicture("Buy002"), 546, 327, 56, 30, [] {
    if (RuskStore) RuskStore->Trade();
  });
  ClearButton = ShopButton(this, FindKitPicture("Buy003"), 619, 327, 56, 30, [this] { ClearPage(); });
  CloseButton = ShopButton(this, FindKitPicture("cls002"), 666, 46, 16, 16, [this] { Close(); });
  CloseButton->SetKind(kCloseCursorKind);
  TotalLabel = ShopLabel(this, 343, 74);
  MoneyLabel = ShopLabel(this, 154, 324);
  for (int32_t row = 0; row < kVisibleRows; ++row) {
    for (int32_t column = 0; column < 5; ++column) {
      new TRusk_ItemImage(this, TRusk_ItemImage::kBagCell, column, row);
      new TRusk_ItemImage(this, TRusk_ItemImage::kGoodsCell, column, row);
    }
  }
  for (int32_t i = 0; i < TRusk_Store::kListLimit; ++i) {
    // Two columns filled row by row, in step with the cell's own Index(): i = 5 is column 1, row
    // 2, and 2 * 2 + 1 is 5 again.
    BuyCells[size_t(i)] = new TRusk_ItemImage(this, TRusk_ItemImage::kBuyCell, i % 2, i / 2);
    SellCells[size_t(i)] = new TRusk_ItemImage(this, TRusk_ItemImage::kSellCell, i % 2, i / 2);
  }
  TotalLabel->SetCaption(std::to_string(shop.BuyTotal));
  MoneyLabel->SetCaption(std::to_string(wb_Role1 ? wb_Role1->money : 0));
}

// Sets the page and releases the other tab; the list cells follow at the next Draw, which reads
// Page.
void TRusk_Store_Form::ShowBuyPage() {
  if (!RuskStore) return;
  RuskStore->Page = 0;
  SellTab->SetDown(0);
  TotalLabel->SetCaption(std::to_string(RuskStore->BuyTotal));
}

void TRusk_Store_Form::ShowSellPage() {
  if (!RuskStore) return;
  RuskStore->Page = 1;
  BuyTab->SetDown(0);
  TotalLabel->SetCaption(std::to_string(RuskStore->SellTotal));
}

// Empties the list of the shown page only. While Ready is not 1 the lists stay untouched, because
// an exchange with the server is under way.
void TRusk_Store_Form::ClearPage() {
  if (!RuskStore || RuskStore->Ready != 1) return;
  if (RuskStore->Page == 1) {
    RuskStore->ClearSellList();
  } else {
    RuskStore->ClearBuyList();
  }
}

// Refused without a notice until the exchange is over and the prices are current again. The steps
// below rely on their order.
void TRusk_Store_Form::Close() {
  if (!RuskStore || RuskStore->Ready != 1 || RuskStore->PricesCurrent != 1) return;
  // Needs the record, so it comes before the Free; on the sell page this gives the listed slots
  // their 0x80 state back.
  ClearPage();
  if (ServiceRequests* sender = ServiceSender()) sender->SendFlag36(5, 1);
  if (Panel().pendingValue == kCalledMerchant) {
    if (RecreationRequests* sender = RecreationSender())
      sender->SendGunCommand(kMerchantDismissed, std::string(1, '\x02'));
    Panel().pendingValue = 0;
  }
  // The record goes first. The window lives on until the window manager's next tick, so this
  // method can still finish, and a paint in between finds no record and draws only the background.
  RuskStore.Free();
  CloseRuskStoreForm();
  FinishSceneEffect();
}

// The goods rows are fixed when the window is made, but the bag's contents change with trading, so
// its rows have to be counted again.
void TRusk_Store_Form::UpdateBagRows() {
  if (RuskStore) BagRows = GridRows(RuskStore->BagItemCount());
}

void TRusk_Store_Form::BagRowUp() {
  StepRow(BagTop, BagRows, -1);
  SyncBagThumb();
}
void TRusk_Store_Form::BagRowDown() {
  StepRow(BagTop, BagRows, 1);
  SyncBagThumb();
}
// Only the row is taken from the thumb here; the thumb is not moved to the row's exact place.
void TRusk_Store_Form::BagThumbChanged() {
  ThumbToRow(*BagThumb, BagTop, BagRows);
}
void TRusk_Store_Form::GoodsRowUp() {
  StepRow(GoodsTop, GoodsRows, -1);
  SyncGoodsThumb();
}
void TRusk_Store_Form::GoodsRowDown() {
  StepRow(GoodsTop, GoodsRows, 1);
  SyncGoodsThumb();
}
void TRusk_Store_Form::GoodsThumbChanged() {
  ThumbToRow(*GoodsThumb, GoodsTop, GoodsRows);
}
void TRusk_Store_Form::SyncBagThumb() {
  SeatThumb(*BagThumb, BagTop, BagRows);
}
void TRusk_Store_Form::SyncGoodsThumb() {
  SeatThumb(*GoodsThumb, GoodsTop, GoodsRows);
}

// Puts both thumbs back where their top rows belong, whichever control the drag began on.
void TRusk_Store_Form::MouseDrag(TShiftState, int32_t, int32_t) {
  SyncBagThumb();
  SyncGoodsThumb();
}

void TRusk_Store_Form::Paint() {
  DrawKitPicture(Background, Left, Top, true);
  if (!RuskStore) return;
  const TRusk_Store& shop = *RuskStore;
  MoneyLabel->SetCaption(std::to_string(wb_Role1 ? wb_Role1->money : 0));
  // Read again at every paint, so code that changes a list or the money does not have to touch the
  // labels.
  TotalLabel->SetCaption(std::to_string(shop.Page == 1 ? shop.SellTotal : shop.BuyTotal));
  // The clock's parity makes the note flicker.
  if (shop.GoodsCount == 0 && wb_NowTime % 2 == 0) {
    DrawKitText(0, Left + 235, Top + 45, 1, " 目前东西都已卖光,明日请早 ", 20, 300, 0,
                kSoldOutColour, 0);
  }
}

// The cells' visibility has to be set before the base class draws the form. Without a record the
// buy page's cells are the ones shown.
void TRusk_Store_Form::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  const bool buyPage = !RuskStore || RuskStore->Page == 0;
  for (TRusk_ItemImage* cell : BuyCells) cell->Visible = buyPage;
  for (TRusk_ItemImage* cell : SellCells) cell->Visible = !buyPage;
  Twb_Form::Draw(handler);
}
