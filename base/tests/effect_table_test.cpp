/*
 * Builds effect tables byte by byte and checks what the loader makes of them. Fixtures pass
 * through RecordBytes, which lays out one record, and TableFile, which puts the record count in
 * front; the fixture class writes the result to a temporary file and loads it into its table, and
 * the tests then look records up by id. The loader turns each parameter text into a list of kind
 * and value entries, so the expected lists follow from the texts and not from the count fields in
 * the file.
 */
#include "base/effect_table.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>

#include "base/byte_order.h"
#include "base/errors.h"
#include "tests/support/bytes.h"
#include "tests/support/temp_dir.h"

namespace {

struct EffectFixture {
  EffectFixture(int32_t id, int32_t group, std::string name = {}, std::string title = {},
                std::string startText = {}, std::array<std::string, 4> params = {})
      : id(id),
        group(group),
        name(std::move(name)),
        title(std::move(title)),
        startText(std::move(startText)),
        params(std::move(params)) {}

  int32_t id, group;
  std::string name, title, startText;
  // params[i] is the text of list i + 1: the accessors of TEffectTB number their lists from 1 to
  // 4.
  std::array<std::string, 4> params;
};

// One record as the file holds it. The counts and lists carry filler the loader must overwrite
// (counts) or keep (entries beyond a count).
std::string RecordBytes(const EffectFixture& e) {
  Bytes b;
  b.I32(e.id).I32(e.group).ShortText(e.name, 66).ShortText(e.title, 322);
  // Five bytes lie between the first parameter text and the second, so the texts are not evenly
  // spaced: the first starts at 652, the second at 652 + 256 + 5 = 913.
  b.ShortText(e.startText, 256).ShortText(e.params[0], 256).Zeros(5);
  b.ShortText(e.params[1], 256).ShortText(e.params[2], 256).ShortText(e.params[3], 256);
  for (int list = 0; list < 4; ++list) b.I32(77);
  // All 32 entries get kind -1 and their running number as value, eight to a list, so list 2
  // starts at value 8 and a test can tell an untouched entry from a parsed one.
  for (int entry = 0; entry < 32; ++entry) b.I32(-1).I32(entry);
  b.Zeros(4);
  // The fields add up to 1957 bytes. Records follow one another without a gap, so a size that
  // differed from the struct's would shift every record after the first.
  EXPECT_EQ(b.size(), sizeof(TEffectTB));
  return b.str();
}

std::string TableFile(const std::vector<EffectFixture>& effects) {
  Bytes b;
  b.I32(int32_t(effects.size()));
  for (const EffectFixture& e : effects) b.Raw(RecordBytes(e));
  return b.str();
}

// Stops at the parsed count, so the filler behind it never enters a comparison.
std::vector<std::pair<int32_t, int32_t>> List(const TEffectTB& record, int list) {
  std::vector<std::pair<int32_t, int32_t>> entries;
  for (int i = 0; i < record.Count(list); ++i)
    entries.emplace_back(record.Param(list, i).kind, record.Param(list, i).value);
  return entries;
}

// Field offsets of a record in the file.
constexpr size_t kNameAt = 8, kTitleAt = 74, kStartTextAt = 396, kParamText1At = 652;

class EffectTableTest : public ::testing::Test {
 protected:
  // Each call writes the same file again, so a test can load several tables in turn.
  bool Load(const std::string& bytes) { return table_.Load(dir_.Write("dat/Effect.dat", bytes)); }

