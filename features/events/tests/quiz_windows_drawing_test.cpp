// What the quiz windows draw: the timed quiz's numbered question, its answers and countdown and
// the chosen box; the challenge window's question, its leaving warning near the close button
// and its boxes until the results; the score query's lines.
#include <gtest/gtest.h>

#include <string>

#include "base/now_time.h"
#include "features/events/challenge_quiz.h"
#include "features/events/quiz_exchange_form.h"
#include "features/events/quiz_score_form.h"
#include "features/events/stitch_quiz.h"
#include "gfx/back_surface.h"
#include "gfx/wb_tpu_chin.h"
#include "ui/form_drop.h"
#include "ui/tests/kit_fixture.h"
#include "ui/wb_button.h"
#include "ui/wb_edit.h"

namespace {

// Each kind of picture gets its own flat colour, so one pixel tells which was drawn there. The ink
// must not be 0, because ShowsLarge takes 0 for an untouched pixel.
constexpr uint16_t kQuizBody = 0x4208, kQuizBox = 0x07E0, kQuizChosenBox = 0x001F,
                   kQuizInk = 0x0841;
// The last step is 38 while the others are 35, so the tops are listed rather than computed. The
// boxes themselves keep an even step of 35.
constexpr int32_t kQuizAnswerTop[] = {150, 185, 220, 258};

// Draws whole frames with flat pictures in place of the real art, then checks single pixels,
// colour counts in a rectangle, or text. Show must follow every change of state or mouse position,
// as the checks read what the last frame left on the screen.
class QuizWindowsDrawingTest : public KitDrawTest {
 protected:
  void SetUp() override {
    KitDrawTest::SetUp();
    OpenPictures({{"ash006", 500, 400, kQuizBody},
                  {"ash002", 254, 240, kQuizBody},
                  {"ash009", 30, 25, kQuizBox},
                  {"ash010", 30, 25, kQuizChosenBox},
                  {"clrball3", 500, 399, kQuizBody}});
  }
  void Show() {
    Handler().Tick();
    // Clearing first keeps pixels of an earlier frame from passing as new ones, which matters for
    // the checks that a text is gone.
    BackSurface->Fill(Rect{0, 0, 800, 600}, 0);
    Frame();
  }
  // Every pixel of the text in the large font, drawn at (x, y) of the window, is on the screen.
  bool ShowsLarge(const Twb_Form& w, const std::string& text, int32_t x, int32_t y,
                  int32_t lineHeight, uint16_t colour = kQuizInk, int32_t width = 476,
                  uint8_t style = 0) const {
    // The text is drawn once more on an empty surface of its own, at the same place and with the
    // same settings, to learn which pixels it should light.
    auto expected = Blank(0);
    TextRenderer->DrawTextLarge(w.Left + x, w.Top + y, style, colour, 0, width, lineHeight, text,
                                *expected, 1);
    const platform::LockedPixels p = expected->Lock();
    int32_t lit = 0, differing = 0;
    for (int32_t py = 0; py < 600; ++py) {
      // Rows are found by bytes through the pitch, which may be larger than 800 pixels of two
      // bytes.
      const auto* row = reinterpret_cast<const uint16_t*>(
          reinterpret_cast<const uint8_t*>(p.pixels) + py * p.pitch);
      for (int32_t px = 0; px < 800; ++px) {
        // Only pixels the text lights are compared, so the background behind it may be anything.
        if (row[px] == 0) continue;
        ++lit;
        differing += Pixel(px, py) != row[px];
      }
    }
    expected->Unlock();
    // Without the test for lit pixels, a text that draws nothing would count as shown.
    return lit > 0 && differing == 0;
  }
  // The colour at the middle of answer box i.
  uint16_t BoxColour(const Twb_Form& w, int32_t i) const {
    // The box pictures are 30 by 25, so +15 and +12 reach the middle. For box 2 that is y = 155 +
    // 70 + 12 = 237.
    return Pixel(w.Left + 38 + 15, w.Top + 155 + 35 * i + 12);
  }
};

TEST_F(QuizWindowsDrawingTest, TheTimedQuizNumbersItsQuestionAndCountsDown) {
  TVorn_StitchQA& quiz = RegisteredForm(StitchQA);
  // The fields are set directly, so no question file is needed. With one question answered, the
  // second record is on show and carries the number 2.
  quiz.Type = 1;
  quiz.Questions = {{"Q1", {"a", "b", "c", "d"}}, {"Which?", {"East", "West", "North", "South"}}};
  quiz.Positions = {1, 2};
  quiz.Answered = 1;
  quiz.Selected = 2;
  quiz.SecondsLeft = 12;
  // Starting the clock at the present time keeps the first frame from taking a second off the 12.
  quiz.LastTick = wb_NowTime;
  Handler().SetFocus(quiz.OkButton);  // as the quiz's start shows it
  Show();
  // The last box ends at 155 + 105 + 25 = 285, so this point shows bare background.
  EXPECT_EQ(Pixel(quiz.Left + 250, quiz.Top + 300), kQuizBody);
  EXPECT_TRUE(ShowsLarge(quiz, "2.Which?", 25, 40, 32)) << "numbered by the answered count";
  const char* answers[] = {"East", "West", "North", "South"};
  for (int32_t i = 0; i < 4; ++i) {
    EXPECT_TRUE(ShowsLarge(quiz, answers[i], 76, kQuizAnswerTop[i], 18)) << answers[i];
    EXPECT_EQ(BoxColour(quiz, i), i == 2 ? kQuizChosenBox : kQuizBox) << "box " << i;
  }
  EXPECT_TRUE(ShowsText("12", 0xF800, quiz.Left + 430, quiz.Top + 20, 0, 348));
  // Just over 1000 ms, enough for one step of the countdown and no more.
  wb_NowTime += 1001;
  Show();
  EXPECT_TRUE(ShowsText("11", 0xF800, quiz.Left + 430, quiz.Top + 20, 0, 348));
  EXPECT_FALSE(ShowsText("12", 0xF800, quiz.Left + 430, quiz.Top + 20, 0, 348));
}

TEST_F(QuizWindowsDrawingTest, TheChallengeWarnsNearItsCloseButtonAndDropsTheBoxesWhenFinished) {
  Ttal_StitchQA& quiz = RegisteredForm(ChallengeQuiz);
  quiz.Record = {"Capital?", {"One", "Two", "Three", "Four"}};
  quiz.Selected = 0;
  Handler().SetFocus(quiz.OkButton);  // as the question's message shows it
  const std::string warning = "若点选 「 X 」,即视同放弃比赛！";
  // The focus is moved away on purpose, so that the frame has to bring it back to OK.
  Handler().SetFocus(quiz.CloseButton);
  MoveMouse(10, 10);
  Show();
  EXPECT_TRUE(quiz.OkButton->Focused) << "every frame gives OK the focus";
  EXPECT_EQ(Handler().Modal, &quiz) << "and keeps the window modal";
  EXPECT_TRUE(ShowsLarge(quiz, "Capital?", 25, 40, 32));
  const char* answers[] = {"One", "Two", "Three", "Four"};
  for (int32_t i = 0; i < 4; ++i) {
    EXPECT_TRUE(ShowsLarge(quiz, answers[i], 76, kQuizAnswerTop[i], 18)) << answers[i];
    EXPECT_EQ(BoxColour(quiz, i), i == 0 ? kQuizChosenBox : kQuizBox) << "box " << i;
  }
  EXPECT_FALSE(ShowsText(warning, 0xFFFF, quiz.Left + 360, quiz.Top + 33, 0, 250));
  // The points sit on both sides of each edge: the warning shows for x from 370 to 569 and y from
  // -30 to 79, relative to the window. The area therefore reaches above the window's top edge.
  const struct {
    int32_t x, y;
    bool warned;
  } points[] = {{375, 10, true},  {569, 79, true},  {370, -30, true}, {369, 10, false},
                {375, 80, false}, {570, 10, false}, {375, -31, false}};
  for (const auto& p : points) {
    MoveMouse(quiz.Left + p.x, quiz.Top + p.y);
    Show();
    EXPECT_EQ(ShowsText(warning, 0xFFFF, quiz.Left + 360, quiz.Top + 33, 0, 250), p.warned)
        << p.x << "," << p.y;
    EXPECT_EQ(Count(quiz.Left, quiz.Top, Rect{360, 33, 610, 51}, 0xF800) > 0, p.warned)
        << "the red box";
  }
  quiz.Finished = 1;
  Show();
  // With the boxes gone, their middles show the background picture's colour.
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(BoxColour(quiz, i), kQuizBody) << "no box " << i;
}

TEST_F(QuizWindowsDrawingTest, TheScoreQueryShowsItsMenuThenTheTotals) {
  OpenQuizScoreForm();
  Ttal_Inquire_QA& q = *QuizScoreForm;
  q.Correct = 7;
  q.Points = 900;
  // This point lies on the second menu line, drawn from y 70, so that line turns blue while the
  // first keeps its dark ink.
  MoveMouse(q.Left + 20, q.Top + 75);
  Show();
  EXPECT_TRUE(ShowsText("积分查询及奖品兑换", 0x001F, q.Left + 55, q.Top + 20, 0, 216));
  EXPECT_TRUE(ShowsText(Ttal_Inquire_QA::kMenuLines[0], 0x0841, q.Left + 18, q.Top + 45, 0, 400));
  EXPECT_TRUE(ShowsText(Ttal_Inquire_QA::kMenuLines[1], 0x001F, q.Left + 18, q.Top + 70, 0, 400))
      << "the line under the mouse";
  q.ShowingScores = true;
  Show();
  EXPECT_TRUE(ShowsText("目前累计答对题数：7题", 0x001F, q.Left + 18, q.Top + 45, 0, 400));
  EXPECT_TRUE(ShowsText("目前累计积分：900分", 0x001F, q.Left + 18, q.Top + 70, 0, 400));
  EXPECT_GT(Count(q.Left, q.Top, Rect{18, 45, 100, 60}, 0x07E0), 0) << "on a green box";
}

TEST_F(QuizWindowsDrawingTest, TheExchangeShowsItsTitleAndWhatIsLeftAfterTheExchange) {
  Ttal_QA_Exchange& w = RegisteredForm(QuizExchangeForm);
  w.SetScores(3, 450);
  w.Selected = 1;
  // The count is only typed here; the frame has to read it before the rest, 450 - 1 * 300 = 150,
  // can be drawn.
  w.CountEditor->SetText("1");
  Show();
  EXPECT_TRUE(ShowsLarge(w, "积分兑换选单", 180, 12, 30, 0xFC00, 250, 1));
  EXPECT_TRUE(ShowsText("目前累计积分：450  兑换后剩余：150", 0x001F, w.Left + 30, w.Top + 340, 0,
                        350));
  EXPECT_GT(Count(w.Left, w.Top, Rect{30, 340, 120, 356}, 0x07E0), 0) << "on a green box";
  EXPECT_TRUE(ShowsText("300", 0xFFFF, w.Left + 30, w.Top + 360, 0, 200)) << "the tier's cost";
  EXPECT_TRUE(ShowsText("份", 0x001F, w.Left + 145, w.Top + 360, 0, 200));
}

}  // namespace
