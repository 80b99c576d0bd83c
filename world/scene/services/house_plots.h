// The fixed tables of land and houses: the 384 plots of the village and town maps, the doors of
// their houses and the twenty house kinds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A plot of the plot table: its map, number, address ("百花村1号"), price, tax and the area a
// press on it hits (left <= x < right, top <= y < bottom, map pixels).
struct HousePlotPlace {
  uint16_t map = 0;
  uint8_t plot = 0;
  std::string address;
  int32_t price = 0, tax = 0;
  int32_t left = 0, top = 0, right = 0, bottom = 0;
};

// A house kind 1..20; the facing is the one a player leaving the house takes.
struct Rmev_HomeStyle {
  const char* name;
  uint8_t kind, floors;
  int32_t downPayment, totalPrice, tax, loan;
  uint8_t facing;
};

struct PlotDoor {
  int32_t x = 0, y = 0;
};

// The plots in table order: villages 21000..21007, towns 22000..22003, villages 21008 and 21009,
// towns 22004..22006, each map's plots from 1 up. A plot's index is its 1-based place here.
const std::vector<HousePlotPlace>& HousePlotTable();
// The plot table's record of the map's plot; nothing for a plot the table lacks.
const HousePlotPlace* FindHousePlot(uint16_t map, uint8_t plot);
// Where the door of the plot's house stands, from the town or the village column; false for a
// plot number past the column (which then keeps whatever position it had).
bool DoorOfPlot(bool town, uint8_t plot, PlotDoor& door);
// The kind's record; nothing for kind 0 or above 20.
const Rmev_HomeStyle* HomeStyleOf(uint8_t kind);
