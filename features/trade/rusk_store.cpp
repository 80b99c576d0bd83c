/*
 * Runs the NPC shop's state: the goods on offer, a buy list and a sell list, their totals and the
 * requests that carry them out. The lists hold numbers counted from 1, goods numbers in one and
 * slots of bag SellBag in the other, with 0 for unused, and prices and items are looked up through
 * them when needed. Since sell entries name no bag, SellBag must stay the same while slots are
 * listed. Trade sends a sale if there is one, otherwise the purchase, and both need Ready to be 1.
 */
#include "features/trade/rusk_store.h"

#include <string>

#include "base/byte_order.h"
#include "base/file_log.h"
#include "base/now_time.h"
#include "features/trade/rusk_store_form.h"
#include "net/requests_trade.h"
#include "ui/ports/chat_port.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"

namespace {

// The own role's slot behind slot index 0..514 of bag 0..3; nullptr outside them.
ItemSlot* BagSlot(int32_t bag, int32_t slot) {
  if (!wb_Role1 || bag < 0 || bag > 3 || slot < 0 || slot >= Twb_Role::kBagSlots) return nullptr;
  return &wb_Role1->bags[size_t(bag + 1)][size_t(slot)];
}

// Removes position `at` of a list of `count` used entries: the later ones move forward.
void RemoveListEntry(std::array<int32_t, TRusk_Store::kListLimit>& list, int32_t& count,
                     int32_t at) {
  // Taking position 0 from 7, 9, 4 moves the rest to 9, 4, 4, and clearing the last used entry
  // leaves 9, 4, 0. The count must be above 0 and `at` below it.
  for (int32_t i = at; i + 1 < count; ++i) list[size_t(i)] = list[size_t(i + 1)];
  list[size_t(count - 1)] = 0;
  --count;
}

bool ListEntryHeld(const std::array<int32_t, TRusk_Store::kListLimit>& list, int32_t count,
                   int32_t at) {
  // Entries past the used count are 0, so the last test also turns down a position beyond the
  // list's end.
  return count > 0 && at >= 0 && at < TRusk_Store::kListLimit && list[size_t(at)] != 0;
}

}  // namespace

TRusk_Store& CreateRuskStore() {
  return RuskStore.Create();
}

// The form closes first, while the store its cells read is still there.
void FreeNpcShop() {
  CloseRuskStoreForm();
  RuskStore.Free();
}

void TRusk_Store::AddGoods(uint16_t item, uint16_t value, int32_t price) {
  if (GoodsCount >= kGoodsLimit) {
    WriteClientLog("NPC shop: goods past the 200th ignored");
    return;
  }
  // An entry with price 0 is written but not counted, so the next goods overwrite it and GoodsOf
  // does not reach it.
  Goods[size_t(GoodsCount)] = {item, value, 0, price};
  if (price != 0) ++GoodsCount;
}

int32_t TRusk_Store::BagOfKind(uint8_t kind) {
  if (IsBag1Kind(kind)) return 0;
  if (IsBag2Kind(kind)) return 1;
  if (IsBag3Kind(kind)) return 2;
  return 3;
}

int32_t TRusk_Store::BagItemCount() const {
  return wb_Role1 ? wb_Role1->bagCount[size_t(SellBag + 1)] : 0;
}

const ShopGoods* TRusk_Store::GoodsOf(int32_t goods) const {
  return goods >= 1 && goods <= GoodsCount ? &Goods[size_t(goods - 1)] : nullptr;
}

void TRusk_Store::AddToBuyList(int32_t goods) {
  const ShopGoods* entry = GoodsOf(goods);
  if (BuyCount >= kListLimit || !entry || entry->item == 0) return;
  // True means refused: CheckBuyWeight has then found the load too heavy, or no role. The same
  // goods may be listed repeatedly, each time adding its weight.
  if (CheckBuyWeight(goods)) return;
  BuyList[size_t(BuyCount++)] = goods;
}

void TRusk_Store::RemoveFromBuyList(int32_t position) {
  if (!ListEntryHeld(BuyList, BuyCount, position)) return;
  RemoveListEntry(BuyList, BuyCount, position);
}

void TRusk_Store::AddToSellList(int32_t slot) {
  if (SellCount >= kListLimit) return;
  ItemSlot* piece = BagSlot(SellBag, slot - 1);
  // A slot's extra is its price, so an unpriced piece is refused. Setting the listed bit moves the
  // state off kPricedFree, which keeps one slot from being listed twice.
  if (!piece || piece->id == 0 || piece->extra == 0 || piece->state != kPricedFree) return;
  piece->state |= kListedState;
  SellList[size_t(SellCount++)] = slot;
}

