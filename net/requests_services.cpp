// Event, NPC-service, billboard, headquarters and command-panel requests.
#include "net/requests_services.h"

#include <algorithm>
#include <iterator>

#include "base/errors.h"
#include "net/byte_helpers.h"
#include "net/msg_sender.h"
#include "net/request_bytes.h"
#include "net/request_checks.h"
#include "net/request_part.h"
#include "ui/ports/men_port.h"

namespace {

// What follows [148][sub] for each sub-code; Refused builds nothing.
enum class ServiceLayout : uint8_t { Refused, None, Value, ValueByte, Byte, Text, ByteText };

// The sub-code is the index into the table, eight entries to a row: 10 gives Byte, 16 ByteText and
// 23 Value. Inserting an entry shifts the layout of every later sub-code.
ServiceLayout ServiceLayoutOf(uint8_t sub) {
  using L = ServiceLayout;
  static constexpr ServiceLayout kLayouts[24] = {
      L::Refused,  L::Value, L::ValueByte, L::Value, L::None,  L::None, L::None, L::None,
      L::None,     L::None,  L::Byte,      L::None,  L::Value, L::None, L::Text, L::Byte,
      L::ByteText, L::Text,  L::Text,      L::None,  L::None,  L::None, L::None, L::Value,
  };
  // The bound is tested before the table is read, so 24 and above are refused just as 0 is.
  return sub < std::size(kLayouts) ? kLayouts[sub] : L::Refused;
}

// Called before values are narrowed to uint16_t, where 65536 would otherwise silently become 0.
void RequireWord(int32_t value, const char* what) {
  if (value < 0 || value > 65535) throw RangeError(what);
}

// Puts the sum of every byte after the code, as 4 bytes, right after the code.
std::string WithByteSum(std::string message) {
  // Summed before the insertion, so the sum does not count its own bytes. The cast keeps bytes
  // above 127 positive: 1, 2 and 255 add up to 258. The message must already hold its code, since
  // inserting at position 1 of an empty string throws.
  int32_t sum = 0;
  for (size_t i = 1; i < message.size(); ++i) sum += uint8_t(message[i]);
  message.insert(1, PackLong(sum));
  return message;
}

// The headquarters steps: [87][sub][seq:4][check:1].
void SendHeadquartersStep(Twb_MsgSender& sender, uint8_t sub) {
  // The overnight rest's requests also use code 87, but put the sequence value straight after the
  // code, without a sub-code.
  RequestBytes request(87);
  request.Byte(sub).Raw32(sender.NextSequence());
  AppendCheckByte(request);
  QueueRequest(std::move(request.str()));
}

}  // namespace

void ServiceRequests::SendFlag36Five(uint8_t value) {
  SendFlag36(5, value);
}

void ServiceRequests::SendFlag36(uint8_t sub, uint8_t value) {
  QueueRequest(RequestBytes(36).Byte(sub).Byte(value).str());
}

void ServiceRequests::SendFlag36Set(uint8_t sub) {
  SendFlag36(sub, 1);
}

// Clearing writes 2, not 0; setting writes 1.
void ServiceRequests::SendFlag36Clear(uint8_t sub) {
  SendFlag36(sub, 2);
}

void ServiceRequests::SendNpcService(uint16_t service) {
  RequestBytes request(9);
  request.Word(service).Raw32(BuilderOf(*this).NextSequence());
  AppendCheckByte(request);
  QueueRequest(std::move(request.str()));
}

void ServiceRequests::SendBillboardFirst() {
  SendBillboard(1);
}

void ServiceRequests::SendBillboard(uint8_t sub) {
  QueueRequest(RequestBytes(86).Byte(sub).str());
}

void ServiceRequests::SendHeadquartersStep1() {
  SendHeadquartersStep(*MsgSender, 1);
}

void ServiceRequests::SendHeadquartersStep2() {
  SendHeadquartersStep(*MsgSender, 2);
}

void ServiceRequests::SendHeadquartersCommand() {
  SendHeadquartersStep(*MsgSender, 3);
}

void ServiceRequests::SendScriptedService59() {
  QueueRequest(RequestBytes(59).str());
}

void ServiceRequests::SendScriptedService133() {
  QueueRequest(RequestBytes(133).str());
}

// Arguments that the sub-code's layout does not name are ignored: sub-code 2 writes value and then
// b, while sub-code 4 sends only [148][4].
void ServiceRequests::SendServiceRequest(uint8_t sub, int32_t value, uint8_t b,
                                         std::string_view text) {
  RequestBytes request(148);
  request.Byte(sub);
  switch (ServiceLayoutOf(sub)) {
    case ServiceLayout::Refused:
      // Empties the buffer, which already holds the code and sub-code.
      request.str().clear();  // refused by Send
      break;
    case ServiceLayout::None:
      break;
    case ServiceLayout::Value:
      request.Int(value);
      break;
    case ServiceLayout::ValueByte:
      request.Int(value).Byte(b);
      break;
    case ServiceLayout::Byte:
      request.Byte(b);
      break;
    case ServiceLayout::Text:
      request.Text(text);
      break;
    case ServiceLayout::ByteText:
      request.Byte(b).Text(text);
      break;
  }
  QueueRequest(std::move(request.str()));
}

