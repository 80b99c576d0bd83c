/*
 * Builds station, route and path files byte by byte in a temporary directory, loads them through
 * CartData and checks the tables that come out. The fixture points DataRoot at that directory and
 * opens the client logs there, so a test can also read back what loading complained about. A test
 * writes its file first and then calls Load, which may be repeated on the same object to see a new
 * file replace the old tables. Many records are wrong on purpose: too many, cut short, or with
 * counts that do not match their contents.
 */
#include "world/scene/carts/cart_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/file_log.h"
#include "gfx/wb_file.h"
#include "platform/files.h"
#include "tests/support/bytes.h"
#include "tests/support/temp_dir.h"

namespace {

class CartDataTest : public ::testing::Test {
 protected:
  // saved_ is filled in the initialiser list, before the body overwrites DataRoot; the other way
  // round the old root would be lost.
  CartDataTest() : saved_(DataRoot) {
    DataRoot = dir_.Path();
    OpenClientLogs(dir_.Path());
  }
  // The body runs before the members are destroyed, so the logs are closed while dir_ still
  // exists.
  ~CartDataTest() override {
    CloseClientLogs();
    DataRoot = saved_;
  }

  // A file of `count` announced records followed by `records`.
  void Write(const char* name, int32_t count, const std::string& records) {
    // The count is written as given and not taken from the records, which lets a test announce
    // more than it supplies, or a negative number.
    dir_.Write(std::string("dat/") + name, Bytes().I32(count).Raw(records));
  }
  std::string ErrorLog() const {
    std::string log;
    platform::ReadWholeFile(ErrorLogFile->FileName(), log);
    return log;
  }
  const CartData& Load() {
    data_.Load();
    return data_;
  }

