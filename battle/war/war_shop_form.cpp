/*
 * Builds the shop window and turns clicks in its two grids into buy or sell requests. The grids'
 * callbacks lead to BuyItem and SellItem, which check the active tab and the own hero before
 * sending. Neither changes gold, items or grids; the own grid changes later through
 * OwnItemChanged. Counts pass through WarShopShownCount on their way into the own grid, so a
 * comparison with a grid count has to use the same mapping.
 */
#include "battle/war/war_shop_form.h"

#include <algorithm>
#include <string>

#include "battle/war/dota_tables.h"
#include "battle/war/war_hud_state.h"
#include "battle/war/war_shop.h"
#include "gfx/text_setting.h"
#include "net/commute.h"
#include "net/request_bytes.h"
#include "ui/item_grid.h"
#include "ui/kit_draw.h"
#include "ui/kit_widget.h"
#include "ui/ports/chat_port.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_dialog_buttons.h"

namespace {

constexpr uint8_t kWarShopRequest = 0xD1, kWarShopBuy = 0x03, kWarShopSell = 0x0D;
// A stored count of 200 is shown, and sold, as 199.
constexpr uint8_t kWarShopStoredFull = 200, kWarShopShownFull = 199;
constexpr uint16_t kWarShopTitleColour = 0xFE04;

uint8_t WarShopShownCount(uint8_t count) {
  return count == kWarShopStoredFull ? kWarShopShownFull : count;
}

void WarShopNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

void WarShopSend(const std::string& request) {
  if (Commute) Commute->Send(request);
}

// The own hero while the war HUD knows it.
const DotaHero* WarShopOwnHero() {
  if (!WarHud || WarHud->OwnHero < 1 || WarHud->OwnHero > DotaTables::kPlaces) return nullptr;
  return &DotaHeroAt(WarHud->OwnHero);
}

}  // namespace

// The table is copied, because the goods OpenWarShop passes are a local that ends soon after the
// form is created.
TTal_DotaStore::TTal_DotaStore(const DotaStoreGoods& goods) : table_(goods.Table) {
  SetBounds(277, 24, 383, 460);
  Visible = Enabled = true;
  Picture = FindKitPicture("psn001");
  UseFrameSet2();
  CloseButton = MakeKitWidget<Twb_CloseButton>(*this, "cls002", 320, 30, 16, 16);
  CloseButton->OnClick = [] { CloseWarShop(); };

  GoodsGrid = new TVorn_Grid(*this);
  GoodsGrid->SetBounds(64, 88, 272, 50);
  GoodsGrid->SetPicture("market03");
  // Four rows of five goods, paged by the scroll bar beside the fifth column.
  GoodsGrid->Setup(4, 5, 0, 1);
  GoodsGrid->SetPictures({0, 0, 27, 168}, "scr001", {211, 5, 18, 20}, "scr002", {211, 144, 18, 20},
                         "scr003", {206, 28, 24, 20}, 120, 4);
  GoodsGrid->ScrollBar->SetBarPicture("");
  GoodsGrid->ScrollBar->SetBackPicture("");
  GoodsGrid->ScrollBar->BarWidth = 27;
  GoodsGrid->ScrollBar->HighlightPictureHeight = 168;

  OwnGrid = new TVorn_Grid(*this);
  OwnGrid->SetBounds(64, 260, 123, 85);
  OwnGrid->SetPicture("Dota115");
  // Two rows of three: the six item places.
  OwnGrid->Setup(2, 3, 0, 0);
  // Items change hands only through the server: nothing is dragged between the grids.
  GoodsGrid->Locked = OwnGrid->Locked = true;

  const bool simplified = TraditionalTextSetting == 0;
  BuyTab = MakeKitWidget<Twb_TabButton>(*this, simplified ? "Buy004s" : "Buy004", 195, 285, 56, 30);
  // The pressed tab has to agree with Mode, which starts as kBuySide.
  BuyTab->SetDown(1);
  // SellTab is still null here, but the handler reads it through this only at a click, after the
  // constructor has set it.
  BuyTab->OnClick = [this] {
    Mode = kBuySide;
    SellTab->SetDown(0);
  };
  SellTab =
      MakeKitWidget<Twb_TabButton>(*this, simplified ? "Buy005s" : "Buy005", 260, 285, 56, 30);
  SellTab->OnClick = [this] {
    Mode = kSellSide;
    BuyTab->SetDown(0);
  };

  for (const DotaStoreEntry& e : table_)
    if (e.ItemId != 0) GoodsGrid->AddItem(1, uint16_t(e.ItemId), 0, e.Count, 0);
  GoodsGrid->OnCellClick = [this](uint16_t item, uint16_t, uint8_t, uint8_t, uint16_t,
                                  const std::string&) { BuyItem(item); };
  // Without a table file both grids start empty, the own one even when the hero carries items.
  if (goods.Found) FillOwnGrid();
  OwnGrid->OnCellClick = [this](uint16_t item, uint16_t, uint8_t count, uint8_t, uint16_t,
                                const std::string&) { SellItem(item, count); };
}

