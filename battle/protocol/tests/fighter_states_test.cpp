// The fighter state messages: action stage, own turn, scores, status values, position jumps,
// facings, the NPC thinker and the tiger tally.
#include <gtest/gtest.h>

#include <vector>

#include "battle/engine/battle_sender.h"
#include "battle/protocol/tests/message_fixture.h"

namespace fighter_states_test {

using message_fixture::kOwnId;

// Feeds the fighter state messages to the battle's message handler and checks the fields of
// players, NPCs and cells, along with the codes sent back. Fighters are placed by hand before each
// message. Messages that list fighters are runs of records opened by an id: an unknown player is
// stepped over, while an NPC slot or status number out of range ends the message and keeps what
// came before. Where a case sends several messages, the later ones build on the state the earlier
// ones left, so their order matters.
class FighterStatesTest : public message_fixture::MessageTest {};

TEST_F(FighterStatesTest, StatusValuesComeLessThirtyThousand) {
  struct Case {
    uint16_t sent;
    int16_t stored;
  };
  // The value travels unsigned with 30000 added, which leaves room for negatives: 29999 is stored
  // as -1 and 0 as -30000.
  for (const Case& c : {Case{30000, 0}, Case{29999, -1}, Case{40000, 10000}, Case{0, -30000}}) {
    HandleBattleMessage(225, Bytes().I32(kOwnId).U8(5).U16(c.sent));
    EXPECT_EQ(fight->Players[0].Statuses[5], c.stored) << c.sent;
    EXPECT_EQ(wb_Role1->battleStatuses[5], c.stored) << "the own role keeps it too";
  }
  EXPECT_EQ(fight->SyncPending, 1);
}

TEST_F(FighterStatesTest, SomeNpcsKeepTheirStatuses) {
  struct Case {
    uint8_t battleKind;
    int32_t kind;
    int16_t stored;
  };
  // In battle kind 1 the NPC kinds 57000 to 57038 ignore the message, and their neighbours 56999
  // and 57039 take it as 30007 - 30000 = 7. In battle kind 9 even 57039 ignores it.
  const Case cases[] = {{1, 57038, 0}, {1, 57000, 0}, {1, 57039, 7}, {1, 56999, 7}, {9, 57039, 0}};
  for (const Case& c : cases) {
    fight->BattleKind = c.battleKind;
    Npc(3, c.kind).Statuses[2] = 0;
    HandleBattleMessage(225, Bytes().I32(NpcId(3, c.kind)).U8(2).U16(30007));
    EXPECT_EQ(fight->Npcs[3].Statuses[2], c.stored) << c.kind << " in kind " << int(c.battleKind);
  }
  EXPECT_EQ(wb_Role1->battleStatuses[2], 0) << "an NPC's status is not the own role's";
}

TEST_F(FighterStatesTest, AConfusionEndingGivesTheOwnCampBackOnce) {
  Human& own = fight->Players[0];
  // The camp comes back only while AutoMode is on and the linked slot holds an NPC of the
  // mercenary kind, so both are prepared along with the saved camp.
  own.Camp = 3;
  own.SavedCamp = 1;
  own.LinkedNpc = 4;
  Npc(4, Human::kMercenaryKind);
  Player(1, 20002).Statuses[10] = 5;
  fight->AutoMode = 1;
  // 30000 stands for status 0, so this ends status 10. It does so on player 20002, and yet the own
  // fighter's camp is the one restored.
  const Bytes ending = Bytes().I32(20002).U8(10).U16(30000);
  HandleBattleMessage(225, ending);
  EXPECT_EQ(own.Camp, 1);
  EXPECT_EQ(fight->AutoMode, 0);
  EXPECT_EQ(SentCodes(), std::vector<int>{214});
  // The camp is changed again by hand; with AutoMode now off, a second ending must leave it and
  // send nothing.
  own.Camp = 3;
  HandleBattleMessage(225, ending);
  EXPECT_EQ(own.Camp, 3) << "automatic fighting is off: nothing more";
  EXPECT_TRUE(SentCodes().empty());

  // Without the own mercenary (another kind linked), the camp stays.
  fight->AutoMode = 1;
  fight->Npcs[4].NpcKind = 38180;
  HandleBattleMessage(225, ending);
  EXPECT_EQ(own.Camp, 3);
  EXPECT_EQ(fight->AutoMode, 1);
}

TEST_F(FighterStatesTest, AStatusNumberPastTheTableEndsTheMessageKeepingEarlierRecords) {
  Player(1, 20002);
  // Status 27 is still stored and 28 is refused. The third record is valid in itself, so its
  // status staying 0 shows the reading stopped.
  HandleBattleMessage(
      225, Bytes().I32(kOwnId).U8(27).U16(30001).I32(20002).U8(28).U16(30001).I32(20002).U8(1).U16(
               30001));
  EXPECT_EQ(fight->Players[0].Statuses[27], 1);
  EXPECT_EQ(fight->Players[1].Statuses[1], 0);
}

TEST_F(FighterStatesTest, APositionJumpMovesTheCountedCell) {
  Human& own = fight->Players[0];
  own.CellY = 5;
  own.CellX = 6;
  // The fighter was put on the cell by hand, so the cell is counted by hand too; otherwise the
  // jump would have no count to take away.
  fight->AddOccupancy(1, 5, 6, own.Camp, 0);
  HandleBattleMessage(227, Bytes().I32(kOwnId).U8(8).U8(9).U8(3));
  EXPECT_EQ(own.CellY, 8);
  EXPECT_EQ(own.CellX, 9);
  EXPECT_EQ(own.Direction, 3);
  const CellRecord& cell = fight->CellRecordAt(8, 9);
  EXPECT_EQ(fight->CellRecordAt(5, 6).CampOccupancy[1], 0);
  EXPECT_GT(cell.CampOccupancy[1], 0);
  // The screen position is the cell's pixel position less a fixed offset (81 across, 91 down) and
  // less the view. Position and destination must agree, or the fighter would start walking.
  EXPECT_EQ(own.PosX, cell.PixelX - 81 - fight->ViewX);
  EXPECT_EQ(own.DestY, cell.PixelY - 91 - fight->ViewY) << "it stands, not walks";
  EXPECT_EQ(fight->ViewX, 0);

  // Onto the same cell: the counters stay as they were.
  const uint16_t before = cell.CampOccupancy[1];
  HandleBattleMessage(227, Bytes().I32(kOwnId).U8(8).U8(9).U8(3));
  EXPECT_EQ(cell.CampOccupancy[1], before);

  // Cut before the facing: nothing moves, nothing is uncounted.
  HandleBattleMessage(227, Bytes().I32(kOwnId).U8(1).U8(1));
  EXPECT_EQ(own.CellY, 8);
  EXPECT_EQ(cell.CampOccupancy[1], before);
}

TEST_F(FighterStatesTest, ALargeNpcTakesItsWholeFootprintAlong) {
  Human& npc = Npc(2, 40001);
  npc.Camp = 2;
  npc.SizeKind = 3;
  npc.CellY = npc.CellX = 5;
  // The last argument matches the NPC's SizeKind, so the footprint is counted and not just the
  // anchor cell.
  fight->AddOccupancy(1, 5, 5, 2, 3);
  // (3, 3) lies two up and two left of the anchor (5, 5). After the jump to (12, 12) the same
  // corner is (10, 10) and must hold the same count.
  const uint16_t beside = fight->CellRecordAt(3, 3).CampOccupancy[2];
  ASSERT_GT(beside, 0);
  HandleBattleMessage(227, Bytes().I32(NpcId(2, 40001)).U8(12).U8(12).U8(1));
  EXPECT_EQ(fight->CellRecordAt(3, 3).CampOccupancy[2], 0) << "the old footprint is free";
  EXPECT_EQ(fight->CellRecordAt(10, 10).CampOccupancy[2], beside) << "the new one is counted";
  EXPECT_EQ(npc.CellY, 12);
}

TEST_F(FighterStatesTest, TheOwnJumpInKindTwentyMovesTheView) {
  fight->BattleKind = 20;
  HandleBattleMessage(227, Bytes().I32(kOwnId).U8(2).U8(2).U8(0));
  EXPECT_EQ(fight->ViewX, -1400);
  EXPECT_EQ(fight->Kind20ValueA, 3508);
  EXPECT_EQ(fight->Kind20ValueB, 92);

  // The view is set back to 0 first, so a move caused by the other player's jump would show.
  fight->ViewX = 0;
  Player(1, 20002);
  HandleBattleMessage(227, Bytes().I32(20002).U8(2).U8(2).U8(0));
  EXPECT_EQ(fight->ViewX, 0) << "only the own fighter's";
}

TEST_F(FighterStatesTest, AnyPositionMessageAsksForNewMarks) {
  // No fighter has this id, but the three requests are raised all the same.
  HandleBattleMessage(227, Bytes().I32(55555).U8(2).U8(2).U8(0));
  EXPECT_EQ(fight->PlayersMoved, 1);
  EXPECT_EQ(fight->ResultCheckRequest, 1);
  EXPECT_EQ(fight->RosterChanged, 1);
}

TEST_F(FighterStatesTest, TheThinkerMessageResetsEveryNpcsAim) {
  fight->NpcThinker = 1;
  fight->BattleKind = 5;
  // Two objects are in use, so 0 and 1 are reset while object 2 keeps its state.
  fight->ObjectCount = 2;
  fight->BattleObjects[0].FireState = fight->BattleObjects[1].FireState = 3;
  fight->BattleObjects[2].FireState = 3;
  Human& npc = Npc(2, 40001);
  npc.TargetIndex = 7;
  npc.TargetKind = 1;
  npc.CurrentAction = 2;
  npc.ActionPhase = 3;
  // The value 2 takes the thinker role away and resets the aims; the value 1, sent further down,
  // gives the role back.
  HandleBattleMessage(235, Bytes{2});
  EXPECT_EQ(fight->NpcThinker, 0);
  EXPECT_EQ(npc.TargetIndex, -1);
  EXPECT_EQ(npc.TargetKind + npc.CurrentAction + npc.ActionPhase, 0);
  EXPECT_EQ(fight->BattleObjects[1].FireState, 0);
  EXPECT_EQ(fight->BattleObjects[2].FireState, 3) << "past the used objects";

  HandleBattleMessage(235, Bytes{1});
  EXPECT_EQ(fight->NpcThinker, 1);
  HandleBattleMessage(235, "");
  EXPECT_EQ(fight->NpcThinker, 1) << "an empty message changes nothing";
}

TEST_F(FighterStatesTest, SingleFieldsOfFoundFighters) {
  Player(1, 20002);
  Human& npc = Npc(7, 40001);
  HandleBattleMessage(222, Bytes().I32(20002).U8(9));
  EXPECT_EQ(fight->Players[1].ActionCode, 9);
  // This message has no body and acts on the own fighter.
  HandleBattleMessage(223, "");
  EXPECT_EQ(fight->Players[0].Gauge, 43);
  // Scores are signed, and the single byte left at the end is too short for a record and is
  // ignored.
  HandleBattleMessage(224, Bytes().I32(NpcId(7, 40001)).I32(-5).I32(20002).I32(1234).U8(1));
  EXPECT_EQ(npc.Score, -5);
  EXPECT_EQ(fight->Players[1].Score, 1234);
  // The last id is unknown; its record is passed over without harm to the two before it.
  HandleBattleMessage(231, Bytes().I32(kOwnId).U8(6).I32(NpcId(7, 40001)).U8(2).I32(99999).U8(1));
  EXPECT_EQ(fight->Players[0].Direction, 6);
  EXPECT_EQ(npc.Direction, 2);
  HandleBattleMessage(245, Bytes().I32(20002));
  EXPECT_EQ(fight->Players[1].HoldsTally, 1);
}

TEST_F(FighterStatesTest, ABadNpcSlotEndsARecordListKeepingEarlierRecords) {
  Player(1, 20002);
  // 125000000 - 100000000 = 25000000, which at 100000 a slot is NPC slot 250. The own fighter's
  // record behind it is never reached.
  HandleBattleMessage(231, Bytes().I32(20002).U8(4).I32(125000000).U8(5).I32(kOwnId).U8(5));
  EXPECT_EQ(fight->Players[1].Direction, 4);
  EXPECT_EQ(fight->Players[0].Direction, 0) << "after the bad record";
}

TEST_F(FighterStatesTest, TheTallyHolderIsSoughtAmongThePlayersListed) {
  Player(3, 30003);
  fight->PlayerCount = 3;  // slot 3 is past the players listed
  HandleBattleMessage(245, Bytes().I32(30003));
  EXPECT_EQ(fight->Players[3].HoldsTally, 0);
}

}  // namespace fighter_states_test
