// The inner-force windows: the cost of a use, the rows of the arts the role has, a press that
// hits no row, the 易筋经 need by level, and setting the share of inner power.
#include "windows/skills/inner_force.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "windows/tests/list_procedure_fixture.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"

namespace {

using namespace std::string_literals;

class InnerForceTest : public ListProcedureTest {
 protected:
  void SetUp() override {
    ListProcedureTest::SetUp();
    role = &wb_Role1.Create();
    ManManager.Create(4000).AddOwnMan();
    role->innerShare = 50, role->innerForceMax = 600;
    role->martialSlots[Twb_Role::kInnerArtSlot] = 1002;
  }
  TVorn_UseForce& Open() {
    OpenUseForce();
    return *UseForceForm;
  }
  std::vector<std::string> SentHeads(size_t bytes) {
    std::vector<std::string> heads;
    for (const std::string& r : TakeSent()) heads.push_back(r.substr(0, bytes));
    return heads;
  }
  Twb_Role* role = nullptr;
};

TEST(InnerForceRules, CostAndTendonNeed) {
  EXPECT_EQ(InnerForceCost(50, 600), 100);
  EXPECT_EQ(InnerForceCost(100, 299), 99);
  for (auto [level, need] : {std::pair{49, 0},
                             {50, 60},
                             {59, 60},
                             {60, 50},
                             {75, 40},
                             {89, 30},
                             {99, 20},
                             {100, 10},
                             {101, 0}})
    EXPECT_EQ(TendonChangeNeed(level), need) << level;
  EXPECT_STREQ(ShareName(30), "三成功力");
  EXPECT_STREQ(ShareName(35), "");
}

TEST_F(InnerForceTest, HealingAnInnerWoundNeedsTheShareOfTheBase) {
  role->innerForce = 99;
  Open().Choose(3);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"内力不足"});
  EXPECT_FALSE(UseForceForm) << "a refusal closes the window";
  role->innerForce = 100;
  Open().Choose(3);
  EXPECT_EQ(SentHeads(2), std::vector<std::string>{"\x62\x06"s});
}

TEST_F(InnerForceTest, TheTendonRowFollowsTheArtsLevel) {
  role->skills[0] = {0, 49, 0, 1002};
  role->skillCount = 1;
  EXPECT_EQ(Open().tendonRow, TVorn_UseForce::kAbsent);
  UseForceForm->Close();
  role->skills[0].level = 101;
  role->innerForce = 0;
  TVorn_UseForce& window = Open();
  ASSERT_EQ(window.tendonRow, 8);
  window.Choose(8);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"使用易筋经治疗气血失调"});
  EXPECT_EQ(SentHeads(2), std::vector<std::string>{"\x62\x0B"s});
  role->skills[0].level = 100;
  role->innerForce = 9;
  Open().Choose(8);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"内力需要 10 以上"});
}

TEST_F(InnerForceTest, APressBetweenRowsKeepsTheWindowOpenAndModal) {
  TVorn_UseForce& window = Open();
  const int32_t y = window.Top + 80 + 17;  // below row 0's 16 pixels, above row 1
  window.MouseDown(0, window.Left + 150, y);
  ASSERT_TRUE(UseForceForm);
  EXPECT_EQ(MenuHandler->Modal, UseForceForm.get());
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(InnerForceTest, AChangedShareIsSentToldAndStored) {
  OpenInnerPower();
  Twb_InpowerForm& form = *InpowerForm;
  EXPECT_EQ(form.selected, 50) << "loaded from the role";
  form.MouseDown(0, form.Left + 20, form.Top + 65);  // share 3
  form.Apply();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\x53\x1E"s});
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"设定内力为三成功力"});
  EXPECT_EQ(role->innerShare, 30);
  form.Apply();
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_TRUE(TakeNotices().empty());
}

}  // namespace