void TTal_DotaStore::FillOwnGrid() {
  const DotaHero* own = WarShopOwnHero();
  if (!own) return;
  // Empty places are skipped and the place number is not handed to the grid, so SellItem has to
  // search for it.
  for (const DotaItemPlace& p : own->Items)
    if (p.item != 0) OwnGrid->AddItem(1, p.item, 0, WarShopShownCount(p.count), 0);
}

void TTal_DotaStore::Paint() {
  DrawKitPictureRect(Picture, Left, Top, {0, 0, 363, 280}, true);
  DrawKitPictureRect(Picture, Left, Top + 270, {0, 360, 363, 483}, true);
  DrawKitPictureRect(Picture, Left + 64, Top + 250, {50, 72, 285, 130}, true);
  DrawKitPictureRect(Picture, 374, 284, {100, 34, 260, 110}, true);
  // The grids come after the background pieces, which would otherwise be drawn over them.
  GoodsGrid->Paint();
  OwnGrid->Paint();
  DrawKitText(2, Left + 142, Top + 58, 1, "商  店", 24, Width, 0, kWarShopTitleColour, 0);
}

void TTal_DotaStore::Show() {
  if (!MenuHandler) return;
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(1, this);
}

void TTal_DotaStore::BuyItem(uint16_t item) {
  if (Mode == kSellSide) return WarShopNotice("次区只许「买」！");
  const DotaHero* own = WarShopOwnHero();
  if (!own || item == 0) return;
  // ItemId is signed in the table but unsigned in the click, hence the cast: a stored -2 matches
  // item 65534. If an id occurs twice, the first record's price counts.
  const auto good = std::find_if(table_.begin(), table_.end(), [item](const DotaStoreEntry& e) {
    return uint16_t(e.ItemId) == item;
  });
  // The hero's gold counts unsigned; a negative price always passes.
  if (good != table_.end() && int64_t(good->Price) > int64_t(uint32_t(own->Gold)))
    return WarShopNotice("玩家身上无足够金额！");
  // When all six places are taken the click ends without a notice.
  const bool placeFree = std::any_of(own->Items.begin(), own->Items.end(),
                                     [](const DotaItemPlace& p) { return p.item == 0; });
  if (!placeFree) return;
  RequestBytes request(kWarShopRequest);
  request.Byte(kWarShopBuy).Word(item);
  WarShopSend(request.str());
}

void TTal_DotaStore::SellItem(uint16_t item, uint8_t count) {
  if (Mode == kBuySide) return WarShopNotice("次区只许「卖」！");
  const DotaHero* own = WarShopOwnHero();
  if (!own || item == 0) return;
  for (size_t slot = 0; slot < own->Items.size(); ++slot) {
    const DotaItemPlace& p = own->Items[slot];
    // A place holding 200 was shown as 199, so comparing the raw count would miss it.
    if (p.item != item || WarShopShownCount(p.count) != count) continue;
    RequestBytes request(kWarShopRequest);
    // Places are numbered from 1 in the request: slot 0 is sent as 1. The return keeps one click
    // to one request when several places match.
    request.Byte(kWarShopSell).Byte(int32_t(slot + 1)).Word(item);
    return WarShopSend(request.str());
  }
}

void TTal_DotaStore::OwnItemChanged(uint16_t oldItem, uint8_t oldCount, uint16_t item,
                                    uint8_t count) {
  // The old cell is named by item and shown count, so a former 200 has to be removed as 199. An
  // item put into an empty place comes with oldItem 0 and only adds; an emptied place has item 0
  // and only removes.
  if (oldItem != 0) OwnGrid->RemoveItem(oldItem, 0, WarShopShownCount(oldCount), 1, -1);
  if (item != 0) OwnGrid->AddItem(1, item, 0, WarShopShownCount(count), 0);
}
