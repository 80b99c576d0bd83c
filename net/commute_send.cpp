// The send road: the queues, the throttled pump, the flush and the framing of client messages.
#include <cstdio>

#include "base/errors.h"
#include "base/file_log.h"
#include "net/byte_helpers.h"
#include "net/commute.h"
#include "net/protocol_values.h"
#include "net/session_key.h"
#include "platform/clock.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/men_port.h"

// Only queues the message: its code stays unsubstituted until PumpSend frames it, so DelayOf tests
// the same codes the builders wrote. Both refusals throw before a queue is touched.
int32_t Twb_Commute::Send(std::string message) {
  if (message.empty()) throw RangeError("Twb_Commute.Send: empty message");
  if (message.size() > kMaxMessageLength) {
    char line[96];
    std::snprintf(line, sizeof line, "Twb_Commute.Send: message %d of %zu bytes refused",
                  uint8_t(message[0]), message.size());
    WriteErrorLog(line);
    throw RangeError(line);
  }
  // Length and code are read before the message is moved away. Codes 2 to 4 go to the queue that
  // PumpSend serves without a delay.
  const int32_t length = int32_t(message.size());
  const uint8_t code = uint8_t(message[0]);
  (code >= 2 && code <= 4 ? priorityQueue : normalQueue).push_back(std::move(message));
  return length;
}

void Twb_Commute::FrameInto(const std::string& message) {
  pending_ += Encipher(FrameMessage(message));
}

// False means only that SendBuf returned a negative number; with no connection the bytes simply
// stay in pending_. If 60 of 100 bytes are taken, the other 40 stay ahead of later frames, which
// keeps the stream in order.
bool Twb_Commute::HandOver() {
  if (pending_.empty() || !connected) return true;
  const long taken = Active().SendBuf(pending_.data(), pending_.size());
  if (taken < 0) return false;
  if (size_t(taken) >= pending_.size()) {
    pending_.clear();
  } else {
    pending_.erase(0, size_t(taken));
  }
  return true;
}

// The message must not be empty, which Send ensures for queued ones. A delay of 0 adds no debt,
// but the message still waits while earlier debt is too high.
uint32_t Twb_Commute::DelayOf(const std::string& message) const {
  const uint8_t code = uint8_t(message[0]);
  switch (code) {
    case 7:
    case 26:
    case 36:
    case 46:
    case 47:
    case 114:
      return 0;
    case 21:
      if (message.size() > 1 && uint8_t(message[1]) == 55) return 0;
      break;
  }
  return code <= 200 ? kNormalDelay : kHighCodeDelay;
}

void Twb_Commute::PumpSend() {
  if (!priorityQueue.empty()) {
    const std::string message = std::move(priorityQueue.front());
    priorityQueue.pop_front();
    FrameInto(message);
    // After a failed send the normal queue is left alone; the priority frame is already in
    // pending_ and goes out with a later HandOver or Flush.
    if (!HandOver()) return;
  }
  if (normalQueue.empty()) return;
  if (Reach<BattlePort>().BattleRunning() || Reach<MenPort>().OwnManSendsAtOnce()) {
    for (const std::string& message : normalQueue) FrameInto(message);
    normalQueue.clear();
    HandOver();
    return;
  }
  // The budget is a debt of milliseconds: each message adds its delay, elapsed time pays it
  // off, and a message may go while the debt with its delay is at most the elapsed time plus
  // one second. Unsigned differences stay right when the tick count wraps.
  const uint32_t delay = DelayOf(normalQueue.front());
  const uint32_t now = platform::GetTickCount();
  const uint32_t elapsed = now - lastSendTime_;
  // With a debt of 1500 and a delay of 600, the message waits at 1099 ms elapsed and goes at 1100;
  // the debt then becomes 400 + 600 = 1000. Waiting changes neither field, so elapsed time keeps
  // growing.
  if (uint64_t(elapsed) + 1000 < uint64_t(budget_) + delay) return;
  budget_ = budget_ >= elapsed ? budget_ - elapsed : 0;
  lastSendTime_ = now;
  budget_ += delay;
  const std::string message = std::move(normalQueue.front());
  normalQueue.pop_front();
  FrameInto(message);
  HandOver();
}

// Sends only bytes already framed; messages still in the two queues need PumpSend first. Whatever
// is not taken stays in pending_.
void Twb_Commute::Flush() {
  if (pending_.empty()) return;
  const long taken = Active().SendBuf(pending_.data(), pending_.size());
  if (taken <= 0) return;
  if (size_t(taken) >= pending_.size()) {
    pending_.clear();
  } else {
    pending_.erase(0, size_t(taken));
  }
}

std::string Twb_Commute::FrameMessage(std::string message) {
  if (!message.empty()) message[0] = char(protocol::SubstituteCode(uint8_t(message[0])));
  const protocol::SessionKeyState& key = CurrentSessionKey();
  const std::string_view shortHead = protocol::ShortHead(key.row, key.column);
  const size_t head = shortHead.size();
  std::string frame;
  frame.reserve(head + 2 + message.size());
  // The length byte counts the head, itself and the message: a 3-byte head and 10 message bytes
  // give 14. The limits keep that sum within one byte.
  if (message.size() <= 250 && head + 1 + message.size() <= 255) {
    frame += shortHead;
    frame += char(head + 1 + message.size());
  } else {
    // The total is computed from the short head's size, so the long head must have the same
    // length.
    const size_t total = head + 2 + message.size();
    if (total > 65535) throw RangeError("Twb_Commute.FrameMessage: message too long");
    frame += protocol::LongHead(key.row, key.column);
    frame += PackWord(uint16_t(total));
  }
  frame += message;
  return frame;
}

// The length word in front counts the transformed frame without itself and is not transformed.
std::string Twb_Commute::Encipher(std::string frame) {
  if (frame.size() > 65535) throw RangeError("Twb_Commute.Encipher: frame too long");
  protocol::TransformForward(frame.data(), frame.size());
  return PackWord(uint16_t(frame.size())) + frame;
}

// Transforms the whole block, so the caller must pass it without the length word that Encipher
// puts in front.
std::string Twb_Commute::Decipher(std::string block) {
  protocol::TransformBackward(block.data(), block.size());
  return block;
}

void Twb_Commute::SetSessionSeed(std::string_view seed) {
  DeriveSessionKey(seed);
}