  TempDir dir_;
  TEffectTBManager table_;
};

TEST_F(EffectTableTest, LoadsRecordsWithTheirTexts) {
  ASSERT_TRUE(Load(TableFile(
      {{90, 13, "大力丸", "力量", "效果开始", {"AddMaxLife:100"}}, {7, 12, "心法", "", "", {}}})));
  const TEffectTB* pill = table_.FindById(90);
  ASSERT_NE(pill, nullptr);
  EXPECT_EQ(pill->Group(), 13);
  EXPECT_EQ(pill->Name(), "大力丸");
  EXPECT_EQ(pill->Title(), "力量");
  EXPECT_EQ(pill->StartText(), "效果开始");
  ASSERT_NE(table_.FindById(7), nullptr);
  EXPECT_EQ(table_.FindById(7)->Group(), 12);
  EXPECT_EQ(table_.FindById(8), nullptr);
}

TEST_F(EffectTableTest, FindByIdAnswersTheFirstRecordInFileOrder) {
  ASSERT_TRUE(Load(TableFile({{1, 10, "a"}, {5, 20, "first"}, {5, 30, "second"}})));
  ASSERT_NE(table_.FindById(5), nullptr);
  EXPECT_EQ(table_.FindById(5)->Group(), 20);
}

// Four bytes holding a count of 0 make a valid table; a file with no bytes at all is refused, as
// the malformed cases show.
TEST_F(EffectTableTest, EmptyTableLoadsAndFindsNothing) {
  ASSERT_TRUE(Load(TableFile({})));
  EXPECT_EQ(table_.FindById(0), nullptr);
}

// A missing file leaves the earlier records in place, whereas a file that exists but is malformed
// clears them.
TEST_F(EffectTableTest, MissingFileFailsAndKeepsTheTable) {
  ASSERT_TRUE(Load(TableFile({{3, 1, "x"}})));
  EXPECT_FALSE(table_.Load(dir_ / "dat/None.dat"));
  EXPECT_NE(table_.FindById(3), nullptr);
}

TEST_F(EffectTableTest, MalformedFilesFailAndLeaveTheTableEmpty) {
  const std::string good = TableFile({{3, 1, "x"}, {4, 1, "y"}});
  const std::pair<const char*, std::string> cases[] = {
      {"truncated record", good.substr(0, good.size() - 1)},
      {"count only", good.substr(0, 4)},
      {"short count", good.substr(0, 3)},
      {"empty", ""},
      {"negative count", Bytes().I32(-1).Raw(good.substr(4)).str()},
      {"huge count", Bytes().I32(INT32_MAX).Raw(good.substr(4)).str()},
  };
  for (const auto& [what, bytes] : cases) {
    // Loaded afresh for each case, so the null lookup below shows that the refused file cleared
    // the table.
    ASSERT_TRUE(Load(good));
    EXPECT_FALSE(Load(bytes)) << what;
    EXPECT_EQ(table_.FindById(3), nullptr) << what;
  }
}

TEST_F(EffectTableTest, ParsesParameterTexts) {
  using Entries = std::vector<std::pair<int32_t, int32_t>>;
  // Parts are split at ';' and reading stops at the first empty part, so a leading ';' yields
  // nothing and a trailing one adds nothing. At most eight entries are kept; the ninth is dropped.
  // A keyword matches only in its exact case, and an unknown one still makes an entry, with kind
  // 0. A missing or non-numeric value becomes 0.
  const std::pair<std::string, Entries> cases[] = {
      {"AddMaxLife:100;AddNowLife:100", {{5, 100}, {6, 100}}},
      {"AddMaxLife:100;;AddNowLife:5", {{5, 100}}},
      {"AddMaxLife:1;AddMaxLife:2;AddMaxLife:3;AddMaxLife:4;AddMaxLife:5;AddMaxLife:6;"
       "AddMaxLife:7;AddMaxLife:8;AddMaxLife:9",
       {{5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5}, {5, 6}, {5, 7}, {5, 8}}},
      {"AddMaxLife", {{5, 0}}},
      {"addmaxlife:3", {{0, 3}}},
      {"CheckPlayTime:abc", {{27, 0}}},
      {"CheckPlayTimeLowTo:-2;nil:4", {{28, -2}, {0, 4}}},
      {":5", {{0, 5}}},
      {"ResistConditionYulingsan:1;", {{30, 1}}},
      {";AddMaxLife:1", {}},
      {"", {}},
  };
  for (const auto& [text, expected] : cases) {
    // The same text in each of the four lists, the others empty.
    for (int list = 1; list <= 4; ++list) {
      EffectFixture effect{1, 1, "e"};
      effect.params[list - 1] = text;
      ASSERT_TRUE(Load(TableFile({effect})));
      const TEffectTB& record = *table_.FindById(1);
      EXPECT_EQ(List(record, list), expected) << '"' << text << "\" in list " << list;
      // An empty text must set its count to 0, replacing the 77 from the file.
      for (int other = 1; other <= 4; ++other) {
        if (other == list) continue;
        EXPECT_EQ(record.Count(other), 0) << text;
      }
    }
  }
}

TEST_F(EffectTableTest, EntriesBeyondTheCountKeepTheFileBytes) {
  ASSERT_TRUE(Load(TableFile({{1, 1, "e", "", "", {"AddNowLife:5"}}})));
  const TEffectTB& record = *table_.FindById(1);
  EXPECT_EQ(record.Count(1), 1);
  EXPECT_EQ(record.Param(1, 1).kind, -1);
  EXPECT_EQ(record.Param(1, 1).value, 1);
  EXPECT_EQ(record.Param(2, 0).value, 8);  // list 2 is empty: its entries stay as read
}

// A length byte can claim more than its field holds: 200 is cut to the 65 characters of the name.
// The title has room for 321, but one byte counts no further than 255.
TEST_F(EffectTableTest, LengthBytesAreCutToTheirField) {
  std::string record = RecordBytes({1, 1});
  record[kNameAt] = char(200);
  record.replace(kNameAt + 1, 65, std::string(65, 'n'));
  record[kTitleAt] = char(255);
  record.replace(kTitleAt + 1, 321, std::string(321, 't'));
  record[kStartTextAt] = char(255);
  record.replace(kStartTextAt + 1, 255, std::string(255, 's'));
  ASSERT_TRUE(Load(Bytes().I32(1).Raw(record).str()));
  const TEffectTB& loaded = *table_.FindById(1);
  EXPECT_EQ(loaded.Name(), std::string(65, 'n'));
  EXPECT_EQ(loaded.Title(), std::string(255, 't'));
  EXPECT_EQ(loaded.StartText(), std::string(255, 's'));
}

TEST_F(EffectTableTest, TextAfterAZeroLengthByteMeansNothing) {
  std::string record = RecordBytes({1, 1});
  // The text is exactly 12 bytes long, so the record keeps its size, and the length byte before it
  // stays 0.
  record.replace(kParamText1At + 1, 12, "AddMaxLife:9");
  ASSERT_TRUE(Load(Bytes().I32(1).Raw(record).str()));
  EXPECT_EQ(table_.FindById(1)->Count(1), 0);
  EXPECT_EQ(table_.FindById(1)->Param(1, 0).kind, -1);
}

TEST_F(EffectTableTest, ListsOutsideTheRecordAreRangeErrors) {
  ASSERT_TRUE(Load(TableFile({{1, 1, "e"}})));
  const TEffectTB& record = *table_.FindById(1);
  EXPECT_THROW(record.Count(0), RangeError);
  EXPECT_THROW(record.Count(5), RangeError);
  EXPECT_THROW(record.ParamText(5), RangeError);
  // A list has eight entries. Index 8 of list 1 would land on the first entry of list 2 if it were
  // not refused.
  EXPECT_THROW(record.Param(1, 8), RangeError);
  EXPECT_THROW(record.Param(1, -1), RangeError);
}

TEST(EffectKeywordsTest, KindIsThePositionOfTheExactKeyword) {
  // The round trip also rules out duplicate keywords, since one text cannot answer two positions.
  for (size_t kind = 0; kind < EffectKeywords.size(); ++kind)
    EXPECT_EQ(TEffectTBManager::KindOfKeyword(EffectKeywords[kind]), int32_t(kind))
        << EffectKeywords[kind];
  EXPECT_EQ(TEffectTBManager::KindOfKeyword("AddMaxLife"), 5);
  EXPECT_EQ(TEffectTBManager::KindOfKeyword("CheckPlayTime"), 27);
  EXPECT_EQ(TEffectTBManager::KindOfKeyword("CheckPlayTimeLowTo"), 28);
  // A text without a match gives 0, the same answer as the keyword at position 0.
  EXPECT_EQ(TEffectTBManager::KindOfKeyword("checkplaytime"), 0);
  EXPECT_EQ(TEffectTBManager::KindOfKeyword("AddMaxLife "), 0);
  EXPECT_EQ(TEffectTBManager::KindOfKeyword(""), 0);
}

// Random files, random record contents and truncations: the loader either refuses the file or
// gives records whose counts and kinds stay in range.
TEST_F(EffectTableTest, SurvivesRandomAndTruncatedFiles) {
  std::mt19937 random(1957);
  auto randomBytes = [&](size_t size) {
    std::string bytes(size, '\0');
    for (char& c : bytes) c = char(random());
    return bytes;
  };
  auto checkRecords = [&](int32_t count) {
    for (int32_t id = 0; id < count; ++id) {
      const TEffectTB* record = table_.FindById(id);
      ASSERT_NE(record, nullptr);
      for (int list = 1; list <= 4; ++list) {
        ASSERT_GE(record->Count(list), 0);
        ASSERT_LE(record->Count(list), 8);
        // The cast turns a negative kind into a huge value, so one comparison checks both ends of
        // the range.
        for (int i = 0; i < record->Count(list); ++i)
          ASSERT_LT(size_t(record->Param(list, i).kind), EffectKeywords.size());
      }
    }
  };
  const std::string good = TableFile({{0, 1, "a", "b", "c", {"AddMaxLife:1;nil:2", "x:1"}},
                                      {1, 2, "d", "e", "f", {"", "ChangeBody:3"}}});
  for (int round = 0; round < 200; ++round) {
    Load(randomBytes(random() % (3 * sizeof(TEffectTB))));
    Load(good.substr(0, random() % good.size()));

    // Well-counted records with random bytes in them, with ';' and ':' sown into the texts.
    const int32_t count = 1 + random() % 3;
    std::string records = randomBytes(count * sizeof(TEffectTB));
    for (char& c : records)
      if (random() % 8 == 0) c = random() % 2 ? ';' : ':';
    // Ids 0 to count - 1 replace the random ones, so that checkRecords can find each record.
    for (int32_t id = 0; id < count; ++id) StoreLe32(&records[id * sizeof(TEffectTB)], id);
    ASSERT_TRUE(Load(Bytes().I32(count).Raw(records).str()));
    checkRecords(count);
  }
}

}  // namespace
