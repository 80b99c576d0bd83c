/*
 * Compares elapsed local-clock time with a mark that Mark sets once per arming; a true IsPassed
 * arms it again.
 */
#include "base/mark_stopwatch.h"

#include "base/stopwatch.h"

TALTime::TALTime() : start_(LocalTimeMs()) {}

int64_t TALTime::GetMSec() const { return LocalTimeMs() - start_; }

void TALTime::Mark() {
  if (!armed_) return;
  mark_ = GetMSec();
  armed_ = false;
}

bool TALTime::IsPassed(int64_t ms) {
  if (GetMSec() - mark_ < ms) return false;
  armed_ = true;
  return true;
}
