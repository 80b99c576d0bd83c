// The battle command sender's moves, chosen commands and flight.
#include <gtest/gtest.h>

#include <string>

#include "battle/engine/tests/sender_fixture.h"
#include "world/scene/scene_ctrl.h"

namespace {

using MovesTest = SenderTest;

// Checks the exact bytes queued when a fighter moves, when an NPC's chosen command is reported and
// when the own fighter flees, and the states in which nothing may be queued. Each test sets the
// battle kind, turn or fighter fields, calls SendBattleCommand and drains the queue, so a request
// left unread would show up in the next check. The second argument is 1 for an NPC, with its slot
// as the third; an own move passes its target cell there instead.
TEST_F(MovesTest, TheOwnMoveReportsTheCellAndTheLightBodyMode) {
  platform::SetTickSource([] { return 0x01020304u; });
  struct Case {
    uint8_t status10, pendingCommand, jumpKind;
    uint16_t lightArt;
    std::string bytes;
  };
  // Rows one and two differ only in status 10: with it set the report carries the fighter's
  // present cell, 12/34, in place of the ordered 50/60. The last two rows add a mode byte after
  // the tick: 1 for pending command 18, 2 for a jump with light art 1005.
  const Case cases[] = {
      {0, 0, 0, 0, Bytes().U8(211).U8(50).U8(60).U8(Check(211)).U32(0x01020304).str()},
      {1, 0, 0, 0, Bytes().U8(211).U8(12).U8(34).U8(Check(211)).U32(0x01020304).str()},
      {0, 18, 0, 0, Bytes().U8(211).U8(50).U8(60).U8(Check(211)).U32(0x01020304).U8(1).str()},
      {0, 0, 1, 1005, Bytes().U8(211).U8(50).U8(60).U8(Check(211)).U32(0x01020304).U8(2).str()},
  };
  // The fighter is shared by all rows, so each row writes all four inputs; otherwise pending
  // command 18 would carry over into the jump row.
  for (const Case& c : cases) {
    Human& own = fight->Players[0];
    own.Statuses[10] = c.status10;
    own.JumpKind = c.jumpKind;
    fight->PendingCommand = c.pendingCommand;
    role->martialSlots[Twb_Role::kLightBodySlot] = c.lightArt;
    SendBattleCommand(211, 50, 60);
    const std::string sent = SentOne();
    EXPECT_EQ(sent, c.bytes) << int(c.status10) << " " << int(c.pendingCommand);
  }
  // Drops the fixed tick so that later tests do not read it.
  platform::SetTickSource({});
}

TEST_F(MovesTest, NoOwnCommandWithoutTheTurnOfAMatchBattleNorInTheKindsWithoutMoves) {
  // The queue is not read until after the turnless commands below, so one check covers both
  // groups.
  for (const uint8_t kind : {6, 10}) {
    fight->BattleKind = kind;
    SendBattleCommand(211, 1, 1);
  }
  fight->BattleKind = 1;
  InMatchBattle();
  Human& own = fight->Players[0];
  own.GaugeStepMs = 1;
  own.SavedGaugeStepMs = 900;
  // Without the turn these queue nothing, yet they still put the saved gauge step, 900, back in
  // place of 1.
  for (const uint8_t code : {211, 222, 249}) SendBattleCommand(code, 0, 0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(own.TurnGranted, 0);
  EXPECT_EQ(own.GaugeStepMs, 900) << "the match battle's gauge came back";
  for (const uint8_t code : {211, 222, 249}) {
    // Each command uses up the turn, so it is granted anew for every code.
    own.TurnGranted = 1;
    SendBattleCommand(code, 0, 0);
    EXPECT_EQ(Sent().size(), 1u) << int(code);
    EXPECT_EQ(own.TurnGranted, 0) << int(code);
  }
}

TEST_F(MovesTest, TheWarModeMovesByItsOwnRequestOnlyWithTheTurn) {
  fight->BattleKind = 19;
  SendBattleCommand(211, 1, 1);
  EXPECT_TRUE(Sent().empty()) << "no match battle";
  InMatchBattle();
  fight->Players[0].TurnGranted = 1;
  // The ordered cell 1/1 does not reach the request: it carries the fighter's stored cell 12/34
  // and direction 3.
  SendBattleCommand(211, 1, 1);
  EXPECT_EQ(SentOne(), Bytes().U8(0xD1).U8(0x09).I32(kOwnId).U16(12).U16(34).U8(3).str());
  Human& npc = Npc(4, 60001, 2);
  npc.CellY = 7;
  npc.CellX = 8;
  // An NPC goes by the same request under its own id; its direction was never set, hence the final
  // 0.
  SendBattleCommand(212, 1, 4);
  EXPECT_EQ(SentOne(), Bytes().U8(0xD1).U8(0x09).I32(npc.ManId).U16(7).U16(8).U8(0).str());
}

TEST_F(MovesTest, AnNpcMoveCarriesItsMaskedCellAndAJump) {
  platform::SetTickSource([] { return 77u; });
  Human& npc = Npc(4, 60001, 2);
  npc.CellY = 9;
  npc.CellX = 10;
  // Cells are XORed with the battle's masks; the id and the tick go plain.
  const uint8_t y = 9 ^ masks.cellY, x = 10 ^ masks.cellX;
  SendBattleCommand(212, 1, 4);
  EXPECT_EQ(SentOne(), Bytes().U8(212).I32(npc.ManId).U8(y).U8(x).U8(Check(212)).U32(77).str());
  // A jump adds its kind as one more byte at the very end, leaving the rest of the message
  // unchanged.
  npc.JumpKind = 2;
  SendBattleCommand(212, 1, 4);
  EXPECT_EQ(SentOne(),
            Bytes().U8(212).I32(npc.ManId).U8(y).U8(x).U8(Check(212)).U32(77).U8(2).str());
  platform::SetTickSource({});
}

TEST_F(MovesTest, TheChosenCommandOfAnNpcAndItsExceptions) {
  struct Case {
    uint8_t kind;
    int32_t npcKind;
    uint8_t code;
    bool sent;
  };
  // Kinds 60882 and 60891 report nothing here, while their neighbour 60881 does. Kind 58120 is
  // held back only when battle kind 14 and code 9 meet: code 3 in that battle, or code 9 in battle
  // kind 1, still goes.
  const Case cases[] = {{1, 60881, 9, true},   {1, 60882, 9, false}, {1, 60891, 3, false},
                        {14, 58120, 9, false}, {14, 58120, 3, true}, {1, 58120, 9, true}};
  for (const Case& c : cases) {
    fight->BattleKind = c.kind;
    Human& npc = Npc(2, c.npcKind, 2);
    npc.ActionCode = c.code;
    // Taken before the command, since a message that goes uses this stamp up.
    const uint32_t stamp = NextStamp();
    SendBattleCommand(222, 1, 2);
    if (c.sent) {
      EXPECT_EQ(SentOne(),
                Bytes().U8(222).I32(npc.ManId).U8(c.code).U32(stamp).U8(Check(222)).str())
          << c.npcKind;
    } else {
      EXPECT_TRUE(Sent().empty()) << c.npcKind << " kind " << int(c.kind);
    }
  }
}

TEST_F(MovesTest, FlightAwayFromTheEscapeRowOrOnTheClosedMapsIsRefused) {
  // The shared set-up does not create the scene, and the map number below is written through it.
  SceneCtrl.Create();
  struct Case {
    uint8_t kind, row;
    uint16_t map;
    bool sent;
    const char* notice;
  };
  // In battle kind 15 the row decides: 20 is refused with a notice, 93 goes. In kind 1 row 20 is
  // no obstacle, but maps 1750 and 1751 refuse without a notice, and 1752 marks the end of that
  // range.
  const Case cases[] = {{15, 20, 0, false, "此处非逃离点/0"},
                        {15, 93, 0, true, nullptr},
                        {1, 20, 1750, false, nullptr},
                        {1, 20, 1751, false, nullptr},
                        {1, 20, 1752, true, nullptr}};
  for (const Case& c : cases) {
    fight->BattleKind = c.kind;
    fight->Players[0].CellY = c.row;
    SceneCtrl->mapNumber = c.map;
    fight->FleePending = 1;
    notices->lines.clear();
    SendBattleCommand(249, 0, 0);
    // The pending flight is cleared whether the request went or was refused.
    EXPECT_EQ(fight->FleePending, 0);
    if (c.sent)
      EXPECT_EQ(SentOne(), Bytes().U8(249).str());
    else
      EXPECT_TRUE(Sent().empty()) << int(c.kind) << " " << c.map;
    EXPECT_EQ(notices->lines,
              c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
  }
}

}  // namespace
