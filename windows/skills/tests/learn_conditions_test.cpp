// The learning-condition window and the apprentice view: presets and minimums by strength tier,
// the finishing moves, the master's own values, the request of the filled editors, and the arts
// an apprentice's experience lets him learn of an offer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gfx/mouse_over.h"
#include "platform/keys.h"
#include "ui/ports/shell_port.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_edit.h"
#include "windows/chat/commands/command_form.h"
#include "windows/skills/apprentice_view.h"
#include "windows/skills/learn_restriction_form.h"
#include "windows/tests/list_procedure_fixture.h"
#include "world/role/own_role.h"
#include "world/skills/kf_manager.h"

namespace {

using namespace std::string_literals;

constexpr int32_t kOfferingMasterId = 600;

struct OfferingMasterShell final : public ShellPort {
  MasterOfferState MasterOffer() const override {
    return {kOfferingMasterId, "Teacher", false, {}};
  }
};

class LearnConditionsTest : public ListProcedureTest {
 protected:
  void SetUp() override {
    ListProcedureTest::SetUp();
    LayerAnswer<ShellPort>(std::make_unique<OfferingMasterShell>());
    wb_Role1.Create();
    CommandForm.Create();
  }
  // Arts whose strength at level 100 is the coefficient, related to basic art 2.
  static void DefineArts(std::initializer_list<std::pair<uint16_t, float>> arts) {
    std::vector<KFAtrRec> rows;
    for (const auto& [id, coefficient] : arts) {
      KFAtrRec row;
      row.id = id;
      row.categories = {3, 0, 0};
      row.growthC = coefficient;
      rows.push_back(row);
      SkillData().Names.push_back({id, "Art" + std::to_string(id)});
    }
    KFAtr.Create(std::move(rows));
  }
  Tmev_LearnRestriction& Open(uint16_t art) {
    OpenLearnRestriction(art, "Art");
    return *LearnRestrictionWindow;
  }
  static std::string Text(const Tmev_LearnRestriction& w, size_t d) {
    return w.Editors[d]->RawText;
  }
  // The pointer rests in the middle of editor d through a frame.
  static void PointAt(Tmev_LearnRestriction& w, size_t d) {
    const Twb_Editor& e = *w.Editors[d];
    MouseX = w.Left + e.Left + e.Width / 2;
    MouseY = w.Top + e.Top + e.Height / 2;
    w.Draw(*MenuHandler);
  }
  // The Tab key in the editor that has the focus; the index of the editor focused then.
  static int32_t PressTab(const Tmev_LearnRestriction& w) {
    uint16_t key = platform::kVkTab;
    if (MenuHandler->Focus) MenuHandler->Focus->KeyDown(key, 0);
    for (size_t d = 0; d < kConditions; ++d) {
      if (MenuHandler->Focus == w.Editors[d]) return int32_t(d);
    }
    return -1;
  }
};

TEST_F(LearnConditionsTest, TiersFollowTheCoefficient) {
  for (const auto& [x, tier] :
       {std::pair{31.0, 3}, {30.99, 2}, {25.5, 2}, {25.0, 1}, {21.0, 1}, {20.99, 0}, {-1.0, 0}}) {
    EXPECT_EQ(StrengthTier(x), tier) << x;
  }
}

// The window opens modal with the typing in the current editor, in yellow.
TEST_F(LearnConditionsTest, TheWindowOpensModalWithTheFocusInTheCurrentEditor) {
  DefineArts({{1201, 10}});
  Tmev_LearnRestriction& window = Open(1201);
  EXPECT_EQ(MenuHandler->Modal, &window);
  EXPECT_EQ(MenuHandler->Focus, window.Editors[0]);
  EXPECT_EQ(window.Editors[0]->FontColor, 0xFFE0);
}

// The pointer coming over an editor, in any column, makes Tab go to the one after it; while
// the pointer rests there the following Tabs go on from the editor Tab reached.
TEST_F(LearnConditionsTest, TabGoesOnFromTheEditorThePointerCameOver) {
  DefineArts({{1201, 10}});
  Tmev_LearnRestriction& window = Open(1201);
  for (const size_t d : {0u, 6u, 7u, 13u, 14u, 20u, 21u, 23u, 25u}) {
    PointAt(window, d);
    EXPECT_EQ(PressTab(window), int32_t((d + 1) % kConditions)) << d;
    window.Draw(*MenuHandler);
    EXPECT_EQ(PressTab(window), int32_t((d + 2) % kConditions)) << d << ", pointer resting";
  }
  MouseX = MouseY = 0;
  window.Draw(*MenuHandler);
  PointAt(window, 25);
  EXPECT_EQ(PressTab(window), 0) << "after the last editor the first";
}

// All 16 records held by other arts: the art's values are checked and sent, no other art's
// record is touched, and the cancel button frees none.
TEST_F(LearnConditionsTest, WithEveryRecordHeldTheValuesAreSentButNotKept) {
  DefineArts({{1201, 10}});
  wb_Role1->basicSkills[0].level = 10;
  auto& records = SkillData().Teaching.conditions;
  for (size_t i = 0; i < records.size(); ++i) {
    records[i].art = uint16_t(2001 + i);
    records[i].values.fill(int32_t(i));
  }
  const auto before = records;
  testing::internal::CaptureStderr();
  Tmev_LearnRestriction& window = Open(1201);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("all 16 condition records"),
            std::string::npos);
  for (Twb_Editor* editor : window.Editors) editor->SetText("");
  window.Editors[0]->SetText("9");
  window.Confirm();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\x99\x0E\xB1\x04\0\0\0\x09\0\0\0"s});
  window.Revert();
  EXPECT_EQ(Text(window, 0), "9");
  for (size_t i = 0; i < records.size(); ++i) {
    EXPECT_EQ(records[i].art, before[i].art) << i;
    EXPECT_EQ(records[i].values, before[i].values) << i;
  }
}

