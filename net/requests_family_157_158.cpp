// Family 157 (the home's cabinet, bookcase and layout) and family 158 up to sub-code 39
// (plots and houses, tax and loans, furniture, the stalls, the chandlery, house trades and the
// porter), with the paid rest's proof 87.4.
#include "net/msg_sender.h"
#include "net/request_bytes.h"
#include "net/requests_family.h"
#include "net/requests_home.h"
#include "ui/ports/chat_port.h"

namespace {

constexpr uint16_t kHouseTaxNumber = 40840;

// Starts a family 157 request: the home's layout and its stores.
RequestBytes Home(uint8_t sub) {
  RequestBytes request(157);
  request.Byte(sub);
  return request;
}

// Starts a family 158 request. Both helpers accept any sub-code, so limits on it belong to the
// calling method.
RequestBytes Land(uint8_t sub) {
  RequestBytes request(158);
  request.Byte(sub);
  return request;
}

// The tax class of a house by its style byte; styles from 21 on are of class 1.
uint8_t HouseTaxClass(uint8_t style) {
  // Indexed directly by style, 0 to 20: style 12 gives class 5 and style 20 class 4.
  static constexpr uint8_t kClasses[21] = {1, 3, 3, 2, 2, 2, 2, 3, 3, 2, 2,
                                           2, 5, 5, 4, 4, 4, 5, 5, 4, 4};
  // The bound keeps a style of 21 or more from reading past the table.
  return style < 21 ? kClasses[style] : 1;
}

}  // namespace

// Only 1 and 4 are built; any other sub-code becomes an empty message, and the store methods below
// treat their own sub-codes the same way.
void HomeRequests::SendHomeLayoutCommand(uint8_t sub) {
  QueueRequest(sub == 1 || sub == 4 ? Home(sub).str() : std::string());
}
// The sub-code is not limited here, and the data follows it without a length.
void HomeRequests::SendHomeCommand157(uint8_t sub, std::string_view data) {
  QueueRequest(Home(sub).Text(data).str());
}
void HomeRequests::SendHomeCommandByte157(uint8_t sub) {
  QueueRequest(Home(sub).str());
}
void HomeRequests::SendHomeStoreOpen(uint8_t sub, uint8_t number) {
  QueueRequest(sub == 5 || sub == 6 ? Home(sub).Byte(number).str() : std::string());
}
// The store number comes before the item triple, giving 2 + 1 + 5 = 8 bytes. The bytes are copied
// into `message` because the request itself ends with the inner block.
void HomeRequests::SendHomeStoreItem(uint8_t sub, uint8_t store, const ItemTriple& item) {
  std::string message;
  if (sub == 7 || sub == 8) {
    RequestBytes request = Home(sub);
    message = AppendItem(request.Byte(store), item).str();
  }
  QueueRequest(std::move(message));
}
void HomeRequests::SendHomeStoreClose(uint8_t sub, uint8_t store) {
  QueueRequest(sub == 14 ? Home(14).Byte(store).str() : std::string());
}
// Writes no sub-code: the data starts right behind 157, in the place where the other requests of
// this family have theirs, so its first byte stands there.
void HomeRequests::SendHomeData157(std::string_view data) {
  QueueRequest(RequestBytes(157).Text(data).str());
}

