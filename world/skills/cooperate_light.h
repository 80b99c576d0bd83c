// The joint-attack light: a strip of light frames added onto the frame picture, once, over the
// spot the current skill show aims at. At most one exists, in the global CooperateLight, which
// is empty while no light is shown.
#pragma once

#include <cstdint>
#include <memory>

#include "base/globals.h"
#include "gfx/wb_pic.h"
#include "platform/rect.h"
#include "world/skills/frame_watch.h"

// The frames lie one under the other in the strip; each is shown for at least 50 ms.
enum class LightType : uint8_t {
  kStrike = 0,  // entry "383" of "pic\KongFu6.mrg": 17 frames of 180 x 180, then it ends
  kJoint = 1,   // entry "399" of "pic\KongFu7.mrg": 8 frames of 80 x 80, then it ends
  kLoop = 2,    // the strike's frames over and over; it never ends by itself
};

class TTAL_CooperateLight {
 public:
  static constexpr uint32_t kFrameMs = 50;

  // Loads the type's strip, colour-keyed on black, and plays it on a fresh frame watch. The
  // frame index stays as it was, so a light started again goes on from its frame.
  void Start(LightType type);
  // Takes the current frame's rectangle; the frame index grows by one each time the watch has
  // passed 50 ms.
  void StepFrame();
  // While playing: steps, then adds the frame onto the frame picture with its top-left corner at
  // (x, y). True when the light has shown its last frame and plays no more.
  bool Draw();

  std::unique_ptr<Twb_Mem8bit> picture;  // no pixels when its archive lacks the strip
  FrameWatch frameWatch;
  uint8_t frame = 0;
  Rect source;
  bool playing = false;
  // Where the light is drawn; the skill shows move it to the point they aim at.
  int32_t x = 0, y = 0;
  LightType type = LightType::kStrike;
};

inline Global<TTAL_CooperateLight> CooperateLight;

// A battle message names a player fighter for a joint attack: a light is made and started as
// a strike, unless one is shown already.
void StartMessageLight();
// The battle screen draws a fighter marked for a joint attack at (x, y): the light (made when
// there is none) starts as a joint light at (x - 40, y - 100). The caller clears the mark.
void StartFighterLight(int32_t fighterX, int32_t fighterY);
// The scene drawing in battle mode, after the battle: draws the light when there is one and
// frees it once it has ended.
void DrawCooperateLight();
// A skill show's additive page aims a playing light at its light point.
void AimPlayingLight(int32_t x, int32_t y);
