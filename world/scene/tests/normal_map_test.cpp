/*
 * Writes small map entries to a temporary data folder, loads them through TRusk_Draw and checks
 * what the game then reads from them: walk bits, sea blocks, battle backgrounds, safe points and
 * cells. A test first fills content, then calls Drawer(), which writes the files and creates the
 * global drawer, and then LoadMap. Three grids are in play: map cells of 48 pixels, walk cells of
 * 16 pixels (three to a map cell each way) and the sea blocks, which are asked by pixel. Later
 * tests feed damaged entries and expect an empty map or bounded reads.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/file_log.h"
#include "base/globals.h"
#include "platform/files.h"
#include "tests/support/shown_boxes.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/lzss_encoder.h"
#include "world/scene/events/rusk_draw.h"
#include "world/tests/map_fixture.h"

namespace {

using map_fixtures::MapContent;
using map_fixtures::MapDataRoot;

class NormalMapTest : public ::testing::Test {
 protected:
  void TearDown() override { FreeAllGlobals(); }
  // Writes whatever content holds at this moment, so maps must be added before the call.
  TRusk_Draw& Drawer() {
    content.Write(root.Dir());
    return GroundDrawer.Create();
  }

  // Collects the texts of message boxes, so that a test can tell whether an error was shown to the
  // player or just logged.
  ShownBoxes boxes;
  MapDataRoot root;
  MapContent content;
};

// The ground is looked up under the shared name, but the sea block map under the name that was
// asked for. Loading 9120 afterwards must also drop the blocks that 9853 brought.
TEST_F(NormalMapTest, SharedGroundsTakeTheirOwnSeaBlockMap) {
  NormalMapWriter twin(12, 9), own(20, 10);
  twin.FillGround(48);
  content.maps["9120"] = twin.Packed();
  content.maps["9853"] = own.Packed();  // never read: 9853 shows the ground of 9120
  SeaBlockWriter sea;
  sea.Block(3, 2);
  content.seaBlocks["9853"] = sea.Bits();
  TRusk_Draw& d = Drawer();
  d.LoadMap("9853");
  EXPECT_EQ(d.mapName, "9120");
  EXPECT_EQ(d.map.width, 12);
  // Pixel 3 * 48 + 47 = 191 is the last one of column 3; 4 * 48 = 192 already lies in the open
  // column 4.
  EXPECT_TRUE(d.IsBlockedAt(3 * 48 + 47, 2 * 48));
  EXPECT_FALSE(d.IsBlockedAt(4 * 48, 2 * 48));
  d.LoadMap("9120");  // no sea block map of its own: open water everywhere
  EXPECT_FALSE(d.IsBlockedAt(3 * 48, 2 * 48));
}

TEST_F(NormalMapTest, Map6457IsMap1000WithItsTwoOpenedCells) {
  // 210 columns make 630 walk cells, enough for the farthest point: 9624 / 16 = 601.
  NormalMapWriter m(210, 50);
  // The third point is the control: it stays blocked, which shows that loading 6457 opens its two
  // cells and not the whole map.
  for (const auto& [x, y] : {std::pair{9624, 2011}, {9305, 2200}, {9000, 2000}})
    m.BlockWalkCell(x / 16, y / 16);
  content.maps["1000"] = m.Packed();
  TRusk_Draw& d = Drawer();
  d.LoadMap("6457");
  EXPECT_EQ(d.mapName, "1000");
  EXPECT_FALSE(d.TestCellBit(9624 / 16, 2011 / 16));
  EXPECT_FALSE(d.TestCellBit(9305 / 16, 2200 / 16));
  EXPECT_TRUE(d.TestCellBit(9000 / 16, 2000 / 16));
}

TEST_F(NormalMapTest, WalkAndSeaBitsAreBlockedOutsideTheMap) {
  // 10 x 8 map cells are 30 x 24 walk cells, so (29, 23) is the last one inside and 30 and 24 are
  // the first ones outside.
  NormalMapWriter m(10, 8);
  m.BlockWalkCell(9, 0);  // bit 1 of the second byte column
  content.maps["9001"] = m.Packed();
  TRusk_Draw& d = Drawer();
  d.LoadMap("9001");
  EXPECT_TRUE(d.TestCellBit(-1, 0));
  EXPECT_TRUE(d.TestCellBit(0, -1));
  EXPECT_TRUE(d.TestCellBit(30, 0));
  EXPECT_TRUE(d.TestCellBit(0, 24));
  EXPECT_FALSE(d.TestCellBit(29, 23));
  EXPECT_FALSE(d.TestCellBit(0, 5));
  EXPECT_TRUE(d.TestCellBit(9, 0));
  EXPECT_FALSE(d.TestCellBit(8, 0));
  EXPECT_FALSE(d.TestCellBit(10, 0));
  EXPECT_TRUE(d.IsBlockedAt(-1, 5));
  EXPECT_TRUE(d.IsBlockedAt(5, -1));
  // The sea query is bounded by the full grid of 640 x 480 cells and not by this map's 10 x 8.
  EXPECT_TRUE(d.IsBlockedAt(640 * 48, 0));
  EXPECT_TRUE(d.IsBlockedAt(0, 480 * 48));
  EXPECT_FALSE(d.IsBlockedAt(0, 0));
  // SetWalkBit takes pixels while TestCellBit takes walk cells: (131, 5) falls into cell (8, 0).
  d.SetWalkBit(8 * 16 + 3, 5, true);
  EXPECT_TRUE(d.TestCellBit(8, 0));
  d.SetWalkBit(9 * 16, 0, false);
  EXPECT_FALSE(d.TestCellBit(9, 0));
  d.SetWalkBit(30 * 16, 0, true);  // outside: ignored, whatever the other coordinate
  d.SetWalkBit(0, 24 * 16, true);
  d.SetWalkBit(-16, 0, true);
  // Reads the stored bits directly, because TestCellBit reports blocked for any cell outside and
  // so could not reveal a stray write. Eight columns share a byte, the leftmost in the top bit: x
  // = 30 is byte column 3, mask 0x80 >> 6.
  const auto bit = [&](int32_t x, int32_t y) {
    return (d.map.walkBits[size_t(x / 8) * NormalMap::kWalkByteRows + size_t(y)] &
            (0x80 >> (x % 8))) != 0;
  };
  EXPECT_FALSE(bit(30, 0));
  EXPECT_FALSE(bit(0, 24));
}

TEST_F(NormalMapTest, BattleBackgroundsByWaterCliffsGroundAndObjects) {
  NormalMapWriter m(40, 40);
  m.FillGround(48);  // grass
  for (int32_t c = 0; c < 10; ++c)
    for (int32_t r = 0; r < 10; ++r) m.Cell(c, r).ground = 80;  // a lake in the corner
  // The lake, the cliff and the object lie far apart, so each point below is affected by one of
  // them at most.
  m.Cell(30, 30).cliff = 4;
  m.AddObject(0, 3290, 21, 5);
  content.maps["9001"] = m.Packed();
  TRusk_Draw& d = Drawer();
  d.LoadMap("9001");
  struct Case {
    int32_t x, y, kind;
    uint16_t code;
  };
  // The kind matters as well as the place: the same grass point gives 10002 for kinds 1 and 4 but
  // 11002 for kinds 0 and 5.
  const Case cases[] = {
      {4 * 48, 4 * 48, 1, 10201},    // water, of no ground class
      {20 * 48, 20 * 48, 1, 10002},  // grass all around
      {20 * 48, 20 * 48, 0, 11002},    {20 * 48, 20 * 48, 5, 11002},
      {20 * 48, 20 * 48, 4, 10002},    {30 * 48, 31 * 48, 2, 10102},  // a cliff near
      {20 * 48 + 1, 5 * 48, 3, 10314},  // the next cell holds a special object
  };
  for (const Case& c : cases) {
    d.ComputeBattleGround(c.x, c.y, c.kind);
    EXPECT_EQ(d.battleGround, c.code) << c.x << "," << c.y << " kind " << c.kind;
  }
}

TEST_F(NormalMapTest, SafePointsByRegion) {
  TRusk_Draw& d = Drawer();
  int32_t x = 100, y = 200;
  d.RelocateToSafePoint(1000, x, y);
  EXPECT_EQ(x, 25 * 48);
  EXPECT_EQ(y, 21 * 48);
  // Regions are 2112 x 1920 pixels, or 44 x 40 cells. x = 10570 is in region column 5, whose safe
  // cell is column 235.
  x = 2112 * 5 + 10, y = 5;
  d.RelocateToSafePoint(1000, x, y);
  EXPECT_EQ(x, 235 * 48);
  EXPECT_EQ(y, 22 * 48);
  x = 20000, y = 20000;  // beyond the last region: the last one
  d.RelocateToSafePoint(1000, x, y);
  // A point inside the last region, column 5 and row 4, gives the answer that the far point must
  // share.
  int32_t lastX = 2112 * 5, lastY = 1920 * 4;
  d.RelocateToSafePoint(1000, lastX, lastY);
  EXPECT_EQ(x, lastX);
  EXPECT_EQ(y, lastY);
  int32_t a = 300, b = 300, c = 300, e = 300;
  d.RelocateToSafePoint(6000, a, b);
  d.RelocateToSafePoint(5000, c, e);
  EXPECT_EQ(a, c);
  EXPECT_EQ(b, e);
  int32_t f = 300, g = 300;
  // A map without safe points leaves the caller's coordinates as they were.
  d.RelocateToSafePoint(1500, f, g);
  EXPECT_EQ(f, 300);
  EXPECT_EQ(g, 300);
}

// Damaged map entries: every one leaves an empty map where everything is blocked.
TEST_F(NormalMapTest, EntriesThatDoNotFitLeaveAnEmptyMap) {
  // One column more than the 640 that fit.
  NormalMapWriter wide(641, 2), ok(5, 5);
  // Steps other than the default 1, so that values surviving from this map are noticed below.
  ok.SetScrollSteps(3, -2);
  NormalMapWriter crowded(5, 5);
  for (int i = 0; i < 3601; ++i) crowded.AddObject(1, 1, 0, 0);
  const std::string whole = ok.Unpacked();
  content.maps["9001"] = wide.Packed();
  content.maps["9002"] = crowded.Packed();
  // The walk bits end the entry, so cutting 10 bytes off the end damages them and leaves the parts
  // before them whole.
  content.maps["9003"] = LzssEncode(whole.substr(0, whole.size() - 10), true);
  content.maps["9004"] = LzssEncode(whole.substr(0, 3), true);
  content.maps["9005"] = ok.Packed();
  TRusk_Draw& d = Drawer();
  TempDir logs;
  OpenClientLogs(logs.Path());
  const struct {
    const char* name;
    const char* logged;
  } cases[] = {{"9001", "the map 9001 is left empty: its entry is larger than 640 x 480 cells"},
               {"9002", "the map 9002 is left empty: its entry is an object list holds more"},
               {"9003", "the map 9003 is left empty: its entry is shorter than its walk bits"},
               {"9004", "the map 9004 is left empty: its entry is shorter than its header"},
               {"9404", ""}};  // no file at all
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A good map is loaded before each damaged one; without it an entry that was simply ignored
    // would look the same as one that emptied the map.
    d.LoadMap("9005");
    ASSERT_EQ(d.map.width, 5);
    ASSERT_EQ(d.map.scrollStepX, 3);
    d.LoadMap(c.name);
    EXPECT_EQ(d.map.width, 0);
    EXPECT_EQ(d.map.height, 0);
    EXPECT_EQ(d.map.scrollStepX, 1) << "the last map's texture scroll stays behind";
    EXPECT_EQ(d.map.scrollStepY, 1);
    EXPECT_TRUE(d.map.objects[1].empty());
    EXPECT_TRUE(d.TestCellBit(0, 0));
    std::string log;
    // The log grows from case to case, which is why each expected text names its own map.
    platform::ReadWholeFile(ErrorLogFile->FileName(), log);
    EXPECT_NE(log.find(c.logged), std::string::npos) << log;
  }
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(NormalMapTest, APackedLengthMismatchSaysExpressErrorAndUsesWhatCameOut) {
  NormalMapWriter m(5, 5);
  std::string packed = m.Packed();
  // A byte of 255 would wrap to 0, which is still a mismatch.
  packed[4] = char(uint8_t(packed[4]) + 1);  // the announced length, one more
  content.maps["9001"] = packed;
  TRusk_Draw& d = Drawer();
  d.LoadMap("9001");
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"express error"});
  EXPECT_EQ(d.map.width, 5);
}

TEST_F(NormalMapTest, FuzzedEntriesAreReadSafely) {
  NormalMapWriter m(6, 4);
  m.AddObject(1, 3, 2, 2);
  const std::string whole = m.Unpacked();
  // The fixed seed makes a failing round repeatable.
  std::mt19937 random(132);
  NormalMap map;
  for (int round = 0; round < 300; ++round) {
    std::string damaged = whole;
    for (int i = 0; i < 4; ++i)
      damaged[random() % 40] = char(random());  // the header, cells and object counts
    // The same map object serves all rounds, so a refused entry must also clear the size left by
    // an earlier accepted one.
    if (map.Read(damaged, "fuzz")) {
      EXPECT_LE(map.width, NormalMap::kMaxColumns);
      EXPECT_LE(map.height, NormalMap::kMaxRows);
    } else {
      EXPECT_EQ(map.width, 0);
    }
    // The answers are not checked; the calls just have to stay within memory. With a width of 0
    // only x = -2 is tried.
    for (int32_t x = -2; x < 3 * map.width + 2; x += 7) map.TestCellBit(x, 1);
  }
}

// The cell array ends at 640 x 480: past it, and past the map's own size, cells are empty.
TEST_F(NormalMapTest, CellsOutsideTheMapAreEmpty) {
  // The full height of 480 leaves no spare rows between columns, so an unchecked index runs
  // straight into the next column: (0, 480) would be column 1, row 0, and (-1, 481) column 1, row
  // 1, both holding 44.
  NormalMapWriter m(5, 480);
  for (int32_t r = 0; r < 480; ++r) m.Cell(1, r).ground = 44;
  m.AddObject(1, 77, 3, 3);  // object records right after the cells
  content.maps["9001"] = m.Packed();
  TRusk_Draw& d = Drawer();
  d.LoadMap("9001");
  EXPECT_EQ(d.map.Cell(1, 0).ground, 44);
  EXPECT_EQ(d.map.Cell(0, 480).ground, 0);  // not column 1's first cell
  EXPECT_EQ(d.map.Cell(-1, 481).ground, 0);
  EXPECT_EQ(d.map.Cell(640, 0).ground, 0);
  // Column 5 is within the 640 x 480 array but just past this map's width.
  for (int32_t r = 0; r < 480; r += 50) EXPECT_EQ(d.map.Cell(5, r).ground, 0);
}

}  // namespace