void ServiceRequests::SendEventRun(int32_t event, int32_t value, const std::vector<int32_t>& first,
                                   const std::vector<int32_t>& second) {
  // All checks run before NextSequence, so a rejected call throws with no sequence value drawn and
  // nothing queued.
  RequireWord(event, "Twb_MsgSender.SendEventRun: event number outside 16 bits");
  // The first list's length travels in one byte, hence the limit; the second is written without a
  // count and has none.
  if (first.size() > 255) throw RangeError("Twb_MsgSender.SendEventRun: first list too long");
  for (const auto* list : {&first, &second}) {
    for (int32_t v : *list) RequireWord(v, "Twb_MsgSender.SendEventRun: value outside 16 bits");
  }
  RequestBytes request(107);
  request.Word(uint16_t(Reach<MenPort>().OwnMan().map))
      .Raw32(BuilderOf(*this).NextSequence())
      .Word(uint16_t(event));
  // The check byte sits between the event number and the value, so the fields below must be added
  // after it.
  AppendCheckByte(request);
  request.Text(Int64ToBytes(value)).Byte(int32_t(first.size()));
  // With first {5, 6} and second {7}, the count 2 is followed by the words 5, 6 and 7; the count
  // alone marks where the second list starts.
  for (const auto* list : {&first, &second}) {
    for (int32_t v : *list) request.Word(uint16_t(v));
  }
  // The sum comes last because it covers every field, giving
  // [107][sum:4][map:2][seq:4][event:2][check:1][value:8][count:1] and the words.
  QueueRequest(WithByteSum(std::move(request.str())));
}

// Built like SendEventRun, with the second value after the check byte:
// [111][sum:4][map:2][seq:4][a:2][check:1][b:2].
void ServiceRequests::SendEventAnswer(int32_t a, int32_t b) {
  RequireWord(a, "Twb_MsgSender.SendEventAnswer: first value outside 16 bits");
  RequireWord(b, "Twb_MsgSender.SendEventAnswer: second value outside 16 bits");
  RequestBytes request(111);
  request.Word(uint16_t(Reach<MenPort>().OwnMan().map))
      .Raw32(BuilderOf(*this).NextSequence())
      .Word(uint16_t(a));
  AppendCheckByte(request);
  request.Word(uint16_t(b));
  QueueRequest(WithByteSum(std::move(request.str())));
}

void ServiceRequests::SendChecksumAnswer(uint8_t sub, std::string_view list) {
  QueueRequest(RequestBytes(116).Byte(sub).Text(list).str());
}

void ServiceRequests::SendOptionToggle(uint8_t sub) {
  QueueRequest(RequestBytes(118).Byte(sub).str());
}

void ServiceRequests::SendPanel119() {
  QueueRequest(RequestBytes(119).str());
}

void ServiceRequests::SendPanel140() {
  QueueRequest(RequestBytes(140).str());
}

void ServiceRequests::SendSwitch127(uint8_t sub) {
  QueueRequest(RequestBytes(127).Byte(sub).str());
}

// Shares code 127 with SendSwitch127; the data follows the code directly, so its first byte stands
// where the sub-code would.
void ServiceRequests::SendText127(std::string_view data) {
  QueueRequest(RequestBytes(127).Text(data).str());
}

void ServiceRequests::SendHelpCall(const std::vector<int32_t>& ids) {
  // The count must fit one byte and match the ids written: of 300 ids the last 45 are dropped
  // without an error, and an empty list still sends a count of 0.
  const size_t count = std::min<size_t>(ids.size(), 255);
  RequestBytes request(109);
  request.Byte(int32_t(count));
  for (size_t i = 0; i < count; ++i) request.Int(ids[i]);
  QueueRequest(std::move(request.str()));
}

void ServiceRequests::SendEmotion(int32_t target, uint8_t emotion,
                                  const std::vector<int32_t>& viewers) {
  RequestBytes request(17);
  request.Int(target).Byte(emotion);
  // No count is written, so the number of viewers shows only in the message's length.
  for (int32_t id : viewers) request.Int(id);
  QueueRequest(std::move(request.str()));
}

// Code 139 serves three requests, told apart by the fixed sub-codes 1, 2 and 3 here and in the
// next two methods.
void ServiceRequests::SendRescue(uint16_t id) {
  QueueRequest(RequestBytes(139).Byte(1).Word(id).str());
}

void ServiceRequests::SendMercenaryChoice(uint16_t a, int32_t b) {
  QueueRequest(RequestBytes(139).Byte(2).Word(a).Int(b).str());
}

void ServiceRequests::SendCatchEnemy(int32_t playerId) {
  QueueRequest(RequestBytes(139).Byte(3).Int(playerId).str());
}

ServiceRequests* ServiceSender() {
  return MsgSender.get();
}