void TRusk_Store::RemoveFromSellList(int32_t position) {
  if (!ListEntryHeld(SellList, SellCount, position)) return;
  // The mark is cleared before the entry goes, because the entry is what leads to the slot.
  if (ItemSlot* piece = BagSlot(SellBag, SellList[size_t(position)] - 1))
    piece->state &= uint8_t(~kListedState);
  RemoveListEntry(SellList, SellCount, position);
}

void TRusk_Store::ClearBuyList() {
  BuyList.fill(0);
  BuyCount = 0;
  BuyTotal = 0;
}

void TRusk_Store::ClearSellList() {
  // Removing one by one clears each slot's listed mark, which filling the list with 0 would leave
  // set. Position 0 is right each time, as the later entries move forward.
  for (int32_t n = SellCount; n > 0; --n) RemoveFromSellList(0);
  SellList.fill(0);
  SellCount = 0;
  SellTotal = 0;
}

// The server's prices may add up past 32 bits: the totals wrap as 32-bit numbers do.
void TRusk_Store::SumBuyTotal() {
  uint32_t total = 0;
  for (int32_t i = 0; i < BuyCount; ++i) {
    if (const ShopGoods* goods = GoodsOf(BuyList[size_t(i)])) total += uint32_t(goods->price);
  }
  BuyTotal = int32_t(total);
}

void TRusk_Store::SumSellTotal() {
  uint32_t total = 0;
  for (int32_t i = 0; i < SellCount; ++i)
    total += uint32_t(ReadBagSlot(SellBag, SellList[size_t(i)] - 1).price);
  SellTotal = int32_t(total);
}

// Adds up the listed goods, the one to be added and what the role already carries, in 64 bits so
// the sum does not overflow. A load equal to the limit passes: with a limit of 100, 100 is
// accepted and 101 refused with a notice.
bool TRusk_Store::CheckBuyWeight(int32_t goods) const {
  if (!wb_Role1) return true;
  int64_t weight = 0;
  for (int32_t i = 0; i < BuyCount; ++i) {
    if (const ShopGoods* listed = GoodsOf(BuyList[size_t(i)])) weight += ItemWeight(listed->item);
  }
  if (const ShopGoods* added = GoodsOf(goods)) weight += ItemWeight(added->item);
  weight += wb_Role1->GetItemsWeight();
  if (int64_t(wb_Role1->GetCarryWeight()) >= weight) return false;
  Reach<ChatPort>().AddNotice("空间或负重不足", 0);
  return true;
}

ShopSlot TRusk_Store::ReadBagSlot(int32_t bag, int32_t slot) {
  const ItemSlot* piece = BagSlot(bag, slot);
  if (!piece) return {};
  return {piece->id, piece->value, piece->variant, piece->extra};
}

// Each record takes 2 + 2 + 4 = 8 bytes, so three listed goods make a body of 24.
std::string TRusk_Store::BuyRecord(const ShopGoods& goods) {
  std::string record;
  AppendLe16(record, goods.item);
  AppendLe16(record, goods.value);
  AppendLe32(record, uint32_t(goods.price));
  return record;
}

// One byte longer than a buy record, 2 + 2 + 1 + 4 = 9, as the kind stands between value and
// price.
std::string TRusk_Store::SellRecord(const ShopSlot& slot) {
  std::string record;
  AppendLe16(record, slot.item);
  AppendLe16(record, slot.value);
  record += char(slot.kind);
  AppendLe32(record, uint32_t(slot.price));
  return record;
}

void TRusk_Store::SendBuyList() {
  if (Ready != 1) return;
  std::string body;
  for (int32_t i = 0; i < BuyCount; ++i) {
    if (const ShopGoods* goods = GoodsOf(BuyList[size_t(i)])) body += BuyRecord(*goods);
  }
  // Cleared with each purchase, even when there is no sender to take it. The buy list itself is
  // kept.
  PricesCurrent = 0;
  if (TradeRequests* sender = TradeSender()) sender->SendShopBuy(body);
}

void TRusk_Store::Trade() {
  if (!wb_Role1 || !wb_Role1->CanSendRequest()) return;
  if (Ready != 1 || (BuyCount == 0 && SellCount == 0)) return;
  // Tested after the other checks and stamped only when a trade goes ahead, so a refused click
  // does not restart the pause.
  if (wb_NowTime - LastTradeTime < kTradePauseMs) return;
  LastTradeTime = wb_NowTime;
  if (SellCount == 0) {
    ClearSellList();
    return SendBuyList();
  }
  // The sale goes first, so that its money is on the server's side before the purchase.
  std::string body;
  for (int32_t i = 0; i < SellCount; ++i)
    body += SellRecord(ReadBagSlot(SellBag, SellList[size_t(i)] - 1));
  if (TradeRequests* sender = TradeSender()) sender->SendShopSell(body);
  // Blocks further trades and SendBuyList until Ready is 1 again. The buy list is not sent in this
  // call and stays as it is.
  Ready = 0;
}
