// The merchant's character sheet: its pages, the arrows that stop at page 3, the page kept
// between openings, the organisation rows and the one status line.
#include "windows/skills/merchant_sheet.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/port.h"
#include "ui/ports/skills_port.h"
#include "ui/tests/kit_fixture.h"
#include "ui/wb_button.h"
#include "ui/wb_label.h"
#include "windows/skills/info_form.h"
#include "windows/skills/skills_answers.h"
#include "world/men/man_manager.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"

namespace {

constexpr int32_t kMerchantId = 4000;

class MerchantSheetTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    PlayerManager.Create();
    ManManager.Create(kMerchantId).AddOwnMan();
    role = &wb_Role1.Create();
    role->SetRoleId(kMerchantId);
    sheet = &InfoForm2.Create();
  }
  void TearDown() override {
    InfoForm2.Free();
    InfoForm.Free();
    OrgManager.Free();
    ManManager.Free();
    PlayerManager.Free();
    wb_Role1.Free();
    KitTest::TearDown();
  }
  // The shown label at (x, y); "<none>" when none is shown there.
  std::string TextAt(int32_t x, int32_t y) const {
    for (int32_t i = 0; i < sheet->Children.Count(); ++i) {
      auto* label = dynamic_cast<Twb_FixedLabel*>(sheet->Children.Get(i));
      if (label && label->Visible && label->Left == x && label->Top == y) return label->Caption;
    }
    return "<none>";
  }
  // Opened as the character button opens it: shown with every child, then refreshed.
  void Open() {
    sheet->SetVisible(true);
    sheet->RefreshSheet();
  }

  Twb_Role* role = nullptr;
  Twb_InfoForm2* sheet = nullptr;
};

TEST_F(MerchantSheetTest, TheArrowsStopAtTheFirstAndLastPage) {
  Open();
  EXPECT_EQ(sheet->page, 0);
  EXPECT_FALSE(sheet->prevArrow->Visible);
  EXPECT_TRUE(sheet->nextArrow->Visible);
  for (int32_t expected : {1, 2, 3, 3}) {
    sheet->NextPage();
    EXPECT_EQ(sheet->page, expected);
    EXPECT_TRUE(sheet->prevArrow->Visible);
  }
  EXPECT_FALSE(sheet->nextArrow->Visible);
  for (int32_t expected : {2, 1, 0, 0}) {
    sheet->PrevPage();
    EXPECT_EQ(sheet->page, expected);
  }
  EXPECT_FALSE(sheet->prevArrow->Visible);
  EXPECT_TRUE(sheet->nextArrow->Visible);
}

TEST_F(MerchantSheetTest, ReopeningShowsThePageLastViewed) {
  Open();
  sheet->NextPage();
  sheet->NextPage();
  sheet->SetVisible(false);
  Open();
  EXPECT_EQ(sheet->page, 2);
  EXPECT_EQ(TextAt(217, 136), "修练点数");
  EXPECT_EQ(TextAt(217, 170), "<none>");  // page 0's vitals stay hidden
  sheet->NextPage();
  sheet->SetVisible(false);
  Open();
  EXPECT_FALSE(sheet->nextArrow->Visible);
  EXPECT_EQ(TextAt(217, 153), "交易之道");
}

TEST_F(MerchantSheetTest, OrganisationRowsByWhatTheClientKnows) {
  Open();
  sheet->NextPage();
  EXPECT_EQ(TextAt(287, 256), "无");
  EXPECT_EQ(TextAt(287, 273), "无");
  EXPECT_EQ(TextAt(287, 290), "无");
  OrgManager.Create();
  Twb_Organization& org = *OrgManager->GetOrganisation(OrgManager->AddOrganisation(9));
  org.name = "商会";
  org.members[1] = {kMerchantId, 2};
  role->SetOrgId(9);
  sheet->RefreshSheet();
  EXPECT_EQ(TextAt(287, 256), "商会");
  EXPECT_EQ(TextAt(287, 273), "二阶");
  EXPECT_EQ(TextAt(287, 290), "无");
  // An organisation the client does not know leaves the rows as they were.
  role->SetOrgId(10);
  sheet->RefreshSheet();
  EXPECT_EQ(TextAt(287, 256), "商会");
}

