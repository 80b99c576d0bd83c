// The alchemy stove: the checks of a chosen grade, the materials counted into the most pieces,
// the quantity typed, the start with the recipe number, the five-minute finish, the interruption
// on the map and the help window's way to the stove.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/compose_recipes.h"
#include "base/now_time.h"
#include "platform/keys.h"
#include "tests/support/item_defs.h"
#include "tests/support/temp_dir.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_cursor.h"
#include "windows/skills/gold_stove_form.h"
#include "windows/skills/high_level_skill_answers.h"
#include "windows/skills/high_level_skill_state.h"
#include "windows/skills/stove_help_form.h"
#include "windows/tests/list_procedure_fixture.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/services/high_level_skill.h"

namespace {

using namespace std::string_literals;

constexpr uint16_t kMaterialA = 40011, kMaterialB = 40012;
// Grade 3 of the pills is 61534, grade 1 61532; their recipes are records 2 and 1.
constexpr uint16_t kGradeOnePills = 61532, kGradeThreePills = 61534;

// The fixture calls one instance directly, and the map-press test also layers a second one as the
// SkillsPort answer, so a click routed by the window manager reaches the same code.
class StoveAnswers : public HighLevelSkillAnswers {};

// The window manager finds the stove window through the chat subsystem's window list.
struct StoveWindowLink : ChatPort {
  // The pointer is borrowed from GoldStoveWindow and is null once the stove is closed; a request
  // for another window gets null as well.
  Twb_GrBasic* Window(GameWindow which) const override {
    return which == GameWindow::kStoveWindow ? GoldStoveWindow.get() : nullptr;
  }
};

// Each test starts with the stove open, an empty bag, alchemy kind 2 and level 60. Grade 1 costs
// one A a piece, grade 3 costs three A and two B. Tests then change one condition at a time and
// read the result from the notices, the prompt, the sent messages and the stove counts.
class GoldStoveTest : public ListProcedureTest {
 protected:
  void SetUp() override {
    ListProcedureTest::SetUp();
    Cursor.Create();
    role_ = &wb_Role1.Create();
    role_->strength = 100;
    role_->alchemyKind = 2;
    role_->alchemyLevel = 60;
    DefineTestItem({.id = kMaterialA, .kind = 20});
    DefineTestItem({.id = kMaterialB, .kind = 20});
    ComposeRecipe one, three;
    one.productId = kGradeOnePills;
    one.materialIds[0] = kMaterialA;
    one.materialCounts[0] = 1;
    three.productId = kGradeThreePills;
    three.materialIds = {kMaterialA, kMaterialB};
    three.materialCounts = {3, 2};
    // The packing order fixes the record numbers the tests expect in the start message, so
    // swapping the two recipes would break them. The file has to exist before the table is created
    // from the directory.
    dir_.Write("dat/cmpnent.dat", PackRecipe(one) + PackRecipe(three));
    RecipeTable.Create(dir_.Path());
    // Freed before the stove opens, so that skill state held from an earlier test is not carried
    // into this one.
    HighLevelSkillHolder.Free();
    // GoldStoveWindow owns the form. After CloseStoveWindow this pointer dangles, so tests that
    // close the window must not use it again.
    stove_ = &OpenGoldStove();
  }
  // Pieces are added one by one to what is already in the bag, so repeated calls accumulate.
  void Hold(uint16_t id, int count) {
    for (int k = 0; k < count; ++k) role_->AddItem(id, 0, 0, 0);
  }
  // Hands the text straight to the input form's handler, as if the player had confirmed it.
  void Answer(const std::string& text) { TextInputForm->OnText(true, text); }

  TempDir dir_;
  Twb_Role* role_ = nullptr;
  Tmev_GoldStoveForm* stove_ = nullptr;
  StoveAnswers answers_;
};

TEST_F(GoldStoveTest, AGradeAboveTheAlchemyLevelIsRefused) {
  // 25 and 26 lie on either side of the level grade 3 needs. Materials for one piece are held in
  // both passes, so only the level can cause the refusal.
  for (const uint8_t level : {25, 26}) {
    role_->alchemyLevel = level;
    Hold(kMaterialA, 3);
    Hold(kMaterialB, 2);
    stove_->ProductChosen(3);
    EXPECT_EQ(TakeNotices(),
              level == 25 ? std::vector<std::string>{"等级不足"} : std::vector<std::string>{})
        << int(level);
    EXPECT_EQ(!Prompt().empty(), level == 26) << int(level);
    EXPECT_EQ(HighLevelSkillValues().servantMode, 3) << "the chosen grade is kept";
  }
  stove_->ProductChosen(7);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"等级不足"}) << "no such line";
}

