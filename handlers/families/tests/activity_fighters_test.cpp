// The activity messages that change battle fighters: statuses, values, links and state bytes,
// on the counted player fighters of a running battle only.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/errors.h"
#include "base/globals.h"
#include "battle/engine/battle_state.h"
#include "handlers/families/activity_messages.h"
#include "handlers/tests/social_fixture.h"
#include "tests/support/bytes.h"

namespace {

// Each test starts in a battle with three counted fighters: the own man in slot 0, 601 in slot 1
// and 602 in slot 2.
class FightersTest : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    BattleState.Create();
    Fighter(0, kOwnId);
    Fighter(1, 601);
    Fighter(2, 602);
    BattleState->PlayerCount = 3;
  }
  // Returns the record so that a caller can set another field in the same statement. PlayerCount
  // is left alone, so a fighter put in slot 3 stays uncounted until the test raises the count.
  static Human& Fighter(size_t slot, int32_t id) {
    Human& h = BattleState->Players[slot];
    h.InUse = 1;
    h.ManId = id;
    return h;
  }
  static Human& At(size_t slot) { return BattleState->Players[slot]; }
  // One 13-byte record of the status list (4 + 1 + 2 + 4 + 2). The sub-code is left out so that
  // several records can follow a single 79.
  static std::string StatusSet(int32_t id, uint8_t status, uint16_t word, int32_t value,
                               uint16_t second) {
    return Bytes{}.I32(id).U8(status).U16(word).I32(value).U16(second).str();
  }
  // The command table's first name is set back by a rebuild.
  static void MarkCommands() { BattleState->Commands[1].Name = "stale"; }
  // Tells something only after MarkCommands, since any name other than "stale" counts as rebuilt.
  static bool CommandsRebuilt() { return BattleState->Commands[1].Name != "stale"; }
};

TEST_F(FightersTest, AFallingValueRecordsTheLoss) {
  At(1).ActivityAmount = 500;
  At(1).CounterStep = 7;
  // 500 falls to 320, so the counter takes the difference of 180 and its step goes back to 0.
  HandleActivityMessage(Bytes{81}.I32(601).I32(320).str());
  EXPECT_EQ(At(1).ActivityAmount, 320);
  EXPECT_EQ(At(1).CounterValue, 180);
  EXPECT_EQ(At(1).CounterStep, 0);

  // The step is set again so that a rise which leaves it alone can be told from one that resets
  // it.
  At(1).CounterStep = 7;
  HandleActivityMessage(Bytes{81}.I32(601).I32(900).str());
  EXPECT_EQ(At(1).ActivityAmount, 900) << "a rise sets only the value";
  EXPECT_EQ(At(1).CounterValue, 180);
  EXPECT_EQ(At(1).CounterStep, 7);
}

TEST_F(FightersTest, OnlyCountedRecordsInUseAreFound) {
  Fighter(3, 603).ActivityAmount = 50;  // past the count
  // Slot 2 is inside the count and keeps its id, so only the cleared InUse can make the search
  // miss it.
  At(2).InUse = 0;
  At(2).ActivityAmount = 50;
  HandleActivityMessage(Bytes{81}.I32(603).I32(10).str());
  HandleActivityMessage(Bytes{81}.I32(602).I32(10).str());
  EXPECT_EQ(At(3).ActivityAmount, 50);
  EXPECT_EQ(At(2).ActivityAmount, 50);
}

