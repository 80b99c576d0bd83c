/*
 * Runs a notice from Start until IsShowing finds its time over; that call does the clearing, so it
 * has to be polled.
 */
#include "base/stopwatch.h"
#include "battle/engine/battle_state.h"

void TJumpTimeText::Start(uint8_t kind, int32_t seconds) {
  Active = 1;
  Kind = kind;
  Seconds = seconds;
  Timer.Reset();
}

void TJumpTimeText::Clear() {
  Active = 0;
  Kind = 0;
  Seconds = 0;
  Timer.Reset();
}

bool TJumpTimeText::IsShowing() {
  if (Seconds <= 0 || Kind == 0 || Active != 1) return false;
  // Exactly 1000 ms still shows; the first call after that clears.
  if (Timer.ElapsedMs() <= kShownMs) return true;
  Clear();
  return false;
}

std::string TJumpTimeText::Text() const {
  if (Kind != kSparring) return {};
  return "模拟比武再过 " + NqvTime_New::DurationText(int64_t(Seconds) * 1000) + " 即将结束";
}
