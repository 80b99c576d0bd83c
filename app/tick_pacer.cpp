#include "app/tick_pacer.h"

TickPacer::TickPacer(uint32_t tickMs, bool unpaced, uint32_t now, uint64_t sendCount)
    : tickMs_(tickMs), unpaced_(unpaced), due_(now), sendCount_(sendCount) {}

void TickPacer::Began(uint32_t now) {
  due_ = int32_t(now - due_) > int32_t(tickMs_) ? now + tickMs_ : due_ + tickMs_;
}

void TickPacer::Ended(uint32_t now, uint64_t sendCount, bool stepsRemain) {
  const bool sent = sendCount != sendCount_;
  sendCount_ = sendCount;
  if (!unpaced_ || !stepsRemain) return;
  // The wait counts from the tick's end: a slow tick of a loaded machine leaves the answer its
  // whole tick length all the same.
  due_ = sent ? now + tickMs_ : now;
}
