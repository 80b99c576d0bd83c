/*
 * Exercises the battle's command buttons, item menus and text colours by setting fields of a fresh
 * battle state and reading back what the display functions return or change. Drawing the bar or a
 * menu also updates that state: it notes the button under the pointer or the item it covers, and
 * later calls build on this. In the hover and menu tests the order of field changes, clock steps
 * and draws therefore matters. The button look, the menu entries and the colours are checked
 * directly from return values.
 */
#include "battle/stage/status_display.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_stage_answers.h"
#include "tests/support/fake_clock.h"
#include "ui/ports/battle_stage_port.h"
#include "world/role/own_role.h"
#include "world/skills/kf_manager.h"
#include "world/skills/skill_records.h"

namespace {

// Freeing the globals after each test gives the next one a new battle state, so fields a test does
// not set keep their initial values.
class StatusDisplayTest : public ::testing::Test {
 protected:
  void TearDown() override { FreeAllGlobals(); }
};

struct LookCase {
  uint8_t command;
  bool pointer, simplified;
  uint8_t mode;
  std::string picture;
  Rect source;
};

TEST_F(StatusDisplayTest, EachCommandShowsItsCellOfItsPicture) {
  TLUMEK_Fight& fight = BattleState.Create();
  // A Table2 button is 50 by 48 pixels at a step of 48: command 6 starts at (6 - 1) * 48 = 240,
  // and the pointer selects the row below. The simplified look moves commands 6 and 8 to columns
  // of their own, 720 and 672. For command 34 the mode chooses the row, 2 * 33 = 66, and the
  // pointer the second column.
  const LookCase cases[] = {
      {1, false, false, 0, "Table2", {0, 48, 50, 96}},
      {14, true, true, 0, "Table2", {624, 96, 674, 144}},
      {6, true, true, 0, "Table2", {720, 96, 770, 144}},
      {6, false, false, 0, "Table2", {240, 48, 290, 96}},
      {8, false, true, 0, "Table2", {672, 48, 722, 96}},
      {15, true, true, 0, "Table4", {48, 97, 98, 145}},
      {16, false, false, 0, "Table4", {96, 48, 146, 96}},
      {19, false, false, 0, "Table7", {192, 48, 242, 96}},
      {18, true, true, 0, "Table7", {144, 97, 194, 145}},
      {21, false, true, 0, "Table9", {48, 48, 98, 96}},
      {34, false, false, 2, "m9_004", {0, 66, 82, 99}},
      {34, true, false, 1, "m9_004", {82, 33, 164, 66}},
  };
  for (const LookCase& c : cases) {
    SCOPED_TRACE(int(c.command));
    const auto look = CommandButtonLook(fight, c.command, c.pointer, c.simplified, c.mode);
    // Must stop the test here, since the optional look is dereferenced right below.
    ASSERT_TRUE(look);
    EXPECT_EQ(look->picture, c.picture);
    EXPECT_EQ(look->source.left, c.source.left);
    EXPECT_EQ(look->source.top, c.source.top);
    EXPECT_EQ(look->source.right, c.source.right);
    EXPECT_EQ(look->source.bottom, c.source.bottom);
  }
  // No button of their own, never offered, or their test fails in a plain battle.
  for (uint8_t n : {22, 26, 28, 29, 27, 30, 33, 35})
    EXPECT_FALSE(CommandButtonLook(fight, n, false, false, 0)) << int(n);
}

TEST_F(StatusDisplayTest, AReadyPromptOpensTheBarOnlyOnceTheGaugeIsFullAndTheTurnGranted) {
  TLUMEK_Fight& fight = BattleState.Create();
  fight.ReadyPrompt = 1;
  fight.CtrlHeld = 1;
  // One short of the 43 that counts as full, so the prompt has to stay pending.
  fight.Players[0].Gauge = 42;
  StatusDisplayTick(fight);
  EXPECT_EQ(fight.CommandArmed, 0);
  EXPECT_EQ(fight.ReadyPrompt, 1);

  wb_Role1.Create().matchBattleFlag = 1;  // a match battle waits for the granted turn
  // The gauge is full now, so the missing turn is the one thing that still holds the bar back.
  fight.Players[0].Gauge = 43;
  StatusDisplayTick(fight);
  EXPECT_EQ(fight.CommandArmed, 0);
  EXPECT_EQ(fight.ReadyPrompt, 1);

  fight.Players[0].TurnGranted = 1;
  StatusDisplayTick(fight);
  EXPECT_EQ(fight.CommandArmed, 1);
  EXPECT_EQ(fight.CommandStage, 1);
  EXPECT_EQ(fight.ReadyPrompt, 0);
  EXPECT_EQ(fight.CtrlHeld, 0);
}

TEST_F(StatusDisplayTest, TheTooltipWaitsMoreThan500MsOnOneButtonAndNeverWhileDragging) {
  FakeClock clock;
  TLUMEK_Fight& fight = BattleState.Create();
  fight.CommandArmed = 1;
  fight.CommandStage = 1;
  fight.Commands[3].Enabled = fight.Commands[5].Enabled = 1;
  fight.RequestedCommand = 3;
  // The first draw with the pointer on button 3 starts its wait, and the later times count from
  // here.
  DrawCommandBar(fight);
  // Exactly 500 ms is not yet enough, even with another draw in between; one more millisecond
  // makes the tooltip due.
  clock.Advance(500);
  DrawCommandBar(fight);
  EXPECT_FALSE(TooltipDue(fight, 3));
  clock.Advance(1);
  EXPECT_TRUE(TooltipDue(fight, 3));
  fight.ButtonDragMode = 1;
  EXPECT_FALSE(TooltipDue(fight, 3));
  fight.ButtonDragMode = 0;

  // Onto another button and back: each arrival starts its wait again.
  fight.RequestedCommand = 5;
  DrawCommandBar(fight);
  EXPECT_EQ(fight.Commands[3].HoverStarted, 0);
  clock.Advance(300);
  fight.RequestedCommand = 3;
  DrawCommandBar(fight);
  // Only 300 ms have passed since the return to button 3. Had the first wait gone on, the tooltip
  // would long be due.
  clock.Advance(300);
  EXPECT_FALSE(TooltipDue(fight, 3));

  // A confused fighter has no bar: the hover does not move with the pointer.
  fight.Players[0].Statuses[10] = 1;
  // The pointer is on button 5 now, but without a bar the draw leaves the hover on button 3.
  fight.RequestedCommand = 5;
  DrawCommandBar(fight);
  EXPECT_EQ(fight.Commands[3].HoverStarted, 1);
}

TEST_F(StatusDisplayTest, TheItemMenuShiftsNearTheEdgesAndFindsTheItemUnderThePointer) {
  TLUMEK_Fight& fight = BattleState.Create();
  fight.CommandArmed = 1;
  fight.CommandStage = 2;
  fight.Players[0].Statuses[10] = 1;  // confusion hides only the bar
  fight.RequestedCommand = fight.PendingCommand = 21;
  TableStructure& c = fight.Commands[21];
  c.SkillCount = 10;
  struct Case {
    int32_t x, y, shiftX, shiftY;
  };
  // 630 and 260 are the last positions without a shift. One pixel further the menu moves 150 left
  // and 200 up, so the button at (631, 261) puts it at (481, 61).
  for (const Case& k : {Case{630, 260, 0, 0}, Case{631, 261, -150, -200}}) {
    c.ButtonX = k.x;
    c.ButtonY = k.y;
    DrawItemMenu(fight);
    EXPECT_EQ(fight.ItemMenuShiftX, k.shiftX);
    EXPECT_EQ(fight.ItemMenuShiftY, k.shiftY);
  }
  // Menu at (481, 61): item 3's row lies strictly between y 116 and 136.
  fight.MouseX = 500;
  fight.MouseY = 120;
  DrawItemMenu(fight);
  EXPECT_EQ(fight.RequestedItem, 3);
  fight.MouseY = 116;  // on the border: no item
  EXPECT_EQ(fight.ItemAtPointer(), 0);
  fight.MouseY = 120;
  // The right end is 481 + 150 = 631 and, like the row borders, does not belong to the item.
  fight.MouseX = 631;  // past the right end
  EXPECT_EQ(fight.ItemAtPointer(), 0);
  fight.RepeatPending = 1;  // a repetition hides the menu: nothing is updated
  fight.MouseX = 500;
  // This height is below item 3's row, so an update would change the requested item. It must stay
  // 3 from the earlier draw.
  fight.MouseY = 140;
  DrawItemMenu(fight);
  EXPECT_EQ(fight.RequestedItem, 3);
}

TEST_F(StatusDisplayTest, InnerPowerItemsFollowTheMaskAndTheSealKeepingCancelUsable) {
  TLUMEK_Fight& fight = BattleState.Create();
  KFAtr.Create().push_back(KFAtrRec{.id = 1234, .battleValue = 0b101});  // items 1 and 3
  TableStructure& c = fight.Commands[17];
  c.SkillCount = 7;
  // The menu finds its mask through this skill, whose id matches the record added above.
  c.Skills[0].SkillId = 1234;
  std::vector<MenuItem> items = ItemMenuEntries(fight, 17);
  ASSERT_EQ(items.size(), 7u);
  EXPECT_EQ(items[0].text, "   内力逼毒   ");
  EXPECT_EQ(items[6].text, "     取消     ");
  // Bits 0 and 2 of the mask allow items 1 and 3. The seventh is the cancel, which is usable
  // without a bit.
  const bool usable[] = {true, false, true, false, false, false, true};
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(items[i].usable, usable[i]) << i;
    EXPECT_EQ(items[i].colour, usable[i] ? 0xFFE0 : 0x001F) << i;
  }
  // The seal changes the colour shown under the pointer but not the usable flag, so code that
  // needs to know about the seal cannot rely on that flag.
  fight.Players[0].Statuses[6] = 1;  // sealed: greyed, still usable for the menu
  items = ItemMenuEntries(fight, 17);
  EXPECT_TRUE(items[0].usable);
  for (size_t i : {0u, 2u, 3u, 4u, 5u}) EXPECT_EQ(items[i].pointerColour, 0x001F) << i;
  EXPECT_EQ(items[6].colour, 0xFFE0);

