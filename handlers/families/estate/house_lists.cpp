/*
 * Keeps the houses of a village or town map, and the scene pictures that show them, in step with
 * the server. A full list rebuilds the house records in HomeHandle and the slot values in
 * FamilyStates().plotObjects; a later single-house message changes one plot in both. Those slots
 * outlive the message, so a single change relies on a list having filled them before. WritePlot
 * turns a 30-byte record into slot values for either path. The own-house list drives the house
 * menu, and the door message updates the current house.
 */
#include "handlers/families/estate/house_lists.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base/globals.h"
#include "handlers/core/social/held_players.h"
#include "handlers/families/family_state.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/items_port.h"
#include "world/men/man_manager.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/scene_handle.h"
#include "world/scene/services/home_handle.h"

namespace house188 {

constexpr size_t kRecordBytes = 30;
constexpr uint8_t kWorldView = 1, kArranging = 8;
// kHidden and kMapPicture are slot values, not slot numbers. kNoHouse stands in for the kind of a
// plot without a house and lifts its picture values by three million.
constexpr int32_t kHidden = 5, kMapPicture = 2, kNoHouse = 3000000;
constexpr size_t kVillageSlots = 100, kTownSlots = 87;

// Slots that belong to no plot. Together with the three slots of each plot they cover the map
// exactly: 31 + 23 * 3 = 100 for a village, 21 + 22 * 3 = 87 for a town. A change to one table
// must keep this split free of overlaps.
constexpr uint8_t kVillageShown[] = {2,  5,  9,  10, 16, 23, 24, 39, 41, 42, 43, 44, 47, 53, 59, 60,
                                     61, 63, 68, 70, 74, 76, 79, 80, 82, 93, 95, 96, 97, 98, 99};
constexpr uint8_t kTownShown[] = {5,  14, 19, 21, 23, 25, 28, 30, 33, 44, 55,
                                  56, 60, 63, 72, 78, 80, 81, 83, 85, 86};

// The slots of a plot's house, closed door and signboard; a house base other than 0 replaces the
// map's usual house value base.
struct PlotSlots {
  uint8_t house, door, sign;
  int32_t houseBase = 0;
};

// Indexed by plot number minus 1, as plots count from 1. The order of the rows is therefore part
// of the data.
constexpr PlotSlots kVillagePlots[] = {
    {0, 3, 8, 2100200}, {1, 4, 6, 2100200}, {7, 11, 12, 2100300}, {13, 14, 19}, {20, 21, 27},
    {33, 34, 37},       {25, 26, 22},       {32, 35, 31},         {50, 51, 49}, {57, 58, 56},
    {64, 66, 62},       {67, 69, 65},       {72, 73, 71},         {77, 78, 75}, {84, 87, 81},
    {89, 94, 88},       {85, 86, 83},       {91, 92, 90},         {17, 18, 15}, {29, 30, 28},
    {38, 40, 36},       {45, 48, 46},       {54, 55, 52, 2100300}};
constexpr PlotSlots kTownPlots[] = {
    {0, 3, 6, 2200700}, {7, 10, 13},  {12, 18, 20}, {22, 24, 26}, {27, 29, 32},
    {35, 36, 38},       {41, 43, 47}, {31, 37, 34}, {39, 42, 40}, {48, 51, 46},
    {71, 76, 79},       {77, 82, 84}, {1, 4, 2},    {8, 11, 9},   {15, 17, 16, 2200700},
    {45, 49, 50},       {52, 54, 53}, {57, 59, 58}, {61, 64, 62}, {67, 70, 69, 2200700},
    {65, 68, 66},       {73, 75, 74}};
// A plot number, not an index: it means the row {1, 4, 2}. WritePlot gives this plot fixed
// pictures whatever the kind of its house.
constexpr uint8_t kTownSpecialPlot = 13;

bool IsVillage(uint16_t map) {
  return map >= 21000 && map <= 21009;
}
bool IsTown(uint16_t map) {
  return map >= 22000 && map <= 22006;
}

uint8_t SceneMode() {
  return SceneCtrl ? SceneCtrl->sceneMode : 0;
}

HouseWireRecord ReadRecord(FamilyBody& body) {
  HouseWireRecord r;
  // The view is taken before Skip moves on, so it still starts at this record.
  const std::string_view bytes = body.Rest();
  body.Skip(kRecordBytes);
  std::memcpy(r.data(), bytes.data(), kRecordBytes);
  return r;
}

// The whole records of the body; those past the handler's limit are dropped.
std::vector<HouseWireRecord> ReadRecords(FamilyBody& body) {
  // Dividing rounds down, so 75 bytes give two records and the last 15 bytes stay unread.
  const size_t n = std::min(body.Remaining() / kRecordBytes, Tmev_homeHandle::kMaxHouses);
  std::vector<HouseWireRecord> records(n);
  for (HouseWireRecord& r : records) r = ReadRecord(body);
  return records;
}

int32_t LongAt(const HouseWireRecord& r, size_t at) {
  int32_t v;
  // Copied byte by byte because the offset in the record need not be aligned for an int32_t.
  std::memcpy(&v, r.data() + at, sizeof v);
  return v;
}

// The values a record writes into its plot's slots.
void WritePlot(std::vector<int32_t>& slots, uint16_t map, const HouseWireRecord& r) {
  // Byte 8 is the plot, 9 the kind of house, 10 the lower door (2 is closed) and 12 the signboard,
  // where 0 means none.
  const uint8_t plot = r[8], kind = r[9];
  const bool doorClosed = r[10] == 2;
  const int32_t f = kind == 0 ? kNoHouse : kind;
  const int32_t sign = r[12] != 0 ? 21030 + r[12] : kHidden;
  auto put = [&slots](uint8_t slot, int32_t value) {
    // The slots may still be empty when a single-house message comes before a list; the write is
    // then skipped.
    if (slot < slots.size()) slots[slot] = value;
  };
  if (IsVillage(map)) {
    if (plot == 0 || plot > std::size(kVillagePlots)) return;
    const PlotSlots& p = kVillagePlots[plot - 1];
    // Plot 1 with kind 2 gives 2100200 + 2 = 2100202, and plot 4, without a base of its own,
    // 2100002. The door slot holds the picture of a closed door, so an open door is hidden.
    put(p.house, (p.houseBase ? p.houseBase : 2100000) + f);
    put(p.door, doorClosed ? 2100600 + f : kHidden);
    put(p.sign, sign);
    return;
  }
  if (plot == 0 || plot > std::size(kTownPlots)) return;
  const PlotSlots& p = kTownPlots[plot - 1];
  // Town kinds count from 11, so kind 11 gives the base picture itself and kind 12 the next one.
  const int32_t town = f - 11;
  if (plot == kTownSpecialPlot) {
    // Without a house the value is the usual one plus kNoHouse: 2200806 + 3000000 = 5200806. The
    // open door below is raised the same way instead of using kHidden.
    put(p.house, kind != 0 ? 2200806 : 5200806);
    put(p.door, doorClosed ? 2200606 : 5200606);
  } else {
    put(p.house, (p.houseBase ? p.houseBase : 2200000) + town);
    put(p.door, doorClosed ? 2200600 + town : kHidden);
  }
  put(p.sign, sign);
}

// The home editor takes the upper door of the plot whose interior the own man stands in.
void TakeInteriorDoor(const HouseWireRecord& r) {
  // Each plot has two interior maps in a row, so numbers ending in 05 and 06 both give plot 3.
  const int32_t digits = OwnManMap() % 100;
  if (r[8] == (digits + 1) / 2) Reach<HousingPort>().SetDoorState(r[11]);
}

void ApplyPlotObjects(const std::vector<int32_t>& slots) {
  // The second argument is the size less one, 99 for a village; the empty check keeps it from
  // becoming -1.
  if (SceneHandle && !slots.empty())
    SceneHandle->SetDepthElements(slots.data(), int32_t(slots.size()) - 1);
}

void HouseList(FamilyBody& body) {
  const uint16_t map = body.Word();
  const std::vector<HouseWireRecord> records = ReadRecords(body);
  if (HomeHandle) {
    Tmev_homeHandle& home = *HomeHandle;
    home.ServerRecords = records;
    home.Houses.clear();
    for (const HouseWireRecord& r : records)
      home.Houses.push_back(Tmev_homeHandle::HouseFromWire(map, r));
    if (!records.empty()) {
      home.PlaceHouses();
      home.PlaceHouseNames();
    }
    home.BoardRecords = records;
  }
  // The records above are kept in every mode, but plot pictures are touched in the world view
  // alone.
  if (SceneMode() != kWorldView) return;
  std::vector<int32_t>& slots = FamilyStates().plotObjects;
  const bool village = IsVillage(map);
  if (village || IsTown(map)) {
    // Order matters: all slots start hidden, then the fixed ones are shown, then the records fill
    // their plots. A plot missing from the list thus stays hidden.
    slots.assign(village ? kVillageSlots : kTownSlots, kHidden);
    if (village) {
      for (uint8_t s : kVillageShown) slots[s] = kMapPicture;
    } else {
      for (uint8_t s : kTownShown) slots[s] = kMapPicture;
    }
    for (const HouseWireRecord& r : records) WritePlot(slots, map, r);
  }
  for (const HouseWireRecord& r : records) TakeInteriorDoor(r);
  ApplyPlotObjects(slots);
  if (SceneCtrl && !records.empty()) SceneCtrl->lastPlotOwner = LongAt(records.back(), 0);
}

// The house records after one changed plot; every added or updated record takes its name whole.
void MergeHouse(Tmev_homeHandle& home, uint16_t map, const HouseWireRecord& r) {
  const Rmev_EmptySpace house = Tmev_homeHandle::HouseFromWire(map, r);
  auto found = std::find_if(home.Houses.begin(), home.Houses.end(),
                            [&](const Rmev_EmptySpace& h) { return h.plot == house.plot; });
  if (home.Houses.empty()) {
    home.Houses.push_back(house);
  } else if (house.ownerId != 0) {
    // An owner replaces the plot's entry or adds one while there is room; owner 0 removes the
    // entry.
    if (found != home.Houses.end()) {
      *found = house;
    } else if (home.Houses.size() < Tmev_homeHandle::kMaxHouses) {
      home.Houses.push_back(house);
    }
  } else if (found != home.Houses.end()) {
    home.Houses.erase(found);
  }
  home.PlaceHouses();
  home.PlaceHouseNames();
}

// The changed plot's slots, then every slot of the map shown or hidden by its value.
void RefreshPlotObjects(uint16_t map, const HouseWireRecord& r) {
  std::vector<int32_t>& slots = FamilyStates().plotObjects;
  if (!IsVillage(map) && !IsTown(map)) return;
  WritePlot(slots, map, r);
  if (!SceneHandle) return;
  // Bounded by the stored size as well, since without an earlier list the slots are empty and the
  // loop must not run.
  const size_t end = std::min(slots.size(), IsVillage(map) ? kVillageSlots : kTownSlots);
  for (size_t i = 0; i < end; ++i) {
    const int32_t v = slots[i];
    if (v >= NQV_SceneHandle::kFirstNamedPicture && v <= NQV_SceneHandle::kLastNamedPicture) {
      SceneHandle->ShowDepthPicture(int32_t(i), v);
    } else if (v == kHidden || v > NQV_SceneHandle::kLastNamedPicture) {
      SceneHandle->HideDepthElement(int32_t(i));
    }
  }
}

void OneHouse(FamilyBody& body) {
  const uint16_t map = body.Word();
  const HouseWireRecord r = ReadRecord(body);
  if (HomeHandle) {
    // ServerRecords shrinks to this one record, while BoardRecords keeps the last full list.
    HomeHandle->ServerRecords.assign(1, r);
    MergeHouse(*HomeHandle, map, r);
  }
  if (SceneMode() == kWorldView) return RefreshPlotObjects(map, r);
  if (SceneMode() == kArranging) TakeInteriorDoor(r);
}

void OwnHouses(FamilyBody& body) {
  if (!HomeHandle) return;
  Tmev_homeHandle& home = *HomeHandle;
  home.OwnPlots.fill({});
  uint8_t plots = 0, houses = 0;
  for (size_t i = 0; body.Remaining() >= 4; ++i) {
    const uint16_t map = body.Word();
    const uint8_t plot = body.Byte();
    const uint8_t kind = body.Byte();
    // Entries beyond the array are still read, so the loop advances, but they are neither stored
    // nor counted.
    if (i >= home.OwnPlots.size()) continue;
    Rmev_EmptySpace& own = home.OwnPlots[i];
    own.map = map;
    own.plot = plot;
    own.kind = kind;
    own.interiorMap1 = Tmev_homeHandle::InteriorMapOf(map, plot);
    own.interiorMap2 = uint16_t(own.interiorMap1 + 1);
    // Counts plots with or without a house, while houses needs a kind: three plots of kinds 0, 2
    // and 5 give 3 and 2.
    plots += plot != 0;
    houses += kind != 0;
  }
  home.MenuKind = 4;
  const bool made = Reach<HousingPort>().CreatePickUpMenu(plots, houses);
  if (houses == 0) {
    // MenuOnPlotList marks a request that is waiting for this list. It is cleared once answered,
    // so a later list does not pop up the menu again.
    if (home.MenuOnPlotList) {
      Reach<HousingPort>().ClearHouseCommandFlag();
      Notice("目前你没有任何房子 无法使用此指令");
      home.MenuOnPlotList = false;
    }
    return Reach<HousingPort>().FreePickUpMenu();
  }
  if (home.MenuOnPlotList) {
    Reach<HousingPort>().PopupPickUpMenu();
    home.MenuOnPlotList = false;
  } else if (made) {
    // The list a plot click asked for shows no menu: one made for it would linger unseen.
    Reach<HousingPort>().FreePickUpMenu();
  }
}

void HomeDoor(FamilyBody& body) {
  body.Skip(2);
  const uint8_t state = body.Byte();
  if (!HomeHandle) return;
  Tmev_homeHandle& home = *HomeHandle;
  // Odd interior maps are ground floors. Without a scene the door counts as the upper one.
  const bool groundFloor = SceneCtrl && SceneCtrl->mapNumber % 2 == 1;
  if (Rmev_EmptySpace* house = home.CurrentRecord()) {
    (groundFloor ? house->lowerDoor : house->upperDoor) = state;
  }
  if (state == 1 || state == 2) {
    Notice(std::string("你已经把") + (groundFloor ? "1" : "2") + "楼房子的门" +
           (state == 1 ? "打开" : "关闭"));
  }
  // Runs after the record has its new state and before UpperDoor is read for the editor.
  home.LoadCurrentHouse(SceneCtrl ? SceneCtrl->mapNumber : 0);
  Reach<HousingPort>().SetDoorState(home.UpperDoor);
}

}  // namespace house188

void RunHouseList(uint8_t sub, FamilyBody& body) {
  using namespace house188;
  switch (sub) {
    case 10:
      return HomeDoor(body);
    case 16:
      return HouseList(body);
    case 31:
      return OwnHouses(body);
    case 34:
      return OneHouse(body);
  }
}
