// The NPC shop's state: the goods the server offers, what the player chose to buy (pieces) and to
// sell (bag slots), the running totals, and the two flags that pace the exchange with the
// server. Whoever offers a shop creates it and sends the open request; the shop window's close
// frees it. The client checks weight, places and money only: the server decides every piece.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/globals.h"

struct ShopGoods {
  uint16_t item = 0;
  uint16_t value = 0;
  uint8_t spare = 0;
  int32_t price = 0;
};

// A bag slot as the shop reads it: its piece and the price the shop quoted for it.
struct ShopSlot {
  uint16_t item = 0;
  uint16_t value = 0;
  uint8_t kind = 0;
  int32_t price = 0;
};

class TRusk_Store {
 public:
  static constexpr int32_t kGoodsLimit = 200;
  static constexpr int32_t kListLimit = 12;
  static constexpr uint32_t kTradePauseMs = 2500;
  // A slot the shop priced and nothing else holds; listed for sale it is in state 16 as well.
  static constexpr uint8_t kPricedFree = 0x80;
  static constexpr uint8_t kListedState = 16;

  // Entry GoodsCount is written; only a priced record is counted, so the next record
  // overwrites one of price 0. A full table takes no more (logged).
  void AddGoods(uint16_t item, uint16_t value, int32_t price);
  // 0..3: the bag 1..4 that holds items of the kind (bag 4 for any other kind).
  static int32_t BagOfKind(uint8_t kind);
  // The pieces held in the bag SellBag.
  int32_t BagItemCount() const;

  // Goods number 1..200: one more piece, unless the list is full, the goods empty or too heavy.
  void AddToBuyList(int32_t goods);
  void RemoveFromBuyList(int32_t position);
  // Slot number 1..515 of the sell bag: only a slot priced and free (state byte 0x80) is listed;
  // it then stands in state 16 until it leaves the list.
  void AddToSellList(int32_t slot);
  void RemoveFromSellList(int32_t position);
  void ClearBuyList();
  // Every listed slot goes back to 0x80 first.
  void ClearSellList();
  void SumBuyTotal();
  void SumSellTotal();
  // True (refused, with the notice) when the buy list and the goods would outweigh the capacity.
  bool CheckBuyWeight(int32_t goods) const;
  // Bag 0..3, slot 0..514; an empty record outside them.
  static ShopSlot ReadBagSlot(int32_t bag, int32_t slot);
  // The goods entry of a goods number, nullptr outside the counted goods.
  const ShopGoods* GoodsOf(int32_t goods) const;

  // The buy list as one request, while Ready; the prices are then no longer current. An empty
  // list goes out too.
  void SendBuyList();
  // The trade button: the sell list first (the buy list follows the sell result), else the buy
  // list; paced by the send limiter and 2.5 s between accepted presses.
  void Trade();

  static std::string BuyRecord(const ShopGoods& goods);
  static std::string SellRecord(const ShopSlot& slot);

  uint32_t LastTradeTime = 0;
  int32_t GoodsCount = 0;
  std::array<ShopGoods, kGoodsLimit> Goods{};
  std::array<int32_t, kListLimit> BuyList{};
  std::array<int32_t, kListLimit> SellList{};
  uint8_t Page = 0;  // 0 buy, 1 sell
  uint8_t Ready = 1;
  uint8_t PricesCurrent = 1;
  int32_t SellBag = 0;
  int32_t BuyCount = 0, SellCount = 0;
  int32_t BuyTotal = 0, SellTotal = 0;
  int32_t PromptIndex = 0;
  int32_t PromptMax = 0;
};

inline Global<TRusk_Store> RuskStore;

// A new shop record in the global, replacing one left by a refused opening.
TRusk_Store& CreateRuskStore();
// The shop's window and record, freed without a word to the server (entering a battle).
void FreeNpcShop();
