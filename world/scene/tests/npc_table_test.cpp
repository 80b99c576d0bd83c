/*
 * Builds Npc3.Dat and Npc4.Dat in a temporary data folder and checks how TNpcTable loads, merges
 * and searches them. Npc() makes a plain record, File() scrambles records into file form, Write()
 * stores them and Load() reads them into the global table. Index 0 holds the file's leading
 * record, and the real records follow from index 1 in number order, which lets a lookup use 0 for
 * "not found". Kind 0 merges the second file into the first; kinds 1 and 2 load one file each.
 */
#include "world/scene/npc_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/byte_order.h"
#include "base/file_log.h"
#include "gfx/wb_file.h"
#include "platform/files.h"
#include "platform/sysinfo.h"
#include "tests/support/temp_dir.h"

namespace {

// Outside the fixture because CaptureBox is a free function with no object to write to; SetUp
// empties it for each test.
std::vector<std::string> boxes;

void CaptureBox(const std::string& text) {
  boxes.push_back(text);
}

// A record with its number, its name and a value in every kind of masked field.
NpcRecord Npc(uint16_t number, const std::string& name) {
  NpcRecord r;
  StoreLe16(r.bytes.data(), number);
  // A name is a length byte followed by its characters, with no terminating zero.
  r.bytes[NpcRecord::kNameAt] = uint8_t(name.size());
  name.copy(reinterpret_cast<char*>(r.bytes.data()) + NpcRecord::kNameAt + 1, name.size());
  StoreLe16(r.bytes.data() + 25, uint16_t(number + 1));       // figure
  StoreLe32(r.bytes.data() + 29, 100000u + number);           // fighting value
  r.bytes[82] = 12;                                           // title
  StoreLe16(r.bytes.data() + 93, 50);                         // first attribute
  StoreLe16(r.bytes.data() + 123 + 4 * 15, 7);                // the sixteenth art, unmasked
  // Ten entries of 5 bytes starting at 187: the last is at 232 and ends at 237, the size of a
  // record.
  StoreLe16(r.bytes.data() + 187 + 5 * 9, uint16_t(number));  // the last entry
  return r;
}

// The file: a leading record as it stands, then the records scrambled.
std::string File(std::vector<NpcRecord> records) {
  // The fill gives the leading record the number 0x7777, which the lookup test uses to show that
  // this record is never found.
  std::string bytes(NpcRecord::kSize, char(0x77));
  // The vector is a copy, so scrambling it leaves the caller's records plain for comparison.
  for (NpcRecord& r : records) {
    ScrambleNpcRecord(r);
    bytes.append(reinterpret_cast<const char*>(r.bytes.data()), NpcRecord::kSize);
  }
  return bytes;
}

std::vector<NpcRecord> Numbered(uint16_t first, uint16_t count) {
  std::vector<NpcRecord> records;
  for (uint16_t i = 0; i < count; ++i) records.push_back(Npc(uint16_t(first + i), "npc"));
  return records;
}

class NpcTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // DataRoot is a global shared with other tests; TearDown puts it back.
    savedRoot_ = DataRoot;
    DataRoot = dir_.Path();
    platform::SetMessageBoxHook(CaptureBox);
    boxes.clear();
  }
  void TearDown() override {
    platform::SetMessageBoxHook(nullptr);
    DataRoot = savedRoot_;
    FreeAllGlobals();
  }
  void Write(int n, const std::string& bytes) {
    dir_.Write("dat/Npc" + std::to_string(n) + ".Dat", bytes);
  }
  TNpcTable& Load(int32_t kind = 0) {
    // There is one global table, so a reference from an earlier Load must not be relied on for the
    // earlier contents.
    TNpcTable& table = NpcTable.Create();
    table.LoadNpcTable(kind);
    return table;
  }
  std::vector<uint16_t> Numbers(const TNpcTable& table) const {
    std::vector<uint16_t> numbers;
    // Starts at 1 to pass over the leading record, and includes Count() itself.
    for (uint16_t i = 1; i <= table.Count(); ++i) numbers.push_back(table.Record(i).Number());
    return numbers;
  }

  TempDir dir_;

 private:
  std::string savedRoot_;
};

