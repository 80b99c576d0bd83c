// Item, role, command-panel, party and field-action requests.
#include "base/errors.h"
#include "net/check_bytes.h"
#include "net/gm_id_sets.h"
#include "net/msg_sender.h"
#include "net/protocol_values.h"
#include "net/request_bytes.h"
#include "net/request_part.h"
#include "net/requests_role.h"
#include "net/session_key.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/ports/society_port.h"

using protocol::CheckedRequest;

// A negative value throws before the sequence number is drawn, so a refused call uses none up. The
// value is written after the check byte, whose sum covers just sequence, item and slot.
void RoleRequests::SendUseItem(uint16_t item, uint16_t slot, uint8_t a, uint8_t b, int32_t value) {
  if (value < 0) throw RangeError("Twb_MsgSender.SendUseItem: negative value");
  RequestBytes request(11);
  const uint32_t sequence = BuilderOf(*this).NextSequence();
  request.Word(item).Word(slot).Byte(a).Byte(b).Raw32(sequence);
  request.Byte(CheckByteFor(CheckedRequest::UseItem, int64_t(sequence) + item + slot));
  request.Int(value);
  QueueRequest(std::move(request.str()));
}

void RoleRequests::SendDropItem(uint16_t item, uint16_t count, uint8_t kind, int32_t x, int32_t y) {
  QueueRequest(
      RequestBytes(13).Word(item).Word(count).Byte(kind).Coordinate(x).Coordinate(y).str());
}

void RoleRequests::SendBonusData(std::string_view data) {
  QueueRequest(RequestBytes(13).Text(data).str());
}

void RoleRequests::SendPickUp(uint16_t item, uint16_t amount, uint8_t kind, int32_t x, int32_t y) {
  RequestBytes request(15);
  request.Word(item).Word(amount).Byte(kind).Coordinate(x).Coordinate(y);
  request.Byte(CheckByteFor(CheckedRequest::PickUp, int64_t(item) + amount + x + y));
  QueueRequest(std::move(request.str()));
}

void RoleRequests::SendEquipItem(uint8_t slot, uint16_t row, uint16_t value, uint8_t kind) {
  QueueRequest(RequestBytes(21).Byte(slot).Word(row).Word(value).Byte(kind).str());
}

void RoleRequests::SendUnequipSlot(uint8_t slot) {
  QueueRequest(RequestBytes(22).Byte(slot).str());
}

// Only the low byte of the button is kept, so 258 goes out as action 2, and the same byte is
// played locally. The request also lists ids of visible men. An action on the own man himself is
// sent but not played here.
void RoleRequests::SendManAction(int32_t targetId, int32_t button) {
  const uint8_t action = uint8_t(button);
  RequestBytes request(17);
  request.Int(targetId).Byte(action);
  for (int32_t id : Reach<MenPort>().VisibleManIds(255)) request.Int(id);
  QueueRequest(std::move(request.str()));
  if (targetId != Reach<MenPort>().OwnMan().id) Reach<MenPort>().PlayOwnManAction(action, targetId);
}

void RoleRequests::SendNickname(std::string_view nickname) {
  QueueRequest(RequestBytes(19).Text(nickname).str());
}

void RoleRequests::SendSelectRole(uint8_t slot, std::string_view name) {
  QueueRequest(RequestBytes(25).Byte(slot).Text(name).str());
}

// The proof byte is taken from the session key at the moment of the call, so a report built before
// a new seed carries the proof of the old key.
void RoleRequests::SendClientReport() {
  RequestBytes request(24);
  request.Int(201).Byte(protocol::ClientReportProof(CurrentSessionKey()));
  request.Int(5).Int(Reach<ShellPort>().ServerNumber());
  QueueRequest(std::move(request.str()));
}

void RoleRequests::SendCreateRole(uint8_t slot, std::string_view name) {
  QueueRequest(RequestBytes(32).Byte(slot).Text(name).str());
}

void RoleRequests::SendMenuAnswer49(uint8_t answer, int32_t value) {
  QueueRequest(RequestBytes(49).Byte(answer).Int(value).str());
}

void RoleRequests::SendInnerPower(uint8_t value) {
  QueueRequest(RequestBytes(83).Byte(value).str());
}

// For skills 5500..5532 the flag comes from SkillsPort, which is given the caller's flag as well;
// for other skills the caller's flag goes out as it is.
void RoleRequests::SendSelectMartialArt(uint8_t flag, uint16_t skill) {
  if (skill >= 5500 && skill <= 5532) flag = Reach<SkillsPort>().SkillFlag(skill, flag);
  QueueRequest(RequestBytes(97).Byte(flag).Word(skill).str());
}

