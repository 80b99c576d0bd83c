// The resource family's answers, code 49.
#include "net/msg_sender.h"
#include "net/request_bytes.h"
#include "net/requests_role.h"

namespace {

// Builds code 49 messages, in which the second byte names the subject and the following bytes give
// the step or the result. Nothing is remembered between calls.
constexpr uint8_t kPassCode = 171, kConfession = 179, kStrengthen = 175, kActivityResult = 124;
constexpr size_t kTypedCodeBytes = 4;

}  // namespace

void RoleRequests::SendPassCode(std::string_view typed) {
  // The code field is always four bytes: "12" is filled up with two zero bytes, "123456" is cut to
  // "1234", and an empty input gives four zeros.
  std::string code(typed.substr(0, kTypedCodeBytes));
  code.resize(kTypedCodeBytes, '\0');
  QueueRequest(RequestBytes(49).Byte(kPassCode).Byte(2).Text(code).str());
}

void RoleRequests::SendPassCodeAgain() {
  QueueRequest(RequestBytes(49).Byte(kPassCode).Byte(1).str());
}

void RoleRequests::SendConfessionAnswer(uint8_t answer, int32_t playerId) {
  QueueRequest(RequestBytes(49).Byte(kConfession).Byte(2).Byte(answer).Int(playerId).str());
}

void RoleRequests::SendStrengthenConvert() {
  QueueRequest(RequestBytes(49).Byte(kStrengthen).Byte(2).str());
}

void RoleRequests::SendActivityResult(uint16_t v1, uint16_t v2, uint16_t v3, bool won) {
  // The result byte is inverted: 0 means won and 1 means lost.
  QueueRequest(
      RequestBytes(49).Byte(kActivityResult).Word(v1).Word(v2).Word(v3).Byte(won ? 0 : 1).str());
}
