/*
 * Runs the mall window: it divides the catalogue and the bulletin into pages, fills a fixed set of
 * cells from the selected page, and turns the cart into an order. A selection flows downwards,
 * from tab to series to goods page, and each level resets the ones below before ShowGoods fills
 * the cells. Purchases go from AskBuyCount through the number prompt to AddToCart, and changes of
 * the cart reach its cells through the scroll's OnChange or a direct ShowCart. BuildPages must run
 * before OpenStore, because selecting a tab reads Pages. Checkout may wait for a coupon answer,
 * with the order kept in PendingOrder after the window closes.
 */
#include "features/trade/mall_store.h"

#include <algorithm>
#include <cstdio>

#include "base/item_table.h"
#include "base/port.h"
#include "features/trade/mall_buttons.h"
#include "features/trade/mall_hint_form.h"
#include "features/trade/mall_utils.h"
#include "gfx/wb_file.h"
#include "net/msg_sender.h"
#include "net/requests_family_misc.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_scroll.h"
#include "windows/items/pets/pet_widgets.h"
#include "world/role/own_role.h"
#include "world/role/role_sync_info.h"
#include "world/scene/stage_tables.h"

namespace {

// These sizes divide the lists into pages, while the class's own counts set how many cells are
// filled. If a page size and its cell count differed, entries would be skipped or shown twice when
// paging.
constexpr int32_t kSeriesPerPage = 4, kGoodsPerPage = 10, kBulletinPerPage = 7;
constexpr uint8_t kMallValuedItem = 2;
constexpr uint8_t kOrderSubCode = 51;
constexpr const char* kOpenRequest = "1w";  // [49][119]
constexpr const char* kAttributeNames[] = {"臂力", "胆识", "悟性", "福缘", "定力", "机敏", "根骨"};

// The result is a zero-based page number: with 10 per page, 10 entries give 0 and 11 give 1. An
// empty list also gives 0, which keeps the subtraction from wrapping.
int32_t MallLastPage(size_t count, int32_t perPage) {
  return count == 0 ? 0 : int32_t((count - 1) / size_t(perPage));
}

TWex_AddButton* MallAddButton(Twb_GrBasic* parent, const char* picture, int32_t x, int32_t y,
                              int32_t w, int32_t h, int32_t id, TIdEvent press) {
  auto* button = new TWex_AddButton(parent);
  button->SetBounds(x, y, w, h);
  button->Picture = FindKitPicture(picture);
  button->Id = id;
  button->Visible = button->Enabled = true;
  button->OnPressId = std::move(press);
  return button;
}

TWex_ItemImage* MallItemCell(Twb_GrBasic* parent, int32_t x, int32_t y, int32_t size) {
  auto* cell = new TWex_ItemImage(parent);
  cell->SetBounds(x, y, size, size);
  cell->Visible = cell->Enabled = true;
  cell->SetItem(0, 0, 0, 0, 0);
  return cell;
}

// The order must match kAttributeNames, because ResetStore pairs names and values by index.
std::vector<std::string> AttributeValues(const Twb_Role& role) {
  const uint8_t values[] = {role.strength,  role.courage, role.insight,     role.fortune,
                            role.composure, role.agility, role.constitution};
  std::vector<std::string> out;
  for (uint8_t v : values) out.push_back(std::to_string(v));
  return out;
}

}  // namespace

// Returns the first match in catalogue order, or null when the item is not sold. The pointer leads
// into MallCatalogue itself, so it must not be kept across a change of the catalogue.
const TWex_Goods* FindMallGoods(uint16_t item) {
  for (const TWex_Bracket& bracket : MallCatalogue) {
    for (const TWex_Series& series : bracket.series) {
      for (const TWex_Goods& goods : series.goods) {
        if (goods.item == item) return &goods;
      }
    }
  }
  return nullptr;
}

