/*
 * Checks how a received message finds its handler and what happens when it has none or cannot be
 * read. A code byte picks an entry from a table of 256; code 151 is split further by its first
 * payload byte, and several families have sub-code tables of their own. An entry holds either a
 * run function, which gets the payload, or a forward function, which gets the code as well. The
 * table and the logs are shared by the whole program, so tests that replace entries restore them,
 * and tests that open logs close them before reading the file.
 */
#include "handlers/core/receive_dispatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "base/file_log.h"
#include "base/globals.h"
#include "handlers/core/sub_code_tables.h"
#include "platform/files.h"
#include "tests/support/temp_dir.h"

namespace {

// The codes that must have no handler. The test below compares in both directions, so giving one
// of these a handler means taking it out of this set.
const std::set<int> kDroppedCodes = {0,   12,  14,  15,  18,  25,  59,  65,  160,
                                     163, 192, 193, 195, 196, 197, 200, 201, 202,
                                     203, 204, 205, 206, 207, 208, 254};

TEST(ReceiveDispatchTest, EveryCodeButTheDroppedOnesHasAHandler) {
  for (int code = 0; code < 256; ++code) {
    // The payload holds a 1 because code 151 is chosen by its first byte: 1 has a handler, while
    // an empty payload would give nullptr and fail the comparison.
    const HandlerEntry* entry = HandlerFor(uint8_t(code), "\x01");
    EXPECT_EQ(entry == nullptr, kDroppedCodes.count(code) == 1) << "code " << code;
    if (entry) EXPECT_TRUE(entry->run || entry->forward) << "code " << code << " has no function";
  }
}

// The messages that carry a sub-code of their own, each with the sub-codes its description gives
// a case: every one has its row in the message's table, and every row its function.
TEST(ReceiveDispatchTest, EverySubCodeOfTheFamilyTablesHasItsCase) {
  using Ranges = std::vector<std::pair<int, int>>;
  const struct {
    const char* table;
    std::span<const SubCodeRow> rows;
    // Both ends of a pair are included, and gaps are left out on purpose: {11, 15} and {17, 17}
    // ask nothing about 16.
    Ranges subCodes;
  } families[] = {
      {"47 party answers", PartyJoinAnswerRows(), {{1, 12}}},
      {"173 organisation merges", OrgMergeRows(), {{11, 15}, {17, 17}}},
      {"174 wedding", WeddingRows(), {{1, 21}}},
      {"179 combination partner", CombinePartnerRows(), {{1, 12}}},
      {"181 windows", VornFormRows(), {{1, 12}, {15, 32}, {34, 35}}},
      {"182 martial-art creation", WugonCreationRows(), {{0, 27}}},
      {"185 master and training", MasterAndTrainingRows(), {{12, 48}}},
      {"190", Misc190Rows(), {{1, 5}, {9, 29}, {50, 52}}},
      {"191 sects", SectRows(), {{1, 8}, {10, 51}, {61, 87}, {90, 103}}},
      // 63 and 64 are server lists the sects' table shows itself.
      {"191 children", ChildRows(), {{61, 62}, {65, 87}, {90, 103}}},
  };
  for (const auto& family : families) {
    SCOPED_TRACE(family.table);
    for (const SubCodeRow& row : family.rows) {
      EXPECT_NE(row.run, nullptr) << "row " << int(row.first) << "-" << int(row.last);
    }
    for (const auto& [first, last] : family.subCodes) {
      for (int sub = first; sub <= last; ++sub) {
        // A sub-code counts as held when a row's range contains it, so one row may serve many. The
        // check runs one way only: a row for a sub-code outside the listed ranges is not reported.
        const bool held = std::any_of(
            family.rows.begin(), family.rows.end(),
            [sub](const SubCodeRow& row) { return sub >= row.first && sub <= row.last; });
        EXPECT_TRUE(held) << "sub-code " << sub << " has no row";
      }
    }
  }
}

TEST(ReceiveDispatchTest, EntriesCarryTheirHandlersNames) {
  const struct {
    uint8_t code;
    const char* name;
  } cases[] = {
      {1, "HandleLoginResult"},      {30, "HandleEnterWorld"},      {93, "DispatchNetNotice"},
      {169, "HandleRaceMessage"},    {198, "ForwardBattleMessage"}, {209, "HandleEnterBattle"},
      {210, "ForwardBattleMessage"}, {251, "ForwardBattleMessage"}, {252, "HandleDotaMessage"},
      {253, "ForwardBattleMessage"}, {255, "HandleDebugLength"},
  };
  for (const auto& c : cases) {
    const HandlerEntry* entry = HandlerFor(c.code, "x");
    ASSERT_NE(entry, nullptr) << int(c.code);
    EXPECT_STREQ(entry->name, c.name) << int(c.code);
  }
}

// The cases sit on the edges of the three ranges, 1 to 10, 11 to 30 and 31 to 50, with 0 and 51
// just outside. An empty payload has no sub-code to choose by, so it gets no handler and must not
// throw.
TEST(ReceiveDispatchTest, Code151IsSplitByItsSubCode) {
  const struct {
    uint8_t sub;
    const char* name;  // nullptr: dropped
  } cases[] = {
      {0, nullptr},
      {1, "HandleSmsResult"},
      {10, "HandleSmsResult"},
      {11, "HandleLotteryCard"},
      {30, "HandleLotteryCard"},
      {31, "HandleLotto"},
      {50, "HandleLotto"},
      {51, nullptr},
      {255, nullptr},
  };
  for (const auto& c : cases) {
    const HandlerEntry* entry = HandlerFor(151, std::string(1, char(c.sub)) + "rest");
    if (c.name == nullptr) {
      EXPECT_EQ(entry, nullptr) << int(c.sub);
    } else {
      ASSERT_NE(entry, nullptr) << int(c.sub);
      EXPECT_STREQ(entry->name, c.name) << int(c.sub);
    }
  }
  EXPECT_EQ(HandlerFor(151, ""), nullptr);
  EXPECT_NO_THROW(Dispatch(151, ""));
}

// Kept at namespace level so that the handlers below can reach it without capturing anything;
// SetUp empties it for each test.
std::vector<std::pair<int, std::string>> received;

class RecordingSlots : public ::testing::Test {
 protected:
  void SetUp() override {
    // HandlerTable gives the program's own table, so the whole of it is copied here and put back
    // in TearDown. Without that, the recording handlers would stay in place for later tests.
    saved_ = HandlerTable();
    received.clear();
  }
  void TearDown() override { HandlerTable() = saved_; }
  std::array<HandlerEntry, 256> saved_;
};

TEST_F(RecordingSlots, TheBattleForwarderGetsTheCodeAndThePayloadUnchanged) {
  for (int code : {198, 253}) {
    HandlerTable()[code].forward = [](uint8_t c, const std::string& p) {
      received.emplace_back(c, p);
    };
  }
  // The length is given because the payload starts with a zero byte, at which a plain C string
  // would end and arrive empty.
  Dispatch(198, std::string("\0ab", 3));
  Dispatch(253, "");
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0], std::make_pair(198, std::string("\0ab", 3)));
  EXPECT_EQ(received[1], std::make_pair(253, std::string()));
}

