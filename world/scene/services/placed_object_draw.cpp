// The placed objects' look: their animation step, their pictures in the map's depth order, the
// second pass (a castle's rising value and closing effect, the wish tree's lights), the label of
// the hovered object and the glow of campfires and a lit wish tree.
#include <algorithm>
#include <string>

#include "base/port.h"
#include "gfx/back_surface.h"
#include "gfx/mouse_over.h"
#include "gfx/pixel_routines.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_tpu_chin.h"
#include "ui/ports/housing_port.h"
#include "ui/wb_cursor.h"
#include "world/men/man_manager.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/map/map_text.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/services/placed_objects.h"

namespace {

namespace K = PlacedKind;
namespace P = PlacedPictures;

constexpr uint32_t kCastleStepMs = 80, kSecondMs = 1000;
constexpr uint8_t kClosingEnd = 22;
constexpr uint8_t kRiseEnd = 40;
// The wish tree's popValue goes up by one about every second, so 300 is reached some five minutes
// after 0. From then on its ticking, its glow and its lights all stop.
constexpr int16_t kUnlitFrom = 300;
constexpr uint8_t kNoFire = 255;

// Texts of this kind's labels: line height 20, wrap width 200.
constexpr int32_t kDrawLabelWidth = 200, kDrawLabelLine = 20;
constexpr uint16_t kDrawYellow = 0xFFE0, kDrawCyan = 0x07FF, kDrawGreen = 0x07E0, kDrawRed = 0xF800,
                   kDrawMagenta = 0xF81F;
constexpr int32_t kDrawFireCursor = 52, kDrawFireHoverCursor = 51;

// The screen areas the direct blends are clipped to: the additive one stops above the bar.
constexpr int32_t kDrawScreenW = 800, kDrawAdditiveH = 490, kDrawScreenH = 600;

// The fishing frame's picture by frame A.
constexpr int32_t kFishPicture[5] = {0, 1, 2, 0, 1};

// Periods 0 to 2, 10 and 11 are dark, 3 to 9 are not. Without a scene the period reads as 0 and so
// counts as dark.
bool DarkPeriod() {
  const uint8_t period = SceneCtrl ? SceneCtrl->gameHour : 0;
  return period < 3 || period == 10 || period == 11;
}

// A void pointer forgets its type, and the address of a base can differ from that of the whole
// object. The step through MapDrawable fixes which address is handed out, so it must be cast back
// to that same type.
void* Owner(PlacedObject& o) {
  return static_cast<MapDrawable*>(&o);
}

// The rectangle of the picture onto the back surface at the screen point within the area,
// added per channel (key skipped) or copied (keyed when asked and the picture is keyed).
void BlendOntoScreen(const Twb_Mem8bit& picture, int32_t x, int32_t y, const Rect& source,
                     bool additive, bool keyed) {
  // A surface that is already locked is left alone, because this function takes and releases its
  // own lock. The early returns all stand before Lock, so every Lock meets the Unlock at the end.
  if (!BackSurface || !picture.Pixels || BackSurface->Locked()) return;
  const int32_t areaH = additive ? kDrawAdditiveH : kDrawScreenH;
  const auto clipped =
      ClipBlit(std::min(kDrawScreenW, BackSurface->Width()), std::min(areaH, BackSurface->Height()),
               picture.Width, picture.Height, x, y, source);
  if (!clipped) return;
  const platform::LockedPixels screen = BackSurface->Lock();
  if (additive) {
    MmxBlitAdditiveKeyed(picture.Pixels, screen.pixels, clipped->source, clipped->x, clipped->y,
                         picture.ColorKey, picture.Pitch, screen.pitch);
  } else if (keyed && picture.KeyFlag) {
    MmxBlitKeyed(picture.Pixels, screen.pixels, clipped->source, clipped->x, clipped->y,
                 picture.ColorKey, picture.Pitch, screen.pitch);
  } else {
    const Rect& r = clipped->source;
    for (int32_t row = 0; row < r.Height(); ++row) {
      // Pitches count bytes and a pixel takes two, hence the halving: a pitch of 1600 moves on by
      // 800 pixels per row.
      const uint16_t* from = picture.Pixels + (r.top + row) * (picture.Pitch / 2) + r.left;
      uint16_t* to = screen.pixels + (clipped->y + row) * (screen.pitch / 2) + clipped->x;
      std::copy(from, from + r.Width(), to);
    }
  }
  BackSurface->Unlock();
}

Rect Whole(const Twb_Mem8bit& picture) {
  return Rect{0, 0, picture.Width, picture.Height};
}

}  // namespace