TWex_store::TWex_store() {
  SetBounds(0, 0, 800, 600);
  Enabled = true;
  background_ = FindKitPicture("WexF001");
  bulletinPicture_ = FindKitPicture("WexF002");
  sidePicture_ = FindKitPicture("WexF003");
  manPicture_ = FindKitPicture("WexSman");
  CloseButton = MakePetButton(this, "cls002", false, 771, 12, 16, 16, [this] { CloseForm(); });
  CloseButton->SetKind(9);
  CheckoutButton = MakePetButton(this, "WexB001", false, 22, 377, 102, 28, [this] { Checkout(); });
  ClearButton = MakePetButton(this, "WexB002", false, 155, 377, 102, 28, [this] { ClearCart(); });
  for (int32_t i = 0; i < kTabs; ++i) {
    auto* tab = new TWex_TabButton(this);
    tab->SetBounds(309 + 93 * i, 78, 74, 23);
    const std::string picture = "WexB00" + std::to_string(i + 3);
    tab->Picture = FindKitPicture(picture);
    tab->Id = i;
    tab->Visible = tab->Enabled = true;
    tab->OnPressId = [this](int32_t id) { SelectTab(id); };
    Tabs[size_t(i)] = tab;
  }
  const auto scrollSeries = [this](int32_t tag) { ScrollSeries(tag); };
  SeriesArrows = {MallAddButton(this, "WexB010L", 313, 118, 20, 18, 1, scrollSeries),
                  MallAddButton(this, "WexB010R", 733, 118, 20, 18, 2, scrollSeries)};
  for (int32_t k = 1; k <= kSeriesButtons; ++k) {
    auto* button = new TWex_StrBtn(this);
    button->SetBounds(332 + 100 * (k - 1), 118, 100, 20);
    button->ClickArg = uint16_t(k);
    button->Visible = button->Enabled = true;
    button->OnClick = [this](uint16_t arg) { SelectSeries(arg); };
    SeriesButtons[size_t(k - 1)] = button;
  }
  for (int32_t j = 0; j < kGoodsCells; ++j) {
    // Cells fill a column downwards before the next one starts: j 7 is column 1, row 2, at 499,
    // 328. The buy button takes the same j as its Id, which is how AskBuyCount finds the goods
    // beside it.
    const int32_t column = j / 5, row = j % 5;
    GoodsCells[size_t(j)] = MallItemCell(this, 329 + 170 * column, 180 + 74 * row, 40);
    BuyButtons[size_t(j)] = MallAddButton(this, "WexB008", 379 + 170 * column, 200 + 74 * row, 86,
                                          18, j, [this](int32_t id) { AskBuyCount(id); });
  }
  const auto scrollGoods = [this](int32_t tag) { ScrollGoodsPage(tag); };
  PageArrows = {MallAddButton(this, "WexB010L", 444, 539, 20, 18, 1, scrollGoods),
                MallAddButton(this, "WexB010R", 494, 539, 20, 18, 2, scrollGoods)};
  const int32_t bar = FindKitPicture("WexF004");
  for (int32_t m = 0; m < kBulletinBars; ++m) {
    auto* showBar = new TWex_ShowBar(this, bar);
    showBar->SetBounds(314, 159 + 48 * m, 331, 43);
    showBar->ClickArg = uint16_t(m);
    showBar->Visible = showBar->Enabled = true;
    showBar->OnClick = [this](uint16_t arg) { ShowBulletin(arg); };
    BulletinBars[size_t(m)] = showBar;
  }
  for (int32_t t = 1; t <= kCartCells; ++t) {
    const int32_t c = (t - 1) % kCartColumns, r = (t - 1) / kCartColumns;
    TWex_ItemImage* cell = MallItemCell(this, 28 + 40 * c, 417 + 40 * r, 42);
    // Ids start at 1 here, and RemoveFromCart takes the 1 off again.
    cell->Id = t;
    cell->OnPressId = [this](int32_t id) { RemoveFromCart(id); };
    CartCells[size_t(t - 1)] = cell;
  }
  for (int32_t m = 0; m < kRecommended; ++m) {
    RecommendedCells[size_t(m)] = MallItemCell(this, 712, 215 + 50 * m, 40);
  }
  // Layout is not used for this scroll, so pictures, bounds and the thumb's range of 92 pixels
  // (440 to 532) are set one by one.
  CartScroll = new TWex_Scroll(this, 1);
  CartScroll->UpButton->SetBounds(232, 417, 12, 12);
  CartScroll->UpButton->Picture = FindKitPicture("WexB009U");
  CartScroll->DownButton->SetBounds(232, 556, 12, 12);
  CartScroll->DownButton->Picture = FindKitPicture("WexB009D");
  CartScroll->Thumb->SetBounds(228, 437, 20, 20);
  CartScroll->Thumb->Picture = FindKitPicture("Scr003");
  CartScroll->Thumb->SetMin(440);
  CartScroll->Thumb->SetMax(532);
  for (Twb_GrBasic* part : {static_cast<Twb_GrBasic*>(CartScroll->UpButton),
                            static_cast<Twb_GrBasic*>(CartScroll->DownButton),
                            static_cast<Twb_GrBasic*>(CartScroll->Thumb)}) {
    part->Visible = part->Enabled = true;
  }
  // One scroll page is one row of the cart, so Position counts rows and Position times
  // kCartColumns is the first piece shown.
  CartScroll->SetPageSize(kCartColumns);
  CartScroll->OnChange = [this] { ShowCart(); };
}

