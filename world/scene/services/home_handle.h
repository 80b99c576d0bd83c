// Tmev_homeHandle, the client's model of land and houses, created and freed with the scene's
// world managers. The housing messages fill its lists (the houses of the village or town map,
// the own plots) and mode bytes; the housing windows and the map drawing read them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "world/scene/services/house_plots.h"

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
  std::string name;       // at most 16 bytes
  std::string ownerName;  // as last found for the hover label
  int32_t detail1 = 0, detail2 = 0;
  int32_t x = 0, y = 0;            // the plot's place on the map
  int32_t labelX = 0, labelY = 0;  // where the house name stands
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
  // The outdoor map and plot of an interior map, leaving the current house alone; false for a
  // map that is no house interior.
  static bool OutdoorOfInterior(uint16_t interiorMap, uint16_t& map, uint8_t& plot);
  // A house record from the wire for the map, its name taken whole.
  static Rmev_EmptySpace HouseFromWire(uint16_t map, const HouseWireRecord& wire);

  // The houses' places from the plot table and name labels from their doors.
  void PlaceHouses();
  void PlaceHouseNames();

  // A press at a map point of the current village or town map: the first plot of that map
  // whose area holds it is selected and `PlotClicked` set (the press then walks nowhere). A free
  // plot asks for the own plot list and the buy confirmation, an own plot without a house opens
  // its command menu, another's is refused; a plot with a house does nothing.
  void ClickPlot(uint16_t currentMap, int32_t x, int32_t y);

  // A ground floor whose house is built; false for an empty list and for upper floors.
  bool IsBuiltHouseMap(uint16_t map) const;
  // The upper-floor door state of the house whose ground floor is the map; 0 for none.
  uint8_t UpperDoorOfMap(uint16_t map) const;
  // The own role holds three plots or more (buying another is refused).
  bool HasThreePlots() const;
  // The role lives in the current house: its owner while it is not let, or its tenant.
  bool IsResident(int32_t roleId) const;
  // The outdoor map and plot of an interior map into `HouseMap` and `HousePlot`.
  void LocateHouseMap(uint16_t interiorMap);
  // Where leaving the ground floor puts the player: `ExitFacing` by the house's kind and
  // `ExitX`, `ExitY` at its plot's door. An upper floor changes nothing.
  void LoadExitPosition(uint16_t interiorMap);

  // The labels over the outdoor map at the view: "sold" over plots without a house, the house
  // names as vertical columns, and the owner and address of the hovered house.
  void DrawSoldPlots(int32_t viewX, int32_t viewY) const;
  void DrawHouseNames(int32_t viewX, int32_t viewY) const;
  void DrawHoveredHouse(int32_t viewX, int32_t viewY);

  // The house whose interior is the scene's current map becomes the current house; without a
  // match the current-house fields stay. Its kind's name, floors and prices and its plot's
  // address follow.
  void LoadCurrentHouse(uint16_t currentMap);
  // The current house's record, or nothing when the index is past the list.
  Rmev_EmptySpace* CurrentRecord();

  std::vector<HouseWireRecord> ServerRecords;  // the last house list or record received
  std::vector<HouseWireRecord> BoardRecords;   // the map objects' copy of the last house list
  std::vector<Rmev_EmptySpace> Houses;
  std::array<Rmev_EmptySpace, kOwnPlots> OwnPlots{};

  // The plot last pressed; index 1..384 of the plot table, 0 none.
  int32_t SelectedPlotIndex = 0;
  uint16_t SelectedPlot = 0;
  uint16_t SelectedMap = 0;
  int32_t SelectedOwnerId = 0;
  bool SelectedHasHouse = false;
  bool PlotClicked = false;
  // What the text input window found and read: a rent offer's tenant and rent, a plot sale's
  // buyer and price; the catalogue kind of the furniture last clicked; the second value and
  // kind byte of the sales-stall good being priced (its id is GoodsItemId).
  int32_t NamedRoleId = 0, RentPrice = 0, LandBuyerId = 0, LandPrice = 0;
  int32_t FurnitureKind = 0;
  uint16_t GoodsValue = 0;
  uint8_t GoodsKind = 0;

  // The current house.
  uint8_t CurrentHouse = 0;
  uint16_t HouseMap = 0;
  uint8_t HousePlot = 0;
  int32_t HouseOwnerId = 0;
  int32_t HouseTenantId = 0;
  uint8_t HouseKind = 0;
  uint8_t LowerDoor = 0, UpperDoor = 0, HouseState3 = 0;
  std::string HouseName;
  // The current house's kind and plot.
  std::string HouseKindName, HouseAddress;
  uint8_t HouseFloors = 0;
  int32_t HousePrice = 0, HouseTax = 0, HouseLoan = 0;

  // Where leaving the current house puts the player on the outdoor map.
  uint8_t ExitFacing = 0;
  int32_t ExitX = 0, ExitY = 0;
  // The house whose door the mouse is over in this frame: its ground-floor map.
  bool HouseHovered = false;
  uint16_t HoveredMap = 0;

  // Loan instalments of the current house still to pay.
  uint8_t LoanPeriodsLeft = 0;
  // What the housing confirmation window confirms: 0 buying the selected plot, 2 paying a loan
  // instalment, 3 selling to a buy-up stall line, 4 cancelling an own buy-up line, 5 taking a
  // good back from the own sales stall.
  uint8_t ConfirmMode = 0;
  // Which list the shared item cells read (1 the house card, 2 the buy-up stall, 3 the sales
  // stall visitor's picks), and whether that window's cells may read it yet.
  uint8_t CellMode = 0;
  bool CellsReady = false;
  // The offer being answered: 0 a house rent or sale, 1 a plot sale.
  uint8_t TradeKind = 0;
  // Which command list the house command menu shows; open it when the own plot list arrives.
  uint8_t MenuKind = 0;
  bool MenuOnPlotList = false;
  // What the housing text input window asks for and the names mode's sub-mode (furniture: 1
  // authorise, 2 withdraw); the furniture record last clicked + 1 (0 none); the shop sign chosen
  // in the command menu (0..5 a sign, 6 none).
  uint8_t InputMode = 0, InputSubMode = 0;
  uint8_t FurnitureSlot = 0, SignChoice = 0;
  // The home game board is open.
  bool BoardOpen = false;
  // The sales stall: goods on it; the good last chosen (line, item, name).
  uint8_t GoodsCount = 0;
  uint8_t GoodsLine = 0;
  uint16_t GoodsItemId = 0;
  std::string GoodsName;
  // The keeper's sales-stall window is open: the only state in which its bag cells may be used.
  uint8_t SalesStallOpen = 0;
  // The buy-up stall line chosen (its item also the one last withdrawn): line number, item, name,
  // count and total price.
  uint8_t StallLine = 0;
  uint16_t StallItemId = 0;
  std::string StallItemName;
  int32_t StallCount = 0, StallTotal = 0;

 private:
  void ClearSelection();
  void OpenPlotCommand();
  void AskBuyPlot();
  bool FindSelectedPlot();
  static bool IsOwnRole(int32_t roleId);
};

inline Global<Tmev_homeHandle> HomeHandle;
