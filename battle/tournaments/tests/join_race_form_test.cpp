// The contest sign-up result: the account and password shown as received in one modal window
// that later sign-ups reuse, and OK closing it.
#include "battle/tournaments/join_race_form.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/tournaments/tests/contest_choice_fixture.h"
#include "ui/kit_clock.h"
#include "ui/wb_button.h"
#include "ui/wb_label.h"

namespace {

// Sends sign-up results through the war port and checks the labels, the focus and the modal state
// of the window they open. The window is created by the first result and refilled by later ones,
// and closing only hides it, so its pointer stays valid across sign-ups.
class JoinRaceFormTest : public ContestChoiceTest {};

TEST_F(JoinRaceFormTest, TheLabelsTakeAllTenBytesAndASecondSignUpReusesTheWindow) {
  // The explicit length keeps the two trailing zero bytes, which a plain literal would lose; the
  // caption must equal all ten bytes.
  const std::string account("abcdefgh\0\0", 10), password("pass567890");
  Reach<WarPort>().ShowAccount(account, password);
  ASSERT_TRUE(JoinRaceForm);
  Twb_JoinRaceForm* first = JoinRaceForm.get();
  EXPECT_TRUE(Handler().IsRegistered(first));
  EXPECT_EQ(first->AccountLabel->Caption, account);
  EXPECT_EQ(first->PasswordLabel->Caption, password);
  EXPECT_EQ(Handler().Modal, first);
  TickAndFrame();
  EXPECT_TRUE(first->Visible);
  EXPECT_EQ(Handler().Focus, first);
  EXPECT_TRUE(ShowsText("比赛帐号 ", 0x0841, 300 + 20, 200 + 62));
  EXPECT_TRUE(ShowsText("比赛密码 ", 0x0841, 300 + 20, 200 + 84));
  Reach<WarPort>().ShowAccount("second0001", "second0002");
  EXPECT_EQ(JoinRaceForm.get(), first);
  EXPECT_EQ(first->AccountLabel->Caption, "second0001");
  EXPECT_EQ(first->PasswordLabel->Caption, "second0002");
}

TEST_F(JoinRaceFormTest, OkHidesTheWindowAndEndsItsModality) {
  Reach<WarPort>().ShowAccount("account001", "password02");
  TickAndFrame();
  Click(300 + 64 + 10, 200 + 100 + 10);
  // Moves the clock just past the 250 ms a closing button takes, so the window is hidden when the
  // checks run.
  MainLoopClock += 251;
  TickAndFrame();
  Handler().Tick();
  EXPECT_FALSE(JoinRaceForm->Visible);
  EXPECT_EQ(Handler().Modal, nullptr);
  EXPECT_EQ(Handler().Focus, nullptr);
  EXPECT_TRUE(JoinRaceForm) << "kept for the next sign-up";
}

}  // namespace