TWex_store::~TWex_store() {
  // The scroll must go while this window's child list still exists, since its destructor looks its
  // parts up there. The base class, and the list with it, is destroyed only after this body.
  delete CartScroll;
}

// ---- Pages ----

void TWex_store::BuildPages() {
  // CatalogueReady stays false when the catalogue is empty, so that a later OpenMallStore(true)
  // builds the pages again.
  CatalogueReady = false;
  Pages.clear();
  if (MallCatalogue.empty()) {
    // Only the bulletin tab, with one empty entry.
    Bulletin.assign(1, TWex_Bulletin{});
    Pages.assign(2, FWex_Page{0, 1, {FWex_Page::Series{}}});
    return;
  }
  // Page 0 is the bulletin, so bracket t of the catalogue becomes page t + 1. CurrentSeries undoes
  // this shift with Tab - 1.
  Pages.resize(MallCatalogue.size() + 1);
  for (size_t t = 0; t < MallCatalogue.size(); ++t) {
    const std::vector<TWex_Series>& series = MallCatalogue[t].series;
    FWex_Page& page = Pages[t + 1];
    page.seriesCount = int32_t(series.size());
    page.lastSeriesPage = MallLastPage(series.size(), kSeriesPerPage);
    for (const TWex_Series& s : series) {
      page.series.push_back({MallLastPage(s.goods.size(), kGoodsPerPage), int32_t(s.goods.size())});
    }
  }
  LoadBulletin(DataRoot + "\\dat\\WexBulletin.dat", Bulletin);
  // The bulletin is entered as a page with a single series, which lets LastGoodsPage and the page
  // arrows treat it like goods.
  Pages[0].seriesCount = 1;
  Pages[0].series.assign(
      1, {MallLastPage(Bulletin.size(), kBulletinPerPage), int32_t(Bulletin.size())});
  CatalogueReady = true;
}

// Tab and Series both count from 1 here. Null means the bulletin tab, no tab, or a series out of
// range, and callers must test for it.
const TWex_Series* TWex_store::CurrentSeries() const {
  if (Tab < 1 || size_t(Tab) > MallCatalogue.size()) return nullptr;
  const std::vector<TWex_Series>& series = MallCatalogue[size_t(Tab - 1)].series;
  if (Series < 1 || size_t(Series) > series.size()) return nullptr;
  return &series[size_t(Series - 1)];
}

// Reads Pages rather than the catalogue, so it also answers for the bulletin tab, where
// CurrentSeries gives null. Anything out of range counts as a single page.
int32_t TWex_store::LastGoodsPage() const {
  if (Tab < 0 || size_t(Tab) >= Pages.size()) return 0;
  const FWex_Page& page = Pages[size_t(Tab)];
  if (Series < 1 || size_t(Series) > page.series.size()) return 0;
  return page.series[size_t(Series - 1)].lastGoodsPage;
}

// ---- Opening and closing ----

void OpenMallStore(bool catalogue) {
  // Pages are built on first creation whatever the argument; afterwards they are rebuilt only when
  // the caller asks for the catalogue and the last build found it empty.
  if (!MallStore) {
    MallStore.Create();
    if (MenuHandler) MenuHandler->AddForm(MallStore.get());
    MallStore->BuildPages();
  } else if (catalogue && !MallStore->CatalogueReady) {
    MallStore->BuildPages();
  }
  MallStore->OpenStore();
}

void TWex_store::OpenStore() {
  if (MsgSender) MsgSender->SendRaw(kOpenRequest);
  if (MenuHandler) {
    MenuHandler->ShowForm(this, true);
    MenuHandler->SetModal(1, this);
    MenuHandler->SetFocus(this);
  }
  ResetStore();
}

// Closing leaves the cart and PendingOrder as they are. The cart is emptied by ResetStore at the
// next opening, and a pending order still waits for its coupon answer.
void TWex_store::CloseForm() {
  if (MenuHandler) {
    MenuHandler->ShowForm(this, false);
  } else {
    Visible = false;
  }
}

