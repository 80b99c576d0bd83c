// The guardian-deity windows, the equipment slot lists and the book lists.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/item_table.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/items/equipment_choice.h"
#include "windows/skills/book_lists.h"
#include "windows/skills/guardian_forms.h"
#include "windows/skills/high_level_skill_answers.h"
#include "windows/tests/choice_fixture.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/scene/services/high_level_skill.h"
#include "world/scene/stage_tables.h"

namespace {

using Strings = std::vector<std::string>;

// The deity under test sits in slot 2 with kind 3, level 4 and piety 90, and that slot is the
// current one. Tests change it through Record() before opening a window, so a request that ends in
// 02 names this slot.
class GuardianTest : public ChoiceTest {
 protected:
  void SetUp() override {
    ChoiceTest::SetUp();
    GuardianRecord& record = tables_->guardians[2];
    record.kind = 3;
    record.level = 4;
    record.piety = 90;
    tables_->currentGuardian = 2;
  }
  GuardianRecord& Record() { return tables_->guardians[2]; }
  // Goes through item 37188, the tablet that belongs to slot 2, so each call also makes that slot
  // the current one again.
  TTal_God_Angel& Window() {
    EXPECT_TRUE(OpenGuardianWindow(37188));
    return *GodAngelForm;
  }
};

// Effects 1 and 2 are whole numbers: 12 points at 7 each give 84, and 3 at 11 give 33. Effects 3
// and 6 count tenths of a percent: 12 points at 4 tenths are 48, shown as 4.8%, and 69 at 3 tenths
// are 207, shown as 20.7%. A zero drops its decimal. The experience bar is 152 long at 100.
TEST_F(GuardianTest, EffectsShowIntegersOrTenthsOfAPercent) {
  const struct {
    int32_t effect, points;
    const char* shown;
  } cases[] = {{1, 12, "84"}, {2, 3, "33"}, {3, 12, "4.8%"}, {5, 0, "0%"}, {6, 69, "20.7%"}};
  for (const auto& c : cases) EXPECT_EQ(GuardianEffectText(c.effect, c.points), c.shown);
  EXPECT_EQ(GuardianExperienceBar(50), 76);
  EXPECT_EQ(GuardianExperienceBar(100), 152);
}

TEST_F(GuardianTest, TheTabletOpensItsDeityUnlessEnshrined) {
  tables_->currentGuardian = 0;
  EXPECT_FALSE(OpenGuardianWindow(37186));
  EXPECT_FALSE(GodAngelForm);
  // A deity with a deposit time is enshrined. The call still returns true, because the tablet was
  // recognised, but the player gets a notice and no window is made.
  Record().depositTime = 1.0;
  EXPECT_TRUE(OpenGuardianWindow(37188));
  EXPECT_FALSE(GodAngelForm);
  EXPECT_EQ(Notices(), Strings{"守护神寄祀中..."});
  Record().depositTime = 0;
  EXPECT_TRUE(OpenGuardianWindow(37188));
  EXPECT_EQ(tables_->currentGuardian, 2);
  EXPECT_EQ(Handler().Modal, GodAngelForm.get());
}

// Each window paints once a frame, then takes the focus and the modal slot back.
template <class Window>
struct CountedPaints final : Window {
  // Counts before handing on to the real paint, so a frame that painted the window twice would
  // show as 2.
  void Paint() override {
    ++paints;
    Window::Paint();
  }
  int paints = 0;
};

TEST_F(GuardianTest, EachWindowPaintsOnceAFrame) {
  CountedPaints<TTal_God_Angel> deity;
  CountedPaints<TTal_God_Angel_Point> points;
  for (Twb_Form* window : {static_cast<Twb_Form*>(&deity), static_cast<Twb_Form*>(&points)}) {
    window->Visible = true;
    window->Draw(Handler());
    EXPECT_EQ(Handler().Modal, window);
  }
  EXPECT_EQ(deity.paints, 1);
  EXPECT_EQ(points.paints, 1);
  // Both windows are locals of this test. The modal slot is emptied before they are destroyed, or
  // it would keep a pointer to a dead window.
  Handler().SetModal(0, nullptr);
}

// Each refusal is tied to one cause. The flower item is carried, so only the count of 9 can refuse
// it, and Follow() is refused just while the own man's eventDisplay[1] is not zero. The request
// that finally goes out ends in the slot number, 02.
TEST_F(GuardianTest, ButtonsRefuseOrSendForTheCurrentSlot) {
  Record().flowers = 9;
  Define(37185, "花", 18);
  ASSERT_TRUE(role_->AddItem(37185, 0, 0, 0));
  Window().OfferFlowers();
  EXPECT_EQ(Notices(), Strings{"已超过供奉次数"});
  GodAngelForm->Offer();
  EXPECT_EQ(Notices(), Strings{"无物品可供奉"});
  GetOwnMan()->eventDisplay[1] = 5;
  GodAngelForm->Follow();
  EXPECT_EQ(Notices(), Strings{"已有守护神跟随中"});
  GetOwnMan()->eventDisplay[1] = 0;
  GodAngelForm->Follow();
  EXPECT_EQ(Sent(), Strings{"31 8F 02"});
  // The window is opened while the kind is still 3. The record changes to 251 only afterwards, so
  // the buttons meet an open window whose deity has no contents.
  Window();
  Record().kind = 251;  // shown without contents: the buttons do nothing
  GodAngelForm->Follow();
  GodAngelForm->Possess();
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Notices().empty());
}

