// The battle's data files: the random table, the scripted battle's map tables from the "rol"
// archives, and a scene's battle area as the field.
#include "battle/stage/battle_files.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/mrg_writer.h"
#include "world/scene/scene_handle.h"

namespace {

// Writes small data files into a temporary folder, loads them through the battle screen and checks
// what arrives in the battle state or, for the random table, on the screen itself. The map loaders
// take a file name such as kMap, cut it down to the entry name "1234" and look that up in the
// archive they read. The tests centre on where reading stops: record limits, end marks, short
// entries and missing files. The area tests skip the files and hand a built SceneBattlePlace to
// TakeBattleArea.
const std::string kMap = "rol\\1234.xxx";

class BattleFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen = &BattleScreen.Create();
    screen->SetDataFolder(dir.Path());
    // The map loaders write into BattleState, so it has to exist before any of them runs.
    state = &BattleState.Create();
  }
  void TearDown() override { FreeAllGlobals(); }
  void WriteEntry(const std::string& archive, const std::string& bytes) {
    dir.Write("rol/" + archive, MrgWriter().Add("1234", bytes).Build());
  }
  // n 8-byte records; record i holds (row, column, kind, camp) from the function.
  template <typename Fill>
  static std::string Records(int n, Fill fill) {
    std::string bytes;
    for (int i = 0; i < n; ++i) {
      const auto [row, column, kind, camp] = fill(i);
      // The kind takes two bytes, low byte first: 700 is 0x02BC and becomes BC 02. The last three
      // bytes are padding up to 8.
      bytes += {char(row), char(column), char(kind & 0xFF), char(kind >> 8), char(camp), 0, 0, 0};
    }
    return bytes;
  }
  TempDir dir;
  TLUMEK* screen = nullptr;
  TLUMEK_Fight* state = nullptr;
};

TEST_F(BattleFilesTest, TheRandomTableTakesWholeRowsAndNoMoreThan256) {
  struct Case {
    size_t size;
    int lastRow;  // the last row read; the next stays zero
  };
  // A row is 256 bytes. 65537 bytes give 256 rows and one byte too many, 300 give one row with 44
  // left over, 511 one row with 255 left over.
  for (const Case c : {Case{65537, 255}, Case{300, 0}, Case{65536, 255}, Case{511, 0}}) {
    // Cleared each round, since the first and largest case would otherwise leave rows behind for
    // the smaller ones.
    screen->RandomTable = {};
    std::string bytes(c.size, '\0');
    // Row r is filled with r % 255 + 1, which is never 0, so a zero means a row was not read. Row
    // 254 holds 255 and row 255 holds 1 again.
    for (size_t i = 0; i < c.size; ++i) bytes[i] = char(i / 256 % 255 + 1);
    dir.Write("FightDat/RandomTab.Dat", bytes);
    screen->LoadRandomTable();
    EXPECT_EQ(screen->RandomTable[size_t(c.lastRow)][255], c.lastRow % 255 + 1) << c.size;
    // Row 255 is the table's last; there is no next row to look at.
    if (c.lastRow < 255) {
      EXPECT_EQ(screen->RandomTable[size_t(c.lastRow) + 1][0], 0) << c.size;
    }
  }
}

TEST_F(BattleFilesTest, AMissingRandomTableLeavesTheTable) {
  screen->RandomTable[4][4] = 9;
  screen->LoadRandomTable();
  EXPECT_EQ(screen->RandomTable[4][4], 9);
}

TEST_F(BattleFilesTest, PlacementsStopAtKindZeroAndMarkCellsBelow151) {
  WriteEntry("Rol.mrg", Records(4, [](int i) {
               const int kinds[] = {700, 701, 0, 703};
               // The four records stand on rows 10, 151, 12 and 13: a normal one, one just past
               // the marked cells, the end mark, and one that must not be reached.
               return std::array{i == 1 ? 151 : 10 + i, 20, kinds[i], 2};
             }));
  screen->LoadMapPlacements(kMap);
  EXPECT_EQ(state->CellRecordAt(10, 20).PlacedKind, 700);
  EXPECT_EQ(state->CellRecordAt(10, 20).PlacedCamp, 2);
  EXPECT_EQ(state->Placements[1].NpcKind, 701) << "off the cells: stored";
  EXPECT_EQ(state->CellRecordAt(151 % 256, 20).PlacedKind, 0) << "and placing nothing";
  EXPECT_EQ(state->Placements[2].Row, 12) << "the kind-0 record is stored";
  EXPECT_EQ(state->Placements[3].NpcKind, 0) << "and ends the list";
  EXPECT_EQ(state->CellRecordAt(13, 20).PlacedKind, 0);
}

