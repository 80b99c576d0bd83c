// Random and damaged input for the receive road and the codec: nothing may crash, read out of
// bounds (the sanitizers watch) or let a buffer grow without bound.
#include <gtest/gtest.h>

#include <random>

#include "net/byte_helpers.h"
#include "net/net_common.h"
#include "net_fixture.h"

namespace {

constexpr size_t kMaxOuter = 65536;  // an incomplete frame: at most 2 + 65535 - 1 bytes
// The largest content a two-byte frame length can announce.
constexpr size_t kMaxInner = 65535;

class ReceiveFuzzTest : public NetFixture {
 protected:
  // The dropped frames are logged; thousands of lines say nothing here.
  ReceiveFuzzTest() { testing::internal::CaptureStderr(); }
  // Ends the capture and discards its text. googletest allows one stderr capture at a time, so one
  // left open would abort the next test's constructor.
  ~ReceiveFuzzTest() override { testing::internal::GetCapturedStderr(); }

  // NetReceiveError is an accepted outcome and any other exception fails the test; the bounds must
  // hold after a raise too. An ASSERT leaves just this function, so callers wrap it in
  // ASSERT_NO_FATAL_FAILURE to stop their own loops.
  void Feed(const std::string& bytes) {
    try {
      commute_.ReceiveBytes(bytes);
    } catch (const NetReceiveError&) {
    }
    ASSERT_LE(commute_.OuterBufferSize(), kMaxOuter);
    ASSERT_LE(commute_.InnerBufferSize(), kMaxInner);
    // Entry n of one queue belongs to entry n of the other, so the two must stay equally long.
    ASSERT_EQ(commute_.receivedCodes.size(), commute_.receivedBodies.size());
    commute_.receivedCodes.clear();
    commute_.receivedBodies.clear();
  }
};

std::string RandomBytes(std::mt19937& random, size_t size) {
  std::string bytes(size, '\0');
  for (char& c : bytes) c = char(random());
  return bytes;
}

TEST_F(ReceiveFuzzTest, RandomBytes) {
  // Fixed seeds give the same mt19937 output on each run, so a failure can be repeated.
  for (uint32_t seed : {1u, 2u, 3u}) {
    std::mt19937 random(seed);
    commute_.ResetForNewConnection();
    for (int i = 0; i < 3000; ++i) {
      ASSERT_NO_FATAL_FAILURE(Feed(RandomBytes(random, random() % 300)));
      // About one read in 500 is followed by a reset, so left-over bytes and state carry over
      // between reads.
      if (random() % 500 == 0) commute_.ResetForNewConnection();
    }
  }
}

TEST_F(ReceiveFuzzTest, RandomFramesOfRandomContent) {
  std::mt19937 random(4);
  for (int i = 0; i < 3000; ++i) {
    // A quarter of the contents run up to 11999 bytes, enough to pass the limit of 10000 waiting
    // bytes; the others stay below 64.
    const size_t size = random() % 4 == 0 ? random() % 12000 : random() % 64;
    std::string inner = RandomBytes(random, size);
    if (inner.size() >= 2 && random() % 2) {  // give most of them a server head
      const bool isShort = random() % 2;
      // 8E 63 opens the short form, FB 93 the long one. The bytes behind the head stay random, so
      // the announced length need not agree with the content.
      inner[0] = char(isShort ? 0x8E : 0xFB);
      inner[1] = char(isShort ? 0x63 : 0x93);
    }
    ASSERT_NO_FATAL_FAILURE(Feed(NetPeer::Frame(inner)));
    if (random() % 200 == 0) commute_.ResetForNewConnection();
  }
}

TEST_F(ReceiveFuzzTest, DamagedAndTruncatedValidStreams) {
  std::mt19937 random(5);
  for (int round = 0; round < 300; ++round) {
    commute_.ResetForNewConnection();
    // This login answer ends the first-message state, so the frames behind it are read as ordinary
    // ones unless damage hits it.
    std::string stream = NetPeer::Frame(NetPeer::FirstLongMessage(1, "\x01seed+more"));
    for (int m = 0; m < 8; ++m) {
      const std::string body = RandomBytes(random, random() % 400);
      stream += random() % 3 ? NetPeer::ServerFrame(uint8_t(random()), body)
                             : NetPeer::Frame(NetPeer::LongMessage(uint8_t(random()), body));
    }
    // Zero to three single-bit flips; with zero the stream stays whole.
    for (int flips = random() % 4; flips > 0; --flips)
      stream[random() % stream.size()] ^= char(1 << (random() % 8));
    // Half of the streams lose at least their last byte, and may lose everything, in which case
    // nothing is fed.
    if (random() % 2) stream.resize(random() % stream.size());
    for (size_t at = 0; at < stream.size();) {
      // Pieces of 1 to 200 bytes cut frames at arbitrary places; substr shortens the last piece to
      // what is left.
      const size_t piece = 1 + random() % 200;
      ASSERT_NO_FATAL_FAILURE(Feed(stream.substr(at, piece)));
      at += piece;
    }
  }
}

TEST_F(ReceiveFuzzTest, FirstMessagesThatNeverEnd) {
  // A server that keeps the first-message state and stuffs extra messages behind each one.
  for (int i = 0; i < 3000; ++i) {
    ASSERT_NO_FATAL_FAILURE(Feed(
        NetPeer::Frame(NetPeer::ShortMessage(5, "keep") + NetPeer::ShortMessage(146, "more"))));
  }
}

TEST(CodecFuzz, RandomReadsStayInsideTheData) {
  std::mt19937 random(6);
  for (int i = 0; i < 5000; ++i) {
    const std::string data = RandomBytes(random, random() % 40);
    TNetCommon_Read r;
    // The second argument runs from -5 to 44 while the data has 0 to 39 bytes, so it is at times
    // negative or too large.
    r.SetData(data, int32_t(random() % 50) - 5);
    for (int op = 0; op < 12; ++op) {
      const int32_t before = r.Cursor();
      switch (random() % 8) {
        case 0:
          r.ReadByte();
          break;
        case 1:
          r.ReadWord();
          break;
        case 2:
          // ReadInt may raise out_of_range; an exception from the other reads fails the test.
          try {
            r.ReadInt();
          } catch (const std::out_of_range&) {
          }
          break;
        case 3:
          r.ReadSignedInt();
          break;
        case 4:
          r.ReadInt64();
          break;
        case 5:
          EXPECT_LE(r.ReadStr().size(), data.size());
          break;
        case 6:
          EXPECT_LE(r.ReadRest().size(), data.size());
          break;
        case 7: {
          char block[64];
          // Asks for 0 to 63 bytes, which fits the block though often not the data.
          r.ReadBlock(block, int32_t(random() % sizeof block));
          break;
        }
      }
      // No read may move the cursor backwards, not even one that raised.
      EXPECT_GE(r.Cursor(), before);
    }
  }
}

TEST(CodecFuzz, RandomTextsThroughTheByteReaders) {
  std::mt19937 random(7);
  for (int i = 0; i < 5000; ++i) {
    std::string text = RandomBytes(random, random() % 12);
    // These two stand outside a try: they must accept texts of 0 to 11 bytes without raising.
    BytesToNumber(text);
    BytesToInt64Exact(text);
    // The unary plus turns each lambda into a plain function pointer; without it the four would
    // have different types and the list would not compile.
    for (auto read : {+[](std::string_view t) { return int64_t(BytesToWord(t)); },
                      +[](std::string_view t) { return int64_t(BytesToInt(t)); },
                      +[](std::string_view t) { return BytesToInt64(t); },
                      +[](std::string_view t) { return SignedLongFromBytes(t); }}) {
      try {
        read(text);
      } catch (const std::out_of_range&) {
      }
    }
    char out[16];
    try {
      // Asks for up to 15 bytes from a text of at most 11, so a raise is accepted here.
      TakeBytes(text, out, int32_t(random() % 16));
    } catch (const std::out_of_range&) {
    }
  }
}

}  // namespace
