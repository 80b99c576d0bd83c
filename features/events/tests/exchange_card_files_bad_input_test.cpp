// The exchange recipe file and the two card files cut at every length and fuzzed: the readers
// keep only whole records and log the shortfall, and the windows that read them open, draw and
// take clicks without reading past what was loaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>

#include "features/events/card_system.h"
#include "features/events/item_exchange.h"
#include "base/file_log.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "ui/wb_edit.h"
#include "windows/tests/compose_fixture.h"

namespace {

// Length byte, text, then zeros up to capacity. The text must not be longer than capacity, or the
// unsigned subtraction wraps.
std::string CardField(const std::string& text, size_t capacity) {
  return Bytes().U8(uint8_t(text.size())).Raw(text).Zeros(capacity - text.size()).str();
}

// Card 1 is the caller's, card 2 is 16102 and cards 3 to 14 are empty. The record is 407 bytes
// long, with both reward pairs, the money and the description filled.
std::string CardSetRecord(const std::string& id, const std::string& firstCard) {
  std::string r = CardField(id, 5) + CardField("Set" + id, 20) + CardField(firstCard, 10);
  for (int32_t k = 2; k <= 14; ++k) r += CardField(k == 2 ? "16102" : "", 10);
  r += CardField("601", 10) + CardField("2", 10) + CardField("602", 10) + CardField("1", 10);
  return r + CardField("5000", 20) + CardField("a set of cards", 160);
}

// The count is written as given and not compared with the body, so a caller can announce more or
// fewer records than follow.
std::string Counted(uint16_t count, const std::string& body) {
  return Bytes().U16(0).U16(count).str() + body;
}

// Two records of 47 bytes after the four-byte header. The first fills two pairs of a word and a
// byte, the second only one, with zeros keeping the final number at the same offset.
std::string ValidRecipes() {
  Bytes b;
  b.U16(0).U16(2);
  b.U16(1).U8(1).U8(2).U32(5).Zeros(20).U16(500).U8(1).U16(600).U8(2).Zeros(9).U32(10);
  b.U16(2).U8(7).Zeros(25).U16(501).U8(3).Zeros(12).U32(0);
  return b.str();
}

std::string ValidSets() {
  return Counted(2, CardSetRecord("1", "16101") + CardSetRecord("2", "16103"));
}

// Records of 10 bytes: two zero bytes, the sets needed and two pairs of kind and amount. The first
// has an empty second pair.
std::string ValidBonuses() {
  return Bytes().U16(0).U16(2).Zeros(2).U16(1).U8(6).U16(10).U8(0).U16(0)
      .Zeros(2).U16(2).U8(23).U16(3).U8(1).U16(4).str();
}

// Answers by rule instead of from a list, so damaged set ids get an answer too. In set 1, slot 1
// is filed and slot 2 is not; in set 2 it is the other way round, so neither valid set is
// complete.
struct CardFlagPattern final : ShellPort {
  bool HasCard(int32_t setId, int32_t slot) const override { return (setId + slot) % 2 == 0; }
  bool IsCardSetClaimed(int32_t setId) const override { return setId == 2; }
};

class ExchangeCardFilesBadInputTest : public ComposeTest {
 protected:
  // One row for each data file, so that the cut and fuzz tests run the same loop over all three
  // formats.
  struct DataFile {
    const char* name;      // under dat/
    const char* logName;   // as the log names it
    size_t recordSize;
    std::string (*valid)();
    std::function<size_t(const std::string&)> read;  // records read
    std::function<void()> openAndUse;                // the window that reads it, worked
  };

  void SetUp() override {
    ComposeTest::SetUp();
    LayerAnswer<ShellPort>(std::make_unique<CardFlagPattern>());
    for (uint16_t id : {16101, 16102, 16103}) Define(id, 44).SetName("Card" + std::to_string(id));
    for (uint16_t id : {16101, 16103}) Give(id);
    role_->strength = 200;
  }
  // Frees both windows, whichever of them the test opened, before the base fixture goes.
  void TearDown() override {
    ItemExchange.Free();
    CardSystem.Free();
    ComposeTest::TearDown();
  }

