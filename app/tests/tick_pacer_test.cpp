#include "app/tick_pacer.h"

#include <gtest/gtest.h>

namespace {

// A pacer made at `start` with traffic {7, 3} (its first tick due then), then one tick: begun at
// `begin`, ended at `end` with the traffic and the script's state given; the due time after.
struct TickCase {
  const char* what;
  bool unpaced;
  uint32_t start, begin, end;
  platform::SocketTraffic traffic;
  bool stepsRemain;
  uint32_t due;
};

TEST(TickPacer, TheNextTickIsDueAsThePacingAndTheTicksTrafficSay) {
  const TickCase cases[] = {
      {"paced, on time: one tick length on", false, 1000, 1000, 1015, {7, 3}, true, 1020},
      {"paced, a little late: the rhythm kept", false, 1000, 1012, 1025, {7, 3}, true, 1020},
      {"paced, later than a tick: not made up for", false, 1000, 1050, 1060, {7, 3}, true, 1070},
      {"paced, a send changes nothing", false, 1000, 1000, 1015, {8, 3}, true, 1020},
      {"unpaced, no traffic: due at once", true, 1000, 1000, 1015, {7, 3}, true, 1015},
      {"unpaced, a send: a whole tick after its end", true, 1000, 1000, 1015, {8, 3}, true, 1035},
      {"unpaced, a receipt: a whole tick for the rest", true, 1000, 1000, 1015, {7, 4}, true, 1035},
      {"unpaced, the clock wrapping",
       true,
       0xFFFFFFF0u,
       0xFFFFFFF0u,
       0xFFFFFFFAu,
       {9, 3},
       true,
       0xEu},
      {"unpaced, the script played out: paced again", true, 1000, 1000, 1015, {7, 3}, false, 1020},
  };
  for (const TickCase& c : cases) {
    TickPacer pacer(20, c.unpaced, c.start, {7, 3});
    EXPECT_EQ(pacer.Due(), c.start) << c.what;
    pacer.Began(c.begin);
    pacer.Ended(c.end, c.traffic, c.stepsRemain);
    EXPECT_EQ(pacer.Due(), c.due) << c.what;
  }
}

// Each tick of an unpaced run ends 1 ms after it began; whether the next one waits a tick length.
void ExpectWaits(TickPacer& pacer, const std::vector<platform::SocketTraffic>& ticks,
                 const std::vector<bool>& waits) {
  ASSERT_EQ(ticks.size(), waits.size());
  for (size_t i = 0; i < ticks.size(); ++i) {
    const uint32_t begin = pacer.Due();
    pacer.Began(begin);
    pacer.Ended(begin + 1, ticks[i], true);
    EXPECT_EQ(pacer.Due() - begin, waits[i] ? 21u : 1u) << "tick " << i;
  }
}

// A send is waited on until bytes come back, then one tick more for the rest of the answer;
// a send that nothing answers is waited on for kAwaitedTicks ticks after its own.
TEST(TickPacer, ASendIsWaitedOnUntilItsAnswerComesOrTheAwaitedTicksRunOut) {
  TickPacer answered(20, true, 0, {0, 0});
  ExpectWaits(answered, {{0, 0}, {1, 0}, {1, 0}, {1, 1}, {1, 1}, {1, 1}},
              {false, true, true, true, false, false});

  TickPacer unanswered(20, true, 0, {0, 0});
  std::vector<platform::SocketTraffic> ticks(TickPacer::kAwaitedTicks + 2, {1, 0});
  std::vector<bool> waits(ticks.size(), true);
  waits.back() = false;
  ExpectWaits(unanswered, ticks, waits);
}

}  // namespace
