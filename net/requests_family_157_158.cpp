// Family 157 (the home's cabinet, bookcase and layout) and family 158 up to sub-code 39
// (plots and houses, tax and loans, furniture, the stalls, the chandlery, house trades and the
// porter), with the paid rest's proof 87.4.
#include "net/game_link.h"
#include "net/msg_sender.h"
#include "net/request_bytes.h"
#include "net/requests_family.h"
#include "ui/kit_link.h"

namespace {

constexpr uint16_t kHouseTaxNumber = 40840;

RequestBytes Home(uint8_t sub) {
  RequestBytes request(157);
  request.Byte(sub);
  return request;
}

RequestBytes Land(uint8_t sub) {
  RequestBytes request(158);
  request.Byte(sub);
  return request;
}

// The tax class of a house by its style byte; styles from 21 on are of class 1.
uint8_t HouseTaxClass(uint8_t style) {
  static constexpr uint8_t kClasses[21] = {1, 3, 3, 2, 2, 2, 2, 3, 3, 2, 2,
                                           2, 5, 5, 4, 4, 4, 5, 5, 4, 4};
  return style < 21 ? kClasses[style] : 1;
}

}  // namespace

void Twb_MsgSender::SendHomeLayoutCommand(uint8_t sub) {
  QueueRequest(sub == 1 || sub == 4 ? Home(sub).str() : std::string());
}
void Twb_MsgSender::SendHomeCommand157(uint8_t sub, std::string_view data) {
  QueueRequest(Home(sub).Text(data).str());
}
void Twb_MsgSender::SendHomeCommandByte157(uint8_t sub) {
  QueueRequest(Home(sub).str());
}
void Twb_MsgSender::SendHomeStoreOpen(uint8_t sub, uint8_t number) {
  QueueRequest(sub == 5 || sub == 6 ? Home(sub).Byte(number).str() : std::string());
}
void Twb_MsgSender::SendHomeStoreItem(uint8_t sub, uint8_t store, const ItemTriple& item) {
  std::string message;
  if (sub == 7 || sub == 8) {
    RequestBytes request = Home(sub);
    message = AppendItem(request.Byte(store), item).str();
  }
  QueueRequest(std::move(message));
}
void Twb_MsgSender::SendHomeStoreClose(uint8_t sub, uint8_t store) {
  QueueRequest(sub == 14 ? Home(14).Byte(store).str() : std::string());
}
void Twb_MsgSender::SendHomeData157(std::string_view data) {
  QueueRequest(RequestBytes(157).Text(data).str());
}

