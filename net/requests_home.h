// Family 157 (the home's cabinet, bookcase and layout) and family 158 up to sub-code 39
// (plots and houses, tax and loans, furniture, the stalls, the chandlery, house trades and the
// porter), with the paid and the overnight rest.
// A part of the request builder (net/msg_sender.h), declared apart so that a caller of these
// requests alone includes this header and reaches them through HomeSender().
#pragma once

#include <cstdint>
#include <string_view>

#include "net/item_triple.h"

class HomeRequests {
 public:
  // The home: cabinet, bookcase and layout (157).
  void SendHomeLayoutCommand(uint8_t sub);  // 1 or 4
  void SendHomeCommand157(uint8_t sub, std::string_view data);
  void SendHomeCommandByte157(uint8_t sub);
  void SendHomeStoreOpen(uint8_t sub, uint8_t number);  // 6 a store, 5 a furniture object
  void SendHomeStoreItem(uint8_t sub, uint8_t store, const ItemTriple& item);  // 7 in, 8 out
  void SendHomeStoreClose(uint8_t sub, uint8_t store);                         // 14
  // The authorisation menu's orders 157.9 to 157.13: the caller's bytes begin with the
  // sub-code and the house byte.
  void SendHomeData157(std::string_view data);

  // Plots and houses, furniture, stalls, chandlery, buy-up and porter (158.1 to 158.39).
  void SendBuyLand(uint16_t plot, uint8_t floor);
  void SendHireHomeMercenary(uint16_t plot, uint8_t floor, uint8_t entry);
  void SendHomeCommand3();
  void SendHomeInput4(std::string_view text);
  void SendHomeInput5(std::string_view text);
  void SendPlotCommand6();
  void SendPlotCommand7();
  void SendPlotCommand8One();
  void SendPlotCommand8Two();
  void SendPlotInput9(uint8_t kind, std::string_view text);
  void SendHomeAnswer10(uint8_t choice);
  void SendLoanAmount(int32_t playerId, int32_t amount);
  void SendTradeAnswer12(uint16_t plot, int32_t a, int32_t b, uint8_t answer);
  void SendPayLoan();
  // The tax class byte follows from the house's style byte.
  void SendPlotCommand15(uint16_t house, uint8_t style);
  void SendUseObject16();
  void SendBuyUpStall(uint8_t line, uint16_t item, uint16_t count, int32_t price);
  void SendHomeConfirm18(uint8_t n);
  void SendHomeConfirm19(uint8_t line);
  void SendUseObject20();
  void SendSaleStallItem(uint8_t line, const ItemTriple& item, int32_t price);
  void SendHomeConfirm22(uint8_t entry);
  void SendChandleryBuy(std::string_view records);  // [slot:1][item:2][value:2][kind:1] each
  void SendLandCommand();
  void SendSellLand(uint16_t plot, uint8_t floor);
  void SendHomeTrade26(uint16_t plot, uint8_t floor, int32_t buyerId, int32_t price);
  void SendTradeAnswer27(uint16_t plot, uint8_t n, int32_t a, int32_t b, uint8_t answer);
  void SendChandleryOpen();
  void SendBuyUpOpen();
  void SendPayTax(uint16_t plot, uint8_t floor);
  void SendHomeInput31(int32_t amount);
  void SendHomeInput32(int32_t amount);
  void SendUseObject33();
  void SendUseObject34();
  void SendHomeRest35();
  void SendHomeCallback36();
  void SendWorkCommand37();
  // Also tells the message log that the porter is dismissed.
  void SendDepositToPorter();
  void SendItemAck39(uint8_t work);
  void SendPaidRestStart();  // 87.4
  // [87][seq:4][check:1]: the rest price accepted, and the overnight rest's end.
  void SendRestConfirm();
  void SendRestEnd();

 protected:
  HomeRequests() = default;
  ~HomeRequests() = default;
};

// The request builder's part that sends these requests; nullptr while there is no builder.
HomeRequests* HomeSender();
