// When the main loop's next tick is due. Ticks come every tick length of real time; a late tick
// is not made up for. An unpaced run (a scripted run of a test that measures no time; its clocks
// go by the ticks anyway) does not wait for real time while steps of its script remain and the
// client awaits nothing from its server: a tick follows the one before at once. A tick that sent
// the server something is followed by paced ticks until bytes come back, at most
// kAwaitedTicks of them, so that the answer arrives within as many ticks as in a paced run even
// on a loaded machine; a tick that received bytes is followed by one more paced tick for the rest
// of the answer. Once the script is played out the ticks are paced again.
#pragma once

#include <cstdint>

#include "platform/socket.h"

class TickPacer {
 public:
  // How many paced ticks an unpaced run waits for the answer to what it sent.
  static constexpr int kAwaitedTicks = 10;

  TickPacer(uint32_t tickMs, bool unpaced, uint32_t now, platform::SocketTraffic traffic);

  // The real time (monotonic milliseconds) at which the next tick is due.
  uint32_t Due() const { return due_; }
  // A tick begins at `now`.
  void Began(uint32_t now);
  // The tick has run at real time `now`, with what the client's sockets have exchanged so far.
  void Ended(uint32_t now, platform::SocketTraffic traffic, bool stepsRemain);

 private:
  const uint32_t tickMs_;
  const bool unpaced_;
  uint32_t due_;
  platform::SocketTraffic traffic_;
  int awaited_ = 0;  // paced ticks left to wait for an answer
};
