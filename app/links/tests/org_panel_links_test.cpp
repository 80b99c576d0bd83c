// The shell's answers to the organisation commands of the panel: the member input for a rank or
// a title, the expel window, the rules window that keeps the rules command quiet, and the
// wedding invitations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/links/game_links.h"
#include "base/globals.h"
#include "features/society/expel_gang.h"
#include "features/society/org_rank_input.h"
#include "features/society/org_rule_form.h"
#include "features/society/weddings/send_invitation.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/queued_requests.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_edit.h"
#include "ui/wb_menu.h"

namespace {

class OrgPanelLinksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallGameLinks();
    MenuHandler.Create();
    Commute.Create();
    MsgSender.Create();
  }
  void TearDown() override { FreeAllGlobals(); }
};

// Argument 2 asks for a rank, whose OK goes out as a rank request; 1 asks for a title, which
// for a player not in view sends nothing.
TEST_F(OrgPanelLinksTest, TheRankNamesWindowAsksForARankOrATitle) {
  const struct {
    int32_t arg;
    const char* second;
    std::vector<std::string> sent;
  } cases[] = {{2, "3", {std::string{72, 0, 0, 0, 0, 3} + "Ghost"}}, {1, "boss", {}}};
  for (const auto& c : cases) {
    Reach<ShellPort>().OpenPanelWindow(PanelWindow::kRankNames, c.arg);
    ASSERT_TRUE(OrgRankForm);
    EXPECT_EQ(OrgRankForm->Mode, c.arg);
    EXPECT_EQ(MenuHandler->Modal, OrgRankForm.get());
    OrgRankForm->NameEditor->SetText("Ghost");
    OrgRankForm->SecondEditor->SetText(c.second);
    OrgRankForm->Confirm();
    EXPECT_EQ(TakeRawQueuedRequests(), c.sent) << c.arg;
  }
}

TEST_F(OrgPanelLinksTest, TheExpelWindowOpensAndTheRulesWindowIsSeen) {
  Reach<ShellPort>().OpenPanelWindow(PanelWindow::kExpelMembers, 0);
  ASSERT_TRUE(ExpelGang);
  EXPECT_EQ(MenuHandler->Modal, ExpelGang.get());
  EXPECT_FALSE(Reach<ShellPort>().World().ruleWindowOpen);
  Twb_OrgRuleForm::Open("", nullptr);
  EXPECT_TRUE(Reach<ShellPort>().World().ruleWindowOpen);
}

TEST_F(OrgPanelLinksTest, TheInvitationCommandOpensTheInvitationWindow) {
  Reach<ShellPort>().OpenPanelWindow(PanelWindow::kInvitation, 0);
  ASSERT_TRUE(SendInvitationForm);
  EXPECT_EQ(MenuHandler->Modal, SendInvitationForm.get());
}

}  // namespace
