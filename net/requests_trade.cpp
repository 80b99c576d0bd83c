// Shop, player-trade, bank, auction, escort, post-office, bounty and stall requests.
#include "net/requests_trade.h"

#include "net/gm_id_sets.h"
#include "net/msg_sender.h"
#include "net/net_common.h"
#include "net/request_bytes.h"
#include "net/request_checks.h"
#include "net/request_part.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/role_port.h"

namespace {

// The player-trade family is written with the body writer: 28, 1, then the step.
TNetCommon_Write& StartTrade(uint8_t step) {
  // The writer is shared with SendStoreItem too, so Clear must come before the first byte, and a
  // caller must add its fields and queue GetData before another request starts on it.
  TNetCommon_Write& w = SharedNetWriter();
  w.Clear();
  w.WriteByte(28);
  w.WriteByte(1);
  w.WriteByte(step);
  return w;
}

}  // namespace

void TradeRequests::SendShopBuy(std::string_view records) {
  QueueRequest(RequestBytes(10).Text(records).str());
}

void TradeRequests::SendShopSell(std::string_view records) {
  QueueRequest(RequestBytes(50).Text(records).str());
}

void TradeRequests::SendShopRefresh() {
  QueueRequest(RequestBytes(43).str());
}

void TradeRequests::SendTradeAsk(int32_t playerId) {
  if (protocol::InTradeGameMasterSet(Reach<MenPort>().OwnMan().id)) return;
  TNetCommon_Write& w = StartTrade(1);
  w.WriteInt(playerId);
  QueueRequest(w.GetData());
}

void TradeRequests::SendTradeStep(uint8_t step) {
  // `step` is the byte after the family's own step, which is fixed at 2 here: SendTradeStep(3)
  // writes 28, 1, 2, 3, while 28, 1, 3 begins SendTradeItem's request.
  TNetCommon_Write& w = StartTrade(2);
  w.WriteByte(step);
  QueueRequest(w.GetData());
}

void TradeRequests::SendTradeItem(uint8_t op, uint16_t a, uint16_t b, uint8_t c, uint8_t last) {
  TNetCommon_Write& w = StartTrade(3);
  w.WriteByte(op);
  w.WriteStr(Twb_MsgSender::WordBytes(a) +
             Twb_MsgSender::WordBytes(b));  // the two values as one 4-byte text
  w.WriteByte(c);
  w.WriteByte(last);
  QueueRequest(w.GetData());
}

void TradeRequests::SendTradeMoney(int32_t amount) {
  TNetCommon_Write& w = StartTrade(4);
  w.WriteInt(amount);
  QueueRequest(w.GetData());
}

void TradeRequests::SendBankMoney(uint8_t sub, int32_t amount) {
  RequestBytes request(33);
  // Field order is part of the message: the sequence value goes in before AppendCheckByte is given
  // the request.
  request.Byte(sub).Int(amount).Raw32(BuilderOf(*this).NextSequence());
  AppendCheckByte(request);
  QueueRequest(std::move(request.str()));
}

void TradeRequests::SendBankRemit(int32_t amount, std::string_view name) {
  RequestBytes request(33);
  // Shares code 33 with SendBankMoney and fixes the sub byte at 2. The tail differs: the name goes
  // in after the check byte, so AppendCheckByte is called while the request does not hold it yet.
  request.Byte(2).Int(amount).Raw32(BuilderOf(*this).NextSequence());
  AppendCheckByte(request);
  QueueRequest(std::move(request.Text(name).str()));
}

void TradeRequests::SendBankItem(uint8_t sub, uint16_t a, uint16_t b, uint8_t c, uint16_t d) {
  RequestBytes request(34);
  request.Byte(sub).Word(a).Word(b).Byte(c).Word(d).Raw32(BuilderOf(*this).NextSequence());
  AppendCheckByte(request);
  QueueRequest(std::move(request.str()));
}

void TradeRequests::SendStoreItem(uint16_t a, uint16_t b, uint8_t c) {
  TNetCommon_Write& w = SharedNetWriter();
  // Code 113 has no 28, 1 prefix, so this request bypasses StartTrade and must clear the shared
  // writer itself.
  w.Clear();
  w.WriteByte(113);
  w.WriteWord(a);
  w.WriteWord(b);
  w.WriteByte(c);
  QueueRequest(w.GetData());
}