void RoleRequests::SendInspectTarget(int32_t id) {
  QueueRequest(RequestBytes(102).Int(id).str());
}

void RoleRequests::SendConfirmWithPassword(std::string_view password,
                                           std::string_view secondaryCode) {
  RequestBytes request(103);
  request.Raw32(BuilderOf(*this).NextSequence()).TextL1(password).TextL1(secondaryCode);
  QueueRequest(std::move(request.str()));
}

// Numbers above 40000 are dropped without a message; 40000 itself is still sent.
void RoleRequests::SendNpcPick(int32_t number) {
  if (number > 40000) return;
  QueueRequest(RequestBytes(104).Int(number).str());
}

void RoleRequests::SendPendingActionDone() {
  QueueRequest(RequestBytes(114).str());
}

// A scene outside 9601..9613 is replaced by 9602, and a time of 0 or less by 300 seconds. The
// scene travels as its last digit: 9605 with 0 seconds goes out as 5 and 300.
void RoleRequests::SendGmSceneTimer(int32_t scene, int32_t seconds) {
  if (scene < 9601 || scene > 9613) scene = 9602;
  if (seconds <= 0) seconds = 300;
  QueueRequest(RequestBytes(149).Byte(scene % 10).Word(uint16_t(seconds)).str());
  Reach<SocietyPort>().SetHqRequestFlag();
}

// The range check comes first because kind selects the slot to clear. Kinds 4..10 pass it and have
// their slot cleared, but their request is emptied.
void RoleRequests::SendObserve(int32_t kind, int32_t value) {
  if (kind < 0 || kind > 10) throw RangeError("Twb_MsgSender.SendObserve: kind above 10");
  Reach<BattleStagePort>().ClearObserveSlot(kind);
  RequestBytes request(150);
  switch (kind) {
    case 0:
    case 1:
      request.Byte(kind);
      break;
    case 2:
      request.Byte(2).Int(value);
      break;
    case 3:
      request.Byte(3).Word(uint16_t(value));
      break;
    default:
      request.str().clear();  // refused by Send as an empty request
  }
  QueueRequest(std::move(request.str()));
}

// Uses the same request number as SendObserve, with the sub byte in the place of the kind.
void RoleRequests::SendMartialCreateCommand(uint8_t sub, std::string_view data) {
  QueueRequest(RequestBytes(150).Byte(sub).Text(data).str());
}

void RoleRequests::SendPartyName(std::string_view name) {
  QueueRequest(RequestBytes(38).Text(name).str());
}
void RoleRequests::SendDisbandParty() {
  QueueRequest(RequestBytes(39).str());
}
void RoleRequests::SendPartyPickMember(int32_t manId) {
  QueueRequest(RequestBytes(40).Int(manId).str());
}
void RoleRequests::SendLeaveParty() {
  QueueRequest(RequestBytes(41).str());
}
// Ids in the game-master set are refused here with a chat notice, and nothing is queued.
void RoleRequests::SendPartyPickOutsider(int32_t manId) {
  if (protocol::InPartyPickGameMasterSet(manId)) {
    Reach<ChatPort>().AddNotice("所选对象无法加入队伍", 0);
    return;
  }
  QueueRequest(RequestBytes(44).Int(manId).str());
}
void RoleRequests::SendPartyRequest(uint8_t kind, int32_t manId) {
  QueueRequest(RequestBytes(45).Byte(kind).Int(manId).str());
}

// An own man in the broad game-master set, ids 71..400, sends only battle type 6. The early return
// comes before a sequence number is drawn.
void RoleRequests::SendFieldAction(const FieldAction& a) {
  if (protocol::InBroadGameMasterSet(Reach<MenPort>().OwnMan().id) && a.battleType != 6) return;
  RequestBytes request(48);
  // An event takes the place of an opponent: with event number 12 and opponent 500 the field
  // carries 0; with event number 0 it carries 500.
  request.Int(a.eventNumber != 0 ? 0 : a.opponent);
  request.Byte(a.s1).Byte(a.s2).Byte(a.opponentIsMan).Byte(a.battleKind).Byte(a.s3);
  request.Byte(a.battleType).Int(a.ground).Int(a.random).Word(a.eventNumber).Word(a.extra);
  const uint32_t sequence = BuilderOf(*this).NextSequence();
  request.Raw32(sequence);
  request.Byte(CheckByteFor(CheckedRequest::FieldAction,
                            int64_t(sequence) + a.battleType + int64_t(a.ground)));
  QueueRequest(std::move(request.str()));
}

// Hands out the shared sender through its request base, without giving up ownership. The result
// can be null, so callers test it as NetAnswers does.
RoleRequests* RoleSender() {
  return MsgSender.get();
}
