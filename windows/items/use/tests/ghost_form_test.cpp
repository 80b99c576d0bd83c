/*
 * Drives the ghost window from both sides: the setters bring it news of age, hunger, points and
 * name, and the answers to its text and yes-no questions play the user. Checks read its labels,
 * the notices and the raw bytes sent. Reading Sent() empties it, so each check sees only what was
 * sent since the last read, while Notices() keeps growing. Death by hunger, zero points, a refused
 * first name and a confirmed discard destroy the window; GhostForm then tests false and an earlier
 * reference must not be used.
 */
#include "windows/items/use/ghost_form.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/stage/b_item_grid.h"
#include "tests/support/item_defs.h"
#include "tests/support/port_layers.h"
#include "ui/kit_clock.h"
#include "ui/picture_label.h"
#include "ui/ports/chat_port.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_label.h"
#include "ui/wb_menu.h"
#include "windows/chat/note_form.h"
#include "windows/tests/look_windows_fixture.h"
#include "world/role/own_role.h"

namespace {

// The message line of the chat subsystem.
struct NoticeLine final : public ChatPort {
  void AddNotice(const std::string& text, int32_t colour) override {
    NoteForm->AddNotice(text, colour);
  }
};

class GhostFormTest : public LookWindowsTest {
 protected:
  void SetUp() override {
    LookWindowsTest::SetUp();
    LayerAnswer<ChatPort>(std::make_unique<NoticeLine>());
    DefineTestItem({.id = 46012, .kind = 20});
    DefineTestItem({.id = 46011, .kind = 20});
  }
  // A named ghost, as after the server confirmed the name.
  TB_DevilForm& NamedGhost() {
    // The name is set without a request of the window's own, so this adds no notice that would
    // upset a test's count.
    TB_DevilForm::Open();
    GhostForm->SetName("Imp");
    return *GhostForm;
  }
};

TEST_F(GhostFormTest, AgeChoosesTheStage) {
  TB_DevilForm& ghost = NamedGhost();
  struct Case {
    uint16_t age;
    uint8_t stage;
    uint16_t sprite;
  };
  // The ages sit on both sides of each boundary: 143 is still stage 0, 144 to 431 is stage 1, and
  // 432 upwards is stage 2.
  for (const Case& c :
       {Case{143, 0, 10550}, {144, 1, 10551}, {431, 1, 10551}, {432, 2, 10552}, {605, 2, 10552}}) {
    ghost.SetAge(c.age);
    EXPECT_EQ(ghost.Ghost.Stage, c.stage) << c.age;
    EXPECT_EQ(ghost.Ghost.SpriteId, c.sprite) << c.age;
  }
  EXPECT_EQ(ghost.StageLabel->Caption, "成熟期");
  ghost.SetSpecialSkill(2);
  ghost.SetAge(432);  // the grown stage keeps the skill text
  EXPECT_EQ(ghost.SkillLabel->Caption, "特殊技能:恶鬼噬人");
  // Both animation fields get values that differ from a fresh start. Age 606 stays in stage 2, yet
  // SetAge still restarts the animation at frame 0 with the current clock.
  ghost.Ghost.Anim = {5, 3};
  MainLoopClock += 1000;
  ghost.SetAge(606);
  EXPECT_EQ(ghost.Ghost.Stage, 2);
  EXPECT_EQ(ghost.Ghost.Anim.frame, 0u);
  EXPECT_EQ(ghost.Ghost.Anim.time, MainLoopClock);
}

TEST_F(GhostFormTest, HungerBarAndWarnings) {
  TB_DevilForm& ghost = NamedGhost();
  // The bar is 167 wide at hunger 24 and shrinks in proportion without rounding down: 12 gives
  // 83.5, shown as 84, and 3 gives 20.875, shown as 21.
  for (const auto& [hunger, width] : {std::pair{24, 167}, {12, 84}, {3, 21}}) {
    ghost.SetHunger(uint8_t(hunger));
    EXPECT_EQ(ghost.HungerBar->SourceRect.right, width) << hunger;
  }
  EXPECT_EQ(Notices().size(), 1u);
  EXPECT_EQ(Notices().back(), "Imp\xBB\xA1_我饿扁了，快给我东西吃");
  // Hunger zero sends the same request as a confirmed discard and destroys the window, so from
  // here on the ghost reference dangles.
  ghost.SetHunger(0);
  EXPECT_EQ(Notices().back(), "饥饿度已达零，小鬼死亡");
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x97\x29"});
  EXPECT_FALSE(GhostForm);
}

TEST_F(GhostFormTest, NamingAsksChecksAndConfirms) {
  wb_Role1->basicSkills[8].level = 19;
  UseGhostItem();
  EXPECT_FALSE(GhostForm);
  EXPECT_EQ(Notices().back(), "基毒等级未达二十级，不能饲养小鬼");
  wb_Role1->basicSkills[8].level = 20;
  UseGhostItem();
  ASSERT_TRUE(GhostForm);
  AnswerText(true, std::string(11, 'a'));  // too long: the unnamed ghost goes
  EXPECT_EQ(Notices().back(), "文字长度超出限制");
  EXPECT_FALSE(GhostForm);
  EXPECT_TRUE(Sent().empty());
  UseGhostItem();
  AnswerText(true, "五个汉字名");  // ten bytes
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x97\x28五个汉字名"});
  // Plays the server's confirmation. It uses up the pending request, which is why the next SetName
  // adds no success line.
  GhostForm->SetName("五个汉字名");
  EXPECT_EQ(Notices().back(), "设定小鬼名字成功");
  EXPECT_EQ(GhostForm->NameLabel->Left, 350);
  const size_t notices = Notices().size();
  GhostForm->SetName("Other");  // no request: no line
  EXPECT_EQ(Notices().size(), notices);
  GhostForm->AskName();
  AnswerText(true, "");
  EXPECT_EQ(Notices().back(), "请输入文字");
  EXPECT_TRUE(GhostForm);  // a named ghost stays
  GhostForm->AskName();
  AnswerText(true, "Kid");
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x97\x2AKid"});
}

TEST_F(GhostFormTest, FeedingTakesTheStagesFoodFromTheBag) {
  GivePiece(3, 46012, 1, 0);
  GivePiece(3, 46011, 1, 0);
  // Bag 3 now holds twelve pieces of 46012 and one of 46011. At age 0 the grid must offer the
  // twelve and leave 46011 out.
  for (int32_t i = 0; i < 11; ++i) GivePiece(3, 46012, 2, 0);
  TB_DevilForm& ghost = NamedGhost();
  ghost.SetAge(0);
  UseGhostItem();
  EXPECT_TRUE(ghost.Visible || MenuHandler->Focus == &ghost);
  EXPECT_EQ(ghost.FoodGrid->Count(), 12);
  EXPECT_EQ(ghost.FoodScroll->Count, 3);
  ghost.FeedAt(0);
  // After the two code bytes come the id, low byte first (BC B3 is 0xB3BC, 46012), the value 1 and
  // the count 0. The explicit length 7 keeps the zero bytes, at which a plain literal would end.
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x97\x2B\xBC\xB3\x01\x00\x00", 7)});
  EXPECT_EQ(ghost.FoodGrid->Count(), 11);
  EXPECT_EQ(ghost.FoodScroll->Count, 3);
  // A piece no longer free in the bag sends nothing and stays in the grid.
  wb_Role1->bags[3][2].state = 20;
  ghost.FoodGrid->Clear();
  ghost.FoodGrid->AddItem({46012, 2, 0});
  // Cuts the bag to slots 0 to 2, so the other pieces of value 2 cannot stand in for the one in
  // slot 2.
  wb_Role1->bagLen[3] = 3;
  ghost.FeedAt(0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(ghost.FoodGrid->Count(), 1);
  ghost.FeedAt(7);  // past the grid
  EXPECT_TRUE(Sent().empty());
}

TEST_F(GhostFormTest, PointsAndDiscardDropTheWindow) {
  TB_DevilForm& ghost = NamedGhost();
  ghost.SetMaxPoints(90);
  ghost.SetPoints(45);
  EXPECT_EQ(ghost.PointsLabel->Caption, "HP:45/90");
  ghost.SetExp(1234);
  EXPECT_EQ(ghost.ExpLabel->Caption, "经验值:1234");
  ghost.ConfirmDiscard();
  AnswerQuestion(false);
  EXPECT_TRUE(GhostForm);
  GhostForm->ConfirmDiscard();
  AnswerQuestion(true);
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x97\x29"});
  EXPECT_FALSE(GhostForm);
  NamedGhost().SetPoints(0);
  EXPECT_FALSE(GhostForm);
}

TEST_F(GhostFormTest, LongNamesAreCutForTheWarningOnly) {
  TB_DevilForm& ghost = NamedGhost();
  // The stored name is itself cut to ten bytes, which keeps the hunger warning within 35.
  ghost.SetName(std::string(200, 'g'));
  EXPECT_EQ(ghost.Ghost.GhostName, std::string(10, 'g'));
  ghost.SetHunger(1);
  EXPECT_LE(Notices().back().size(), 35u);
  ghost.Draw(*MenuHandler);
}

}  // namespace