TEST_F(MerchantSheetTest, PagesShowTheRoleValues) {
  role->sex = 2;
  role->birthday = {0, 0, 0, 0, 200, 31, 0, 0};
  role->jing = 5;
  role->jingMax = 60;
  role->fame = 4000000000u;
  role->worldExp = 3000000000u;
  role->funCoins = 12;
  role->practicePoints = 77;
  role->trading = 3;
  role->tradingExp = 30;
  role->commerceLevel = 4;
  role->commerceExp = 40;
  role->alchemyLevel = 5;
  role->alchemyExp = 50;
  role->load = 999;
  Open();
  EXPECT_EQ(TextAt(257, 136), "女");
  EXPECT_EQ(TextAt(365, 136), "200月31日");
  EXPECT_EQ(TextAt(247, 187), "5/60");
  EXPECT_EQ(role->load, 0);  // the carried weight is computed anew
  sheet->NextPage();
  EXPECT_EQ(TextAt(340, 238), "4000000000");
  EXPECT_EQ(TextAt(287, 307), "3000000000");
  EXPECT_EQ(TextAt(287, 324), "12");
  sheet->NextPage();
  EXPECT_EQ(TextAt(320, 136), "77");
  sheet->NextPage();
  const char* const expected[][2] = {{"3", "30"}, {"4", "40"}, {"5", "50"}};
  for (int32_t t = 0; t < 3; ++t) {
    EXPECT_EQ(TextAt(293, 153 + 17 * t), expected[t][0]);
    EXPECT_EQ(TextAt(335, 153 + 17 * t), expected[t][1]);
  }
}

TEST_F(MerchantSheetTest, TheStatusLineJoinsTheEntries) {
  role->conditions[1] = 1;
  role->conditions[13] = 5;
  role->conditions[14] = 3;
  Open();
  for (int32_t p = 0; p < 3; ++p) sheet->NextPage();
  EXPECT_EQ(TextAt(217, 323), "醉 中了物品毒 3 单 中毒程度");
  role->conditions = {};
  sheet->RefreshSheet();
  EXPECT_EQ(TextAt(217, 323), "");
}

// The stage makes both sheets, hidden; the character button's answer for a merchant shows and
// fills the merchant sheet only; the besieged-city maps hide it; leaving the stage frees both.
TEST_F(MerchantSheetTest, TheSkillsAnswersMakeOpenHideAndFreeTheMerchantSheet) {
  InfoForm2.Free();
  InstallSkillsAnswers();
  Reach<SkillsPort>().CreateSheetWindows();
  ASSERT_TRUE(InfoForm && InfoForm2);
  sheet = InfoForm2.get();
  EXPECT_FALSE(sheet->Visible);
  role->sex = 1;
  Reach<SkillsPort>().OpenSkillsWindow(SysWindow::kMerchantSheet);
  EXPECT_TRUE(sheet->Visible);
  EXPECT_FALSE(InfoForm->Visible);
  EXPECT_EQ(TextAt(257, 136), "男");
  Reach<SkillsPort>().HideSheetWindows();
  EXPECT_FALSE(sheet->Visible);
  Reach<SkillsPort>().FreeSheetWindows();
  EXPECT_FALSE(InfoForm2);
  EXPECT_FALSE(InfoForm);
}

// Both sheets take the mouse only where their picture is not transparent: through a hole it
// goes on to what lies behind.
class SheetMouseTest : public KitDrawTest {};

TEST_F(SheetMouseTest, ASheetTakesTheMouseOnlyOverItsPicture) {
  OpenPictures({{"inf007", 523, 458, 0x1111, Rect{0, 0, 60, 60}}});
  wb_Role1.Create();
  InfoForm.Create();
  InfoForm2.Create();
  for (Twb_Form* sheet :
       {static_cast<Twb_Form*>(InfoForm.get()), static_cast<Twb_Form*>(InfoForm2.get())}) {
    sheet->SetVisible(true);
    const struct {
      int32_t x, y;
      bool taken;
    } cases[] = {{10, 10, false}, {100, 400, true}, {600, 10, false}};
    for (const auto& c : cases) {
      MoveMouse(sheet->Left + c.x, sheet->Top + c.y);
      Handler().ClaimMouseOver(nullptr);
      sheet->Draw(Handler());
      EXPECT_EQ(Handler().MouseOverObject() == sheet, c.taken) << c.x << "," << c.y;
    }
  }
  InfoForm2.Free();
  InfoForm.Free();
  wb_Role1.Free();
}

}  // namespace
