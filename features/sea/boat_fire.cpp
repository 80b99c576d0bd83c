/*
 * Animates a fire on a ship and the glow it throws. Create picks the look for one of two kinds and
 * loads its flame strip; each Draw then advances the flame frame and the glow flicker on separate
 * clocks, adds the flames to the frame picture and blends the glow into the light layer. Timing
 * moves on only in Draw, so a hidden fire stands still.
 */
#include "features/sea/boat_fire.h"

#include "features/sea/frame_time.h"
#include "gfx/pixel_routines.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_pic.h"
#include "world/scene/archive_pictures.h"

namespace {

struct BoatFireLook {
  const char* entry;
  uint16_t width, height;
  uint8_t firstFrame, lastFrame;
};
constexpr BoatFireLook kBoatFireLooks[2] = {{"Ammu02", 230, 210, 4, 12},
                                            {"Ammu03", 250, 210, 8, 16}};

constexpr uint32_t kBoatFireFrameMs = 100, kBoatFireFlickerMs = 250;
// The glow sits below the flames and shows at most this part of its picture.
constexpr int32_t kBoatGlowDrop = 50, kBoatGlowWidth = 270, kBoatGlowHeight = 224;

const BoatFireLook& BoatFireLookOf(uint8_t kind) {
  // The kind must be 1 or 2, as Create makes sure; 0 would read before the table.
  return kBoatFireLooks[kind - 1];
}

}  // namespace

std::unique_ptr<TVorn_BoatFire> TVorn_BoatFire::Create(uint8_t kind, Twb_MrgFile* shipArchive,
                                                       std::array<const Twb_PlainPic*, 2> glow) {
  if (kind != 1 && kind != 2) return nullptr;
  const BoatFireLook& look = BoatFireLookOf(kind);
  std::unique_ptr<TVorn_BoatFire> fire(new TVorn_BoatFire);
  fire->kind = kind;
  fire->frameWidth = look.width;
  fire->frameHeight = look.height;
  fire->frame = look.firstFrame;
  fire->lastFrame = look.lastFrame;
  fire->picture = std::make_unique<Twb_Mem8bit>();
  LoadKeyedPicture(shipArchive, look.entry, *fire->picture);
  // The glow pictures are borrowed, so their owner must outlive the fire; either may be null,
  // which leaves out the glow on that flicker.
  fire->glow_ = glow;
  return fire;
}

TVorn_BoatFire::~TVorn_BoatFire() = default;

void TVorn_BoatFire::Draw(int32_t viewX, int32_t viewY) {
  if (hidden) return;
  const uint32_t now = FrameTimeMs();
  if (now - frameTime > kBoatFireFrameMs) {
    // Kind 1 runs through frames 4 to 12 and then returns to 4, not to 0.
    frame = frame + 1 > lastFrame ? BoatFireLookOf(kind).firstFrame : frame + 1;
    frameTime = now;
  }
  if (now - flickerTime > kBoatFireFlickerMs) {
    // Switches between 0 and 1, the index into the two glow pictures.
    flicker = 1 - flicker;
    flickerTime = now;
  }
  const int32_t screenX = x - viewX, screenY = y - viewY;
  if (FramePic && FramePic->Pixels) {
    // The frames are stacked in one tall picture: frame 4 at height 210 covers rows 840 to 1050.
    const int32_t top = int32_t(frameHeight) * frame;
    FramePic->DrawAdditiveRectTo(screenX, screenY, *picture,
                                 Rect{0, top, frameWidth, top + frameHeight}, 1);
  }
  DrawGlow(screenX, screenY + kBoatGlowDrop);
}

void TVorn_BoatFire::DrawGlow(int32_t screenX, int32_t screenY) const {
  const Twb_PlainPic* glow = glow_[flicker];
  if (!glow || !glow->Pixels || !MaskLayerPic || !MaskLayerPic->Pixels) return;
  LightLayer& layer = *MaskLayerPic;
  const auto clipped = ClipBlit(layer.Width, layer.Height, glow->Width, glow->Height, screenX,
                                screenY, Rect{0, 0, kBoatGlowWidth, kBoatGlowHeight});
  if (!clipped) return;
  MmxBlitMax(glow->Pixels, layer.Pixels, clipped->source, clipped->x, clipped->y, glow->Pitch,
             layer.Pitch);
  // The marked rows are the clipped ones that were written, so they stay inside the layer.
  layer.MarkLit(clipped->y, clipped->y + clipped->source.Height());
}
