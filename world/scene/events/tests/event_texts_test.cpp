// The two event text tables: what GetText gives for an id, and entries cut, inflated to another
// size or naming records past their body, which are logged and never read out of bounds.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "base/file_log.h"
#include "base/gzip_stream.h"
#include "base/text_scramble.h"
#include "platform/files.h"
#include "tests/support/bytes.h"
#include "tools/content_writer/text_table_writer.h"
#include "world/scene/events/event_objects.h"
#include "world/scene/events/event_pack.h"
#include "world/tests/event_fixture.h"

namespace {

// Archives go to disk before the pack is opened over them, and the log is read in steps, so that a
// test with several loads can tell one load's lines from the last one's.
class EventTextsTest : public EventTest {
 protected:
  // Both archives with their entries, then the pack that reads them.
  TRusk_EventPack& Open(const std::string& newer, const std::string& older) {
    WriteArchive("TextMrg2.mrg", {{"Text2", newer}}, true);
    WriteArchive("TextMrg.mrg", {{"Text", older}}, true);
    EventTest::Open();
    return *Rusk_Event;
  }
  // The client log written since the last call.
  std::string NewLogLines() {
    std::string log;
    if (ClientLogFile) platform::ReadWholeFile(ClientLogFile->FileName(), log);
    // substr throws when its start lies past the end, so the mark is cut to the log's size: a log
    // that is missing or shorter than at the last call gives an empty string.
    const std::string fresh = log.substr(std::min(logRead_, log.size()));
    logRead_ = log.size();
    return fresh;
  }

