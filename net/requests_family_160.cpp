// Family 160: automatic advanced-skill work, resource areas and the radar, repairs with
// repair crystals and the gold stove.
#include "net/msg_sender.h"
#include "net/request_bytes.h"
#include "net/request_checks.h"
#include "net/request_part.h"
#include "net/requests_advanced_work.h"
#include "net/requests_family.h"

namespace {

// Builds the messages of code 160, each opened by Work() with the code and its sub-code and then
// passed to QueueRequest. SendAdvancedWork differs from the others: it takes a sequence value from
// the builder and closes its message with a check byte. The rest write just their arguments, and
// where an item is sent, the order of the item and the other fields varies from method to method.
RequestBytes Work(uint8_t sub) {
  RequestBytes request(160);
  request.Byte(sub);
  return request;
}

}  // namespace

// The sequence value is drawn first, so every call advances it.
void AdvancedWorkRequests::SendAdvancedWork(const AdvancedWork& work, uint8_t sub) {
  const uint32_t sequence = BuilderOf(*this).NextSequence();
  // Zero stands for the default sub-code 4, so a call with 0 sends 160, 4 and so on; any other
  // value is sent unchanged.
  if (sub == 0) sub = 4;
  RequestBytes request = Work(sub);
  request.Raw32(sequence).Byte(work.step).Byte(work.kind);
  request.Word(work.a).Word(work.b).Word(work.c).Byte(work.d);
  // This has to stay the last append: a field added after it would land behind the check byte.
  AppendCheckByte(request);
  QueueRequest(std::move(request.str()));
}

// The resource word follows the item's bytes, the reverse of SendInviteWorker, which puts its id
// in front of the item.
void AdvancedWorkRequests::SendResourceCommand1(const ItemTriple& item, uint16_t resource) {
  RequestBytes request = Work(1);
  QueueRequest(AppendItem(request, item).Word(resource).str());
}
void AdvancedWorkRequests::SendRadarCommand(uint16_t target, uint8_t mode) {
  QueueRequest(Work(2).Word(target).Byte(mode).str());
}
void AdvancedWorkRequests::SendAuthoriseWorker(uint16_t area, int32_t playerId) {
  QueueRequest(Work(3).Word(area).Int(playerId).str());
}
void AdvancedWorkRequests::SendPracticeBook(uint8_t skill, uint8_t level) {
  QueueRequest(Work(6).Byte(skill).Byte(level).str());
}
void AdvancedWorkRequests::SendResourceCommand7(uint16_t area) {
  QueueRequest(Work(7).Word(area).str());
}
void AdvancedWorkRequests::SendResourceCommand8(const ItemTriple& item, uint16_t extra) {
  RequestBytes request = Work(8);
  QueueRequest(AppendItem(request, item).Word(extra).str());
}
void AdvancedWorkRequests::SendInviteWorker(int32_t manId, const ItemTriple& used) {
  RequestBytes request = Work(11);
  QueueRequest(AppendItem(request.Int(manId), used).str());
}
void AdvancedWorkRequests::SendRepairItem(const ItemTriple& item, uint16_t recipe) {
  RequestBytes request = Work(12);
  QueueRequest(AppendItem(request, item).Word(recipe).str());
}
void AdvancedWorkRequests::SendRepairCrystal(const ItemTriple& item) {
  RequestBytes request = Work(13);
  QueueRequest(AppendItem(request, item).str());
}
void AdvancedWorkRequests::SendRepairCommand14(const ItemTriple& item) {
  RequestBytes request = Work(14);
  QueueRequest(AppendItem(request, item).str());
}
// Like SendRepairCommand14 with one more byte, which must precede the item.
void AdvancedWorkRequests::SendRepairCommand15(uint8_t n, const ItemTriple& item) {
  RequestBytes request = Work(15);
  QueueRequest(AppendItem(request.Byte(n), item).str());
}
void AdvancedWorkRequests::SendRepairPay(int32_t amount) {
  QueueRequest(Work(16).Int(amount).str());
}
void AdvancedWorkRequests::SendRepairStart(uint8_t mode) {
  QueueRequest(Work(17).Byte(mode).str());
}
void AdvancedWorkRequests::SendGoldStove(uint16_t count) {
  QueueRequest(Work(29).Word(count).str());
}
void AdvancedWorkRequests::SendGoldStoveStop() {
  QueueRequest(Work(30).str());
}
void AdvancedWorkRequests::SendComposeInterrupted() {
  QueueRequest(Work(31).str());
}

// Null while MsgSender is empty; the pointer is borrowed and must not be deleted.
AdvancedWorkRequests* AdvancedWorkSender() {
  return MsgSender.get();
}
