// Messages 211 and 212 (a fighter walks or jumps to a cell; the own fighter's goal cells; the
// sect array laid anew) and 215 (a fighter's next action).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/engine/direction_to.h"
#include "battle/protocol/tests/fighter_message_fixture.h"

namespace movement_messages_test {

using MovementMessagesTest = FighterMessageTest;

// Builds the six-byte form: the id, then the row before the column. A caller appends one more byte
// to turn the walk into a jump.
Bytes Move(int32_t id, uint8_t y, uint8_t x) {
  return Bytes().I32(id).U8(y).U8(x);
}

TEST_F(MovementMessagesTest, APlayerWalksToTheCellAndLeavesHisOldOne) {
  Human& h = Player(1, 20002, 2);
  Place(h, 10, 10);
  h.MoveRange = 5;
  h.Gauge = 50;
  // Set to something other than 0, like the gauge above, so that the clearing done by the walk can
  // be seen.
  h.ActionCode = 5;
  // Puts the fighter on his old cell in the occupancy table. The move has to take exactly this
  // entry away, so a walk leaves 0 behind and 99 on the new cell.
  fight->AddOccupancy(1, 10, 10, 2, 0);
  HandleBattleMessage(211, Move(20002, 12, 13));
  EXPECT_EQ(h.CellY, 12);
  EXPECT_EQ(h.CellX, 13);
  const CellRecord& from = fight->CellRecordAt(10, 10);
  const CellRecord& to = fight->CellRecordAt(12, 13);
  // A fighter's position is the cell's pixel point less 81 across and 91 down, and less the view
  // offset. The waypoint checks below use the same rule.
  EXPECT_EQ(h.DestX, to.PixelX - 81 - fight->ViewX);
  EXPECT_EQ(h.DestY, to.PixelY - 91 - fight->ViewY);
  EXPECT_EQ(h.Direction, DirectionTo(from.PixelX, from.PixelY, to.PixelX, to.PixelY, 0));
  EXPECT_EQ(h.Gauge, 0);
  EXPECT_EQ(h.CurrentAction, 1);
  EXPECT_EQ(h.ActionCode, 0);
  EXPECT_GE(h.WaypointCount, 2) << "the walk follows a traced path";
  // The walk begins at the cell left, whereas a jump, checked in the next test, has the target
  // itself as its waypoint.
  EXPECT_EQ(h.WaypointX, from.PixelX - 81 - fight->ViewX) << "from the cell left";
  EXPECT_EQ(h.WaypointY, from.PixelY - 91 - fight->ViewY);
  EXPECT_EQ(Occupancy(10, 10, 2), 0);
  EXPECT_EQ(Occupancy(12, 13, 2), 99);
  EXPECT_EQ(fight->PlayersMoved, 1);
}

TEST_F(MovementMessagesTest, AMoveToTheOwnCellKeepsTheGaugeAndASevenByteMoveJumps) {
  struct Case {
    uint8_t y, x;
    int jump;  // -1: the 6-byte form
    uint8_t gauge, jumpKind, waypointIndex;
  };
  // A jump byte of 0 still makes it the seven-byte form: JumpKind goes from 9 to 0 and the
  // waypoint index from 7 to 0. The gauge depends on the cell alone: it stays 50 when the target
  // is the fighter's own cell and drops to 0 otherwise, with or without a jump.
  const Case cases[] = {{10, 10, -1, 50, 9, 7},
                        {10, 10, 0, 50, 0, 0},
                        {14, 12, 0, 0, 0, 0},
                        {14, 12, 2, 0, 2, 0},
                        {14, 12, -1, 0, 9, 7}};
  for (const Case& c : cases) {
    Human& h = Player(1, 20002, 2);
    Place(h, 10, 10);
    h.MoveRange = 6;
    h.Gauge = 50;
    // 9, 7 and -1 are values these messages do not set, so a field that still holds them was left
    // alone.
    h.JumpKind = 9;
    h.WaypointIndex = 7;
    h.JumpLength = -1;
    // The jump's length is measured from the rest position to the destination, so the rest
    // position must match the cell the fighter stands on before the message comes.
    h.RestX = fight->CellRecordAt(10, 10).PixelX - 81;
    h.RestY = fight->CellRecordAt(10, 10).PixelY - 91;
    Bytes message = Move(20002, c.y, c.x);
    if (c.jump >= 0) message.U8(uint8_t(c.jump));
    // Tracing the path sets the waypoints; the jump's fields are compared after it.
    HandleBattleMessage(211, message);
    const std::string label = std::to_string(c.y) + "," + std::to_string(c.jump);
    EXPECT_EQ(h.Gauge, c.gauge) << label;
    EXPECT_EQ(h.JumpKind, c.jumpKind) << label;
    if (c.jump >= 0) {
      EXPECT_EQ(h.WaypointIndex, 0) << label;
      EXPECT_EQ(h.WaypointX, h.DestX) << label << ": straight at its cell";
      EXPECT_EQ(h.WaypointY, h.DestY) << label;
      // The distance is rounded to the nearest whole number, not cut: 135.76 would be expected as
      // 136.
      EXPECT_EQ(h.JumpLength,
                int32_t(std::nearbyint(std::hypot(h.DestX - h.RestX, h.DestY - h.RestY))))
          << label;
    } else {
      EXPECT_EQ(h.JumpLength, -1) << label;
    }
  }
}

TEST_F(MovementMessagesTest, TheOwnFighterOnAGoalCellAsksTheServerOrIsNamed) {
  // map goes to the scene and mapId to the battle. The supply cells are found by the scene's
  // number, the escape cells by battle kind 13 together with the battle's MapId.
  struct Case {
    uint16_t map;
    uint8_t kind;
    int32_t mapId;
    uint8_t camp, x, y;
    bool ownRole;
    std::string sent, notice;
  };
  // These are whole queued bodies, with their lengths given, and the test compares every byte of
  // them.
  const std::string supply("\x31\x1C\x05", 3), escape("\x9B\x1B", 2);
  // Each matching row needs map, camp and cell together. The rows that expect nothing change one
  // of them: the wrong camp on a right cell, scene map 1752, or column 71 where 70 is the goal.
  // The row for MapId 9602 shows that camp 1 has no goal at (65, 85) there.
  const Case cases[] = {
      {1751, 3, 0, 2, 67, 38, true, supply, ""},
      {1751, 3, 0, 2, 67, 38, false, "", "甲传送至补给场/0"},
      {1750, 3, 0, 1, 113, 117, true, supply, ""},
      {1750, 3, 0, 4, 54, 70, true, supply, ""},
      {1751, 3, 0, 1, 67, 38, true, "", ""},
      {1752, 3, 0, 2, 67, 38, true, "", ""},
      {100, 13, 9601, 1, 61, 85, true, escape, ""},
      {100, 13, 9601, 2, 70, 27, false, "", "甲逃离战场/0"},
      {100, 13, 9601, 2, 71, 27, true, "", ""},
      {100, 13, 9602, 1, 65, 85, true, "", ""},
  };
  for (const Case& c : cases) {
    Sent();  // what earlier messages queued
    fakes->notices.clear();
    SceneCtrl->mapNumber = c.map;
    fight->BattleKind = c.kind;
    fight->MapId = c.mapId;
    Human& own = fight->Players[0];
    own.Camp = c.camp;
    Place(own, c.y, c.x);
    // Slot 0 stays the fighter checked, but with 777 he is no longer the own role. The same goal
    // cell then gives a notice with his name and sends no request.
    own.NpcKind = c.ownRole ? kOwnId : 777;
    own.Name = "甲";
    // The own fighter's id: nothing moves it, the checks still run.
    HandleBattleMessage(211, Move(kOwnId, 3, 3));
    const std::string label = std::to_string(c.map) + "/" + std::to_string(c.x);
    EXPECT_EQ(Sent(),
              c.sent.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sent})
        << label;
    EXPECT_EQ(fakes->notices,
              c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice})
        << label;
    EXPECT_EQ(own.CellY, c.y) << label;
    EXPECT_EQ(own.CellX, c.x) << label;
  }
}

