// When the main loop's next tick is due. Ticks come every tick length of real time; a late tick
// is not made up for. An unpaced run (a scripted run of a test that measures no time; its clocks
// go by the ticks anyway) does not wait for real time while steps of its script remain: a tick
// follows the one before at once, except after a tick that sent the server something, which
// waits out a whole tick length as a paced tick does, so that the server's answer still arrives
// before the next tick. Once the script is played out the ticks are paced again.
#pragma once

#include <cstdint>

class TickPacer {
 public:
  TickPacer(uint32_t tickMs, bool unpaced, uint32_t now, uint64_t sendCount);

  // The real time (monotonic milliseconds) at which the next tick is due.
  uint32_t Due() const { return due_; }
  // A tick begins at `now`.
  void Began(uint32_t now);
  // The tick has run; sendCount counts what the client has sent so far (platform/socket.h).
  void Ended(uint32_t now, uint64_t sendCount, bool stepsRemain);

 private:
  const uint32_t tickMs_;
  const bool unpaced_;
  uint32_t due_;
  uint64_t sendCount_;
};
