// Family 153: masters and disciples, study from a master, the code confirmation, travel, the
// strongbox, the porter and the rent.
#include "net/msg_sender.h"
#include "net/request_bytes.h"
#include "net/request_checks.h"
#include "net/request_part.h"
#include "net/requests_family.h"
#include "net/requests_masters.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/skills_port.h"

namespace {

// Starts a request with 153 and the sub-code; the methods below add their fields in the order of
// the calls.
RequestBytes Master(uint8_t sub) {
  RequestBytes request(153);
  request.Byte(sub);
  return request;
}

}  // namespace

// As in the other requests here that carry an id, a negative value throws in Int and nothing is
// queued.
void MasterRequests::SendQueryPlayer(int32_t manId) {
  QueueRequest(Master(20).Int(manId).str());
}
void MasterRequests::SendMasterCommand6(int32_t manId) {
  QueueRequest(Master(6).Int(manId).str());
}
void MasterRequests::SendTakeMaster(int32_t manId) {
  QueueRequest(Master(7).Int(manId).str());
}
void MasterRequests::SendTakeMaster8(int32_t manId) {
  QueueRequest(Master(8).Int(manId).str());
}
void MasterRequests::SendDiscipleCommand9(int32_t discipleId) {
  QueueRequest(Master(9).Int(discipleId).str());
}
void MasterRequests::SendDiscipleCommand10(std::string_view name) {
  QueueRequest(Master(10).Text(name).str());
}
void MasterRequests::SendDiscipleCommand11(std::string_view name) {
  QueueRequest(Master(11).Text(name).str());
}
void MasterRequests::SendTeachArts(std::string_view records) {
  QueueRequest(Master(12).Text(records).str());
}
void MasterRequests::SendTeachMessage(std::string_view text) {
  QueueRequest(Master(13).Text(text).str());
}
void MasterRequests::SendLearnCondition(std::string_view conditions) {
  QueueRequest(Master(14).Text(conditions).str());
}
void MasterRequests::SendBecomeTeacher() {
  QueueRequest(Master(15).str());
}
void MasterRequests::SendDiscipleAnswer(int32_t requesterId, uint8_t answer) {
  QueueRequest(Master(16).Int(requesterId).Byte(answer).str());
}
void MasterRequests::SendTeachOfferAnswer(int32_t offerId, uint8_t answer) {
  QueueRequest(Master(17).Int(offerId).Byte(answer).str());
}

// With the study window closed it returns before taking a sequence number, so none is used up by a
// request that is not sent. The full request has 2 + 4 + 2 + 2 + 4 + 1 = 15 bytes.
void MasterRequests::SendStudyFromMaster(int32_t masterId, uint16_t art, uint16_t count) {
  if (!Reach<SkillsPort>().StudyWindowOpen()) return;
  RequestBytes request = Master(18);
  request.Int(masterId).Word(art).Word(count).Raw32(BuilderOf(*this).NextSequence());
  // Must stay behind the sequence value and every field, because the check byte is computed from
  // the bytes already written.
  AppendCheckByte(request);
  QueueRequest(std::move(request.str()));
}

void MasterRequests::SendCodeConfirm153(std::string_view password, std::string_view code) {
  QueueRequest(Master(19).TextL1(password).TextL1(code).str());
}

// A pending travel item changes the layout. With item 5, sub 33 sends 153, 33, 5 and sub 34 sends
// 153, 34, 0, 5, ignoring `choice`; other sub-codes send nothing. Without an item, 30 carries the
// chosen place and its slot, 31 to 33 a zero, and 34 the choice. Any other sub-code then goes out
// without fields.
void MasterRequests::SendTeleport(uint8_t sub, uint8_t choice) {
  // Read once, so the layout and the clearing at the end rest on the same value.
  const uint8_t item = Reach<RolePort>().PendingTravelItem();
  RequestBytes request = Master(sub);
  if (item != 0) {
    if (sub != 33 && sub != 34) return;
    if (sub == 33) request.Byte(item);
    if (sub == 34) request.Byte(0).Byte(item);
  } else if (sub == 30) {
    request.Byte(Reach<RolePort>().ChosenTravelPlace()).Byte(Reach<ChatPort>().TravelPlaceSlot());
  } else if (sub >= 31 && sub <= 33) {
    request.Byte(0);
  } else if (sub == 34) {
    request.Byte(choice);
  }
  QueueRequest(std::move(request.str()));
  // Only sub 33 uses up the pending item, and only after its request has been queued; sub 34
  // leaves it pending for a later call.
  if (item != 0 && sub == 33) Reach<RolePort>().ClearPendingTravelItem();
}

void MasterRequests::SendStrongBoxApply(std::string_view code) {
  QueueRequest(Master(36).TextL1(code).str());
}
void MasterRequests::SendStrongBoxCode(std::string_view code) {
  QueueRequest(Master(44).TextL1(code).str());
}
// The code's length byte separates it from the item triple behind it. A two-byte code gives 2 + 3
// + 5 + 1 = 11 bytes.
void MasterRequests::SendStrongBoxCommand(std::string_view code, const ItemTriple& entry,
                                          uint8_t count) {
  RequestBytes request = Master(38);
  request.TextL1(code);
  QueueRequest(AppendItem(request, entry).Byte(count).str());
}
void MasterRequests::SendStrongBoxItem(const ItemTriple& item) {
  RequestBytes request = Master(39);
  QueueRequest(AppendItem(request, item).str());
}
// The records are appended as the caller packed them, with no count or length in front.
void MasterRequests::SendPorterStore(std::string_view records) {
  QueueRequest(Master(37).Text(records).str());
}
void MasterRequests::SendPayRent() {
  QueueRequest(Master(40).Byte(1).str());
}

// Gives the builder as its MasterRequests base, without ownership; nullptr when MsgSender is
// empty.
MasterRequests* MasterSender() {
  return MsgSender.get();
}
