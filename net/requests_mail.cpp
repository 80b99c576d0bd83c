// Mail, friends-talk, gift, marriage, partner and child requests.
#include "net/requests_mail.h"

#include "base/errors.h"
#include "net/gm_order.h"
#include "net/msg_sender.h"
#include "net/request_bytes.h"
#include "ui/ports/men_port.h"
#include "ui/ports/shell_port.h"

namespace {

// Builds mail, friends-talk, gift, marriage, partner and child requests, each under its own
// message code, and queues them. Most methods append their arguments as given. Those that send
// lists or fixed-width names guard the one-byte limits first: SendMail, SendMailDelete and
// SendSkyLantern throw RangeError before anything is queued, while SendTalkFriends stops
// collecting at its limit. SendTalkFriends is also the one that gathers its receivers itself, from
// the shell port's friend list.
constexpr size_t kMaxFriendIds = 255;
constexpr size_t kLanternNameWidth = 8;

}  // namespace

void MailRequests::SendMail(const std::vector<std::string>& receivers, std::string_view text) {
  // The number of receivers is sent as a single byte, so 255 is the most it can express.
  if (receivers.size() > 255) throw RangeError("Twb_MsgSender.SendMail: too many receivers");
  RequestBytes request(55);
  request.Byte(255).Byte(int32_t(receivers.size()));
  for (const std::string& name : receivers) request.TextL1(name);
  // The text has no length of its own and must stay behind the names, as it runs to the end of the
  // message.
  QueueRequest(std::move(request.Text(text).str()));
}

void MailRequests::SendMailVariant(std::string_view text) {
  QueueRequest(RequestBytes(85).Text(text).str());
}

void MailRequests::SendMailCheck() {
  QueueRequest(RequestBytes(56).str());
}

void MailRequests::SendMailRead(uint8_t index) {
  QueueRequest(RequestBytes(58).Byte(index).str());
}

// Sends the positions of the marked lines, counted from 0: marks of no, yes, yes give 66, 1, 2.
// With nothing marked, the bare code 66 is still queued.
void MailRequests::SendMailDelete(const std::vector<bool>& marked) {
  RequestBytes request(66);
  for (size_t line = 0; line < marked.size(); ++line) {
    if (!marked[line]) continue;
    // A wrapped index would delete another mail.
    if (line > 255) throw RangeError("Twb_MsgSender.SendMailDelete: line beyond 255");
    request.Byte(int32_t(line));
  }
  QueueRequest(std::move(request.str()));
}

void MailRequests::SendTalkFriends(std::string_view links, std::string_view text) {
  std::vector<int32_t> ids;
  for (const FriendEntry& entry : Reach<ShellPort>().Friends()) {
    // Keeps the count below within one byte. Further ticked friends are left out silently, unlike
    // in SendMail, which throws.
    if (ids.size() == kMaxFriendIds) break;
    if (entry.mark != kFriendTick) continue;
    const int32_t id = Reach<MenPort>().PlayerIdByName(entry.name);
    // A name without a known player id yields -1 and is skipped, so it does not use up one of the
    // 255 places.
    if (id != -1) ids.push_back(id);
  }
  // With no ticked friend resolved to an id, nothing is queued.
  if (ids.empty()) return;
  RequestBytes request(4);
  request.Byte(255).Byte(int32_t(ids.size()));
  for (int32_t id : ids) request.Int(id);
  // Empty links are replaced by one zero byte. The explicit length 1 matters: built from "\0"
  // alone, the view would be empty and the byte would be lost.
  request.Text(links.empty() ? std::string_view("\0", 1) : links).Text(text);
  QueueRequest(std::move(request.str()));
}

void MailRequests::SendRecommendMentor(int32_t playerId) {
  QueueRequest(RequestBytes(117).Int(playerId).str());
}

void MailRequests::SendLootPermission(int32_t playerId) {
  QueueRequest(RequestBytes(37).Int(playerId).str());
}

void MailRequests::SendGiveFlowers(uint16_t choice, uint16_t b, uint8_t c, int32_t playerId) {
  QueueRequest(RequestBytes(128).Word(choice).Word(b).Byte(c).Int(playerId).str());
}

void MailRequests::SendSkyLantern(int32_t playerId, uint16_t value, std::string_view name) {
  if (name.size() > kLanternNameWidth) {
    throw RangeError("Twb_MsgSender.SendSkyLantern: name longer than 8 bytes");
  }
  std::string padded(name);
  // A short name is filled with spaces to 8 bytes: a 2-byte name gets 6 of them.
  if (padded.size() <= 6) padded.resize(kLanternNameWidth, ' ');
  QueueRequest(RequestBytes(152).Byte(1).Int(playerId).Word(value).Text(padded).str());
}

// Adds no sub-code, so the data must start with one; the other marriage methods write theirs right
// after 138.
void MailRequests::SendWeddingCommand(std::string_view data) {
  QueueRequest(RequestBytes(138).Text(data).str());
}

void MailRequests::SendMarryPick(int32_t playerId) {
  QueueRequest(RequestBytes(138).Byte(6).Int(playerId).str());
}

void MailRequests::SendMarryPick2(int32_t playerId) {
  QueueRequest(RequestBytes(138).Byte(14).Int(playerId).str());
}

void MailRequests::SendMarryItem(uint16_t item, uint16_t a, uint8_t b) {
  QueueRequest(RequestBytes(138).Byte(10).Word(item).Word(a).Byte(b).str());
}

void MailRequests::SendDivorce(int32_t playerId) {
  QueueRequest(RequestBytes(138).Byte(11).Int(playerId).str());
}

void MailRequests::SendMarryConfirm(int32_t playerId, uint8_t answer) {
  QueueRequest(RequestBytes(138).Byte(12).Int(playerId).Byte(answer).str());
}

// The caller picks the sub-code and no range is checked, so a value such as 6 or 11 would collide
// with the layouts of SendMarryPick and SendDivorce.
void MailRequests::SendMarryText(uint8_t sub, std::string_view text) {
  QueueRequest(RequestBytes(138).Byte(sub).Text(text).str());
}

void MailRequests::SendPartnerPick(uint8_t sub, int32_t playerId) {
  QueueRequest(RequestBytes(144).Byte(sub).Int(playerId).str());
}

// SendPartnerPick's layout with the answer byte added at the end.
void MailRequests::SendPartnerAnswer(uint8_t sub, int32_t playerId, uint8_t answer) {
  QueueRequest(RequestBytes(144).Byte(sub).Int(playerId).Byte(answer).str());
}

void MailRequests::SendPartnerCommand(uint8_t sub) {
  QueueRequest(RequestBytes(144).Byte(sub).str());
}

void MailRequests::SendChildCommand(uint8_t sub, std::string_view data) {
  QueueRequest(RequestBytes(164).Byte(sub).Text(data).str());
}

// Returns a borrowed pointer, null while MsgSender holds no builder.
MailRequests* MailSender() {
  return MsgSender.get();
}
