// The scripted server against the client's own connection and request builder over loopback:
// a walk whose check byte is computed from the identity the role record gave passes, one
// computed from a zero identity fails the script, naming the request.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "net/check_bytes.h"
#include "net/msg_sender.h"
#include "net/session_key.h"
#include "net/tests/net_fixture.h"
#include "tests/support/role_record_bytes.h"
#include "tools/test_server/server_script.h"
#include "tools/test_server/test_server.h"

namespace {

constexpr uint8_t kLoginAnswer = 1, kEnterWorld = 30;
// Where the role record of an entry without items carries the birthday: after the game time,
// the item count, the nine worn pieces and the own man's block.
constexpr size_t kIdentityInEntry =
    4 + 2 + 9 * 5 + RoleRecordBytes::kManBlockSize + RoleRecordBytes::kBirthdayAt;

class StrictServerTest : public NetFixture {
 protected:
  StrictServerTest() : sender_(MsgSender.Create()) {}

  // Runs the client's per-tick work until `done` holds; about 4 s at most.
  bool Until(const std::function<bool()>& done) {
    for (int i = 0; i < 800 && !done(); ++i) {
      commute_.Service(5);
      commute_.PumpSend();
      commute_.Flush();
      clock_.Advance(20);
    }
    return done();
  }

  // The next server message, its code first; empty when none came.
  std::string NextMessage() {
    if (!Until([&] { return !commute_.receivedCodes.empty(); })) return {};
    std::string message = char(commute_.receivedCodes.front()) + commute_.receivedBodies.front();
    commute_.receivedCodes.pop_front();
    commute_.receivedBodies.pop_front();
    return message;
  }

  // Plays login, entry and a walk against the server; whether the server's script passed, with
  // its failure.
  bool PlayWalk(bool zeroIdentity, std::string& failure) {
    std::vector<ServerStep> steps;
    std::string error;
    EXPECT_TRUE(ParseServerScript("login normal 10001\nenter-world\nexpect 6\n", steps, error));
    ServerOptions options;
    options.expectTimeoutMs = 5000;
    options.holdLimitMs = 200;
    TestServer server(std::move(steps), options);
    bool passed = false;
    std::thread serverThread([&] { passed = server.Run(); });
    SendWalk(server.Port(), zeroIdentity);
    commute_.Disconnect();
    serverThread.join();
    failure = server.Failure();
    return passed;
  }

  // The client's side: the login answer's key, the identity of the entry's role record, then a
  // walk whose check function reads the identity, with that identity or a zero one.
  void SendWalk(int port, bool zeroIdentity) {
    commute_.Connect("127.0.0.1", port);
    const std::string login = NextMessage();
    ASSERT_GE(login.size(), 6u);
    ASSERT_EQ(uint8_t(login[0]), kLoginAnswer);
    DeriveSessionKey(login.substr(2, 4));  // as the login handler does
    const std::string entry = NextMessage();
    ASSERT_GT(entry.size(), 1 + kIdentityInEntry + 8);
    ASSERT_EQ(uint8_t(entry[0]), kEnterWorld);
    std::array<uint8_t, 8> identity{};
    for (size_t i = 0; i < identity.size(); ++i)
      identity[i] = uint8_t(entry[1 + kIdentityInEntry + i]);
    ASSERT_NE(identity, (std::array<uint8_t, 8>{})) << "the server gives its role an identity";
    const protocol::SessionKeyState& key = CurrentSessionKey();
    int32_t target = 30;
    for (;; ++target) {
      const int function =
          CheckFunctionFor(protocol::CheckedRequest::Walk, 10 + 20 + target + 40, key.choiceCount);
      if (CheckValue(function, key, identity, protocol::kCheckConstants) !=
          CheckValue(function, key, {}, protocol::kCheckConstants)) {
        break;
      }
    }
    link_.identity = zeroIdentity ? std::array<uint8_t, 8>{} : identity;
    sender_.SendWalk(10, 20, target, 40);
    EXPECT_TRUE(
        Until([&] { return commute_.normalQueue.empty() && commute_.PendingOutput().empty(); }));
  }

  Twb_MsgSender& sender_;
};

TEST_F(StrictServerTest, AWalkCheckedWithTheRoleRecordsIdentityPasses) {
  std::string failure;
  EXPECT_TRUE(PlayWalk(false, failure)) << failure;
}

TEST_F(StrictServerTest, AWalkCheckedWithAZeroIdentityFailsTheScriptWithItsBytes) {
  std::string failure;
  EXPECT_FALSE(PlayWalk(true, failure));
  EXPECT_NE(failure.find("line 3: request 6 0A 00 14 00"), std::string::npos) << failure;
  EXPECT_NE(failure.find("refused: walk: check byte"), std::string::npos) << failure;
}

}  // namespace