  TempDir dir_;
  std::string saved_;
  CartData data_;
};

// A record is 2 + 18 + 16 = 36 bytes, ending in four points of consecutive numbers. A base of 200
// gives (200,201), (202,203), (204,205) and (206,207), so a checked value tells which point was
// picked.
std::string Station(uint16_t id, uint16_t base) {
  Bytes b;
  b.U16(id).Zeros(18);
  for (uint16_t i = 0; i < 8; ++i) b.U16(uint16_t(base + i));
  return b;
}

struct Waypoint {
  uint16_t x, y;
};

// `count` is what the record claims and may differ from points.size(). Six header bytes and the
// five of element 0 come first, then five for each waypoint; the total must not pass kPathSize,
// since the rest is filled with zeros.
std::string Path(uint8_t line, uint8_t leg, uint8_t count, const std::vector<Waypoint>& points) {
  Bytes b;
  b.U8(line).U8(leg).U8(0).U8(count).Zeros(2).Zeros(5);  // element 0 is never used
  for (const Waypoint& p : points) b.U8(0).U16(p.x).U16(p.y);
  b.Zeros(CartData::kPathSize - b.size());
  return b;
}

TEST_F(CartDataTest, MissingFilesLeaveEveryTableEmpty) {
  const CartData& data = Load();
  EXPECT_TRUE(data.Stations().empty());
  EXPECT_EQ(data.Route(1), nullptr);
  EXPECT_TRUE(data.Leg(1, 1).empty()) << "without the path file vehicles stand still";
  EXPECT_EQ(data.IndexOfStation(1), -1);
}

TEST_F(CartDataTest, StationsAreFoundByIdWithTheirPointsPerLine) {
  Write("CartSta.dat", 3, Station(7, 100) + Station(3, 200) + Station(7, 300));
  const CartData& data = Load();
  // Indexes count from 1, and -1 stands for an id that is not found.
  EXPECT_EQ(data.IndexOfStation(7), 1) << "the first record of an id";
  EXPECT_EQ(data.IndexOfStation(3), 2);
  const CartStation& s = *data.FindStation(3);
  EXPECT_EQ(s.StopOf(1), (CartPoint{200, 201}));
  EXPECT_EQ(s.StopOf(5), (CartPoint{200, 201}));
  EXPECT_EQ(s.StopOf(6), (CartPoint{202, 203}));
  for (int32_t line : {1, 4, 5}) EXPECT_EQ(s.AlightingOf(line), (CartPoint{204, 205})) << line;
  for (int32_t line : {2, 3, 6}) EXPECT_EQ(s.AlightingOf(line), (CartPoint{206, 207})) << line;
}

TEST_F(CartDataTest, CountsPastTheCapacityOrTheWholeRecordsAreCutAndLogged) {
  std::string records;
  for (uint16_t i = 1; i <= 250; ++i) records += Station(i, i);
  Write("CartSta.dat", 250, records);
  EXPECT_EQ(Load().Stations().size(), 200u);
  EXPECT_NE(ErrorLog().find("CartSta.dat: 250 records announced, 250 whole ones present, 200 used"),
            std::string::npos)
      << ErrorLog();

  // The third record keeps 20 of its 36 bytes, so two whole ones remain although three are
  // announced.
  Write("CartSta.dat", 3, Station(1, 0) + Station(2, 0) + Station(3, 0).substr(0, 20));
  EXPECT_EQ(Load().Stations().size(), 2u);
  Write("CartSta.dat", -1, Station(1, 0));
  EXPECT_TRUE(Load().Stations().empty());
}

TEST_F(CartDataTest, RoutesGiveTheirStationsAndStretchesWithinTheirCounts) {
  Bytes route;
  // Two of the 30 station entries and one of the 30 stretch entries are filled. The zeros pad the
  // record to its full 26 + 2 + 300 + 4 + 240 = 572 bytes, so that the second record starts where
  // the loader expects it.
  route.Zeros(26).U16(2).U16(1).I32(0).I32(5).U16(10).I32(70).I32(72).Zeros(28 * 10);
  route.I32(1).U16(9001).U16(3).U16(40).U16(50).Zeros(29 * 8);
  Bytes overfull;
  // Also 572 bytes, with 31 stations announced where 30 fit and a negative number of stretches,
  // which must come out as none.
  overfull.Zeros(26).U16(31).Zeros(300).I32(-4).Zeros(240);
  Write("CartRoot.dat", 2, route.str() + overfull.str());
  const CartData& data = Load();
  const CartRoute& r = *data.Route(1);
  ASSERT_EQ(r.stations.size(), 2u);
  EXPECT_EQ(r.Station(2)->id, 10);
  EXPECT_EQ(r.Station(2)->arrival, 70);
  EXPECT_EQ(r.Station(2)->departure, 72);
  EXPECT_EQ(r.Station(3), nullptr);
  EXPECT_EQ(r.Station(0), nullptr);
  EXPECT_EQ(r.Stretch(1)->map, 9001);
  EXPECT_EQ(r.Stretch(1)->entry, (CartPoint{40, 50}));
  EXPECT_EQ(data.Route(2)->stations.size(), 30u) << "31 station entries take the 30 there are";
  EXPECT_TRUE(data.Route(2)->stretches.empty());
  EXPECT_EQ(data.Route(3), nullptr);
  EXPECT_NE(ErrorLog().find("record 2: 31 station entries"), std::string::npos) << ErrorLog();
}

TEST_F(CartDataTest, PathRecordsFillTheirLegsAndSkipUnknownOnes) {
  const std::vector<Waypoint> many(49, Waypoint{9, 9});
  Write("CartPath.dat", 7,
        Path(1, 2, 2, {{10, 20}, {30, 40}}) + Path(7, 1, 1, {{1, 1}}) + Path(1, 0, 1, {{1, 1}}) +
            Path(1, 28, 1, {{1, 1}}) + Path(3, 23, 1, {{5, 6}}) + Path(1, 2, 1, {{50, 60}}) +
            Path(5, 8, 60, many));
  const CartData& data = Load();
  ASSERT_EQ(data.Leg(1, 2).size(), 1u) << "a later record for a leg replaces the earlier";
  EXPECT_EQ(data.Leg(1, 2)[0], (CartPoint{50, 60}));
  EXPECT_EQ(data.Leg(3, 23).size(), 1u);
  EXPECT_TRUE(data.Leg(3, 24).empty());
  EXPECT_TRUE(data.Leg(1, 28).empty());
  EXPECT_TRUE(data.Leg(7, 1).empty());
  EXPECT_EQ(data.Leg(5, 8).size(), 49u) << "a waypoint count above 49 takes 49";
  EXPECT_EQ(data.Leg(5, 8)[48], (CartPoint{9, 9}));
}

}  // namespace
