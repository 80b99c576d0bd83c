// The remaining family requests: contests (155), horses, pet-shark games and the item mall
// (159), the learning-point conversion (165), sea zones (166), the service requests (199),
// the customer-service mail orders (49.170) and the item-use proofs (87).
// A part of the request builder (net/msg_sender.h), declared apart so that a caller of these
// requests alone includes this header and reaches them through MiscFamilySender().
#pragma once

#include <cstdint>
#include <string_view>

class MiscFamilyRequests {
 public:
  // Contests, horses, shark games, sea zones, mail service and item proofs.
  void SendRaceCommand(uint8_t sub, std::string_view data = {});  // 155; 0 builds nothing
  void SendHorseName(std::string_view name);
  void SendHorseCommand(uint8_t kind);
  void SendHorseCall();
  void SendHorseStable();
  void SendHorseDiscard();
  void SendHorseBuy(uint8_t horse);
  // A ground click in direct-move mode: sent only for a free cell other than the own one
  // within the mode's range.
  void SendDirectMove(int32_t targetX, int32_t targetY);
  void SendSharkGameCommand(std::string_view fields);  // 159: the sub-code and its fields
  void SendConvert(uint8_t sub, std::string_view data = {});
  void SendSeaZoneCommand(uint8_t sub, std::string_view data = {});
  void SendServiceMail(std::string_view text);
  void SendServiceTalk(std::string_view text);
  void SendMailCommand(uint8_t n);
  void SendMailPostingCommand(uint8_t n);
  void SendItemProof5();
  void SendItemProof6();

 protected:
  MiscFamilyRequests() = default;
  ~MiscFamilyRequests() = default;
};

// The request builder's part that sends these requests; nullptr while there is no builder.
MiscFamilyRequests* MiscFamilySender();