TEST_F(FightersTest, StatusSetForTheOwnManRebuildsTheCommands) {
  MarkCommands();
  // Status n is kept in flag n - 1, so status 1 shows up at index 0, both in the fighter's record
  // and in the own flags.
  HandleActivityMessage(Bytes{79}.str() + StatusSet(kOwnId, 1, 7, 70, 8));
  EXPECT_EQ(At(0).StatusFlags[0], 1);
  EXPECT_EQ(BattleState->OwnStatusFlags[0], 1);
  EXPECT_TRUE(CommandsRebuilt());
  EXPECT_EQ(At(0).ActivityMark, 0) << "status 1 keeps the words";
  EXPECT_EQ(At(0).ActivityAmount, 0);

  MarkCommands();
  // Statuses 3 and 4 set flags 2 and 3 and also store the words. Status 5 and the unknown man 999
  // are passed over without an error, and with no record for the own man the commands stay as they
  // were.
  HandleActivityMessage(Bytes{79}.str() + StatusSet(601, 3, 7, 70, 8) + StatusSet(602, 4, 1, 2, 3) +
                        StatusSet(602, 5, 9, 9, 9) + StatusSet(999, 2, 9, 9, 9));
  EXPECT_FALSE(CommandsRebuilt());
  EXPECT_EQ(BattleState->OwnStatusFlags[2], 0);
  EXPECT_EQ(At(1).StatusFlags[2], 1);
  EXPECT_EQ(At(1).ActivityMark, 7);
  EXPECT_EQ(At(1).ActivityAmount, 70);
  EXPECT_EQ(At(1).SecondStatusWord, 8);
  EXPECT_EQ(At(2).StatusFlags[3], 1);
  EXPECT_EQ(At(2).ActivityAmount, 2) << "status 5 is skipped";
}

TEST_F(FightersTest, StatusClearedByMode) {
  for (Human* h : {&At(0), &At(1)}) {
    h->StatusFlags = {1, 1, 1, 1};
    h->ActivityMark = 5;
    h->ActivityAmount = 50;
  }
  BattleState->OwnStatusFlags = {1, 1, 1, 1};
  MarkCommands();
  // Each record is an id, a status and a mode. Status 2 clears flag 1 of man 601, and status 4
  // clears flag 3 of the own man, whose mirrored flag goes with it.
  HandleActivityMessage(Bytes{85}.I32(601).U8(2).U8(1).I32(kOwnId).U8(4).U8(1).str());
  EXPECT_EQ(At(1).StatusFlags[1], 0);
  EXPECT_EQ(BattleState->OwnStatusFlags[1], 1) << "mode 1 for another man clears only his flag";
  EXPECT_EQ(At(0).StatusFlags[3], 0);
  EXPECT_EQ(BattleState->OwnStatusFlags[3], 0);
  EXPECT_TRUE(CommandsRebuilt());
  EXPECT_EQ(At(1).ActivityAmount, 50);

  // In mode 2 the mark and the amount are cleared along with the flag. The second record carries
  // status 0, which has no flag of its own and must still pass without an error.
  HandleActivityMessage(Bytes{85}.I32(601).U8(1).U8(2).I32(601).U8(0).U8(2).str());
  EXPECT_EQ(At(1).StatusFlags[0], 0);
  EXPECT_EQ(At(1).ActivityMark, 0);
  EXPECT_EQ(At(1).ActivityAmount, 0);
}

TEST_F(FightersTest, LinksAndStateBytes) {
  // A second record with id 601 is placed behind both linked fighters and counted, so its
  // untouched flag can only mean that the walk stopped before it.
  Fighter(3, 601);
  BattleState->PlayerCount = 4;
  // Both fighters get the flag, but the value 44 goes to the second one named, while the first
  // gets 0.
  HandleActivityMessage(Bytes{84}.I32(601).I32(602).I32(44).str());
  EXPECT_EQ(At(3).LinkFlag, 0) << "the walk ends once both were seen";
  EXPECT_EQ(At(1).LinkFlag, 1);
  EXPECT_EQ(At(1).LinkValue, 0);
  EXPECT_EQ(At(2).LinkFlag, 1);
  EXPECT_EQ(At(2).LinkValue, 44);
  // The same fighter is both first and second here; the second's value has to win, or 0 would be
  // left instead of 9.
  HandleActivityMessage(Bytes{84}.I32(kOwnId).I32(kOwnId).I32(9).str());
  EXPECT_EQ(At(0).LinkFlag, 1);
  EXPECT_EQ(At(0).LinkValue, 9) << "one fighter named twice";

  HandleActivityMessage(Bytes{87}.I32(601).U8(3).I32(602).U8(4).str());
  EXPECT_EQ(At(1).StateByte, 3);
  EXPECT_EQ(At(2).StateByte, 4);
  HandleActivityMessage(Bytes{88, 6}.str());
  EXPECT_EQ(BattleState->ActivityState, 6);
}