TEST_F(GoldStoveTest, ThePiecesTheMaterialsAllowBoundTheQuantity) {
  Hold(kMaterialA, 10);
  Hold(kMaterialB, 3);
  stove_->ProductChosen(3);
  // Ten A at three a piece allow 3, three B at two a piece allow 1; the smaller number is the
  // bound.
  EXPECT_EQ(stove_->MostPieces, 1);
  EXPECT_EQ(Prompt(), "目前身上有1份原料可以合成「" + ItemName(kGradeThreePills) +
                          "」，你要系统自动帮你合成吗？");
  struct Case {
    const char* typed;
    const char* notice;  // none: composes
  } const cases[] = {{"2", "超过可合成数量数量"}, {"1a", "请输入正确数字"}, {"1", nullptr}};
  // The product is chosen only once: a refused answer leaves the order open for the next one, so
  // the accepted "1" has to come last.
  for (const Case& c : cases) {
    Answer(c.typed);
    if (c.notice) {
      EXPECT_EQ(TakeNotices(), std::vector<std::string>{c.notice}) << c.typed;
      EXPECT_TRUE(TakeSent().empty()) << c.typed;
    } else {
      EXPECT_TRUE(TakeNotices().empty());
      // The record number follows the two leading bytes, low byte first. The s suffix keeps the
      // final zero byte, which a plain C string would drop.
      EXPECT_EQ(TakeSent(), std::vector<std::string>{"\xA0\x1D\x02\x00"s}) << "record 2";
      EXPECT_EQ(Cursor->Kind, Tmev_GoldStoveForm::kStoveCursor);
      EXPECT_TRUE(Cursor->CommandMode);
      EXPECT_EQ(StoveCounts().stoveRemaining, 1);
    }
  }
}

TEST_F(GoldStoveTest, NothingTypedOrAZeroIsACancel) {
  Hold(kMaterialA, 10);
  // Ten A would allow ten pieces, so neither the materials nor the bound can be what stops these
  // answers. The product is chosen afresh for each one.
  for (const char* typed : {"", "0", "000"}) {
    stove_->ProductChosen(1);
    Answer(typed);
    EXPECT_TRUE(TakeSent().empty()) << typed;
    EXPECT_TRUE(TakeNotices().empty()) << typed;
  }
}

TEST_F(GoldStoveTest, AMissingMaterialIsToldAndNothingAsked) {
  Hold(kMaterialA, 10);
  // One B short: 10 / 3 gives 3 but 1 / 2 gives 0, so no piece can be made although A is
  // plentiful.
  Hold(kMaterialB, 1);
  stove_->ProductChosen(3);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"原料不够"});
  EXPECT_TRUE(Prompt().empty());
}

TEST_F(GoldStoveTest, AServantRefusesHighGradesAndNeedsItsWage) {
  HighLevelSkillState& skill = HighLevelSkillValues();
  skill.servantFlag = true;
  // High enough that the level check cannot be the one that refuses grade 5.
  role_->alchemyLevel = 100;
  stove_->ProductChosen(5);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"请先取消雇用仆人才能练制5级以上虚拟宝物"});
  // 339 and 340 straddle the wage: one less is refused, the exact sum is enough.
  role_->money = 339;
  stove_->ProductChosen(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"雇用仆人状态下 金钱不足"});
  role_->money = 340;
  stove_->ProductChosen(1);
  EXPECT_EQ(Prompt(), "你要系统自动帮你合成吗？") << "materials are not counted";
  Answer("7");
  // With a servant the count is 144 whatever was typed, here 7.
  EXPECT_EQ(StoveCounts().stoveRemaining, 144);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\xA0\x1D\x01\x00"s});
}

