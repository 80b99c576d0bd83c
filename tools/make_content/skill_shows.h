// The skill shows of the data folder: the show archives "dat\KKF.dat" to "dat\KKF10.dat" and the
// effect picture archives "pic\KongFu.mrg" to "pic\KongFu9.mrg". The first of each holds show
// "900001", the glow that item 40304 puts on a man: a bright core with a ring and then rays
// flaring round it, played in place, and the battle's countdown picture "014"; the others are
// empty.
#pragma once

#include <cstdint>

class OutputFolder;

// The show's first picture, "901" of "pic\KongFu.mrg": a glow of this size whose middle, a disc
// of kGlowCoreRadius pixels, is white, so that it shows white over any ground it is added to.
inline constexpr int32_t kGlowSide = 40;
inline constexpr int32_t kGlowCoreRadius = 5;
// The countdown picture "014" the battle shows over a player: 14 frames of 150 x 149.
inline constexpr int32_t kCountdownWidth = 150, kCountdownHeight = 149, kCountdownFrames = 14;

void WriteSkillShows(const OutputFolder& data);
