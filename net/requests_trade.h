// Shop, player-trade, bank, auction, escort, post-office, bounty and stall requests.
// A part of the request builder (net/msg_sender.h), declared apart so that a caller of these
// requests alone includes this header and reaches them through TradeSender().
#pragma once

#include <cstdint>
#include <string_view>

class TradeRequests {
 public:
  // Shop, trade, bank, auction, escort, post office, bounty and stalls.
  void SendShopBuy(std::string_view records);
  void SendShopSell(std::string_view records);
  void SendShopRefresh();
  // Nothing, and no error, for a game master of the trade set.
  void SendTradeAsk(int32_t playerId);
  void SendTradeStep(uint8_t step);
  void SendTradeItem(uint8_t op, uint16_t a, uint16_t b, uint8_t c, uint8_t last);
  void SendTradeMoney(int32_t amount);
  void SendBankMoney(uint8_t sub, int32_t amount);
  void SendBankRemit(int32_t amount, std::string_view name);
  void SendBankItem(uint8_t sub, uint16_t a, uint16_t b, uint8_t c, uint16_t d);
  void SendStoreItem(uint16_t a, uint16_t b, uint8_t c);
  // A locked bank gets its notice instead.
  void SendBankOpen();
  void SendAuctionOpen();
  void SendAuctionClose();
  void SendAuctionBid(uint8_t k, int32_t price);
  void SendAuctionOffer(uint8_t k, uint16_t a, uint16_t b, uint8_t c, uint8_t d, int32_t price);
  void SendEscortJob(uint8_t sub);
  void SendEscortDeliver(uint16_t a, uint16_t b, uint8_t c);
  void SendEscortListAsk();
  void SendEscortConsign(std::string_view name, uint16_t a, uint16_t b, uint8_t c, uint8_t d);
  void SendEscortReceive(std::string_view data);
  void SendPostJob(uint8_t sub, int32_t id);
  void SendPostDeliver(uint16_t a, uint16_t b, uint8_t c);
  void SendBountyPost(std::string_view name, int32_t amount);
  void SendBountyLicence();
  void SendStallCommand(uint8_t sub, std::string_view data);  // sub-codes 1..50

 protected:
  TradeRequests() = default;
  ~TradeRequests() = default;
};

// The request builder's part that sends these requests; nullptr while there is no builder.
TradeRequests* TradeSender();
