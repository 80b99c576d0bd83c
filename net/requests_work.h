// Work, martial-arts, rebirth, item, composition, firework and roaming-monster requests.
// A part of the request builder (net/msg_sender.h), declared apart so that a caller of these
// requests alone includes this header and reaches them through WorkSender().
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

class WorkRequests {
 public:
  // Work, martial arts, skills and items.
  void SendWorkAction(uint8_t kind, uint8_t type, uint8_t a, uint16_t b, uint16_t c, uint8_t d);
  void SendWorkValue(uint8_t a, uint16_t b);
  void SendWorkSpot(uint8_t a, uint8_t b, uint16_t c, uint16_t d, uint8_t e);
  // Nothing while no study window exists.
  void SendStudyWugon(uint16_t a, uint16_t skill, uint16_t steps);
  void SendReadBook(uint16_t a, uint16_t b, uint8_t c);
  // [112][kind][sequence:4]: kind 1 when the own man's timed mark runs out, kind 2 when the
  // player walked away from the study window (not again within 1,000 ms).
  void SendStudyRequest(uint8_t kind);
  void SendUseForce(uint8_t sub, int32_t value = 0);  // the value only when not 0
  // Reads the practice window: offline practice leaves the game, a refill value frees it.
  void SendDrillWugon(uint16_t skill, uint8_t b);
  void SendCompose(uint16_t recipe, uint16_t count, uint16_t value, uint8_t b);
  void SendItemAction(uint16_t item, uint16_t slot, uint8_t b);
  // `value` and `text` as the sub-code's row takes them.
  void SendComposeRequest(uint8_t sub, uint16_t value = 0, std::string_view text = {});
  void SendRebirthAttributes(const uint8_t (&attributes)[7], int32_t schoolChoice);
  // Nothing while a battle runs or is shown.
  void SendMiniGameResult(uint8_t kind, uint8_t value);
  // The text goes out for kind 2 only.
  void SendFireworkUse(uint8_t kind, uint16_t item, uint16_t value, uint8_t target,
                       std::string_view text = {});
  void SendSkillOnMan(int32_t manId);
  void SendManOrder154(int32_t manId);
  void SendDeleteSkill(uint8_t kind, std::string_view password, std::string_view secondaryCode,
                       std::string_view skill);
  void SendMapOpen();
  void SendMonsterMeet(const std::vector<uint16_t>& ids);
  void SendMonsterLeave(const std::vector<uint16_t>& ids);
  void SendFaceChange(uint8_t a, uint8_t b, int32_t kind);  // kind 1..3 is written last

 protected:
  WorkRequests() = default;
  ~WorkRequests() = default;

 private:
  static constexpr uint8_t kLeaveStudy = 2;
  static constexpr uint32_t kLeaveGapMs = 1000;
  bool leaveSent_ = false;
  uint32_t lastLeave_ = 0;
};

// The request builder's part that sends these requests; nullptr while there is no builder.
WorkRequests* WorkSender();
