#include "app/tick_pacer.h"

TickPacer::TickPacer(uint32_t tickMs, bool unpaced, uint32_t now, platform::SocketTraffic traffic)
    : tickMs_(tickMs), unpaced_(unpaced), due_(now), traffic_(traffic) {}

void TickPacer::Began(uint32_t now) {
  due_ = int32_t(now - due_) > int32_t(tickMs_) ? now + tickMs_ : due_ + tickMs_;
}

void TickPacer::Ended(uint32_t now, platform::SocketTraffic traffic, bool stepsRemain) {
  const bool sent = traffic.sends != traffic_.sends;
  const bool received = traffic.receipts != traffic_.receipts;
  traffic_ = traffic;
  if (sent) {
    awaited_ = kAwaitedTicks;
  } else if (received) {
    awaited_ = 0;
  }
  const bool paced = sent || received || awaited_ > 0;
  if (!sent && !received && awaited_ > 0) --awaited_;
  if (!unpaced_ || !stepsRemain) return;
  // A paced tick's wait counts from its end: a slow tick of a loaded machine leaves the answer
  // its whole tick length all the same.
  due_ = paced ? now + tickMs_ : now;
}
