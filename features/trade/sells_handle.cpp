/*
 * Opens and ends an auction visit and carries its bids and offers. Creating the handle sends the
 * open request and makes the main window and the sale pictures; destroying it frees the pictures
 * and gives back the pieces still in the batch. AskBid and OpenOfferChoice store the pressed
 * channel in Channel, and AuctionBidEntered reads it back when the number box answers.
 */
#include "features/trade/sells_handle.h"

#include <utility>

#include "features/trade/auction_choice_form.h"
#include "features/trade/auction_item_image.h"
#include "features/trade/sells_main_form.h"
#include "net/requests_trade.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_dialogs.h"
#include "world/scene/events/offered_items.h"

NQV_SellsHandle::NQV_SellsHandle() {
  if (auto* sender = TradeSender()) sender->SendAuctionOpen();
  ClearOffers();
  OfferCount = 0;
  NQV_SellsMainForm& window = SellsMainWindow.Create();
  if (MenuHandler) MenuHandler->AddForm(&window);
  // A static call that works on the SellsMainWindow global, so the window must be created first.
  NQV_SellsMainForm::ShowModal();
  for (int32_t channel = 0; channel < kChannels; ++channel) {
    auto* cell = new NQV_SellsItemImage(nullptr, NQV_SellsItemImage::kSaleCell, channel, 0);
    cell->SetBounds(168 + 167 * channel, 98, 36, 36);
    cell->Visible = true;
    SaleCells[size_t(channel)] = cell;
  }
}

NQV_SellsHandle::~NQV_SellsHandle() {
  for (NQV_SellsItemImage*& cell : SaleCells) {
    if (MenuHandler) {
      MenuHandler->FreeLater(std::exchange(cell, nullptr));
    } else {
      delete std::exchange(cell, nullptr);
    }
  }
  ReturnOffers();
}

void NQV_SellsHandle::Open() {
  if (!SellsHandle) SellsHandle.Create();
}

void NQV_SellsHandle::AskBid(int32_t channel) {
  if (channel < 0 || channel >= kChannels) return;
  Channel = uint8_t(channel);
  if (Sales[channel].Item == 0 || !TextInputForm) return;
  TextInputForm->AskNumber("请输入金额", 0, AuctionBidEntered);
}

void NQV_SellsHandle::AuctionBidEntered(bool ok, int32_t amount) {
  // The handle may be gone by the time the number box answers, so it is looked up again.
  if (!ok || !SellsHandle) return;
  if (amount < 0) amount = 0;
  const uint8_t channel = SellsHandle->Channel;
  // With a counter of 5 the bid must be at least 106. The threshold is never below 100, so a
  // negative amount, set to 0 above, is refused too.
  if (amount <= int32_t{SellsHandle->Sales[channel].SaleCounter} + kBidMargin)
    return Reach<ChatPort>().AddNotice("您的喊价太低了", 0);
  if (auto* sender = TradeSender()) sender->SendAuctionBid(channel, amount);
}

void NQV_SellsHandle::OpenOfferChoice(int32_t channel) {
  if (channel < 0 || channel >= kChannels) return;
  Channel = uint8_t(channel);
  if (!SellsSelectObjWindow || !MenuHandler) return;
  // Focusing shows a window only when the focus moves; a hidden window may still hold it.
  SellsSelectObjWindow->SetVisible(true);
  MenuHandler->SetFocus(SellsSelectObjWindow.get());
  MenuHandler->SetModal(1, SellsSelectObjWindow.get());
}

void NQV_SellsHandle::ReturnOffers() {
  for (NQV_SellsOffer& offer : Offers) {
    // Empty entries are skipped, so the walk covers the whole batch and does not rely on
    // OfferCount.
    if (offer.Item == 0) continue;
    UnmarkOfferedItem(offer.Item, offer.Value, offer.Kind);
    offer = {};
  }
  OfferCount = 0;
}

void NQV_SellsHandle::ClearOffers() {
  Offers.fill({});
}

bool NQV_SellsHandle::IsSameBatch(uint16_t item, uint16_t value, uint8_t kind) const {
  const NQV_SellsOffer& first = Offers[0];
  return first.Item == 0 || (first.Item == item && first.Value == value && first.Kind == kind);
}
