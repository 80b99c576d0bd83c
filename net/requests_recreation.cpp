// Dice, lottery, table-game, cart, ship and gun requests and the battle's own messages.
#include "net/requests_recreation.h"

#include "net/msg_sender.h"
#include "net/request_bytes.h"
#include "ui/ports/scene_port.h"

namespace {

struct SubRange {
  uint8_t first, last;
};

// The sub-codes of the table-game envelope that carry their data; 4..6 go without it. The
// others belong to the dedicated table moves and are not sent here.
constexpr SubRange kTableSubsWithData[] = {{2, 3},    {8, 12},    {14, 29},
                                           {90, 163}, {171, 175}, {177, 193}};
constexpr SubRange kTableSubsWithoutData = {4, 6};

bool In(const SubRange& range, uint8_t sub) {
  return sub >= range.first && sub <= range.last;
}

// [code][sub][data], or the empty request that Send refuses when the sub-code is not sent.
std::string Envelope(uint8_t code, uint8_t sub, std::string_view data, bool sent) {
  return sent ? RequestBytes(code).Byte(sub).Text(data).str() : std::string();
}

}  // namespace

void RecreationRequests::SendBattleMessage(uint8_t code, std::string_view data) {
  QueueRequest(RequestBytes(code).Text(data).str());
}

void RecreationRequests::SendDiceCommand(uint8_t sub) {
  QueueRequest(RequestBytes(125).Byte(sub).str());
}

void RecreationRequests::SendDiceBets(std::string_view bets) {
  QueueRequest(RequestBytes(126).Text(bets).str());
}

void RecreationRequests::SendLotteryNumbers(uint8_t a, uint8_t b, uint8_t c) {
  QueueRequest(RequestBytes(132).Byte(a).Byte(b).Byte(c).str());
}

void RecreationRequests::SendTeamDiceBet(uint8_t sub, int32_t amount) {
  QueueRequest(RequestBytes(135).Byte(sub).Int(amount).str());
}

void RecreationRequests::SendTeamDiceStep(uint8_t sub) {
  QueueRequest(RequestBytes(135).Byte(sub).str());
}

void RecreationRequests::SendGameTableCommand(uint8_t sub, std::string_view data) {
  const bool withoutData = In(kTableSubsWithoutData, sub);
  bool sent = withoutData;
  for (const SubRange& range : kTableSubsWithData) sent = sent || In(range, sub);
  QueueRequest(Envelope(152, sub, withoutData ? std::string_view() : data, sent));
}

void RecreationRequests::SendCartCommand(std::string_view data) {
  QueueRequest(RequestBytes(153).Text(data).str());
}

void RecreationRequests::SendShipCommand(uint8_t sub, std::string_view data) {
  QueueRequest(Envelope(156, sub, data, sub >= 1 && sub <= 70));
  Reach<ScenePort>().FinishSceneEffect();
}

void RecreationRequests::SendGunCommand(uint8_t sub, std::string_view data) {
  QueueRequest(Envelope(163, sub, data, sub >= 1 && sub <= 20));
}

RecreationRequests* RecreationSender() {
  return MsgSender.get();
}