TEST_F(NpcTableTest, RecordsAreDescrambledAndTheLeadingRecordIsKeptAsRead) {
  const NpcRecord guard = Npc(30, "守卫");
  Write(3, File({Npc(10, "店小二"), guard}));
  // A file with nothing but its leading record adds no records, yet its presence avoids the
  // message box for a missing file.
  Write(4, File({}));
  const TNpcTable& table = Load();
  ASSERT_EQ(table.Count(), 2);
  // Comparing all the bytes covers the masked and unmasked fields at once.
  EXPECT_EQ(table.Record(2).bytes, guard.bytes);
  EXPECT_EQ(table.Record(1).Name(), "店小二");
  EXPECT_EQ(table.Record(0).bytes[0], 0x77);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(NpcTableTest, TheSecondFileOverridesAndInsertsInNumberOrder) {
  Write(3, File({Npc(10, "A"), Npc(20, "B"), Npc(30, "C")}));
  // Its names carry a leading byte; a number twice: the later record wins.
  Write(4, File({Npc(20, "*B2"), Npc(40, "*D"), Npc(25, "*"), Npc(20, "*B3"), Npc(35, "")}));
  const TNpcTable& overridden = Load();
  // 20 is replaced in place twice, 25 goes in between 20 and 30, 35 between 30 and 40, and 40 at
  // the end.
  EXPECT_EQ(Numbers(overridden), (std::vector<uint16_t>{10, 20, 25, 30, 35, 40}));
  EXPECT_EQ(overridden.Record(2).Name(), "B3") << "at the index it had";
  EXPECT_EQ(overridden.Record(3).Name(), "") << "a name of one byte becomes empty";
  EXPECT_EQ(overridden.Record(5).Name(), "") << "an empty name stays empty";
  EXPECT_EQ(overridden.Record(6).Name(), "D");
  // Byte 29 holds 100000 + 40, so the merged records are descrambled too and not just renamed.
  EXPECT_EQ(LoadLe32(overridden.Record(6).bytes.data() + 29), 100040u);

  // A new smallest number goes to index 1 and every record moves up.
  Write(4, File({Npc(5, "*E")}));
  const TNpcTable& inserted = Load();
  EXPECT_EQ(Numbers(inserted), (std::vector<uint16_t>{5, 10, 20, 30}));
  EXPECT_EQ(inserted.FindNpcRecord(5), 1);
  EXPECT_EQ(inserted.FindNpcRecord(30), 4);

  // Kinds 1 and 2 read one file each, without merging.
  const TNpcTable& first = Load(1);
  EXPECT_EQ(Numbers(first), (std::vector<uint16_t>{10, 20, 30}));
  EXPECT_EQ(first.SecondCount(), 0);
  // Kind 2 fills the second list, which has its own count, and leaves the main one empty.
  EXPECT_EQ(Load(2).SecondCount(), 1);
  EXPECT_EQ(NpcTable->Count(), 0);
}

TEST_F(NpcTableTest, LookupsFindEveryNumberAndZeroForAnUnknownOne) {
  for (uint16_t count : {1, 5, 14, 15, 100, 1001}) {
    std::vector<NpcRecord> records;
    // Numbers 2, 5, 8 and so on leave gaps, so 3i + 3 always asks for a number that is absent,
    // either between two records or just past the last.
    for (uint16_t i = 0; i < count; ++i) records.push_back(Npc(uint16_t(3 * i + 2), "n"));
    Write(3, File(records));
    Write(4, File({}));
    const TNpcTable& table = Load();
    for (uint16_t i = 0; i < count; ++i) {
      ASSERT_EQ(table.FindNpcRecord(uint16_t(3 * i + 2)), i + 1) << count << " " << i;
      ASSERT_EQ(table.FindNpcRecord(uint16_t(3 * i + 3)), 0) << count << " " << i;
    }
    EXPECT_EQ(table.FindNpcRecord(0), 0);
    // The highest number used is 3 * 1000 + 2 = 3002, so 0x7777 could match nothing but the
    // leading record.
    EXPECT_EQ(table.FindNpcRecord(0x7777), 0) << "the leading record is never an answer";
  }
}

TEST_F(NpcTableTest, MissingShortAndDamagedFilesAreHandledSafely) {
  const TNpcTable& missing = Load();
  EXPECT_EQ(boxes, (std::vector<std::string>{"Npc3.Dat档不存在", "Npc4.Dat档不存在"}));
  EXPECT_EQ(missing.Count(), 0);
  EXPECT_EQ(missing.FindNpcRecord(10), 0);

  // Only the second file: its records make the table.
  Write(4, File({Npc(8, "*H")}));
  EXPECT_EQ(Numbers(Load()), (std::vector<uint16_t>{8}));

  OpenClientLogs(dir_.Path());
  // There is not even a leading record here, so counting size / record size less one would give
  // -1.
  Write(3, "");
  EXPECT_EQ(Load(1).Count(), 0) << "an empty file holds nothing, not minus one";
  EXPECT_EQ(NpcTable->Record(0).Number(), 0);
  // 500 = 2 * 237 + 26: the leading record, one real record and a rest too short to be a third.
  Write(3, std::string(500, '\0'));
  EXPECT_EQ(Load(1).Count(), 1);
  std::string log;
  ASSERT_TRUE(platform::ReadWholeFile(ErrorLogFile->FileName(), log));
  EXPECT_NE(log.find("Npc3.Dat: a trailing part of 26 bytes"), std::string::npos) << log;
}

// The error log's text so far.
std::string ErrorLog() {
  std::string log;
  platform::ReadWholeFile(ErrorLogFile->FileName(), log);
  return log;
}

TEST_F(NpcTableTest, AFirstFileOutOfOrderIsSortedSoThatEveryNumberIsFound) {
  OpenClientLogs(dir_.Path());
  Write(3, File({Npc(30, "C"), Npc(10, "A"), Npc(20, "B")}));
  Write(4, File({Npc(15, "*D"), Npc(30, "*E")}));
  const TNpcTable& table = Load();
  // The first file must be sorted before the merge, so that 15 finds its place between 10 and 20
  // and 30 replaces the old record instead of being added again.
  EXPECT_EQ(Numbers(table), (std::vector<uint16_t>{10, 15, 20, 30}));
  EXPECT_EQ(table.Record(4).Name(), "E");
  EXPECT_NE(ErrorLog().find("Npc3.Dat is not in number order"), std::string::npos);
}

TEST_F(NpcTableTest, RecordsBeyondIndexTenThousandAreRefused) {
  OpenClientLogs(dir_.Path());
  // Together with the leading record at index 0 these fill the table exactly up to index 10000.
  Write(3, File(Numbered(1, 10000)));
  Write(4, File({}));
  EXPECT_EQ(Load().Count(), 10000);
  EXPECT_EQ(ErrorLog().find("refused"), std::string::npos) << "a full table refuses nothing";
  Write(3, File(Numbered(1, 10001)));
  EXPECT_EQ(Load().Count(), 10000);
  EXPECT_EQ(NpcTable->Record(10000).Number(), 10000);
  EXPECT_NE(ErrorLog().find("Npc3.Dat: 1 records beyond index 10000 are refused"),
            std::string::npos);

  Write(3, File(Numbered(10, 9999)));  // 10 .. 10008, one place left
  // 5 takes the last place, at index 1. 3 is then refused although it is smaller, while 10 and the
  // second 5 still succeed because replacing needs no place. 20000 is refused as well, making 2.
  Write(4, File({Npc(5, "*a"), Npc(3, "*b"), Npc(10, "*c"), Npc(5, "*d"), Npc(20000, "*e")}));
  const TNpcTable& table = Load();
  EXPECT_EQ(table.Count(), 10000);
  EXPECT_EQ(table.Record(1).Number(), 5);
  EXPECT_EQ(table.Record(1).Name(), "d");
  EXPECT_EQ(table.Record(2).Name(), "c");
  EXPECT_EQ(table.FindNpcRecord(3), 0);
  EXPECT_EQ(table.FindNpcRecord(20000), 0);
  EXPECT_NE(ErrorLog().find("Npc4.Dat: 2 records beyond index 10000 are refused"),
            std::string::npos);
}

}  // namespace
