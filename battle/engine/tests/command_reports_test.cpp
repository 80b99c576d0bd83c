// What the own immediate commands report: defend, dodge, automatic mode and the school effects
// end the own action with their message; flight and the peace command ask the server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/stopwatch.h"
#include "battle/engine/tests/sender_fixture.h"
#include "ui/ports/chat_port.h"

namespace {

struct AttackModeTwo final : ChatPort {
  // The mode that has to wrap: with 2 in force, the peace command is expected to ask for mode 0,
  // not for 3.
  uint8_t AttackMode() const override { return 2; }
};

class CommandReportsTest : public SenderTest {
 protected:
  // Carries out the command and answers what went out, each message as its first bytes.
  std::vector<std::string> Run(uint8_t command, size_t bytes) {
    // Empties what earlier steps sent, so the second call below returns the messages of this
    // command alone.
    Sent();
    // The commands leave the gauge at 0, so a test that runs several must fill it again before
    // each.
    fight->Players[0].Gauge = 43;
    fight->RequestedCommand = command;
    fight->ExecuteCommand(true);
    std::vector<std::string> heads;
    // Comparing just the head keeps a case free of the rest of the message; a message shorter than
    // the limit is kept whole.
    for (const std::string& m : Sent()) heads.push_back(m.substr(0, bytes));
    return heads;
  }
};

TEST_F(CommandReportsTest, ImmediateCommandsReportAndEndTheOwnAction) {
  struct Case {
    uint8_t kind, command;
    uint16_t weapon;
    std::vector<std::string> sent;
    uint8_t actionCode;
  };
  // The school rows pair a command with a weapon item. 18124 still sends its effect message and
  // 18125 does not, which pins the upper end of that weapon range; both rows still end the action.
  const Case cases[] = {
      {1, 7, 0, {"\xDE"}, 7},
      {1, 8, 0, {"\xDE"}, 8},
      {1, 11, 0, {"\xDE"}, 11},
      {1, 30, 11181, {"\x31\x73\x01"}, 30},
      {1, 33, 15903, {"\x31\x37\x04"}, 33},
      {1, 31, 12185, {"\x31\x73\x02"}, 31},
      {1, 32, 13105, {"\x31\x73\x03"}, 32},
      {1, 30, 14099, {"\x31\x73\x01"}, 30},
      {1, 30, 15119, {"\x31\x73\x01"}, 30},
      {1, 30, 18124, {"\x31\x73\x01"}, 30},
      {1, 30, 18125, {}, 30},  // just past the last school weapon
      {1, 31, 0, {}, 31},  // no school weapon: the effect only ends the action
  };
  for (const Case& c : cases) {
    fight->BattleKind = c.kind;
    role->equip[size_t(Twb_Role::kWeaponSlot)] = {c.weapon, 0, 0, 0};
    // The school messages share their first byte 0x31, so three bytes are needed to tell them
    // apart; defend, dodge and automatic mode differ in no byte checked here, and their action
    // code separates them.
    EXPECT_EQ(Run(c.command, c.command >= 30 ? 3 : 1), c.sent) << int(c.command);
    EXPECT_EQ(fight->Players[0].ActionCode, c.actionCode) << int(c.command);
    EXPECT_EQ(fight->Players[0].Gauge, 0) << int(c.command);
    EXPECT_EQ(fight->PendingCommand, 0) << int(c.command);
  }
}

TEST_F(CommandReportsTest, FlightFromAnExitCellAndTheRefusalElsewhere) {
  // The grid must be large enough for every cell used here, the furthest being row 27, column 32
  // and row 12, column 34.
  fight->GridSize = 60;
  EXPECT_EQ(Run(10, 1), std::vector<std::string>{});
  EXPECT_EQ(notices->lines.back(), "此处非逃离点/0");
  // Row 12, column 34 is where the fixture leaves the own fighter, so the flag turns the same
  // refused request into an accepted one.
  fight->CellFlagsAt(12, 34).ExitCell = 1;
  EXPECT_EQ(Run(10, 1), std::vector<std::string>{"\xF9"});
  // On this map the request takes another form, 0x9B 0x1B in place of 0xF9, from a cell that this
  // test does not flag as an exit.
  fight->BattleKind = 13;
  fight->MapId = 9602;
  fight->Players[0].CellY = 27;
  fight->Players[0].CellX = 32;
  EXPECT_EQ(Run(10, 2), std::vector<std::string>{"\x9b\x1b"});
}

// The scripted maps flee only from the exits they list; a refusal still ends the own action.
TEST_F(CommandReportsTest, TheScriptedMapsFleeFromTheirListedExits) {
  struct Case {
    uint8_t kind;
    int32_t map;
    uint8_t row, column;
    bool flees;
  };
  // Near misses sit beside the hits: column 37 fails where 38 flees, and row 15, column 16 of map
  // 1739000 works for kind 28 but not for kind 24. Kind, map and cell must therefore all match.
  const Case cases[] = {
      {23, 1711100, 50, 38, true},  {23, 1711100, 50, 37, false}, {31, 1711700, 38, 62, true},
      {28, 1739000, 15, 16, true},  {29, 1739400, 30, 19, true},  {24, 1739000, 15, 16, false},
      {25, 1711400, 44, 33, true},  {28, 1739000, 15, 20, false},
  };
  fight->GridSize = 100;
  for (const Case& c : cases) {
    fight->BattleKind = c.kind;
    fight->MapId = c.map;
    fight->Players[0].CellY = c.row;
    fight->Players[0].CellX = c.column;
    // Notices pile up over the rows; without this, one refusal would make every later flight look
    // refused.
    notices->lines.clear();
    const std::vector<std::string> sent = Run(10, 1);
    EXPECT_EQ(sent == std::vector<std::string>{"\xF9"}, c.flees) << int(c.kind) << " " << c.map;
    EXPECT_EQ(notices->lines.empty(), c.flees) << int(c.kind) << " " << c.map;
    EXPECT_EQ(fight->Players[0].Gauge, 0) << int(c.kind) << " " << c.map;
  }
}

TEST_F(CommandReportsTest, ThePeaceCommandAsksForTheNextAttackMode) {
  fight->BattleKind = 26;
  LayerAnswer<ChatPort>(std::make_unique<AttackModeTwo>());
  // The length is given because the last byte is zero and a plain literal would end before it.
  // That byte is the mode asked for, the one after 2.
  EXPECT_EQ(Run(34, 3), std::vector<std::string>{std::string("\x31\x97\x00", 3)});
  EXPECT_EQ(fight->PendingCommand, 0);
}

TEST_F(CommandReportsTest, TheBombBattlesSkillAndHiddenWeaponGoAsRequests) {
  fight->BattleKind = 15;
  fight->Commands[3].SkillCount = 1;
  fight->Commands[3].Skills[0] = {1600, 10, {}};
  fight->Players[0].CellY = 95;  // the safe rows: the checks refuse first
  EXPECT_EQ(Run(3, 4), std::vector<std::string>{});
  EXPECT_EQ(notices->lines.back(), "安全区域中无法攻击/0");
  fight->Players[0].CellY = 12;
  // The last two bytes are the own cell: 0x0C is row 12 and 0x22 is column 34.
  EXPECT_EQ(Run(3, 4), std::vector<std::string>{"\x9b\x23\x0c\x22"});
  fight->Commands[4].SkillCount = 1;
  EXPECT_EQ(Run(4, 2), std::vector<std::string>{"\x9b\x25"});
}

TEST_F(CommandReportsTest, AFirearmWaitsForItsReload) {
  Human& own = fight->Players[0];
  own.WeaponItem = 14910;
  own.EffectObjectA = std::make_shared<KTime>();
  // The reload starts now and lasts three seconds, so the first attempt comes at 0 ms and is
  // refused, leaving Running at 0.
  own.EffectObjectA->RunStart = LocalTimeMs();
  own.EffectObjectA->RunSeconds = 3;
  fight->Commands[3].SkillCount = 1;
  fight->Commands[3].Skills[0] = {1600, 10, {}};
  Run(3, 1);
  EXPECT_EQ(notices->lines.back(), "火枪准备中/0");
  EXPECT_EQ(own.EffectObjectA->Running, 0);
  // One millisecond past the three seconds, so the result does not depend on how the exact limit
  // is treated.
  clock.Advance(3001);
  notices->lines.clear();
  Run(3, 1);
  EXPECT_TRUE(notices->lines.empty());
  EXPECT_EQ(own.EffectObjectA->Running, 1);  // ready: the shot may go
  // Unlike the immediate commands, which leave 0 here, the skill command stays pending after it
  // passes the check.
  EXPECT_EQ(fight->PendingCommand, 3);
}

}  // namespace
