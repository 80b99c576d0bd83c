/*
 * Plays one strip of light frames at a time. Start loads the strip and sets it playing; each Draw
 * steps the frame, adds it onto the frame picture and reports the end of a strip that does not
 * loop, upon which DrawCooperateLight frees the light.
 */
#include "world/skills/cooperate_light.h"

#include <array>

#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "world/scene/archive_pictures.h"

namespace {

struct LightStrip {
  const char* archive;
  const char* entry;
  int32_t size;    // a frame is size x size pixels
  uint8_t frames;  // frame indices 0 .. frames - 1
  bool loops;
};

// StripOf indexes this table by the value of LightType, so the rows must keep the order of the
// enum.
constexpr std::array<LightStrip, 3> kStrips = {{
    {"pic\\KongFu6.mrg", "383", 180, 17, false},
    {"pic\\KongFu7.mrg", "399", 80, 8, false},
    {"pic\\KongFu6.mrg", "383", 180, 17, true},
}};

const LightStrip& StripOf(LightType type) {
  return kStrips[size_t(type)];
}

}  // namespace

void TTAL_CooperateLight::Start(LightType lightType) {
  const LightStrip& strip = StripOf(lightType);
  picture = std::make_unique<Twb_Mem8bit>();
  LoadKeyedPicture(OpenOptionalArchive(strip.archive).get(), strip.entry, *picture);
  type = lightType;
  playing = true;
  frameWatch = FrameWatch{};
}

void TTAL_CooperateLight::StepFrame() {
  frameWatch.Start();
  const int32_t size = StripOf(type).size;
  // Frame 2 of a 180-pixel strip covers rows 360 to 540.
  source = Rect{0, frame * size, size, frame * size + size};
  // The index grows after the rectangle is taken, so this call still draws the old frame.
  if (frameWatch.Passed(kFrameMs)) ++frame;
}

bool TTAL_CooperateLight::Draw() {
  if (!playing) return false;
  StepFrame();
  if (FramePic && picture) FramePic->DrawAdditiveRectTo(x, y, *picture, source, 1);
  const LightStrip& strip = StripOf(type);
  // A light started again as a shorter type may already stand past that type's last frame.
  if (frame < strip.frames) return false;
  // Start keeps the frame index, so it has to be reset here.
  frame = 0;
  if (strip.loops) return false;
  playing = false;
  return true;
}

void StartMessageLight() {
  if (CooperateLight) return;
  CooperateLight.Create().Start(LightType::kStrike);
}

void StartFighterLight(int32_t fighterX, int32_t fighterY) {
  TTAL_CooperateLight& light = CooperateLight ? *CooperateLight : CooperateLight.Create();
  light.Start(LightType::kJoint);
  // The 80-pixel frame is centred on the fighter: from x - 40 to x + 40.
  light.x = fighterX - 40;
  light.y = fighterY - 100;
}

void DrawCooperateLight() {
  if (CooperateLight && CooperateLight->Draw()) CooperateLight.Free();
}

void AimPlayingLight(int32_t x, int32_t y) {
  if (!CooperateLight || !CooperateLight->playing) return;
  CooperateLight->x = x;
  CooperateLight->y = y;
}
