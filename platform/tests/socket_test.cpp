/*
 * Drives a ClientSocket against a listener on the loopback address and checks which events it
 * raises, and in what order. The fixture's callbacks append each event to one string, so a single
 * comparison covers both the kind and the sequence. The socket works without blocking: Open only
 * starts a connection, and the tests then poll until the expected state is reached. The listener
 * plays the other side by accepting, sending, closing or resetting.
 */
#include "platform/socket.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

#include "tests/support/loopback_listener.h"

namespace {

class SocketTest : public testing::Test {
 protected:
  SocketTest() {
    socket_.onConnect = [this] { events_ += "connect;"; };
    socket_.onDisconnect = [this] { events_ += "disconnect;"; };
    socket_.onRead = [this] {
      events_ += "read;";
      received_ += socket_.ReceiveText();
    };
    socket_.onError = [this](platform::SocketErrorKind kind, int code) {
      events_ += "error " + std::to_string(int(kind)) + ";";
      errorCode_ = code;
    };
  }
  // Polls until `done` holds; two seconds at most.
  bool PollUntil(const std::function<bool()>& done) {
    // The condition is tested before each poll, so nothing is polled once it holds. 200 rounds of
    // 10 ms make up the two seconds.
    for (int i = 0; i < 200 && !done(); ++i) socket_.Poll(10);
    return done();
  }

  platform::ClientSocket socket_;
  LoopbackListener server_;
  std::string events_, received_;
  int errorCode_ = 0;
};

TEST_F(SocketTest, EventsArriveFromPollOnly) {
  socket_.Open("127.0.0.1", server_.Port());
  EXPECT_EQ(events_, "");
  // Active already holds while the connection is being made; Connected is what the test waits for
  // below.
  EXPECT_TRUE(socket_.Active());
  ASSERT_TRUE(server_.Accept());
  ASSERT_TRUE(PollUntil([&] { return socket_.Connected(); }));
  EXPECT_EQ(events_, "connect;");
  EXPECT_EQ(socket_.RemoteAddress(), "127.0.0.1");

  EXPECT_EQ(socket_.SendBuf("hello", 5), 5);
  EXPECT_EQ(server_.Receive(), "hello");
  ASSERT_TRUE(server_.SendAll("world"));
  // Waits for the amount of text rather than for a read event, since TCP does not keep the borders
  // between sends.
  ASSERT_TRUE(PollUntil([&] { return received_.size() >= 5; }));
  EXPECT_EQ(received_, "world");

  server_.CloseConnection();
  ASSERT_TRUE(PollUntil([&] { return !socket_.Active(); }));
  EXPECT_EQ(events_, "connect;read;disconnect;");
  // A closed socket answers -1, which callers can tell from the 0 of a full send buffer.
  EXPECT_EQ(socket_.SendBuf("x", 1), -1);
  EXPECT_EQ(socket_.RemoteAddress(), "");
}

TEST_F(SocketTest, ARefusedConnectIsAnErrorWithoutConnectOrDisconnect) {
  // The port is read while the listener is still open; once it stops, nothing accepts there and
  // the connect is refused.
  const int port = server_.Port();
  server_.StopListening();
  socket_.Open("127.0.0.1", port);
  ASSERT_TRUE(PollUntil([&] { return !socket_.Active(); }));
  EXPECT_EQ(events_, "error " + std::to_string(int(platform::SocketErrorKind::Connect)) + ";");
  EXPECT_EQ(errorCode_, ECONNREFUSED);
}

TEST_F(SocketTest, AResetConnectionIsADisconnectErrorThenTheDisconnectEvent) {
  socket_.Open("127.0.0.1", server_.Port());
  ASSERT_TRUE(server_.Accept());
  ASSERT_TRUE(PollUntil([&] { return socket_.Connected(); }));
  server_.ResetConnection();
  ASSERT_TRUE(PollUntil([&] { return !socket_.Active(); }));
  EXPECT_EQ(events_,
            "connect;error " + std::to_string(int(platform::SocketErrorKind::Disconnect)) +
                ";disconnect;");
  EXPECT_EQ(errorCode_, ECONNRESET);
}

TEST_F(SocketTest, ClosingAConnectedSocketRaisesTheDisconnectEvent) {
  socket_.Close();  // nothing open: no event
  socket_.Open("127.0.0.1", server_.Port());
  socket_.Close();  // still connecting: no event
  EXPECT_EQ(events_, "");
  socket_.Open("127.0.0.1", server_.Port());
  ASSERT_TRUE(server_.Accept());
  ASSERT_TRUE(PollUntil([&] { return socket_.Connected(); }));
  // Closing from this side raises the event as well, but only because the connection had been
  // established.
  socket_.Close();
  EXPECT_EQ(events_, "connect;disconnect;");
  EXPECT_TRUE(server_.ClientClosed());
}

TEST_F(SocketTest, AFullSendBufferTakesNothingWithoutAnError) {
  socket_.Open("127.0.0.1", server_.Port());
  ASSERT_TRUE(server_.Accept());
  ASSERT_TRUE(PollUntil([&] { return socket_.Connected(); }));
  const std::string chunk(1 << 16, 'x');
  // Starts above zero only to enter the loop.
  long taken = 1;
  size_t total = 0;
  // The server never reads, so the buffers of both sides fill up. The limit of 2000 chunks of 64
  // KB, 125 MB, keeps the loop finite if they do not.
  for (int i = 0; i < 2000 && taken > 0; ++i) {
    taken = socket_.SendBuf(chunk.data(), chunk.size());
    if (taken > 0) total += size_t(taken);
  }
  EXPECT_EQ(taken, 0);
  EXPECT_GT(total, 0u);
  // With a timeout of 0 this asks for the present state without waiting for room.
  EXPECT_FALSE(socket_.WaitWritable(0));
  socket_.Poll(0);
  EXPECT_EQ(events_, "connect;");
  EXPECT_TRUE(socket_.Connected());
}

}  // namespace
