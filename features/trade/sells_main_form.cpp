/*
 * Shows the auction window: the current sales with their queues, a bid and an offer button for
 * each channel, and a rank query text that works as a button. The sale data belongs to
 * SellsHandle, which is checked for before use because the window can outlive it for a moment on
 * closing. Button clicks pass the channel to the handle, which asks for the bid or opens the
 * choice window. CloseAuction takes down the choice window, the rank pop-up, this window and last
 * the handle.
 */
#include "features/trade/sells_main_form.h"

#include <string>
#include <utility>

#include "features/trade/auction_choice_form.h"
#include "features/trade/auction_item_image.h"
#include "features/trade/sells_handle.h"
#include "base/now_time.h"
#include "gfx/simplified_chinese.h"
#include "net/requests_services.h"
#include "net/requests_trade.h"
#include "ui/kit_draw.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_dialogs.h"
#include "windows/items/pets/pet_widgets.h"

namespace {

constexpr int32_t kSalesLineHeight = 20;
constexpr uint16_t kWhite = 0xFFFF, kBlue = 0x001F, kRed = 0xF800, kYellow = 0xFFE0;
constexpr uint16_t kGreen = 0x07E0;
constexpr uint8_t kRankQuerySubCode = 19;
constexpr int32_t kQueryLeft = 113, kQueryTop = 460, kQueryRight = 257, kQueryBottom = 476;
constexpr const char* kRankQueryText = "查询自拍物品的顺位";
constexpr int32_t kBidButtonX[] = {116, 283, 449, 616};
constexpr int32_t kOfferButtonX[] = {193, 361, 526, 694};
constexpr int32_t kChannelButtonY = 422;

// Where a sale's texts stand: x = Left + base + step x sale, y fixed.
struct SaleTextPlace {
  int32_t base, step, y, width;
  uint16_t colour;
  uint8_t style;
};
// The values index kSaleTextPlaces, so both must keep the same order.
enum SaleText { kItemName, kSaleState, kBidder, kCounter, kPrice, kQueue };
constexpr SaleTextPlace kSaleTextPlaces[] = {
    {113, 167, 162, 182, kWhite, 1}, {132, 168, 187, 150, kBlue, 0},
    {123, 170, 213, 150, kWhite, 0}, {150, 165, 238, 150, kRed, 0},
    {108, 167, 262, 150, kYellow, 0}, {113, 167, 287, 182, kWhite, 0},
};
constexpr int32_t kQueueStep = 25;
constexpr int32_t kPriceCharWidth = 8;

void DrawSaleText(const SaleTextPlace& place, int32_t x, int32_t y, const std::string& text) {
  DrawKitText(0, x, y, 1, text, kSalesLineHeight, place.width, 0, place.colour, place.style);
}

}  // namespace

NQV_SellsMainForm::NQV_SellsMainForm() {
  SetBounds(0, 0, 800, 548);
  TitleHeight = 0;
  Visible = true;
  Enabled = true;
  background_ = FindKitPicture(IsSimplifiedChinese(0) ? "Frm008s" : "Frm008");
  auto* close = new Twb_CloseButton(this);
  close->Picture = FindKitPicture("cls002");
  close->SetBounds(760, 17, 16, 20);
  close->Visible = true;
  close->Enabled = true;
  // Calls a static method and captures nothing, because CloseAuction gives up the very window this
  // button belongs to.
  close->OnClick = [] { CloseAuction(); };
  for (int32_t channel = 0; channel < NQV_SellsHandle::kChannels; ++channel) {
    MakePetButton(this, "saf003", true, kBidButtonX[channel], kChannelButtonY, 60, 24,
                  [channel] {
                    if (SellsHandle) SellsHandle->AskBid(channel);
                  });
    MakePetButton(this, "saf004", true, kOfferButtonX[channel], kChannelButtonY, 60, 24,
                  [this, channel] { OfferChannel(channel); });
  }
  RankPop = new TVorn_MySellPop();
  // The pop-up reads these fields of the window through pointers, so it must not be used after the
  // window is gone.
  RankPop->Lines = &MergedRanks;
  RankPop->HeaderIndex = &HeaderIndex;
  if (MenuHandler) MenuHandler->AddForm(RankPop);
  RankPop->CreateControls();
}

NQV_SellsMainForm::~NQV_SellsMainForm() {
  // Normally handed to the window manager by CloseAuction; a window freed with the globals
  // takes its pop-up along.
  if (RankPop) {
    if (MenuHandler) MenuHandler->RemoveForm(RankPop);
    delete RankPop;
  }
}

void NQV_SellsMainForm::ShowModal() {
  if (!SellsMainWindow || !MenuHandler) return;
  MenuHandler->SetModal(1, SellsMainWindow.get());
  MenuHandler->SetFocus(SellsMainWindow.get());
}

