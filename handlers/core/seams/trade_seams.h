// What the store, trade, bank and auction messages tell the trade subsystem, which is not built
// yet: the NPC shop and its window, the safe trade's handle and window, the money house and the
// auction house. Each is a seam of family_seams.h: the defaults do nothing and stand for "no
// such object", until the subsystem installs itself in the link. The handlers keep the
// conditions, notices, role changes and requests; the seams keep the objects and windows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "handlers/families/family_seams.h"

// TRusk_Store, the NPC shop, with its window TRusk_Store_Form.
class StoreSeam {
 public:
  virtual ~StoreSeam() = default;
  virtual bool StoreExists() const { return false; }
  virtual bool WindowOpen() const { return false; }
  // The window made, registered, shown, focused and modal.
  virtual void OpenWindow() {}
  // PricesCurrent := 1 (a price list arrived); Ready := 1 (the trade's answer arrived).
  virtual void SetPricesCurrent() {}
  virtual void SetReady() {}
  // The goods list (200 entries): AddGoods writes entry GoodsCount and counts it unless the
  // price is 0.
  virtual int32_t GoodsCount() const { return 0; }
  virtual void AddGoods(uint16_t /*item*/, uint16_t /*value*/, int32_t /*price*/) {}
  virtual void ClearBuyList() {}
  virtual void ClearSellList() {}
  // The buy list as one request, while Ready.
  virtual void SendBuyList() {}
  virtual void UpdateBagRows() {}
};
inline Global<StoreSeam> StoreLink;
inline StoreSeam& Store() {
  return SeamOf(StoreLink);
}

// One place of a trade offer.
struct TradePlace {
  uint16_t item = 0;
  uint16_t value = 0;
  uint8_t variant = 0;
  uint8_t state = 0;
};

// NQV_PlayerTradeHandle with its window NQV_PlayerTradeItemForm, and what the trade messages
// read of the settings and windows above: the per-role safe-trade switch and the windows during
// which the messages are ignored.
class PlayerTradeSeam {
 public:
  virtual ~PlayerTradeSeam() = default;
  virtual bool SafeTradeOn() const { return false; }
  // The study, drill, store and composition windows; with `inlay` the inlay window too.
  virtual bool BlockingWindowOpen(bool /*inlay*/) const { return false; }

  virtual bool TradeRunning() const { return false; }
  // Create and SetParties: the handle with its window (registered, shown, modal) and the names.
  virtual void StartTrade(const std::string& /*ownName*/, const std::string& /*partnerName*/) {}
  // The handle freed, its window unregistered and queued to be hidden; the offers stay where
  // they are (the handlers give back what is to be given back).
  virtual void CloseTrade() {}
  virtual void MakeWindowModal() {}
  virtual void SetStatusText(const std::string& /*text*/) {}
  virtual void SetPartnerConfirmed(bool /*confirmed*/) {}
  // The own places: AddOwnItem takes the first free one (false when all twelve are used);
  // RemoveOwnItem empties the one holding the item and value (false when none does).
  virtual bool AddOwnItem(uint16_t /*item*/, uint16_t /*value*/, uint8_t /*variant*/) {
    return false;
  }
  virtual bool RemoveOwnItem(uint16_t /*item*/, uint16_t /*value*/, uint8_t /*variant*/) {
    return false;
  }
  virtual void AddPartnerItem(uint16_t /*item*/, uint16_t /*value*/, uint8_t /*variant*/) {}
  virtual void RemovePartnerItem(uint16_t /*item*/, uint16_t /*value*/, uint8_t /*variant*/) {}
  virtual std::vector<TradePlace> OwnPlaces() const { return {}; }
  virtual std::vector<TradePlace> PartnerPlaces() const { return {}; }
  // The own money offer as the window holds it, the money the server confirmed of it, and the
  // partner's.
  virtual uint32_t OwnMoneyOffer() const { return 0; }
  virtual void SetConfirmedOwnMoney(uint32_t /*money*/) {}
  virtual uint32_t PartnerMoney() const { return 0; }
  virtual void SetPartnerMoney(uint32_t /*money*/) {}
  // A value the horse message shows on the own side, or on the partner's side of its lower
  // number row.
  virtual void ShowTradeValue(bool /*ownSide*/, int32_t /*value*/) {}
  // The trade window's own-side or partner-side points.
  virtual void SetTradePoints(bool /*ownSide*/, uint16_t /*points*/) {}
};
inline Global<PlayerTradeSeam> PlayerTradeLink;
inline PlayerTradeSeam& PlayerTrade() {
  return SeamOf(PlayerTradeLink);
}