TEST_F(MovementMessagesTest, AMovedSectArrayOfTheOwnCampReleasesItsCellsAndIsLaidAgain) {
  struct Case {
    uint8_t camp;
    int32_t skill;
    std::vector<int32_t> counts;  // the five cells' counters after the move
    int32_t laid;                 // the new cell's counter
  };
  const Case cases[] = {{1, 412801, {0, 1, 0, 0, 0}, 1},   // k 2: every counter above 0 lowered
                        {2, 412801, {1, 2, 0, 1, 1}, 0},   // another camp's array stays
                        {1, 0, {1, 2, 0, 1, 1}, 0},        // no array
                        {1, 500001, {1, 2, 0, 1, 1}, 0}};  // no such array: the message ends
  for (const Case& c : cases) {
    Human& h = Player(1, 20002, c.camp);
    Place(h, 10, 10);
    h.SectMarkSkill = c.skill;
    // A release lowers each counter by one but never below zero, so these become 0, 1, 0, 0, 0.
    // The 2 stands for a cell that another array covers too and that must keep one mark.
    const int32_t start[] = {1, 2, 0, 1, 1};
    // The cells of an array are counted from 1, so entry 0 is passed over and the counters are
    // read at j - 1.
    for (size_t j = 1; j <= 5; ++j) {
      // A mark cell holds its column first and its row second, the other way round from
      // CellRecordAt(row, column) below.
      h.SectMarkCells[j] = {uint8_t(20 + j), uint8_t(20), 0};
      fight->CellRecordAt(20, int32_t(20 + j)).SectMarks[2] = start[j - 1];
    }
    // The first case lays a mark here; without the reset the later cases would find it and not the
    // 0 they expect.
    fight->CellRecordAt(11, 11).SectMarks[2] = 0;
    HandleBattleMessage(211, Move(20002, 11, 11));
    EXPECT_EQ(fight->CellRecordAt(11, 11).SectMarks[2], c.laid) << c.skill;
    for (size_t j = 1; j <= 5; ++j)
      EXPECT_EQ(fight->CellRecordAt(20, int32_t(20 + j)).SectMarks[2], c.counts[j - 1])
          << c.skill << " cell " << j;
    // This holds for skill 500001 too: the array is looked up only after the walk, so an unknown
    // one ends the message with the fighter already moved.
    EXPECT_EQ(h.CellY, 11) << "the walk came first";
  }
}