TEST_F(LearnConditionsTest, AStrongArtIsPresetAndNeedsItsMinimumsAndTheMastersOwnValues) {
  DefineArts({{1201, 31}});
  Tmev_LearnRestriction& window = Open(1201);
  EXPECT_EQ(Text(window, 25), "8000000");
  EXPECT_EQ(Text(window, 2), "80");
  EXPECT_EQ(Text(window, 0), "0");
  EXPECT_EQ(SkillData().Teaching.conditions[0].art, 1201) << "the first free record is claimed";
  window.Editors[25]->SetText("7999999");
  window.Confirm();
  window.Editors[25]->SetText("8000000");
  window.Confirm();
  EXPECT_EQ(
      TakeNotices(),
      (std::vector<std::string>{
          "依据此武功的强度系数 实战经验条件设定需大于8000000,相对应的基本武功条件设定需大于80级",
          "你设定基本剑法的级数不能大于自己的级数"}));
  wb_Role1->basicSkills[2].level = 80;
  wb_Role1->combatExp = 8000000;
  window.Confirm();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"你要传授的武功学习条件已经设定成功"});
  const std::vector<std::string> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 6), "\x99\x0E\xB1\x04\0\0"s);
  EXPECT_EQ(sent[0].size(), 6 + 26 * 5u);
  EXPECT_EQ(SkillData().Teaching.conditions[0].values[25], 8000000);
}

// A self-created art without a strength record is of the weakest tier, also in a window that
// showed a strong art before.
TEST_F(LearnConditionsTest, ASelfCreatedArtWithoutAStrengthRecordHasNoMinimum) {
  DefineArts({{1201, 31}});
  Open(1201);
  EXPECT_EQ(Open(12345).Coefficient, 0);
  SkillData().Teaching.ownArtStrengths[0] = {12346, 26};
  EXPECT_EQ(Open(12346).Coefficient, 26);
  EXPECT_EQ(SkillData().Teaching.conditions[2].art, 12346);
}

TEST_F(LearnConditionsTest, FameAboveTheMastersIsRefusedAndOnlyFilledEditorsAreSent) {
  DefineArts({{1201, 10}});
  wb_Role1->fame = 100;
  wb_Role1->basicSkills[0].level = 10;
  wb_Role1->combatExp = 100;
  Tmev_LearnRestriction& window = Open(1201);
  window.Editors[23]->SetText("101");
  window.Confirm();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"你设定名声的级数不能大于自己的级数"});
  EXPECT_TRUE(Sent().empty());
  for (Twb_Editor* editor : window.Editors) editor->SetText("");
  window.Editors[0]->SetText("005");
  window.Editors[25]->SetText("50");
  window.Confirm();
  EXPECT_EQ(TakeSent(),
            std::vector<std::string>{"\x99\x0E\xB1\x04\0\0\0\x05\0\0\0\x19\x32\0\0\0"s});
  EXPECT_EQ(Text(window, 0), "5");
}

