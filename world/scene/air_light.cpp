/*
 * Keeps sky lanterns in a slot array and moves, draws and frees them against the game clock.
 * AddLantern builds one in a slot; UpdateAll then steps each lantern, draws its figure and glow,
 * and frees it once its life is over. Ground pictures and labels are separate passes that rely on
 * what the last update stored, the chosen ground picture and the screen position, so an update has
 * to come first. Drawing also requires the own man to be on the lantern's map.
 */
#include "world/scene/air_light.h"

#include <cstdint>
#include <string>

#include "base/globals.h"
#include "base/now_time.h"
#include "gfx/pixel_routines.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/sprites/mainrole.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/shell_port.h"
#include "world/men/man_manager.h"
#include "world/scene/map/map_text.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kSkyLanternOption = 13;
constexpr int32_t kLanternFrames = 7;
constexpr int32_t kLanternLabelLineHeight = 18, kLanternLabelWidth = 128;
constexpr uint32_t kLanternFrameMs = 160;
// The three lantern figures by kind, and the pictures below them by how high they have risen.
constexpr uint16_t kLanternKinds[3] = {40497, 40498, 40499};
constexpr int32_t kLanternFigures[3] = {42006, 42005, 42004};
constexpr int32_t kGroundLow = 66002, kGroundMiddle = 66003, kGroundHigh = 66004;

uint8_t LanternMode() {
  return SceneCtrl ? SceneCtrl->sceneMode : 0;
}
// Scene modes in which lanterns are drawn and take the 160 ms frame time.
bool WithMen(uint8_t mode) {
  return mode == 0 || mode == 1 || mode == 6 || mode == 8;
}

bool OnOwnMap(uint16_t map) {
  const Twb_Man* own = GetOwnMan();
  return own && own->map == map;
}

// The start of a label of `bytes` bytes (counted up to `cap`) centred in a box of `box` pixels.
int32_t LabelStart(int32_t left, size_t bytes, int32_t box, size_t cap) {
  // A byte counts as 6 pixels: 4 bytes in a box of 48 start 12 pixels in. With cap 8 a longer text
  // starts at the left edge instead of further left.
  return left + (box - 6 * int32_t(bytes < cap ? bytes : cap)) / 2;
}

}  // namespace

bool SkyLanternsShown() {
  return Reach<ShellPort>().RoleOption(kSkyLanternOption) != 0;
}

void Tvwo_AirLight::Reset() {
  Alive = 0;
  Caption.clear();
  Phase = 1;
  Action = 1;
  Facing = 0;
  Frame = 0;
  StartTime = HoverStart = FrameTime = 0;
  FrameInterval = 80;
  LifeTime = kLifeElsewhere;
  HoverTime = 10000;
  Picture = 0;
  ScreenX = ScreenY = 0;
  RiseLimit = 250;
}

void Tvwo_AirLight::Init(uint16_t kind, uint16_t mapId, int32_t y, int32_t x, uint32_t startTime,
                         uint16_t playerNameColour, const std::string& playerName,
                         uint16_t captionColour, const std::string& caption) {
  X = x;
  Y = y;
  MapId = mapId;
  Alive = 1;
  PlayerName = playerName;
  PlayerNameColour = playerNameColour;
  Caption = caption;
  CaptionColour = captionColour;
  Phase = 1;
  Action = 1;
  Facing = 0;
  Frame = 0;
  StartTime = startTime;
  FrameTime = wb_NowTime;
  HoverStart = 0;
  HoverTime = 10000;
  const uint8_t mode = LanternMode();
  // In other modes the life of 60000 and the interval of 80 from Reset stay.
  if (WithMen(mode)) {
    LifeTime = mode == 0 ? kLifeOnNormalMap : kLifeElsewhere;
    FrameInterval = kLanternFrameMs;
  }
  for (size_t i = 0; i < 3; ++i)
    if (kind == kLanternKinds[i]) Picture = kLanternFigures[i];
  GroundOffset = 90;
  RiseLimit = 250;
  GlowKind = 1;
}

void Tvwo_AirLight::Update(int32_t viewX, int32_t viewY) {
  if (!Alive) return;
  const uint32_t now = wb_NowTime;
  if (Phase == 1) {
    // Rise grows per call, not by time. The limit of 250 is passed at 251, and Rise stays there
    // while hovering.
    if (++Rise > RiseLimit) {
      Phase = 2;
      HoverStart = now;
    }
  } else if (Phase == 2) {
    // The subtraction is unsigned, so it survives a wrap of the clock; widening it keeps the
    // comparison with the signed limit correct.
    if (int64_t(now - HoverStart) > HoverTime) Phase = 3;
  } else {
    ++Rise;
  }
  // The middle picture covers 150 to 251 and so lasts through hovering; the first step of phase 3
  // makes Rise 252 and brings the high one.
  GroundPicture = Rise < 150 ? kGroundLow : Rise <= 251 ? kGroundMiddle : kGroundHigh;
  ScreenX = X - viewX;
  ScreenY = Y - viewY - Rise;
  GroundX = X - viewX;
  GroundY = Y - viewY + GroundOffset;
  GlowX = ScreenX;
  GlowY = ScreenY - (Picture == 42005 ? 86 : 70);
  // The option skips only the drawing; movement, ageing and animation go on, so a lantern is in
  // the right place when it is switched on again.
  if (SkyLanternsShown()) {
    DrawFigure();
    DrawGlow(GlowKind, GlowX, GlowY);
  }
  // Tested after drawing, so the figure is still drawn on the step that ends its life.
  if (int64_t(now - StartTime) > LifeTime) {
    Alive = 0;
    return;
  }
  if (int64_t(now - FrameTime) > FrameInterval) {
    // At most one frame per call: after a long pause the animation goes on from here without
    // catching up.
    Frame = uint8_t((Frame + 1) % kLanternFrames);
    FrameTime = now;
  }
}

