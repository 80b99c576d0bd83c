/*
 * Runs two chains of three steps, one for buying and one for selling: work out the largest count
 * and ask for a number, check it and show the cost, then send one request. The continuations
 * receive only the answer and a count, so the chosen index and the limit wait in the shop record
 * as PromptIndex and PromptMax. The shop can be gone by the time an answer comes, so each step
 * looks up the record and the piece again.
 */
#include "features/trade/rusk_store_prompts.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "features/trade/rusk_store.h"
#include "net/requests_trade.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_dialogs.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"

namespace {

// Free places are 300 less the pieces carried: 290 carried leave room for 10.
constexpr int32_t kCarriedPieceLimit = 300;

void ShopNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

// The verb text ends with the opening bracket 〈 and the range starts with the closing one, so the
// item's name stands between them.
std::string CountPrompt(const char* verb, uint16_t item, int32_t most) {
  char range[32];
  std::snprintf(range, sizeof range, "〉的数量(1~%d)", most);
  return std::string(verb) + ItemName(item) + range;
}

// The product is formed in 64 bits: 300 pieces at 10,000,000 are 3,000,000,000, more than an
// int32_t holds.
void AskTotal(int32_t n, int64_t unitPrice, TNumberAnswer continuation) {
  char question[96];
  std::snprintf(question, sizeof question, "本次交易金额共%lld两，确定吗？",
                static_cast<long long>(n * unitPrice));
  if (OKCancelForm) OKCancelForm->Ask(n, question, std::move(continuation));
}

// The goods behind the open buy prompt; nullptr when the shop or the goods are gone.
const ShopGoods* PromptGoods() {
  return RuskStore ? RuskStore->GoodsOf(RuskStore->PromptIndex + 1) : nullptr;
}

}  // namespace

void AskShopBuyCount(int32_t index) {
  if (!RuskStore || !wb_Role1) return;
  TRusk_Store& shop = *RuskStore;
  // Stored zero-based, while GoodsOf takes goods numbers from 1; hence the + 1 here and in
  // PromptGoods.
  shop.PromptIndex = index;
  // Only counted goods carry a price: none of 0 reaches the division below.
  const ShopGoods* goods = shop.GoodsOf(index + 1);
  if (!goods || goods->item == 0 || goods->price == 0) return;
  const int64_t weight = ItemWeight(goods->item);
  // The weight is a divisor below, so goods without a weight get no prompt.
  if (weight < 1) return;
  const int64_t freePlaces = kCarriedPieceLimit - wb_Role1->CountCarriedPieces(true);
  const int64_t byWeight =
      (int64_t(wb_Role1->GetCarryWeight()) - wb_Role1->GetItemsWeight()) / weight;
  const int64_t byMoney = int64_t(wb_Role1->money / uint32_t(goods->price));
  // The tightest limit wins: 1000 money at price 150 buys 6, 90 spare weight at 20 each carries 4,
  // and 10 free places make the maximum 4. An overloaded role gives a negative value, which the
  // next check refuses.
  shop.PromptMax = int32_t(std::clamp<int64_t>(std::min({byMoney, byWeight, freePlaces}),
                                               INT32_MIN, INT32_MAX));
  if (shop.PromptMax < 1) return ShopNotice("空间或负重不足");
  if (TextInputForm)
    TextInputForm->AskNumber(CountPrompt("请输入要购买〈", goods->item, shop.PromptMax), 0,
                             ShopBuyCountEntered);
}

// A goods entry that was found also proves the shop record exists, which the PromptMax check
// relies on.
void ShopBuyCountEntered(bool ok, int32_t n) {
  const ShopGoods* goods = PromptGoods();
  if (!ok || !goods) return;
  if (n <= 0) return ShopNotice("请输入大于1的正整数");
  if (n > RuskStore->PromptMax) return ShopNotice("空间或负重不足");
  AskTotal(n, goods->price, ShopBuyConfirmed);
}

void ShopBuyConfirmed(bool ok, int32_t n) {
  const ShopGoods* goods = PromptGoods();
  if (!ok || !goods || n <= 0) return;
  const std::string record = TRusk_Store::BuyRecord(*goods);
  std::string body;
  // The request has no count field; a count of 3 is the same record three times.
  for (int32_t i = 0; i < n; ++i) body += record;
  if (TradeRequests* sender = TradeSender()) sender->SendShopBuy(body);
}

void AskShopSellCount(int32_t index) {
  if (!RuskStore || !wb_Role1) return;
  TRusk_Store& shop = *RuskStore;
  shop.PromptIndex = index;
  const ShopSlot slot = TRusk_Store::ReadBagSlot(shop.SellBag, index);
  // ReadBagSlot returns an empty record for a slot out of range, so this check also protects the
  // direct index into bags below. SellBag 0..3 stands for bags 1..4, hence the + 1 there.
  if (slot.item == 0 || slot.price == 0) return;
  if (wb_Role1->bags[size_t(shop.SellBag + 1)][size_t(index)].state != TRusk_Store::kPricedFree)
    return;
  shop.PromptMax = wb_Role1->CountItemById(slot.item);
  if (shop.PromptMax < 1) return ShopNotice("空间或负重不足");
  if (TextInputForm)
    TextInputForm->AskNumber(CountPrompt("请输入要卖掉〈", slot.item, shop.PromptMax), 0,
                             ShopSellCountEntered);
}

void ShopSellCountEntered(bool ok, int32_t n) {
  if (!ok || !RuskStore || RuskStore->PromptIndex < 0) return;
  if (n <= 0) return ShopNotice("请输入大于1的正整数");
  if (n > RuskStore->PromptMax) return ShopNotice("数字已超过上限");
  const ShopSlot slot = TRusk_Store::ReadBagSlot(RuskStore->SellBag, RuskStore->PromptIndex);
  AskTotal(n, slot.price, ShopSellConfirmed);
}

// Sells by item id and not just the clicked slot: with the id in slots 2, 5 and 9 and n = 2, slots
// 2 and 5 go.
void ShopSellConfirmed(bool ok, int32_t n) {
  if (!ok || !RuskStore || !wb_Role1) return;
  const int32_t bag = RuskStore->SellBag + 1;
  const uint16_t item = TRusk_Store::ReadBagSlot(bag - 1, RuskStore->PromptIndex).item;
  if (item == 0) return;
  // The first n slots holding the id, in slot order, whatever their state.
  std::string body;
  int32_t taken = 0;
  const int32_t used = std::min(wb_Role1->bagLen[size_t(bag)], Twb_Role::kBagSlots);
  for (int32_t s = 0; s < used && taken < n; ++s) {
    ItemSlot& piece = wb_Role1->bags[size_t(bag)][size_t(s)];
    if (piece.id != item) continue;
    body += TRusk_Store::SellRecord(TRusk_Store::ReadBagSlot(bag - 1, s));
    // Adds the bit to the state: 0x80 becomes 0x90, no longer equals kPricedFree, and
    // AskShopSellCount turns the slot away.
    piece.state |= TRusk_Store::kListedState;
    ++taken;
  }
  if (TradeRequests* sender = TradeSender()) sender->SendShopSell(body);
}
