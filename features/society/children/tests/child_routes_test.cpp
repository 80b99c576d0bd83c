// The children's route tables: reading the two files, decoding route numbers and how far a
// child has walked after a time.
#include "features/society/children/child_routes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/file_log.h"
#include "base/globals.h"
#include "features/society/children/tests/route_files.h"
#include "gfx/wb_file.h"
#include "platform/files.h"
#include "tests/support/temp_dir.h"

namespace {

class ChildRoutesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedRoot_ = DataRoot;
    DataRoot = dir.Path();
    OpenClientLogs(dir.Path());
  }
  void TearDown() override {
    FreeAllGlobals();
    DataRoot = savedRoot_;
  }
  void WriteLines(const std::vector<std::string>& records) {
    dir.Write("dat/ChildLine.dat", CountedFile(records));
  }
  void WriteCities(const std::vector<std::vector<CityPoint>>& cities) {
    std::vector<std::string> tables;
    for (const auto& city : cities) tables.push_back(CityTable(city));
    dir.Write("dat/CityChild.dat", CountedFile(tables));
  }
  std::string ErrorLog() const {
    std::string log;
    platform::ReadWholeFile(ErrorLogFile->FileName(), log);
    return log;
  }

  TempDir dir;

 private:
  std::string savedRoot_;
};

TEST_F(ChildRoutesTest, RouteNumbersNameTheLineTheBaseMapAndTheDirection) {
  const std::vector<LinePoint> first = RowOfPoints(100, 50, 10);
  WriteLines({LineRecord(2, 1000, 1300, RowOfPoints(900, 9, 1)),  // line 2 of another map
              LineRecord(2, 2000, 2100, first, 7),
              LineRecord(2, 2000, 2200, RowOfPoints(5, 5, 5)),  // a later match is not used
              LineRecord(4, 6000, 6100, first), LineRecord(5, 9852, 9852, first),
              LineRecord(1, 9852, 9853, first)});
  const TChild_Route& routes = ChildRoutes.Create();
  struct Case {
    uint16_t number;
    uint8_t line;
    uint16_t baseMap, map;
    uint8_t direction;
  };
  const Case cases[] = {
      {221, 2, 2000, 2100, 1},   // forward
      {642, 4, 6000, 6100, 2},   // backward
      {9851, 5, 9852, 9852, 1},  // the sea routes all start from 9852
      {9812, 1, 9852, 9853, 2},
  };
  for (const Case& c : cases) {
    const ChildRouteRecord route = routes.GetRoute(c.number);
    EXPECT_EQ(route.line, c.line) << c.number;
    EXPECT_EQ(route.baseMap, c.baseMap) << c.number;
    EXPECT_EQ(route.map, c.map) << c.number;
    EXPECT_EQ(route.direction, c.direction) << c.number;
    const size_t firstPoint = c.direction == 1 ? 0 : 19;
    EXPECT_EQ(route.points[0].x, first[firstPoint].x) << c.number;
    EXPECT_EQ(route.points[19].x, first[19 - firstPoint].x) << c.number;
    EXPECT_EQ(route.points[5].y, 50) << c.number;
  }
  EXPECT_EQ(routes.GetRoute(221).extra, 7);
  // No line 3 of map 2000, and 9811 asks for line 1 of 9852 only.
  for (const uint16_t none : {231, 1211, 0}) {
    const ChildRouteRecord route = routes.GetRoute(none);
    EXPECT_EQ(route.baseMap, 0) << none;
    EXPECT_EQ(route.direction, 0) << none;
    EXPECT_EQ(route.points[3].x, 0) << none;
  }
}

TEST_F(ChildRoutesTest, TheTripsOfABaseMapAreThreeRoutes) {
  struct Case {
    uint16_t map;
    uint16_t first, second, third;
  };
  const Case cases[] = {
      {1000, 121, 642, 691}, {9351, 311, 312, 371}, {4000, 421, 342, 371}, {9353, 531, 532, 551},
      {9355, 631, 632, 691}, {7000, 731, 811, 861}, {9000, 931, 112, 691}, {9852, 9811, 9812, 9851},
      {8000, 821, 822, 861}, {1001, 0, 0, 99},  // an unknown map leaves the third as it was
  };
  for (const Case& c : cases) {
    uint16_t map = c.map, second = 5, third = 99;
    TChild_Route::GetCityRoutes(map, second, third);
    EXPECT_EQ(map, c.first) << c.map;
    EXPECT_EQ(second, c.second) << c.map;
    EXPECT_EQ(third, c.third) << c.map;
  }
}