bool PlacedObject::Tick(TVorn_ItemNpcManager& registry, uint32_t now) {
  // Unsigned subtraction stays right when the clock wraps: now 5 with frameTime 0xFFFFFFFB gives
  // 10.
  const uint32_t elapsed = now - frameTime;
  switch (kind) {
    case K::kCampfire:
      if (elapsed > frameInterval) {
        frameA = uint16_t((frameA + 1) % 4);
        frameB = uint16_t((frameB + 1) % 6);
        frameTime = now;
      }
      // Set on every call, not just on a new frame, so a changed value takes effect at once. Frame
      // 3 covers columns 288 to 384. With value 0 the picture is 96 high, otherwise 48, and Draw
      // then places it 48 lower so that the bottom edge stays at the same height.
      rectA = Rect{96 * frameA, 0, 96 * frameA + 96, value == 0 ? 96 : 48};
      rectB = Rect{144 * frameB, 0, 144 * frameB + 144, 144};
      return false;
    case K::kWishTree:
      if (popValue >= kUnlitFrom) return false;
      if (elapsed > frameInterval) {
        frameTime = now;
        // Frame A alternates between 0 and 1, and the light pattern moves on only when it wraps,
        // thus on every second step. At an interval of 40 a running chase advances about every 80
        // ms; once it is over, a new pattern is made and the interval becomes 150.
        if (++frameA >= 2) {
          frameA = 0;
          if (registry.ChaseRunning()) {
            registry.StepLightChase();
            frameInterval = 40;
          } else {
            registry.NewLightPattern();
            frameInterval = 150;
          }
        }
      }
      if (now - secondTime > kSecondMs) {
        ++popValue;
        secondTime = now;
      }
      return false;
    case K::kSandCastle:
      if (elapsed <= kCastleStepMs) return false;
      frameTime = now;
      if (closing) {
        frameA = uint16_t((frameA + 1) % 13);
        // The step count, not the picture, ends the closing: the 13 frames wrap around while
        // frameCountB runs up to 22. This is the one place where Tick returns true.
        if (++frameCountB >= kClosingEnd) {
          closing = false;
          return true;
        }
        rectA = Rect{0, 150 * frameA, 150, 150 * frameA + 150};
      }
      // The shown number climbs one step per tick through 40; the next step clears both fields and
      // with them the number. A rise of 255 is left as it is, and popValue stays with it.
      if (popValue != 0 && rise < 255 && ++rise > kRiseEnd) {
        rise = 0;
        popValue = 0;
      }
      return false;
    case K::kWorkArea:
      if (elapsed > frameInterval) {
        frameA = uint16_t((frameA + 1) % 5);
        frameTime = now;
      }
      return false;
    default:
      return false;
  }
}

