// The client against a test peer over a real loopback connection: every request decoded byte
// for byte, every server message the peer frames read back, across a re-key.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <thread>

#include "net/extension_requests.h"
#include "net/msg_sender.h"
#include "net/session_key.h"
#include "net_fixture.h"
#include "tests/support/loopback_listener.h"

namespace {

using namespace std::string_literals;

class LoopbackTest : public NetFixture {
 protected:
  LoopbackTest() : sender_(MsgSender.Create()) {}

  // Runs the client's per-tick work (events, pump, flush) until `done` holds; about 2 s at most.
  bool Until(const std::function<bool()>& done) {
    for (int i = 0; i < 400 && !done(); ++i) {
      commute_.Service(5);
      commute_.PumpSend();
      commute_.Flush();
      clock_.Advance(20);
    }
    return done();
  }
  void Connect() {
    commute_.Connect("127.0.0.1", server_.Port());
    ASSERT_TRUE(server_.Accept());
    ASSERT_TRUE(Until([&] { return commute_.connected; }));
    EXPECT_EQ(commute_.GetServerAddress(), "127.0.0.1");
  }
  // What the client has queued, in the order it will leave (priority first, then normal).
  std::vector<std::string> Queued() const {
    std::vector<std::string> out(commute_.priorityQueue.begin(), commute_.priorityQueue.end());
    out.insert(out.end(), commute_.normalQueue.begin(), commute_.normalQueue.end());
    return out;
  }
  // Sends everything queued and has the peer decode it.
  std::vector<std::string> SendAndDecode() {
    const size_t expected = peer_.messages.size() + Queued().size();
    EXPECT_TRUE(Until([&] {
      peer_.Feed(server_.Receive(0));
      return peer_.messages.size() >= expected && commute_.PendingOutput().empty();
    }));
    std::vector<std::string> out(peer_.messages.begin(), peer_.messages.end());
    peer_.messages.clear();
    return out;
  }
  std::vector<std::string> ReceiveMessages(size_t count) {
    EXPECT_TRUE(Until([&] { return commute_.receivedCodes.size() >= count; }));
    std::vector<std::string> out;
    for (; !commute_.receivedCodes.empty(); commute_.receivedCodes.pop_front()) {
      out.push_back(char(commute_.receivedCodes.front()) + commute_.receivedBodies.front());
      commute_.receivedBodies.pop_front();
    }
    return out;
  }

  // Messages framed as a battle sends them, at once, while the peer is not reading: until the
  // socket stops taking them whole, then a few more. Answers the messages in order.
  std::vector<std::string> FrameBacklog() {
    link_.battle = true;
    std::vector<std::string> messages;
    for (int more = 4; more > 0 && messages.size() < 2000;) {
      std::string message(Twb_Commute::kMaxMessageLength, char('a' + messages.size() % 26));
      message[0] = char(50);
      message[1] = char(messages.size());
      commute_.Send(message);
      messages.push_back(std::move(message));
      commute_.PumpSend();
      if (!commute_.PendingOutput().empty()) --more;
    }
    return messages;
  }

