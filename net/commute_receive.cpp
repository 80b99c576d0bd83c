// The receive road: outer frames, the first-message rules, and the split of one message.
#include <cstdio>

#include "base/byte_order.h"
#include "base/file_log.h"
#include "net/commute.h"
#include "net/protocol_values.h"

namespace {

// More left-over bytes than this after a message mean the stream has lost its step.
constexpr size_t kLeftOverLimit = 10000;
constexpr size_t kMaxInnerMessage = 65535;
const char* const kReceiveError = "网路资料接收错误！！";

bool HasHead(std::string_view bytes, const uint8_t (&head)[2]) {
  return bytes.size() >= 2 && uint8_t(bytes[0]) == head[0] && uint8_t(bytes[1]) == head[1];
}

void LogDropped(const char* what, size_t length) {
  char line[120];
  std::snprintf(line, sizeof line, "Twb_Commute: %s with length %zu dropped", what, length);
  WriteErrorLog(line);
}

}  // namespace

void Twb_Commute::ReceiveBytes(std::string_view bytes) {
  outer_.append(bytes);
  std::string error;
  bool drop = false;
  size_t at = 0;
  while (!drop && outer_.size() - at >= 2) {
    const size_t n = LoadLe16(outer_.data() + at);
    if (outer_.size() - at - 2 < n) break;  // the frame's last byte has not come yet
    std::string block = outer_.substr(at + 2, n);
    at += n + 2;
    if (firstMessage_ && block.size() != 6) {
      // More than one message's worth of unread first-message bytes cannot come from a server
      // that sends one message per frame.
      drop = !ReadFirstMessage(std::move(block), error) || inner_.size() > kMaxInnerMessage;
    } else {
      inner_ += Decipher(std::move(block));
      SplitMessages(error);
    }
  }
  outer_.erase(0, at);
  if (drop) {
    // Nothing of this connection can be read after an unreadable first message.
    WriteErrorLog("message receive error !");
    outer_.clear();
    inner_.clear();
    Active().Close();
    return;
  }
  if (!error.empty()) throw NetReceiveError(error);
}

// The first messages are joined in their transformed form until a whole one is there. Answers
// false when they cannot be read.
bool Twb_Commute::ReadFirstMessage(std::string block, std::string& error) {
  std::string joined = inner_ + block;
  const size_t n = joined.size();
  if (n < 7) {
    inner_ = std::move(joined);
    return true;
  }
  const std::string plain = Decipher(joined);
  size_t length;
  uint8_t code;
  size_t bodyStart;
  if (HasHead(plain, protocol::kServerShortHead)) {
    length = uint8_t(plain[2]);
    code = uint8_t(plain[3]);
    bodyStart = 4;
  } else if (HasHead(plain, protocol::kServerLongHead)) {
    length = LoadLe16(plain.data() + 2);
    code = protocol::FirstMessageCode(LoadLe16(plain.data() + 4));
    bodyStart = 6;
  } else {
    return false;
  }
  if (n < length) {
    inner_ = std::move(joined);
    return true;
  }
  if (length < bodyStart) return false;
  std::string body = plain.substr(bodyStart, length - bodyStart);
  std::string rest = joined.substr(length);
  // A refused login (code 1, body starting with 0) and the messages 5 and 146 keep the state.
  const bool keepsState =
      bodyStart == 4 && ((code == 1 && !body.empty() && body[0] == 0) || code == 5 || code == 146);
  Queue(code, std::move(body));
  if (keepsState) {
    inner_ = std::move(rest);
    return true;
  }
  firstMessage_ = false;
  inner_.clear();
  if (!rest.empty()) {
    inner_ = Decipher(std::move(rest));
    SplitMessages(error);
  }
  return true;
}

// Takes at most one message from the inner buffer; whatever follows it is discarded.
void Twb_Commute::SplitMessages(std::string& error) {
  const size_t n = inner_.size();
  if (n < 4) return;
  size_t leftOver = 0;
  if (HasHead(inner_, protocol::kServerShortHead) || HasHead(inner_, protocol::kServerLongHead)) {
    const bool isShort = HasHead(inner_, protocol::kServerShortHead);
    const size_t headLength = isShort ? 4 : 5;  // head, length field and code
    const size_t length = isShort ? uint8_t(inner_[2]) : LoadLe16(inner_.data() + 2);
    if (length > n) return;  // completed by a later frame
    if (length < headLength) {
      LogDropped(isShort ? "short message" : "long message", length);
      inner_.clear();
      return;
    }
    Queue(uint8_t(inner_[headLength - 1]), inner_.substr(headLength, length - headLength));
    leftOver = n - length;
  } else {
    const size_t mark = inner_.find_first_of("\x44\xB3");
    if (mark != std::string::npos) {
      leftOver = n - mark + 1;
    } else if (n > kLeftOverLimit) {
      leftOver = n;  // emptied as well, so the buffer cannot grow without bound
    } else {
      return;  // a head may still come
    }
  }
  inner_.clear();
  if (leftOver > kLeftOverLimit && error.empty()) error = kReceiveError;
}

void Twb_Commute::Queue(uint8_t code, std::string body) {
  // The re-keying message changes the key before anything later is split or framed.
  const bool rekey = code == 153 && !body.empty() && body[0] == 4;
  if (rekey) {
    if (body.size() >= 5) {
      SetSessionSeed(std::string_view(body).substr(1, 4));
    } else {
      WriteErrorLog("Twb_Commute: a re-keying message without a 4-byte seed; the key stays");
    }
  }
  receivedCodes.push_back(code);
  receivedBodies.push_back(std::move(body));
}
