// The looping pictures' counters of the battle screen, advanced by the main loop's frame clock
// at their own paces (300, 80 and 200 ms) whether or not the frame is drawn.
#include <cstdint>

#include "base/port.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "ui/kit_clock.h"

namespace {

constexpr int32_t kArtMs = 300, kOverlayMs = 80, kSlowMs = 200, kWarHoldMs = 20000;
constexpr int32_t kTokenArena = 1713200, kCrownArenaMap = 1713300;

// More than `ms` since the stamp by the frame clock (which wraps).
bool Due(uint32_t now, uint32_t stamp, int32_t ms) { return int32_t(now - stamp) > ms; }

template <typename T>
void Cycle(T& counter, int32_t end, int32_t restart = 0) {
  counter = T(counter + 1 >= end ? restart : counter + 1);
}

void CyclePicture(TMyImage* set, int32_t end) {
  if (set) Cycle(set->Frame, end);
}

// A pulse runs 1..19 once started and stops at 20 (or starts over at 1 when it repeats).
void Pulse(int32_t& pulse, int32_t restart) {
  if (pulse > 0) Cycle(pulse, 20, restart);
}

}  // namespace

void TLUMEK::AdvanceFrameCounters() {
  const uint32_t now = MainLoopClock;
  TLUMEK_Fight* s = BattleState.get();
  const uint8_t kind = s ? s->BattleKind : 0;
  if (Due(now, ArtFrameTime, kArtMs)) {
    Cycle(ArtFrame, 6);
    ArtFrameTime = now;
  }
  if (Due(now, OverlayFrameTime, kOverlayMs)) {
    Cycle(LookOverlayFrame, 11);
    Cycle(LookOverlayFrame2, 29);
    CyclePicture(FightPicture("Status9"), 12);
    CyclePicture(BattleArt(1), 6);
    CyclePicture(Twelve(1), 8);
    if (s) {
      Human& own = s->Players[0];
      // The standing array's picture and the closing banner play once and hold their last column.
      if (TMyImage* standing = Twelve(3); standing && own.SectMarkReady != 0)
        Cycle(standing->Frame, 6, 5);
      if (TMyImage* banner = Twelve(4); banner && own.SectMarkBanner != 0) {
        if (++banner->Frame >= 6) {
          banner->Frame = 5;
          own.SectMarkBanner = 0;
        }
      }
      if (s->SpecialHidden != 0) ++SpecialFrame2;
      // The snake pass slides a step and turns a frame on the same pace; its draw ends it.
      if (s->SnakeShown != 0) {
        ++SnakeStep;
        ++SnakeFrame;
      }
    }
    if (kind == 19) {
      Cycle(WarFrame6, 6);
      Cycle(HeroEffectFrames[0], 42);
      Pulse(WarPulseA, 0);
      Pulse(WarPulseB, 0);
      Cycle(HeroEffectFrames[2], 42);
      Pulse(WarPulseC, 1);
    }
    if (kind == 21 && SpecialFrame > 0) Cycle(SpecialFrame, 40);
    OverlayFrameTime = now;
    // The war mode's notice flag of the scene, cleared 3 s after the war mode raised it.
    if (kind == 19) NotBuilt("ClearWarNotice");
    if (WarHold != 0 && Due(now, WarHoldTime, kWarHoldMs)) {
      WarHold = 0;
      WarPulseC = 0;
    }
  }
  if (Due(now, SlowFrameTime, kSlowMs)) {
    if (s && s->SpecialHidden != 0) {
      if (++SpecialStep > 3) SpecialStep = 0;
      ++SpecialFrame2;
    }
    if (kind == 19) Cycle(WarFrame24, 24);
    if (kind == 14 && s->MapId == kTokenArena) Cycle(TokenFrame, 13, 5);
    if (kind == 14 && s->MapId == kCrownArenaMap) Cycle(CrownFrame, 6);
    SlowFrameTime = now;
  }
}
