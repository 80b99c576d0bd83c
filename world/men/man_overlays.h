// What is drawn over and instead of a man besides his figure: the disguise model, the timed
// effect pictures of slots 1-7 with their frame clocks, and the three-stage martial-art show.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "gfx/wb_pic.h"

class Twb_Man;

// The man manager's sheet of a timed-effect kind 1-7.
struct EffectSheet {
  const Twb_MemSur* picture = nullptr;  // owned by whoever loaded it; none draws nothing
  uint8_t frames = 0;
  uint8_t sideBySide = 0;  // 1: frames side by side, else stacked
  int32_t frameWidth = 0, frameHeight = 0;
  int32_t frameMs = 0;  // negative: a frame every step
};

// The martial-art show: three pictures and their frame counters; `active` is set by its starter.
struct KongFuShow {
  uint8_t active = 0;
  std::array<std::unique_ptr<Twb_Mem8bit>, 3> pictures;
  std::array<uint8_t, 3> counters{};
  uint32_t stepTime = 0;
};

// The model a disguised man shows now: the three blinking models show their next model for one
// frame about every 200 ms (the model clock restarts then); 0 when his normal figure is drawn.
// Action 7 counts as action 2 for sprite models.
int32_t DisguiseModelNow(Twb_Man& man, int32_t action);
// Walking in a model of 41xxx or 43xxx, and actions 8 and 9, show his normal figure.
bool DisguiseKeepsFigure(int32_t model, int32_t action);

// The frame clocks of the active slots 1-7 by their sheets; a slot marked once ends after its
// last frame.
void AdvanceTimedEffects(Twb_Man& man);
// His special gear's glow and his rank's aura step every 80 ms while he wears or holds them,
// then the timed effects; the man manager's step runs it for every man.
void AdvanceGlowFrames(Twb_Man& man);
// One of his three shown gear ids stands in the special gear table.
bool WearsGlowGear(const Twb_Man& man);
// His rank byte is 4-10.
bool HasRankAura(const Twb_Man& man);
// A projectile from (sx, sy) strikes him: he stands, turns towards the source and shows the
// hit pose until his frame reaches 7.
void PlayHitPose(Twb_Man& man, int32_t sx, int32_t sy);
// The action his figure shows: the hit pose (4) while it is set; it ends at frame 7.
int32_t HitPoseAction(Twb_Man& man, int32_t action);

// The pictures of the active slots at the man's screen point, from the view origin (x, y) or, in
// scene mode 2 (a battle), at the fighter's screen point (x, y); an active slot 1 is drawn and
// stops the drawing at the first active slot of 2-6.
void DrawManEffects(Twb_Man& man, int32_t x, int32_t y);

// The martial-art show started on the man, with its pictures: "217" and "218" of
// "pic\KongFu3.mrg", "117" of "pic\KongFu.mrg".
void StartKongFuShow(Twb_Man& man);
// One frame of the show: its counters step every 200 ms; the show ends when the third reaches
// 25.
void DrawKongFuEffect(Twb_Man& man, int32_t viewX, int32_t viewY);
