/*
 * Checks script lines that answer a client's request or repeat on a timer, from their text to the
 * bytes sent back. The text is first parsed into steps; a step's rule part holds the trigger or
 * timing, while its code and body hold a ready message. AnswerOf then takes such a step, a raw
 * request and the own man's id, and gives a message or nothing. The readers of near chats and
 * login accounts are also tested alone, on whole, cut and garbage bytes.
 */
#include "tools/test_server/server_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/bytes.h"
#include "tools/test_server/server_script.h"

namespace {

std::vector<ServerStep> ParseRules(const std::string& text) {
  std::vector<ServerStep> steps;
  std::string error;
  // EXPECT and not ASSERT, since a fatal gtest assertion can't be used in a function that returns
  // a value.
  EXPECT_TRUE(ParseServerScript(text, steps, error)) << error;
  return steps;
}

TEST(ServerRulesTest, RuleLinesKeepTheirTriggerTimingAndAnswer) {
  const std::vector<ServerStep> steps = ParseRules(
      "on 32 send 37 b:0\n"
      "on-walk\n"
      "on-chat 20002\n"
      "every 12000 +3000 man-walk 20002 1 2 3 4\n"
      "every 500 say 7 hello there\n"
      "login norole 10001 hero=normal guest=firstpassword\n");
  ASSERT_EQ(steps.size(), 6u);
  // The sixth step is a plain login, so the loop stops before it.
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(steps[i].kind, ServerStep::Kind::kRule) << i;
  EXPECT_EQ(steps[0].rule.kind, ServerRule::Kind::kOnCode);
  EXPECT_EQ(steps[0].rule.trigger, 32);
  EXPECT_EQ(steps[0].code, 37);
  // Built by count, because a "\0" literal would give an empty string.
  EXPECT_EQ(steps[0].body, std::string(1, '\0'));
  EXPECT_EQ(steps[1].rule.kind, ServerRule::Kind::kOnWalk);
  EXPECT_EQ(steps[2].rule.speaker, 20002);
  EXPECT_EQ(steps[3].rule.periodMs, 12000);
  EXPECT_EQ(steps[3].rule.offsetMs, 3000);
  EXPECT_EQ(steps[3].code, 6);
  EXPECT_EQ(steps[3].body, Bytes{}.I32(20002).U16(1).U16(2).U16(3).U16(4).str());
  EXPECT_EQ(steps[4].rule.offsetMs, 500) << "one period when not given";
  EXPECT_EQ(steps[4].code, 4);
  // The first 7 is the channel byte, the second the speaker from the line, as four bytes. The text
  // runs to the end of the line, spaces included.
  EXPECT_EQ(steps[4].body, Bytes{7}.I32(7).U8(0).Raw("hello there").str()) << "no item links";
  EXPECT_EQ(steps[5].road, "norole");
  EXPECT_EQ(steps[5].accountRoads, (std::vector<std::pair<std::string, std::string>>{
                                       {"hero", "normal"}, {"guest", "firstpassword"}}));
}

TEST(ServerRulesTest, ABadRuleLineIsRefused) {
  for (const char* line :
       {"on 32\n", "on 256 send 1\n", "on 32 expect 1\n", "on-walk 1\n", "on-chat\n", "on-chat x\n",
        "every 0 send 1\n", "every 100\n", "every 100 +x send 1\n", "every 100 +5\n", "say 7\n",
        "login normal 1 hero\n", "login normal 1 =normal\n", "login normal 1 hero=guest\n"}) {
    SCOPED_TRACE(line);
    std::vector<ServerStep> steps;
    std::string error;
    EXPECT_FALSE(ParseServerScript(line, steps, error));
  }
}

TEST(ServerRulesTest, EventRulesAnswerOnlyTheirTriggers) {
  const std::vector<ServerStep> rules = ParseRules("on 32 send 37 b:0\non-walk\non-chat 20002\n");
  // Code, two points and three more bytes. The answer leaves those three out and puts the id in
  // front. Cut to 8 bytes, the request lacks the last byte of its second point, which ends at byte
  // 9.
  const std::string walk = Bytes{6}.U16(1100).U16(620).U16(1300).U16(620).U16(0).U8(0x58).str();
  // After the code come a count of ids, the ids at four bytes each, a count of links, the links at
  // five bytes each, then the text.
  const std::string chat = Bytes{4, 1}.I32(20002).U8(0).Raw("\xC4\xE3\xBA\xC3").str();
  const std::string name = Bytes{32}.Raw("x").str();
  // The name check answers 32 alone.
  EXPECT_EQ(AnswerOf(rules[0], name, 10001)->code, 37);
  EXPECT_FALSE(AnswerOf(rules[0], walk, 10001));
  // The walk goes round as the own man's: his id, then from and to as asked.
  const std::optional<RuleAnswer> walked = AnswerOf(rules[1], walk, 10001);
  ASSERT_TRUE(walked);
  EXPECT_EQ(walked->code, 6);
  EXPECT_EQ(walked->body, Bytes{}.I32(10001).U16(1100).U16(620).U16(1300).U16(620).str());
  EXPECT_FALSE(AnswerOf(rules[1], walk.substr(0, 8), 10001)) << "a cut walk request";
  // The near chat comes back from the speaker on the near channel as the client reads a chat
  // line: past the ids, with the item links it carried and the text that refers to them.
  const std::optional<RuleAnswer> echoed = AnswerOf(rules[2], chat, 10001);
  ASSERT_TRUE(echoed);
  EXPECT_EQ(echoed->body, Bytes{7}.I32(20002).U8(0).Raw("\xC4\xE3\xBA\xC3").str());
  const std::string link = Bytes{}.U16(0x2AF9).U16(0).U8(200).str();
  const std::optional<RuleAnswer> linked =
      AnswerOf(rules[2], Bytes{4, 0, 2}.Raw(link).Raw(link).U8(0).Raw("\xC4\xE3").str(), 10001);
  ASSERT_TRUE(linked);
  EXPECT_EQ(linked->body,
            Bytes{7}.I32(20002).U8(2).Raw(link).Raw(link).U8(0).Raw("\xC4\xE3").str());
  // The last case carries 30 bytes, enough for six whole links, so it is their number that gets it
  // refused. An empty text gives no answer either.
  for (const auto& [bytes, what] :
       {std::pair{Bytes{4, 3, 0}.str(), "ids cut short"},
        {Bytes{4, 0, 0}.str(), "nothing said"},
        {Bytes{4, 0, 2, 1}.str(), "links cut short"},
        {Bytes{4, 0, 6}.Zeros(30).Raw("x").str(), "more links than a line holds"}}) {
    EXPECT_FALSE(AnswerOf(rules[2], bytes, 10001)) << what;
  }
}

// Every cut of a near chat and bytes of every value read no further than they reach: a chat only
// once its links have come whole.
TEST(ServerRulesTest, CutOrGarbageChatsReadNoFurtherThanTheyReach) {
  const std::string link = Bytes{}.U16(0x2AF9).U16(0).U8(200).str();
  const std::string whole = Bytes{4, 1}.I32(20002).U8(2).Raw(link).Raw(link).Raw("x").str();
  const size_t linksEnd = whole.size() - 1;
  for (size_t size = 0; size <= whole.size(); ++size) {
    const std::optional<NearChat> chat = ReadNearChat(whole.substr(0, size));
    ASSERT_EQ(bool(chat), size >= linksEnd) << size;
    if (chat) {
      // The 6 stands for the code, the id count and one id. The links part keeps its own count
      // byte: 1 + 2 * 5 = 11, so at size 17 the sum is 11 + 0 + 6, with the text still empty.
      EXPECT_EQ(chat->links.size() + chat->text.size() + 6, size);
    }
  }
  // Results are dropped here; the calls just have to return. 255 ids would end at 2 + 255 * 4 =
  // 1022, so the sizes go past that.
  for (const int value : {0, 1, 5, 6, 255})
    for (size_t size = 0; size <= 1100; size += 7) ReadNearChat(std::string(size, char(value)));
}

TEST(ServerRulesTest, TheLoginAccountIsReadFromItsLengthField) {
  // The length takes two bytes here. One that reaches past the end, 9 for four letters, gives an
  // empty account, as does another request code.
  EXPECT_EQ(LoginAccount(Bytes{1, 0}.U16(4).Raw("hero").U16(1).Raw("x").str()), "hero");
  EXPECT_EQ(LoginAccount(Bytes{1, 0}.U16(9).Raw("hero").str()), "");
  EXPECT_EQ(LoginAccount(Bytes{2, 0}.U16(4).Raw("hero").str()), "");
}

}  // namespace
