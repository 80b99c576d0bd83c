// Organisation and own-faction requests.
#include "net/requests_org.h"

#include "net/byte_helpers.h"
#include "net/msg_sender.h"
#include "net/request_bytes.h"

// Each method lays out one message, a code byte followed by its fields in call order, and hands
// the bytes to QueueRequest; none keeps state or waits for a reply. Most pass their arguments on
// unchecked, while SendOrgMerge, SendOrgMembership and SendFactionCommand pick a layout or a range
// by sub-code and turn an unsupported one into an empty request. Code 79 is shared by the join
// answer, dissolving, merging and expelling, so only the sub-code tells those apart.
void OrgRequests::SendRecommendFounder(int32_t playerId) {
  QueueRequest(RequestBytes(68).Int(playerId).str());
}

void OrgRequests::SendFoundOrganisation(std::string_view name) {
  QueueRequest(RequestBytes(69).Text(name).str());
}

void OrgRequests::SendHandOverLeader(int32_t playerId) {
  QueueRequest(RequestBytes(71).Int(playerId).str());
}

void OrgRequests::SendOrgTakeMoney(int32_t amount, uint8_t sub) {
  QueueRequest(RequestBytes(73).Byte(sub).Int(amount).str());
}

// Builds the same bytes as SendOrgTakeMoney; only the default sub-code, 2 instead of 1, sets the
// direction, so an explicit sub-code overrides the method's name.
void OrgRequests::SendOrgDonateMoney(int32_t amount, uint8_t sub) {
  QueueRequest(RequestBytes(73).Byte(sub).Int(amount).str());
}

void OrgRequests::SendRecruitMember(int32_t playerId) {
  QueueRequest(RequestBytes(78).Int(playerId).str());
}

void OrgRequests::SendOrgReport(int32_t playerId, std::string_view name) {
  QueueRequest(RequestBytes(80).Int(playerId).Text(name).str());
}

void OrgRequests::SendOrgCommand(uint8_t sub) {
  QueueRequest(RequestBytes(81).Byte(sub).str());
}

void OrgRequests::SendLeaderVote(uint8_t sub) {
  QueueRequest(RequestBytes(82).Byte(sub).str());
}

void OrgRequests::SendSetMemberRank(int32_t playerId, uint8_t rank, std::string_view name) {
  QueueRequest(RequestBytes(72).Int(playerId).Byte(rank).Text(name).str());
}

void OrgRequests::SendSetMemberTitle(int32_t playerId, std::string_view title) {
  QueueRequest(RequestBytes(77).Int(playerId).Text(title).str());
}

// The sub-code is not checked: 2 and 4 to 7 belong to the other requests under code 79.
void OrgRequests::SendJoinAnswer(uint8_t sub, int32_t playerId) {
  QueueRequest(RequestBytes(79).Byte(sub).Int(playerId).str());
}

void OrgRequests::SendDissolveOrganisation(std::string_view password) {
  QueueRequest(RequestBytes(79).Byte(2).Text(password).str());
}

void OrgRequests::SendOrgMerge(uint8_t sub, int32_t orgId, std::string_view text) {
  RequestBytes request(79);
  request.Byte(sub);
  switch (sub) {
    case 4:
      request.Text(text);
      break;
    case 5:
      request.Int(orgId).Text(text);
      break;
    case 6:
      request.Int(orgId);
      break;
    default:
      // Drops the code and sub-code already written, so that no bare [79][sub] is queued.
      request.str().clear();  // refused by Send
  }
  QueueRequest(std::move(request.str()));
}

void OrgRequests::SendExpelMember() {
  QueueRequest(RequestBytes(79).Byte(7).str());
}

void OrgRequests::SendOrgRules(std::string_view text) {
  QueueRequest(RequestBytes(70).Text(text).str());
}

void OrgRequests::SendOrgMailAll() {
  QueueRequest(RequestBytes(84).str());
}

void OrgRequests::SendOrgDiplomacy(uint8_t sub, std::string_view orgName) {
  QueueRequest(RequestBytes(136).Byte(sub).Text(orgName).str());
}

void OrgRequests::SendOrgDiplomacyAnswer(uint8_t kind, uint8_t answer, std::string_view orgName) {
  QueueRequest(RequestBytes(137).Byte(kind).Byte(answer).Text(orgName).str());
}

void OrgRequests::SendOrgMembership(uint8_t sub, uint8_t value, int32_t amount) {
  RequestBytes request(146);
  request.Byte(sub);
  if (sub == 1) {
    request.Byte(value);
  } else if (sub == 2) {
    // Unlike an unknown sub-code, this queues nothing at all: choice 9 with amount 1 goes out,
    // choice 10 or amount 0 does not.
    if (value > 9 || amount <= 0) return;
    request.Byte(value).Text(Int64ToBytes(amount));
  } else {
    request.str().clear();  // refused by Send
  }
  QueueRequest(std::move(request.str()));
}

void OrgRequests::SendFactionCommand(uint8_t sub, std::string_view data) {
  // Outside its sub-codes the request is empty, which Send refuses.
  const bool sent = sub >= 1 && sub <= 40;
  QueueRequest(sent ? RequestBytes(161).Byte(sub).Text(data).str() : std::string());
}

OrgRequests* OrgSender() {
  // A null builder converts to a null base pointer, so callers can test the result.
  return MsgSender.get();
}
