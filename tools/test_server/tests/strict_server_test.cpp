// The scripted server against the client's own connection and request builder over loopback:
// a walk whose check byte is computed from the identity the role record gave passes, one
// computed from a zero identity fails the script, naming the request; the login answers and the
// role records name the role the script gives an account, or the one the client created.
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
// In such an entry, counted from its code: the own man's name and nickname (each a length byte
// and the text), and his look (attribute 231, at 517 in the attribute block).
constexpr size_t kManBlockInEntry = 1 + 4 + 2 + 9 * 5;
constexpr size_t kNameInEntry = kManBlockInEntry + 4, kNicknameInEntry = kManBlockInEntry + 21;
constexpr size_t kLookInEntry = kManBlockInEntry + RoleRecordBytes::kManBlockSize + 517;

// The field of a length byte and its text at `at`; empty when the message is shorter.
std::string NameAt(const std::string& message, size_t at) {
  if (message.size() <= at || message.size() < at + 1 + uint8_t(message[at])) return {};
  return message.substr(at + 1, uint8_t(message[at]));
}

// The role name of a login answer [1][1][seed:4][n][marker][m][name]...
std::string LoginRoleName(const std::string& answer) {
  return answer.size() > 6 ? NameAt(answer, 7 + uint8_t(answer[6])) : std::string();
}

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

  // Plays the script against the client's side given, which talks to the server's port; whether
  // the script passed, with its failure.
  bool PlayScript(const std::string& script, const std::function<void(int)>& client,
                  std::string& failure) {
    std::vector<ServerStep> steps;
    std::string error;
    EXPECT_TRUE(ParseServerScript(script, steps, error)) << error;
    ServerOptions options;
    options.expectTimeoutMs = 5000;
    options.holdLimitMs = 200;
    TestServer server(std::move(steps), options);
    bool passed = false;
    std::thread serverThread([&] { passed = server.Run(); });
    client(server.Port());
    commute_.Disconnect();
    serverThread.join();
    failure = server.Failure();
    return passed;
  }

  // Plays login, entry and a walk against the server.
  bool PlayWalk(bool zeroIdentity, std::string& failure) {
    return PlayScript(
        "login normal 10001\nenter-world\nexpect 6\n",
        [&](int port) { SendWalk(port, zeroIdentity); }, failure);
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

  // The entries (message 30) of the logins in turn: each logs in with its account, takes the
  // role with the data given (empty: the existing one) and reads the login answer's role name
  // into `names`.
  std::vector<std::string> PlayEntries(
      const std::string& script, const std::vector<std::pair<std::string, std::string>>& logins,
      std::vector<std::string>& names, std::string& failure) {
    std::vector<std::string> entries;
    const bool passed = PlayScript(
        script,
        [&](int port) {
          commute_.Connect("127.0.0.1", port);
          for (const auto& [account, data] : logins) {
            sender_.SendLogin(account, "secret1");
            const std::string login = NextMessage();
            if (login.size() < 6 || uint8_t(login[0]) != kLoginAnswer) break;
            DeriveSessionKey(login.substr(2, 4));
            names.push_back(LoginRoleName(login));
            sender_.SendSelectRole(1, data);
            entries.push_back(NextMessage());
          }
        },
        failure);
    EXPECT_TRUE(passed) << failure;
    return entries;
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

// An account the script gives a role logs in under that role's name and enters the world as
// its own man, named and drawn in its figure; a look the entry gives itself wins. Without any
// role the script plays "Tester" in figure 1.
TEST_F(StrictServerTest, TheScriptsRolesNameTheLoginAndTheOwnMan) {
  std::vector<std::string> names;
  std::string failure;
  const std::vector<std::string> entries = PlayEntries(
      reinterpret_cast<const char*>(u8"role hero 韩风 7 游侠\n"
                                    "expect 1\nlogin normal 10001\nexpect 25\nenter-world\n"
                                    "expect 1\nlogin normal 10001\nexpect 25\nenter-world\n"
                                    "expect 1\nlogin normal 10001\nexpect 25\n"
                                    "enter-world 51 9001 300 400 attr:231:9\n"),
      {{"hero", ""}, {"guest", ""}, {"guest", ""}}, names, failure);
  ASSERT_EQ(entries.size(), 3u) << failure;
  EXPECT_EQ(names, (std::vector<std::string>{"韩风", "韩风", "韩风"}))
      << "an account without a role keeps the one before (a transfer's login)";
  EXPECT_EQ(NameAt(entries[0], kNameInEntry), "韩风");
  EXPECT_EQ(NameAt(entries[0], kNicknameInEntry), "游侠");
  ASSERT_GT(entries[0].size(), kLookInEntry);
  EXPECT_EQ(uint8_t(entries[0][kLookInEntry]), 7);
  ASSERT_GT(entries[2].size(), kLookInEntry);
  EXPECT_EQ(uint8_t(entries[2][kLookInEntry]), 9) << "attr:231 of the entry";
}

TEST_F(StrictServerTest, WithoutARoleTheScriptPlaysTesterInFigure1) {
  std::vector<std::string> names;
  std::string failure;
  const std::vector<std::string> plain = PlayEntries(
      "expect 1\nlogin normal 10001\nexpect 25\nenter-world\n", {{"guest", ""}}, names, failure);
  ASSERT_EQ(plain.size(), 1u) << failure;
  EXPECT_EQ(names, std::vector<std::string>{"Tester"});
  EXPECT_EQ(NameAt(plain[0], kNameInEntry), "Tester");
  ASSERT_GT(plain[0].size(), kLookInEntry);
  EXPECT_EQ(uint8_t(plain[0][kLookInEntry]), 1);
}

// The role the client creates (request 25 with the creation window's data: birthplace, name,
// nickname, seven values, face, figure, birthday) is the one the entry names and draws, and the
// one a later login of the account names.
TEST_F(StrictServerTest, ACreatedRoleIsTheOneEnteredAndLoggedInAgain) {
  const std::string created = Bytes{}
                                  .U16(1305)
                                  .U8(6)
                                  .Raw("李逍遥")
                                  .U8(4)
                                  .Raw("大侠")
                                  .Raw("\x0A\x0A\x0A\x0A\x0A\x0A\x0A")
                                  .U8(2)
                                  .U8(3)
                                  .U8(5)
                                  .U8(17)
                                  .str();
  std::vector<std::string> names;
  std::string failure;
  const std::vector<std::string> entries = PlayEntries(
      "role hero Hero 1\n"
      "expect 1\nlogin norole 10001\nexpect 25\nenter-world\n"
      "expect 1\nlogin normal 10001\nexpect 25\nenter-world\n",
      {{"player", created}, {"player", ""}}, names, failure);
  ASSERT_EQ(entries.size(), 2u) << failure;
  EXPECT_EQ(names, (std::vector<std::string>{"Tester", "李逍遥"}));
  for (const std::string& entry : entries) {
    EXPECT_EQ(NameAt(entry, kNameInEntry), "李逍遥");
    EXPECT_EQ(NameAt(entry, kNicknameInEntry), "大侠");
    ASSERT_GT(entry.size(), kLookInEntry);
    EXPECT_EQ(uint8_t(entry[kLookInEntry]), 3) << "the created figure";
  }
}

}  // namespace