// Points with map 0 or x 0 are gaps; a step onto another map costs no walking; time past the
// end stands on the last point.
TEST_F(ChildRoutesTest, CityListsSkipGapsAndWalkAcrossMapsForFree) {
  WriteCities({
      {{107, 1, 1}},
      {{1300, 100, 100},
       {0, 5, 5},
       {1300, 0, 7},
       {1300, 360, 100},    // 260 px: 2 s
       {1301, 500, 500},    // another map: 0 s
       {1301, 890, 500},    // 390 px: 5 s in all
       {1301, 1020, 500}},  // 130 px: 6 s
  });
  const TChild_Route& routes = ChildRoutes.Create();
  ASSERT_EQ(routes.CityList(1).size(), 5u);
  EXPECT_EQ(routes.CityList(1)[1].x, 360);
  EXPECT_EQ(routes.CityList(1)[2].map, 1301u);
  struct Case {
    int32_t seconds, point;
  };
  for (const Case c : {Case{0, 1}, Case{1, 1}, Case{2, 3}, Case{4, 3}, Case{5, 4}, Case{255, 4}}) {
    int32_t point = -7;
    EXPECT_TRUE(routes.CityPosition(1, c.seconds, point)) << c.seconds;
    EXPECT_EQ(point, c.point) << c.seconds;
  }
  int32_t point = -7;
  EXPECT_TRUE(routes.CityPosition(0, 30, point)) << "one point: found, on it";
  EXPECT_EQ(point, 0);
  // Cities the file does not have, or whose list is empty, are not found.
  for (const int32_t city : {2, 4, 5, -1}) {
    point = -7;
    EXPECT_FALSE(routes.CityPosition(city, 3, point)) << city;
    EXPECT_EQ(point, 0) << city;
  }
}

TEST_F(ChildRoutesTest, OnlyFiveCitiesHaveLists) {
  std::vector<std::vector<CityPoint>> cities(6, std::vector<CityPoint>{{1300, 1, 1}});
  cities[5] = {{1400, 2, 2}, {1400, 3, 3}};
  WriteCities(cities);
  const TChild_Route& routes = ChildRoutes.Create();
  EXPECT_EQ(routes.CityList(4).size(), 1u);
  EXPECT_TRUE(routes.CityList(5).empty());
  int32_t point = 0;
  EXPECT_FALSE(routes.CityPosition(5, 1, point));
  EXPECT_NE(ErrorLog().find("CityChild.dat"), std::string::npos);
}

TEST_F(ChildRoutesTest, LinePositionsFollowTheWalkingOrder) {
  // Segments of 130, 260, 390 ... px: point i is left after 1 + 2 + ... + i seconds.
  std::vector<LinePoint> points{{100, 10}};
  for (int32_t i = 1; i < ChildRouteRecord::kPoints; ++i)
    points.push_back({uint16_t(points.back().x + 130 * i), 10});
  // A diagonal first step keeps whole pixels only: (0,0)-(92,92) is 130.1 px.
  std::vector<LinePoint> diagonal = RowOfPoints(92, 92, 130);
  diagonal.insert(diagonal.begin(), {0, 0});
  diagonal.pop_back();
  WriteLines({LineRecord(3, 5000, 5100, points), LineRecord(1, 5000, 5100, diagonal)});
  const TChild_Route& routes = ChildRoutes.Create();
  struct Case {
    uint16_t route;
    int32_t seconds, point;
  };
  const Case cases[] = {
      {531, 1, 2},    {531, 2, 2},    {531, 3, 3},
      {531, 130, 16}, {531, 189, 19}, {531, 255, 19},  // the whole route takes 190 s
      {532, 1, 1},    {532, 18, 1},   {532, 19, 2},    // backward: the 19-step comes first
      {511, 1, 2},                                     // 130 whole pixels make a whole second
  };
  for (const Case& c : cases) {
    int32_t point = -7;
    EXPECT_TRUE(routes.LinePosition(c.route, c.seconds, point)) << c.route << " " << c.seconds;
    EXPECT_EQ(point, c.point) << c.route << " " << c.seconds;
  }
  int32_t point = -7;
  EXPECT_FALSE(routes.LinePosition(531, 0, point)) << "no time walked: not found";
  EXPECT_EQ(point, 0);
  EXPECT_FALSE(routes.LinePosition(541, 5, point)) << "no such line";
  EXPECT_EQ(point, 19);
}

// A missing, empty or cut file leaves what it holds whole; the client goes on without routes.
TEST_F(ChildRoutesTest, BadRouteFilesKeepTheirWholeRecords) {
  const std::string line = LineRecord(2, 1000, 1300, RowOfPoints(10, 10, 10));
  struct Case {
    const char* name;
    std::string lines;  // "-" : no file
    size_t kept;
    bool logged;
  };
  const Case cases[] = {
      {"missing", "-", 0, true},
      {"empty", "", 0, true},
      {"thirteen bytes", std::string("\x01\x00", 2) + std::string(11, 'x'), 0, true},
      {"two of three", CountedFile({line, line, line}).substr(0, 2 + 86 * 2 + 40), 2, true},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(dir / "dat/ChildLine.dat");
    if (c.lines != "-") dir.Write("dat/ChildLine.dat", c.lines);
    const size_t logged = ErrorLog().size();
    const TChild_Route& routes = ChildRoutes.Create();
    EXPECT_EQ(routes.Lines.size(), c.kept * TChild_Route::kLineBytes) << c.name;
    EXPECT_EQ(routes.GetRoute(121).baseMap, c.kept ? 1000 : 0) << c.name;
    EXPECT_EQ(ErrorLog().find("ChildLine.dat", logged) != std::string::npos, c.logged) << c.name;
    EXPECT_TRUE(routes.CityList(0).empty()) << c.name;
  }
}

}  // namespace