  // Nine items; a skill the table lacks gives no mask, the cancel stays usable.
  c.SkillCount = 9;
  c.Skills[0].SkillId = 4321;
  items = ItemMenuEntries(fight, 17);
  ASSERT_EQ(items.size(), 9u);
  EXPECT_EQ(items[6].text, "   菩提结界   ");
  EXPECT_EQ(items[7].text, "   大地之力   ");
  EXPECT_FALSE(items[7].usable);
  EXPECT_TRUE(items[8].usable);
  EXPECT_EQ(items[8].text, "     取消     ");

  // A damaged count: only the last item cancels; those past the table keep their skill's name.
  SkillData().Names.push_back(KFNameRec{.id = 4321, .name = "Palm"});
  // With ten items the cancel moves from index 8 to index 9. Its place follows from the count, so
  // index 8 now shows the name of its own skill.
  c.SkillCount = 10;
  c.Skills[8].SkillId = 4321;
  items = ItemMenuEntries(fight, 17);
  EXPECT_EQ(items[8].text, "Palm");
  EXPECT_FALSE(items[8].usable);
  EXPECT_EQ(items[9].text, "     取消     ");
}

TEST_F(StatusDisplayTest, TacticsShowTheirFixedTexts) {
  TLUMEK_Fight& fight = BattleState.Create();
  fight.Commands[21].SkillCount = 10;
  const std::vector<MenuItem> items = ItemMenuEntries(fight, 21);
  // The count of ten includes the cancel, which again takes the last place behind the nine
  // tactics.
  ASSERT_EQ(items.size(), 10u);
  EXPECT_EQ(items[0].text, "   主动攻击   ");
  EXPECT_EQ(items[8].text, "   玩家控制   ");
  EXPECT_EQ(items[9].text, "     取消     ");
}