TEST_F(GoldStoveTest, TheFreeMaterialsItemComposesAHundredAndFortyFourWithoutAsking) {
  // The bag stays empty, so only the worn item can let this order through.
  role_->equip[9].id = Tmev_GoldStoveForm::kFreeMaterialsItem;
  stove_->ProductChosen(3);
  EXPECT_TRUE(Prompt().empty());
  EXPECT_EQ(StoveCounts().stoveRemaining, 144);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\xA0\x1D\x02\x00"s});
}

TEST_F(GoldStoveTest, AnOverloadedBagStopsTheWork) {
  Hold(kMaterialA, 10);
  // Without strength the ten pieces held are already too heavy. The weight is checked after the
  // quantity is answered, so the prompt still opens, and the refusal leaves no count or start time
  // behind.
  role_->strength = 0;
  stove_->ProductChosen(1);
  Answer("2");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"负重超载,无法合成"});
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_EQ(StoveCounts().stoveRemaining, 0);
  EXPECT_EQ(stove_->StartTime, 0u);
}

// After the server's start the finish is asked for once per result, five minutes on.
TEST_F(GoldStoveTest, TheFinishIsSentOncePerResultAfterFiveMinutes) {
  StoveCounts().stoveRemaining = 2;
  wb_NowTime = 5000;
  answers_.StartStove();
  // From the start at 5000 the first tick is one millisecond short, the second is exactly five
  // minutes and sends, and the third is five minutes later still but the result of the first piece
  // has not come.
  for (const uint32_t at : {5000u + 299999, 5000u + 300000, 5000u + 600000}) {
    wb_NowTime = at;
    answers_.TickGoldStove();
  }
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\xA0\x1E"s});
  EXPECT_EQ(stove_->StartTime, 5000u + 600000) << "the start moves on without sending";
  // The result's arrival allows the next finish to be sent, again a full five minutes after the
  // moved start: 605000 + 300000.
  answers_.SetStoveDone();
  wb_NowTime += 300000;
  answers_.TickGoldStove();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\xA0\x1E"s});
}

// The role's special flag shortens each piece to one second.
TEST_F(GoldStoveTest, TheSpecialFlagFinishesAPieceAfterASecond) {
  StoveCounts().stoveRemaining = 2;
  role_->recordByte = 1;
  wb_NowTime = 5000;
  answers_.StartStove();
  wb_NowTime = 5999;
  answers_.TickGoldStove();
  EXPECT_TRUE(TakeSent().empty());
  wb_NowTime = 6000;
  answers_.TickGoldStove();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\xA0\x1E"s});
}

struct ServerModeShell : ShellPort {
  bool ServerModeFlag() const override { return true; }
};

// In server mode a role of alchemy level 20 or less composes without counting the materials;
// above it the materials count as usual.
TEST_F(GoldStoveTest, ServerModeComposesLowLevelsWithoutMaterials) {
  LayerAnswer<ShellPort>(std::make_unique<ServerModeShell>());
  // 20 is the last level that skips the count and 21 the first that does not; the bag is empty for
  // both.
  role_->alchemyLevel = 20;
  stove_->ProductChosen(1);
  EXPECT_EQ(Prompt(), "你要系统自动帮你合成吗？") << "nothing held: the short question";
  Answer("5");
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\xA0\x1D\x01\x00"s});
  // The typed quantity is kept even though nothing is held, unlike the servant's fixed 144.
  EXPECT_EQ(StoveCounts().stoveRemaining, 5);
  role_->alchemyLevel = 21;
  stove_->ProductChosen(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"原料不够"});
}

