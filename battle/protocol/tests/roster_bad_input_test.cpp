// The roster messages cut at every length, with counts of 0, cells of 251 and NPC slots of 250:
// no crash, a failure logged once, the records before it kept.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "battle/protocol/tests/roster_fixture.h"

namespace roster_bad_input_test {

using namespace roster_fixture;

class RosterBadInputTest : public RosterTest {
 protected:
  void SetUp() override {
    RosterTest::SetUp();
    Man(20002, "Li");
  }
  // Every message of the table, whole and cut at every length, on a fresh battle.
  void SendCuts(uint8_t code, const std::string& whole) {
    for (size_t length = 0; length <= whole.size(); ++length) {
      BattleState.Adopt(MakeOpenField());
      fight = BattleState.get();
      fight->SlotCount = 250;
      HandleBattleMessage(code, whole.substr(0, length));
    }
  }
};

TEST_F(RosterBadInputTest, CutMessagesNeverReadPastTheirEnd) {
  const struct {
    uint8_t code;
    std::string whole;
  } messages[] = {
      {220, Bytes{}.U16(2).I32(kOwnId).Zeros(22).I32(NpcId(3, kWolf)).U8(1).U8(2).Zeros(20)},
      {220, Bytes{}.U16(1).I32(20002).Zeros(16)},
      {219, Bytes{}.U8(13).I32(20002).Zeros(9).I32(30003).Zeros(9)},
      {221, Bytes{}.U8(2).U8(1).I32(20002).Zeros(7).I32(NpcId(2, kBoar)).Zeros(7)},
      {230, Bytes{}.I32(kOwnId).U8(0)},
  };
  for (const auto& m : messages) SendCuts(m.code, m.whole);
}

// A failure ends its message at the bad record with one log line; the records before stay.
TEST_F(RosterBadInputTest, ABadRecordEndsItsMessage) {
  const struct {
    uint8_t code;
    std::string message;
    int32_t keptId;
  } cases[] = {
      {220, Bytes{}.U16(2).I32(20002).Zeros(22).I32(20003).U8(1).U8(251).Zeros(20), 20002},
      {220, Bytes{}.U16(2).I32(20002).Zeros(22).I32(20003).U8(1).U8(2).U8(251).Zeros(19),
       20002},
      {220, Bytes{}.U16(2).I32(20002).Zeros(22).I32(125000000).Zeros(22), 20002},
      {221, Bytes{}.U8(2).U8(1).I32(20002).Zeros(8).I32(125000000).Zeros(8), 20002},
      {220, Bytes{}.U16(2).I32(20002).Zeros(22).I32(NpcId(4, kGuard)).Zeros(22), 20002},
  };
  for (const auto& c : cases) {
    BattleState.Adopt(MakeOpenField());
    fight = BattleState.get();
    const std::string log = ErrorLogOf([&] { HandleBattleMessage(c.code, c.message); });
    EXPECT_EQ(fight->Players[1].ManId, c.keptId) << int(c.code);
    EXPECT_EQ(fight->Players[2].InUse, 0) << int(c.code);
    EXPECT_EQ(Lines(log), 1u) << log;
    for (const Human& npc : fight->Npcs) EXPECT_EQ(npc.InUse, 0);
  }
}

// Records shorter than their fixed fields are refused whole.
TEST_F(RosterBadInputTest, RecordsTooShortForTheirFieldsDropTheMessage) {
  const struct {
    uint8_t code;
    std::string message;
  } cases[] = {
      {220, Bytes{}.U16(1).I32(20002).Zeros(15)},
      {219, Bytes{}.U8(11).I32(20002).Zeros(7)},
      {221, Bytes{}.U8(1).U8(1).I32(20002).Zeros(6)},
  };
  for (const auto& c : cases) {
    const std::string log = ErrorLogOf([&] { HandleBattleMessage(c.code, c.message); });
    EXPECT_EQ(fight->Players[1].InUse, 0) << int(c.code);
    EXPECT_EQ(Lines(log), 1u) << log;
  }
}

}  // namespace roster_bad_input_test
