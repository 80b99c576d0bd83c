// Sky lanterns: short-lived objects the server announces at a place of a map. A lantern rises a
// pixel a frame from its place, hovers, rises away and vanishes when its life is over, with a
// glow in the scene's light layer, a picture on the ground below it and two labels. Lanterns of
// other maps age like the others but are not drawn; with the sky-lantern option off nothing of
// them is drawn.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "base/globals.h"

class Tvwo_AirLight {
 public:
  static constexpr int32_t kLifeOnNormalMap = 50000, kLifeElsewhere = 60000;

  Tvwo_AirLight() { Reset(); }
  void Reset();
  // Kinds 40497, 40498 and 40499 are the three lantern figures; another kind has picture 0.
  void Init(uint16_t kind, uint16_t mapId, int32_t y, int32_t x, uint32_t startTime,
            uint16_t playerNameColour, const std::string& playerName, uint16_t captionColour,
            const std::string& caption);
  // One step per drawn frame: rise, hover, rise away; the picture below, the figure and its
  // glow; the end of its life; the animation.
  void Update(int32_t viewX, int32_t viewY);
  void DrawFigure();
  void DrawGlow(uint8_t glowKind, int32_t x, int32_t y);
  void DrawGroundPicture(int32_t viewX, int32_t viewY);
  void DrawLabels();

  int32_t Rise = 0;
  int32_t GlowX = 0, GlowY = 0;
  int32_t ScreenX = 0, ScreenY = 0;
  int32_t GroundX = 0, GroundY = 0;
  int32_t GroundPicture = 0;
  int32_t X = 0, Y = 0;  // map pixels
  uint8_t Phase = 1;     // 1 rising, 2 hovering, 3 rising away
  uint8_t GlowKind = 1;
  int32_t GroundOffset = 90;
  int32_t RiseLimit = 250;
  int32_t Picture = 0;
  uint16_t MapId = 0;
  uint8_t Alive = 0;
  uint8_t Action = 1;
  uint8_t Frame = 0;
  uint8_t Facing = 0;
  std::string Caption;
  std::string PlayerName;
  uint16_t CaptionColour = 0xF800;
  uint16_t PlayerNameColour = 0xFFE0;
  uint32_t StartTime = 0;
  uint32_t HoverStart = 0;
  int32_t HoverTime = 10000;
  int32_t LifeTime = kLifeElsewhere;
  uint32_t FrameTime = 0;
  int32_t FrameInterval = 80;
};

class Tvwo_AirLightManager {
 public:
  static constexpr int32_t kSlots = 2000;

  // Into the first empty slot of 0 .. Used, else slot 0, whose lantern goes.
  void AddLantern(const std::string& playerName, uint16_t kind, const std::string& caption,
                  int32_t y, int32_t x, uint32_t startTime, uint16_t mapId);
  // Every lantern's step; a lantern whose life is over is freed.
  void UpdateAll(int32_t viewX, int32_t viewY);
  void DrawGroundPictures(int32_t viewX, int32_t viewY);
  void DrawLabels();

  // One past the highest slot filled, at most 1999; the passes run over slots 0 .. Used.
  int32_t Used = 0;
  std::array<std::unique_ptr<Tvwo_AirLight>, kSlots> Items;
};

inline Global<Tvwo_AirLightManager> AirLightManager;

// The per-role settings' sky-lantern option (13): while it is off nothing of a lantern is drawn.
bool SkyLanternsShown();
