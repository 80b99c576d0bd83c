// Dice, lottery, table-game, cart, ship and gun requests and the battle's own messages.
// A part of the request builder (net/msg_sender.h), declared apart so that a caller of these
// requests alone includes this header and reaches them through RecreationSender().
#pragma once

#include <cstdint>
#include <string_view>

class RecreationRequests {
 public:
  // Recreation, table games, carts, ships, guns and the battle's own messages.
  void SendBattleMessage(uint8_t code, std::string_view data);
  void SendDiceCommand(uint8_t sub);
  void SendDiceBets(std::string_view bets);
  void SendLotteryNumbers(uint8_t a, uint8_t b, uint8_t c);
  void SendTeamDiceBet(uint8_t sub, int32_t amount);
  void SendTeamDiceStep(uint8_t sub);
  // Sub-codes 4..6 go without their data; the dedicated table moves are not sent here.
  void SendGameTableCommand(uint8_t sub, std::string_view data);
  void SendCartCommand(std::string_view data);  // the data starts with its sub-code
  // Sub-codes 1..70; every sent request finishes the running scripted effect.
  void SendShipCommand(uint8_t sub, std::string_view data);
  void SendGunCommand(uint8_t sub, std::string_view data);  // sub-codes 1..20

 protected:
  RecreationRequests() = default;
  ~RecreationRequests() = default;
};

// The request builder's part that sends these requests; nullptr while there is no builder.
RecreationRequests* RecreationSender();
