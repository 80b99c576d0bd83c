// How long the own fighter's move plays in battle, so that the next battle command waits for
// its animation: a constant table of frame counts per move id, the frame rate of the main timer
// and a slowness factor from the art's level.
#pragma once

#include <cstdint>

// A move's frame count, pace (its distance from 20 scales the extra delay of the ordinary
// frames) and held frames (those with the fixed extra delay of 3 ms per slowness step).
struct MoveTimingEntry {
  int32_t frames = 0, pace = 0, held = 0;
  bool operator==(const MoveTimingEntry&) const = default;
};

// The table's entry of a move id (art id x 100 + move number); (0, 0, 0) for ids not listed.
MoveTimingEntry MoveTiming(int32_t moveId);
// Milliseconds at the measured frame rate and the slowness (0 full speed .. 10), at most
// 65,500. A move id whose art id does not fit 16 bits is a RangeError.
int32_t MoveDuration(int32_t moveId, int32_t slowness);
// The frame count of a self-created art (art ids above 10000), from the skill data.
int32_t SelfArtFrameCount(uint16_t art);
// 20-39: 9, 40-59: 8, 60-79: 6, 80-99: 4, 100-299: 2, 300-600: 0, any other level 10.
int32_t LevelSlowness(int32_t level);
// One of the role's skill entries holds art 3004.
bool HasArt3004();
// The move's art is one of those whose moves always play at full speed.
bool IsListedSkillGroup(int32_t moveId);
