// The in-game scene controller: the hub that owns the world managers and knows the kind of
// the scene being shown.
#pragma once

#include <cstdint>

#include "base/globals.h"

class Twb_SceneCtrl {
 public:
  // Stand-ins until the scene subsystem is built: the world, its tick and the scene drawing do
  // nothing, so the game stage can be entered and left.
  void CreateWorld() {}
  void FreeWorld() {}
  void Tick() {}
  void DrawScene() {}
  void DrawOverlays() {}

  uint8_t sceneKind = 0;
  // Added to every pixel when the scene is copied to the screen.
  uint16_t tintColour = 0;
  int32_t sceneMode = 0;  // 0 normal map, 1 scene map, 2 battle, 3 mini-game ... 12
  uint16_t map = 0;       // the current map number
  uint8_t hour = 0;       // the game clock's hour, 0 .. 11
  uint8_t weatherOn = 0;  // weather switched on for the player by the server
  // Set while a battle holds the weather: 1 weather was on, 2 it was off; 0 none.
  uint8_t battleWeatherState = 0;
  bool lightning = false;
  // The NPC manager's slot of the first NPC of the running scripted effect; -1 none.
  int32_t eventNpcSlot = -1;
};

inline Global<Twb_SceneCtrl> SceneCtrl;
