// The housing handler's interior maps, records from the wire and the current house.
#include "world/scene/services/home_handle.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Builds a house as the server sends it: owner and tenant in four bytes each, low byte first, then
// plot, kind, lower door 2, upper door 1, signboard 4 and the name's length. The length is written
// as given, even when it exceeds the name bytes the record holds.
HouseWireRecord Wire(int32_t owner, int32_t tenant, uint8_t plot, uint8_t kind,
                     uint8_t nameLength) {
  HouseWireRecord r{};
  for (int i = 0; i < 4; ++i) {
    r[size_t(i)] = uint8_t(uint32_t(owner) >> (8 * i));
    r[size_t(4 + i)] = uint8_t(uint32_t(tenant) >> (8 * i));
  }
  r[8] = plot;
  r[9] = kind;
  r[10] = 2;
  r[11] = 1;
  r[12] = 4;
  r[13] = nameLength;
  // Fills the whole name area whatever the length says, so a test can see where the reader cuts
  // the name.
  for (size_t i = 14; i < r.size(); ++i) r[i] = uint8_t('a' + i - 14);
  return r;
}

TEST(HomeHandleTest, InteriorMapsOfVillagesAndTowns) {
  struct Case {
    uint16_t map;
    uint8_t plot;
    uint16_t interior;
  };
  // Village maps count from 23001 and town maps from 24001, with 100 numbers to a map and two to a
  // plot: map 21009, plot 23 gives 23001 + 900 + 44 = 23945. Plots 0 and 30 are out of range and
  // give the first plot's interior.
  const Case cases[] = {{21000, 1, 23001}, {21009, 23, 23945}, {22006, 22, 24643},
                        {22000, 1, 24001}, {21000, 0, 23001},  {21000, 30, 23001}};
  for (const Case& c : cases) {
    EXPECT_EQ(Tmev_homeHandle::InteriorMapOf(c.map, c.plot), c.interior)
        << c.map << " " << int(c.plot);
  }
}

TEST(HomeHandleTest, WireRecordsKeepTheirFieldsAndAtMostSixteenNameBytes) {
  // Plot 12 of map 21006 has its ground floor at 23001 + 600 + 22 = 23623 and its upper floor one
  // above. The claimed name length of 200 is cut to 16.
  const Rmev_EmptySpace h = Tmev_homeHandle::HouseFromWire(21006, Wire(70000, 9, 12, 3, 200));
  EXPECT_EQ(h.ownerId, 70000);
  EXPECT_EQ(h.tenantId, 9);
  EXPECT_EQ(h.interiorMap1, 23623);
  EXPECT_EQ(h.interiorMap2, 23624);
  EXPECT_EQ(h.lowerDoor, 2);
  EXPECT_EQ(h.signboard, 4);
  EXPECT_EQ(h.name, "abcdefghijklmnop");
  EXPECT_EQ(Tmev_homeHandle::HouseFromWire(21006, Wire(1, 0, 1, 1, 2)).name, "ab");
}

TEST(HomeHandleTest, TheCurrentHouseIsTheOneWhoseFloorIsTheMap) {
  Tmev_homeHandle home;
  home.Houses = {Tmev_homeHandle::HouseFromWire(21006, Wire(5, 0, 1, 1, 1)),
                 Tmev_homeHandle::HouseFromWire(21006, Wire(6, 8, 2, 4, 2))};
  // 23604 is the upper floor of plot 2, whose ground floor is 23603, so either floor finds the
  // house.
  home.LoadCurrentHouse(23604);
  EXPECT_EQ(home.CurrentHouse, 1);
  EXPECT_EQ(home.HouseOwnerId, 6);
  EXPECT_EQ(home.HouseTenantId, 8);
  EXPECT_EQ(home.HousePlot, 2);
  EXPECT_EQ(home.HouseName, "ab");
  // No house with that floor: the current house stays.
  home.LoadCurrentHouse(23999);
  EXPECT_EQ(home.HouseOwnerId, 6);
}

TEST(HomeHandleTest, InteriorMapsLeadBackToTheirMapAndPlot) {
  const struct {
    uint16_t interior, map;
    // The reverse of InteriorMapOf, for both floors: in 23946 the 9 leads to map 21009 and the 46,
    // an upper floor, to plot 46 / 2 = 23. The ground floor 23945 belongs to the same plot.
    uint8_t plot;
  } cases[] = {{23946, 21009, 23}, {24001, 22000, 1}, {23002, 21000, 1}, {24644, 22006, 22}};
  for (const auto& c : cases) {
    Tmev_homeHandle home;
    home.LocateHouseMap(c.interior);
    EXPECT_EQ(home.HouseMap, c.map) << c.interior;
    EXPECT_EQ(home.HousePlot, c.plot) << c.interior;
  }
}

TEST(HomeHandleTest, LeavingAGroundFloorPutsThePlayerAtItsDoorFacingByTheKind) {
  const struct {
    uint16_t interior;
    uint16_t map;
    uint8_t plot, kind;
    uint8_t facing;
    int32_t x, y;
  } cases[] = {
      {23001, 21000, 1, 1, 1, 3058, 311},
      {24025, 22000, 13, 17, 2, 1256, 287},
      {23921, 21009, 11, 9, 2, 2806, 1561},
      {23045, 21000, 23, 0, 7, 496, 1325},  // kind 0 leaves the facing
      {23002, 21000, 1, 1, 7, -1, -1},      // an upper floor changes nothing
      {24045, 22000, 23, 12, 1, -1, -1},    // no town plot 23: the position stays
      {23099, 21000, 50, 3, 1, -1, -1},
  };
  for (const auto& c : cases) {
    Tmev_homeHandle home;
    home.Houses = {Tmev_homeHandle::HouseFromWire(c.map, Wire(5, 0, c.plot, c.kind, 0))};
    // 7 and -1 are marks that no written facing or position in the table uses, so a field that
    // still holds them was left alone. Facing and position are set independently: the town plot 23
    // case changes only the facing.
    home.ExitFacing = 7;
    home.ExitX = home.ExitY = -1;
    home.LoadExitPosition(c.interior);
    EXPECT_EQ(home.ExitFacing, c.facing) << c.interior;
    EXPECT_EQ(home.ExitX, c.x) << c.interior;
    EXPECT_EQ(home.ExitY, c.y) << c.interior;
  }
}

