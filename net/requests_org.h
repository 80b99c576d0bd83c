// Organisation and own-faction requests.
// A part of the request builder (net/msg_sender.h), declared apart so that a caller of these
// requests alone includes this header and reaches them through OrgSender().
#pragma once

#include <cstdint>
#include <string_view>

class OrgRequests {
 public:
  // Organisations and the own faction.
  void SendRecommendFounder(int32_t playerId);
  void SendFoundOrganisation(std::string_view name);
  void SendHandOverLeader(int32_t playerId);
  void SendOrgTakeMoney(int32_t amount, uint8_t sub = 1);
  void SendOrgDonateMoney(int32_t amount, uint8_t sub = 2);
  void SendRecruitMember(int32_t playerId);
  // A member in the scene goes by id with no name, one elsewhere by id 0 and the name.
  void SendOrgReport(int32_t playerId, std::string_view name);
  void SendOrgCommand(uint8_t sub);
  void SendLeaderVote(uint8_t sub);
  void SendSetMemberRank(int32_t playerId, uint8_t rank, std::string_view name);
  void SendSetMemberTitle(int32_t playerId, std::string_view title);
  void SendJoinAnswer(uint8_t sub, int32_t playerId);
  void SendDissolveOrganisation(std::string_view password);
  // Sub-code 4 carries the name, 5 the organisation and the password, 6 the organisation.
  void SendOrgMerge(uint8_t sub, int32_t orgId, std::string_view text = {});
  void SendExpelMember();
  void SendOrgRules(std::string_view text);
  void SendOrgMailAll();
  void SendOrgDiplomacy(uint8_t sub, std::string_view orgName);
  void SendOrgDiplomacyAnswer(uint8_t kind, uint8_t answer, std::string_view orgName);
  // Sub-code 1 carries `value`; 2 the choice `value` (nothing for one above 9) and the amount
  // (nothing unless above 0) as 8 bytes.
  void SendOrgMembership(uint8_t sub, uint8_t value, int32_t amount = 0);
  void SendFactionCommand(uint8_t sub, std::string_view data);  // sub-codes 1..40

 protected:
  OrgRequests() = default;
  ~OrgRequests() = default;
};

// The request builder's part that sends these requests; nullptr while there is no builder.
OrgRequests* OrgSender();
