// Family 153: masters and disciples, study from a master, the code confirmation, travel, the
// strongbox, the porter and the rent.
// A part of the request builder (net/msg_sender.h), declared apart so that a caller of these
// requests alone includes this header and reaches them through MasterSender().
#pragma once

#include <cstdint>
#include <string_view>

#include "net/item_triple.h"

class MasterRequests {
 public:
  // Masters, study, strongbox, porter and travel (153).
  void SendQueryPlayer(int32_t manId);
  void SendMasterCommand6(int32_t manId);
  void SendTakeMaster(int32_t manId);
  void SendTakeMaster8(int32_t manId);
  void SendDiscipleCommand9(int32_t discipleId);
  void SendDiscipleCommand10(std::string_view name);
  void SendDiscipleCommand11(std::string_view name);
  void SendTeachArts(std::string_view records);  // [art:2][level:2] each
  void SendTeachMessage(std::string_view text);
  // [art:4], then [condition:1][value:4] for each filled condition.
  void SendLearnCondition(std::string_view conditions);
  void SendBecomeTeacher();
  void SendDiscipleAnswer(int32_t requesterId, uint8_t answer);
  void SendTeachOfferAnswer(int32_t offerId, uint8_t answer);
  // Nothing, and no sequence value drawn, while the study window does not exist.
  void SendStudyFromMaster(int32_t masterId, uint16_t art, uint16_t count);
  void SendCodeConfirm153(std::string_view password, std::string_view code);
  // 30 to 34 and the bare sub-codes; while a travel item is pending only 33 and 34 go out.
  void SendTeleport(uint8_t sub, uint8_t choice = 0);
  void SendStrongBoxApply(std::string_view code);
  void SendStrongBoxCode(std::string_view code);
  void SendStrongBoxCommand(std::string_view code, const ItemTriple& entry, uint8_t count);
  void SendStrongBoxItem(const ItemTriple& item);
  void SendPorterStore(std::string_view records);
  void SendPayRent();

 protected:
  MasterRequests() = default;
  ~MasterRequests() = default;
};

// The request builder's part that sends these requests; nullptr while there is no builder.
MasterRequests* MasterSender();