  // Runs the work with the logs in a fresh directory and returns what it wrote. The file name is
  // taken while the log is open, the log is closed before it is read, and the directory lives
  // until the function returns.
  std::string LogOf(const std::function<void()>& work) {
    TempDir logs;
    OpenClientLogs(logs.Path());
    work();
    const std::string name = ErrorLogFile->FileName();
    CloseClientLogs();
    std::string log;
    platform::ReadWholeFile(name, log);
    return log;
  }

  // Has no expectations of its own: it passes when drawing and clicking end normally on whatever
  // the file left loaded.
  static void UseExchange() {
    OpenItemExchange();
    TItem_Exchange& window = *ItemExchange;
    window.Draw(*MenuHandler);
    for (int32_t tab = 1; tab <= TItem_Exchange::kTabs; ++tab) {
      // The tabs lie 65 pixels apart, so the click falls at x 70 for tab 1 and at 135 for tab 2.
      window.MouseDown({}, window.Left + 65 * tab + 5, window.Top + 50);
      window.Draw(*MenuHandler);
      window.DoExchange(true, 2, 0);
    }
    window.MouseDown({}, window.Left + 25, window.Top + 15);
    window.Draw(*MenuHandler);
    window.CloseForm();
  }

  // Walks the card window through filing, claiming, sorting, searching and both views, also when
  // no set or bonus could be read.
  static void UseCards() {
    OpenCardSystem();
    TCard_System& window = *CardSystem;
    window.Draw(*MenuHandler);
    window.OwnedCells[0]->DblClick();
    window.ClaimReward();
    window.SortCards();
    window.SearchEditor->SetText("card");
    window.SearchSets();
    window.ShowRewards();
    window.Draw(*MenuHandler);
    window.ShowSets();
    window.Draw(*MenuHandler);
    window.CloseForm();
  }

  std::vector<DataFile> Files() {
    return {
        {"dat/Exchange.dat", "Exchange.dat", TItem_ExchangeRecipe::kSize, ValidRecipes,
         [](const std::string& p) { return LoadExchangeRecipes(p).size(); }, UseExchange},
        {"dat/Zqicard1.dat", "Zqicard1.dat", TCard_Set::kSize, ValidSets,
         [](const std::string& p) { return ReadCardSets(p).size(); }, UseCards},
        {"dat/Zqicard2.dat", "Zqicard2.dat", TCard_SetBonus::kSize, ValidBonuses,
         [](const std::string& p) { return ReadCardBonuses(p).size(); }, UseCards},
    };
  }

