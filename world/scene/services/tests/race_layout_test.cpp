/*
 * Checks how a race's kind and map pick a layout file, and how that file's bytes become placed
 * records. HasRaceLayout takes the raw map number, while RaceLayoutFileName is given what
 * RaceLayoutMap returns. The reading test writes files to a temporary folder and compares whole
 * record lists, so order counts as well as content.
 */
#include "world/scene/services/race_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/temp_dir.h"

namespace {

TEST(RaceLayoutTest, KindsAndMapsChooseTheFile) {
  const struct {
    uint8_t kind;
    int32_t map;
    bool laidOut;
    const char* file;
  } cases[] = {
      {11, 999912, true, "dat\\NpcRace2.dat"},
      {15, 999914, true, "dat\\Bomb4.dat"},
      {12, 999901, true, "dat\\NpcRace1.dat"},
      {12, 999903, true, "dat\\NpcRace3.dat"},
      {12, 999912, false, ""},  // kind 12 lays out only the first three race maps
      {15, 999915, true, "dat\\Bomb5.dat"},
      {11, 9603, true, "dat\\NpcRace3.dat"},
      {13, 999901, false, ""},
      {1, 999901, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.map);
    EXPECT_EQ(HasRaceLayout(c.kind, c.map), c.laidOut);
    if (c.laidOut) {
      EXPECT_EQ(RaceLayoutFileName(c.kind, RaceLayoutMap(c.map)), c.file);
    }
  }
  EXPECT_EQ(RaceLayoutMap(999911), 9601);
  EXPECT_EQ(RaceLayoutMap(999913), 9603);
  // A number outside the race maps comes back unchanged.
  EXPECT_EQ(RaceLayoutMap(5012), 5012);
}

TEST(RaceLayoutTest, RecordsArePlacedInFileOrderAndBadSizesReadSafely) {
  TempDir dir;
  std::string whole(kRaceLayoutBytes, '\0');
  // A record takes four bytes, and the fourth, 9 here, does not reach the result.
  whole[0] = 7, whole[1] = 3, whole[2] = 4, whole[3] = 9;
  // Offset 11996 is 2999 x 4, the last record within 12,000 bytes; the all-zero records before it
  // are left out. The 200 must come back unsigned.
  whole[11996] = char(200), whole[11997] = 1, whole[11998] = 2;
  dir.Write("whole.dat", whole);
  const std::vector<RaceLayoutRecord> placed = ReadRaceLayout(dir.Path() + "whole.dat");
  const std::vector<RaceLayoutRecord> expected = {{7, 3, 4}, {200, 1, 2}};
  EXPECT_EQ(placed, expected);

  // Read as records, these extra bytes would add entries of 5, 5, 5.
  std::string longer = whole + std::string(1000, '\x05');
  dir.Write("long.dat", longer);
  EXPECT_EQ(ReadRaceLayout(dir.Path() + "long.dat"), expected) << "only 12,000 bytes are read";

  dir.Write("cut.dat", std::string("\x05\x01"));
  const std::vector<RaceLayoutRecord> cut = {{5, 1, 0}};
  EXPECT_EQ(ReadRaceLayout(dir.Path() + "cut.dat"), cut) << "a short file reads as zeros";

  dir.Write("empty.dat", "");
  EXPECT_TRUE(ReadRaceLayout(dir.Path() + "empty.dat").empty());
  EXPECT_TRUE(ReadRaceLayout(dir.Path() + "missing.dat").empty());
}

}  // namespace