void PlacedObject::Draw(int32_t viewX, int32_t viewY) {
  if (!ItemNpcManager || !FramePic) return;
  const TVorn_ItemNpcManager& r = *ItemNpcManager;
  Twb_PlainPic& frame = *FramePic;
  const int32_t sx = x - viewX, sy = y - viewY;
  const auto whole = [&](int32_t slot, int32_t px, int32_t py) {
    const Twb_Mem8bit& pic = r.Picture(slot);
    if (pic.Pixels) frame.DrawHitTo(Owner(*this), MouseX, MouseY, px, py, pic, 1);
  };
  const auto part = [&](int32_t slot, int32_t px, int32_t py, const Rect& source) {
    const Twb_Mem8bit& pic = r.Picture(slot);
    if (pic.Pixels) frame.DrawHitRectTo(Owner(*this), MouseX, MouseY, px, py, pic, source, 1);
  };
  switch (kind) {
    case K::kCampfire:
      // The grill is drawn after the fire and so lies over it. The glow needs both a value of at
      // most 2 and a dark period, and takes its size from stage.
      if (value <= 2) {
        part(P::kFire + value, sx, value == 0 ? sy : sy + 48, rectA);
        if (DarkPeriod()) DrawGlow(stage, sx + 45, sy + 60);
      }
      if (subKind >= 1 && subKind <= 5) part(P::kGrill + subKind - 1, sx - 20, sy - 30, rectB);
      return;
    case K::kWishTree:
      whole(P::kTree, sx, sy);
      if (popValue < kUnlitFrom) DrawGlow(3, sx + 105, sy + 310);
      whole(P::kSnowman + 4, sx - 80, sy + 210);
      whole(P::kSnowman + 3, sx + 160, sy + 210);
      return;
    // Each subKind owns six picture slots. SubKind 2 at stage 4 gives 6 + 2 = 8 past the first
    // castle picture; values outside 1 to 3 or 1 to 6 draw nothing.
    case K::kSandCastle:
      // Stages 1 and 2 share the first picture; the sixth is never shown.
      if (subKind >= 1 && subKind <= 3 && stage >= 1 && stage <= 6)
        whole(P::kCastle + (subKind - 1) * 6 + (stage == 1 ? 0 : stage - 2), sx, sy);
      return;
    case K::kWorkArea: {
      namespace T = WorkAreaType;
      if (value == T::kLogging) {
        if (subKind >= 1 && subKind <= 6) whole(P::kLogTree + subKind - 1, sx, sy);
        return;
      }
      // The other kinds of work show their picture at three points, the object's own and two
      // offsets taken from its blocker layout; logging has returned by now with a single tree.
      const BlockerOffsets& d = r.Offsets(blockerLayout);
      const int32_t points[3][2] = {{sx, sy}, {sx + d.dx2, sy + d.dy2}, {sx + d.dx3, sy + d.dy3}};
      for (const auto& [px, py] : points) {
        if (value == T::kFishing) {
          // The picture and the row both follow frame A: frame 4 takes picture 1 and its rows 384
          // to 480.
          part(P::kFish + kFishPicture[frameA % 5], px, py,
               Rect{0, 96 * frameA, 48, 96 * frameA + 96});
        } else if (value == T::kMining && subKind >= 1 && subKind <= 3) {
          part(P::kMine + subKind - 1, px, py, Rect{0, 48 * frameA, 96, 48 * frameA + 48});
        } else if (value == T::kFarming && subKind >= 1 && subKind <= 3) {
          whole(P::kSeed + subKind - 1, px, py);
        }
      }
      return;
    }
    case K::kStall:
      Reach<HousingPort>().DrawPlacedStall(r.SlotOf(this), viewX, viewY);
      return;
    default:
      return;
  }
}