void HomeRequests::SendBuyLand(uint16_t plot, uint8_t floor) {
  QueueRequest(Land(1).Word(plot).Byte(floor).str());
}
void HomeRequests::SendHireHomeMercenary(uint16_t plot, uint8_t floor, uint8_t entry) {
  QueueRequest(Land(2).Word(plot).Byte(floor).Byte(entry).str());
}
void HomeRequests::SendHomeCommand3() {
  QueueRequest(Land(3).str());
}
void HomeRequests::SendHomeInput4(std::string_view text) {
  QueueRequest(Land(4).Text(text).str());
}
void HomeRequests::SendHomeInput5(std::string_view text) {
  QueueRequest(Land(5).Text(text).str());
}
void HomeRequests::SendPlotCommand6() {
  QueueRequest(Land(6).str());
}
void HomeRequests::SendPlotCommand7() {
  QueueRequest(Land(7).str());
}
// Shares sub-code 8 with SendPlotCommand8Two; only the last byte, 1 or 2, tells them apart.
void HomeRequests::SendPlotCommand8One() {
  QueueRequest(Land(8).Byte(1).str());
}
void HomeRequests::SendPlotCommand8Two() {
  QueueRequest(Land(8).Byte(2).str());
}
void HomeRequests::SendPlotInput9(uint8_t kind, std::string_view text) {
  QueueRequest(Land(9).Byte(kind).Text(text).str());
}
void HomeRequests::SendHomeAnswer10(uint8_t choice) {
  QueueRequest(Land(10).Byte(choice).str());
}
// Both numbers go through Int, so a negative id or amount throws and no request is queued.
void HomeRequests::SendLoanAmount(int32_t playerId, int32_t amount) {
  QueueRequest(Land(11).Int(playerId).Int(amount).str());
}
// Close to SendTradeAnswer27, which has an extra byte `n` between the plot and the two numbers.
// The layouts are not interchangeable.
void HomeRequests::SendTradeAnswer12(uint16_t plot, int32_t a, int32_t b, uint8_t answer) {
  QueueRequest(Land(12).Word(plot).Int(a).Int(b).Byte(answer).str());
}
void HomeRequests::SendPayLoan() {
  QueueRequest(Land(13).str());
}
// Sends the tax class worked out from the style, not the style itself. House 300 of style 12 gives
// 158, 15, the word 40840, the word 300 and the byte 5, seven bytes in all.
void HomeRequests::SendPlotCommand15(uint16_t house, uint8_t style) {
  QueueRequest(Land(15).Word(kHouseTaxNumber).Word(house).Byte(HouseTaxClass(style)).str());
}
void HomeRequests::SendUseObject16() {
  QueueRequest(Land(16).str());
}
// The fields take 1 + 2 + 2 + 4 bytes after the two-byte head, 11 in all. A negative price throws
// in Int.
void HomeRequests::SendBuyUpStall(uint8_t line, uint16_t item, uint16_t count, int32_t price) {
  QueueRequest(Land(17).Byte(line).Word(item).Word(count).Int(price).str());
}
void HomeRequests::SendHomeConfirm18(uint8_t n) {
  QueueRequest(Land(18).Byte(n).str());
}
void HomeRequests::SendHomeConfirm19(uint8_t line) {
  QueueRequest(Land(19).Byte(line).str());
}
void HomeRequests::SendUseObject20() {
  QueueRequest(Land(20).str());
}
// The line has to be written before AppendItem adds the triple, and the price closes the request:
// 2 + 1 + 5 + 4 = 12 bytes.
void HomeRequests::SendSaleStallItem(uint8_t line, const ItemTriple& item, int32_t price) {
  RequestBytes request = Land(21);
  QueueRequest(AppendItem(request.Byte(line), item).Int(price).str());
}
void HomeRequests::SendHomeConfirm22(uint8_t entry) {
  QueueRequest(Land(22).Byte(entry).str());
}
void HomeRequests::SendChandleryBuy(std::string_view records) {
  QueueRequest(Land(23).Text(records).str());
}
void HomeRequests::SendLandCommand() {
  QueueRequest(Land(24).str());
}
void HomeRequests::SendSellLand(uint16_t plot, uint8_t floor) {
  QueueRequest(Land(25).Word(plot).Byte(floor).str());
}
// Buyer and price are both four-byte fields, so swapping them would still build a request of the
// right length but with the wrong meaning.
void HomeRequests::SendHomeTrade26(uint16_t plot, uint8_t floor, int32_t buyerId, int32_t price) {
  QueueRequest(Land(26).Word(plot).Byte(floor).Int(buyerId).Int(price).str());
}
void HomeRequests::SendTradeAnswer27(uint16_t plot, uint8_t n, int32_t a, int32_t b,
                                     uint8_t answer) {
  QueueRequest(Land(27).Word(plot).Byte(n).Int(a).Int(b).Byte(answer).str());
}
void HomeRequests::SendChandleryOpen() {
  QueueRequest(Land(28).str());
}
void HomeRequests::SendBuyUpOpen() {
  QueueRequest(Land(29).str());
}
void HomeRequests::SendPayTax(uint16_t plot, uint8_t floor) {
  QueueRequest(Land(30).Word(plot).Byte(floor).str());
}
void HomeRequests::SendHomeInput31(int32_t amount) {
  QueueRequest(Land(31).Int(amount).str());
}
void HomeRequests::SendHomeInput32(int32_t amount) {
  QueueRequest(Land(32).Int(amount).str());
}
void HomeRequests::SendUseObject33() {
  QueueRequest(Land(33).str());
}
void HomeRequests::SendUseObject34() {
  QueueRequest(Land(34).str());
}
void HomeRequests::SendHomeRest35() {
  QueueRequest(Land(35).str());
}
void HomeRequests::SendHomeCallback36() {
  QueueRequest(Land(36).str());
}
void HomeRequests::SendWorkCommand37() {
  QueueRequest(Land(37).str());
}
// The request is still queued, and the player is then told that the porter service has been
// cancelled. The notice does not wait for a reply.
void HomeRequests::SendDepositToPorter() {
  QueueRequest(Land(38).str());
  Reach<ChatPort>().AddNotice("脚夫功能已取消", 0);
}
void HomeRequests::SendItemAck39(uint8_t work) {
  QueueRequest(Land(39).Byte(work).str());
}

// Goes out under code 87, not 157 or 158: 87, 4, four sequence bytes and the check byte, seven in
// all. MsgSender is dereferenced for the sequence number, so it must hold a builder.
void HomeRequests::SendPaidRestStart() {
  QueueRequest(ItemProofRequest(*MsgSender, 4));
}

// Gives the builder as its HomeRequests base; callers must expect nullptr while MsgSender is
// empty.
HomeRequests* HomeSender() {
  return MsgSender.get();
}
