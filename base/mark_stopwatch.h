// A periodic trigger for per-tick code: each tick calls Mark, then IsPassed with the period, and
// acts on a true answer. Whole milliseconds of the local clock since creation.
#pragma once

#include <cstdint>

class TALTime {
 public:
  TALTime();

  // Milliseconds since creation; negative while the local clock stands behind the creation.
  int64_t GetMSec() const;
  // Takes a new mark on the first call after creation or after a true answer; otherwise the
  // earlier mark stays.
  void Mark();
  // True once `ms` have passed since the mark (from creation before the first mark). The mark
  // does not move: further calls stay true until the next Mark.
  bool IsPassed(int64_t ms);

 private:
  int64_t start_;  // LocalTimeMs at creation
  int64_t mark_ = 0;
  bool armed_ = true;
};
