// Mail, friends-talk, gift, marriage, partner and child requests.
// A part of the request builder (net/msg_sender.h), declared apart so that a caller of these
// requests alone includes this header and reaches them through MailSender().
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class MailRequests {
 public:
  // Mail, friends, gifts, marriage, partners and children.
  void SendMail(const std::vector<std::string>& receivers, std::string_view text);
  void SendMailVariant(std::string_view text);
  void SendMailCheck();
  void SendMailRead(uint8_t index);
  // One byte per marked line of the mail list, its index; RangeError past line 255.
  void SendMailDelete(const std::vector<bool>& marked);
  // To the ticked friends who are in the scene (at most 255); nothing when none is.
  void SendTalkFriends(std::string_view links, std::string_view text);
  void SendRecommendMentor(int32_t playerId);
  void SendLootPermission(int32_t playerId);
  void SendGiveFlowers(uint16_t choice, uint16_t b, uint8_t c, int32_t playerId);
  // The name padded with spaces to 8 bytes; RangeError beyond 8.
  void SendSkyLantern(int32_t playerId, uint16_t value, std::string_view name);
  void SendWeddingCommand(std::string_view data);
  void SendMarryPick(int32_t playerId);
  void SendMarryPick2(int32_t playerId);
  void SendMarryItem(uint16_t item, uint16_t a, uint8_t b);
  void SendDivorce(int32_t playerId);
  void SendMarryConfirm(int32_t playerId, uint8_t answer);
  void SendMarryText(uint8_t sub, std::string_view text);
  void SendPartnerPick(uint8_t sub, int32_t playerId);
  void SendPartnerAnswer(uint8_t sub, int32_t playerId, uint8_t answer);
  void SendPartnerCommand(uint8_t sub);
  void SendChildCommand(uint8_t sub, std::string_view data);

 protected:
  MailRequests() = default;
  ~MailRequests() = default;
};

// The request builder's part that sends these requests; nullptr while there is no builder.
MailRequests* MailSender();
