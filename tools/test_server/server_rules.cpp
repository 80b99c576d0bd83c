/*
 * Turns rule lines of the script into steps and works out what such a rule answers to a client
 * message. ParseRuleLine fills the step's rule and, for "on" and "every", borrows the code and
 * body of the sending step that follows on the line. AnswerOf later takes that step with a
 * received message and builds the answer, without keeping any state between calls. Walk and chat
 * answers are made from the client's own bytes.
 */
#include "tools/test_server/server_rules.h"

#include <cerrno>
#include <cstdlib>

#include "tools/test_server/server_script.h"

namespace {

constexpr uint8_t kRuleWalkCode = 6, kNearChatCode = 4, kNearChannel = 7, kLoginRequestCode = 1;
constexpr size_t kWalkRequestSize = 9;  // [6][x:2][y:2][tx:2][ty:2], then the check bytes
constexpr size_t kChatLinksMost = 5, kChatLinkSize = 5;

// Base 0 lets a script write 0x1F as well as 31, but 010 is read as 8. The value is written even
// when the result is false.
bool ReadRuleNumber(const std::string& text, int64_t low, int64_t high, int64_t& value) {
  if (text.empty()) return false;
  // strtoll sets errno on overflow but does not clear it, so an old error would refuse a good
  // number.
  errno = 0;
  char* end = nullptr;
  value = std::strtoll(text.c_str(), &end, 0);
  return errno == 0 && *end == '\0' && value >= low && value <= high;
}

// The words from `first` on as a step that sends one message.
bool ReadAnswerStep(const std::vector<std::string>& words, size_t first, ServerStep& step) {
  if (words.size() <= first) return false;
  ServerStep answer;
  // Parsed into a step of its own, because the caller's step must stay a kRule; just the code and
  // body are carried over.
  if (!ParseStepWords({words.begin() + std::ptrdiff_t(first), words.end()}, answer) ||
      answer.kind != ServerStep::Kind::kSend) {
    return false;
  }
  step.code = answer.code;
  step.body = std::move(answer.body);
  return true;
}

void AppendRuleLe(std::string& out, uint32_t value, int width) {
  for (int i = 0; i < width; ++i) out += char(value >> (8 * i));
}

}  // namespace

// The words must not be empty. The step is changed before the line is known to be good, so on
// false the caller must not use it.
bool ParseRuleLine(const std::vector<std::string>& words, ServerStep& step) {
  using Kind = ServerRule::Kind;
  const std::string& name = words[0];
  int64_t n = 0;
  step.kind = ServerStep::Kind::kRule;
  if (name == "on-walk" && words.size() == 1) {
    step.rule.kind = Kind::kOnWalk;
    return true;
  }
  if (name == "on-chat" && words.size() == 2) {
    step.rule.kind = Kind::kOnChat;
    if (!ReadRuleNumber(words[1], 0, INT32_MAX, n)) return false;
    step.rule.speaker = int32_t(n);
    return true;
  }
  if (name == "on" && words.size() >= 3) {
    step.rule.kind = Kind::kOnCode;
    if (!ReadRuleNumber(words[1], 0, 255, n)) return false;
    step.rule.trigger = uint8_t(n);
    return ReadAnswerStep(words, 2, step);
  }
  if (name == "every" && words.size() >= 3) {
    step.rule.kind = Kind::kEvery;
    if (!ReadRuleNumber(words[1], 1, 3600000, step.rule.periodMs)) return false;
    // Without a + word the first answer waits one full period. "every 5000 +200" followed by a
    // step repeats at 5000 ms but starts after 200, and the step then begins at word 3.
    step.rule.offsetMs = step.rule.periodMs;
    size_t first = 2;
    if (words[2].starts_with("+")) {
      if (!ReadRuleNumber(words[2].substr(1), 0, 3600000, step.rule.offsetMs)) return false;
      first = 3;
    }
    return ReadAnswerStep(words, first, step);
  }
  return false;
}

// The caller checks the code. With two ids the link count is at 1 + 1 + 2 * 4 = 10; with one link
// the block is bytes 10 to 15 and the text starts at 16.
std::optional<NearChat> ReadNearChat(const std::string& message) {
  size_t at = 1;
  if (message.size() <= at) return std::nullopt;
  at += 1 + size_t(uint8_t(message[at])) * 4;  // the ids of the men around
  if (message.size() <= at) return std::nullopt;
  const size_t links = uint8_t(message[at]);
  const size_t linksEnd = at + 1 + links * kChatLinkSize;
  if (links > kChatLinksMost || message.size() < linksEnd) return std::nullopt;
  return NearChat{message.substr(at, linksEnd - at), message.substr(linksEnd)};
}

std::string LoginAccount(const std::string& message) {
  if (message.size() < 4 || uint8_t(message[0]) != kLoginRequestCode) return {};
  // The length is low byte first: 05 00 means the five bytes from 4 on.
  const size_t length = uint8_t(message[2]) | size_t(uint8_t(message[3])) << 8;
  if (message.size() < 4 + length) return {};
  return message.substr(4, length);
}

std::optional<RuleAnswer> AnswerOf(const ServerStep& rule, const std::string& message,
                                   int32_t ownRoleId) {
  if (message.empty()) return std::nullopt;
  const uint8_t code = uint8_t(message[0]);
  switch (rule.rule.kind) {
    case ServerRule::Kind::kOnCode:
      if (code != rule.rule.trigger) return std::nullopt;
      return RuleAnswer{rule.code, rule.body};
    case ServerRule::Kind::kOnWalk: {
      // The own man's walk as the server passes it round: [id:4][x:2][y:2][tx:2][ty:2].
      if (code != kRuleWalkCode || message.size() < kWalkRequestSize) return std::nullopt;
      RuleAnswer answer{kRuleWalkCode, {}};
      AppendRuleLe(answer.body, uint32_t(ownRoleId), 4);
      // Copies the eight coordinate bytes and leaves the check bytes behind.
      answer.body += message.substr(1, 8);
      return answer;
    }
    case ServerRule::Kind::kOnChat: {
      if (code != kNearChatCode) return std::nullopt;
      // Said back as the client reads a chat line: [channel][speaker:4][links][text].
      const std::optional<NearChat> chat = ReadNearChat(message);
      if (!chat || chat->text.empty()) return std::nullopt;
      RuleAnswer answer{kNearChatCode, std::string(1, char(kNearChannel))};
      AppendRuleLe(answer.body, uint32_t(rule.rule.speaker), 4);
      // The link block goes back with its count byte and unchanged, so the markers in the text
      // still match it.
      answer.body += chat->links + chat->text;
      return answer;
    }
    // A timed rule answers no message; its code and body are in the step itself.
    case ServerRule::Kind::kEvery:
      break;
  }
  return std::nullopt;
}