// A press on the map under the stove cursor, as the window manager routes it in command mode.
TEST_F(GoldStoveTest, APressOnTheMapInterruptsAndClearsTheComposition) {
  LayerAnswer<SkillsPort>(std::make_unique<StoveAnswers>());
  // Both answers must be layered before the click: through them the window manager finds the stove
  // window and the skill calls.
  LayerAnswer<ChatPort>(std::make_unique<StoveWindowLink>());
  for (const bool servant : {false, true}) {
    HighLevelSkillState& skill = HighLevelSkillValues();
    skill.servantFlag = servant;
    StoveCounts().stoveRemaining = 3;
    answers_.StartStove();
    Cursor->LoadCursorFile(1, Tmev_GoldStoveForm::kStoveCursor, "cursor\\Cur64_02.ani");
    EXPECT_TRUE(MenuHandler->CommandClick(platform::kButtonLeft, 0, 400, 300));
    // Taking the messages empties the record, so they are kept in a local for the three checks
    // below.
    const std::vector<std::string> sent = TakeSent();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), "\xA0\x1F"s) << servant;
    EXPECT_EQ(sent.size(), servant ? 2u : 1u) << "the servant is let go first";
    EXPECT_EQ(TakeNotices().back(), "合成中断");
    EXPECT_FALSE(skill.servantFlag);
    EXPECT_EQ(StoveCounts().stoveRemaining, 0);
    EXPECT_EQ(stove_->StartTime, 0u) << "the progress bar is no longer drawn";
    EXPECT_EQ(Cursor->Kind, 0);
    EXPECT_FALSE(Cursor->CommandMode);
  }
}

// The stove counts in the object's state that the resume captures and restores: the quantity
// a resume restored drives the resumed stove, and a typed order is what a resume would capture.
TEST_F(GoldStoveTest, TheStoveCountsInTheStateTheResumeCaptures) {
  AdvancedSkillState& state = StoveCounts();
  // The answers and the stove must share one state object; with two copies, a captured resume
  // would miss what the stove counts.
  ASSERT_EQ(answers_.State(), &state);
  // Set directly, as a restore would leave them, with no grade chosen and nothing typed.
  state.stoveRemaining = 5;
  state.stoveProduct = kGradeThreePills;
  answers_.ShowGoldStove(kGradeThreePills);
  EXPECT_EQ(stove_->ProductId, kGradeThreePills);
  EXPECT_EQ(answers_.StoveRecipe(kGradeThreePills), 2);
  wb_NowTime = 5000;
  answers_.StartStove();
  wb_NowTime += 300000;
  answers_.TickGoldStove();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\xA0\x1E"s}) << "the restored quantity runs";

  Hold(kMaterialA, 10);
  stove_->ProductChosen(1);
  Answer("2");
  // The new order replaces both the restored quantity and the restored product.
  EXPECT_EQ(state.stoveRemaining, 2);
  EXPECT_EQ(state.stoveProduct, kGradeOnePills);
}

// The servant's dismissal clears the remaining quantity whether the window is open or not.
TEST_F(GoldStoveTest, TheServantsDismissalClearsTheQuantity) {
  wb_NowTime = 5000;
  // The open case must run first, since the second pass closes the window for good and leaves
  // stove_ dangling; from then on only the shared counts are checked.
  for (const bool open : {true, false}) {
    if (!open) answers_.CloseStoveWindow();
    StoveCounts().stoveRemaining = 3;
    answers_.StartStove();
    answers_.ClearGoldStoveState();
    EXPECT_EQ(StoveCounts().stoveRemaining, 0) << open;
    if (open) {
      EXPECT_EQ(stove_->StartTime, 0u);
    }
  }
}

TEST_F(GoldStoveTest, TheHelpOpensTheStoveOnlyForARoleWithAlchemy) {
  // The fixture has already opened a stove; left open, it would hide the refusal for kind 0.
  answers_.CloseStoveWindow();
  // Kind 0 goes first for the same reason: the stove opened by kind 1 stays open for the checks
  // after the loop.
  for (const uint8_t kind : {0, 1}) {
    role_->alchemyKind = kind;
    answers_.OpenExplainForm();
    ASSERT_TRUE(StoveHelpWindow);
    StoveHelpWindow->OpenStove();
    // OpenStove closes the help window whether or not the stove opens, so the help form must not
    // be used after the call.
    EXPECT_FALSE(StoveHelpWindow);
    EXPECT_EQ(bool(GoldStoveWindow), kind != 0);
    EXPECT_EQ(TakeNotices(), kind == 0 ? std::vector<std::string>{"无炼金术技能 无法使用此工具"}
                                       : std::vector<std::string>{});
  }
  EXPECT_EQ(MenuHandler->Modal, GoldStoveWindow.get());
  EXPECT_EQ(GoldStoveWindow->KindTitle, "<<炼工具>> ");
}

}  // namespace
