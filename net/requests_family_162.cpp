// Family 162: the coloured-ball lottery card, the word-collection game, the gift exchange and
// the number lottery with its prize window.
#include "net/msg_sender.h"
#include "net/request_bytes.h"
#include "net/requests_lottery.h"
#include "ui/ports/chat_port.h"

namespace {

// Builds the messages of code 162 from the code, a sub-code and the caller's fields, and queues
// them. Tables, numbers and records that arrive as text are appended as given, so their layout is
// the caller's responsibility. SendWordExchange is the one method that assembles its own records,
// and SendLottoPeriod also passes its value to the chat port.
RequestBytes Lottery(uint8_t sub) {
  RequestBytes request(162);
  request.Byte(sub);
  return request;
}

}  // namespace

void LotteryRequests::SendLotteryCardCommand() {
  QueueRequest(Lottery(1).str());
}
void LotteryRequests::SendGiftExchange(uint8_t choice, std::string_view records) {
  QueueRequest(Lottery(2).Byte(choice).Text(records).str());
}
void LotteryRequests::SendChooseWord(uint8_t choice) {
  QueueRequest(Lottery(3).Byte(choice).str());
}

void LotteryRequests::SendCardTradeAnswer(int32_t manId, int32_t result) {
  RequestBytes request = Lottery(5);
  request.Int(manId);
  // Yes goes out as 1 and no as 2, not as 0. Any other result leaves the message ending after the
  // id, and it is still queued.
  if (result == 1) request.Byte(1);
  if (result == 0) request.Byte(2);
  QueueRequest(std::move(request.str()));
}

void LotteryRequests::SendWordExchange(const std::vector<uint16_t>& counts) {
  RequestBytes request = Lottery(6);
  for (size_t slot = 0; slot < counts.size(); ++slot) {
    // Counts of 0, 3, 0, 1 produce the records 2, 3 and 4, 1. The slot number is needed because
    // empty slots are skipped. If all counts are 0, the bare 162, 6 is still queued.
    if (counts[slot] != 0) request.Byte(int32_t(slot) + 1).Word(counts[slot]);
  }
  QueueRequest(std::move(request.str()));
}

void LotteryRequests::SendWordCommand(uint8_t sub) {
  // Sub-codes 7 to 9 carry no fields; anything else becomes an empty string.
  QueueRequest(sub >= 7 && sub <= 9 ? Lottery(sub).str() : std::string());
}
void LotteryRequests::SendWordCash(int32_t amount) {
  QueueRequest(Lottery(11).Int(amount).str());
}
void LotteryRequests::SendLottoNumbers21(std::string_view numbers) {
  QueueRequest(Lottery(21).Text(numbers).str());
}
void LotteryRequests::SendLottoTickets(uint16_t count) {
  QueueRequest(Lottery(22).Word(count).str());
}
void LotteryRequests::SendLottoNumbers23(std::string_view table) {
  QueueRequest(Lottery(23).Text(table).str());
}
void LotteryRequests::SendLottoNumbers24(std::string_view table) {
  QueueRequest(Lottery(24).Text(table).str());
}
void LotteryRequests::SendLottoNumbers25(std::string_view table) {
  QueueRequest(Lottery(25).Text(table).str());
}
void LotteryRequests::SendLottoPrizePage(uint16_t period, uint16_t page) {
  QueueRequest(Lottery(26).Word(period).Word(page).str());
}
void LotteryRequests::SendLotteryBuy(uint16_t number) {
  QueueRequest(Lottery(27).Word(number).str());
}
void LotteryRequests::SendLottoPeriod(uint16_t period) {
  // Stored before the request is queued, so the chat port already holds the period when the
  // request goes out.
  Reach<ChatPort>().KeepLottoPeriod(period);
  QueueRequest(Lottery(29).Word(period).str());
}

LotteryRequests* LotterySender() {
  return MsgSender.get();
}
