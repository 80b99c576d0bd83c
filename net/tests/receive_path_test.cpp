/*
 * Feeds frames built by the test peer to the connection and checks what it queues, what it keeps
 * waiting and when it raises. Bytes wait in the outer buffer until a frame is complete; its
 * content then goes to the inner buffer, from which messages are taken into the parallel queues of
 * codes and bodies. A new connection reads its first message in a state of its own, so the tests
 * of ordinary traffic leave that state before anything else. Received() empties the queues, so
 * each comparison covers just what arrived since the previous one.
 */
#include <gtest/gtest.h>

#include "net/commute.h"
#include "net/session_key.h"
#include "net_fixture.h"

namespace {

const std::string kReceiveError = "网路资料接收错误！！";

class ReceivePathTest : public NetFixture {
 protected:
  // Ends the first-message state with an ordinary first message and forgets it.
  void LeaveFirstMessageState() {
    commute_.ReceiveBytes(NetPeer::ServerFrame(60, "gone"));
    ASSERT_FALSE(commute_.FirstMessageState());
    Received();
  }
  // The messages queued so far as "code:body", emptying the queue.
  std::vector<std::string> Received() {
    std::vector<std::string> out;
    while (!commute_.receivedCodes.empty()) {
      out.push_back(std::to_string(commute_.receivedCodes.front()) + ":" +
                    commute_.receivedBodies.front());
      commute_.receivedCodes.pop_front();
      commute_.receivedBodies.pop_front();
    }
    return out;
  }
};

TEST_F(ReceivePathTest, TwoFramesInOneReadAreBothQueued) {
  LeaveFirstMessageState();
  commute_.ReceiveBytes(NetPeer::ServerFrame(6, "ab") + NetPeer::ServerFrame(7, "cd"));
  EXPECT_EQ(Received(), (std::vector<std::string>{"6:ab", "7:cd"}));
  EXPECT_EQ(commute_.OuterBufferSize(), 0u);
}

TEST_F(ReceivePathTest, AFrameWaitsForItsLastByte) {
  LeaveFirstMessageState();
  const std::string frame = NetPeer::ServerFrame(6, "abc");
  // Sends each byte but the last in a read of its own.
  for (size_t i = 0; i + 1 < frame.size(); ++i) commute_.ReceiveBytes(frame.substr(i, 1));
  EXPECT_TRUE(Received().empty());
  // The incomplete frame stays whole in the outer buffer, its length bytes included; nothing of it
  // has moved to the inner one.
  EXPECT_EQ(commute_.OuterBufferSize(), frame.size() - 1);
  commute_.ReceiveBytes(frame.substr(frame.size() - 1));
  EXPECT_EQ(Received(), (std::vector<std::string>{"6:abc"}));
}

TEST_F(ReceivePathTest, BodiesOfBothFormsIncludingEmptyOnes) {
  LeaveFirstMessageState();
  // 300 is more than one byte can count, so this body makes use of both length bytes of the long
  // form.
  const std::string big(300, 'z');
  const struct {
    std::string inner, expected;
  } cases[] = {
      {NetPeer::ShortMessage(9, ""), "9:"},
      {NetPeer::LongMessage(9, ""), "9:"},
      {NetPeer::ShortMessage(200, "body"), "200:body"},
      {NetPeer::LongMessage(201, big), "201:" + big},
  };
  for (const auto& c : cases) {
    commute_.ReceiveBytes(NetPeer::Frame(c.inner));
    EXPECT_EQ(Received(), std::vector<std::string>{c.expected});
    EXPECT_EQ(commute_.InnerBufferSize(), 0u);
  }
}

TEST_F(ReceivePathTest, AMessageLongerThanItsFrameIsCompletedByTheNext) {
  LeaveFirstMessageState();
  const std::string message = NetPeer::ShortMessage(12, "0123456789");
  // The message is 14 bytes: two of head, one of length, one of code and ten of body. The cut
  // after eight leaves "0123" in the first frame, and the second frame starts in mid-body without
  // a head.
  commute_.ReceiveBytes(NetPeer::Frame(message.substr(0, 8)));
  EXPECT_TRUE(Received().empty());
  EXPECT_EQ(commute_.InnerBufferSize(), 8u);
  commute_.ReceiveBytes(NetPeer::Frame(message.substr(8)));
  EXPECT_EQ(Received(), (std::vector<std::string>{"12:0123456789"}));
}

TEST_F(ReceivePathTest, HeadlessBytesWaitAreDroppedAtAMarkOrRaiseWhenTooMany) {
  // Up to 10000 bytes without a head wait for more, and 10001 raise and empty the buffer. A mark
  // byte such as 44 or B3 has the bytes dropped at once. In the last row the count from the mark
  // is 1 + 10000, one over the limit, so it raises as well.
  const struct {
    std::string bytes;
    size_t innerAfter;
    bool raises;
  } cases[] = {
      {"\x01\x02\x03", 3, false},
      {std::string(12, '\x01'), 12, false},
      {std::string(10000, '\x01'), 10000, false},
      {std::string(10001, '\x01'), 0, true},
      {std::string(20, '\x01') + "\x44" + std::string(9000, '\x01'), 0, false},
      {"\xB3" + std::string(10000, '\x01'), 0, true},  // left-over counted from the mark, plus one
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes.size());
    // The waiting bytes of the previous case would count towards this one. The reset also brings
    // back the first-message state, which therefore has to be left again.
    commute_.ResetForNewConnection();
    LeaveFirstMessageState();
    if (c.raises) {
      // A try block instead of EXPECT_THROW, because the text of the error is compared too.
      try {
        commute_.ReceiveBytes(NetPeer::Frame(c.bytes));
        ADD_FAILURE() << "no error";
      } catch (const NetReceiveError& e) {
        EXPECT_EQ(e.what(), kReceiveError);
      }
    } else {
      commute_.ReceiveBytes(NetPeer::Frame(c.bytes));
    }
    EXPECT_EQ(commute_.InnerBufferSize(), c.innerAfter);
    EXPECT_TRUE(Received().empty());
  }
}

