// Tmev_homeHandle, the client's model of land and houses, created and freed with the scene's
// world managers. The housing messages fill its lists (the houses of the village or town map,
// the own plots) and mode bytes; the housing windows and the map drawing read them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"

// A house record as the server sends it: [owner:4][tenant:4][plot:1][kind:1][lower door:1]
// [upper door:1][signboard:1][name: length byte and up to 16 bytes].
using HouseWireRecord = std::array<uint8_t, 30>;

// One plot of a village or town map with what stands on it.
struct Rmev_EmptySpace {
  uint16_t map = 0;
  int32_t ownerId = 0;
  int32_t tenantId = 0;
  uint8_t plot = 0;
  uint8_t kind = 0;                             // the house type; 0 no house
  uint16_t interiorMap1 = 0, interiorMap2 = 0;  // ground and upper floor
  uint8_t lowerDoor = 0, upperDoor = 0, signboard = 0;
  std::string name;  // at most 16 bytes
  int32_t detail1 = 0, detail2 = 0;
  int32_t x = 0, y = 0;            // the plot's place on the map
  int32_t labelX = 0, labelY = 0;  // where the house name stands
};

// A plot of the map's plot table: its area and door. The housing subsystem fills the table;
// while it is empty the houses keep their places.
struct HousePlotPlace {
  uint16_t map = 0;
  uint8_t plot = 0;
  int32_t left = 0, top = 0;
  int32_t doorX = 0, doorY = 0;
};

// The state of a house's interior layout by the house type (0 for a type without one).
uint8_t InteriorStyle(uint8_t type);
// The event map of a house's interior: the first floor (odd map) by state, the upper floor one
// number; 0 for a type without an interior.
uint16_t InteriorScene(uint8_t type, uint8_t style, bool oddMap);

class Tmev_homeHandle {
 public:
  static constexpr size_t kMaxHouses = 255, kOwnPlots = 6;

  // The ground-floor interior map of a village (23xxx) or town (24xxx) plot; plot 0 or above 23
  // counts as plot 1. The upper floor is the next map.
  static uint16_t InteriorMapOf(uint16_t map, uint8_t plot);
  // A house record from the wire for the map, its name taken whole.
  static Rmev_EmptySpace HouseFromWire(uint16_t map, const HouseWireRecord& wire);

  // The houses' places and name labels from the plot table.
  void PlaceHouses();
  void PlaceHouseNames();
  // The house whose interior is the scene's current map becomes the current house; without a
  // match the current-house fields stay.
  void LoadCurrentHouse(uint16_t currentMap);
  // The current house's record, or nothing when the index is past the list.
  Rmev_EmptySpace* CurrentRecord();

  std::vector<HouseWireRecord> ServerRecords;  // the last house list or record received
  std::vector<HouseWireRecord> BoardRecords;   // the map objects' copy of the last house list
  std::vector<Rmev_EmptySpace> Houses;
  std::array<Rmev_EmptySpace, kOwnPlots> OwnPlots{};
  std::vector<HousePlotPlace> PlotTable;

  // The current house.
  uint8_t CurrentHouse = 0;
  uint16_t HouseMap = 0;
  uint8_t HousePlot = 0;
  int32_t HouseOwnerId = 0;
  int32_t HouseTenantId = 0;
  uint8_t HouseKind = 0;
  uint8_t LowerDoor = 0, UpperDoor = 0, HouseState3 = 0;
  std::string HouseName;

  // Loan instalments of the current house still to pay.
  uint8_t LoanPeriodsLeft = 0;
  // The offer being answered: 0 a house rent or sale, 1 a plot sale.
  uint8_t TradeKind = 0;
  // Which command list the house command menu shows; open it when the own plot list arrives.
  uint8_t MenuKind = 0;
  bool MenuOnPlotList = false;
  // The home game board is open.
  bool BoardOpen = false;
  // The sales stall: goods on it and the line last chosen; the buy-up line last withdrawn.
  uint8_t GoodsCount = 0;
  uint8_t GoodsLine = 0;
  uint16_t StallItemId = 0;
};

inline Global<Tmev_homeHandle> HomeHandle;