TEST(HomeHandleTest, OnlyABuiltHousesGroundFloorIsBuilt) {
  Tmev_homeHandle home;
  EXPECT_FALSE(home.IsBuiltHouseMap(23001));
  // Kind 0 stands for a plot with nothing built on it. The two plots have the ground floors 23001
  // and 23003.
  home.Houses = {Tmev_homeHandle::HouseFromWire(21000, Wire(5, 0, 1, 0, 0)),
                 Tmev_homeHandle::HouseFromWire(21000, Wire(6, 0, 2, 4, 0))};
  EXPECT_FALSE(home.IsBuiltHouseMap(23001)) << "a plot without a house";
  EXPECT_TRUE(home.IsBuiltHouseMap(23003));
  EXPECT_FALSE(home.IsBuiltHouseMap(23004)) << "upper floors never match";
}

TEST(HomeHandleTest, UpperDoorsAndThePlotLimitReadTheLists) {
  Tmev_homeHandle home;
  EXPECT_EQ(home.UpperDoorOfMap(23003), 0);
  HouseWireRecord closed = Wire(6, 0, 2, 4, 0);
  // Byte 11 is the upper door. Giving it 2 instead of Wire's 1 lets the checks tell the two houses
  // apart, and both apart from the 0 returned when no house matches.
  closed[11] = 2;
  home.Houses = {Tmev_homeHandle::HouseFromWire(21000, Wire(5, 0, 1, 0, 0)),
                 Tmev_homeHandle::HouseFromWire(21000, closed)};
  EXPECT_EQ(home.UpperDoorOfMap(23001), 1);
  EXPECT_EQ(home.UpperDoorOfMap(23003), 2);
  EXPECT_EQ(home.UpperDoorOfMap(23004), 0) << "only ground floors name a house";
  EXPECT_FALSE(home.HasThreePlots());
  home.OwnPlots[0].plot = 1;
  // The plots are entered at places 0, 5 and 3, so the limit has to count the used entries and
  // cannot stop at the first free one.
  home.OwnPlots[5].plot = 7;
  EXPECT_FALSE(home.HasThreePlots());
  home.OwnPlots[3].plot = 2;
  EXPECT_TRUE(home.HasThreePlots()) << "free entries between do not count";
}

TEST(HomeHandleTest, HousesStandOnTheirPlotsAndNamesAtTheirDoors) {
  Tmev_homeHandle home;
  home.Houses = {Tmev_homeHandle::HouseFromWire(21000, Wire(5, 0, 2, 0, 0)),
                 Tmev_homeHandle::HouseFromWire(22003, Wire(6, 0, 13, 12, 0)),
                 Tmev_homeHandle::HouseFromWire(21000, Wire(7, 0, 24, 1, 0))};
  // Plot 24 has no place of its own, so the 11 set beforehand must survive both calls.
  home.Houses[2].x = home.Houses[2].labelX = 11;
  home.PlaceHouses();
  home.PlaceHouseNames();
  // Each row holds the house's x and y, then the label's. The label lies 25 to the right of the
  // door and 218 above it. Plot 13's door, 1256 and 287, is the same point the exit test expects
  // on map 22000, though this house is on 22003.
  const std::array<std::array<int32_t, 4>, 3> expected{{
      {870, 120, 960 + 25, 311 - 218},
      {898, 212, 1256 + 25, 287 - 218},
      {11, 0, 11, 0},  // past the table and the door column: where it was
  }};
  for (size_t i = 0; i < expected.size(); ++i) {
    const Rmev_EmptySpace& h = home.Houses[i];
    EXPECT_EQ((std::array<int32_t, 4>{h.x, h.y, h.labelX, h.labelY}), expected[i]) << i;
  }
}

TEST(HomeHandleTest, TheCurrentHouseTakesItsKindsValuesAndItsPlotsAddress) {
  Tmev_homeHandle home;
  home.Houses = {Tmev_homeHandle::HouseFromWire(22005, Wire(5, 0, 22, 18, 0))};
  // Plot 22 of map 22005 has its ground floor at 24001 + 500 + 42 = 24543, so this is its upper
  // floor.
  home.LoadCurrentHouse(24544);
  EXPECT_EQ(home.HouseKindName, "城镇大房子");
  EXPECT_EQ(home.HouseFloors, 2);
  EXPECT_EQ(home.HousePrice, 20000000);
  EXPECT_EQ(home.HouseTax, 40000);
  EXPECT_EQ(home.HouseLoan, 2600000);
  EXPECT_EQ(home.HouseAddress, "打狗小镇22号");
  // The plot table carries a price and a tax of its own, apart from those the house takes from its
  // kind.
  const HousePlotPlace* first = FindHousePlot(21000, 1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->address, "百花村1号");
  EXPECT_EQ(first->price, 1000000);
  EXPECT_EQ(first->tax, 800000);
  EXPECT_EQ(HousePlotTable().size(), 384u);
}

}  // namespace