// Effects are numbered from 1 but stored from 0, so AddPoint(2) plans into Planned[1]. The limit
// counts stored and planned points together: 68 + 1 = 69 is accepted and the next point is
// refused, with one point still available.
TEST_F(GuardianTest, PointsStopAtTheLimitAndAConfirmedPlanIsSent) {
  Record().points[1] = 68;
  Record().freePoints = 2;
  TTal_God_Angel_Point& points = GodAngelPointForm.Create();
  points.AddPoint(2);
  EXPECT_EQ(points.Planned[1], 1);
  points.AddPoint(2);
  EXPECT_EQ(Notices(), Strings{"已达投点上限.."});
  EXPECT_EQ(points.Available, 1);
  points.RemovePoint(2);
  // Nothing is planned for this effect any more, so the second removal gives nothing back:
  // Available ends at 2, not 3.
  points.RemovePoint(2);
  EXPECT_EQ(points.Available, 2);
  points.Confirm();  // nothing planned: closed, nothing sent
  EXPECT_FALSE(GodAngelPointForm);
  EXPECT_TRUE(Sent().empty());
  TTal_God_Angel_Point& again = GodAngelPointForm.Create();
  again.AddPoint(1);
  again.AddPoint(6);
  // Confirming hides the window and asks first; the request leaves only after the answer. Its
  // bytes are the slot, 02, then one planned count for each of the six effects, here 1 for the
  // first and the last.
  again.Confirm();
  EXPECT_FALSE(again.Visible);
  EXPECT_EQ(OKCancelForm->Prompt, "确定点数分配？");
  Answer(true);
  EXPECT_EQ(Sent(), Strings{"31 93 02 01 00 00 00 00 01"});
}

// Only the level list checks for the top level, so 10/10 is refused there. Choose() counts lines
// from 1. The piety request carries 37284 low byte first (A4 91) and then slot 2.
TEST_F(GuardianTest, TheLevelListRefusesATopLevelDeity) {
  tables_->guardians[1].kind = 1;
  tables_->guardians[1].level = 10;
  ShowGuardianLevelList();
  ASSERT_EQ(List().Lines, (Strings{"二郎神    10/10", "哪  咤    4/10"}));
  Choose(1);
  EXPECT_EQ(Notices(), Strings{"守护神等级已达上限"});
  EXPECT_TRUE(Sent().empty());
  ShowGuardianPietyList();
  Choose(2);
  EXPECT_EQ(Sent(), Strings{"31 AC A4 91 02"});
}

TEST_F(ChoiceTest, EquipmentListsOfTheirKinds) {
  ShowEquipmentChoice(5);
  EXPECT_FALSE(List().Shown);
  EXPECT_TRUE(List().Title.empty() || List().Title == "请选择武器装备");
  // A known kind opens its list even when the role carries nothing that fits, so the title is set
  // and there are no lines.
  ShowEquipmentChoice(37407);
  EXPECT_TRUE(List().Shown);
  EXPECT_EQ(List().Title, "请选择武器装备");
  EXPECT_TRUE(List().Lines.empty());
}

TEST_F(ChoiceTest, SlotProceduresRefuseAtTheirLimits) {
  Define(11001, "剑");
  ItemTable->Add(ItemDef{}.SetId(11002).SetName("刀").SetLevel(3));
  TVorn_Form& list = List();
  list.AddLine("刀");
  // The hole count sits above the two lowest bits of the value. Three holes (3 << 2 = 12) reach
  // the item's level of 3 and are refused; two (8) still pass, and the value travels unchanged as
  // 08 00.
  list.LineSlots[0] = {11002, 3 << 2, 0};
  DrillEquipmentHole(1);
  EXPECT_EQ(Notices(), Strings{"已经到该物品最大上限无法使用"});
  list.LineSlots[0] = {11002, 2 << 2, 0};
  DrillEquipmentHole(1);
  EXPECT_EQ(Sent(), Strings{"9E 51 FA 2A 08 00 00"});
  // Context2 holds the item being used up and goes out ahead of the gear: 88 92 is 37512, F9 2A is
  // 11001. The value 18 is the limit, so 17 (11 00) is the last one sent.
  list.Context2 = 37512;
  list.LineSlots[0] = {11001, 18, 1};
  UpgradeSpecialGear(1);
  EXPECT_EQ(Notices(), Strings{"已达上限"});
  list.LineSlots[0].value = 17;
  UpgradeSpecialGear(1);
  EXPECT_EQ(Sent(), Strings{"31 BF 88 92 F9 2A 11 00 01"});
}

