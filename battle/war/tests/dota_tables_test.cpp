// The war mode's data tables: the two files' records by their offsets, the sizes refused, and
// the lookups' range checks.
#include "battle/war/dota_tables.h"

#include <gtest/gtest.h>

#include <string>

#include "base/byte_order.h"
#include "base/errors.h"
#include "base/file_log.h"
#include "base/globals.h"
#include "battle/war/dota_files.h"
#include "gfx/wb_file.h"
#include "platform/files.h"
#include "tests/support/temp_dir.h"

namespace {

// Writes synthetic hero and note files into a temporary data root, loads them with LoadDotaTables
// and checks the lookups against values that can be worked out from each record's index. Texts are
// stored as a length byte followed by their characters, which this helper writes in place without
// growing the buffer. The fixture points the global DataRoot at its own directory and restores it
// afterwards. The range, place and map tests need no files and use the lookups directly.
void PutDotaTestText(std::string& bytes, size_t at, const std::string& text) {
  bytes[at] = char(text.size());
  text.copy(bytes.data() + at + 1, text.size());
}

// Every kind named "hero k", skill (s, v) of kind k numbered k x 1,000 + s x 10 + v; `size`
// bytes in all.
std::string DotaTestHeroFile(size_t size) {
  std::string bytes(size, '\0');
  for (size_t k = 1; k <= 51; ++k) {
    const size_t record = (k - 1) * 1473;
    // Only whole records are filled, so a file one byte short leaves kind 51 zeroed instead of
    // being written past its end.
    if (record + 1473 > size) break;
    bytes[record + 1] = char(1 + k % 3);
    // Entries are 72 bytes, five levels to a skill, and start at byte 2, so four skills end at 2 +
    // 4 x 360 = 1442, where the name begins. Kind 2, skill 3, level 4 gets id 2034.
    for (size_t s = 1; s <= 4; ++s)
      for (size_t v = 1; v <= 5; ++v)
        StoreLe32(bytes.data() + record + 2 + (s - 1) * 360 + (v - 1) * 72,
                  uint32_t(k * 1000 + s * 10 + v));
    PutDotaTestText(bytes, record + 1442, "hero " + std::to_string(k));
    bytes[record + 1459] = char(k % 7);
  }
  return bytes;
}

std::string DotaTestNoteFile(size_t size) {
  std::string bytes(size, '\0');
  // 1020 is 51 kinds x 4 skills x 5 levels; each note takes a length byte and 100 bytes of text.
  for (size_t n = 1; n <= 1020 && n * 101 <= size; ++n)
    PutDotaTestText(bytes, (n - 1) * 101, "note " + std::to_string(n));
  return bytes;
}

class DotaTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedRoot_ = DataRoot;
    DataRoot = dir_.Path();
  }
  void TearDown() override {
    DataRoot = savedRoot_;
    FreeAllGlobals();
  }
  void WriteFiles(size_t heroSize, size_t noteSize) {
    if (heroSize) dir_.Write("dat/Dota.dat", DotaTestHeroFile(heroSize));
    if (noteSize) dir_.Write("dat/Dota_Note.DAT", DotaTestNoteFile(noteSize));
  }
  TempDir dir_;
  std::string savedRoot_;
};

TEST_F(DotaTablesTest, NotesAreFoundByKindSkillAndLevelAndLevelZeroShowsLevelOne) {
  WriteFiles(kDotaHeroFileSize, kDotaNoteFileSize);
  LoadDotaTables();
  // The note number is (kind - 1) x 20 + (skill - 1) x 5 + level: for 2, 3, 4 that is 20 + 10 + 4
  // = 34.
  const struct {
    int32_t kind, skill, level;
    const char* note;
  } cases[] = {{2, 3, 4, "note 34"},
               {2, 3, 0, "note 31"},
               {2, 3, 1, "note 31"},
               {1, 1, 1, "note 1"},
               {51, 4, 5, "note 1020"}};
  for (const auto& c : cases)
    EXPECT_EQ(DotaNote(c.kind, c.skill, c.level), c.note) << c.kind << c.skill << c.level;
}

