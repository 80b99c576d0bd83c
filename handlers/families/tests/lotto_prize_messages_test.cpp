/*
 * Sends lotto messages, number 151 with the sub-code as first byte, through the dispatcher and
 * checks what comes out at the prize window, the draw animation and the message log. One recording
 * object answers for all three ports and writes each call it notes as a line of text, so a single
 * list shows the calls and their order. A test sets the current period or the animation switch on
 * that object, dispatches a body and then takes the list, which empties it for the next step. The
 * last test feeds random bodies and accepts only a normal return or a RangeError.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/errors.h"
#include "battle/engine/battle_state.h"
#include "handlers/core/receive_dispatch.h"
#include "handlers/tests/handler_fixture.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "world/ports/trade_port.h"

namespace {

using Strings = std::vector<std::string>;

// What the prize window, the draw animation and the message log are handed.
class RecordingPrizes : public TradePort, public ShellPort, public ChatPort {
 public:
  uint16_t CurrentPeriod() const override { return current; }
  void MarkDrawn(const LottoNumbers&, uint8_t) override { calls.push_back("MarkDrawn"); }
  void SetDrawResults(uint16_t count, std::string_view bytes) override {
    // Only the count and the number of bytes are noted, so the tests prove how much is passed on
    // and not what it contains.
    calls.push_back("Draws " + std::to_string(count) + " " + std::to_string(bytes.size()));
  }
  void ShowPurchases(uint16_t period, uint8_t kind, uint16_t count,
                     std::string_view bytes) override {
    calls.push_back("Purchases " + std::to_string(period) + " " + std::to_string(kind) + " " +
                    std::to_string(count) + " " + std::to_string(bytes.size()));
  }
  void ShowPrizeSummary(uint16_t period, std::string_view bytes) override {
    calls.push_back("Summary " + std::to_string(period) + " " + std::to_string(bytes.size()));
  }
  void StartDrawAnimation(uint16_t period, const LottoNumbers& numbers, uint8_t special) override {
    // Of the numbers only the first is noted, which is enough to tell that they arrived.
    calls.push_back("Animation " + std::to_string(period) + " " + std::to_string(numbers[0]) + " " +
                    std::to_string(special));
  }
  bool DrawAnimationOn() const override { return animationOn; }
  void AddLogLine(const std::string& text, int32_t channel, int32_t, int32_t) override {
    calls.push_back(text + "@" + std::to_string(channel));
  }

  uint16_t current = 0;
  bool animationOn = false;
  Strings calls;
};

class LottoPrizeMessagesTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    // The layer takes over the recorder through the unique_ptr, and the fixture keeps a plain
    // pointer that it must not delete. The base SetUp runs first.
    prizes = &LayerAnswer<TradePort, ShellPort, ChatPort>(std::make_unique<RecordingPrizes>());
  }
  Strings Take() { return std::exchange(prizes->calls, {}); }
  RecordingPrizes* prizes = nullptr;
};

// After the sub-code and one more byte come the period, the six drawn numbers 3, 15, 22, 31, 40
// and 49, and the special number 7, as the log line expected below spells them out.
std::string DrawNewsBody(uint16_t period) {
  return Bytes{37, 4}.U16(period).Raw("\3\x0F\x16\x1F\x28\x31").U8(7).str();
}

TEST_F(LottoPrizeMessagesTest, ListingsReachThePrizeWindowWithTheirBytes) {
  Dispatch(151, Bytes{36}.U16(9).U16(2).Zeros(78).str());
  Dispatch(151, Bytes{38}.U16(5).U8(4).U16(1).Zeros(53 + 32).str());
  // 57 bytes follow the period but only 56 are handed to the window; the last one is held back.
  Dispatch(151, Bytes{41}.U16(5).Zeros(56).U8(9).str());
  EXPECT_EQ(Take(), (Strings{"Draws 2 78", "Purchases 5 4 1 85", "Summary 5 56"}));
}

TEST_F(LottoPrizeMessagesTest, ShortBodiesAreDroppedBeforeTheWindows) {
  // In turn: a count of one byte instead of two, the same for the purchases, a summary one byte
  // short of 56, and a period cut in half.
  const std::string bodies[] = {Bytes{36}.U16(9).U8(2).str(), Bytes{38}.U16(5).U8(4).U8(1).str(),
                                Bytes{41}.U16(5).Zeros(55).str(), Bytes{41}.U8(5).str()};
  for (const std::string& body : bodies) {
    EXPECT_THROW(Dispatch(151, body), RangeError) << body.size();
  }
  EXPECT_TRUE(Take().empty());
}

TEST_F(LottoPrizeMessagesTest, TheCurrentPeriodsDrawIsMarkedAndADrawMayBeAnimated) {
  // Period 15 is the current one, so the draw is marked before the two lines are written. Period
  // 14 is not marked; with the animation on it is animated instead of written, and one request
  // with that period is queued.
  prizes->current = 15;
  Dispatch(151, DrawNewsBody(15));
  EXPECT_EQ(Take(), (Strings{"MarkDrawn", "乐透讯息:第15期乐透彩开奖结果@12",
                             "3,15,22,31,40,49,特别号:7@12"}));
  prizes->animationOn = true;
  Dispatch(151, DrawNewsBody(14));
  EXPECT_EQ(Take(), (Strings{"Animation 14 3 7"}));
  EXPECT_EQ(Queued(), (Strings{Bytes{162, 27}.U16(14).str()}));
  BattleState.Create();
  Dispatch(151, DrawNewsBody(14));
  EXPECT_EQ(Take().size(), 2u) << "a battle writes the lines instead";
  // The battle state is global and is freed here so that it does not last into later tests. A
  // failed EXPECT does not leave the function, so this line is still reached.
  BattleState.Free();
}

// Random bodies of random lengths for every lotto sub-code: each is taken or dropped as out of
// range, never read past its end.
TEST_F(LottoPrizeMessagesTest, GarbageBodiesAreTakenOrDropped) {
  // The fixed seed yields the same bodies on each run, so a failure can be repeated.
  std::mt19937 random(151);
  std::uniform_int_distribution<int> anyByte(0, 255), length(0, 120);
  for (int sub = 31; sub <= 50; ++sub) {
    for (int round = 0; round < 200; ++round) {
      std::string payload(1, char(sub));
      for (int i = length(random); i > 0; --i) payload += char(anyByte(random));
      // Only RangeError is swallowed. Another exception leaves the loop and fails the test.
      try {
        Dispatch(151, payload);
      } catch (const RangeError&) {
      }
    }
  }
}

}  // namespace
