#include "tools/test_server/listen_socket.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/test_server/test_server.h"

namespace {

TEST(ListenSocketTest, ALoopbackListenerIsReachableAndTheProbeLeavesNoConnection) {
  ListenSocket listener("127.0.0.1", 0);
  ASSERT_TRUE(listener.Reachable(1000));
  EXPECT_LT(listener.AcceptWaiting(), 0);  // the probe's connection was taken and dropped
}

TEST(ListenSocketTest, AnUnusableGameAddressLeavesTheGatewayServingBoth) {
  // A documentation address is never on this machine: it cannot be bound, let alone reached.
  std::string log;
  ServerOptions options;
  options.gameAddress = "192.0.2.1";
  options.log = [&log](const std::string& line) { log += line + "\n"; };
  TestServer server({}, options);
  EXPECT_NE(log.find("cannot reach 192.0.2.1; the game server shares 127.0.0.1"),
            std::string::npos)
      << log;
  EXPECT_GT(server.Port(), 0);
}

}  // namespace