// Kind 51's skill 4 at level 5 is the file's last skill entry: bytes 75,020 to 75,091.
TEST_F(DotaTablesTest, TheLastSkillEntryIsReadFromItsOffsets) {
  std::string bytes = DotaTestHeroFile(kDotaHeroFileSize);
  // 50 x 1473 + 3 x 360 + 4 x 72 + 2 = 75020. The values written below all differ, so two fields
  // read from each other's offsets would show.
  char* entry = bytes.data() + 75020;
  StoreLe32(entry, 4290);
  PutDotaTestText(bytes, 75024, "last");
  entry[23] = 2;
  StoreLe16(entry + 24, 120);
  entry[27] = 6;
  StoreLe16(entry + 28, 30);
  entry[30] = 16;
  entry[31] = 3;
  StoreLe32(entry + 40, 9);
  dir_.Write("dat/Dota.dat", bytes);
  LoadDotaTables();
  const DotaSkillDef& s = DotaSkill(51, 4, 5);
  EXPECT_EQ(s.SkillId, 4290);
  EXPECT_EQ(s.SkillName, "last");
  EXPECT_EQ(s.SkillType, 2);
  EXPECT_EQ(s.ForceCost, 120);
  EXPECT_EQ(s.Range, 6);
  EXPECT_EQ(s.Cooldown, 30);
  EXPECT_EQ(s.NeedLevel, 16);
  EXPECT_EQ(s.CastValue, 3);
  EXPECT_EQ(s.AreaSize, 9);
  EXPECT_EQ(DotaSkill(2, 3, 4).SkillId, 2034);
  EXPECT_EQ(DotaSkill(1, 1, 1).SkillId, 1011) << "the file's first entry";
  EXPECT_EQ(DotaKind(1).Name, "hero 1");
  EXPECT_EQ(DotaKind(51).Name, "hero 51");
  EXPECT_EQ(DotaKind(51).AttackRange, 51 % 7);
  EXPECT_EQ(DotaKind(2).HeroClass, 3);
  EXPECT_EQ(DotaHeroName(51), "hero 51");
  // Kind 0 has no record in the file, which starts at kind 1; its name is a fixed text.
  EXPECT_EQ(DotaHeroName(0), "随机英雄");
}

// Short files are refused and the tables kept; a longer file gives its first block; a missing
// hero file skips both, a missing note file only itself.
TEST_F(DotaTablesTest, FileSizesDecideWhatIsRead) {
  const struct {
    size_t heroSize, noteSize;
    bool heroRead, notesRead;
  } cases[] = {
      {kDotaHeroFileSize, kDotaNoteFileSize, true, true},
      {kDotaHeroFileSize - 1, kDotaNoteFileSize, false, true},
      {kDotaHeroFileSize, kDotaNoteFileSize - 1, true, false},
      {kDotaHeroFileSize + 300, kDotaNoteFileSize + 5, true, true},
      {0, kDotaNoteFileSize, false, false},
      {kDotaHeroFileSize, 0, true, false},
  };
  for (const auto& c : cases) {
    TempDir logs;
    OpenClientLogs(logs.Path());
    // WriteFiles writes nothing for size 0, so the previous round's files must go first or a
    // missing file would not be missing.
    platform::DeleteFile(dir_ / "dat/Dota.dat");
    platform::DeleteFile(dir_ / "dat/Dota_Note.DAT");
    WriteFiles(c.heroSize, c.noteSize);
    // Set again each round because an earlier load may have replaced them. Index 1 is kind 2 and
    // index 33 is note 34, the entries read back below.
    Dota().DotaHeroDef[1].Name = "kept";
    Dota().DotaNotes[33] = "kept";
    LoadDotaTables();
    EXPECT_EQ(DotaKind(2).Name, c.heroRead ? "hero 2" : "kept") << c.heroSize << " " << c.noteSize;
    EXPECT_EQ(DotaNote(2, 3, 4), c.notesRead ? "note 34" : "kept")
        << c.heroSize << " " << c.noteSize;
    // The name is taken while the log is still open, and the log is closed before its file is
    // read.
    const std::string logFile = ClientLogFile->FileName();
    CloseClientLogs();
    std::string log;
    platform::ReadWholeFile(logFile, log);
    // Size 0 means missing, not short: a missing file is passed over without a refusal in the log.
    const bool shortFile = (c.heroSize && c.heroSize < kDotaHeroFileSize) ||
                           (c.noteSize && c.noteSize < kDotaNoteFileSize);
    EXPECT_EQ(log.find("refused") != std::string::npos, shortFile) << log;
  }
}