TEST_F(RecordingSlots, AHandlerGetsThePayloadWithoutItsCode) {
  HandlerTable()[20].run = [](const std::string& p) { received.emplace_back(20, p); };
  Dispatch(20, "xyz");
  // Code 12 has no handler, so this call must leave the record at the single message before it.
  Dispatch(12, "dropped");
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].second, "xyz");
}

// The guard drops a message its handler cannot read with one line in the error log naming the
// code, the first byte, the length and the failure; the message after it is handled.
TEST_F(RecordingSlots, TheGuardLogsADroppedMessageAndHandlesTheNext) {
  TempDir folder;
  OpenClientLogs(folder.Path() + "/");
  HandlerTable()[20].run = [](const std::string& p) { received.emplace_back(20, p); };
  // Code 199 keeps its real handler, which cannot read these three bytes. Code 20 then has to
  // arrive as usual, and the empty body after it is logged without a first byte.
  DispatchLogged(199, std::string("\0\1\0", 3));
  DispatchLogged(20, "next");
  DispatchLogged(199, "");
  // The name is copied while the log is open, and the file is read after the logs are closed.
  const std::string logFile = ErrorLogFile->FileName();
  CloseClientLogs();
  ASSERT_EQ(received.size(), 1u);
  std::string log;
  ASSERT_TRUE(platform::ReadWholeFile(logFile, log));
  EXPECT_NE(log.find("message 199, first byte 0 (3 bytes) dropped: message field"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("message 199 (0 bytes) dropped"), std::string::npos) << log;
  // Two lines for three messages: the one that was handled adds nothing to the error log.
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
  FreeAllGlobals();
}

// A code without a handler is told once in the error log, code 151 once for each sub-code
// without one and once without its sub-code: a row left out shows there.
TEST(ReceiveDispatchTest, ADroppedCodeIsLoggedOncePerCode) {
  FreeAllGlobals();  // the codes earlier tests dropped are forgotten
  TempDir folder;
  OpenClientLogs(folder.Path() + "/");
  // Ten dispatches in two rounds must leave five lines, since the second round repeats the first.
  // "\x33" is sub-code 51, the first one past the lottery ranges.
  for (int round = 0; round < 2; ++round) {
    Dispatch(12, "x");
    Dispatch(254, "");
    Dispatch(151, std::string(1, '\0'));
    Dispatch(151, "\x33");
    Dispatch(151, "");
  }
  const std::string logFile = ErrorLogFile->FileName();
  CloseClientLogs();
  std::string log;
  ASSERT_TRUE(platform::ReadWholeFile(logFile, log));
  for (const char* line :
       {"message 12 has no handler", "message 254 has no handler",
        "message 151 sub-code 0 has no handler", "message 151 sub-code 51 has no handler",
        "message 151 without its sub-code"}) {
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
  }
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 5) << log;
  FreeAllGlobals();
}

}  // namespace
