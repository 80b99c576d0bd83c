// The special-skill point exchange: a plus button is refused without learning points or at the
// skill's maximum, else asks once through the confirmation dialog, whose OK sends the skill's
// number; the window keeps the focus and modality except while the dialog asks, and leaves
// the window manager when closed.
#include "windows/skills/exchange_point_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/add_button.h"
#include "windows/items/pets/pet_settings_dialog.h"
#include "windows/tests/list_procedure_fixture.h"
#include "world/role/own_role.h"

namespace {

using namespace std::string_literals;

class ExchangePointTest : public ListProcedureTest {
 protected:
  void SetUp() override {
    ListProcedureTest::SetUp();
    role_ = &wb_Role1.Create();
    role_->studyPoints = Ttal_ExchangePoint::kLeastLearningPoints;
    role_->uniquePoints = {0, 5, 0, 0, 0, 0};
    OpenPointExchange();
    ASSERT_TRUE(ExchangePointWindow);
  }
  Ttal_ExchangePoint& Window() { return *ExchangePointWindow; }
  // A press on plus button i, as the window manager hands it.
  void Plus(int32_t i) { Window().PlusButtons[size_t(i)]->MouseDown(kLeftButton, 0, 0); }

  Twb_Role* role_ = nullptr;
};

TEST_F(ExchangePointTest, APlusIsRefusedWithoutLearningPointsOrAtTheSkillsMaximum) {
  struct Case {
    uint16_t learning;
    uint8_t points;
    const char* notice;  // none: the dialog asks
  } const cases[] = {
      {16299, 0, "学点不足"},
      {16299, 80, "学点不足"},
      {16300, 80, "此绝技点数已达上限！"},
      {65535, 255, "此绝技点数已达上限！"},
      {16300, 79, nullptr},
  };
  for (const Case& c : cases) {
    role_->studyPoints = c.learning;
    role_->uniquePoints[2] = c.points;
    Plus(2);
    if (c.notice) {
      EXPECT_EQ(TakeNotices(), std::vector<std::string>{c.notice}) << c.learning;
      EXPECT_FALSE(PetSettingsDialog) << c.learning;
    } else {
      EXPECT_TRUE(TakeNotices().empty());
      ASSERT_TRUE(PetSettingsDialog);
      EXPECT_EQ(PetSettingsDialog->LineText(0), "确定增加「抗混乱」属性的点数？");
    }
  }
  PetSettingsDialog->Confirm();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\x31\x1E\x02"s});
}

TEST_F(ExchangePointTest, ASecondPlusWhileTheDialogAsksDoesNothing) {
  Plus(1);
  ASSERT_TRUE(PetSettingsDialog);
  Ttal_OkCancelForm* dialog = PetSettingsDialog.get();
  Plus(4);
  EXPECT_EQ(PetSettingsDialog.get(), dialog);
  EXPECT_EQ(dialog->DialogValue, 1);
  EXPECT_TRUE(TakeNotices().empty());
  dialog->Confirm();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\x31\x1E\x01"s});
}

TEST_F(ExchangePointTest, ItIsDrawnFocusedAndModalExceptWhileTheDialogAsks) {
  EXPECT_FALSE(Window().Visible) << "registered, not yet drawn";
  Frame();
  EXPECT_TRUE(Window().Visible);
  EXPECT_EQ(MenuHandler->Focus, &Window());
  EXPECT_EQ(MenuHandler->Modal, &Window());
  EXPECT_TRUE(Window().ScrollBar->Visible) << "shown with the window";
  Plus(3);
  Frame();
  EXPECT_EQ(MenuHandler->Modal, PetSettingsDialog.get());
  PetSettingsDialog->Close();
  MenuHandler->Tick();
  Frame();
  EXPECT_EQ(MenuHandler->Modal, &Window());
}

TEST_F(ExchangePointTest, ClosingLeavesTheWindowManagerAndOpensAfreshNextTime) {
  Frame();
  Ttal_ExchangePoint* first = &Window();
  OpenPointExchange();
  EXPECT_EQ(ExchangePointWindow.get(), first) << "one at a time";
  Window().CloseClicked();
  EXPECT_FALSE(ExchangePointWindow);
  EXPECT_FALSE(MenuHandler->IsRegistered(first));
  EXPECT_EQ(MenuHandler->Modal, nullptr);
  MenuHandler->Tick();
  OpenPointExchange();
  ASSERT_TRUE(ExchangePointWindow);
  EXPECT_TRUE(MenuHandler->IsRegistered(ExchangePointWindow.get()));
}

}  // namespace
