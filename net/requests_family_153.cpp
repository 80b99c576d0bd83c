// Family 153: masters and disciples, study from a master, the code confirmation, travel, the
// strongbox, the porter and the rent.
#include "net/game_link.h"
#include "net/msg_sender.h"
#include "net/request_bytes.h"
#include "net/request_checks.h"
#include "net/requests_family.h"

namespace {

RequestBytes Master(uint8_t sub) {
  RequestBytes request(153);
  request.Byte(sub);
  return request;
}

}  // namespace

void Twb_MsgSender::SendQueryPlayer(int32_t manId) {
  QueueRequest(Master(20).Int(manId).str());
}
void Twb_MsgSender::SendMasterCommand6(int32_t manId) {
  QueueRequest(Master(6).Int(manId).str());
}
void Twb_MsgSender::SendTakeMaster(int32_t manId) {
  QueueRequest(Master(7).Int(manId).str());
}
void Twb_MsgSender::SendTakeMaster8(int32_t manId) {
  QueueRequest(Master(8).Int(manId).str());
}
void Twb_MsgSender::SendDiscipleCommand9(int32_t discipleId) {
  QueueRequest(Master(9).Int(discipleId).str());
}
void Twb_MsgSender::SendDiscipleCommand10(std::string_view name) {
  QueueRequest(Master(10).Text(name).str());
}
void Twb_MsgSender::SendDiscipleCommand11(std::string_view name) {
  QueueRequest(Master(11).Text(name).str());
}
void Twb_MsgSender::SendTeachArts(std::string_view records) {
  QueueRequest(Master(12).Text(records).str());
}
void Twb_MsgSender::SendTeachMessage(std::string_view text) {
  QueueRequest(Master(13).Text(text).str());
}
void Twb_MsgSender::SendLearnCondition(std::string_view conditions) {
  QueueRequest(Master(14).Text(conditions).str());
}
void Twb_MsgSender::SendBecomeTeacher() {
  QueueRequest(Master(15).str());
}
void Twb_MsgSender::SendDiscipleAnswer(int32_t requesterId, uint8_t answer) {
  QueueRequest(Master(16).Int(requesterId).Byte(answer).str());
}
void Twb_MsgSender::SendTeachOfferAnswer(int32_t offerId, uint8_t answer) {
  QueueRequest(Master(17).Int(offerId).Byte(answer).str());
}

void Twb_MsgSender::SendStudyFromMaster(int32_t masterId, uint16_t art, uint16_t count) {
  if (!Link().StudyWindowOpen()) return;
  RequestBytes request = Master(18);
  request.Int(masterId).Word(art).Word(count).Raw32(NextSequence());
  AppendCheckByte(request);
  QueueRequest(std::move(request.str()));
}

void Twb_MsgSender::SendCodeConfirm153(std::string_view password, std::string_view code) {
  QueueRequest(Master(19).TextL1(password).TextL1(code).str());
}

void Twb_MsgSender::SendTeleport(uint8_t sub, uint8_t choice) {
  NetGameLink& link = Link();
  const uint8_t item = link.PendingTravelItem();
  RequestBytes request = Master(sub);
  if (item != 0) {
    if (sub != 33 && sub != 34) return;
    if (sub == 33) request.Byte(item);
    if (sub == 34) request.Byte(0).Byte(item);
  } else if (sub == 30) {
    request.Byte(link.ChosenTravelPlace()).Byte(link.TravelPlaceSlot());
  } else if (sub >= 31 && sub <= 33) {
    request.Byte(0);
  } else if (sub == 34) {
    request.Byte(choice);
  }
  QueueRequest(std::move(request.str()));
  if (item != 0 && sub == 33) link.ClearPendingTravelItem();
}

void Twb_MsgSender::SendStrongBoxApply(std::string_view code) {
  QueueRequest(Master(36).TextL1(code).str());
}
void Twb_MsgSender::SendStrongBoxCode(std::string_view code) {
  QueueRequest(Master(44).TextL1(code).str());
}
void Twb_MsgSender::SendStrongBoxCommand(std::string_view code, const ItemTriple& entry,
                                         uint8_t count) {
  RequestBytes request = Master(38);
  request.TextL1(code);
  QueueRequest(AppendItem(request, entry).Byte(count).str());
}
void Twb_MsgSender::SendStrongBoxItem(const ItemTriple& item) {
  RequestBytes request = Master(39);
  QueueRequest(AppendItem(request, item).str());
}
void Twb_MsgSender::SendPorterStore(std::string_view records) {
  QueueRequest(Master(37).Text(records).str());
}
void Twb_MsgSender::SendPayRent() {
  QueueRequest(Master(40).Byte(1).str());
}