TEST_F(StatusDisplayTest, BlinkAndCampColours) {
  TLUMEK_Fight& fight = BattleState.Create();
  const uint16_t blink[] = {0xF800, 0xFFFF, 0xFFE0, 0xFFFF};
  // Eight frames run through the cycle of red, white, yellow, white twice, so the wrap after the
  // fourth frame is covered.
  for (int32_t f = 0; f < 8; ++f) {
    fight.AnimFrameCount = f;
    EXPECT_EQ(BlinkColour(fight), blink[f % 4]) << f;
  }
  fight.Players[0].Camp = 3;
  struct Case {
    uint8_t camp;
    uint16_t colour;
  };
  // The own camp is 3 here and gets the same colour as camp 0, while camp 4, neither the own camp
  // nor one of the first three, gets blue.
  for (const Case& k : {Case{0, 0x07FF}, Case{1, 0xFFE0}, Case{2, 0xFC00}, Case{3, 0x07FF},
                        Case{4, 0x001F}})
    EXPECT_EQ(CampColour(fight, k.camp), k.colour) << int(k.camp);
  fight.Players[0].Camp = 1;  // the own camp keeps its side's colour
  EXPECT_EQ(CampColour(fight, 1), 0xFFE0);
  fight.BattleKind = 5;  // camp 2 blinks red and orange every two frames
  const uint16_t kind5[] = {0xF800, 0xF800, 0xFC00, 0xFC00};
  for (int32_t f = 0; f < 4; ++f) {
    fight.AnimFrameCount = f;
    EXPECT_EQ(CampColour(fight, 2), kind5[f]) << f;
  }
}

TEST_F(StatusDisplayTest, AnOpenCommandMenuHoldsTheMouseFromModalWindows) {
  // The answers have to be installed before the port is asked. Arming the commands is then enough
  // to count as an open menu; the stage is not set here.
  InstallBattleStageAnswers();
  TLUMEK_Fight& fight = BattleState.Create();
  EXPECT_FALSE(Reach<BattleStagePort>().BattleMenuActive());
  fight.CommandArmed = 1;
  EXPECT_TRUE(Reach<BattleStagePort>().BattleMenuActive());
}

}  // namespace
