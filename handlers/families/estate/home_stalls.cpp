/*
 * Handles the stall sub-codes 17 to 30 of message 188, with RunHomeStall choosing the handler. The
 * earlier codes serve the buy-up stall, where orders are listed, added and removed; from 24 on
 * they mostly serve the sales stall, which has a keeper's and a visitor's side. Both stalls keep
 * their lists in the shared HomeStalls object, made on first use, and the stall forms are opened
 * or told of results from here. Where the server sends a new money balance, it replaces the role's
 * own.
 */
#include "handlers/families/estate/home_stalls.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/file_log.h"
#include "base/globals.h"
#include "base/item_table.h"
#include "features/housing/buy_up_stall_form.h"
#include "features/housing/home_stalls.h"
#include "features/housing/sales_stall_keeper_form.h"
#include "features/housing/sales_stall_visitor_form.h"
#include "handlers/core/social/held_players.h"
#include "ui/form_drop.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/items_port.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"
#include "world/role/rules/text_checks.h"
#include "world/scene/services/home_handle.h"

namespace stall188 {

// Limits the item names in the SoldToVisitor notice; goods beyond the twelfth are read but not
// named.
constexpr size_t kShownItems = 12;
constexpr size_t kEntryNameBytes = 10;

// The lists outlive a single message: what one handler stores is there for the next.
HomeStallLists& Stalls() {
  if (!HomeStalls) HomeStalls.Create();
  return *HomeStalls;
}

std::string PlayerName(int32_t id) {
  const Twb_Player* player = HeldPlayer(id);
  return player ? player->name : std::string();
}

// A stall entry's name: the item's, as far as the entry holds it.
std::string EntryName(uint16_t item) {
  return CutText(ItemName(item), kEntryNameBytes);
}

// Takes the full balance from the server, not a difference, and does nothing while there is no own
// role.
void SetMoney(int32_t money) {
  if (wb_Role1) wb_Role1->money = uint32_t(money);
}

void BuyUpOpen(FamilyBody& body) {
  Tmev_RegraterForm& stall = RegraterStall();
  HomeStallLists& stalls = Stalls();
  size_t dropped = 0;
  // An order takes 9 bytes: slot 1, item 2, count 2 and price 4. A shorter tail ends the loop
  // unread.
  while (body.Remaining() >= 9) {
    const uint8_t slot = body.Byte();
    const uint16_t item = body.Word();
    const uint16_t count = body.Word();
    const int32_t price = body.Int();
    // Tested after the fields are read, so a surplus order is still stepped over and the loop
    // moves on.
    if (stalls.buyCount >= stalls.buy.size()) {
      ++dropped;
      continue;
    }
    BuyUpEntry& e = stalls.buy[stalls.buyCount++];
    e.slot = slot;
    e.item = item;
    e.count = count;
    e.price = price;
  }
  if (dropped > 0) {
    WriteErrorLog("message 188/17: " + std::to_string(dropped) +
                  " orders past the stall's twelve dropped");
  }
  // Opened last, once the orders are in the list.
  stall.Open();
}

void FreeBuySlot(HomeStallLists& stalls, uint8_t slot) {
  // The marks are indexed by the slot number itself, counted from 1; a slot outside the range is
  // ignored, which keeps the index inside the array.
  if (slot >= 1 && slot <= HomeStallLists::kBuyEntries) stalls.buyMarks[slot] = 0;
}

void BuyUpAdded(FamilyBody& body) {
  const uint8_t result = body.Byte();
  const uint8_t slot = body.Byte();
  const uint16_t item = body.Word();
  const uint16_t count = body.Word();
  const int32_t money = body.Id();
  HomeStallLists& stalls = Stalls();
  // A refused order gives its slot mark back, and the list stays unchanged.
  if (result != 1) {
    FreeBuySlot(stalls, slot);
  } else if (stalls.buyCount >= stalls.buy.size()) {
    WriteErrorLog("message 188/18: an order past the stall's twelve dropped");
  } else {
    BuyUpEntry& e = stalls.buy[stalls.buyCount++];
    e.slot = slot;
    e.item = item;
    e.count = count;
    // The search does not stop at a match, so if an item stands in the catalogue twice, the last
    // one supplies the name and values.
    for (const BuyUpCatalogueEntry& c : stalls.catalogue) {
      if (c.itemId != item) continue;
      e.name = CutText(c.name, kEntryNameBytes);
      e.word = c.extra;
      e.flag = c.itemByte;
      e.value = c.itemValue;
    }
    // A negative selection becomes a huge number through the cast and fails the bounds test below,
    // so one comparison covers both ends.
    const size_t chosen = size_t(stalls.selectedCatalogue);
    if (chosen < stalls.catalogue.size()) {
      BuyUpCatalogueEntry& c = stalls.catalogue[chosen];
      c.count = count;
      // The price paid is the old balance minus the new one: 5000 before and 4400 after give 600.
      // This works because SetMoney runs at the end; setting the balance earlier would make the
      // amount 0.
      c.amount = (wb_Role1 ? int64_t(wb_Role1->money) : 0) - money;
      c.chosen = 1;
    }
  }
  // The balance is taken over whatever the result was, also when the order was refused or did not
  // fit.
  SetMoney(money);
}

void BuyUpRemoved(FamilyBody& body) {
  const uint8_t slot = body.Byte();
  const int32_t money = body.Id();
  HomeStallLists& stalls = Stalls();
  auto& buy = stalls.buy;
  // The search covers the entries in use; an unused entry behind them cannot match by its slot.
  const auto ended = std::find_if(buy.begin(), buy.begin() + stalls.buyCount,
                                  [slot](const BuyUpEntry& e) { return e.slot == slot; });
  // An order the list does not hold leaves the list, its count and the catalogue as they are;
  // the catalogue mark cleared is the ended order's.
  if (ended != buy.begin() + stalls.buyCount) {
    // Copied before the move below, which overwrites the entry the iterator points to.
    const uint16_t item = ended->item;
    // Closes the gap so that the orders stay packed at the front. Removing the second of four
    // moves the third and fourth down one place, and clearing the last entry keeps a full list
    // from holding its final order twice.
    std::move(ended + 1, buy.end(), ended);
    buy.back() = {};
    --stalls.buyCount;
    FreeBuySlot(stalls, slot);
    auto& catalogue = stalls.catalogue;
    const auto chosen =
        std::find_if(catalogue.begin(), catalogue.end(),
                     [item](const BuyUpCatalogueEntry& c) { return c.itemId == item; });
    if (chosen != catalogue.end()) {
      chosen->count = 0;
      chosen->amount = 0;
      chosen->chosen = 0;
    }
  }
  SetMoney(money);
}

void StallBusy(FamilyBody& body) {
  Notice(PlayerName(body.Int()) + "正在使用此摊位, 其他人不能使用");
}

void StallBought(FamilyBody& body) {
  SetMoney(body.Id());
  Notice("被收购成功 收购总额已付款给你");
}

// A reason other than 1 or 2 shows nothing.
void StallTradeFailed(FamilyBody& body) {
  const uint8_t reason = body.Byte();
  if (reason == 1) Notice("你的物品数量不足 交易失败");
  if (reason == 2) Notice("主人身上物品超过负重 交易失败");
}

void PurchaseNotice(FamilyBody& body) {
  const int32_t seller = body.Int();
  const uint16_t item = body.Word();
  const uint16_t count = body.Word();
  const int32_t money = body.Int();
  Notice("你要收购数量" + std::to_string(count) + "金额" + std::to_string(money) + "两的" +
         TabledItemName(item) + "已成功向" + PlayerName(seller) + "收购");
}

// The owner side serves the owner of a house that is not rented, and the tenant of a rented one.
bool OwnerSide() {
  const int32_t self = wb_Role1 ? wb_Role1->roleId : 0;
  if (!HomeHandle) return false;
  const Tmev_homeHandle& home = *HomeHandle;
  // With owner 7 and no tenant (0), role 7 gets the owner side. With tenant 9, role 9 gets it and
  // role 7 is treated as a visitor.
  return (self == home.HouseOwnerId && home.HouseTenantId == 0) || self == home.HouseTenantId;
}

// The keeper's window, or the visitor's, made when missing and filled with the stall's goods.
void SalesStallOpen(FamilyBody& body) {
  // Decided once, so that the window, the list filled and the window shown at the end belong to
  // the same side.
  const bool owner = OwnerSide();
  HomeStallLists& stalls = Stalls();
  if (owner) {
    RegisteredForm(ChandleryForm);
  } else {
    OpenChandleryBuyerForm();
  }
  auto& entries = owner ? stalls.owner : stalls.visitor;
  uint8_t count = 0;
  size_t surplus = 0;
  // The slot number counts the goods in the order sent, starting at 1, so the entry at index 0 has
  // slot 1.
  for (uint8_t k = 1; body.Remaining() >= 9; ++k) {
    const uint16_t item = body.Word();
    const uint16_t value = body.Word();
    const uint8_t kind = body.Byte();
    const int32_t price = body.Int();
    if (count >= entries.size()) {
      ++surplus;
      continue;
    }
    SalesStallEntry& e = entries[count++];
    e.name = EntryName(item);
    e.slot = k;
    e.item = item;
    e.value = value;
    e.kind = kind;
    e.price = price;
    e.used = 1;
  }
  if (surplus > 0) {
    WriteClientLog("sales stall: " + std::to_string(surplus) + " goods past the 30, dropped");
  }
  // Counts the goods kept, without the surplus ones.
  if (HomeHandle) HomeHandle->GoodsCount = count;
  if (owner) return ChandleryForm->ShowStall();
  ShowChandleryBuyerForm();
}

void SetSaleItem(FamilyBody& body) {
  const uint8_t result = body.Byte();
  body.Skip(1);
  const uint16_t item = body.Word();
  const uint16_t value = body.Word();
  const uint8_t kind = body.Byte();
  const int32_t price = body.Id();
  // The result is judged after all fields are read, so a refusal needs a complete body too.
  if (result != 1) return Notice("设置贩卖物品失败");
  if (!ChandleryForm) return WriteClientLog("sales stall: a good set with no keeper window");
  // Needed by GetItemDef as its second argument; its value is not used afterwards. The
  // definition's price goes to the window alongside the price set for the sale.
  uint16_t index = 0;
  ChandleryForm->AddGood(EntryName(item), item, value, kind, GetItemDef(item, index).Price(),
                         price);
}

void SaleItemOff(FamilyBody& body) {
  // The six bytes are not used: the keeper's window is told that the good is back without being
  // told which one.
  body.Skip(6);
  if (!ChandleryForm) return WriteClientLog("sales stall: a good taken back with no keeper window");
  ChandleryForm->TakeBackDone();
}

void SalesResult(FamilyBody& body) {
  const uint8_t result = body.Byte();
  std::vector<uint8_t> slots;
  // Each record is 6 bytes, of which the first, the slot, is kept.
  while (body.Remaining() >= 6) {
    slots.push_back(body.Byte());
    body.Skip(5);
  }
  // Called for every result and before any notice, also with an empty list.
  ReturnUnboughtGoods(slots);
  if (result == 1) Notice("你的金钱不足, 购买失败");
  if (result == 2) Notice("你的物品太多放不下 交易失败");
}

void SoldToVisitor(FamilyBody& body) {
  const int32_t buyer = body.Int();
  const int32_t money = body.Id();
  std::string text = PlayerName(buyer) + "已成功向你买入";
  // Each good takes 5 bytes: the item, then 3 skipped. The loop runs past the twelfth good but
  // adds no more names.
  for (size_t i = 0; body.Remaining() >= 5; ++i) {
    const uint16_t item = body.Word();
    body.Skip(3);
    if (i < kShownItems) text += ItemName(item) + " ";
  }
  Notice(text);
  SetMoney(money);
}

}  // namespace stall188

void RunHomeStall(uint8_t sub, FamilyBody& body) {
  using namespace stall188;
  // Sub-codes without a case do nothing.
  switch (sub) {
    case 17:
      return BuyUpOpen(body);
    case 18:
      return BuyUpAdded(body);
    case 19:
      return BuyUpRemoved(body);
    case 20:
    case 25:
      return StallBusy(body);
    case 21:
      return StallBought(body);
    case 22:
      return StallTradeFailed(body);
    case 23:
      return PurchaseNotice(body);
    case 24:
      return SalesStallOpen(body);
    case 26:
      return SetSaleItem(body);
    case 27:
      return SaleItemOff(body);
    case 28:
      // Reads nothing from the body; the sub-code alone tells that the purchase is done.
      return ChandleryPurchaseDone();
    case 29:
      return SalesResult(body);
    case 30:
      return SoldToVisitor(body);
  }
}
