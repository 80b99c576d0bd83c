/*
 * Checks the byte layout of an outgoing message, from the session key up to the enciphered packet.
 * The current key's row and column pick a head, and a frame is that head, a length, the
 * substituted message code and the rest of the message. Enciphering then transforms the bytes and
 * puts an outer length in front. The framing tests install a program-wide key before they build a
 * frame whose head length matters, while the tests of tables, transform and key derivation call
 * their functions directly.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "base/byte_order.h"
#include "base/errors.h"
#include "net/commute.h"
#include "net/protocol_values.h"
#include "net/session_key.h"
#include "tests/support/net_peer.h"

namespace {

// A head place whose heads are `length` bytes long.
protocol::SessionKeyState KeyWithHeadLength(size_t length) {
  for (uint32_t row = 0; row < protocol::kHeadRows; ++row) {
    for (uint32_t column = 0; column < protocol::kHeadColumns; ++column) {
      if (protocol::ShortHead(row, column).size() == length) {
        protocol::SessionKeyState key;
        key.row = row;
        key.column = column;
        return key;
      }
    }
  }
  // ADD_FAILURE records the failure but does not leave the function, so a default key still has to
  // be returned.
  ADD_FAILURE() << "no head of length " << length;
  return {};
}

// The destructor runs after each test and frees the globals, so a key installed by one test does
// not reach the next. The last test depends on this, as it expects to find the key still at zero.
class FramingTest : public testing::Test {
 protected:
  ~FramingTest() override { FreeAllGlobals(); }
};

// The short form needs a message of at most 250 bytes and a total of at most 255. With a 2-byte
// head, 251 bytes would total 254 and still go long, for 2 + 2 + 251 = 255. With a 6-byte head,
// 249 bytes would total 256, so the long form makes it 257.
TEST_F(FramingTest, ShortFormWhileTheMessageAndItsLengthFitOneByte) {
  const struct {
    size_t head, message;
    bool longForm;
    size_t total;
  } cases[] = {
      {2, 250, false, 253}, {2, 251, true, 255}, {6, 250, true, 258},
      {6, 248, false, 255}, {6, 249, true, 257}, {2, 1, false, 4},
  };
  for (const auto& c : cases) {
    const protocol::SessionKeyState key = KeyWithHeadLength(c.head);
    SessionKey.Create(key);
    const std::string frame = Twb_Commute::FrameMessage(std::string(c.message, '\x06'));
    const std::string_view head = c.longForm ? protocol::LongHead(key.row, key.column)
                                             : protocol::ShortHead(key.row, key.column);
    SCOPED_TRACE(testing::Message() << "head " << c.head << ", message " << c.message);
    ASSERT_EQ(frame.size(), c.total);
    EXPECT_EQ(frame.substr(0, c.head), head);
    // The length counts the whole frame, head and length field included. The cast keeps values
    // above 127 from turning negative where char is signed.
    const size_t length = c.longForm ? LoadLe16(frame.data() + c.head) : uint8_t(frame[c.head]);
    EXPECT_EQ(length, c.total);
    EXPECT_EQ(uint8_t(frame[c.head + (c.longForm ? 2 : 1)]), protocol::SubstituteCode(6));
  }
}

TEST_F(FramingTest, CodeZeroIsNeverSubstitutedAndTheOthersArePermuted) {
  EXPECT_EQ(protocol::SubstituteCode(0), 0);
  std::set<int> seen;
  int moved = 0;
  for (int c = 1; c < 256; ++c) {
    const int s = protocol::SubstituteCode(uint8_t(c));
    EXPECT_NE(s, 0);
    seen.insert(s);
    moved += s != c;
  }
  // 255 different results, none of them zero, mean that the codes 1 to 255 map one to one onto
  // themselves as a set.
  EXPECT_EQ(seen.size(), 255u);
  EXPECT_GT(moved, 200);
  const std::string frame = Twb_Commute::FrameMessage(std::string("\0\x01", 2));
  // The message is two bytes long and ends the frame, so its code is the last byte but one.
  EXPECT_EQ(frame[frame.size() - 2], '\0');
}

TEST_F(FramingTest, TooLongForTheLongFormIsRefused) {
  SessionKey.Create(KeyWithHeadLength(6));
  // 6 bytes of head, 2 of length and 65527 of message make 65535, the most a 16-bit length can
  // hold.
  EXPECT_NO_THROW(Twb_Commute::FrameMessage(std::string(65535 - 8, '\x01')));
  EXPECT_THROW(Twb_Commute::FrameMessage(std::string(65535 - 7, '\x01')), RangeError);
}

// The head differs between the short and the long form, so two equal heads at one place would
// leave a frame's form ambiguous.
TEST(HeadTables, EveryPlaceHoldsTwoDifferentHeadsOfEqualLength) {
  std::set<size_t> lengths;
  for (uint32_t row = 0; row < protocol::kHeadRows; ++row) {
    for (uint32_t column = 0; column < protocol::kHeadColumns; ++column) {
      const auto s = protocol::ShortHead(row, column), l = protocol::LongHead(row, column);
      ASSERT_EQ(s.size(), l.size());
      ASSERT_GE(s.size(), 2u);
      ASSERT_LE(s.size(), protocol::kMaxHeadLength);
      ASSERT_NE(s, l);
      lengths.insert(s.size());
    }
  }
  EXPECT_EQ(lengths, (std::set<size_t>{2, 3, 4, 5, 6}));
}

TEST(Transform, KeepsLengthUndoesItselfAndHidesTheBytes) {
  std::mt19937 random(7);
  for (size_t size : {0, 1, 7, 250, 4096, 65535}) {
    std::string message(size, '\0');
    for (char& c : message) c = char(random());
    std::string sent = message;
    protocol::TransformForward(sent.data(), sent.size());
    ASSERT_EQ(sent.size(), size);
    size_t same = 0;
    for (size_t i = 0; i < size; ++i) same += sent[i] == message[i];
    // Random bytes match by chance about once in 256, so the limit allows four times that, plus 2
    // for the small sizes.
    EXPECT_LE(same, size / 64 + 2) << size;
    protocol::TransformBackward(sent.data(), sent.size());
    EXPECT_EQ(sent, message);
  }
  // Equal bytes do not come out equal, and one changed byte changes everything after it.
  std::string zeros(64, '\0'), changed = zeros;
  changed[10] = 1;
  protocol::TransformForward(zeros.data(), zeros.size());
  protocol::TransformForward(changed.data(), changed.size());
  EXPECT_EQ(zeros.substr(0, 10), changed.substr(0, 10));
  for (size_t i = 10; i < 64; ++i) EXPECT_NE(zeros[i], changed[i]) << i;
  EXPECT_GT(std::set<char>(zeros.begin(), zeros.end()).size(), 40u);
}

// Undoing the transform at a byte needs nothing that comes after it.
TEST(Transform, APrefixUntransformsToThePrefix) {
  std::string message = NetPeer::LongMessage(9, std::string(300, 'x'));
  std::string sent = message;
  protocol::TransformForward(sent.data(), sent.size());
  for (size_t cut : {1, 2, 6, 100, 299}) {
    std::string part = sent.substr(0, cut);
    protocol::TransformBackward(part.data(), part.size());
    EXPECT_EQ(part, message.substr(0, cut));
  }
}

TEST(Transform, EncipherPutsTheOuterLengthInFront) {
  const std::string frame = Twb_Commute::Encipher("abc");
  ASSERT_EQ(frame.size(), 5u);
  // The outer length leaves out its own two bytes: 3 for a packet of 5.
  EXPECT_EQ(LoadLe16(frame.data()), 3);
  EXPECT_EQ(Twb_Commute::Decipher(frame.substr(2)), "abc");
  EXPECT_EQ(Twb_Commute::Encipher(""), std::string(2, '\0'));
  EXPECT_THROW(Twb_Commute::Encipher(std::string(65536, 'a')), RangeError);
}

TEST(FirstMessageCode, EveryCodeHasACarrier) {
  std::set<int> codes;
  // The counter is wider than the carrier because a 16-bit one would wrap at 0xFFFF and the loop
  // would not end.
  for (uint32_t carrier = 0; carrier <= 0xFFFF; ++carrier) {
    codes.insert(protocol::FirstMessageCode(uint16_t(carrier)));
  }
  EXPECT_EQ(codes.size(), 256u);
  EXPECT_EQ(protocol::FirstMessageCode(NetPeer::CarrierFor(1)), 1);
}

TEST(SessionKey, EachSeedDerivesFromTheSeedAndTheKeyBefore) {
  const std::array<uint8_t, 4> seed = {1, 2, 3, 4};
  const protocol::SessionKeyState zero;
  const auto first = protocol::NextSessionKey(zero, seed);
  const auto again = protocol::NextSessionKey(zero, seed);
  const auto second = protocol::NextSessionKey(first, seed);
  EXPECT_EQ(first.valueD, again.valueD);
  EXPECT_EQ(first.row * 1000 + first.column, again.row * 1000 + again.column);
  EXPECT_NE(first.valueD, second.valueD);
  EXPECT_NE(protocol::NextSessionKey(zero, {1, 2, 3, 5}).valueD, first.valueD);
  std::set<uint32_t> rows, counts;
  protocol::SessionKeyState key;
  for (uint8_t i = 0; i < 200; ++i) {
    // Each key feeds the next, so this walks one chain of 200 keys.
    key = protocol::NextSessionKey(key, {i, 0, 0, 0});
    EXPECT_LT(key.row, uint32_t(protocol::kHeadRows));
    EXPECT_LT(key.column, uint32_t(protocol::kHeadColumns));
    rows.insert(key.row);
    counts.insert(key.choiceCount);
  }
  EXPECT_EQ(rows.size(), size_t(protocol::kHeadRows));
  EXPECT_EQ(counts, (std::set<uint32_t>{12, 13, 14, 15}));
}

TEST_F(FramingTest, TheProgramWideKeyStartsAtZeroAndNeedsFourSeedBytes) {
  EXPECT_EQ(CurrentSessionKey().choiceCount, 0u);
  EXPECT_THROW(DeriveSessionKey("abc"), RangeError);
  // A refused seed leaves the key as it was; derived keys have a count of 12 to 15, so 0 means
  // none was derived.
  EXPECT_EQ(CurrentSessionKey().choiceCount, 0u);
  DeriveSessionKey("\x01\x02\x03\x04");
  EXPECT_EQ(CurrentSessionKey().valueD, protocol::NextSessionKey({}, {1, 2, 3, 4}).valueD);
}

}  // namespace