 private:
  size_t logRead_ = 0;
};

TEST_F(EventTextsTest, TheNewerTableComesFirstAndAMissingTextLeavesTheCallersText) {
  const TRusk_EventPack& pack =
      Open(TextTableEntry({{7, "新的七"}, {8, ""}, {9, "first nine"}, {9, "second nine"}}),
           TextTableEntry({{7, "old seven"}, {11, "只在旧表"}, {-3, "negative"}}));
  struct Case {
    int32_t id;
    const char* expected;
  };
  const Case cases[] = {
      {7, "新的七"},         // in both: the newer table's
      {11, "只在旧表"},      // only in the older table
      {8, ""},               // length 0
      {9, "first nine"},     // the first record of an id
      {12, "before"},        // in neither table
      {-3, "before"},        // a negative id is never looked up
  };
  for (const Case& c : cases) {
    // Set anew for each id, so that a miss shows as "before" and is not mistaken for the previous
    // hit. Id 8 must replace it with an empty text, which tells a found text of length 0 from no
    // text.
    std::string text = "before";
    pack.GetText(c.id, text);
    EXPECT_EQ(text, c.expected) << c.id;
  }
  EXPECT_EQ(NewLogLines().find("LoadText"), std::string::npos);
}

TEST_F(EventTextsTest, AbsentArchivesOrEntriesLeaveTheTablesEmpty) {
  // TextMrg2.mrg is not written at all, and TextMrg.mrg lacks the entry "Text". The id 1 that does
  // exist under "Other" must not be picked up.
  WriteArchive("TextMrg.mrg", {{"Other", TextTableEntry({{1, "one"}})}}, true);
  EventTest::Open();
  EXPECT_EQ(Rusk_Event->Text2Table.Count() + Rusk_Event->TextTable.Count(), 0u);
  std::string text = "kept";
  Rusk_Event->GetText(1, text);
  EXPECT_EQ(text, "kept");
}

TEST_F(EventTextsTest, TheStoredTextsAreScrambledAndPacked) {
  const std::string plain = "少侠，欢迎来到山谷。";
  const std::string entry = TextTableEntry({{4, plain}});
  EXPECT_EQ(entry.find(plain), std::string::npos);
  std::string body;
  // The stream starts at 22: 12 bytes of header and one record of 10, made of a 4-byte id, a
  // 2-byte length and a 4-byte offset. Inflating to exactly plain.size() bytes also shows that
  // scrambling keeps the length.
  ASSERT_TRUE(GzipInflateExact(entry.substr(22), plain.size(), body));
  EXPECT_NE(body, plain) << "the body holds the text scrambled";
  std::string back;
  UnscrambleText(body, back);
  EXPECT_EQ(back, plain);
  EXPECT_EQ(ScrambleText(std::string(1, 'a')), ScrambleText("ab").substr(0, 1))
      << "a byte's transform depends on its place only";
}

// [body size][packed size][count], the records, then the stream.
std::string Entry(int32_t bodySize, int32_t packedSize, int32_t count, const std::string& records,
                  const std::string& stream) {
  return Bytes{}.I32(bodySize).I32(packedSize).I32(count).Raw(records).Raw(stream).str();
}

TEST_F(EventTextsTest, BadEntriesAreLoggedAndKeepNothingOutsideTheirBody) {
  // The texts are scrambled one by one because a byte's place is counted from the start of its own
  // text, not of the body.
  const std::string body = ScrambleText("abc") + ScrambleText("def");
  const std::string stream = GzipDeflate(body);
  const int32_t packed = int32_t(stream.size());
  // Id 1 has length 3 at offset 0 and id 2 length 3 at offset 3, which fills the body's 6 bytes
  // exactly.
  const std::string two = Bytes{}.I32(1).U16(3).I32(0).I32(2).U16(3).I32(3).str();
  struct Case {
    const char* what;
    std::string entry;
    size_t records;
    const char* logged;
  };
  // 11 bytes are one short of the header; 0x7FFFFFFF records of 10 bytes would overflow 32 bits;
  // the record at offset 5 with length 2 ends at 7 in a body of 6. The record at -1 has length 0,
  // so its offset alone must rule it out, and standing first it must not stop the two after it.
  const Case cases[] = {
      {"sound", Entry(6, packed, 2, two, stream), 2, nullptr},
      {"a cut header", Entry(6, packed, 2, two, stream).substr(0, 11), 0, "has no header"},
      {"a huge count", Entry(6, packed, 0x7FFFFFFF, two, stream), 0, "do not fit"},
      {"a negative count", Entry(6, packed, -1, two, stream), 0, "do not fit"},
      {"a cut index", Entry(6, packed, 2, two.substr(0, 15), ""), 0, "do not fit"},
      {"a stream past the entry", Entry(6, packed + 1, 2, two, stream), 0, "does not fit"},
      {"a negative stream", Entry(6, -1, 2, two, stream), 0, "does not fit"},
      {"a body over 16 MiB", Entry((16 << 20) + 1, packed, 2, two, stream), 0, "is refused"},
      {"a negative body", Entry(-6, packed, 2, two, stream), 0, "is refused"},
      {"a body larger than the stream", Entry(7, packed, 2, two, stream), 0, "does not inflate"},
      {"a body smaller than the stream", Entry(5, packed, 2, two, stream), 0, "does not inflate"},
      {"a cut stream", Entry(6, packed - 4, 2, two, stream.substr(0, stream.size() - 4)), 0,
       "does not inflate"},
      {"no gzip", Entry(6, 6, 2, two, body), 0, "does not inflate"},
      {"a record past the body",
       Entry(6, packed, 3, two + Bytes{}.I32(3).U16(2).I32(5).str(), stream), 2, "lies past"},
      {"a negative offset", Entry(6, packed, 3, Bytes{}.I32(3).U16(0).I32(-1).str() + two, stream),
       2, "lies past"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteArchive("TextMrg2.mrg", {{"Text2", c.entry}}, true);
    EventTest::Open();
    EXPECT_EQ(Rusk_Event->Text2Table.Count(), c.records);
    const std::string log = NewLogLines();
    if (c.logged) {
      EXPECT_NE(log.find(c.logged), std::string::npos) << log;
      EXPECT_NE(log.find("! account="), std::string::npos) << log;
    } else {
      EXPECT_EQ(log, "");
    }
    std::string text = "none";
    Rusk_Event->GetText(2, text);
    EXPECT_EQ(text, c.records ? "def" : "none");
    // text is not reset here: a miss on id 3 leaves what the lookup of id 2 gave.
    Rusk_Event->GetText(3, text);
    EXPECT_EQ(text, c.records ? "def" : "none") << "a dropped record is never found";
    Rusk_Objects.Free();
  }
}

// Entries with bytes changed at random: each load ends, and every text found lies in its body.
TEST_F(EventTextsTest, EntriesChangedAtRandomLoadWithinTheirBody) {
  std::vector<EventTextRecord> texts;
  for (int32_t id = 0; id < 40; ++id) texts.push_back({id, std::string(size_t(id % 7), 'a')});
  const std::string entry = TextTableEntry(texts);
  std::mt19937 random(97);
  TRusk_TextTable table;
  for (int round = 0; round < 400; ++round) {
    std::string changed = entry;
    for (int n = 0; n < 1 + round % 4; ++n)
      changed[random() % changed.size()] = char(random());
    // Cuts 0 to 8 bytes off the end; rounds divisible by 5 cut none. The same table is loaded in
    // each round, so a Load also runs over what the last one left.
    table.Load(changed.substr(0, changed.size() - random() % 3 * (round % 5)), "Text2");
    for (int32_t id = -1; id < 41; ++id) {
      if (const TRusk_TextRecord* record = table.Find(id)) {
        // A text cut off at the end of the body would come back shorter than its record's Length.
        EXPECT_EQ(table.Stored(*record).size(), record->Length);
      }
    }
  }
}

}  // namespace