TEST_F(BattleFilesTest, PlacementsStopAfterRecord249) {
  // Kinds run from 1 to 300 without a zero, so the count ends the list and not the end mark. Each
  // record has its own cell: 249 falls on (1, 99) and 250 on (1, 100).
  WriteEntry("Rol.mrg", Records(300, [](int i) { return std::array{i / 150, i % 150, 1 + i, 1}; }));
  screen->LoadMapPlacements(kMap);
  EXPECT_EQ(state->Placements[249].NpcKind, 250);
  EXPECT_EQ(state->Placements[250].NpcKind, 0);
  EXPECT_EQ(state->CellRecordAt(1, 100).PlacedKind, 0) << "record 250 is not read";
}

TEST_F(BattleFilesTest, EntriesShorterThanARecordReadNothing) {
  // One byte short of an 8-byte record; a partial copy would show up as a 5 in the first fields.
  WriteEntry("Rol.mrg", std::string(7, '\x05'));
  dir.Write("rol/Tlk.mrg", MrgWriter().Add("1234", std::string(7, '\x05')).Build());
  screen->LoadMapPlacements(kMap);
  screen->LoadMapTalk(kMap);
  EXPECT_EQ(state->Placements[0].Row, 0);
  EXPECT_EQ(state->TalkLines[0].Speaker, 0);
}

TEST_F(BattleFilesTest, TalkFillsRecords0To63) {
  std::string bytes;
  // Speakers 40001 + i, text id 3,000,000,000: both fields unsigned.
  for (int i = 0; i < 100; ++i)
    bytes += {char(0x41 + i), char(0x9C), char(0x00), char(0x5E), char(0xD0), char(0xB2), 0, 0};
  WriteEntry("Tlk.mrg", bytes);
  screen->LoadMapTalk(kMap);
  // The low byte runs from 0x41 to 0xA4 over the hundred records and never carries, so speaker i
  // is 40001 + i right up to the last one kept.
  EXPECT_EQ(state->TalkLines[63].Speaker, 40001 + 63);
  EXPECT_EQ(state->TalkLines[63].TextId, 3000000000u);
  EXPECT_EQ(state->TalkLines[64].Speaker, 0);
}

TEST_F(BattleFilesTest, BehaviourFillsAtMost250Profiles) {
  std::string bytes;
  for (int i = 0; i < 260; ++i) bytes += std::string(32, char(i % 200 + 1));
  WriteEntry("Beh.mrg", bytes);
  screen->LoadMapBehaviour(kMap);
  // Profile 249 is filled with 249 % 200 + 1 = 50, and its byte 31 shows that the full 32 bytes
  // were taken.
  EXPECT_EQ(state->AiProfiles[249][31], 50);
  EXPECT_EQ(state->AiProfiles[0][0], 1);
}

TEST_F(BattleFilesTest, TheEntryNameIsBetweenTheLastBackslashAndTheDotAfterIt) {
  // The second name has a dot in the folder and two after it: the first dot past the backslash
  // ends the name. Without a backslash or dot the whole text is the name.
  for (const auto& [file, name] : {std::pair{"rol\\1234.xxx", "1234"},
                                   {"a.b\\77.x.y", "77"},
                                   {"5678", "5678"},
                                   {"rol\\9.", "9"}})
    EXPECT_EQ(MapEntryName(file), name) << file;
}