  // The other card file whole, so the window reads the one under test.
  void WriteCompanions() {
    // Writes both card files, so it must run before the damaged file is written, or it would
    // replace that file with the whole one.
    dir_.Write("dat/Zqicard1.dat", ValidSets());
    dir_.Write("dat/Zqicard2.dat", ValidBonuses());
  }
};

TEST_F(ExchangeCardFilesBadInputTest, EveryCutKeepsTheWholeRecordsAndIsLogged) {
  for (const DataFile& file : Files()) {
    const std::string whole = file.valid();
    // Starts at the empty file and includes the full length, the one case that must leave the log
    // without the file's name.
    for (size_t length = 0; length <= whole.size(); ++length) {
      WriteCompanions();
      dir_.Write(file.name, whole.substr(0, length));
      size_t read = 0;
      const std::string log = LogOf([&] { read = file.read(dir_ / file.name); });
      // Four bytes are the header, and the rest counts in whole records. A set file cut at 500
      // holds (500 - 4) / 407 = 1 set; at 817, one byte short of the end, it is still 1.
      const size_t expected = length < 4 ? 0 : std::min<size_t>(2, (length - 4) / file.recordSize);
      EXPECT_EQ(read, expected) << file.name << " cut at " << length;
      if (length == whole.size()) {
        EXPECT_EQ(log.find(file.logName), std::string::npos) << file.name << ": " << log;
      } else {
        // Below four bytes the count itself is missing. From four on the count of two is known,
        // and the log reports the shortfall against it.
        const char* why = length < 4 ? "cannot read the record count" : "records announced";
        EXPECT_NE(log.find(std::string(file.logName) + ": "), std::string::npos)
            << file.name << " cut at " << length;
        EXPECT_NE(log.find(why), std::string::npos) << file.name << " cut at " << length << log;
      }
      // The windows at the record edges and a spread of other cuts.
      const size_t into = length < 4 ? 0 : (length - 4) % file.recordSize;
      // For the set file the edges include 410 and 411, one byte before the first record ends and
      // exactly at its end.
      if (length % 17 == 0 || into == 0 || into + 1 == file.recordSize) file.openAndUse();
    }
  }
}

TEST_F(ExchangeCardFilesBadInputTest, FuzzedFilesReadNoMoreThanTheirWholeRecords) {
  // A fixed seed gives the same bytes in each run, so the round number in a failure message is
  // enough to repeat it.
  std::mt19937 random(99);
  for (const DataFile& file : Files()) {
    const std::string whole = file.valid();
    for (int32_t round = 0; round < 100; ++round) {
      std::string bytes = whole;
      // One to twelve writes; two of them may hit the same byte or leave it as it was.
      const int32_t changes = 1 + int32_t(random() % 12);
      for (int32_t i = 0; i < changes; ++i) bytes[random() % bytes.size()] = char(random());
      // The + 1 lets the cut keep the full length as well as leave nothing.
      if (round % 5 == 0) bytes.resize(random() % (bytes.size() + 1));
      // Byte 3 is the high byte of the count, so a value of 0x80 announces at least 32768 records.
      // The size is checked because the cut above may have left fewer than four bytes.
      if (round % 7 == 0 && bytes.size() >= 4) bytes[3] = char(random());  // a wild count
      WriteCompanions();
      dir_.Write(file.name, bytes);
      const size_t present = bytes.size() < 4 ? 0 : (bytes.size() - 4) / file.recordSize;
      // Only an upper bound holds here, since a damaged count may also announce fewer records than
      // the file contains.
      EXPECT_LE(file.read(dir_ / file.name), present) << file.name << " round " << round;
      file.openAndUse();
    }
  }
}

// Fields that are not what they should be: each read as the field's fallback, and logged.
TEST_F(ExchangeCardFilesBadInputTest, BadCardFieldsReadZeroOrCutAndAreLogged) {
  std::string longName = CardSetRecord("1", "16101");
  // The id field takes 1 + 5 bytes, so offset 6 is the length byte of the name.
  longName[6] = char(200);  // a name "of 200 bytes" in a field of 20
  const struct {
    std::string record;
    const char* logged;
    std::function<bool(const TCard_Set&)> read;
  } cases[] = {
      {CardSetRecord("1", "16x01"), "card id \"16x01\" read as 0",
       [](const TCard_Set& s) { return s.cards[0] == 0 && s.cards[1] == 16102; }},
      {CardSetRecord("99999", "16101"), "set id \"99999\" read as 0",
       [](const TCard_Set& s) { return s.id == 0 && s.cards[0] == 16101; }},
      {longName, "text of 200 bytes in a field of 20, cut",
       [](const TCard_Set& s) { return s.name.size() == 20 && s.cards[0] == 16101; }},
  };
  // Besides the bad field, each case checks a card id that is intact, so a wrong value or length
  // must not shift or spoil the fields around it.
  for (const auto& c : cases) {
    dir_.Write("dat/Zqicard1.dat", Counted(1, c.record));
    std::vector<TCard_Set> sets;
    // Only the read runs inside LogOf, so the messages searched below come from the reader and not
    // from a window.
    const std::string log = LogOf([&] { sets = ReadCardSets(dir_ / "dat/Zqicard1.dat"); });
    ASSERT_EQ(sets.size(), 1u) << c.logged;
    EXPECT_TRUE(c.read(sets[0])) << c.logged;
    EXPECT_NE(log.find(std::string("Zqicard1.dat: ") + c.logged), std::string::npos) << log;
  }
}

}  // namespace