TEST_F(FightersTest, OutsideABattleNothingChanges) {
  BattleState.Free();
  for (const std::string& payload :
       {Bytes{79}.str() + StatusSet(601, 1, 1, 1, 1), Bytes{81}.I32(601).I32(1).str(),
        Bytes{84}.I32(601).I32(602).I32(1).str(), Bytes{85}.I32(601).U8(1).U8(1).str(),
        Bytes{87}.I32(601).U8(1).str(), Bytes{88, 1}.str(), Bytes{79}.str(), Bytes{85}.str()}) {
    EXPECT_NO_THROW(HandleActivityMessage(payload)) << int(payload[0]);
  }
}

TEST_F(FightersTest, NegativeIdsDropTheMessage) {
  // Slot 1 really holds the id -5, so a search for it would succeed; the message has to be refused
  // before any fighter is looked up.
  Fighter(1, -5).ActivityAmount = 50;
  for (const std::string& payload :
       {Bytes{79}.str() + StatusSet(-5, 1, 1, 1, 1), Bytes{81}.I32(-5).I32(1).str(),
        Bytes{84}.I32(-5).I32(602).I32(1).str(), Bytes{85}.I32(-5).U8(1).U8(2).str(),
        Bytes{87}.I32(-5).U8(1).str()}) {
    EXPECT_THROW(HandleActivityMessage(payload), RangeError) << int(payload[0]);
  }
  EXPECT_EQ(At(1).ActivityAmount, 50);
  EXPECT_EQ(At(1).StatusFlags[0], 0);
}

TEST_F(FightersTest, CutRecordsDropTheRestAndKeepTheRecordsBefore) {
  const std::string lists[] = {Bytes{79}.str() + StatusSet(601, 1, 1, 1, 1) +
                                   StatusSet(602, 1, 1, 1, 1),
                               Bytes{85}.I32(601).U8(1).U8(0).I32(602).U8(1).U8(0).str(),
                               Bytes{87}.I32(601).U8(1).I32(602).U8(1).str()};
  for (const std::string& payload : lists) {
    // Each list is one sub-code byte and two records of equal size, which gives 13, 6 and 5 bytes.
    const size_t record = (payload.size() - 1) / 2;
    // The cut stays strictly inside the second record. At 0 or at the full record size the list
    // would end on a whole record and nothing would be thrown.
    for (size_t cut = 1; cut < record; ++cut) {
      EXPECT_THROW(HandleActivityMessage(payload.substr(0, 1 + record + cut)), RangeError)
          << int(payload[0]) << " cut at " << cut;
    }
  }
  EXPECT_EQ(At(1).StateByte, 1) << "the first record stays";
  EXPECT_EQ(At(2).StateByte, 0);
  EXPECT_EQ(At(2).StatusFlags[0], 0);
  // These messages have a fixed length, so every shorter form throws. Cuts start at 1 because an
  // empty message is ignored, not refused.
  for (const std::string& payload : {Bytes{81}.I32(601).I32(1).str(),
                                     Bytes{84}.I32(601).I32(602).I32(1).str(), Bytes{88, 1}.str()}) {
    for (size_t cut = 1; cut < payload.size(); ++cut) {
      EXPECT_THROW(HandleActivityMessage(payload.substr(0, cut)), RangeError);
    }
  }
}

}  // namespace
