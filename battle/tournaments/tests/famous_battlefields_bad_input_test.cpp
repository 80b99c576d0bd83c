// The battlefield list against bad input: cut at every length, a record numbered outside 1..10
// or with a negative opener id. The list ends there with one log line; the whole records before
// it stay; nothing is read past the body.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "base/file_log.h"
#include "battle/tournaments/famous_fight_chooser.h"
#include "battle/tournaments/tests/famous_fight_fixture.h"
#include "platform/files.h"
#include "tests/support/bytes.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr size_t kBadListRecord = 9;

std::string BadListRecord(uint8_t number, int32_t id) {
  return Bytes().U8(number).I32(id).U8(1).U8(2).U8(3).U8(0).str();
}

class FamousBattlefieldsBadInputTest : public FamousFightTest {
 protected:
  // Loads the body into a fresh chooser and answers the log written meanwhile.
  std::string Load(const std::string& body) {
    TempDir logs;
    OpenClientLogs(logs.Path());
    FamousFightChooser.Create().LoadBattlefields(body);
    const std::string file = ClientLogFile->FileName();
    CloseClientLogs();
    std::string log;
    platform::ReadWholeFile(file, log);
    return log;
  }
  static int32_t Listed() {
    int32_t listed = 0;
    for (int32_t n = 1; n <= 10; ++n) listed += FamousFightChooser->Entry(n).openerId != 0;
    return listed;
  }
};

TEST_F(FamousBattlefieldsBadInputTest, AListCutAtEveryLengthKeepsItsWholeRecords) {
  const std::string body =
      BadListRecord(1, 5001) + BadListRecord(2, 5002) + BadListRecord(10, 5003);
  for (size_t length = 0; length <= body.size(); ++length) {
    const std::string cut = body.substr(0, length);
    const std::string log = Load(cut);
    EXPECT_EQ(Listed(), int32_t(length / kBadListRecord)) << length;
    EXPECT_EQ(log.find("cut short") != std::string::npos, length % kBadListRecord != 0)
        << length << log;
    if (length >= kBadListRecord) {
      EXPECT_EQ(FamousFightChooser->Entry(1).members, 6) << length;
    }
  }
}

TEST_F(FamousBattlefieldsBadInputTest, ARecordOutOfRangeEndsTheList) {
  const struct {
    std::string bad;
    const char* logged;
  } cases[] = {
      {BadListRecord(0, 5009), "no battlefield"},
      {BadListRecord(11, 5009), "no battlefield"},
      {BadListRecord(255, 5009), "no battlefield"},
      {BadListRecord(4, -1), "negative opener id"},
      {BadListRecord(4, INT32_MIN), "negative opener id"},
  };
  for (const auto& c : cases) {
    const std::string log = Load(BadListRecord(3, 5001) + c.bad + BadListRecord(5, 5002));
    EXPECT_EQ(FamousFightChooser->Entry(3).openerId, 5001) << c.logged;
    EXPECT_EQ(FamousFightChooser->Entry(3).openerName, "甲") << c.logged;
    EXPECT_EQ(Listed(), 1) << c.logged;
    EXPECT_NE(log.find(c.logged), std::string::npos) << log;
  }
}

// The first and last numbers and the ids 0 and the largest are no bad input.
TEST_F(FamousBattlefieldsBadInputTest, RecordsAtTheEdgesOfTheirRangesAreKept) {
  const std::string log =
      Load(BadListRecord(1, 0) + BadListRecord(10, INT32_MAX) + BadListRecord(3, 5001));
  EXPECT_EQ(log, "");
  EXPECT_EQ(FamousFightChooser->Entry(1).members, 6);
  EXPECT_EQ(FamousFightChooser->Entry(10).openerId, INT32_MAX);
  EXPECT_EQ(FamousFightChooser->Entry(10).members, 6);
  EXPECT_EQ(FamousFightChooser->Entry(3).openerName, "甲");
}

}  // namespace
