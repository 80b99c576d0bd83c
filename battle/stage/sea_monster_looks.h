// How a large sea monster (NPC kinds 50001..50005) is drawn: its picture set, where its body and
// effects stand around its screen point, and which frame its animation tick shows.
#pragma once

#include <cstdint>

struct ScreenOffset {
  int32_t dx = 0, dy = 0;
};

struct SeaMonsterLook {
  const char* set = nullptr;  // the monster picture set; frames are its rows, column 0
  int32_t width = 0, height = 0;
  ScreenOffset body;
  bool smoke = false, fire = false, wreck = false;  // effects drawn around this monster
  ScreenOffset smokeAt, fireAt, wreckAt;
  // Idle frame (t mod idleMod) div idleDiv; acting frame (t div 2) mod busyMod + busyFirst.
  int32_t idleMod = 8, idleDiv = 4, busyMod = 0, busyFirst = 0;
};

// The look of a kind and NPC slot (the octopus, kind 50002, is nine parts, one per slot);
// null for kinds and octopus parts that draw nothing.
const SeaMonsterLook* SeaMonsterLookOf(int32_t kind, int32_t part);

// The frame a look shows at animation tick `tick` while carrying out action `action`.
uint8_t SeaMonsterFrame(const SeaMonsterLook& look, uint8_t action, int32_t tick);
