// Family 162: the coloured-ball lottery card, the word-collection game, the gift exchange and
// the number lottery with its prize window.
// A part of the request builder (net/msg_sender.h), declared apart so that a caller of these
// requests alone includes this header and reaches them through LotterySender().
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

class LotteryRequests {
 public:
  // Lotteries, word collection and prizes (162).
  void SendLotteryCardCommand();
  void SendGiftExchange(uint8_t choice, std::string_view records);  // [slot:1][count:2] each
  void SendChooseWord(uint8_t choice);
  // `result` is the dialog's: 1 yes, 0 no; any other writes no answer byte.
  void SendCardTradeAnswer(int32_t manId, int32_t result);
  // One record per word slot (numbered from 1) whose count is not 0.
  void SendWordExchange(const std::vector<uint16_t>& counts);
  void SendWordCommand(uint8_t sub);  // 7, 8 or 9
  void SendWordCash(int32_t amount);
  void SendLottoNumbers21(std::string_view numbers);
  void SendLottoTickets(uint16_t count);
  void SendLottoNumbers23(std::string_view table);
  void SendLottoNumbers24(std::string_view table);
  void SendLottoNumbers25(std::string_view table);
  void SendLottoPrizePage(uint16_t period, uint16_t page);
  void SendLotteryBuy(uint16_t number);
  void SendLottoPeriod(uint16_t period);  // the control bar keeps it first

 protected:
  LotteryRequests() = default;
  ~LotteryRequests() = default;
};

// The request builder's part that sends these requests; nullptr while there is no builder.
LotteryRequests* LotterySender();
