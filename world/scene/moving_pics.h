// Three effects that move pictures across the screen for scripted moments: fog drifting over a
// battle, eight arrows flying in from the edges of the view, and a trap springing open where a
// trap NPC stands. Each exists at most once; each draws onto the frame picture and steps at its
// draw.
#pragma once

#include <array>
#include <cstdint>

#include "base/globals.h"
#include "base/stopwatch.h"
#include "gfx/wb_pic.h"

// Four fog layers; positions are screen pixels before the battle offset.
class Tmev_MovingPic {
 public:
  Tmev_MovingPic();
  // Every 100 ms all layers drift by (-5, -2); one that left the screen comes back at the
  // bottom right.
  void Draw();

  struct Layer {
    Twb_Mem8bit picture;
    int32_t x = 0, y = 0;
  };
  std::array<Layer, 4> layers;
  NqvTime stepWatch;
};

// Eight arrows; positions are map pixels.
class Tmev_MovingArrow {
 public:
  // From the corners and the side edges of the view at its creation.
  Tmev_MovingArrow();
  // Every 10 ms each arrow makes its step; the flight is over once one passes x -100 or y -80.
  void Draw(int32_t viewX, int32_t viewY);

  struct Arrow {
    Twb_Mem8bit picture;
    int32_t x = 0, y = 0;
  };
  std::array<Arrow, 8> arrows;
  NqvTime stepWatch;
  uint8_t running = 1;
};

// A trap of type 1 .. 10 opening in four frames at a map point.
class Tmev_MovinGjiguan {
 public:
  // A type outside 1 .. 10 has no picture: the trap then plays unseen.
  Tmev_MovinGjiguan(uint8_t type, int32_t x, int32_t y);
  // A frame further every 560 ms; after the last the trap ends and the running effect's first
  // NPC is shown again.
  void Draw(int32_t viewX, int32_t viewY);

  Twb_Mem8bit picture;
  uint8_t frame = 0;
  uint8_t trapType = 0;
  Rect sourceCell;
  int32_t x = 0, y = 0;
  uint32_t lastStepTime = 0;
  uint8_t running = 1;
};

inline Global<Tmev_MovingPic> MovingFog;
inline Global<Tmev_MovingArrow> MovingArrows;
inline Global<Tmev_MovinGjiguan> MovingTrap;

// Event effect 46: the arrows, unless they fly already.
void StartArrowEffect();
// Event effect 47: when the running effect's first NPC is a trap NPC (41234 .. 41243) and no
// trap plays, the trap of type parameter - 2 opens at its place and the NPC is hidden.
void StartTrapEffect(int32_t parameter);
// The scene drawing's part: arrows and trap drawn, and freed once they have finished.
void DrawEventEffects(int32_t viewX, int32_t viewY);
