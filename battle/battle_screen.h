// The battle screen, which lives for the whole run, and the battle state, which exists only while
// a battle runs; the input root and the menu (BattleHandle, BattleMenu), which live from one
// surface initialisation to the next surface loss, are the widget kit's. Stand-ins until the
// battle subsystem is built: they keep what the shell gives them and fight no battle.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/globals.h"
#include "battle/battle_mines.h"
#include "ui/battle_input.h"
#include "ui/battle_talk_panel.h"
#include "world/battle_fighters.h"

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
  // The battle being entered: its number and kind from the enter-battle message, the running
  // flag, and the fog picture of its kind-14 fog battle.
  uint16_t BattleId = 0;
  uint8_t BattleKind = 0;
  uint8_t Running = 0;
  uint8_t FogActive = 0;
  // What the martial-art creation message keeps for the battle of a creation: its last
  // sub-code, eleven values and nine flags.
  uint8_t CreationSub = 0;
  std::array<int32_t, 11> CreationValues{};
  std::array<uint8_t, 9> CreationFlags{};
};

// Player 0 is the own fighter; PlayerCount is the highest used index plus one.
class TLUMEK_Fight : public BattleFighters {
 public:
  static constexpr int32_t kPlayerSlots = kSlots;

  void InitCommandTable() {}

  uint8_t BattleKind = 0;

  uint8_t Speed = 0;
  double SpeedValue = 0;  // the speed byte's fractional companion
  bool ActivationReturned = false;
  // Set by the own role's attribute setters: the display shows the role's values again.
  uint8_t RoleValuesChanged = 0;

  // The own school-skill qi (the commands that need it test it against 50) and the automatic
  // qi gathering.
  uint8_t SchoolQi = 0;
  uint8_t AutoQiGathering = 0;

  BattleMines Mines;
};

inline Global<TLUMEK> BattleScreen;
inline Global<TLUMEK_Fight> BattleState;
