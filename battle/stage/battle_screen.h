// The battle screen, which lives for the whole run, and the battle state, which exists only while
// a battle runs; the input root and the menu (BattleHandle, BattleMenu), which live from one
// surface initialisation to the next surface loss, are the widget kit's. Stand-ins until the
// battle subsystem is built: they keep what the shell gives them and fight no battle.
#pragma once

#include <array>
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "battle/stage/battle_input.h"
#include "battle/engine/battle_mines.h"
#include "battle/engine/map_markers.h"
#include "battle/stage/battle_talk_panel.h"
#include "gfx/wb_pic.h"
#include "world/scene/battle_setup.h"
#include "world/role/rules/battle_fighters.h"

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
  // Values the events family sets for the running event: two longs, two bytes, a word and a
  // long of the battle field, the top-organisation fight's three longs, and the war god's
  // effect stamps (effects 5, 6, 7, 8, 11, 12).
  std::array<int32_t, 2> EventValues{};
  std::array<uint8_t, 2> EventBytes{};
  uint16_t EventWord = 0;
  int32_t EventLong = 0;
  std::array<int32_t, 3> TopOrgValues{};
  std::array<uint32_t, 6> WarGodStamps{};
  // The counters the control bar shows: kills, escorted villagers and villagers killed, the
  // item counter and the three side counters.
  int32_t KillCount = 0, EscortCount = 0, VillagersKilled = 0, ItemCounter = 0;
  std::array<int32_t, 3> SideCounters{};

  // ---- Entering and leaving a battle ----
  // Closes what cannot stay open, creates the battle state with its entry values and music and
  // hides the main screen's windows. A state that cannot be made abandons the entry, logged.
  void EnterBattle();
  // Shows the main screen's windows again, frees the state and restores the music and the
  // weather; the stage's flags and the scene's per-battle tables are cleared with or without a
  // state.
  void LeaveBattle();
  void CloseWindowsForBattle();
  void ResetEventCounters();
  // True when memory is short (never during a battle); notify 1 tells the player.
  bool CheckLowMemory(uint8_t notify);
  // The two camp rule records of the role file's entry in "rol\Lim.mrg" (the name between the
  // last "\" and the last "."); a missing entry leaves them. False without the archive.
  bool LoadBattleLimits(const std::string& roleFile);
  // The limit flag the camp rules carry: byte 17 of the first record.
  uint8_t LimitFlag() const { return LimitRecords[0][17]; }

  static constexpr size_t kLimitRecordSize = 26;
  BattleSetup Setup;  // the request values prepared before asking the server for a battle
  int32_t MapId = 0;
  // The camp rule records as read, for the state that the next battle creates.
  std::array<std::array<uint8_t, kLimitRecordSize>, 2> LimitRecords{};
  std::array<int32_t, 7> TrackedNpcs{};  // NPC indices of kinds 60328..60334, -1 none
  std::array<std::unique_ptr<Twb_Mem8bit>, 7> ThirteenPictures;
  std::array<uint8_t, 6> StageFlags{};
  uint8_t ActionPending = 0;
  uint8_t GaugesHeld = 0, EnterDone = 0, FieldDataArrived = 0, StartPending = 0;
  int32_t OwnScore = 0, EnemyScore = 0;
  std::array<uint8_t, 24> HudScratch{};
  std::array<std::array<uint8_t, 24>, 5> StatusPanels{};
};

// A cell of the battle field: its object number, a second word and two coordinate bytes.
struct FieldCell {
  uint16_t Object = 0, Second = 0;
  uint8_t Cx = 0, Cy = 0;
};

// A named countdown of the battle: the name shown with it and its start.
struct NamedTimer {
  bool Running = false;
  std::string Name;
  uint32_t Start = 0;
};

// A headquarters building on the battle field.
struct FieldBuilding {
  uint8_t InUse = 0;
  uint16_t Kind = 0;
  int32_t Value = 0, Id = 0;
  uint16_t SubKind = 0, X = 0, Y = 0;
  uint8_t State = 0;
  int32_t Life = 0, Width = 0, Height = 0;
  std::array<uint8_t, 3> Flags{};
};

struct TallyEntry {
  int32_t Id = 0, Total = 0, Spare = 0;
};

// Player 0 is the own fighter; PlayerCount is the highest used index plus one.
class TLUMEK_Fight : public BattleFighters {
 public:
  static constexpr int32_t kPlayerSlots = kSlots;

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
  // The battle robs an escort: the flight command is refused while the role carries item 51323.
  uint8_t EscortRobbery = 0;

  // ---- What the events family writes into the running battle ----
  static constexpr int32_t kGridSide = 251, kBuildings = 1500;

  FieldCell& Cell(int32_t x, int32_t y) { return Cells[size_t(x) * kGridSide + size_t(y)]; }
  // The first player record in use among the first PlayerCount with the man id; nullptr for none.
  Human* FindPlayerById(int32_t id);
  // ---- Battle timers, map markers and command tests ----
  // The first index 0..99 of list 1..3 whose used entry marks the cell; -1 when none.
  int32_t FindMapMarker(int32_t list, int32_t column, int32_t row) const;
  // Adds a marker at the end of the list (a full list refuses, logged) or removes the first on
  // the cell: the list's last entry takes its place.
  void EditMapMarker(uint8_t column, uint8_t row, bool remove, uint16_t value, int32_t list);

  int32_t MapId = 0;
  std::vector<FieldCell> Cells = std::vector<FieldCell>(size_t(kGridSide) * kGridSide);
  // The cell table: (value, on, spare) by x and y.
  std::vector<std::array<uint8_t, 3>> Grid =
      std::vector<std::array<uint8_t, 3>>(size_t(kGridSide) * kGridSide);
  // The walk grid: cells buildings block.
  std::vector<uint8_t> Blocked = std::vector<uint8_t>(size_t(kGridSide) * kGridSide);
  uint8_t GridChanged = 0, BuildingChanged = 0, LifeChanged = 0;
  std::array<int32_t, 2> EventIds{};
  std::array<NamedTimer, 4> Timers{};  // named timers 1..4 at 0..3
  uint8_t MoveRange = 4;
  struct Effect {
    uint8_t Kind = 0, Side = 0;
    uint16_t Value = 0;
  };
  std::array<Effect, 10> Effects{};
  MapMarkerLists Markers{};
  std::array<std::array<uint8_t, 2>, 8> MarkedCellsA{}, MarkedCellsB{};
  // The event kind and the two switches of the kinds 10 to 12.
  uint8_t EventKind = 0, KindAggro = 0, Chosen = 0;
  std::string PeaceLabel;  // the attack-mode caption
  // The merged list of player and NPC records the battle draws from.
  std::vector<Human> Fighters;
  std::vector<FieldBuilding> Buildings;
  int32_t LinkIndex = 0;
  uint16_t LinkedNpc = 0;
  int32_t FallCounter = 0;
  std::array<std::array<TallyEntry, 7>, 4> Tallies{};
  std::array<uint8_t, 4> TallyBytes{};

  BattleMines Mines;
};

inline Global<TLUMEK> BattleScreen;
inline Global<TLUMEK_Fight> BattleState;

inline Human* TLUMEK_Fight::FindPlayerById(int32_t id) {
  for (int32_t i = 0; i < PlayerCount && i < kSlots; ++i) {
    Human& h = Players[size_t(i)];
    if (h.InUse && h.ManId == id) return &h;
  }
  return nullptr;
}