TEST_F(MovementMessagesTest, TheOwnFightersMoveMessageLaysItsSectArrayAnewWithoutMovingIt) {
  Human& own = fight->Players[0];
  Place(own, 10, 10);
  own.SectMarkSkill = 412801;
  // A single known cell away from the fighter is enough to see the release: its counter goes from
  // 2 to 1.
  own.SectMarkCells[1] = {uint8_t(30), uint8_t(30), 0};
  fight->CellRecordAt(30, 30).SectMarks[2] = 2;
  HandleBattleMessage(211, Move(kOwnId, 11, 11));
  // Row and column are checked in one number: row 10 and column 10 give 10010, while obeying the
  // message would give 11011.
  EXPECT_EQ(own.CellY * 1000 + own.CellX, 10010);
  EXPECT_EQ(fight->CellRecordAt(30, 30).SectMarks[2], 1);
  EXPECT_EQ(fight->CellRecordAt(10, 10).SectMarks[2], 1) << "laid around its own cell";
  // The own fighter did not move, so no move is counted, although his array was laid anew.
  EXPECT_EQ(fight->PlayersMoved, 0);
}

TEST_F(MovementMessagesTest, AnNpcWalksWithItsSizeAndADeadOneLeavesNoTrace) {
  struct Case {
    int32_t id;  // 0: the NPC's own id
    uint8_t dead;
    bool moves;
    uint16_t newCell;
  };
  // The living NPC moves and occupies its cell. The dead one moves and frees its old cell but puts
  // nothing on the new one. The last id has the right slot but kind 41001 where 41000 stands, so
  // nothing happens.
  const Case cases[] = {{0, 0, true, 99}, {0, 1, true, 0}, {NpcId(3, 41001), 0, false, 0}};
  for (const Case& c : cases) {
    Human& npc = Npc(3, 41000);
    Place(npc, 5, 5);
    npc.MoveRange = 4;
    npc.Dead = c.dead;
    npc.Gauge = 60;
    // Each pass starts from a clean table: the old cell is emptied before the NPC is added once,
    // and the target loses the entry that the pass before may have left.
    fight->SetCampOccupancy(5, 5, 2, 0);
    fight->AddOccupancy(1, 5, 5, 2, 0);
    fight->SetCampOccupancy(6, 7, 2, 0);
    fight->NpcsMoved = 0;
    HandleBattleMessage(212, Move(c.id ? c.id : npc.ManId, 6, 7));
    EXPECT_EQ(npc.CellX == 7 && npc.CellY == 6, c.moves) << c.id;
    EXPECT_EQ(fight->NpcsMoved, c.moves ? 1 : 0) << c.id;
    EXPECT_EQ(npc.Gauge, c.moves ? 0 : 60) << c.id;
    EXPECT_EQ(Occupancy(6, 7, 2), c.newCell) << c.id;
    EXPECT_EQ(Occupancy(5, 5, 2), c.moves ? 0 : 99) << c.id;
    if (c.moves) EXPECT_EQ(npc.CurrentAction, 1);
  }
}