TEST_F(DotaTablesTest, IndexesOutsideTheirRangesAreRefused) {
  EXPECT_THROW(DotaSkill(0, 1, 1), RangeError);
  EXPECT_THROW(DotaSkill(52, 1, 1), RangeError);
  EXPECT_THROW(DotaSkill(1, 0, 1), RangeError);
  EXPECT_THROW(DotaSkill(1, 5, 1), RangeError);
  EXPECT_THROW(DotaSkill(1, 1, 0), RangeError);
  EXPECT_THROW(DotaSkill(1, 1, 6), RangeError);
  // Level 0 is not among the refused ones here, because notes show level 1 for it; DotaSkill has
  // no such rule and refuses 0.
  EXPECT_THROW(DotaNote(1, 1, 6), RangeError);
  EXPECT_THROW(DotaNote(0, 1, 1), RangeError);
  EXPECT_THROW(DotaHeroAt(0), RangeError);
  EXPECT_THROW(DotaHeroAt(15), RangeError);
  EXPECT_THROW(DotaHeroLook(52), RangeError);
  EXPECT_THROW(DotaHeroName(52), RangeError);
  EXPECT_EQ(DotaHeroLook(8), 10505);
  EXPECT_EQ(DotaHeroLook(51), 10749);
}

TEST_F(DotaTablesTest, PlacesAreFoundByFighterIdFirstMatch) {
  DotaHeroAt(3).FighterId = 10001;
  DotaHeroAt(9).FighterId = 10001;
  // Places 3 and 9 hold the same id and the lower one wins. The 0 for an unknown id is no place:
  // DotaHeroAt(0) throws, so callers must test for it.
  EXPECT_EQ(DotaHeroPlace(10001), 3);
  EXPECT_EQ(DotaHeroPlace(10002), 0);
}

TEST_F(DotaTablesTest, MapsSelectTheirFamilyAndSelectionRooms) {
  // Family and selection room are separate answers: 17004 is a room without a family, 17129 has a
  // family but is no room, and 17174 is both. Neighbours such as 17333 and 17334 pin where a range
  // ends.
  const struct {
    int32_t map;
    char family;
    int32_t base;
    bool room;
  } cases[] = {{17001, 'A', 4078, false}, {17003, 'A', 4078, false}, {17004, 0, 0, true},
               {17011, 'B', 4130, false}, {17090, 'B', 4130, false}, {17127, 0, 0, false},
               {17129, 'C', 4146, false}, {17174, 'C', 4146, true},  {17325, 'C', 4146, true},
               {17333, 'C', 4146, true},  {17334, 0, 0, false},      {17341, 'D', 4246, false},
               {17347, 0, 0, true},       {17356, 0, 0, true},       {17357, 0, 0, false}};
  for (const auto& c : cases) {
    const DotaFamily family = DotaFamilyOf(c.map);
    EXPECT_EQ(family.letter, c.family) << c.map;
    EXPECT_EQ(family.base, c.base) << c.map;
    EXPECT_EQ(IsHeroSelectionRoom(c.map), c.room) << c.map;
  }
}

}  // namespace
