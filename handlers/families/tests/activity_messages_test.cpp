#include "handlers/families/activity_messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "base/errors.h"
#include "base/file_log.h"
#include "base/globals.h"
#include "handlers/core/login_state.h"
#include "handlers/core/receive_dispatch.h"
#include "handlers/tests/social_fixture.h"
#include "net/commute.h"
#include "platform/files.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "tests/support/temp_dir.h"
#include "ui/ports/shell_port.h"
#include "world/role/own_role.h"
#include "world/scene/stage_tables.h"

namespace {

// The balance the shell answers is the own role's, as the application answers it.
struct BalanceLink : ShellPort {
  int32_t RemainingPoints() const override { return wb_Role1 ? wb_Role1->pointsBalance : 0; }
};

class ActivityTest : public SocialTest {
 protected:
  static std::string Sub(uint8_t sub) { return std::string(1, char(sub)); }
  // Nothing told, sent, logged or called.
  void ExpectQuiet(const std::string& what) {
    EXPECT_TRUE(TakeNotices().empty()) << what;
    EXPECT_TRUE(TakeRequests().empty()) << what;
    EXPECT_TRUE(TakeCalls().empty()) << what;
    EXPECT_TRUE(record.lines.empty()) << what;
  }
};

// The sub-codes the client has no use for, and those past the family, change nothing even with a
// body of any length.
TEST_F(ActivityTest, UnusedSubCodesChangeNothing) {
  LoginState.Create();
  for (int sub : {30, 73, 76, 80, 89, 122, 124, 126, 127, 128, 129, 131, 200, 255}) {
    for (const std::string& body : {std::string(), std::string("\x01\x02\x03\x04", 4)}) {
      HandleActivityMessage(Sub(uint8_t(sub)) + body);
      ExpectQuiet(std::to_string(sub));
    }
  }
  EXPECT_FALSE(Commute->useSecondary);
  EXPECT_EQ(wb_Role1->pointsBalance, 0);
  HandleActivityMessage("");
  ExpectQuiet("empty");
}

// The move to another server: the ticket and the address are kept, the connection drops, and the
// end of the move clears the flag again.
TEST_F(ActivityTest, TheServerMoveKeepsTicketAndAddress) {
  LoginState.Create();
  HandleActivityMessage(Bytes{67}.I32(0x01020304).str() + "10.0.0.7");
  EXPECT_EQ(hooks->ticket, 0x01020304);
  EXPECT_EQ(hooks->address, "10.0.0.7");
  EXPECT_TRUE(LoginState->transferring);
  HandleActivityMessage(Sub(69));
  EXPECT_FALSE(LoginState->transferring);
  EXPECT_THROW(HandleActivityMessage(Bytes{67}.U16(1).str()), RangeError);
  EXPECT_FALSE(LoginState->transferring) << "a cut ticket moves nowhere";
  HandleActivityMessage(Sub(66));
  EXPECT_TRUE(Commute->useSecondary);
}

TEST_F(ActivityTest, TheDropLockTakesOnlyItsTwoValues) {
  StageTables.Create();
  const std::pair<uint8_t, bool> steps[] = {
      {1, true}, {0, true}, {3, true}, {2, false}, {9, false}};
  for (auto [value, locked] : steps) {
    HandleActivityMessage(Bytes{71, value}.str());
    EXPECT_EQ(StageTables->dropLocked, locked) << int(value);
  }
  EXPECT_THROW(HandleActivityMessage(Sub(71)), RangeError);
}

TEST_F(ActivityTest, SpecialPointsNeedAllFiveBytes) {
  HandleActivityMessage(Bytes{43, 1, 2, 3, 4, 5}.str());
  EXPECT_EQ(wb_Role1->uniquePoints[1], 1);
  EXPECT_EQ(wb_Role1->uniquePoints[5], 5);
  EXPECT_THROW(HandleActivityMessage(Bytes{43, 9, 9, 9, 9}.str()), RangeError);
  EXPECT_EQ(wb_Role1->uniquePoints[1], 1);
  HandleActivityMessage(Bytes{44}.U16(700).str());
  EXPECT_EQ(wb_Role1->uniquePointsLeft, 700);
  EXPECT_THROW(HandleActivityMessage(Bytes{44, 1}.str()), RangeError);
}

// The points balance is kept for the mall and shown on the message log's system channel.
TEST_F(ActivityTest, ThePointsBalanceIsKeptAndLogged) {
  LayerAnswer<ShellPort>(std::make_unique<BalanceLink>());
  HandleActivityMessage(Bytes{111}.I32(2500).str());
  EXPECT_EQ(wb_Role1->pointsBalance, 2500);
  EXPECT_EQ(record.lines, Strings{"系统讯息: 剩下点数:2500    可玩期限：永久免费@12"});
  record.lines.clear();
  for (size_t cut = 0; cut < 4; ++cut) {
    EXPECT_THROW(HandleActivityMessage(Bytes{111}.I32(7).str().substr(0, cut + 1)), RangeError);
  }
  EXPECT_EQ(wb_Role1->pointsBalance, 2500);
  EXPECT_TRUE(record.lines.empty());
}

// Every sub-code's message cut at every length: a cut inside a field or a record is dropped with
// one error-log line, a cut between a list's records is a shorter list; nothing crashes or reads
// past the end.
TEST_F(ActivityTest, EveryCutMessageIsDroppedAndLoggedOnce) {
  struct Case {
    std::string whole;
    size_t record;  // a list's record size: cuts between records are whole; 0 for none
    size_t header;  // the bytes before the list, the sub-code included
  };
  const Case cases[] = {
      {Bytes{12}
           .ShortText("Q", 0)
           .ShortText("a", 0)
           .ShortText("b", 0)
           .ShortText("c", 0)
           .ShortText("d", 0)
           .str(),
       0, 0},
      {Bytes{13, 1}.str(), 0, 0},
      {Bytes{14}.U16(1).U16(2).I32(3).I32(4).str(), 0, 0},
      {Bytes{15}.I32(1).I32(2).str(), 0, 0},
      {Bytes{16}.U16(0).U16(0).U8(0).U8(1).U16(0).U16(0).U8(0).U8(1).str(), 6, 1},
      {Bytes{18}.I32(1).U16(1).U16(1).U8(1).I32(1).U16(1).U16(1).U8(1).str(), 9, 1},
      {Bytes{19}.I32(1).I32(2).str(), 4, 1},
      {Bytes{20}.I32(1).I32(2).str(), 4, 1},
      {Bytes{21}.U8(30).U16(1).U8(31).U16(1).str(), 3, 1},
      {Bytes{45, 2}.str(), 0, 0},
      {Bytes{92, 0}.str(), 0, 0},
      {Bytes{111}.I32(5).str(), 0, 0},
  };
  TempDir logs;
  OpenClientLogs(logs.Path() + "/");
  size_t dropped = 0;
  for (const Case& c : cases) {
    for (size_t cut = 1; cut < c.whole.size(); ++cut) {
      const bool whole = c.record && cut >= c.header && (cut - c.header) % c.record == 0;
      if (!whole) ++dropped;
      DispatchLogged(50, c.whole.substr(0, cut));
    }
  }
  const std::string logFile = ErrorLogFile->FileName();
  CloseClientLogs();
  std::string log;
  ASSERT_TRUE(platform::ReadWholeFile(logFile, log));
  EXPECT_EQ(size_t(std::count(log.begin(), log.end(), '\n')), dropped) << log;
  EXPECT_NE(log.find("message 50, first byte 18"), std::string::npos) << log;
}

// A negative NPC number is no id: the message is dropped.
TEST_F(ActivityTest, NegativeIdsDropTheMessage) {
  for (uint8_t sub : {18, 19, 20}) {
    EXPECT_THROW(HandleActivityMessage(Bytes{sub}.I32(-5).U16(0).U16(0).U8(1).str()), RangeError)
        << int(sub);
  }
}

}  // namespace
