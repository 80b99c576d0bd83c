// The own role's gathering work on the ordinary maps (TRusk_Work): the spots where a tool chops
// trees, fishes or digs, whether each still holds its resource, and the 20 plots of the farm
// maps 95xx where seeds are sown and farmed. It turns a tool click into a start request, sends a
// progress request every 8,000 ms of work, stops the work, grows the plots and applies the
// server's reports. One instance, made and freed with the scene controller's managers.
#pragma once

#include <array>
#include <cstdint>

#include "base/globals.h"

// One plot of a farm map.
struct WorkSpotRec {
  uint32_t Worker = 0;  // the own character, another player, or a child (ids above 30,000,000)
  uint16_t Item = 0;    // the seed sown; 0 an empty plot
  uint8_t State = 0;    // 0 empty or done, 1 sown, 2 .. 5 growing
  uint32_t Timer = 0;   // ms; state 1 with timer 0: sown, not yet growing
};

class TRusk_Work {
 public:
  // Work kinds: of the spot under the mouse (1 .. 4) and of a tool or seed (1 .. 5).
  enum : int32_t { kNoWork = 0, kTrees = 1, kFishing = 2, kMining = 3, kSowing = 4, kFarming = 5 };
  static constexpr int32_t kTreeSpots = 57, kFishSpots = 53, kMineSpots = 60, kPlots = 20;

  // The spot of a kind (1 .. 3) whose rectangle holds the map point, among the spots of the own
  // character's map; kind 4: the plot the role farms automatically or the one under the mouse.
  // -1 for none.
  int32_t FindWorkSpot(int32_t x, int32_t y, int32_t kind) const;
  // The availability byte of spot `spot` of kind 1 .. 3; false outside the tables.
  bool SpotAvailable(int32_t kind, int32_t spot) const;
  // Plot 1 .. 20; null outside.
  const WorkSpotRec* Plot(int32_t plot) const;

  // The click with a work tool or a seed at a map point; true when a start request went out.
  bool StartWorkAt(int32_t x, int32_t y, uint16_t tool, uint16_t value, uint8_t slot);
  // Each tick while the own role works at a spot: the cursor, the energy, and the progress
  // request every 8,000 ms; farming grows the own plot instead.
  void TickWork(uint16_t tool, uint16_t value, uint8_t slot);
  // The own plot climbs a stage every 4,000 ms and is done a little after stage 5.
  void TickOwnPlot(uint16_t tool, uint16_t value, uint8_t slot);
  // The other growing plots of a farm map, 1 .. 19, share one carried remainder.
  void TickOtherPlots();
  void StopWork();
  void ResetWorkTimer();

  // The server's reports.
  void SetSpotAvailable(uint8_t kind, uint8_t index, bool available);
  void SetSpotWorker(uint32_t worker, uint8_t plot, uint16_t item);
  void MarkSpotFinished(uint8_t plot);
  void SetSpotBusy(uint8_t plot, uint8_t state);
  void SetSpotState(uint8_t plot, uint8_t state, uint8_t seconds, uint16_t item);
  void ApplyWorkResult(uint16_t item, uint8_t count, uint8_t lifeSkill, uint8_t level,
                       int32_t experience);

  uint32_t OwnStart = 0;    // start of the own work's interval; 0 none running
  uint32_t PlotsLast = 0;   // the last TickOtherPlots; 0 not started
  uint32_t OwnCarry = 0;    // ms carried from the own work's last interval
  uint32_t PlotsCarry = 0;  // ms carried in TickOtherPlots, shared by all plots
  int32_t WorkType = -1;    // the ground drawer's kind under the mouse at the click; -1 none
  int32_t CurrentSpot = -1;
  uint8_t ShownKind = 0;  // the work in progress as the last tick saw it; the failure texts' key
  std::array<uint8_t, kTreeSpots + 1> TreeAvail{};  // 1 .. 57
  std::array<uint8_t, kFishSpots + 1> FishAvail{};  // 1 .. 53
  std::array<uint8_t, kMineSpots + 1> MineAvail{};  // 1 .. 60
  std::array<WorkSpotRec, kPlots + 1> Spots{};      // 1 .. 20
  uint8_t MineLevelWaived = 0;  // a resumed tool work: mining spot 59 asks for no level

 private:
  bool TakeStartSpot(int32_t kind, int32_t x, int32_t y);
  void FinishOwnPlot(uint16_t tool, uint16_t value, uint8_t slot);
  // Plot 1 .. 20 a server report names; outside, a log line and null.
  WorkSpotRec* ReportedPlot(uint8_t plot, const char* report);
};

// 1 trees, 2 fishing, 3 mining, 4 a seed, 5 a farming tool; 0 for every other item.
int32_t WorkKindOfItem(uint16_t item);
// The role's energy reaches 30 less an eighth of its strength and constitution.
bool HasWorkEnergy();

inline Global<TRusk_Work> MapWork;
