/*
 * Keeps the list of player houses and converts between an outdoor plot and the numbers of its
 * interior maps. HouseFromWire turns a server record into a house entry, and PlaceHouses and
 * PlaceHouseNames then add its screen positions from the plot tables. LoadCurrentHouse copies the
 * entry of the map being entered into the current-house fields, which IsResident reads. The two
 * free functions at the end choose an interior's style and scene from the house type.
 */
#include "world/scene/services/home_handle.h"

#include <algorithm>

namespace {

constexpr uint8_t kLastPlot = 23;
constexpr int32_t kVillageBase = 2077000, kTownBase = 2176000;
constexpr int32_t kLabelDx = 25, kLabelDy = -218;
constexpr size_t kNameBytes = 16;

// Reads four bytes, lowest first. The shifts are done unsigned so that a high top byte doesn't
// shift into a sign bit.
int32_t LongAt(const HouseWireRecord& r, size_t at) {
  return int32_t(uint32_t(r[at]) | uint32_t(r[at + 1]) << 8 | uint32_t(r[at + 2]) << 16 |
                 uint32_t(r[at + 3]) << 24);
}

// The outdoor map and plot of a house interior (23xxx village, 24xxx town); false for a map
// of neither range.
bool OutdoorOf(uint16_t interiorMap, uint16_t& map, uint8_t& plot) {
  // Reverses InteriorMapOf: 23105 leaves 3105, hence map 21001 and plot (5 + 1) / 2 = 3. Its
  // partner 23106 gives the same plot through integer division.
  const int32_t r = interiorMap % 20000;
  const int32_t base = r / 1000 == 3 ? 21000 : r / 1000 == 4 ? 22000 : 0;
  // The outputs stay untouched on failure; LocateHouseMap relies on this to keep its earlier map
  // and plot.
  if (base == 0) return false;
  map = uint16_t(base + r % 1000 / 100);
  plot = uint8_t((r % 100 + 1) / 2);
  return true;
}

}  // namespace

uint16_t Tmev_homeHandle::InteriorMapOf(uint16_t map, uint8_t plot) {
  // A plot outside 1 to 23 is numbered as plot 1.
  if (plot == 0 || plot > kLastPlot) plot = 1;
  const int32_t base = map / 1000 == 22 ? kTownBase : kVillageBase;
  // Computed in 32 bits, as the product exceeds 16: map 21001, plot 3 gives 2100100 - 2077000 + 5
  // = 23105.
  return uint16_t(int32_t(map) * 100 - base + 2 * plot - 1);
}

Rmev_EmptySpace Tmev_homeHandle::HouseFromWire(uint16_t map, const HouseWireRecord& wire) {
  Rmev_EmptySpace h;
  h.map = map;
  h.ownerId = LongAt(wire, 0);
  h.tenantId = LongAt(wire, 4);
  h.plot = wire[8];
  h.kind = wire[9];
  h.interiorMap1 = InteriorMapOf(map, h.plot);
  h.interiorMap2 = uint16_t(h.interiorMap1 + 1);
  h.lowerDoor = wire[10];
  h.upperDoor = wire[11];
  h.signboard = wire[12];
  // The length byte comes from the message, so it is capped: 40 still copies 16 bytes.
  const size_t length = std::min<size_t>(wire[13], kNameBytes);
  h.name.assign(reinterpret_cast<const char*>(wire.data() + 14), length);
  return h;
}

void Tmev_homeHandle::PlaceHouses() {
  for (Rmev_EmptySpace& h : Houses) {
    if (const HousePlotPlace* p = FindHousePlot(h.map, h.plot)) {
      h.x = p->left;
      h.y = p->top;
    }
  }
}

void Tmev_homeHandle::PlaceHouseNames() {
  for (Rmev_EmptySpace& h : Houses) {
    PlotDoor door;
    // A house whose plot has no known door keeps its old label position.
    if (!DoorOfPlot(h.map > 21999, h.plot, door)) continue;
    h.labelX = door.x + kLabelDx;
    h.labelY = door.y + kLabelDy;
  }
}

