#include <gtest/gtest.h>

#include "base/errors.h"
#include "net/commute.h"
#include "net/session_key.h"
#include "net_fixture.h"

namespace {

class SendPumpTest : public NetFixture {
 protected:
  void Queue(uint8_t code, int count, char second = 'x') {
    for (int i = 0; i < count; ++i) commute_.Send(std::string{char(code), second});
  }
  // Runs the pump on 20 ms ticks and answers the tick (from 0) at which each message left.
  std::vector<int> LeaveTicks(int ticks) {
    std::vector<int> left;
    size_t sent = SentMessages().size();
    for (int tick = 0; tick < ticks; ++tick) {
      commute_.PumpSend();
      for (size_t now = SentMessages().size(); sent < now; ++sent) left.push_back(tick);
      clock_.Advance(20);
    }
    return left;
  }
};

TEST_F(SendPumpTest, SixLeaveOnConsecutiveTicksAndTheSeventh160MsAfterTheSixth) {
  Queue(50, 10);
  // Ticks of 20 ms: 0..5, then 160 ms after tick 5 (tick 13), then one every 180 ms.
  EXPECT_EQ(LeaveTicks(40), (std::vector<int>{0, 1, 2, 3, 4, 5, 13, 22, 31}));
}

TEST_F(SendPumpTest, TheThrottleSurvivesTheWrapOfTheTickCount) {
  clock_.Advance(int64_t(0x100000000) - platform::GetTickCount() - 50);
  Queue(50, 10);
  EXPECT_EQ(LeaveTicks(40), (std::vector<int>{0, 1, 2, 3, 4, 5, 13, 22, 31}));
}

TEST_F(SendPumpTest, EachCodeCostsItsDelay) {
  // How many messages of a kind leave on consecutive ticks from an empty budget shows the cost:
  // 180 ms allows 6, 60 ms allows 24, and a free message never waits.
  const struct {
    uint8_t code;
    char second;
    int burst;
  } cases[] = {
      {6, 'x', 6},  {200, 'x', 6}, {201, 'x', 24}, {255, 'x', 24}, {21, 54, 6},   {21, 55, 30},
      {7, 'x', 30}, {26, 'x', 30}, {36, 'x', 30},  {46, 'x', 30},  {47, 'x', 30}, {114, 'x', 30},
  };
  for (const auto& c : cases) {
    Twb_Commute& commute = Commute.Create();
    commute.Send(std::string{char(c.code), c.second});
    int burst = 0;
    for (int tick = 0; tick < 30; ++tick, clock_.Advance(20)) {
      commute.Send(std::string{char(c.code), c.second});
      const size_t before = commute.normalQueue.size();
      commute.PumpSend();
      if (commute.normalQueue.size() == before) break;
      ++burst;
    }
    EXPECT_EQ(burst, c.burst) << int(c.code) << "/" << int(c.second);
  }
}

TEST_F(SendPumpTest, ChatOvertakesQueuedWalks) {
  Queue(6, 10);
  commute_.PumpSend();
  commute_.Send("\x02\x01hello");
  clock_.Advance(20);
  commute_.PumpSend();
  const auto sent = SentMessages();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[1], "\x02\x01hello");
  EXPECT_EQ(commute_.normalQueue.size(), 8u);
  // Chat goes out even when the throttle holds every walk back.
  for (int i = 0; i < 5; ++i) commute_.PumpSend();
  commute_.Send(std::string("\x03\x01\x00\x00\x00hi", 7));
  commute_.Send("\x04talk");
  commute_.PumpSend();
  commute_.PumpSend();
  const auto later = SentMessages();
  EXPECT_EQ(later[later.size() - 2][0], 3);
  EXPECT_EQ(later.back(), "\x04talk");
}

TEST_F(SendPumpTest, ANormalMessageLeavesInTheSameTickAsAPriorityOne) {
  commute_.Send("\x06walk");
  commute_.Send("\x02\x01hi");
  commute_.PumpSend();
  EXPECT_EQ(SentMessages(), (std::deque<std::string>{"\x02\x01hi", "\x06walk"}));
  EXPECT_TRUE(commute_.normalQueue.empty());
  EXPECT_TRUE(commute_.priorityQueue.empty());
}

TEST_F(SendPumpTest, InBattleOrWhenTheOwnManSendsAtOnceEverythingLeavesAndTheBudgetStays) {
  for (bool battle : {true, false}) {
    Twb_Commute& commute = Commute.Create();
    link_.battle = battle;
    link_.atOnce = !battle;
    for (int i = 0; i < 10; ++i) commute.Send(std::string{50, char(i)});
    commute.PumpSend();
    EXPECT_TRUE(commute.normalQueue.empty());
    NetPeer peer;
    peer.Feed(commute.PendingOutput());
    ASSERT_EQ(peer.messages.size(), 10u);
    EXPECT_EQ(peer.messages[9], std::string({50, 9}));
    // Back to the throttle: the budget is still empty, so six leave in a row again.
    link_.battle = link_.atOnce = false;
    for (int i = 0; i < 10; ++i) commute.Send(std::string{50, char(i)});
    int burst = 0;
    for (; burst < 10; ++burst, clock_.Advance(20)) {
      const size_t before = commute.normalQueue.size();
      commute.PumpSend();
      if (commute.normalQueue.size() == before) break;
    }
    EXPECT_EQ(burst, 6);
  }
}

TEST_F(SendPumpTest, ASocketFailureOnThePriorityMessageEndsTheStep) {
  commute_.connected = true;  // but no socket is open: every send reports failure
  commute_.Send("\x02\x01hi");
  commute_.Send("\x06walk");
  commute_.PumpSend();
  EXPECT_EQ(commute_.normalQueue.size(), 1u);
  EXPECT_EQ(SentMessages(), (std::deque<std::string>{"\x02\x01hi"}));
  commute_.Flush();
  EXPECT_FALSE(commute_.PendingOutput().empty());
}

TEST_F(SendPumpTest, SendRefusesEmptyAndOversizeMessages) {
  EXPECT_THROW(commute_.Send(""), RangeError);
  EXPECT_THROW(commute_.Send(std::string(Twb_Commute::kMaxMessageLength + 1, '\x06')), RangeError);
  EXPECT_TRUE(commute_.normalQueue.empty());
  EXPECT_EQ(commute_.Send(std::string(Twb_Commute::kMaxMessageLength, '\x06')),
            int32_t(Twb_Commute::kMaxMessageLength));
  // The longest message fits its frame under the longest head of any key.
  DeriveSessionKey("seed");
  EXPECT_NO_THROW(commute_.PumpSend());
  EXPECT_EQ(SentMessages().size(), 1u);
}

TEST_F(SendPumpTest, ARequestQueuedBeforeAReKeyIsFramedWithTheNewKey) {
  commute_.ReceiveBytes(NetPeer::ServerFrame(60, "gone"));
  commute_.Send("\x06walk");
  NetPeer server;
  commute_.ReceiveBytes(server.RekeyFrame(0xA1B2C3D4));
  commute_.PumpSend();
  const protocol::SessionKeyState& key = CurrentSessionKey();
  std::string inner = commute_.PendingOutput().substr(2);
  protocol::TransformBackward(inner.data(), inner.size());
  EXPECT_EQ(inner.substr(0, protocol::ShortHead(key.row, key.column).size()),
            protocol::ShortHead(key.row, key.column));
  server.Feed(commute_.PendingOutput());
  EXPECT_EQ(server.messages, (std::deque<std::string>{"\x06walk"}));
}

}  // namespace