TEST_F(ReceivePathTest, TooManyBytesAfterAMessageRaiseAfterItIsQueued) {
  LeaveFirstMessageState();
  // The bytes behind the message number 10001, one over the limit. The message is taken out before
  // they are judged, so it survives the raise.
  const std::string inner = NetPeer::ShortMessage(8, "x") + std::string(10001, '\x01');
  EXPECT_THROW(commute_.ReceiveBytes(NetPeer::Frame(inner)), NetReceiveError);
  EXPECT_EQ(Received(), (std::vector<std::string>{"8:x"}));
  EXPECT_EQ(commute_.InnerBufferSize(), 0u);
  // A smaller rest is silently discarded.
  commute_.ReceiveBytes(NetPeer::Frame(NetPeer::ShortMessage(8, "y") + "rest"));
  EXPECT_EQ(Received(), (std::vector<std::string>{"8:y"}));
}

TEST_F(ReceivePathTest, MalformedLengthsQueueNothing) {
  LeaveFirstMessageState();
  // The explicit sizes keep the zero bytes, at which a plain literal would end. There is no reset
  // between the rounds: a bad length costs its own message and leaves the connection usable for
  // the next one.
  for (const std::string& inner :
       {std::string("\x8E\x63\x03\x09", 4), std::string("\xFB\x93\x04\x00\x09", 5),
        std::string("\xFB\x93\x00\x00\x09\x09", 6)}) {
    commute_.ReceiveBytes(NetPeer::Frame(inner));
    EXPECT_TRUE(Received().empty()) << Hex(inner);
    EXPECT_EQ(commute_.InnerBufferSize(), 0u);
  }
}

TEST_F(ReceivePathTest, ReKeyingTakesEffectAtOnceAndTheMessageIsQueued) {
  LeaveFirstMessageState();
  // The peer derives the key from the same seed on its own side, which gives the value to compare
  // with.
  NetPeer peer;
  // Both frames come in one read, so the second is handled after the key has already changed.
  commute_.ReceiveBytes(peer.RekeyFrame(0x04030201) + NetPeer::ServerFrame(6, "after"));
  EXPECT_EQ(CurrentSessionKey().valueD, peer.Key().valueD);
  EXPECT_EQ(commute_.receivedCodes.size(), 2u);
  // The body is one leading byte 04 followed by the seed 0x04030201, least significant byte first:
  // 01 02 03 04.
  EXPECT_EQ(commute_.receivedBodies.front(), std::string("\x04\x01\x02\x03\x04", 5));
  // A seed shorter than four bytes leaves the key alone; the message is still queued.
  Received();
  const protocol::SessionKeyState before = CurrentSessionKey();
  commute_.ReceiveBytes(NetPeer::ServerFrame(153, std::string("\x04\x01\x02", 3)));
  EXPECT_EQ(CurrentSessionKey().valueD, before.valueD);
  EXPECT_EQ(Received().size(), 1u);
}