void TradeRequests::SendBankOpen() {
  // The return comes before QueueRequest, so a locked bank queues nothing but the notice is shown
  // through the chat port.
  if (Reach<RolePort>().BankLocked()) {
    Reach<ChatPort>().AddNotice("钱装上锁，请开通手机锁", 0);
    return;
  }
  QueueRequest(RequestBytes(35).str());
}

void TradeRequests::SendAuctionOpen() {
  QueueRequest(RequestBytes(52).str());
}

void TradeRequests::SendAuctionClose() {
  QueueRequest(RequestBytes(36).Byte(2).str());
}

void TradeRequests::SendAuctionBid(uint8_t k, int32_t price) {
  RequestBytes request(54);
  // The bid writes k one higher, so k = 0 goes out as 1; SendAuctionOffer writes its k unchanged.
  // Both carry a check byte but no sequence value.
  request.Byte(k + 1).Int(price);
  AppendCheckByte(request);
  QueueRequest(std::move(request.str()));
}

void TradeRequests::SendAuctionOffer(uint8_t k, uint16_t a, uint16_t b, uint8_t c, uint8_t d,
                                     int32_t price) {
  RequestBytes request(53);
  request.Byte(k).Word(a).Word(b).Byte(c).Byte(d).Int(price);
  AppendCheckByte(request);
  QueueRequest(std::move(request.str()));
}

void TradeRequests::SendEscortJob(uint8_t sub) {
  QueueRequest(RequestBytes(64).Byte(sub).str());
}

void TradeRequests::SendEscortDeliver(uint16_t a, uint16_t b, uint8_t c) {
  RequestBytes request(65);
  // The body has the same layout as SendPostDeliver's; only the code tells them apart, 65 here and
  // 60 there.
  request.Word(a).Word(b).Byte(c).Raw32(BuilderOf(*this).NextSequence());
  AppendCheckByte(request);
  QueueRequest(std::move(request.str()));
}

void TradeRequests::SendEscortListAsk() {
  QueueRequest(RequestBytes(62).str());
}

void TradeRequests::SendEscortConsign(std::string_view name, uint16_t a, uint16_t b, uint8_t c,
                                      uint8_t d) {
  // The name has fields after it and goes through TextL1, as in SendBountyPost. Plain Text is used
  // in this class only for the last field of a request.
  QueueRequest(RequestBytes(61).TextL1(name).Word(a).Word(b).Byte(c).Byte(d).str());
}

void TradeRequests::SendEscortReceive(std::string_view data) {
  RequestBytes request(63);
  AppendCheckByte(request);
  QueueRequest(std::move(request.Text(data).str()));
}

void TradeRequests::SendPostJob(uint8_t sub, int32_t id) {
  RequestBytes request(67);
  request.Byte(sub).Int(id).Raw32(BuilderOf(*this).NextSequence());
  AppendCheckByte(request);
  QueueRequest(std::move(request.str()));
}

void TradeRequests::SendPostDeliver(uint16_t a, uint16_t b, uint8_t c) {
  RequestBytes request(60);
  request.Word(a).Word(b).Byte(c).Raw32(BuilderOf(*this).NextSequence());
  AppendCheckByte(request);
  QueueRequest(std::move(request.str()));
}

void TradeRequests::SendBountyPost(std::string_view name, int32_t amount) {
  QueueRequest(RequestBytes(100).TextL1(name).Int(amount).str());
}

void TradeRequests::SendBountyLicence() {
  QueueRequest(RequestBytes(101).str());
}

void TradeRequests::SendStallCommand(uint8_t sub, std::string_view data) {
  // Outside its sub-codes the request is empty, which Send refuses.
  const bool sent = sub >= 1 && sub <= 50;
  QueueRequest(sent ? RequestBytes(160).Byte(sub).Text(data).str() : std::string());
}

TradeRequests* TradeSender() {
  // The builder's pointer converts to its TradeRequests base and a null one stays null, so callers
  // must test it. The protected destructor keeps them from deleting the builder through it.
  return MsgSender.get();
}