// A record of the money house's stored-item table.
struct StoredItem {
  uint16_t item = 0;
  int32_t count = 0;
  uint16_t value = 0;
  uint8_t variant = 0;
};

// NQV_BankHandle with the money house's windows and globals.
class BankSeam {
 public:
  virtual ~BankSeam() = default;
  virtual bool HandleExists() const { return false; }
  // GetBankHandle: made when there is none.
  virtual void GetBankHandle() {}
  virtual void FreeBankHandle() {}
  // 0 money, 1 items; -1 without a handle.
  virtual int32_t ViewMode() const { return -1; }
  virtual void SetDeposit(int32_t /*deposit*/) {}
  virtual void SetStoredItems(const std::vector<StoredItem>& /*items*/) {}
  // The receive window's list box emptied; the window removed, hidden and its list refreshed.
  virtual void ClearReceiveList() {}
  virtual void CloseReceiveWindow() {}
  // "请输入金额 1.." + the deposit, with the withdrawal continuation; the talk window hides.
  virtual void AskWithdraw() {}
  // The receive window with one line per stored item.
  virtual void ShowStoredItems() {}
  // The storage question: the piece, the fee per piece, the drag flag of the storage box, the
  // count the storage window offered, its store continuation, its modality and work lists.
  virtual void SetStoreRequest(uint16_t /*item*/, uint16_t /*value*/, uint8_t /*variant*/) {}
  // The piece being put in (the pending item): its id, value and variant; count unused.
  virtual StoredItem StoreRequest() const { return {}; }
  virtual void SetStorageFee(int32_t /*fee*/) {}
  virtual bool StorageDragging() const { return false; }
  virtual int32_t StorableCount() const { return 0; }
  virtual void ConfirmStore(bool /*confirmed*/, int32_t /*count*/) {}
  virtual void MakeItemWindowModal() {}
  virtual void ClearWorkLists() {}
};
inline Global<BankSeam> BankLink;
inline BankSeam& Bank() {
  return SeamOf(BankLink);
}

// One offer of an auction channel, with the five items queued behind it.
struct AuctionItem {
  uint16_t item = 0;
  uint16_t value = 0;
  uint8_t byteA = 0, byteB = 0;
  std::string name;
};
struct AuctionOffer {
  AuctionItem piece;
  std::string holderName;
  uint8_t status = 0;
  int32_t price = 0;
};

// NQV_SellsHandle with the main window NQV_SellsMainForm; channels 1..4.
class AuctionSeam {
 public:
  virtual ~AuctionSeam() = default;
  virtual bool HouseOpen() const { return false; }
  virtual void FreeAuctionHandle() {}
  // The channel's offer emptied and filled; its queued items (1..5) one by one.
  virtual void SetOffer(int32_t /*channel*/, const AuctionOffer& /*offer*/) {}
  virtual void SetQueuedItem(int32_t /*channel*/, int32_t /*place*/, const AuctionItem& /*item*/) {}
  // A new highest bid: holder name and price, status 0.
  virtual void SetBid(int32_t /*channel*/, const std::string& /*holder*/, int32_t /*price*/) {}
  virtual void SetStatus(int32_t /*channel*/, uint8_t /*status*/) {}
  virtual bool DetailPanelVisible() const { return false; }
  virtual void ShowOffer(int32_t /*channel*/, const std::string& /*itemName*/) {}
};
inline Global<AuctionSeam> AuctionLink;
inline AuctionSeam& Auction() {
  return SeamOf(AuctionLink);
}
