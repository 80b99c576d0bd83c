// The battle field codec and the services it shares with the sender.
#include "battle/protocol/battle_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/file_log.h"
#include "base/globals.h"
#include "battle/engine/battle_state.h"
#include "net/check_bytes.h"
#include "platform/files.h"
#include "tests/support/bytes.h"
#include "tests/support/item_defs.h"
#include "tests/support/temp_dir.h"
#include "world/role/own_role.h"

namespace battle_fields_test {

TEST(BattleFieldsTest, PackedFieldsAreLittleEndian) {
  // All four bytes are equal here, so this shows just the width; the next line shows the order,
  // low byte 78 first.
  EXPECT_EQ(Hex(PackLong32(-1)), "FF FF FF FF");
  EXPECT_EQ(Hex(PackLong32(0x12345678)), "78 56 34 12");
  EXPECT_EQ(Hex(PackWord16(0x1234)), "34 12");
}

TEST(BattleFieldsTest, ReadFieldsTakeTheirFirstBytesAndCutNumbersReadZero) {
  struct Case {
    Bytes field;
    int32_t asLong;
    uint16_t asWord;
  };
  // A long needs four bytes and a word two. Longer fields lose their tail, shorter ones read 0 and
  // not a partial number: 01 02 03 is 0 as a long but 0x0201 as a word. 01 00 00 80 is 0x80000001,
  // which is -2147483647 when signed.
  const std::vector<Case> cases = {
      {{0xFF, 0xFF, 0xFF, 0xFF}, -1, 0xFFFF},
      {{0x01, 0x00, 0x00, 0x80}, -2147483647, 1},
      {{0x01, 0x02, 0x03}, 0, 0x0201},
      {{0x34, 0x12, 0x99}, 0, 0x1234},
      {{0x07}, 0, 0},
      {{}, 0, 0},
      {{0x10, 0x00, 0x00, 0x00, 0xEE}, 16, 16},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadLong(c.field), c.asLong) << Hex(c.field);
    EXPECT_EQ(ReadWord(c.field), c.asWord) << Hex(c.field);
  }
}

TEST(BattleFieldsTest, OnlyTheByteOneIsTrueAndAnEmptyFlagIsAnError) {
  EXPECT_TRUE(ReadBool(Bytes{1, 0}));
  EXPECT_FALSE(ReadBool(Bytes{2}));
  EXPECT_FALSE(ReadBool(Bytes{0, 1}));
  // Number reads turn an empty field into 0, but a flag without its byte throws.
  EXPECT_THROW(ReadBool(""), RangeError);
}

TEST(BattleFieldsTest, EachStatusKindOwnsItsBitOfTheWord) {
  struct Case {
    uint32_t kind, word;
    bool set;
  };
  // Some kinds share a bit: 5 and 21 answer to 0x0001, 8 and 26 to 0x0020. Kinds 0, 15, 17, 20 and
  // 28 own none, so even a full word reads false. 0xFFFE lacks just the bit of kind 5.
  const std::vector<Case> cases = {
      {5, 0x0001, true},   {21, 0x0001, true},  {27, 0x0040, true},  {2, 0x0080, true},
      {26, 0x0020, true},  {8, 0x0020, true},   {14, 0x8000, true},  {16, 0x4000, true},
      {10, 0x0400, true},  {3, 0x0200, true},   {27, 0x0020, false}, {5, 0xFFFE, false},
      {15, 0xFFFF, false}, {17, 0xFFFF, false}, {20, 0xFFFF, false}, {0, 0xFFFF, false},
      {28, 0xFFFF, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TestStatusKind(c.kind, c.word), c.set) << c.kind << " in " << c.word;
  }
  // Every bit belongs to exactly one of the kinds 1..14, 16 and 27.
  for (uint32_t bit = 0; bit < 16; ++bit) {
    int owners = 0;
    for (uint32_t kind : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 27}) {
      // The bool adds 0 or 1, so a sum of 1 rules out both a gap and a double owner. Kinds 21 and
      // 26 are left out because they share the bits of 5 and 8.
      owners += TestStatusKind(kind, 1u << bit);
    }
    EXPECT_EQ(owners, 1) << "bit " << bit;
  }
}