TEST_F(ReceivePathTest, FirstMessagesThatKeepTheFirstMessageState) {
  // With code 1 the first body byte decides: 0 keeps the state, another value ends it. Codes 5 and
  // 146 keep it whatever the rows put in the body, and code 7 ends it.
  const struct {
    uint8_t code;
    std::string body;
    bool keeps;
  } cases[] = {
      {1, std::string(1, '\0'), true},
      {1, "\x01\x05\x06\x07\x08", false},
      {5, "", true},
      {146, "abc", true},
      {1, "", false},
      {7, "abc", false},
  };
  for (const auto& c : cases) {
    commute_.ResetForNewConnection();
    // A short message has four bytes besides its body, so "pad" brings the shortest content to
    // seven, past the six-byte size that is read as an ordinary message. In the row of code 1 with
    // an empty body, the deciding byte is thus the 'p'.
    commute_.ReceiveBytes(NetPeer::Frame(NetPeer::ShortMessage(c.code, c.body + "pad")));
    EXPECT_EQ(commute_.FirstMessageState(), c.keeps) << int(c.code);
    EXPECT_EQ(Received(), std::vector<std::string>{std::to_string(c.code) + ":" + c.body + "pad"});
  }
}

TEST_F(ReceivePathTest, ARefusedLoginIsFollowedByAnotherFirstMessage) {
  // A first body byte of 0 under code 1 leaves the connection waiting for another first message.
  commute_.ReceiveBytes(NetPeer::Frame(NetPeer::ShortMessage(1, std::string(3, '\0'))));
  ASSERT_TRUE(commute_.FirstMessageState());
  commute_.ReceiveBytes(NetPeer::Frame(NetPeer::FirstLongMessage(1, "\x01welcome")));
  EXPECT_FALSE(commute_.FirstMessageState());
  EXPECT_EQ(Received(), (std::vector<std::string>{std::string("1:\0\0\0", 5), "1:\x01welcome"}));
}

TEST_F(ReceivePathTest, ALongFirstMessageCarriesItsCodeAndMayComeInPieces) {
  const std::string inner = NetPeer::FirstLongMessage(77, std::string(40, 'q'));
  std::string sent = inner;
  // The content is transformed once as a whole, before it is cut, so the receiver has to join the
  // pieces before it can turn them back.
  protocol::TransformForward(sent.data(), sent.size());
  // The server cut one transformed message into three frames.
  for (const auto& piece : {sent.substr(0, 3), sent.substr(3, 20), sent.substr(23)}) {
    // The two length bytes are written by hand, low byte first, because the pieces are already
    // transformed and must not go through NetPeer::Frame.
    commute_.ReceiveBytes(std::string{char(piece.size()), 0} + piece);
  }
  EXPECT_FALSE(commute_.FirstMessageState());
  EXPECT_EQ(Received(), (std::vector<std::string>{"77:" + std::string(40, 'q')}));
}

TEST_F(ReceivePathTest, SixByteFramesAreReadAsOrdinaryMessagesInTheFirstMessageState) {
  commute_.ReceiveBytes(NetPeer::Frame(NetPeer::ShortMessage(170, "ok")));
  // The message is queued, yet the state stays: the real first message is still to come.
  EXPECT_TRUE(commute_.FirstMessageState());
  EXPECT_EQ(Received(), (std::vector<std::string>{"170:ok"}));
}

TEST_F(ReceivePathTest, AnUnreadableFirstMessageEmptiesTheConnection) {
  for (const std::string& inner : {std::string("garbage!"), std::string("\x8E\x63\x02xyzw", 7),
                                   std::string("\xFB\x93\x05\x00\x01\x00\x00", 7)}) {
    commute_.ResetForNewConnection();
    // The good frame stands in the same read behind the unreadable one, and must be lost with it.
    commute_.ReceiveBytes(NetPeer::Frame(inner) + NetPeer::ServerFrame(6, "later"));
    EXPECT_TRUE(Received().empty()) << Hex(inner);
    EXPECT_EQ(commute_.InnerBufferSize(), 0u);
    EXPECT_EQ(commute_.OuterBufferSize(), 0u);
  }
}

TEST_F(ReceivePathTest, ANewConnectionStartsAsAtCreation) {
  LeaveFirstMessageState();
  // Leaves eight bytes of an unfinished message in the inner buffer.
  commute_.ReceiveBytes(NetPeer::Frame(NetPeer::ShortMessage(12, "0123456789").substr(0, 8)));
  // Announces 0x40 = 64 bytes and brings seven, so nine bytes wait in the outer buffer.
  commute_.ReceiveBytes(std::string("\x40\x00partial", 9));
  commute_.Send(std::string("\x06", 1));
  commute_.PumpSend();
  // Without output waiting here, the last check of this test would prove nothing.
  ASSERT_FALSE(commute_.PendingOutput().empty());
  commute_.ResetForNewConnection();
  EXPECT_TRUE(commute_.FirstMessageState());
  EXPECT_EQ(commute_.InnerBufferSize(), 0u);
  EXPECT_EQ(commute_.OuterBufferSize(), 0u);
  EXPECT_TRUE(commute_.PendingOutput().empty());
}

}  // namespace
