// Event, NPC-service, billboard, headquarters and command-panel requests.
// A part of the request builder (net/msg_sender.h), declared apart so that a caller of these
// requests alone includes this header and reaches them through ServiceSender().
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

class ServiceRequests {
 public:
  // Events, NPC services, billboards, headquarters and command-panel orders.
  void SendFlag36Five(uint8_t value);
  void SendFlag36(uint8_t sub, uint8_t value);
  void SendFlag36Set(uint8_t sub);
  void SendFlag36Clear(uint8_t sub);
  void SendNpcService(uint16_t service);
  void SendBillboardFirst();
  void SendBillboard(uint8_t sub);
  void SendHeadquartersStep1();
  void SendHeadquartersStep2();
  void SendHeadquartersCommand();
  void SendScriptedService59();
  void SendScriptedService133();
  // `value`, `b` and `text` as the sub-code's row takes them; sub-codes 1..23.
  void SendServiceRequest(uint8_t sub, int32_t value = 0, uint8_t b = 0,
                          std::string_view text = {});
  // Every 16-bit value must lie in 0..65535 and the first list hold at most 255 entries.
  void SendEventRun(int32_t event, int32_t value, const std::vector<int32_t>& first,
                    const std::vector<int32_t>& second);
  void SendEventAnswer(int32_t a, int32_t b);
  void SendChecksumAnswer(uint8_t sub, std::string_view list);
  void SendOptionToggle(uint8_t sub);
  void SendPanel119();
  void SendPanel140();
  void SendSwitch127(uint8_t sub);
  void SendText127(std::string_view data);
  void SendHelpCall(const std::vector<int32_t>& ids);  // the first 255 ids
  // [17][target:4][emotion:1] and the ids of the men who see it, 4 bytes each.
  void SendEmotion(int32_t target, uint8_t emotion, const std::vector<int32_t>& viewers);
  void SendRescue(uint16_t id);
  void SendMercenaryChoice(uint16_t a, int32_t b);
  void SendCatchEnemy(int32_t playerId);

 protected:
  ServiceRequests() = default;
  ~ServiceRequests() = default;
};

// The request builder's part that sends these requests; nullptr while there is no builder.
ServiceRequests* ServiceSender();