// A move whose target cell is cut off or off the field ends before the mover leaves its cell:
// a fighter standing on a cell it no longer occupies could be walked through.
TEST_F(MovementMessagesTest, AMoveWithoutAValidTargetLeavesTheMoverWhereItStands) {
  struct Case {
    uint8_t code;
    std::string payload;
  };
  Human& player = Player(1, 20002, 2);
  Human& npc = Npc(3, 41000);
  // Five bytes hold the id and the row but no column. The other payloads are whole and carry a row
  // or column of 251 or 255, which lies off the field.
  const Case cases[] = {{211, Move(20002, 12, 13).str().substr(0, 5)},
                        {211, Move(20002, 12, 251)},
                        {211, Move(20002, 255, 13)},
                        {212, Move(npc.ManId, 12, 13).str().substr(0, 5)},
                        {212, Move(npc.ManId, 12, 251)}};
  for (const Case& c : cases) {
    Human& h = c.code == 211 ? player : npc;
    Place(h, 10, 10);
    h.Gauge = 50;
    h.CurrentAction = 0;
    // Emptied first and then filled once, so that passes do not add up on the cell.
    fight->SetCampOccupancy(10, 10, 2, 0);
    fight->AddOccupancy(1, 10, 10, 2, 0);
    HandleBattleMessage(c.code, c.payload);
    const std::string label = std::to_string(c.code) + " of " + std::to_string(c.payload.size());
    EXPECT_EQ(Occupancy(10, 10, 2), 99) << label;
    EXPECT_EQ(h.CellY * 1000 + h.CellX, 10010) << label;
    // Cell, gauge and action are compared because a walk changes all of them; each has to wait
    // until the target has been read and found valid.
    EXPECT_EQ(h.Gauge, 50) << label;
    EXPECT_EQ(h.CurrentAction, 0) << label;
  }
}

// Sixteen bytes: the id at 0, the action at 5 less one, that is 4, its phase at 5, the skill at 6
// to 9, the shape at 10, the aimed row and column at 11 and 12, the target's at 13 and 14, the
// facing at 15. The tests below cut or overwrite the message by these offsets.
Bytes Action(int32_t id, uint8_t kind) {
  return Bytes().I32(id).U8(kind).U8(2).I32(412801).U8(7).U8(11).U8(12).U8(13).U8(14).U8(5);
}

TEST_F(MovementMessagesTest, AnActionSetsItsFieldsAndPlayersShowTheSpecialActionAsAnAttack) {
  Human& other = Player(1, 20002, 2);
  Human& npc = Npc(4, 41000);
  struct Case {
    Human* h;
    int32_t id;
    uint8_t sent, stored, gauge;
  };
  // Action 16 is stored as 3 for a player but kept as 16 for an NPC, while other actions pass
  // unchanged for both. An NPC's gauge is emptied; a player keeps his.
  const Case cases[] = {{&other, 20002, 16, 3, 40},
                        {&other, 20002, 4, 4, 40},
                        {&npc, npc.ManId, 16, 16, 0},
                        {&npc, npc.ManId, 2, 2, 0}};
  for (const Case& c : cases) {
    c.h->Gauge = 40;
    c.h->ActionCode = 9;
    HandleBattleMessage(215, Action(c.id, c.sent));
    EXPECT_EQ(c.h->CurrentAction, c.stored) << int(c.sent);
    EXPECT_EQ(c.h->ActionCode, 0);
    EXPECT_EQ(c.h->ActionPhase, 2);
    EXPECT_EQ(c.h->AttackSkill, 412801);
    EXPECT_EQ(c.h->ReachShape, 7);
    EXPECT_EQ(c.h->AimCellY, 11);
    EXPECT_EQ(c.h->AimCellX, 12);
    EXPECT_EQ(c.h->TargetCellY, 13);
    EXPECT_EQ(c.h->TargetCellX, 14);
    EXPECT_EQ(c.h->Direction, 5);
    EXPECT_EQ(c.h->Gauge, c.gauge);
  }
}

