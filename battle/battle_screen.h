// The battle screen, which lives for the whole run, and the battle state, which exists only while
// a battle runs; the input root and the menu (BattleHandle, BattleMenu), which live from one
// surface initialisation to the next surface loss, are the widget kit's. Stand-ins until the
// battle subsystem is built: they keep what the shell gives them and fight no battle.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/globals.h"
#include "ui/battle_input.h"
#include "ui/battle_talk_panel.h"

class TLUMEK {
 public:
  void SetDataFolder(const std::string& folder) { DataFolder = folder; }
  void LoadRandomTable() {}
  void LoadPictures() { PicturesLoaded = true; }
  void ReleasePictures() { PicturesLoaded = false; }
  // The battle status panel's per-frame work and the battle screen's drawing.
  void HudTick() {}
  void DrawScreen() {}
  // One battle step without drawing.
  void Step() {}

  std::string DataFolder;
  bool PicturesLoaded = false;
};

// A stopwatch of the battle: started at a millisecond time for a duration in seconds.
struct BattleStopwatch {
  uint32_t StartTime = 0;
  int32_t Duration = 0;
  bool Running = false;
};

// A fighter record, as far as the handlers write it.
struct Human {
  uint8_t InUse = 0;  // 0: free slot
  int32_t ManId = 0;
  std::string Name;  // at most 20 bytes
  BattleStopwatch SchoolSkillTimer;
};

class TLUMEK_Fight {
 public:
  static constexpr int32_t kPlayerSlots = 250;

  void InitCommandTable() {}

  uint8_t Speed = 0;
  double SpeedValue = 0;  // the speed byte's fractional companion
  bool ActivationReturned = false;
  // Set by the own role's attribute setters: the display shows the role's values again.
  uint8_t RoleValuesChanged = 0;

  // Player 0 is the own fighter; PlayerCount is the highest used index plus one.
  std::array<Human, kPlayerSlots> Players{};
  uint8_t PlayerCount = 0;
  // The own school-skill qi (the commands that need it test it against 50) and the automatic
  // qi gathering.
  uint8_t SchoolQi = 0;
  uint8_t AutoQiGathering = 0;
};

inline Global<TLUMEK> BattleScreen;
inline Global<TLUMEK_Fight> BattleState;