void PlacedObject::DrawTexts(int32_t viewX, int32_t viewY) {
  if (!ItemNpcManager) return;
  const TVorn_ItemNpcManager& r = *ItemNpcManager;
  const int32_t sx = x - viewX, sy = y - viewY;
  if (kind == K::kWishTree && popValue < kUnlitFrom) {
    // Light 1 blinks with frame A; the others show while the list holds them.
    if (frameA != 0) {
      const Twb_Mem8bit& first = r.Picture(P::kLight);
      BlendOntoScreen(first, sx + r.LightX(1), sy + r.LightY(1), Whole(first), true, true);
    }
    for (int32_t n = 2; n <= TVorn_ItemNpcManager::kLights; ++n) {
      if (!r.LightShown(n)) continue;
      const Twb_Mem8bit& light = r.Picture(P::kLight + n - 1);
      BlendOntoScreen(light, sx + r.LightX(n), sy + r.LightY(n), Whole(light), false, true);
    }
  } else if (kind == K::kSandCastle) {
    if (popValue != 0 && TextRenderer && BackSurface) {
      // A growing rise lowers the y value, so the number floats upwards: rise 10 puts it at sy +
      // 60. From 20 on it is large and cyan, from 1 to 19 green, and a negative one is red with
      // the minus sign coming from to_string.
      const int32_t tx = sx + 57, ty = sy - rise + 70;
      const std::string number = std::to_string(popValue);
      if (popValue >= 20) {
        TextRenderer->DrawTextLarge(tx, ty, 0, kDrawCyan, 0, kDrawLabelWidth, kDrawLabelLine,
                                    "+" + number, *BackSurface, 1);
      } else {
        DrawMapText(tx, ty, popValue > 0 ? kDrawGreen : kDrawRed, kDrawLabelWidth, kDrawLabelLine,
                    popValue > 0 ? "+" + number : number);
      }
    }
    // Three layers are added on top of each other with the same rectA, the one Tick sets while
    // closing, so their frames stay in step.
    if (closing) {
      for (int32_t layer = 0; layer < 3; ++layer)
        BlendOntoScreen(r.Picture(P::kCastleEffect + layer), sx + 80, sy + 40, rectA, true, true);
    }
  } else if (kind == K::kStall) {
    Reach<HousingPort>().DrawPlacedStallMessages(r.SlotOf(this), viewX, viewY);
  }
}

void PlacedObject::DrawName() {
  if (!MapCtrl) return;
  const int32_t sx = x - MapCtrl->ViewX, sy = y - MapCtrl->ViewY;
  const auto label = [](int32_t lx, int32_t ly, uint16_t colour, const std::string& text) {
    DrawMapText(lx, ly, colour, kDrawLabelWidth, kDrawLabelLine, text);
  };
  switch (kind) {
    case K::kCampfire:
      // Only the hover cursor 51 is switched to 52; another cursor kind is left untouched.
      if (Cursor && Cursor->Kind == kDrawFireHoverCursor) Cursor->SetCursorKind(kDrawFireCursor);
      return label(sx + 25, sy + 90, kDrawYellow, "营火堆");
    case K::kWishTree:
      return label(sx + 70, sy + 330, kDrawYellow, "圣诞许愿树");
    case K::kSandCastle:
      label(sx + 24, sy + 85, kDrawMagenta, name);
      return label(sx + 24, sy + 105, kDrawYellow, "完成度:" + std::to_string(value) + "%");
    case K::kWorkArea:
      return label(sx + 32, sy + 25, kDrawYellow, name);
    default:
      return;
  }
}

// Only on the own character's map: the mask of the size, its second frame while frame A is
// odd, merged into the light layer by the larger value, centred on the point.
void PlacedObject::DrawGlow(int32_t size, int32_t gx, int32_t gy) const {
  const Twb_Man* own = GetOwnMan();
  if (!own || !SceneCtrl || own->map != SceneCtrl->mapNumber) return;
  // For a campfire the size is its stage, so a stage of 0 or one above kMaskKinds simply gives no
  // glow.
  if (size < 1 || size > kMaskKinds || !MaskPics || !MaskLayerPic) return;
  const Twb_PlainPic& glow = MaskPic(size, frameA % 2);
  LightLayer& layer = *MaskLayerPic;
  // Half the mask's size is taken off the point to centre it: a mask 200 wide at gx 145 starts at
  // 45, and the clipping cuts what falls outside.
  const auto clipped = ClipBlit(
      std::min(layer.Width, kDrawScreenW), std::min(layer.Height, kDrawScreenH), glow.Width,
      glow.Height, gx - glow.Width / 2, gy - glow.Height / 2, Rect{0, 0, glow.Width, glow.Height});
  if (!clipped || !glow.Pixels || !layer.Pixels) return;
  // Taking the larger value keeps overlapping glows from adding up, so two fires side by side are
  // no brighter than the stronger one.
  MmxBlitMax(glow.Pixels, layer.Pixels, clipped->source, clipped->x, clipped->y, glow.Pitch,
             layer.Pitch);
  // Marks the rows left after clipping, not the full height of the mask.
  layer.MarkLit(clipped->y, clipped->y + clipped->source.Height());
}
