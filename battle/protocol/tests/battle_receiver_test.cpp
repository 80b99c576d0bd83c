// The receiver's entry, its failure rule, message 198, the field marks of 210 and the man
// statuses a player fighter copies.
#include "battle/protocol/battle_receiver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/file_log.h"
#include "base/globals.h"
#include "battle/engine/battle_answers.h"
#include "battle/engine/battle_state.h"
#include "battle/protocol/battle_cases.h"
#include "battle/protocol/battle_message.h"
#include "battle/protocol/fighter_lookups.h"
#include "battle/stage/battle_stage_answers.h"
#include "platform/files.h"
#include "tests/support/bytes.h"
#include "tests/support/temp_dir.h"
#include "ui/ports/battle_stage_port.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"

namespace battle_receiver_test {

constexpr int32_t kOwnId = 10001;

class BattleReceiverTest : public ::testing::Test {
 protected:
  // Slot 0, the role and the character manager share the id 10001, so a message naming it concerns
  // the own fighter everywhere. PlayerCount is 1 to match this single record.
  void SetUp() override {
    fight = &BattleState.Create();
    InstallBattleAnswers();
    wb_Role1.Create().roleId = kOwnId;
    ManManager.Create(kOwnId).AddOwnMan();
    fight->SlotCount = 250;
    fight->PlayerCount = 1;
    Human& own = fight->Players[0];
    own.InUse = 1;
    own.ManId = own.NpcKind = kOwnId;
  }
  void TearDown() override { FreeAllGlobals(); }

  // Fills a slot without raising PlayerCount; a test that depends on the count sets it itself.
  Human& Player(size_t slot, int32_t id) {
    Human& h = fight->Players[slot];
    h.InUse = 1;
    h.ManId = h.NpcKind = id;
    return h;
  }
  // Lists are numbered from 1 as in the tests' messages about them, while the array starts at 0:
  // List(2) reads Markers[1].
  const MarkerList& List(int32_t list) const { return fight->Markers[size_t(list - 1)]; }