TEST(BattleFieldsTest, TheCheckByteIsTheTransportsFunctionOfTheNumber) {
  EXPECT_EQ(BattleCheckByte(0), 0);
  EXPECT_EQ(BattleCheckByte(13), 0);
  EXPECT_EQ(BattleCheckByte(-1), 0);
  // Numbers 1 to 12 are compared with the transport's own function and not with written values, so
  // the two must stay in step; the numbers tried outside that range give 0.
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(BattleCheckByte(k), CheckByteByNumber(k)) << k;
}

class PickUpTest : public ::testing::Test {
 protected:
  // The battle and the role are globals, so without this a test would inherit what the one before
  // it created.
  void TearDown() override { FreeAllGlobals(); }
};

// The refusal needs kind 14, map 1739700 and item 58994 in the role's hands together. The steps
// below break one condition at a time, and the pick-up is allowed again.
TEST_F(PickUpTest, TheGuardedMapRefusesWhileTheRoleHoldsTheItem) {
  EXPECT_FALSE(MayPickUpInBattle()) << "no battle";
  TLUMEK_Fight& fight = BattleState.Create();
  Twb_Role& role = wb_Role1.Create();
  fight.BattleKind = 14;
  fight.MapId = 1739700;
  EXPECT_TRUE(MayPickUpInBattle()) << "the item is not held";
  DefineTestItem({.id = 58994, .kind = 20});
  ASSERT_TRUE(role.AddItem(58994, 0, 0, 0));
  EXPECT_FALSE(MayPickUpInBattle());
  fight.MapId = 1739701;
  EXPECT_TRUE(MayPickUpInBattle()) << "another map";
  fight.MapId = 1739700;
  fight.BattleKind = 13;
  EXPECT_TRUE(MayPickUpInBattle()) << "another kind";
}

// The trace is appended in the current folder, which the test moves to a fresh one.
TEST(BattleLogTest, EachCallAppendsOneLineWithItsTime) {
  TempDir dir;
  // The current folder belongs to the whole process, so it is put back before the log is read and
  // the temporary folder goes away.
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir.Path());
  AppendBattleLog("100040001 500");
  AppendBattleLog("npc:7");
  std::filesystem::current_path(before);
  const std::string log = dir.Read("ab198.txt");
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
  // Searching backwards from position 0 matches at the start or nowhere, so this is a prefix test.
  // The time after the space is left unchecked because it differs from run to run.
  EXPECT_EQ(log.rfind("100040001 500 ", 0), 0u) << log;
  EXPECT_NE(log.find("\nnpc:7 "), std::string::npos) << log;
}

// A trace that cannot be written is logged and dropped; the battle goes on.
TEST(BattleLogTest, AFailedWriteIsLoggedAndTheCallerGoesOn) {
  TempDir dir;
  // A folder that already bears the trace's name makes opening it as a file fail.
  dir.MakeDir("ab198.txt");
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir.Path());
  TempDir logs;
  OpenClientLogs(logs.Path());
  EXPECT_NO_THROW(AppendBattleLog("lost"));
  const std::string logFile = ErrorLogFile->FileName();
  CloseClientLogs();
  std::filesystem::current_path(before);
  std::string log;
  ASSERT_TRUE(platform::ReadWholeFile(logFile, log));
  EXPECT_NE(log.find("battle trace: ab198.txt could not be written"), std::string::npos) << log;
}

TEST_F(PickUpTest, TheTraceWantsTheSwitchAndATestRole) {
  BattleState.Create().Players[0].ManId = 10002;
  EXPECT_FALSE(BattleTraceWanted()) << "off by default";
  BattleTraceSwitch = true;
  EXPECT_TRUE(BattleTraceWanted());
  BattleState->Players[0].ManId = 20002;
  EXPECT_FALSE(BattleTraceWanted()) << "not a test role";
  // The switch outlives the test, so it is turned off by hand; the failed expectations above do
  // not stop the test, so this line is still reached.
  BattleTraceSwitch = false;
}

}  // namespace battle_fields_test
