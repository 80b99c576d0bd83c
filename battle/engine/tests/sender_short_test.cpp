// The battle command sender's entry and short messages: set-up reports, camp, position, pick-up,
// outcome, facing, formation and lag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/engine/tests/sender_fixture.h"
#include "tests/support/item_defs.h"

namespace {

using ShortMessagesTest = SenderTest;

// The codes of the first loop have no message to build. The calls after it use codes that do send
// in a running battle, so there the silence comes from the battle being gone.
TEST_F(ShortMessagesTest, CodesWithoutBuilderAndCallsWithoutBattleSendNothing) {
  for (const uint8_t code : {244, 209, 250, 213, 220, 248}) SendBattleCommand(code, 4, 7);
  EXPECT_TRUE(Sent().empty());
  // The battle is freed in the middle of the test, so nothing below may use fight. The last check
  // also makes sure that sending did not create a new battle.
  FreeAllGlobals();
  SendBattleCommand(210, 0, 0);
  SendBattleCommand(215, 0, 0);
  EXPECT_FALSE(BattleState);
}

// Subject 0 stands for the own fighter and subject 1 for the NPC in the slot given by value, here
// 7. The fields get differing values so that a message reading the wrong one fails.
TEST_F(ShortMessagesTest, EachShortMessageCarriesItsFields) {
  fight->GridSize = 250;
  fight->SetupEventByte = 9;
  fight->MaxFramesPerTick = 6;
  Human& own = fight->Players[0];
  own.FormationSkill = 412801;
  Human& npc = Npc(7, 60001, 2);
  npc.CellY = 200;
  npc.CellX = 201;
  npc.Direction = 6;
  struct Case {
    uint8_t code, subject;
    int32_t value;
    std::string bytes;
  };
  // Not every field goes out as it is stored: the grid size of 250 is sent as 251, and code 214
  // sends subject 0 as 1 and subject 1 as 2. For the NPC, code 227 puts the row and column under
  // the battle's masks but leaves the direction plain.
  const Case cases[] = {
      {210, 0, 0, Bytes().U8(210).I32(0x1234).U8(251).str()},
      {214, 0, 0, Bytes().U8(214).I32(kOwnId).U8(1).U8(Check(214)).str()},
      {214, 1, 7, Bytes().U8(214).I32(npc.ManId).U8(2).U8(Check(214)).str()},
      {219, 0, 0, Bytes().U8(219).U8(9).str()},
      {226, 0, 0, Bytes().U8(226).str()},
      {227, 0, 0, Bytes().U8(227).I32(kOwnId).U8(12).U8(34).U8(3).U8(Check(227)).str()},
      {227, 1, 7,
       Bytes()
           .U8(227)
           .I32(npc.ManId)
           .U8(200 ^ masks.cellY)
           .U8(201 ^ masks.cellX)
           .U8(6)
           .U8(Check(227))
           .str()},
      {228, 0, 0, Bytes().U8(228).U8(12).U8(34).str()},
      {231, 1, 7, Bytes().U8(231).I32(npc.ManId).U8(6).str()},
      {236, 0, 0, Bytes().U8(236).I32(412801).U8(Check(236)).str()},
      {237, 0, 0, Bytes().U8(237).U8(6).str()},
      {238, 0, 0, Bytes().U8(238).U8(Check(238)).str()},
  };
  for (const Case& c : cases) {
    SendBattleCommand(c.code, c.subject, c.value);
    EXPECT_EQ(SentOne(), c.bytes) << int(c.code) << " " << int(c.subject);
  }
}

// Most cases come in pairs that differ in one condition. Code 228 in kind 14 is held back only
// when the map is 1739700 and the item is held; on map 1739701 the item makes no difference.
TEST_F(ShortMessagesTest, BattleKindsAndMapsThatSuppressAMessage) {
  struct Case {
    uint8_t code, kind, joinMode;
    int32_t map;
    bool holdsFogItem, sent;
  };
  const Case cases[] = {
      {217, 14, 0, 1739700, false, false}, {217, 14, 0, 1739701, false, true},
      {228, 14, 0, 1739700, true, false},  {228, 14, 0, 1739700, false, true},
      {228, 14, 0, 1739701, true, true},   {228, 12, 0, 9602, false, false},
      {228, 12, 0, 9604, false, true},     {219, 19, 0, 0, false, false},
      {219, 28, 0, 0, false, false},       {227, 1, 6, 0, false, false},
      {227, 23, 0, 0, false, false},       {227, 11, 0, 0, false, true},
  };
  DefineTestItem({.id = 58994, .kind = 20});
  for (const Case& c : cases) {
    fight->BattleKind = c.kind;
    fight->JoinMode = c.joinMode;
    fight->MapId = c.map;
    // The role lives through all the cases, so the item is taken away before each one. Otherwise
    // the third case's item would still be held in the fourth and hold back a message that must be
    // sent.
    role->RemoveItemsById(58994, 0, 99);
    // A failed add has to stop the test, since the case would then run without the item it depends
    // on.
    if (c.holdsFogItem) ASSERT_TRUE(role->AddItem(58994, 0, 0, 0));
    SendBattleCommand(c.code, 0, 0);
    EXPECT_EQ(Sent().size(), c.sent ? 1u : 0u)
        << int(c.code) << " kind " << int(c.kind) << " map " << c.map;
  }
}

// The first three cells each miss one condition: the row, existing on the map, or being an exit.
// The header is still sent when no cell is left.
TEST_F(ShortMessagesTest, TheFieldReportListsExistingExitCellsOfTheStartRowsOnly) {
  fight->BattleKind = 5;  // start cells on rows 20 and 93
  fight->GridSize = 100;
  const auto exitCell = [&](int32_t y, int32_t x, uint8_t exists, uint8_t exit) {
    fight->CellFlagsAt(y, x).Exists = exists;
    fight->CellFlagsAt(y, x).ExitCell = exit;
  };
  exitCell(21, 3, 1, 1);  // not a start row
  exitCell(20, 4, 0, 1);  // not on the map
  exitCell(93, 2, 1, 0);  // not an exit
  SendBattleCommand(217, 0, 0);
  EXPECT_EQ(SentOne(), Bytes().U8(217).U16(0x1234).U8(Check(217)).str()) << "every cell filtered";
  // The cells are set in another order than the report lists them, so the order must come from the
  // scan. Column 1 gives (20, 1), then column 5 gives (20, 5) and (93, 5).
  exitCell(93, 5, 1, 1);
  exitCell(20, 5, 1, 1);
  exitCell(20, 1, 1, 1);
  SendBattleCommand(217, 0, 0);
  EXPECT_EQ(SentOne(),
            Bytes().U8(217).U16(0x1234).U8(Check(217)).U8(20).U8(1).U8(20).U8(5).U8(93).U8(5).str())
      << "column by column, row by row within";
}

// The same result reads differently by code and rule: 22 is kSoloWon for code 229 but kWon for
// 230, and 3 under code 230 is kLeft in rule mode 0 but kWon in mode 1.
TEST_F(ShortMessagesTest, TheOutcomeIsTheProvenResultsCodeUnderTheBattlesMask) {
  namespace o = battle_outcome;
  struct Case {
    uint8_t code;
    uint16_t result;
    uint8_t ruleMode, outcome;
  };
  const Case cases[] = {
      {229, 22, 0, o::kSoloWon}, {229, 222, 0, o::kSoloWon}, {229, 11, 0, o::kSoloLost},
      {229, 6, 0, o::kSoloLost}, {230, 22, 0, o::kWon},      {230, 111, 0, o::kLost},
      {230, 33, 0, o::kLeft},    {230, 3, 0, o::kLeft},      {230, 3, 1, o::kWon},
  };
  for (const Case& c : cases) {
    fight->SetResultCode(c.result);
    fight->CampRules[0].RuleMode = c.ruleMode;
    const uint32_t stamp = NextStamp();
    SendBattleCommand(c.code, 0, 0);
    EXPECT_EQ(SentOne(),
              Bytes().U8(c.code).U8(c.outcome ^ masks.outcome).U32(stamp).U8(Check(c.code)).str())
        << int(c.code) << " result " << c.result;
  }
}

// The value is random, so only its range is checked, over several draws: 4 to 7 for code 229 and 3
// to 6 for 230. Result 11 is a loss for 229 but falls outside the codes of 230.
TEST_F(ShortMessagesTest, AResultOutsideTheReportsCodesGoesAsARandomValueAboveThem) {
  struct Case {
    uint8_t code;
    uint16_t result;
    uint8_t low;
  };
  const Case cases[] = {{229, 3, 4}, {229, 0, 4}, {230, 1, 3}, {230, 11, 3}};
  for (const Case& c : cases) {
    fight->SetResultCode(c.result);
    for (int draw = 0; draw < 8; ++draw) {
      SendBattleCommand(c.code, 0, 0);
      const std::string sent = SentOne();
      // This must stop the test, because the next line reads the second byte.
      ASSERT_EQ(sent.size(), 7u);
      // A second XOR with the mask gives back the plain outcome. The cast keeps a byte above 127
      // from turning negative where char is signed.
      const int outcome = uint8_t(sent[1]) ^ masks.outcome;
      EXPECT_GE(outcome, c.low) << int(c.code) << " " << c.result;
      EXPECT_LE(outcome, c.low + 3) << int(c.code) << " " << c.result;
    }
  }
}

TEST_F(ShortMessagesTest, TheFormationListsTheLeadersMembersOnFormationCells) {
  SendBattleCommand(232, 0, 0);
  EXPECT_EQ(SentOne(), Bytes().U8(232).U8(0).U8(Check(232)).str()) << "broken: no ids";
  fight->PlayerCount = 4;
  fight->Players[0].FormationId = 9;
  // Each slot gets its own cell, (41, 40) for slot 1, so one member's mark cannot count for
  // another. Calling it again for a slot overwrites the member and the mark, which is how slot 1
  // later steps onto one.
  const auto member = [&](size_t slot, uint8_t camp, int32_t formation, bool onMark) {
    Human& h = fight->Players[slot];
    h.InUse = 1;
    h.ManId = 5000 + int32_t(slot);
    h.Camp = camp;
    h.FormationId = formation;
    h.CellY = uint8_t(40 + slot);
    h.CellX = 40;
    fight->CellRecordAt(h.CellY, h.CellX).FormationMark = onMark ? 1 : 0;
  };
  member(1, 1, 9, false);
  SendBattleCommand(232, 1, 0);
  EXPECT_EQ(SentOne(), Bytes().U8(232).U8(1).U8(Check(232)).str()) << "no member on a mark";
  // Only slot 1 now meets all three conditions, so 5001 is the one id listed; the leader's own id
  // is not in the list.
  member(1, 1, 9, true);
  member(2, 2, 9, true);  // another camp
  member(3, 1, 8, true);  // another formation
  SendBattleCommand(232, 1, 0);
  EXPECT_EQ(SentOne(), Bytes().U8(232).U8(1).U8(Check(232)).I32(5001).str());
}

}  // namespace
