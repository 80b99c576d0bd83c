#include "app/tick_pacer.h"

#include <gtest/gtest.h>

namespace {

// A pacer made at `start` with send count 7 (its first tick due then), then one tick: begun at
// `begin`, ended at `end` with the send count and the script's state given; the due time after.
struct TickCase {
  const char* what;
  bool unpaced;
  uint32_t start, begin, end;
  uint64_t sendCount;
  bool stepsRemain;
  uint32_t due;
};

TEST(TickPacer, TheNextTickIsDueAsThePacingAndTheTicksSendingSay) {
  const TickCase cases[] = {
      {"paced, on time: one tick length on", false, 1000, 1000, 1015, 7, true, 1020},
      {"paced, a little late: the rhythm kept", false, 1000, 1012, 1025, 7, true, 1020},
      {"paced, later than a tick: not made up for", false, 1000, 1050, 1060, 7, true, 1070},
      {"paced, a send changes nothing", false, 1000, 1000, 1015, 8, true, 1020},
      {"unpaced, nothing sent: due at once", true, 1000, 1000, 1015, 7, true, 1015},
      {"unpaced, something sent: a whole tick after its end", true, 1000, 1000, 1015, 8, true,
       1035},
      {"unpaced, the clock wrapping", true, 0xFFFFFFF0u, 0xFFFFFFF0u, 0xFFFFFFFAu, 9, true, 0xEu},
      {"unpaced, the script played out: paced again", true, 1000, 1000, 1015, 7, false, 1020},
  };
  for (const TickCase& c : cases) {
    TickPacer pacer(20, c.unpaced, c.start, 7);
    EXPECT_EQ(pacer.Due(), c.start) << c.what;
    pacer.Began(c.begin);
    pacer.Ended(c.end, c.sendCount, c.stepsRemain);
    EXPECT_EQ(pacer.Due(), c.due) << c.what;
  }
}

// A send is counted for the tick after which it happened, once.
TEST(TickPacer, ASendMakesOnlyTheTickAfterItWait) {
  TickPacer pacer(20, true, 0, 0);
  const struct {
    uint32_t end;
    uint64_t sendCount;
    uint32_t due;
  } ticks[] = {{1, 0, 1}, {2, 3, 22}, {23, 3, 23}, {24, 3, 24}, {25, 4, 45}};
  for (const auto& tick : ticks) {
    pacer.Began(pacer.Due());
    pacer.Ended(tick.end, tick.sendCount, true);
    EXPECT_EQ(pacer.Due(), tick.due) << "tick ending at " << tick.end;
  }
}

}  // namespace
