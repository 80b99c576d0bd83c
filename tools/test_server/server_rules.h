// The scripted server's reactive rules: lines of the script that, once the script reaches them,
// keep answering beside the linear steps until the client closes, so that a person can play at
// their own pace (syntax in server_script.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ServerStep;

struct ServerRule {
  enum class Kind { kOnCode, kOnWalk, kOnChat, kEvery };
  Kind kind = Kind::kOnCode;
  uint8_t trigger = 0;   // on: the client's message code
  int32_t speaker = 0;   // on-chat: who says the line back
  int64_t periodMs = 0;  // every
  int64_t offsetMs = 0;  // every: the first time after the rule is reached
};

// A server message a rule answers with.
struct RuleAnswer {
  uint8_t code = 0;
  std::string body;
};

// Reads a rule line into the step (kind kRule); false when it is not one or is malformed.
// `on` and `every` take one sending step after their own words.
bool ParseRuleLine(const std::vector<std::string>& words, ServerStep& step);

// What an event rule answers to the client's message, given the own role's id; none when the
// message is not its trigger or cannot be read.
std::optional<RuleAnswer> AnswerOf(const ServerStep& rule, const std::string& message,
                                   int32_t ownRoleId);

// A near-chat request to the men around, [4][count][ids:4 each][links][text], as the client
// writes it: the item-link block (a count of at most 5, then 5 bytes a link) and the text the
// links' markers stand in.
struct NearChat {
  std::string links;
  std::string text;
};
// None when the message is cut or names more links than a chat line holds.
std::optional<NearChat> ReadNearChat(const std::string& message);

// The account of a login request [1][0][length:2][account]...; empty when it is cut.
std::string LoginAccount(const std::string& message);