SceneBattlePlace Area(int16_t left, int16_t top, int16_t right, int16_t bottom, uint8_t side) {
  SceneBattlePlace area;
  area.anchorX = left;
  area.anchorY = top;
  area.secondX = right;
  area.secondY = bottom;
  area.side = side;
  area.cells.resize(size_t(side) * side);
  return area;
}

TEST_F(BattleFilesTest, TheAreaGivesTheFieldAndItsGridTransposed) {
  SceneBattlePlace area = Area(200, 100, 1800, 1000, 31);
  // Row 3, column 7 in the scene's own order, which the field keeps as cell (7, 3).
  area.cells[3 * 31 + 7] = {1, 2, 1, 30};
  ASSERT_TRUE(TakeBattleArea(*state, area));
  // The distance between the corners plus 100: 1800 - 200 + 100 = 1700, and 1000 - 100 + 100 =
  // 1000 for the height.
  EXPECT_EQ(state->FieldWidth, 1700);
  EXPECT_EQ(state->FieldHeight, 1000);
  EXPECT_EQ(state->AreaShiftX, -200);
  EXPECT_EQ(state->AreaShiftY, -100);
  // One less than the area's side of 31.
  EXPECT_EQ(state->GridSize, 30);
  const CellFlags& flags = state->CellFlagsAt(7, 3);
  EXPECT_EQ(flags.Exists, 1);
  EXPECT_EQ(flags.StartSide, 2);
  EXPECT_EQ(flags.MoveCost, 30);
  EXPECT_EQ(state->CellFlagsAt(3, 7).Exists, 0);
}

TEST_F(BattleFilesTest, ABadAreaLeavesAFieldWithoutCells) {
  // In order: a side of 252 is too large, a height of 3996 + 100 = 4096 reaches the limit, a side
  // of 0 has no cells, and a right edge left of the left one gives 100 - 500 + 100 = -300.
  for (const SceneBattlePlace& area : {Area(0, 0, 100, 100, 252), Area(0, 0, 100, 3996, 10),
                                       Area(0, 0, 100, 100, 0), Area(500, 0, 100, 100, 10)}) {
    // Set beforehand, so a refusal has to wipe the old field and not merely return false.
    state->CellFlagsAt(0, 0).Exists = 1;
    state->GridSize = 20;
    EXPECT_FALSE(TakeBattleArea(*state, area)) << area.secondY << " " << int(area.side);
    EXPECT_EQ(state->CellFlagsAt(0, 0).Exists, 0);
    EXPECT_EQ(state->GridSize, 0);
  }
  EXPECT_TRUE(TakeBattleArea(*state, Area(0, 0, 100, 3995, 10))) << "just below 4096 high";
}

std::string SceneEntryBytes(const std::string& name, uint8_t area) {
  std::string bytes(12, '\0');
  // The name's length comes first, then the name from byte 1, then the area in byte 11; a name can
  // therefore have at most 10 characters here.
  bytes[0] = char(name.size());
  bytes.replace(1, name.size(), name);
  bytes[11] = char(area);
  return bytes;
}

TEST_F(BattleFilesTest, ASceneEntryThatCannotGiveAFieldLeavesNoCells) {
  for (const auto& bytes :
       {SceneEntryBytes("g2305", 10), SceneEntryBytes("g2305", 0), std::string(7, '\x01')}) {
    state->CellFlagsAt(5, 5).Exists = 1;
    WriteEntry("Sce.mrg", bytes);
    EXPECT_FALSE(screen->LoadMapScene(kMap)) << "area 10, no scene, a short entry";
    EXPECT_EQ(state->CellFlagsAt(5, 5).Exists, 0);
  }
  // The refused area 10 of the first round must not stay behind as the chosen one.
  EXPECT_EQ(screen->AreaIndex, 0);
}

TEST_F(BattleFilesTest, AMapWithoutASceneEntryKeepsTheField) {
  state->CellFlagsAt(5, 5).Exists = 1;
  // No archive is written at all. That counts as success and keeps the field, unlike an entry that
  // is there but unusable.
  EXPECT_TRUE(screen->LoadMapScene(kMap));
  EXPECT_EQ(state->CellFlagsAt(5, 5).Exists, 1);
}

}  // namespace