TEST_F(MovementMessagesTest, TheOwnActionKeepsItsStageAndArenaMapsCountActions) {
  Human& own = fight->Players[0];
  // The own fighter keeps this code, where the other fighters in the test above have theirs set to
  // 0.
  own.ActionCode = 9;
  own.StageFlagA = 1;
  struct Case {
    uint8_t kind;
    int32_t mapId;
    int32_t count;
  };
  // Actions are counted only when kind and map both fit: 380401 fails on the map, and 380201 in
  // kind 13 fails on the kind.
  const Case cases[] = {
      {14, 380201, 1}, {14, 380399, 1}, {14, 380901, 1}, {14, 380401, 0}, {13, 380201, 0}};
  for (const Case& c : cases) {
    // The count adds up from message to message, so it has to start at 0 in each case.
    own.ActionCount = 0;
    own.StageFlagB = 0;
    fight->BattleKind = c.kind;
    fight->MapId = c.mapId;
    HandleBattleMessage(215, Action(kOwnId, 2));
    EXPECT_EQ(own.ActionCount, c.count) << c.mapId;
    EXPECT_EQ(own.StageFlagB, 1);
    EXPECT_EQ(own.ActionCode, 9);
  }
}

TEST_F(MovementMessagesTest, ACutActionKeepsTheFieldsBeforeTheCut) {
  Human& other = Player(1, 20002, 2);
  const std::string full = Action(20002, 4);
  // Twelve bytes end with offset 11, so the aimed column is missing. Unlike a bad cell or facing,
  // a cut does not undo what was stored before it.
  HandleBattleMessage(215, full.substr(0, 12));  // up to the aimed row
  EXPECT_EQ(other.CurrentAction, 4);
  EXPECT_EQ(other.AttackSkill, 412801);
  EXPECT_EQ(other.AimCellY, 11);
  EXPECT_EQ(other.AimCellX, 0);
  // Wipes the slot so that values from the first message cannot pass for those of the second.
  // other still refers to the same slot, which Player puts back in use.
  other = Human{};
  Player(1, 20002, 2);
  // Only two of the skill's four bytes are left. They are not put together into a partial number;
  // the whole value reads 0.
  HandleBattleMessage(215, full.substr(0, 8));  // the skill cut: it reads 0
  EXPECT_EQ(other.ActionPhase, 2);
  EXPECT_EQ(other.AttackSkill, 0);
  EXPECT_EQ(other.ReachShape, 0);
}

// A cell off the field or a facing past 7 ends the action before the fighter changes, so no
// new action is shown with the cells of the old one.
TEST_F(MovementMessagesTest, AnActionWithACellOrFacingThatFitsNoTableChangesNothing) {
  Human& other = Player(1, 20002, 2);
  Human& npc = Npc(4, 41000);
  struct Case {
    Human* h;
    size_t at;
    uint8_t value;
  };
  // Offsets 11, 13 and 14 are the aimed row and the target's row and column; 15 is the facing, for
  // which 8 is the first value refused.
  const Case cases[] = {
      {&other, 11, 251}, {&other, 14, 255}, {&other, 15, 8}, {&npc, 13, 251}, {&npc, 15, 9}};
  for (const Case& c : cases) {
    // The message carries action 4 and phase 2, so a 9 that is still there proves neither was
    // written before the check failed.
    c.h->CurrentAction = 9;
    c.h->ActionPhase = 9;
    c.h->Gauge = 40;
    std::string message = Action(c.h->ManId, 4);
    message[c.at] = char(c.value);
    HandleBattleMessage(215, message);
    EXPECT_EQ(c.h->CurrentAction, 9) << c.at;
    EXPECT_EQ(c.h->ActionPhase, 9) << c.at;
    EXPECT_EQ(c.h->Gauge, 40) << c.at;
  }
}

}  // namespace movement_messages_test
