// End to end, swings that the server starts (215: a fighter attacks with its show under way):
// once the show has played the client reports the own swing's end and its hit by the battle's
// kind, and an NPC's swing when it computes the NPCs.
#include <string>
#include <vector>

#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientBattleSwingsTest : public ClientTest {
 protected:
  // The swing's reports in the order the client sent them.
  std::vector<int> SwingReports() const {
    std::vector<int> codes;
    for (const ReceivedMessage& m : received_) {
      const int code = m.message.empty() ? 0 : uint8_t(m.message[0]);
      if (code == 216 || code == 242 || code == 246) codes.push_back(code);
    }
    return codes;
  }
};

// A battle of the kind on map 100100 with the fighters placed (220); `thinking`: this client
// computes the NPCs.
std::string Battle(int kind, bool thinking, const std::string& placed) {
  return kLoginSteps +
         "enter-world 51 1001 800 600\narrive\nsend 209 w:7 l:0 b:" + (thinking ? "1" : "0") +
         " b:1 b:0 b:" + std::to_string(kind) + " b:0 b:0 l:100100 l:0 w:0 w:0\nsend 220 " +
         placed + "\nwait 1000\n";
}

// The own role (10001) alone on cell (5, 5) of camp 1.
const std::string kOwnAlone = "w:1 l:10001 b:1 b:5 b:5 b:0 l:100 w:0 b:0 b:0 l:0";

// The own fighter strikes cell (5, 6) with a plain attack of 金刚掌 (104101), its show playing:
// [id:4][action][phase][skill:4][reach][aim row][aim column][target row][target column][facing].
const std::string kOwnSwing = "send 215 l:10001 b:2 b:2 l:104101 b:0 b:5 b:6 b:5 b:6 b:2\n";

TEST_F(ClientBattleSwingsTest, TheOwnSwingsEndIsReportedByBattleKind) {
  const struct {
    int kind;
    std::string expect;
    std::vector<int> reports;
  } cases[] = {
      {1, "expect 216\n", {216}},
      {5, "expect 216\nexpect 242\n", {216, 242}},
      {13, "expect 216\n", {216}},
  };
  for (const auto& c : cases) {
    const int exitCode = Play(
        Battle(c.kind, true, kOwnAlone) + kOwnSwing + c.expect + "wait 1000\n", {{400, "quit"}});
    EXPECT_EQ(exitCode, 0) << "kind " << c.kind << "\n" << ClientLogs();
    EXPECT_EQ(SwingReports(), c.reports) << "kind " << c.kind << "\n" << ClientLogs();
    // The hit names its striker, unmasked: [242][id:4] ...
    for (const std::string& hit : Received(242))
      EXPECT_EQ(hit.substr(1, 4), std::string("\x11\x27\x00\x00", 4)) << "kind " << c.kind;
  }
}

// The own fighter placed on (20, 20) of camp 1 (the field's start draw moves him to (21, 19))
// and NPC 100,040,001 (kind 40001) on (26, 26) of camp 2.
const std::string kOwnAndNpc =
    "w:2 l:10001 b:1 b:20 b:20 b:0 l:500 w:0 b:0 b:0 l:0"
    " l:100040001 b:2 b:26 b:26 b:4 l:300 w:0 b:0 b:0 l:0";

// The NPC strikes the own fighter on (21, 19) with a plain attack, its show playing.
const std::string kNpcSwing = "send 215 l:100040001 b:2 b:2 l:104101 b:0 b:21 b:19 b:21 b:19 b:0\n";

// In a battle of kind 1 the NPC's swing is reported by the client that computes the NPCs.
TEST_F(ClientBattleSwingsTest, AnNpcsSwingIsReportedOnlyByTheThinkingClient) {
  const struct {
    bool thinking;
    std::string expect;
    std::vector<int> reports;
  } cases[] = {{true, "expect 216\n", {216}}, {false, "", {}}};
  for (const auto& c : cases) {
    const int exitCode = Play(
        Battle(1, c.thinking, kOwnAndNpc) + kNpcSwing + c.expect + "wait 1500\n", {{400, "quit"}});
    EXPECT_EQ(exitCode, 0) << ClientLogs();
    EXPECT_EQ(SwingReports(), c.reports) << "thinking " << c.thinking << "\n" << ClientLogs();
  }
}

}  // namespace