void TWex_store::ResetStore() {
  Tab = -1;  // so that the bulletin tab is selected afresh
  SelectTab(0);
  Info = {};
  if (wb_Role1) {
    Twb_Role& role = *wb_Role1;
    Info[0] = "姓名:" + role.GetName();
    Info[1] = "游戏点数:";
    const std::vector<std::string> values = AttributeValues(role);
    // Rows 2 to 8 hold the seven attributes as they are at opening. Row 9 is only a caption; its
    // figures are row 10, which InfoLine makes on request.
    for (size_t i = 0; i < values.size(); ++i)
      Info[2 + i] = std::string(kAttributeNames[i]) + ":" + values[i];
    Info[9] = "(负重+购物重量)/负重Max:";
    // The weight is held within 0 to 65535 before the cast, as a larger value would wrap to a
    // small load. InfoLine and AddToCart both work from this stored load.
    role.load = uint16_t(std::clamp(role.GetItemsWeight(), 0, 0xFFFF));
  }
  const std::array<uint16_t, kRecommended> ids =
      StageTables ? StageTables->mallRecommendedItems : std::array<uint16_t, kRecommended>{};
  for (size_t m = 0; m < ids.size(); ++m) {
    const TWex_Goods* goods = ids[m] != 0 ? FindMallGoods(ids[m]) : nullptr;
    // A recommended item the catalogue does not sell is not shown.
    RecommendedPrices[m] = goods ? goods->price : 0;
    RecommendedCells[m]->SetItem(goods ? goods->item : 0, 0, 0, RecommendedPrices[m],
                                 kMallValuedItem);
  }
  // Emptying the cart also places the thumb at the top and blanks the cart cells through OnChange.
  ClearCart();
}

// Points and load are read anew on each call, so these two rows follow purchases and balance
// changes while the window is open. The other rows return the stored text, and an index out of
// range gives an empty string.
std::string TWex_store::InfoLine(int32_t i) const {
  if (i < 0 || i >= int32_t(Info.size())) return {};
  if (!wb_Role1) return Info[size_t(i)];
  if (i == 1) return Info[1] + std::to_string(uint32_t(wb_Role1->pointsBalance));
  if (i == 10) {
    return std::to_string(int64_t(wb_Role1->load) + Cart.WeightTotal()) + "/" +
           std::to_string(CarryCapacityOf(*wb_Role1));
  }
  return Info[size_t(i)];
}

// ---- Tabs, series and pages ----

void TWex_store::SelectTab(int32_t i) {
  // With the catalogue ready, a tab without a page is refused. Without it, any tab other than the
  // current one leads back to tab 0, so pressing tab 3 shows the bulletin again from its first
  // page.
  const bool changes = i != Tab && (!CatalogueReady || (i >= 0 && size_t(i) < Pages.size()));
  if (changes) Tab = CatalogueReady ? i : 0;
  // A press that changes nothing leaves the tabs as they were shown.
  for (int32_t k = 0; k < kTabs; ++k) Tabs[size_t(k)]->SetDown(k == Tab ? 1 : 0);
  if (!changes) return;
  // The page numbers must be reset before ShowSeriesButtons, which reads SeriesPage.
  // SelectSeries(1) comes last because it fills the cells for the new tab.
  Series = 1;
  GoodsPage = SeriesPage = 0;
  const bool goods = Tab != 0;
  for (int32_t j = 0; j < kGoodsCells; ++j) {
    GoodsCells[size_t(j)]->Visible = goods;
    BuyButtons[size_t(j)]->Visible = goods;
  }
  for (TWex_ShowBar* bar : BulletinBars) bar->Visible = !goods;
  ShowSeriesButtons();
  SelectSeries(1);
}

void TWex_store::ShowSeriesButtons() {
  const FWex_Page* page = Tab >= 1 && size_t(Tab) < Pages.size() ? &Pages[size_t(Tab)] : nullptr;
  const int32_t lastPage = page ? page->lastSeriesPage : 0;
  SeriesArrows[0]->Visible = SeriesPage != 0;
  SeriesArrows[1]->Visible = SeriesPage < lastPage;
  const std::vector<TWex_Series>* series = page && size_t(Tab) <= MallCatalogue.size()
                                               ? &MallCatalogue[size_t(Tab - 1)].series
                                               : nullptr;
  for (int32_t k = 0; k < kSeriesButtons; ++k) {
    // The index counts through the whole list: on series page 1, button k 2 shows series 6, the
    // seventh. Buttons past the end are hidden and their text is emptied.
    const size_t s = size_t(kSeriesPerPage * SeriesPage + k);
    TWex_StrBtn* button = SeriesButtons[size_t(k)];
    button->Visible = series && s < series->size();
    button->SetText(button->Visible ? (*series)[s].name : std::string(), 0, 0);
  }
}