void Twb_MsgSender::SendBuyLand(uint16_t plot, uint8_t floor) {
  QueueRequest(Land(1).Word(plot).Byte(floor).str());
}
void Twb_MsgSender::SendHireHomeMercenary(uint16_t plot, uint8_t floor, uint8_t entry) {
  QueueRequest(Land(2).Word(plot).Byte(floor).Byte(entry).str());
}
void Twb_MsgSender::SendHomeCommand3() {
  QueueRequest(Land(3).str());
}
void Twb_MsgSender::SendHomeInput4(std::string_view text) {
  QueueRequest(Land(4).Text(text).str());
}
void Twb_MsgSender::SendHomeInput5(std::string_view text) {
  QueueRequest(Land(5).Text(text).str());
}
void Twb_MsgSender::SendPlotCommand6() {
  QueueRequest(Land(6).str());
}
void Twb_MsgSender::SendPlotCommand7() {
  QueueRequest(Land(7).str());
}
void Twb_MsgSender::SendPlotCommand8One() {
  QueueRequest(Land(8).Byte(1).str());
}
void Twb_MsgSender::SendPlotCommand8Two() {
  QueueRequest(Land(8).Byte(2).str());
}
void Twb_MsgSender::SendPlotInput9(uint8_t kind, std::string_view text) {
  QueueRequest(Land(9).Byte(kind).Text(text).str());
}
void Twb_MsgSender::SendHomeAnswer10(uint8_t choice) {
  QueueRequest(Land(10).Byte(choice).str());
}
void Twb_MsgSender::SendLoanAmount(int32_t playerId, int32_t amount) {
  QueueRequest(Land(11).Int(playerId).Int(amount).str());
}
void Twb_MsgSender::SendTradeAnswer12(uint16_t plot, int32_t a, int32_t b, uint8_t answer) {
  QueueRequest(Land(12).Word(plot).Int(a).Int(b).Byte(answer).str());
}
void Twb_MsgSender::SendPayLoan() {
  QueueRequest(Land(13).str());
}
void Twb_MsgSender::SendPlotCommand15(uint16_t house, uint8_t style) {
  QueueRequest(Land(15).Word(kHouseTaxNumber).Word(house).Byte(HouseTaxClass(style)).str());
}
void Twb_MsgSender::SendUseObject16() {
  QueueRequest(Land(16).str());
}
void Twb_MsgSender::SendBuyUpStall(uint8_t line, uint16_t item, uint16_t count, int32_t price) {
  QueueRequest(Land(17).Byte(line).Word(item).Word(count).Int(price).str());
}
void Twb_MsgSender::SendHomeConfirm18(uint8_t n) {
  QueueRequest(Land(18).Byte(n).str());
}
void Twb_MsgSender::SendHomeConfirm19(uint8_t line) {
  QueueRequest(Land(19).Byte(line).str());
}
void Twb_MsgSender::SendUseObject20() {
  QueueRequest(Land(20).str());
}
void Twb_MsgSender::SendSaleStallItem(uint8_t line, const ItemTriple& item, int32_t price) {
  RequestBytes request = Land(21);
  QueueRequest(AppendItem(request.Byte(line), item).Int(price).str());
}
void Twb_MsgSender::SendHomeConfirm22(uint8_t entry) {
  QueueRequest(Land(22).Byte(entry).str());
}
void Twb_MsgSender::SendChandleryBuy(std::string_view records) {
  QueueRequest(Land(23).Text(records).str());
}
void Twb_MsgSender::SendLandCommand() {
  QueueRequest(Land(24).str());
}
void Twb_MsgSender::SendSellLand(uint16_t plot, uint8_t floor) {
  QueueRequest(Land(25).Word(plot).Byte(floor).str());
}
void Twb_MsgSender::SendHomeTrade26(uint16_t plot, uint8_t floor, int32_t buyerId, int32_t price) {
  QueueRequest(Land(26).Word(plot).Byte(floor).Int(buyerId).Int(price).str());
}
void Twb_MsgSender::SendTradeAnswer27(uint16_t plot, uint8_t n, int32_t a, int32_t b,
                                      uint8_t answer) {
  QueueRequest(Land(27).Word(plot).Byte(n).Int(a).Int(b).Byte(answer).str());
}
void Twb_MsgSender::SendChandleryOpen() {
  QueueRequest(Land(28).str());
}
void Twb_MsgSender::SendBuyUpOpen() {
  QueueRequest(Land(29).str());
}
void Twb_MsgSender::SendPayTax(uint16_t plot, uint8_t floor) {
  QueueRequest(Land(30).Word(plot).Byte(floor).str());
}
void Twb_MsgSender::SendHomeInput31(int32_t amount) {
  QueueRequest(Land(31).Int(amount).str());
}
void Twb_MsgSender::SendHomeInput32(int32_t amount) {
  QueueRequest(Land(32).Int(amount).str());
}
void Twb_MsgSender::SendUseObject33() {
  QueueRequest(Land(33).str());
}
void Twb_MsgSender::SendUseObject34() {
  QueueRequest(Land(34).str());
}
void Twb_MsgSender::SendHomeRest35() {
  QueueRequest(Land(35).str());
}
void Twb_MsgSender::SendHomeCallback36() {
  QueueRequest(Land(36).str());
}
void Twb_MsgSender::SendWorkCommand37() {
  QueueRequest(Land(37).str());
}
void Twb_MsgSender::SendDepositToPorter() {
  QueueRequest(Land(38).str());
  Kit().AddNotice("脚夫功能已取消", 0);
}
void Twb_MsgSender::SendItemAck39(uint8_t work) {
  QueueRequest(Land(39).Byte(work).str());
}

void Twb_MsgSender::SendPaidRestStart() {
  QueueRequest(ItemProofRequest(*this, 4));
}