// Book ids have gaps, so an index cannot simply be added to 57001: index 4 is already 57009. From
// index 255 to 497 they run without a gap, 57710 to 57952, which makes the 243 lines of the second
// list.
TEST_F(ChoiceTest, BookListsBindSurveyAndRestore) {
  EXPECT_EQ(BookId(0), 57001);
  EXPECT_EQ(BookId(4), 57009);
  EXPECT_EQ(BookId(9), 57014);
  EXPECT_EQ(BookId(255), 57710);
  EXPECT_EQ(BookId(497), 57952);
  ChooseBindingBookType(1);
  ASSERT_EQ(List().Lines.size(), 245u);
  EXPECT_EQ(List().Title, "选 择 欲 合 定 的 秘 本");
  BindBook(18);  // 57031 cannot be bound
  EXPECT_TRUE(Notices().empty());
  BindBook(1);
  EXPECT_EQ(Notices(), Strings{"你身上要有20本以上的残章才能换秘本"});
  // A treasure book is made only when a secret book is paired with it.
  List().ClearLines();
  ChooseBindingBookType(2);
  ASSERT_EQ(List().Lines.size(), 243u);
  // Line n of this list is book 57709 + n, so 148 is 57857 and 192 is 57901.
  for (const int32_t line : {148, 192}) {  // 57857 and 57901: no paired book
    BindBook(line);
    EXPECT_EQ(Notices(), Strings{"无法合成此宝典"}) << line;
  }
  BindBook(1);  // 57710, paired with 57014
  EXPECT_EQ(Notices(), Strings{"你身上要有15本以上的残章加相关秘本5本"});
  Panel() = {};
  Panel().lastItem = 45308;
  Panel().lastItemValue = 7;
  Panel().lastItemByte = 2;
  ChooseSurveyResource(3);
  // The request joins the tool 45308 (FC B0), its value 7, its byte 2 and the resource 59003 (7B
  // E6), which is 59001 plus the chosen line less one.
  EXPECT_EQ(Sent(), Strings{"A0 01 FC B0 07 00 02 7B E6"});
  Panel().lastItem = 45999;
  ChooseSurveyResource(3);
  EXPECT_EQ(Sent(), Strings{"A0 01"});
}

// The controller counts what the role carries: fifteen fragments let the binding go on to the
// five manuals the treasure book is made from.
TEST_F(ChoiceTest, ATreasureBookNeedsFifteenFragmentsThenFiveOfItsManual) {
  HighLevelSkillController.Create();
  LayerAnswer<SkillsPort>(std::make_unique<HighLevelSkillAnswers>());
  constexpr uint8_t kToolKind = 20;  // carried in bag 3
  Define(56001, "残章", kToolKind);
  Define(57014, "秘本", kToolKind);
  // Adds the pieces one by one. An ASSERT inside a lambda leaves only the lambda, so a failed add
  // is reported but the test runs on.
  const auto carry = [](uint16_t id, int32_t pieces) {
    for (int32_t k = 0; k < pieces; ++k) ASSERT_TRUE(wb_Role1->AddItem(id, 0, 1, 0));
  };
  ChooseBindingBookType(2);
  carry(56001, 14);
  carry(57014, 5);
  BindBook(1);  // 57710, made from 57014
  EXPECT_EQ(Notices(), Strings{"你身上要有15本以上的残章加相关秘本5本"});
  EXPECT_TRUE(TakeQueuedRequests().empty());
  carry(56001, 1);
  // Fifteen fragments are now carried but only four manuals, so the first check passes and the
  // second one answers.
  wb_Role1->RemoveItemsById(57014, 0, 1);
  BindBook(1);
  EXPECT_EQ(Notices(), Strings{"需要5本以上的[秘本],才可以制作!"});
  carry(57014, 1);
  BindBook(1);
  EXPECT_TRUE(Notices().empty());
  // The request names the list type, 02, and the book 57710 (6E E1).
  EXPECT_EQ(TakeQueuedRequests(), Strings{"A3 13 02 6E E1"});
  HighLevelSkillController.Free();
}

}  // namespace