void TWex_store::ScrollSeries(int32_t tag) {
  // Only the lower end is held here. The upper end relies on ShowSeriesButtons hiding the right
  // arrow on the last page.
  SeriesPage = std::max(SeriesPage + (tag == 1 ? -1 : 1), 0);
  ShowSeriesButtons();
  SelectSeries(1);
}

void TWex_store::SelectSeries(int32_t k) {
  GoodsPage = 0;
  for (int32_t b = 0; b < kSeriesButtons; ++b) SeriesButtons[size_t(b)]->Selected = b + 1 == k;
  // k is the button's place in the row, from 1, while Series counts through the whole tab: button
  // 2 on series page 1 gives series 6.
  Series = k + kSeriesPerPage * SeriesPage;
  ShowGoods();
}

void TWex_store::ScrollGoodsPage(int32_t tag) {
  // At either end the clamp gives back the current page, and the cells are then not filled again.
  const int32_t page = std::clamp(GoodsPage + (tag == 1 ? -1 : 1), 0, LastGoodsPage());
  if (page == GoodsPage) return;
  GoodsPage = page;
  ShowGoods();
}

void TWex_store::ShowGoods() {
  if (Tab == 0) {
    for (int32_t m = 0; m < kBulletinBars; ++m) {
      // Bar 3 on page 1 shows bulletin entry 7 + 3 = 10; bars past the last entry get an empty
      // caption.
      const size_t b = size_t(kBulletinPerPage * GoodsPage + m);
      BulletinBars[size_t(m)]->SetText(b < Bulletin.size() ? Bulletin[b].title : std::string());
    }
    return;
  }
  const TWex_Series* series = CurrentSeries();
  if (!series) return;
  for (int32_t j = 0; j < kGoodsCells; ++j) {
    const size_t g = size_t(kGoodsPerPage * GoodsPage + j);
    // An entry with item 0 is treated like a missing one: its cell is emptied and its price text
    // left blank.
    const bool shown = g < series->goods.size() && series->goods[g].item != 0;
    const TWex_Goods goods = shown ? series->goods[g] : TWex_Goods{};
    GoodsCells[size_t(j)]->SetItem(goods.item, 0, 0, goods.price, kMallValuedItem);
    PriceTexts[size_t(j)] = shown ? std::to_string(goods.price) : std::string();
  }
}

void TWex_store::ShowBulletin(int32_t m) {
  // The pressed mark moves even when the bar has no entry behind it; only the hint window needs
  // one.
  for (int32_t b = 0; b < kBulletinBars; ++b) BulletinBars[size_t(b)]->Pressed = b == m;
  const size_t b = size_t(m + kBulletinPerPage * GoodsPage);
  if (b >= Bulletin.size()) return;
  TWex_ShowHint::ShowLines(Bulletin[b].lines);
}

// ---- The cart ----

void TWex_store::AskBuyCount(int32_t j) {
  const TWex_Series* series = CurrentSeries();
  const size_t g = size_t(j + kGoodsPerPage * GoodsPage);
  if (!series || j < 0 || g >= series->goods.size() || series->goods[g].item == 0) return;
  // The index within the whole series is kept, not the cell: cell 3 on page 2 stores 23. The
  // answer arrives later through a callback, which carries only the number.
  PendingGoods = int32_t(g);
  uint16_t index = 0;
  char prompt[160];
  std::snprintf(prompt, sizeof prompt, "请输入要购买[%s]的数量，数量不能大于%d个",
                GetItemDef(series->goods[g].item, index).Name().c_str(), int(MallCart::kLimit));
  if (TextInputForm) {
    TextInputForm->AskNumber(prompt, 0, [](bool, int32_t n) {
      // The callback goes through MallStore instead of capturing this, so an answer that comes
      // when there is no store does nothing.
      if (MallStore) MallStore->AddToCart(n);
    });
  }
}