  TLUMEK_Fight* fight = nullptr;
};

TEST_F(BattleReceiverTest, WithoutABattleNothingHappens) {
  // From here on the fixture's fight pointer is stale, so the test may look just at the global.
  BattleState.Free();
  HandleBattleMessage(210, Bytes{1, 10, 20});
  HandleBattleMessage(253, "");
  EXPECT_FALSE(BattleState);
}

// Every code marks the merged list stale and clears no flag an earlier message raised; codes
// without a case change nothing else.
TEST_F(BattleReceiverTest, EveryCodeOnlyMarksTheListStale) {
  // The state is compared as one text, which catches a change in whatever the description covers
  // without naming the fields.
  const std::string untouched = DescribeBattleState(*fight);
  // 217's per-fighter values are the server's own bookkeeping: the client keeps none of them.
  std::vector<uint8_t> codes = {217, 218, 253};
  for (uint8_t code = 199; code <= 209; ++code) codes.push_back(code);
  for (uint8_t code : codes) {
    fight->ListStale = 0;
    // The flags are raised first because a message that cleared them would otherwise go unnoticed;
    // the sum of 3 shows that they survived. They are lowered again below so that the description
    // can match the one taken at the start.
    fight->RosterChanged = fight->ResultCheckRequest = fight->PlayersMoved = 1;
    HandleBattleMessage(code, Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_EQ(fight->ListStale, 1) << int(code);
    EXPECT_EQ(fight->RosterChanged + fight->ResultCheckRequest + fight->PlayersMoved, 3)
        << int(code);
    fight->RosterChanged = fight->ResultCheckRequest = fight->PlayersMoved = 0;
    fight->ListStale = 0;
    EXPECT_EQ(DescribeBattleState(*fight), untouched) << int(code);
  }
  EXPECT_EQ(BattleCaseFor(217), nullptr) << "nothing of 217 is kept";
  EXPECT_EQ(BattleCaseFor(252), nullptr) << "the war mode's";
}

TEST_F(BattleReceiverTest, AFighterLookupOfSlot250FailsTheMessage) {
  Player(3, 777);
  fight->Npcs[249].InUse = 1;
  // An NPC id is 100000000 plus the slot times 100000 plus a remainder: 124900001 names slot 249,
  // the last one, and 125000000 names slot 250, one past it.
  fight->Npcs[249].ManId = 124900001;
  const BattleMessage message(212, "");
  EXPECT_THROW(FindFighter(*fight, message, 125000000), BattleMessageFailure);
  EXPECT_EQ(FindFighter(*fight, message, 124900001), &fight->Npcs[249]);
  // The slot comes from the id, but the record found there must hold the very same id, so a
  // remainder of 2 instead of 1 finds nothing.
  EXPECT_EQ(FindFighter(*fight, message, 124900002), nullptr) << "another NPC of the slot";
  EXPECT_EQ(FindFighter(*fight, message, 777), &fight->Players[3]);
  // A count of 3 covers slots 0 to 2, which drops the fighter in slot 3 from the search.
  fight->SlotCount = 3;
  EXPECT_EQ(FindFighter(*fight, message, 777), nullptr) << "beyond the slot count";
  // The range includes both ends, and it is not cut by SlotCount, which is still 3 here. A last
  // slot of 400 beyond the array ends in -1.
  EXPECT_EQ(FindPlayerSlot(*fight, 777, 3, 3), 3);
  EXPECT_EQ(FindPlayerSlot(*fight, 777, 4, 400), -1);
}

// A failure in a case ends its message with one error-log line; what it did before stays.
TEST_F(BattleReceiverTest, AFailedMessageKeepsItsEarlierChangesAndLogsOnce) {
  TempDir logs;
  OpenClientLogs(logs.Path());
  // After sub-code 2 come the pairs 10, 20 and 30, 251. The first pair has marked its 16 cells by
  // the time the second fails, and nothing is rolled back.
  HandleBattleMessage(210, Bytes{2, 10, 20, 30, 251});  // the second block's column is off
  HandleBattleMessage(210, "");
  // Sub-code 1 needs a row and a column; the column is missing, so this message fails too and
  // writes the third line counted below.
  HandleBattleMessage(210, Bytes{1, 7});
  const std::string logFile = ErrorLogFile->FileName();
  CloseClientLogs();
  EXPECT_EQ(List(2).Count, 16) << "the first block stays";
  EXPECT_EQ(List(1).Count, 0);
  std::string log;
  ASSERT_TRUE(platform::ReadWholeFile(logFile, log));
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 3) << log;
  EXPECT_NE(log.find("battle message 210 of 5 bytes dropped: cell 251 off the field"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("battle message 210 of 0 bytes dropped: byte 0 past the end"),
            std::string::npos)
      << log;
}

// An NPC id naming slot 250 ends the message before any record changes, with its log line.
TEST_F(BattleReceiverTest, AnNpcIdOfSlot250TouchesNoRecord) {
  Human& npc = fight->Npcs[249];
  npc.InUse = 1;
  npc.ManId = 124900001;
  npc.Life = npc.MaxLife = 50;
  fight->NpcCount = 250;
  const std::string before = DescribeBattleState(*fight);
  TempDir logs;
  OpenClientLogs(logs.Path());
  // Message 212 begins with the id, while 216 has one byte before it, so the two reach the same
  // lookup failure from different offsets.
  HandleBattleMessage(212, Bytes{}.I32(125000000).U8(5).U8(6));
  HandleBattleMessage(216, Bytes{0}.I32(125000000).I32(1));
  const std::string logFile = ErrorLogFile->FileName();
  CloseClientLogs();
  // The stale mark is lowered so that the comparison speaks of the records and not of the mark
  // that messages leave.
  fight->ListStale = 0;
  EXPECT_EQ(DescribeBattleState(*fight), before);
  std::string log;
  ASSERT_TRUE(platform::ReadWholeFile(logFile, log));
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
  EXPECT_NE(log.find("NPC id 125000000 names slot 250"), std::string::npos) << log;
}

TEST_F(BattleReceiverTest, TheOwnFighterMayActAtOnce) {
  struct Case {
    int32_t ownFighter;
    uint8_t matchFlag, kind;
    int32_t gaugeStep;
    uint8_t granted, action;
  };
  // The gauge step drops from 500 to 1 whenever the own fighter is in slot 0. The turn is granted
  // when the match flag is set and the kind is 3, but not for 11, and kind 15 clears the action.
  // The last row has flag and kind 15 but another's id, so nothing changes.
  const std::vector<Case> cases = {
      {kOwnId, 0, 3, 1, 0, 9},  {kOwnId, 1, 3, 1, 1, 9},
      {kOwnId, 1, 11, 1, 0, 9},                                  // kind 11 is no match battle
      {kOwnId, 0, 15, 1, 0, 0}, {kOwnId + 1, 1, 15, 500, 0, 9},  // watching another's battle
  };
  for (const Case& c : cases) {
    Human& own = fight->Players[0];
    // The rows share one record, so every field the message may change is set again. The action 9
    // is there so that a reset to 0 can be seen.
    own.ManId = c.ownFighter;
    own.GaugeStepMs = 500;
    own.TurnGranted = 0;
    own.CurrentAction = 9;
    wb_Role1->matchBattleFlag = c.matchFlag;
    fight->BattleKind = c.kind;
    HandleBattleMessage(198, "");
    EXPECT_EQ(own.GaugeStepMs, c.gaugeStep) << c.ownFighter << " kind " << int(c.kind);
    EXPECT_EQ(own.TurnGranted, c.granted) << c.ownFighter << " kind " << int(c.kind);
    EXPECT_EQ(own.CurrentAction, c.action) << c.ownFighter << " kind " << int(c.kind);
  }
}

// The stage controller's forwarding reaches the receiver through the battle stage's port.
TEST_F(BattleReceiverTest, TheBattleStageAnswersWithTheReceiver) {
  // The port must be answered before it is reached; the same message as in the direct tests then
  // has to leave its mark in the list.
  InstallBattleStageAnswers();
  Reach<BattleStagePort>().HandleBattleMessage(210, Bytes{1, 32, 35});
  EXPECT_EQ(List(1).Count, 1);
  EXPECT_EQ(fight->ListStale, 1);
}

TEST_F(BattleReceiverTest, SingleMarksTakeTheirPictureByCell) {
  // The row comes before the column in the payload: 32, 35 is row 32, column 35 and gets 41131,
  // while the swapped pair gets 41132.
  HandleBattleMessage(210, Bytes{1, 32, 35});
  HandleBattleMessage(210, Bytes{1, 35, 32});
  // The byte 99 is no complete pair and adds nothing, so three messages give three entries.
  HandleBattleMessage(210, Bytes{1, 53, 52, 99});
  ASSERT_EQ(List(1).Count, 3);
  const auto& e = List(1).Entries;
  EXPECT_EQ(e[0].Value, 41131);
  EXPECT_EQ(e[0].Column, 35);
  EXPECT_EQ(e[0].Row, 32);
  EXPECT_EQ(e[1].Value, 41132);
  EXPECT_EQ(e[2].Value, 41131);
}

TEST_F(BattleReceiverTest, BlocksMarkFourByFourCellsRowByRow) {
  HandleBattleMessage(210, Bytes{2, 10, 20, 99});  // the odd last byte is no pair
  ASSERT_EQ(List(2).Count, 16);
  for (int32_t i = 0; i < 16; ++i) {
    // The pair names the block's first cell, and the column runs fastest: entry 6 is row 10 + 1
    // and column 20 + 2.
    const MapMarker& m = List(2).Entries[size_t(i)];
    EXPECT_EQ(m.Row, 10 + i / 4) << i;
    EXPECT_EQ(m.Column, 20 + i % 4) << i;
    EXPECT_EQ(m.Value, 5);
    EXPECT_EQ(m.Used, 1);
  }
  // A block at the field's edge marks only the cells on the field.
  HandleBattleMessage(210, Bytes{2, 249, 250});
  // The block would span rows 249 to 252 and columns 250 to 253, but the field ends at 250. Two
  // cells remain, and 16 + 2 makes 18.
  EXPECT_EQ(List(2).Count, 18);
  // The lookup takes the list, then the column, then the row, the reverse of the payload's order.
  EXPECT_GE(fight->FindMapMarker(2, 250, 249), 0);
  EXPECT_GE(fight->FindMapMarker(2, 250, 250), 0);
  // Six more blocks would make 114 marks: the list keeps 100 and refuses the other 14, with
  // one log line for them all.
  TempDir logs;
  OpenClientLogs(logs.Path());
  // Each of the six pairs asks for 16 marks: 18 + 96 is 114, which is 14 more than the list holds.
  HandleBattleMessage(210, Bytes{2, 30, 30, 40, 40, 50, 50, 60, 60, 70, 70, 80, 80});
  const std::string logFile = ErrorLogFile->FileName();
  CloseClientLogs();
  EXPECT_EQ(List(2).Count, 100);
  EXPECT_EQ(List(3).Count, 0) << "never into the next list";
  std::string log;
  ASSERT_TRUE(platform::ReadWholeFile(logFile, log));
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  EXPECT_NE(log.find("marker list 2 full, 14 marks refused"), std::string::npos) << log;
}

TEST_F(BattleReceiverTest, TriplesAddOrRemoveSingleMarks) {
  // Each triple is row, column and flag, and the flag 1 adds. These marks carry the value 0,
  // unlike those of sub-code 1, which take a picture.
  HandleBattleMessage(210, Bytes{3, 5, 6, 1, 7, 8, 1, 9, 9, 1});
  ASSERT_EQ(List(1).Count, 3);
  EXPECT_EQ(List(1).Entries[0].Value, 0);
  // The first triple removes row 5, column 6. The flag 2 does not add, or the count would be back
  // at 3, and the last two bytes are no whole triple.
  HandleBattleMessage(210, Bytes{3, 5, 6, 0, 40, 40, 2, 9, 9});  // absent cell; cut triple
  ASSERT_EQ(List(1).Count, 2);
  EXPECT_EQ(fight->FindMapMarker(1, 6, 5), -1);
  // Removal closes the gap with the last entry: row 9, column 9 moves from index 2 to 0. The order
  // of a list therefore does not survive a removal.
  EXPECT_EQ(fight->FindMapMarker(1, 9, 9), 0) << "the last entry took the removed one's place";
}

// A full list refuses the added marks and the message goes on: a removal after them applies,
// a removal off the field changes nothing, and an add after the removal finds room.
TEST_F(BattleReceiverTest, AFullListRefusesAddsAndTheRestOfTheMessageApplies) {
  // Fills row 0 from column 0 to 99, one mark a cell, so the list is full before the message
  // arrives.
  for (int32_t i = 0; i < kMarkersPerList; ++i) {
    fight->EditMapMarker(uint8_t(i), 0, false, 0, 1);
  }
  TempDir logs;
  OpenClientLogs(logs.Path());
  // The triples apply in order: two adds are refused, the removal of row 0, column 5 leaves 99,
  // the cell 251, 251 is passed over, and the last add brings the count back to 100.
  HandleBattleMessage(210, Bytes{3, 9, 9, 1, 7, 7, 1, 0, 5, 0, 251, 251, 0, 9, 8, 1});
  const std::string logFile = ErrorLogFile->FileName();
  CloseClientLogs();
  EXPECT_EQ(List(1).Count, 100);
  EXPECT_EQ(fight->FindMapMarker(1, 5, 0), -1) << "removed after the refused adds";
  EXPECT_GE(fight->FindMapMarker(1, 8, 9), 0) << "added into the freed room";
  EXPECT_EQ(fight->FindMapMarker(1, 9, 9), -1);
  EXPECT_EQ(fight->FindMapMarker(1, 7, 7), -1);
  EXPECT_EQ(List(2).Count, 0) << "never into the next list";
  std::string log;
  ASSERT_TRUE(platform::ReadWholeFile(logFile, log));
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  EXPECT_NE(log.find("marker list 1 full, 2 marks refused"), std::string::npos) << log;
}

TEST_F(BattleReceiverTest, TheThirdListsValuesComeInFourBytesEach) {
  MarkerList& third = fight->Markers[2];
  // The entries are prefilled so that the test can tell a value written as 0 from one left alone.
  for (auto& entry : third.Entries) entry = {1, 77, 3, 4};
  third.Count = 4;
  // The first four bytes give -5. The next value has two of its four bytes and reads 0, and the
  // third and fourth have none and read 0 as well. Used, the cell and the count are not part of
  // the message.
  HandleBattleMessage(210, Bytes{4}.I32(-5).U16(9));
  EXPECT_EQ(third.Entries[0].Value, -5);
  for (size_t k = 1; k < 4; ++k) EXPECT_EQ(third.Entries[k].Value, 0) << k;
  EXPECT_EQ(third.Entries[4].Value, 77) << "only the first four";
  EXPECT_EQ(third.Entries[1].Used, 1);
  EXPECT_EQ(third.Entries[1].Column, 3);
  EXPECT_EQ(third.Count, 4);
}

TEST_F(BattleReceiverTest, APlayersMaximumLifeIsSet) {
  Player(0, kOwnId).MaxLife = 10;
  Player(5, 555).MaxLife = 10;
  // Two slots hold the same id on purpose: the change must not stop at the first match.
  Player(6, 555).MaxLife = 10;
  fight->Npcs[0].InUse = 1;
  fight->Npcs[0].ManId = 100000001;
  HandleBattleMessage(210, Bytes{5}.I32(555).I32(4321));
  EXPECT_EQ(fight->Players[5].MaxLife, 4321);
  EXPECT_EQ(fight->Players[6].MaxLife, 4321) << "every record of the id";
  EXPECT_EQ(fight->Players[0].MaxLife, 10);
  HandleBattleMessage(210, Bytes{5}.I32(100000001).I32(4321));
  EXPECT_EQ(fight->Npcs[0].MaxLife, 0) << "NPC ids change nothing";
  // The two bytes 7, 0 are too short for a life. The result is a maximum of 0, not the old 4321
  // kept.
  HandleBattleMessage(210, Bytes{5}.I32(555).U16(7));
  EXPECT_EQ(fight->Players[5].MaxLife, 0) << "a cut value reads 0";
  HandleBattleMessage(210, Bytes{6}.I32(555).I32(1));
  EXPECT_EQ(fight->Players[5].MaxLife, 0) << "sub-codes above 5 do nothing";
}

TEST_F(BattleReceiverTest, ACampChangeRecountsTheCamps) {
  fight->Players[0].Camp = 1;
  Player(1, 555).Camp = 1;
  fight->PlayerCount = 2;
  // The count starts at 2 and ends at 1 and 1, one fighter in either camp, after the single move
  // to camp 2.
  fight->CampCount1 = 2;
  HandleBattleMessage(214, Bytes{}.I32(555).U8(2));
  EXPECT_EQ(fight->Players[1].Camp, 2);
  EXPECT_EQ(fight->CampCount1, 1);
  EXPECT_EQ(fight->CampCount2, 1);
  EXPECT_EQ(fight->ResultCheckRequest, 1);
}

TEST_F(BattleReceiverTest, AFighterCopiesTheMansStatusesZeroAndOneOnly) {
  const int32_t index = ManManager->AddMan(4242);
  Twb_Man& man = *ManManager->GetMan(index);
  // These seven values belong to statuses 21 to 27 in order. The 2 at the third place and the 7 at
  // the last are neither 0 nor 1, so statuses 23 and 27 keep the 5 they were filled with.
  man.extraStatuses = {1, 0, 2, 1, 0, 1, 7};
  Human& fighter = Player(2, 4242);
  fighter.Statuses.fill(5);
  CopyManStatuses(2);
  const std::vector<int16_t> expected = {1, 0, 5, 1, 0, 1, 5};
  for (size_t k = 21; k <= 27; ++k) EXPECT_EQ(fighter.Statuses[k], expected[k - 21]) << k;
  EXPECT_EQ(fighter.Statuses[20], 5);
  Human& stranger = Player(3, 9999);
  stranger.Statuses.fill(5);
  CopyManStatuses(3);
  // Slots 250 and -1 lie outside the array on either side; the calls must return without touching
  // a fighter.
  CopyManStatuses(250);
  CopyManStatuses(-1);
  EXPECT_EQ(stranger.Statuses[21], 5) << "no man: unchanged";
}

}  // namespace battle_receiver_test
