/*
 * Builds small requests in the one shared writer and queues them through QueueRequest. Start
 * clears the writer and puts down the code and sub-code, the sender adds its fields in wire order,
 * and Finish queues the result. Because the writer is shared, each request must be finished before
 * the next is started.
 */
#include "net/extension_requests.h"

#include <stdexcept>

#include "net/check_bytes.h"
#include "net/msg_sender.h"
#include "net/net_common.h"
#include "net/protocol_values.h"

namespace {

TNetCommon_Write& Start(uint8_t code, uint8_t sub) {
  TNetCommon_Write& w = SharedNetWriter();
  w.Clear();
  w.WriteByte(code);
  w.WriteByte(sub);
  return w;
}

void Finish(TNetCommon_Write& w) {
  QueueRequest(w.GetData());
}

}  // namespace

void SendDailyLoginClaim() {
  TNetCommon_Write& w = Start(193, 4);
  w.WriteByte(2);
  Finish(w);
}

// The kind itself is not written: it only decides whether the sequence and check byte are filled
// or stay 0, so the layout is the same for every kind.
void SendAutoCompose(uint8_t kind, uint16_t recipe) {
  uint32_t sequence = 0;
  uint8_t check = 0;
  if (kind == 3) {
    if (!MsgSender) throw std::logic_error("SendAutoCompose: no request builder");
    sequence = MsgSender->NextSequence();
    // The sum is formed in 64 bits, so a high sequence number cannot wrap it.
    check = CheckByteFor(protocol::CheckedRequest::AutoCompose,
                         int64_t(sequence) + protocol::kAutoComposeTag + recipe);
  }
  TNetCommon_Write& w = Start(193, 3);
  w.WriteByte(3);
  w.WriteInt(protocol::kAutoComposeTag);
  w.WriteWord(recipe);
  w.WriteSignedInt(int32_t(sequence));
  w.WriteByte(check);
  Finish(w);
}

// Code 120 has no sub-code, so Start, which writes two bytes, does not fit here.
void SendUsePointCard(std::string_view cardNumber, std::string_view cardPassword, uint8_t kind) {
  TNetCommon_Write& w = SharedNetWriter();
  w.Clear();
  w.WriteByte(120);
  w.WriteStr(cardNumber);
  w.WriteStr(cardPassword);
  w.WriteByte(kind);
  Finish(w);
}

void SendStoredValueCard(std::string_view cardNumber, std::string_view cardPassword, uint8_t kind) {
  TNetCommon_Write& w = Start(193, 8);
  w.WriteStr(cardNumber);
  w.WriteStr(cardPassword);
  w.WriteByte(kind);
  Finish(w);
}

void SendCardRefresh() {
  Finish(Start(193, 5));
}

void SendCommandFormValue(int32_t value) {
  if (value == 0) return;
  TNetCommon_Write& w = Start(193, 7);
  w.WriteByte(1);
  w.WriteInt(value);
  Finish(w);
}

// Shares sub-code 7 with SendCommandFormValue; the next byte, 2 here and 1 there, tells them
// apart.
void SendCommandFormRequest(int32_t value, uint8_t kind) {
  if (value == 0) return;
  TNetCommon_Write& w = Start(193, 7);
  w.WriteByte(2);
  w.WriteInt(value);
  w.WriteByte(kind);
  Finish(w);
}
