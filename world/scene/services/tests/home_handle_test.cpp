// The housing handler's interior maps, records from the wire and the current house.
#include "world/scene/services/home_handle.h"

#include <gtest/gtest.h>

namespace {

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
  for (size_t i = 14; i < r.size(); ++i) r[i] = uint8_t('a' + i - 14);
  return r;
}

TEST(HomeHandleTest, InteriorMapsOfVillagesAndTowns) {
  struct Case {
    uint16_t map;
    uint8_t plot;
    uint16_t interior;
  };
  const Case cases[] = {{21000, 1, 23001}, {21009, 23, 23945}, {22006, 22, 24643},
                        {22000, 1, 24001}, {21000, 0, 23001},  {21000, 30, 23001}};
  for (const Case& c : cases) {
    EXPECT_EQ(Tmev_homeHandle::InteriorMapOf(c.map, c.plot), c.interior)
        << c.map << " " << int(c.plot);
  }
}

TEST(HomeHandleTest, WireRecordsKeepTheirFieldsAndAtMostSixteenNameBytes) {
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

}  // namespace
