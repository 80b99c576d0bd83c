// The quiz challenge's windows: the quiz window's answer, leave and close, the score query's
// one request and its menu, and the exchange window's count that never passes the points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/events/challenge_quiz.h"
#include "features/events/quiz_exchange_form.h"
#include "features/events/quiz_score_form.h"
#include "ui/form_drop.h"
#include "ui/wb_button.h"
#include "ui/wb_edit.h"
#include "windows/tests/list_procedure_fixture.h"
#include "world/role/own_role.h"

namespace {

using namespace std::string_literals;
using Strings = std::vector<std::string>;

// Mouse helpers add the window's Left and Top because MouseDown takes screen coordinates. Exchange
// fixes the tier and the points, so each count's cost can be worked out by hand.
class QuizChallengeTest : public ListProcedureTest {
 protected:
  Ttal_QA_Exchange& Exchange(int32_t points, uint8_t tier) {
    Ttal_QA_Exchange& window = RegisteredForm(QuizExchangeForm);
    window.SetScores(12, points);
    window.Selected = tier;
    return window;
  }
  static void SpinUp(Ttal_QA_Exchange& w) { w.MouseDown(0, w.Left + 175, w.Top + 365); }
  static void SpinDown(Ttal_QA_Exchange& w) { w.MouseDown(0, w.Left + 175, w.Top + 377); }
};

TEST_F(QuizChallengeTest, SpinUpStopsAtThePointsAndTheLineShowsTheRest) {
  Ttal_QA_Exchange& w = Exchange(450, 1);
  SpinUp(w);
  Frame();
  EXPECT_EQ(w.Count, 1);
  // Tier 1 costs 300 points, so one piece leaves 450 - 300 = 150. A second would need 600, and the
  // press must change neither the count nor the text.
  EXPECT_EQ(w.Points - w.Total, 150);
  SpinUp(w);
  Frame();
  EXPECT_EQ(w.Count, 1) << "600 would pass 450 points";
  EXPECT_EQ(w.CountEditor->RawText, "1");
  SpinDown(w);
  // The first press down takes 1 to 0; this one finds 0 already and must not go below it.
  SpinDown(w);
  EXPECT_EQ(w.Count, 0);
}

TEST_F(QuizChallengeTest, TypedCountsAreCheckedEveryFrame) {
  const struct {
    std::string typed, shown;
    // With 1200 points at 300 each, 4 costs exactly 1200 and stays, while 5 costs 1500 and is
    // reset to 0. Empty text is left empty and counts as 0, so a player can clear the field, and
    // leading zeros survive in the text.
    uint16_t count;
  } cases[] = {{"12a", "0", 0}, {"4", "4", 4}, {"5", "0", 0}, {"", "", 0}, {"0003", "0003", 3}};
  for (const auto& c : cases) {
    Ttal_QA_Exchange& w = Exchange(1200, 1);
    w.CountEditor->SetText(c.typed);
    Frame();
    EXPECT_EQ(w.CountEditor->RawText, c.shown) << c.typed;
    EXPECT_EQ(w.Count, c.count) << c.typed;
    // Closing and then ticking lets the next case start from a new window instead of one with the
    // last text.
    w.CloseForm();
    MenuHandler->Tick();
  }
}

TEST_F(QuizChallengeTest, ConfirmSendsTheTierCostAndCountOrRefuses) {
  Ttal_QA_Exchange& w = Exchange(450, 1);
  w.Confirm();
  EXPECT_EQ(TakeNotices(), Strings{"未选择需兑换的数量！"});
  EXPECT_TRUE(Sent().empty());
  SpinUp(w);
  w.Confirm();
  // After the two leading bytes come the cost and the count, low byte first: 2C 01 is 0x012C =
  // 300, and 01 00 is 1. The s suffix keeps the final zero byte in the string.
  EXPECT_EQ(TakeSent(), Strings{"\x31\x0B\x2C\x01\x01\x00"s});
  EXPECT_FALSE(QuizExchangeForm);
}

TEST_F(QuizChallengeTest, TierRadiosSitInRowsOfSix) {
  Ttal_QA_Exchange& w = Exchange(0, 0);
  const struct {
    int32_t x, y;
    // The tier is row * 6 + column, with columns 75 apart and rows 20 apart: (30 + 150, 80) is row
    // 2, column 2, so 14. The last case misses by one pixel on the left and must keep that 14, so
    // the order of the cases matters.
    uint8_t tier;
  } cases[] = {{30, 40, 0}, {40 + 75 * 5, 48, 5}, {30, 60, 6}, {30 + 75 * 2, 80, 14}, {29, 80, 14}};
  for (const auto& c : cases) {
    w.MouseDown(0, w.Left + c.x, w.Top + c.y);
    EXPECT_EQ(w.Selected, c.tier) << c.x << "," << c.y;
  }
}

TEST_F(QuizChallengeTest, TheScoreQueryAsksOnceAndItsMenuLeadsOn) {
  OpenQuizScoreForm();
  OpenQuizScoreForm();
  ASSERT_TRUE(QuizScoreForm);
  EXPECT_EQ(TakeSent(), Strings{"\x31\x0A"s});
  Ttal_Inquire_QA& q = *QuizScoreForm;
  EXPECT_EQ(MenuHandler->Modal, &q);
  Frame();
  EXPECT_TRUE(Sent().empty()) << "no request while drawn";
  q.Correct = 7;
  q.Points = 900;
  q.MouseDown(0, q.Left + 20, q.Top + 50);
  EXPECT_TRUE(q.ShowingScores);
  q.MouseDown(0, q.Left + 20, q.Top + 75);
  EXPECT_FALSE(QuizExchangeForm) << "the scores view takes no menu press";
  q.ShowingScores = false;
  q.MouseDown(0, q.Left + 20, q.Top + 75);
  ASSERT_TRUE(QuizExchangeForm);
  // The exchange window gets its totals from the score window before that one closes, without
  // another request.
  EXPECT_EQ(QuizExchangeForm->Points, 900);
  EXPECT_EQ(QuizExchangeForm->Correct, 7);
  EXPECT_FALSE(QuizScoreForm);
}

TEST_F(QuizChallengeTest, TheQuizWindowAnswersHidesLeavesAndCloses) {
  Ttal_StitchQA& quiz = RegisteredForm(ChallengeQuiz);
  MenuHandler->SetFocus(quiz.OkButton);
  quiz.Confirm();
  // The last byte is the chosen box counted from 1, or 11 (0x0B) when none is chosen. The click
  // below lands at 150 + 105 = 255, in box index 3, and sends 4.
  EXPECT_EQ(TakeSent(), Strings{"\x31\x09\x0B"s});
  EXPECT_TRUE(ChallengeQuiz) << "kept for the next question";
  EXPECT_FALSE(quiz.Visible) << "hidden until the next question";
  EXPECT_NE(MenuHandler->Modal, &quiz);
  MenuHandler->SetFocus(quiz.OkButton);
  quiz.MouseDown(0, quiz.Left + 40, quiz.Top + 150 + 35 * 3);
  quiz.Confirm();
  EXPECT_EQ(TakeSent(), Strings{"\x31\x09\x04"s});
  quiz.GiveUpButton->OnClick();
  EXPECT_EQ(TakeNotices(), Strings{"「智力大挑战活动尚未结束」"});
  // Once Finished is set, Confirm only closes the window; before that it sends an answer and keeps
  // the window.
  quiz.Finished = 1;
  quiz.Confirm();
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(ChallengeQuiz);
}

TEST_F(QuizChallengeTest, LeavingSendsClearsTheFlagAndCloses) {
  // The role has to exist first, since leaving resets a flag in it.
  Twb_Role& role = wb_Role1.Create();
  role.itemUse.quizFlag = 1;
  Ttal_StitchQA& quiz = RegisteredForm(ChallengeQuiz);
  quiz.CloseButton->OnClick();
  EXPECT_EQ(TakeSent(), Strings{"\x31\x20"s});
  EXPECT_EQ(TakeNotices(), Strings{"结束「智力大挑战活动」"});
  EXPECT_EQ(role.itemUse.quizFlag, 0);
  EXPECT_FALSE(ChallengeQuiz);
}

}  // namespace
