/*
 * Books the items and money of one player trade on the client. An own item moves from the role
 * into OwnOffer when it is added and back when it is removed, while partner items are only noted
 * until ReceivePartnerOffer hands them to the role. CancelTrade returns the own side before it
 * ends the trade; Free alone drops both offers as they stand. The static methods work through the
 * global handle, the others on the entries of their own object.
 */
#include "features/trade/player_trade_handle.h"

#include <algorithm>

#include "features/trade/player_trade_checks.h"
#include "features/trade/player_trade_form.h"
#include "net/requests_trade.h"
#include "ui/wb_dialogs.h"
#include "world/role/own_role.h"

namespace {

constexpr uint8_t kTradeAnswerYes = 3, kTradeAnswerNo = 4;

// The item test keeps a call with item 0 from matching a free entry, which would lower the count
// though nothing was removed.
bool SameEntry(const TradeOfferEntry& e, uint16_t item, uint16_t value, uint8_t kind) {
  return e.item != 0 && e.item == item && e.value == value && e.kind == kind;
}

// Entries never shift, so gaps fill first: with 0 to 2 used and 1 removed, the next item lands at
// 1.
TradeOfferEntry* FreeEntry(NQV_PlayerTradeHandle::Offer& offer) {
  auto it = std::find_if(offer.begin(), offer.end(), [](const auto& e) { return e.item == 0; });
  return it == offer.end() ? nullptr : &*it;
}

TradeOfferEntry* EntryOf(NQV_PlayerTradeHandle::Offer& offer, uint16_t item, uint16_t value,
                         uint8_t kind) {
  auto it = std::find_if(offer.begin(), offer.end(),
                         [&](const auto& e) { return SameEntry(e, item, value, kind); });
  return it == offer.end() ? nullptr : &*it;
}

void GiveToRole(const NQV_PlayerTradeHandle::Offer& offer) {
  if (!wb_Role1) return;
  for (const TradeOfferEntry& e : offer) {
    if (e.item != 0) wb_Role1->AddItem(e.item, e.value, e.kind, 0);
  }
}

void SendTradeAnswer(uint8_t answer) {
  if (auto* sender = TradeSender()) sender->SendTradeStep(answer);
}

}  // namespace

NQV_PlayerTradeHandle& NQV_PlayerTradeHandle::Create() {
  NQV_PlayerTradeHandle& handle = PlayerTradeHandle.Create();
  NQV_PlayerTradeItemForm::Open();
  handle.OwnName = wb_Role1 ? wb_Role1->GetName() : std::string();
  handle.StatusText.clear();
  return handle;
}

void NQV_PlayerTradeHandle::Free() {
  NQV_PlayerTradeItemForm::Close();
  PlayerTradeHandle.Free();
}

void NQV_PlayerTradeHandle::CancelTrade() {
  if (!PlayerTradeHandle) return;
  // Money and items are read from the handle, so both go back before Free destroys it.
  if (wb_Role1) wb_Role1->money += PlayerTradeHandle->OwnMoneyOffer;
  PlayerTradeHandle->ReturnOwnOffer();
  Free();
}

void NQV_PlayerTradeHandle::AskFinalConfirm() {
  if (!OKCancelForm) return;
  // The lambda captures nothing, so a late answer is harmless to a freed handle: CancelTrade finds
  // none and returns.
  OKCancelForm->Ask(kFinalQuestion, "你确认要完成此交易吗？",
                    [](bool yes, int32_t) { FinalConfirmAnswer(yes); });
}

void NQV_PlayerTradeHandle::FinalConfirmAnswer(bool yes) {
  SendTradeAnswer(yes ? kTradeAnswerYes : kTradeAnswerNo);
  if (yes) {
    NQV_PlayerTradeItemForm::MakeModal();
  } else {
    CancelTrade();
  }
}

void NQV_PlayerTradeHandle::SetParties(int32_t fromId, int32_t toId) {
  OwnName = wb_Role1 ? wb_Role1->GetName() : std::string();
  // The own role need not be held in the player list: its id tells it too.
  const bool fromIsOwn = wb_Role1 && fromId == wb_Role1->roleId;
  const std::string fromName = TradePartyName(fromId);
  // The first party is the partner unless its id or its name is the own one; then the second party
  // is.
  PartnerName = !fromIsOwn && fromName != OwnName ? fromName : TradePartyName(toId);
}

void NQV_PlayerTradeHandle::AddOwnItem(uint16_t item, uint16_t value, uint8_t kind) {
  TradeOfferEntry* entry = FreeEntry(OwnOffer);
  if (!entry) return;
  // The entry is found first, so a thirteenth item stays in the bags.
  if (wb_Role1) wb_Role1->RemoveItem(item, value, kind, 0);
  *entry = {item, value, kind, 0};
  ++OwnCount;
}

void NQV_PlayerTradeHandle::RemoveOwnItem(uint16_t item, uint16_t value, uint8_t kind) {
  TradeOfferEntry* entry = EntryOf(OwnOffer, item, value, kind);
  if (!entry) return;
  *entry = {};
  --OwnCount;
  if (wb_Role1) wb_Role1->AddItem(item, value, kind, 0);
}

void NQV_PlayerTradeHandle::AddPartnerItem(uint16_t item, uint16_t value, uint8_t kind) {
  TradeOfferEntry* entry = FreeEntry(PartnerOffer);
  if (!entry) return;
  *entry = {item, value, kind, 0};
  ++PartnerCount;
}

void NQV_PlayerTradeHandle::RemovePartnerItem(uint16_t item, uint16_t value, uint8_t kind) {
  TradeOfferEntry* entry = EntryOf(PartnerOffer, item, value, kind);
  if (!entry) return;
  *entry = {};
  --PartnerCount;
}

// The entries stay filled: a second call would add the same items again.
void NQV_PlayerTradeHandle::ReturnOwnOffer() {
  GiveToRole(OwnOffer);
}

void NQV_PlayerTradeHandle::ReceivePartnerOffer() {
  if (wb_Role1) wb_Role1->money += PartnerMoneyOffer;
  GiveToRole(PartnerOffer);
}
