// What the NPC rules read of state that other parts of the game own: the control bar's hunt and
// training counters, the command panel's event switches, the race step, the activity
// placements the server sends and the stage controller's champion records and sacred beast's
// level. Until those parts fill it, every value answers "none".
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/globals.h"

struct NpcMapPoint {
  int32_t map, x, y;
};

// The points 1 to 24 the wandering NPC 60375 moves between; huntEventMap names the map of the
// point it stands on.
inline constexpr NpcMapPoint kWanderingNpcPoints[] = {
    {3301, 702, 808},  {3302, 171, 399},   {3303, 2234, 1250}, {3304, 1536, 594},
    {3305, 1074, 410}, {3307, 1322, 682},  {1301, 1446, 450},  {1302, 2200, 604},
    {1303, 2189, 731}, {1304, 1033, 795},  {1305, 2159, 639},  {1306, 268, 294},
    {8101, 1396, 612}, {8102, 948, 930},   {8103, 1507, 889},  {8104, 1003, 513},
    {8105, 719, 673},  {8106, 1293, 103},  {2801, 3455, 2003}, {2802, 1686, 610},
    {2803, 834, 418},  {10702, 1536, 818}, {10703, 729, 455},  {10704, 1495, 765}};

struct NpcActivityPlace {
  uint16_t npcNo = 0;
  int32_t map = 0;
  int32_t x = 0, y = 0;
};

// A champion record of the statues: the champion's look (1 or 2 choose the statue's picture)
// and name.
struct NpcChampion {
  uint8_t look = 0;
  std::string name;
};

struct NpcRuleState {
  static constexpr int32_t kActivityPlaces = 21, kActivityFlags = 6, kEventSwitches = 6;

  bool huntRunning = false;
  uint8_t huntMapGroup = 0;  // 1..4
  int32_t huntEventMap = 0;
  uint8_t raceStep = 0;
  std::array<uint8_t, kEventSwitches> eventSwitches{};  // switches 1..6
  std::array<uint8_t, kActivityFlags> activityFlags{};  // flag j serves NPC 59004 + j
  std::array<NpcActivityPlace, kActivityPlaces> activityPlaces{};
  // The control bar's disguise: 2 while the own character is disguised on a map of the hunt's
  // group; NPC figures and titles are not drawn then.
  uint8_t disguise = 0;
  std::array<uint8_t, 8> warFlags{};  // the control bar's war flags 1..8
  bool ghostMode = false;      // the ghost hunt runs on the own character's map: NPCs look ghostly
  uint8_t huntKind = 0;        // 3: the golden-pig hunt
  uint32_t huntBlinkTime = 0;  // NPC 60457's blinking on map 2496
  // The control bar's training counters 1..24 (index 0 unused): a sign on the training ground
  // shows its spot's counter and hides at 0.
  std::array<uint16_t, 25> trainingCounters{};
  // The ghost hunt's catch request, kept by the control bar for later sending.
  std::string pendingGhostMessage;
  // The champion, runner-up and third whose figures the statues of map 2800 show.
  std::array<NpcChampion, 3> champions{};
  // 0..5: the sea headquarters' sacred beast's level, which picks the figure of its NPC 56666
  // on map 2885.
  uint8_t beastLevel = 0;
};

// The sacred beast's figure by its level 0..5: its NPC on map 2885 and its window show the same.
inline constexpr std::array<uint16_t, 6> kSacredBeastFigures = {44091, 44086, 44082,
                                                                  44088, 44079, 44090};

inline Global<NpcRuleState> NpcRules;

// The training counter of a sign's spot 1..24; 0 for a sign on no spot.
inline uint16_t TrainingCounterAt(const NpcRuleState& rules, uint8_t spot) {
  return spot >= 1 && spot < rules.trainingCounters.size() ? rules.trainingCounters[spot] : 0;
}