void Tmev_homeHandle::LoadCurrentHouse(uint16_t currentMap) {
  for (size_t i = 0; i < Houses.size(); ++i) {
    const Rmev_EmptySpace& h = Houses[i];
    // Either of the two interior maps identifies the house. If none matches, the current fields
    // keep their values and the lookups below work from those.
    if (h.interiorMap1 != currentMap && h.interiorMap2 != currentMap) continue;
    CurrentHouse = uint8_t(i);
    HouseMap = h.map;
    HousePlot = h.plot;
    HouseOwnerId = h.ownerId;
    HouseTenantId = h.tenantId;
    HouseKind = h.kind;
    LowerDoor = h.lowerDoor;
    UpperDoor = h.upperDoor;
    HouseState3 = h.signboard;
    HouseName = h.name;
    break;
  }
  if (const Rmev_HomeStyle* style = HomeStyleOf(HouseKind)) {
    HouseKindName = style->name;
    HouseFloors = style->floors;
    HousePrice = style->totalPrice;
    HouseTax = style->tax;
    HouseLoan = style->loan;
  }
  if (const HousePlotPlace* p = FindHousePlot(HouseMap, HousePlot)) HouseAddress = p->address;
}

// A tenant displaces the owner: with owner 5 and tenant 9, role 9 passes and role 5 doesn't.
bool Tmev_homeHandle::IsResident(int32_t roleId) const {
  return (roleId == HouseOwnerId && HouseTenantId == 0) || roleId == HouseTenantId;
}

bool Tmev_homeHandle::IsBuiltHouseMap(uint16_t map) const {
  return std::any_of(Houses.begin(), Houses.end(), [&](const Rmev_EmptySpace& h) {
    // Only the first interior map is compared, so the second map's number yields false, as does a
    // plot of kind 0.
    return h.interiorMap1 == map && h.kind != 0;
  });
}

uint8_t Tmev_homeHandle::UpperDoorOfMap(uint16_t map) const {
  auto house = std::find_if(Houses.begin(), Houses.end(),
                            [&](const Rmev_EmptySpace& h) { return h.interiorMap1 == map; });
  return house == Houses.end() ? 0 : house->upperDoor;
}

bool Tmev_homeHandle::HasThreePlots() const {
  return std::count_if(OwnPlots.begin(), OwnPlots.end(),
                       [](const Rmev_EmptySpace& p) { return p.plot != 0; }) >= 3;
}

bool Tmev_homeHandle::OutdoorOfInterior(uint16_t interiorMap, uint16_t& map, uint8_t& plot) {
  return OutdoorOf(interiorMap, map, plot);
}

void Tmev_homeHandle::LocateHouseMap(uint16_t interiorMap) {
  OutdoorOf(interiorMap, HouseMap, HousePlot);
}

void Tmev_homeHandle::LoadExitPosition(uint16_t interiorMap) {
  uint16_t map = 0;
  uint8_t plot = 0;
  // Even numbers are the second interior map, which gets no exit position.
  if (interiorMap % 2 == 0 || !OutdoorOf(interiorMap, map, plot)) return;
  auto house = std::find_if(Houses.begin(), Houses.end(), [&](const Rmev_EmptySpace& h) {
    return h.map == map && h.plot == plot;
  });
  // A house not in the list is looked up as kind 0. The facing is set even if no door is found
  // below.
  if (const Rmev_HomeStyle* style = HomeStyleOf(house == Houses.end() ? 0 : house->kind)) {
    ExitFacing = style->facing;
  }
  PlotDoor door;
  // The thousands are 22 for a town and 21 for a village, so an even value selects the town doors.
  if (!DoorOfPlot(map / 1000 % 2 == 0, plot, door)) return;
  ExitX = door.x;
  ExitY = door.y;
}

Rmev_EmptySpace* Tmev_homeHandle::CurrentRecord() {
  return CurrentHouse < Houses.size() ? &Houses[CurrentHouse] : nullptr;
}

uint8_t InteriorStyle(uint8_t type) {
  if (type == 1 || type == 2 || type == 7 || type == 8) return 1;
  if ((type >= 3 && type <= 6) || (type >= 9 && type <= 11)) return 4;
  if (type == 12 || type == 13 || type == 17 || type == 18) return 5;
  if ((type >= 14 && type <= 16) || type == 19 || type == 20) return 7;
  return 0;
}

uint16_t InteriorScene(uint8_t type, uint8_t style, bool oddMap) {
  struct Row {
    uint8_t lastType;
    uint16_t oddFirstStyle, oddSecondStyle, even;
  };
  constexpr Row kRows[] = {{6, 23001, 23004, 23002},
                           {11, 23037, 23006, 23038},
                           {16, 24001, 24003, 24002},
                           {20, 24025, 24007, 24026}};
  if (type == 0) return 0;
  // The rows must stay in rising order of lastType, as the first one that reaches the type wins.
  // Type 9 stops at the row for 11: style 4 gives 23006 on an odd map, and an even map gives 23038
  // whatever the style.
  for (const Row& row : kRows) {
    if (type > row.lastType) continue;
    if (!oddMap) return row.even;
    return style == 1 || style == 5 ? row.oddFirstStyle : row.oddSecondStyle;
  }
  return 0;
}