void TWex_store::AddToCart(int32_t n) {
  const TWex_Series* series = CurrentSeries();
  // The series is looked up again when the answer arrives, so the stored index has to be checked
  // against the list that is selected now.
  if (n == -1 || PendingGoods < 0 || !series || size_t(PendingGoods) >= series->goods.size()) {
    return;
  }
  const TWex_Goods goods = series->goods[size_t(PendingGoods)];
  // Without a role the buyer keeps zero points and zero capacity, so goods with a price or a
  // weight are refused.
  MallBuyer buyer;
  if (wb_Role1) {
    buyer.points = uint32_t(wb_Role1->pointsBalance);
    buyer.carried = wb_Role1->load;
    buyer.capacity = CarryCapacityOf(*wb_Role1);
  }
  if (const char* refusal = Cart.Add(goods.item, goods.price, n, buyer)) {
    return Reach<ChatPort>().AddNotice(refusal, 0);
  }
  // MaxPosition must be raised first, because MoveTo ignores rows beyond it. PlaceThumb is needed
  // even when the row stays the same: MoveTo then does nothing, and the new piece appears only
  // through OnChange.
  CartScroll->MaxPosition = CartRow();
  CartScroll->MoveTo(CartRow());
  CartScroll->PlaceThumb();
}

// The last row is taken from the index of the last piece, so a row that is exactly full does not
// open an empty one below it.
int32_t TWex_store::CartRow() const {
  return Cart.Count() == 0 ? 0 : (Cart.Count() - 1) / kCartColumns;
}

void TWex_store::RemoveFromCart(int32_t t) {
  // The cell number is turned into a cart index by adding the pieces in the rows scrolled past. A
  // press on an empty cell finds no entry and changes nothing.
  if (!Cart.RemoveAt(t - 1 + kCartColumns * CartScroll->Position)) return;
  ShowCart();
}

void TWex_store::ShowCart() {
  for (int32_t k = 0; k < kCartCells; ++k) {
    const MallCartEntry* entry = Cart.At(kCartColumns * CartScroll->Position + k);
    if (entry) {
      // The item's kind byte travels in the cell's Extra; the cell's own ItemKind is the valued
      // kind, so that the price counts as its value.
      CartCells[size_t(k)]->SetItem(entry->item, 0, entry->kind, entry->price, kMallValuedItem);
    } else {
      CartCells[size_t(k)]->SetItem(0, 0, 0, 0, 0);
    }
  }
}

void TWex_store::ClearCart() {
  Cart.Clear();
  CartScroll->MaxPosition = 0;
  // Position is set directly and PlaceThumb called afterwards, which refreshes the cells even if
  // the scroll already stood at row 0.
  CartScroll->Position = 0;
  CartScroll->PlaceThumb();
}

void TWex_store::SendOrder(const std::string& order) const {
  // The command is the sub-code byte followed by four bytes for each distinct item, so an order of
  // two items is 9 bytes long. With no sender the order is dropped silently.
  if (MiscFamilyRequests* sender = MiscFamilySender())
    sender->SendSharkGameCommand(std::string(1, char(kOrderSubCode)) + order);
}

void TWex_store::Checkout() {
  // Taking the order empties the cart at once, so the cells are blanked before any question is
  // asked. An empty cart sends nothing and only closes the window.
  const std::string order = Cart.TakeOrder();
  ShowCart();
  if (!order.empty()) {
    // The order is stored before asking, because the callback passes on only the yes or no and
    // CouponAnswer sends what is stored here.
    PendingOrder = order;
    if (wb_Role1 && wb_Role1->HasItem(kCoupon, 0, 1) && OKCancelForm) {
      OKCancelForm->AskWithString(order, "是否使用商城「八折」优待卷？",
                                  [](bool confirmed, const std::string&) {
                                    if (MallStore) MallStore->CouponAnswer(confirmed);
                                  });
    } else {
      SendOrder(order);
      PendingOrder.clear();
    }
  }
  CloseForm();
}

// Either answer sends the order; a refusal only leaves the coupon unused. The empty test makes a
// second answer harmless, since the first one clears PendingOrder.
void TWex_store::CouponAnswer(bool confirmed) {
  if (PendingOrder.empty()) return;
  if (confirmed && wb_Role1) {
    // The slot is looked up now because the bag may have changed since the question was asked. The
    // coupon is used before the order goes out, and if none is found the order is sent without it.
    const int32_t slot = FindOwnItemSlot(kCoupon);
    if (slot >= 0) wb_Role1->UseBagItem(3, slot, 0);
  }
  SendOrder(PendingOrder);
  PendingOrder.clear();
}