// The window is only handed over for later freeing, since this runs inside the click of its own
// close button. The handle goes last, and its destructor gives back the pieces of the batch. If
// the window is drawn after that, it finds no handle and skips the sales.
void NQV_SellsMainForm::CloseAuction() {
  if (MenuHandler) MenuHandler->SetModal(0, nullptr);
  ShowWindow(TextInputForm.get(), false);
  if (auto* sender = TradeSender()) sender->SendAuctionClose();
  if (SellsSelectObjWindow) {
    if (MenuHandler) MenuHandler->RemoveForm(SellsSelectObjWindow.get());
    SellsSelectObjWindow.FreeLater();
  }
  if (SellsMainWindow) {
    NQV_SellsMainForm& window = *SellsMainWindow;
    if (window.RankPop && MenuHandler) {
      MenuHandler->RemoveForm(window.RankPop);
      // RankPop becomes null as it is handed over, so the destructor does not delete it a second
      // time.
      MenuHandler->FreeLater(std::exchange(window.RankPop, nullptr));
    }
    window.ChannelRanks = {};
    window.MergedRanks.clear();
    if (MenuHandler) MenuHandler->RemoveForm(&window);
    SellsMainWindow.FreeLater();
  }
  SellsHandle.Free();
}

void NQV_SellsMainForm::OfferChannel(int32_t channel) {
  // The modality is released first, and OpenOfferChoice then gives it to the choice window. That
  // window is made on the first offer and used again until CloseAuction frees it.
  if (MenuHandler) MenuHandler->SetModal(0, nullptr);
  if (!SellsSelectObjWindow && MenuHandler) MenuHandler->AddForm(&SellsSelectObjWindow.Create());
  if (SellsHandle) SellsHandle->OpenOfferChoice(channel);
}

void NQV_SellsMainForm::Paint() {
  DrawKitPicture(background_, Left, Top, false);
  DrawKitText(0, Left + kQueryLeft, Top + kQueryTop, 1, kRankQueryText, kSalesLineHeight, 182, 0,
              kYellow, 0);
}

void NQV_SellsMainForm::DrawSales() {
  if (!SellsHandle) return;
  for (int32_t i = 0; i < NQV_SellsHandle::kChannels; ++i) {
    const NQV_SellsSale& sale = SellsHandle->Sales[size_t(i)];
    const auto at = [&](SaleText text) -> const SaleTextPlace& { return kSaleTextPlaces[text]; };
    // For channel 2 the item name starts at Left + 113 + 167 x 2 = Left + 447.
    const auto x = [&](SaleText text) { return Left + at(text).base + at(text).step * i; };
    DrawSaleText(at(kItemName), x(kItemName), Top + at(kItemName).y, sale.ItemName);
    DrawSaleText(at(kSaleState), x(kSaleState), Top + at(kSaleState).y,
                 std::to_string(sale.SaleState));
    DrawSaleText(at(kBidder), x(kBidder), Top + at(kBidder).y, sale.BidderName);
    DrawSaleText(at(kCounter), x(kCounter), Top + at(kCounter).y,
                 std::to_string(sale.SaleCounter));
    // Right-aligned: the last digit of any price ends at the same place.
    const std::string price = std::to_string(sale.Price);
    // Each character counts as 8 pixels: 1500 on channel 0 takes 32, so it starts at Left + 108 +
    // 150 - 32 = Left + 226 and ends at Left + 258.
    DrawSaleText(at(kPrice),
                 x(kPrice) + at(kPrice).width - kPriceCharWidth * int32_t(price.size()),
                 Top + at(kPrice).y, price);
    for (int32_t j = 0; j < NQV_SellsHandle::kQueueLength; ++j) {
      DrawSaleText(at(kQueue), x(kQueue), Top + at(kQueue).y + kQueueStep * j,
                   sale.Queue[size_t(j)].ItemName);
    }
  }
}

bool NQV_SellsMainForm::OnRankQueryText(int32_t x, int32_t y) const {
  const Rect text{Left + kQueryLeft, Top + kQueryTop, Left + kQueryRight, Top + kQueryBottom};
  return text.Contains(x, y);
}

void NQV_SellsMainForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawSales();
  if (MenuHandler && OnRankQueryText(MenuHandler->MouseX, MenuHandler->MouseY)) {
    // Paint has already drawn this text in yellow; the second drawing goes over it in other
    // colours while the mouse is on it.
    DrawKitText(0, Left + kQueryLeft, Top + kQueryTop, 0, kRankQueryText, kSalesLineHeight, 250,
                kGreen, kRed, 0);
  }
  DrawChildren(handler);
  if (!SellsHandle) return;
  for (size_t channel = 0; channel < SellsHandle->SaleCells.size(); ++channel) {
    NQV_SellsItemImage* cell = SellsHandle->SaleCells[channel];
    // The sale pictures are made without a parent, so they are drawn here by hand; a channel with
    // no current item shows none.
    if (cell && SellsHandle->Sales[channel].Item != 0) cell->Draw(handler);
  }
}

void NQV_SellsMainForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  // Clicks within kRankQueryGapMs of the last accepted one are dropped without moving
  // LastRankQuery, so steady clicking still lets a query through once the gap has passed.
  if (!OnRankQueryText(x, y) || wb_NowTime - LastRankQuery <= kRankQueryGapMs) return;
  LastRankQuery = wb_NowTime;
  if (auto* sender = ServiceSender()) sender->SendServiceRequest(kRankQuerySubCode);
}

bool NQV_SellsMainForm::RankPopupOpen() const {
  return RankPop && RankPop->Visible;
}
