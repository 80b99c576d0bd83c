/*
 * Packs the price, slogan and buy requests of a stall and sends each under the sub code of its
 * variant. Without a sender the request is dropped and the caller is not told.
 */
#include "features/trade/stall_sale_requests.h"

#include <string>

#include "net/msg_sender.h"
#include "net/requests_trade.h"

namespace {

struct StallSaleSubCodes {
  uint8_t price, slogan, buy;
};
// The values follow the field order price, slogan, buy, so a rented stall's slogan goes out as 44.
constexpr StallSaleSubCodes kTradeSkillSaleCodes{22, 23, 27}, kRentedSaleCodes{43, 44, 48};

const StallSaleSubCodes& SaleSubCodesOf(bool rented) {
  return rented ? kRentedSaleCodes : kTradeSkillSaleCodes;
}

void SendSaleRequest(uint8_t sub, const std::string& body) {
  if (TradeRequests* sender = TradeSender()) sender->SendStallCommand(sub, body);
}

}  // namespace

void SendStallPrice(bool rented, uint16_t id, uint16_t value, uint16_t priceItem, uint16_t count,
                    uint32_t money) {
  // The order of the fields is the request's layout: the goods' id and value, then the barter
  // item, its count and the money last.
  SendSaleRequest(SaleSubCodesOf(rented).price,
                  Twb_MsgSender::WordBytes(id) + Twb_MsgSender::WordBytes(value) +
                      Twb_MsgSender::WordBytes(priceItem) + Twb_MsgSender::WordBytes(count) +
                      Twb_MsgSender::IntBytes(int32_t(money)));
}

void SendStallSlogan(bool rented, uint8_t line, std::string_view text) {
  SendSaleRequest(SaleSubCodesOf(rented).slogan, char(line) + std::string(text));
}

void SendStallBuy(bool rented, int32_t owner, uint8_t slot, uint16_t count) {
  SendSaleRequest(SaleSubCodesOf(rented).buy,
                  Twb_MsgSender::IntBytes(owner) + char(slot) + Twb_MsgSender::WordBytes(count));
}