  Twb_MsgSender& sender_;
  LoopbackListener server_;
  NetPeer peer_;
};

TEST_F(LoopbackTest, RequestsAndServerMessagesRoundTripAcrossAReKey) {
  ASSERT_NO_FATAL_FAILURE(Connect());
  link_.version = "1.0.0.1";
  sender_.SendLogin("player", "secret");
  EXPECT_EQ(SendAndDecode(), std::vector<std::string>{"\x01\x00\x06\x00"s + "player" + "\x06\x00"s +
                                                      "secret" + "\x07\x00"s + "1.0.0.1"});

  // The login answer, long form with its code in the carrier, brings the first seed.
  const std::string answer = "\x01\x11\x22\x33\x44"s + "welcome";
  ASSERT_TRUE(server_.SendAll(NetPeer::Frame(NetPeer::FirstLongMessage(1, answer))));
  EXPECT_EQ(ReceiveMessages(1), std::vector<std::string>{"\x01"s + answer});
  DeriveSessionKey(answer.substr(1, 4));  // as the login handler does
  peer_.TakeSeed(0x44332211);
  EXPECT_FALSE(commute_.FirstMessageState());

  link_.own = {42, 100, 10, 20};
  sender_.SendWalk(10, 20, 30, 40);
  sender_.SendChat(1, "", "大家好");
  sender_.SendUseItem(7, 1, 0, 0);
  sender_.SendClientReport();
  SendCommandFormValue(7);
  sender_.SendBonusData(std::string(400, 'b'));  // a long-form request
  auto expected = Queued();
  EXPECT_EQ(SendAndDecode(), expected);
  EXPECT_EQ(peer_.decodedWithPreviousKey, 0);

  // Several server messages in one write, in both forms.
  const std::string big(300, 'm');
  ASSERT_TRUE(server_.SendAll(NetPeer::ServerFrame(6, "walk") + NetPeer::ServerFrame(200, big) +
                              NetPeer::ServerFrame(9, "")));
  EXPECT_EQ(ReceiveMessages(3), (std::vector<std::string>{"\x06walk", "\xC8"s + big, "\x09"}));

  // Requests queued before the re-key leave after it under the new key.
  sender_.SendWalk(30, 40, 50, 60);
  sender_.SendChat(4, "", "after");
  expected = Queued();
  ASSERT_TRUE(server_.SendAll(peer_.RekeyFrame(0x0BADF00D)));
  for (int i = 0; i < 200 && commute_.receivedCodes.empty(); ++i) commute_.Service(10);
  ASSERT_EQ(commute_.receivedCodes.size(), 1u);
  EXPECT_EQ(CurrentSessionKey().valueD, peer_.Key().valueD);
  EXPECT_EQ(SendAndDecode(), expected);
  EXPECT_EQ(peer_.decodedWithPreviousKey, 0);
  EXPECT_EQ(peer_.undecodable, 0);
  ASSERT_TRUE(server_.SendAll(NetPeer::ServerFrame(77, "still here")));
  EXPECT_EQ(ReceiveMessages(2).back(), "\x4Dstill here");

  // Leaving: the logout queued last still goes out before the socket closes.
  sender_.SendLogout();
  commute_.Disconnect();
  EXPECT_FALSE(commute_.connected);
  for (int i = 0; i < 100 && peer_.messages.empty(); ++i) peer_.Feed(server_.Receive(20));
  EXPECT_EQ(std::vector<std::string>(peer_.messages.begin(), peer_.messages.end()),
            std::vector<std::string>{"\x05"});
  EXPECT_TRUE(server_.ClientClosed());
}

// The socket takes part of the backlog at a time: each flush sends on from the first byte not
// yet taken, so the server reads every message once, whole and in order.
TEST_F(LoopbackTest, PartialWritesLeaveEveryMessageOnceAndInOrder) {
  ASSERT_NO_FATAL_FAILURE(Connect());
  const std::vector<std::string> messages = FrameBacklog();
  ASSERT_FALSE(commute_.PendingOutput().empty());  // the first write was partial
  EXPECT_TRUE(Until([&] {
    peer_.Feed(server_.Receive(0));
    return peer_.messages.size() >= messages.size();
  }));
  EXPECT_TRUE(commute_.PendingOutput().empty());
  EXPECT_EQ(std::vector<std::string>(peer_.messages.begin(), peer_.messages.end()), messages);
  EXPECT_EQ(peer_.undecodable, 0);
}

// Leaving with a backlog: the disconnect writes on, waiting while the socket is full, until the
// server has every message, then closes.
TEST_F(LoopbackTest, LeavingSendsTheWholeBacklogBeforeClosing) {
  ASSERT_NO_FATAL_FAILURE(Connect());
  const std::vector<std::string> messages = FrameBacklog();
  ASSERT_FALSE(commute_.PendingOutput().empty());
  std::string arrived;
  std::thread reader([&] {
    for (std::string chunk; !(chunk = server_.Receive(2000)).empty();) arrived += chunk;
  });
  commute_.Disconnect();
  reader.join();
  EXPECT_TRUE(commute_.PendingOutput().empty());
  peer_.Feed(arrived);
  EXPECT_EQ(std::vector<std::string>(peer_.messages.begin(), peer_.messages.end()), messages);
  EXPECT_TRUE(server_.ClientClosed());
}

TEST_F(LoopbackTest, AnUnreadableFirstMessageDropsIntoTheLostConnectionPath) {
  ASSERT_NO_FATAL_FAILURE(Connect());
  int lost = 0;
  commute_.SetOnDisconnect([&] {
    ++lost;
    commute_.connected = false;
  });
  ASSERT_TRUE(server_.SendAll(NetPeer::Frame("not a message at all")));
  EXPECT_TRUE(Until([&] { return lost > 0; }));
  EXPECT_TRUE(commute_.receivedCodes.empty());
  EXPECT_TRUE(server_.ClientClosed());
}

TEST_F(LoopbackTest, AServerThatClosesRaisesTheDisconnectEvent) {
  ASSERT_NO_FATAL_FAILURE(Connect());
  server_.CloseConnection();
  EXPECT_TRUE(Until([&] { return !commute_.connected; }));
}

TEST_F(LoopbackTest, AMessageJustBeforeTheServerClosesIsHandledBeforeTheClose) {
  ASSERT_NO_FATAL_FAILURE(Connect());
  bool lost = false;
  commute_.SetOnDisconnect([&] { lost = true; });
  ASSERT_TRUE(server_.SendAll(NetPeer::Frame(NetPeer::FirstLongMessage(50, "\x43transfer"))));
  server_.CloseConnection();
  ASSERT_TRUE(Until([&] { return !commute_.receivedCodes.empty(); }));
  for (int i = 0; i < 20; ++i) commute_.Service(5);  // the close has come by now
  EXPECT_FALSE(lost);
  EXPECT_EQ(ReceiveMessages(1), std::vector<std::string>{"\x32\x43transfer"});
  EXPECT_TRUE(Until([&] { return lost; }));
}

}  // namespace
