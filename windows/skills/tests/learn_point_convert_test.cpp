// The learning-point conversion question and the castration warning page.
#include "windows/skills/learn_point_convert.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/bytes.h"
#include "ui/ports/shell_port.h"
#include "windows/skills/castrate_info.h"
#include "windows/tests/list_procedure_fixture.h"
#include "world/role/own_role.h"

namespace {

// Drives the learning-point conversion and the castration warning as a player would, and reads the
// outcome from the notices, the question box and the bytes sent. The one bag item the role holds
// decides whether the conversion is asked at all. The shell here only records which window it was
// told to open, so the last test can check what confirming the warning leads to.
struct PasswordShell : ShellPort {
  void OpenPanelWindow(PanelWindow window, int32_t arg) override {
    opened.push_back({window, arg});
  }
  std::vector<std::pair<PanelWindow, int32_t>> opened;
};

class LearnPointTest : public ListProcedureTest {
 protected:
  void SetUp() override {
    ListProcedureTest::SetUp();
    role_ = &wb_Role1.Create();
    // The unique_ptr gives the recorder away, so shell_ only borrows it and must not delete it.
    shell_ = &LayerAnswer<ShellPort>(std::make_unique<PasswordShell>());
  }
  // Overwrites the first slot and sets the length to one, so a second call replaces the item.
  void Hold(uint16_t item) {
    role_->bags[3][0].id = item;
    role_->bagLen[3] = 1;
  }
  Twb_Role* role_ = nullptr;
  PasswordShell* shell_ = nullptr;
};

TEST_F(LearnPointTest, WithoutAConversionItemNothingIsAsked) {
  Hold(58000);
  OpenLearnPointConversion();
  ReleaseLearnPointHolder();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"未持有该道具"});
  EXPECT_EQ(Question(), "");
}

// The answer comes after the holder has been freed.
TEST_F(LearnPointTest, YesSendsTheConversionAndNoSendsNothing) {
  for (bool yes : {true, false}) {
    Hold(63524);
    OpenLearnPointConversion();
    EXPECT_EQ(LearnPointHolder->counts[2], 1);
    ReleaseLearnPointHolder();
    EXPECT_EQ(Question(), "确定要转换?");
    yes ? OKCancelForm->Confirm() : OKCancelForm->Cancel();
    EXPECT_EQ(TakeSent().size(), yes ? 1u : 0u);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{yes ? "开始转换" : "取消转换"});
  }
  Hold(63524);
  OpenLearnPointConversion();
  OKCancelForm->Confirm();
  // The loop above only counts packets; this checks the bytes, 165 and then 1.
  EXPECT_EQ(TakeSent(), std::vector<std::string>{Bytes().U8(165).U8(1).str()});
}

TEST_F(LearnPointTest, TheWarningLeadsToThePasswordWindowOfCastration) {
  OpenCastrateInfo();
  EXPECT_EQ(MenuHandler->Modal, CastrateInfoWindow.get());
  CastrateInfoWindow->ConfirmClicked();
  EXPECT_EQ(shell_->opened,
            (std::vector<std::pair<PanelWindow, int32_t>>{{PanelWindow::kSelfCastration, 4}}));
  EXPECT_FALSE(CastrateInfoWindow);
  OpenCastrateInfo();
  CastrateInfoWindow->CloseForm();
  EXPECT_FALSE(CastrateInfoWindow);
  // Still the one request from the confirmed page: closing asks the shell for nothing.
  EXPECT_EQ(shell_->opened.size(), 1u);
}

}  // namespace
