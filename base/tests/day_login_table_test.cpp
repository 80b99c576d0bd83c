/*
 * Tests the table of login gifts by day and the table of map points by writing files into a
 * temporary folder and loading them back. Two builders turn small structs into file bytes, and the
 * shared fixture gathers message boxes and resets the locale switch. The tests go from field order
 * and lookups to missing and malformed files, and end by giving both loaders the same random
 * files.
 */
#include "base/day_login_table.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/display_text.h"
#include "platform/sysinfo.h"
#include "tests/support/bytes.h"
#include "tests/support/temp_dir.h"

namespace {

// Fields left out of the braces stay 0, so {2, 201, 5} is day 2 with five of item 201 and two
// empty gifts.
struct Gift {
  int32_t day;
  uint16_t item1 = 0, count1 = 0, item2 = 0, count2 = 0, item3 = 0, count3 = 0;
};

// Writes a 4-byte record count, then 16 bytes for each gift: the day in 4 bytes and three pairs of
// item and count in 2 bytes each.
std::string DayLoginFile(const std::vector<Gift>& gifts) {
  Bytes file;
  file.I32(int32_t(gifts.size()));
  for (const Gift& g : gifts) {
    file.I32(g.day).U16(g.item1).U16(g.count1).U16(g.item2).U16(g.count2).U16(g.item3).U16(
        g.count3);
  }
  return file;
}

struct Point {
  uint8_t heading;
  int32_t position;
  std::string name;
  int32_t map, x, y;
};

// Writes a 4-byte count, then 414 bytes for each point: 1 for the heading, 4 for the position, 256
// for the name, 12 for map, x and y, and 141 for the tail.
std::string MoveMapFile(const std::vector<Point>& points) {
  Bytes file;
  file.I32(int32_t(points.size()));
  for (const Point& p : points) {
    file.U8(p.heading).I32(p.position).ShortText(p.name, 256).I32(p.map).I32(p.x).I32(p.y);
    // The filler is not 0, so a loader that skipped too few bytes would read 0xEE as the next
    // heading and be noticed.
    file.Raw(std::string(141, '\xEE'));  // the unread tail
  }
  return file;
}

// Collects what the loaders show instead of opening a dialog.
std::vector<std::string> shown;
void Collect(const std::string& text) {
  shown.push_back(text);
}

class TableFileTest : public testing::Test {
 protected:
  TableFileTest() {
    // The list is global and would otherwise still hold the texts of an earlier test.
    shown.clear();
    platform::SetMessageBoxHook(&Collect);
  }
  ~TableFileTest() override {
    // The hook and the locale switch outlive the fixture, so both are put back for the tests that
    // follow.
    platform::SetMessageBoxHook(nullptr);
    SimplifiedLocale = false;
  }