void Tvwo_AirLight::DrawFigure() {
  if (!OnOwnMap(MapId) || !MainRole || !FramePic) return;
  const uint8_t mode = LanternMode();
  // Mode 0 has its own draw call; modes outside WithMen draw no figure.
  if (mode == 0) {
    MainRole->DrawSpritePart2(ScreenX, ScreenY, this, Picture, Action, Facing, Frame, *FramePic, 0,
                              0, 1, 1, 0, 0);
  } else if (WithMen(mode)) {
    MainRole->DrawSpritePart(ScreenX, ScreenY, this, Picture, Action, Facing, Frame, *FramePic, 0,
                             0, 1, 1, 0, 0);
  }
}

void Tvwo_AirLight::DrawGlow(uint8_t glowKind, int32_t x, int32_t y) {
  if (!OnOwnMap(MapId) || glowKind < 1 || glowKind > kMaskKinds || !MaskPics || !MaskLayerPic)
    return;
  // Alternates two masks with the figure's frame. As there are 7 frames, frames 6 and 0 both take
  // mask 0.
  const Twb_PlainPic& glow = MaskPic(glowKind, Frame % 2);
  LightLayer& layer = *MaskLayerPic;
  const auto clipped =
      ClipBlit(layer.Width, layer.Height, glow.Width, glow.Height, x - glow.Width / 2,
               y - glow.Height / 2, Rect{0, 0, glow.Width, glow.Height});
  if (!clipped || !glow.Pixels || !layer.Pixels) return;
  MmxBlitMax(glow.Pixels, layer.Pixels, clipped->source, clipped->x, clipped->y, glow.Pitch,
             layer.Pitch);
  // Marks the clipped rows rather than the glow's full height, which may reach past the layer.
  layer.MarkLit(clipped->y, clipped->y + clipped->source.Height());
}

// The position is worked out anew for this view, but the picture is the one Update chose. The
// option is not tested here or in DrawLabels; a caller that honours it asks SkyLanternsShown.
void Tvwo_AirLight::DrawGroundPicture(int32_t viewX, int32_t viewY) {
  GroundX = X - viewX;
  GroundY = Y - viewY + GroundOffset;
  if (!OnOwnMap(MapId) || !MainRole || !FramePic) return;
  MainRole->DrawSpritePart(GroundX, GroundY, this, GroundPicture, Action, Facing, Frame, *FramePic,
                           0, 0, 1, 1, 0, 0);
}

void Tvwo_AirLight::DrawLabels() {
  if (!Alive || !OnOwnMap(MapId)) return;
  const bool normalMap = LanternMode() == 0;
  if (!Caption.empty()) {
    int32_t d = 0;
    if (normalMap) {
      d = Picture == 42004 ? -100 : Picture == 42005 ? -113 : -108;
    } else {
      d = Picture == 42005 || Picture == 42006 ? -128 : -118;
    }
    // The offset from the figure's position depends on the picture, and for the caption on the
    // scene mode too.
    DrawMapText(LabelStart(ScreenX - 30, Caption.size(), 48, 8), ScreenY + d, CaptionColour,
                kLanternLabelWidth, kLanternLabelLineHeight, Caption);
  }
  if (!PlayerName.empty()) {
    const int32_t d = Picture == 42005 || Picture == 42006 ? -23 : -33;
    DrawMapText(LabelStart(ScreenX - 35, PlayerName.size(), 60, 10), ScreenY + d, PlayerNameColour,
                kLanternLabelWidth, kLanternLabelLineHeight, PlayerName);
  }
}

void Tvwo_AirLightManager::AddLantern(const std::string& playerName, uint16_t kind,
                                      const std::string& caption, int32_t y, int32_t x,
                                      uint32_t startTime, uint16_t mapId) {
  int32_t slot = 0;
  while (slot <= Used && slot < kSlots && Items[size_t(slot)]) ++slot;
  // Slot Used stays empty until Used reaches 1999, so slot 0 is overwritten only when all 2000
  // slots are full.
  if (slot > Used || slot >= kSlots) slot = 0;
  auto& lantern = Items[size_t(slot)];
  lantern = std::make_unique<Tvwo_AirLight>();
  lantern->Init(kind, mapId, y, x, startTime, 0xFFE0, playerName, 0xF800, caption);
  if (slot == Used && Used < kSlots - 1) ++Used;
}

void Tvwo_AirLightManager::UpdateAll(int32_t viewX, int32_t viewY) {
  for (int32_t i = 0; i <= Used && i < kSlots; ++i) {
    auto& lantern = Items[size_t(i)];
    if (!lantern) continue;
    lantern->Update(viewX, viewY);
    // Leaves a gap that AddLantern fills again; Used never shrinks, so each pass has to skip empty
    // slots.
    if (!lantern->Alive) lantern.reset();
  }
}

void Tvwo_AirLightManager::DrawGroundPictures(int32_t viewX, int32_t viewY) {
  for (int32_t i = 0; i <= Used && i < kSlots; ++i)
    if (Items[size_t(i)]) Items[size_t(i)]->DrawGroundPicture(viewX, viewY);
}

void Tvwo_AirLightManager::DrawLabels() {
  for (int32_t i = 0; i <= Used && i < kSlots; ++i)
    if (Items[size_t(i)]) Items[size_t(i)]->DrawLabels();
}