// A finishing move asks 80 of its basic art and 5,000,000 experience though its notice names
// 8,000,000.
TEST_F(LearnConditionsTest, AFinishingMoveHasItsOwnMinimums) {
  DefineArts({{1005, 10}});
  wb_Role1->basicSkills[2].level = 80;
  wb_Role1->combatExp = 9000000;
  Tmev_LearnRestriction& window = Open(1005);
  EXPECT_EQ(Text(window, 25), "8000000");
  EXPECT_EQ(Text(window, 2), "80");
  window.Editors[25]->SetText("4999999");
  window.Confirm();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"必杀技 实战经验条件设定需大于8000000"});
  window.Editors[25]->SetText("5000000");
  window.Confirm();
  EXPECT_EQ(TakeSent().size(), 1u);
  window.Revert();
  EXPECT_EQ(SkillData().Teaching.conditions[0].art, 0);
  EXPECT_EQ(Text(window, 25), "5000000") << "the record's values stay and are shown";
}

TEST_F(LearnConditionsTest, TheApprenticeSeesWhatHisExperienceLetsHimLearn) {
  DefineArts({{1301, 35}, {1302, 28}, {1303, 20}, {1304, 35}});
  wb_Role1->combatExp = 5000000;
  wb_Role1->basicSkills[2].level = 30;
  wb_Role1->skills[0] = {0, 44, 0, 1304};
  wb_Role1->skillCount = 1;
  auto& offers = SkillData().Teaching.offers;
  offers[0] = {1301, 50, "Strong"};
  offers[1] = {1302, 50, "Middle"};
  offers[2] = {1303, 50, "Weak"};
  offers[3] = {8003, 40, "基本剑法"};
  offers[4] = {1304, 40, "Held"};
  Tmev_WuGonTrainInfo& view = OpenApprenticeView();
  view.ShowOffer("Hello");
  ASSERT_EQ(view.LearnableCount, 3);
  EXPECT_EQ(view.Learnable[0].name, "Middle");
  EXPECT_EQ(view.Learnable[0].level, 0);
  EXPECT_EQ(view.Learnable[1].name, "Weak");
  EXPECT_EQ(view.Learnable[2].name, "基本剑法");
  EXPECT_EQ(view.Learnable[2].level, 30);
  EXPECT_EQ(view.Introduction, "Hello");
  EXPECT_EQ(MenuHandler->Modal, &view);
  view.CloseForm();
  EXPECT_FALSE(ApprenticeView);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\x99\x11\x58\x02\0\0\x02"s});
}

// The list holds 31 arts; the ones after them are named in the error log.
TEST_F(LearnConditionsTest, TheLearnableListKeepsThirtyOneArts) {
  DefineArts({{1303, 20}});
  auto& offers = SkillData().Teaching.offers;
  for (size_t i = 0; i < 33; ++i) offers[i] = {1303, 10, "Weak" + std::to_string(i)};
  Tmev_WuGonTrainInfo& view = OpenApprenticeView();
  testing::internal::CaptureStderr();
  view.ShowOffer("");
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(view.LearnableCount, 31);
  EXPECT_EQ(view.Learnable[30].name, "Weak30");
  EXPECT_EQ(view.LearnBar->Count, 31);
  EXPECT_NE(log.find("Weak31"), std::string::npos);
  EXPECT_NE(log.find("Weak32"), std::string::npos);
}

// The introduction keeps its first 100 bytes and never half a double-byte character.
TEST_F(LearnConditionsTest, TheIntroductionIsCutWhole) {
  Tmev_WuGonTrainInfo& view = OpenApprenticeView();
  for (const auto& [text, kept] : {std::pair{std::string(120, 'x'), 100u},
                                   {std::string(99, 'x') + "剑", 99u},
                                   {std::string(98, 'x') + "剑", 100u},
                                   {std::string("剑"), 2u}}) {
    view.ShowOffer(text);
    EXPECT_EQ(view.Introduction, text.substr(0, kept)) << text.size();
  }
}

TEST_F(LearnConditionsTest, AnOfferIsAnsweredOnceByItsButtons) {
  CommandForm->ViewingTeachOffer = true;
  Tmev_WuGonTrainInfo& view = OpenApprenticeView();
  ASSERT_NE(view.AcceptButton, nullptr);
  view.Accept();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\x99\x11\x58\x02\0\0\x01"s});
  EXPECT_FALSE(CommandForm->ViewingTeachOffer);
  CommandForm->ViewingTeachOffer = false;
  EXPECT_EQ(OpenApprenticeView().AcceptButton, nullptr) << "no offer, no buttons";
}

}  // namespace