  TempDir dir_;
};

using DayLoginTableTest = TableFileTest;
using MoveMapTableTest = TableFileTest;

TEST_F(DayLoginTableTest, LoadsRecordsAndFindsTheFirstOfADay) {
  TDayLoginItemTBManager table;
  // Day 7 is not the last record and day 2 comes twice, so neither taking the last day as the
  // maximum nor keeping the last match would pass.
  ASSERT_TRUE(table.Load(dir_.Write(
      "dat/DayLoginItem.dat",
      DayLoginFile({{1, 101, 1, 102, 2, 103, 3}, {2, 201, 5}, {7, 0xFFFF, 0xFFFE}, {2, 999, 9}}))));
  EXPECT_EQ(table.MaxDay(), 7);
  ASSERT_EQ(table.Records().size(), 4u);

  // Six different numbers in one record reveal any swap of item and count or of two gifts.
  const TDayLoginItem* first = table.FindByDay(1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gifts[0].item, 101);
  EXPECT_EQ(first->gifts[0].count, 1);
  EXPECT_EQ(first->gifts[1].item, 102);
  EXPECT_EQ(first->gifts[1].count, 2);
  EXPECT_EQ(first->gifts[2].item, 103);
  EXPECT_EQ(first->gifts[2].count, 3);

  ASSERT_NE(table.FindByDay(2), nullptr);
  EXPECT_EQ(table.FindByDay(2)->gifts[0].item, 201);  // the first of two day-2 records
  ASSERT_NE(table.FindByDay(7), nullptr);
  // 0xFFFE is 65534; a count read as a signed number would come out as -2.
  EXPECT_EQ(table.FindByDay(7)->gifts[0].count, 0xFFFE);
  EXPECT_EQ(table.FindByDay(3), nullptr);
  EXPECT_TRUE(shown.empty());
}

// Days of -5 and -1 give a maximum of 0, the same as an empty table, so a maximum of 0 does not
// tell whether records were loaded.
TEST_F(DayLoginTableTest, MaxDayAndDayZero) {
  const struct {
    const char* what;
    std::vector<Gift> gifts;
    int32_t maxDay;
  } cases[] = {
      {"empty table", {}, 0},
      {"days 1, 2, 7", {{1}, {2}, {7}}, 7},
      {"largest day first", {{9}, {3}}, 9},
      {"every day negative", {{-5}, {-1}}, 0},
      {"only day 0", {{0, 5, 1}}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TDayLoginItemTBManager table;
    ASSERT_TRUE(table.Load(dir_.Write("dat/DayLoginItem.dat", DayLoginFile(c.gifts))));
    EXPECT_EQ(table.MaxDay(), c.maxDay);
    EXPECT_EQ(table.FindByDay(0), nullptr);  // none, even for a record of day 0
  }
}

TEST(DayLoginWordTest, SplitWordGivesLowThenHighByte) {
  const auto bytes = TDayLoginItemTBManager::SplitWord(0x0103);
  EXPECT_EQ(bytes.low, 3);
  EXPECT_EQ(bytes.high, 1);
  const auto top = TDayLoginItemTBManager::SplitWord(0xFF00);
  EXPECT_EQ(top.low, 0);
  EXPECT_EQ(top.high, 0xFF);
}

TEST_F(DayLoginTableTest, MissingFileIsShownAndFails) {
  TDayLoginItemTBManager table;
  EXPECT_FALSE(table.Load(dir_ / "dat\\DayLoginItem.dat"));
  EXPECT_EQ(shown, std::vector<std::string>{"DayLoginItem.Dat Not Found"});
}

TEST_F(DayLoginTableTest, MalformedFileFailsAndEmptiesTheTable) {
  // Two records make 36 bytes. Cut to 35, the file still announces two records but holds only one
  // whole one.
  const std::string good = DayLoginFile({{1, 5, 1}, {4, 6, 1}});
  const struct {
    const char* what;
    std::string file;
  } cases[] = {
      {"last record cut short", good.substr(0, good.size() - 1)},
      {"count cut short", good.substr(0, 3)},
      {"empty file", ""},
      {"negative count", Bytes().I32(-1).str()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TDayLoginItemTBManager table;
    // A good load comes first so that the failed one has records to wipe; on a new table the
    // checks for emptiness would prove nothing.
    ASSERT_TRUE(table.Load(dir_.Write("good.dat", good)));
    EXPECT_FALSE(table.Load(dir_.Write("bad.dat", c.file)));
    EXPECT_TRUE(table.Records().empty());
    EXPECT_EQ(table.MaxDay(), 0);
    EXPECT_EQ(table.FindByDay(1), nullptr);
  }
  EXPECT_TRUE(shown.empty());
}

TEST_F(MoveMapTableTest, LoadsHeadingsAndPlaces) {
  SimplifiedLocale = true;
  // This test goes through the global holder, so it must create the table before use and free it
  // at the end.
  MoveMapTable.Create();
  ASSERT_TRUE(MoveMapTable->Load(dir_.Write(
      "dat/PlugIn_MoveMap.dat", MoveMapFile({{1, 77, "\xB3\xC7\xCA\xD0", 0, 0, 0},
                                             {0, -1, "\xB1\xB1\xC3\xC5", 65535, 120, -3}}))));
  const auto& records = MoveMapTable->Records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].heading, 1);
  EXPECT_EQ(records[0].position, 77);
  EXPECT_EQ(records[0].name, "\xB3\xC7\xCA\xD0");  // unchanged on a simplified-Chinese system
  EXPECT_EQ(records[1].heading, 0);
  EXPECT_EQ(records[1].position, -1);
  EXPECT_EQ(records[1].name, "\xB1\xB1\xC3\xC5");
  EXPECT_EQ(records[1].mapNumber, 65535);
  EXPECT_EQ(records[1].x, 120);
  EXPECT_EQ(records[1].y, -3);
  MoveMapTable.Free();
}

TEST_F(MoveMapTableTest, NamesBecomeDisplayTextsCutTo255Bytes) {
  SimplifiedLocale = false;
  // 255 bytes fill the name field completely. Since the display form is longer still, the cut has
  // to come after the conversion.
  const std::string longName = std::string(254, 'a') + "\x80";
  const std::string shortName = "\xB9\xFA\xBC\xD2";  // 国家
  ASSERT_GT(ToDisplayText(longName).size(), 255u);   // the fixture needs a longer display form

  TPlugIn_Common table;
  ASSERT_TRUE(table.Load(
      dir_.Write("m.dat", MoveMapFile({{0, 0, longName, 1, 2, 3}, {0, 0, shortName, 1, 2, 3}}))));
  ASSERT_EQ(table.Records().size(), 2u);
  EXPECT_EQ(table.Records()[0].name, ToDisplayText(longName).substr(0, 255));
  EXPECT_EQ(table.Records()[1].name, "\xB0\xEA\xAE\x61");  // 國家 in Big5
  EXPECT_EQ(table.Records()[0].mapNumber, 1);              // fields behind the name still line up
}

TEST_F(MoveMapTableTest, MissingFileIsShownAndFails) {
  TPlugIn_Common table;
  EXPECT_FALSE(table.Load(dir_ / "dat\\PlugIn_MoveMap.dat"));
  EXPECT_EQ(shown, std::vector<std::string>{"PlugIn_MoveMap.dat Not Found"});
}

TEST_F(MoveMapTableTest, TruncatedFileFailsAndEmptiesTheTable) {
  SimplifiedLocale = true;
  const std::string good = MoveMapFile({{1, 0, "a", 0, 0, 0}, {0, 0, "b", 1, 1, 1}});
  TPlugIn_Common table;
  ASSERT_TRUE(table.Load(dir_.Write("good.dat", good)));
  // The missing byte belongs to the tail that is not used, yet the load must fail: a record counts
  // only when it is there in full.
  EXPECT_FALSE(table.Load(dir_.Write("bad.dat", good.substr(0, good.size() - 1))));
  EXPECT_TRUE(table.Records().empty());
}

// Random and cut-short table files: the loaders either load whole records or fail with an empty
// table; nothing reads beyond the file (the sanitizers watch).
TEST_F(TableFileTest, RandomAndTruncatedFilesNeverLoadHalfATable) {
  SimplifiedLocale = true;
  std::mt19937 random(99);
  std::vector<std::string> files;
  const std::string dayLogin = DayLoginFile({{1, 1, 1}, {2, 2, 2}, {3, 3, 3}});
  const std::string moveMap = MoveMapFile({{1, 0, "ab", 1, 2, 3}, {0, 0, "\xFF\xFF", 4, 5, 6}});
  // Cuts the 52-byte gift file at each possible length, the full one included.
  for (size_t n = 0; n <= dayLogin.size(); ++n) files.push_back(dayLogin.substr(0, n));
  // Steps of 7 through 832 bytes give 119 files, which reach into each part of a record without
  // writing all the lengths.
  for (size_t n = 0; n <= moveMap.size(); n += 7) files.push_back(moveMap.substr(0, n));
  for (int i = 0; i < 300; ++i) {
    std::string file(random() % 1200, '\0');
    for (char& c : file) c = char(random());
    // Four random bytes mostly give a negative or far too large count. Files here stay below 1200
    // bytes, enough for 74 gifts or 2 points, so a count below 80 sometimes fits.
    if (i % 2 && file.size() >= 4) {  // a small count, so that some files load
      file.replace(0, 4, Bytes().I32(int32_t(random() % 80)).str());
    }
    files.push_back(file);
  }
  testing::internal::CaptureStderr();  // the malformed files are logged
  for (const std::string& file : files) {
    const std::string path = dir_.Write("t.dat", file);
    TDayLoginItemTBManager days;
    if (days.Load(path)) {
      // Each gift needs 16 bytes behind the 4-byte count, so more records than this would have
      // come from outside the file.
      EXPECT_LE(days.Records().size() * 16 + 4, file.size());
    } else {
      EXPECT_TRUE(days.Records().empty());
    }
    TPlugIn_Common points;
    if (points.Load(path)) {
      EXPECT_LE(points.Records().size() * 414 + 4, file.size());
      for (const TMoveMapPoint& p : points.Records()) EXPECT_LE(p.name.size(), 255u);
    } else {
      EXPECT_TRUE(points.Records().empty());
    }
  }
  testing::internal::GetCapturedStderr();
  // A malformed file must not open a box, unlike a missing one.
  EXPECT_TRUE(shown.empty());
}

}  // namespace
