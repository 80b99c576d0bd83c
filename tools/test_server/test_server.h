// A scripted server for tests and demonstrations, not a game server: it listens on the loopback
// address, speaks the wire protocol through the same protocol module as the client, and plays a
// script of expected requests and answered messages (server_script.h). A transfer moves the
// script to a second listener on another loopback address and the same port, where the client
// goes next; where that address cannot be reached, the gateway's listener serves both.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/net_peer.h"
#include "tools/test_server/listen_socket.h"
#include "tools/test_server/request_checker.h"
#include "tools/test_server/server_script.h"

struct ServerOptions {
  std::string gatewayAddress = "127.0.0.1";
  std::string gameAddress = "127.0.0.2";
  int port = 0;  // 0: a free port
  // How long a step waits for the client to connect or for an expected message; 0 waits as
  // long as it takes (a person playing). Tests set one so that a stuck client fails them.
  int expectTimeoutMs = 0;
  // After the last step: how long to wait for the client to close; 0 waits as long as it takes.
  int holdLimitMs = 0;
  std::function<void(const std::string&)> log;  // one line per event; none when unset
};

// A client message as the server decoded it, its code first.
struct ReceivedMessage {
  bool onGameServer = false;
  std::string message;
};

class TestServer {
 public:
  // Listens on both addresses at once; throws std::runtime_error when the gateway cannot.
  TestServer(std::vector<ServerStep> steps, ServerOptions options);
  ~TestServer();
  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;

  int Port() const { return gateway_.Port(); }
  const std::string& GameAddress() const { return options_.gameAddress; }
  // Plays the script; false, with the reason in Failure, at the first step that fails or once
  // the client has sent a request that the server refuses (request_checker.h).
  bool Run();
  const std::string& Failure() const { return failure_; }
  // Every message the client sent, in order.
  const std::vector<ReceivedMessage>& Received() const { return received_; }

 private:
  bool Play(const ServerStep& step);
  // The road of a login step for the account of the client's last login request.
  const std::string& RoadFor(const ServerStep& step) const;
  // The rules the script has reached: a message is answered by the event rules, due timers send.
  void StartRule(const ServerStep& step);
  void React(const std::string& message);
  void RunTimers();
  static bool WalkMatches(const ServerStep& step, const std::string& message);
  static bool PayloadMatches(const ServerStep& step, const std::string& message);
  bool Expect(const ServerStep& step);
  bool SendMessage(uint8_t code, const std::string& body);
  bool EnsureConnection(int64_t deadline);
  // The deadline of a step starting now.
  int64_t StepDeadline() const;
  // Waits up to the deadline for bytes and decodes them; false once the client has closed.
  bool Pump(int64_t deadline);
  void Hold();
  bool Fail(const ServerStep& step, const std::string& reason);
  // Checks a request as the server reads it; the first refused one fails the script.
  void Check(const std::string& message);
  void Log(const std::string& line) const;

  std::vector<ServerStep> steps_;
  ServerOptions options_;
  ListenSocket gateway_;
  std::unique_ptr<ListenSocket> game_;  // none: the gateway's listener serves both
  bool onGameServer_ = false;
  std::unique_ptr<Connection> connection_;
  NetPeer peer_;
  std::deque<std::string> unread_;
  std::vector<ReceivedMessage> received_;
  uint32_t nextSeed_ = 0x5EED0001;
  std::vector<ServerStep> rules_;
  std::vector<int64_t> ruleDue_;  // by rule: the next time of a timer (monotonic ms)
  int32_t ownRoleId_ = 0;         // the last login's role
  std::string lastAccount_;       // the last login request's account
  RoleRoster roster_;             // the accounts' roles and the one being played
  uint16_t askedCode_ = 0;        // the verification code number last sent (189, 64, 1)
  std::string failure_;
  // The identity the role record gave the own role; the check bytes are computed with it.
  std::array<uint8_t, 8> identity_{};
  RequestChecker checker_;
  std::string refusal_;  // the first request the server refused
};

// The bytes of a message as the log shows them: the code, then the payload in hexadecimal.
std::string DescribeMessage(const std::string& message);
