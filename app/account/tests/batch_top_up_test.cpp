/*
 * Tests the batch top-up: parsing typed card lines, sending one card per answer, and stopping. The
 * model is driven without a real main loop: Run moves the fake clock and calls Step, SentCards
 * reads what went out, and AddResult followed by SetState(kRunning) stands in for a server answer.
 * Without that pair the model stays waiting and sends no further card.
 */
#include "app/account/batch_top_up.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/account/batch_top_up_form.h"
#include "app/tests/account_fixture.h"
#include "platform/keys.h"
#include "tests/support/bytes.h"
#include "ui/general_memo.h"

namespace {

class BatchTopUpTest : public AccountTest {
 protected:
  void SetUp() override {
    AccountTest::SetUp();
    batch = &BatchTopUp.Create();
  }
  // Ticks of the main loop for `ms` milliseconds.
  void Run(int ms) {
    // Time moves in ticks of 20 ms, so Run(280) makes 14 steps and the following Run(20) reaches
    // 300 ms.
    for (int t = 0; t < ms; t += 20) {
      clock.Advance(20);
      batch->Step();
    }
  }
  std::vector<std::string> SentCards() {
    std::vector<std::string> cards;
    // Byte 0 is the message number 120, byte 1 the length of the card number, and the number
    // itself starts at byte 3. Reading takes the messages away, so a second call shows just what
    // was sent since.
    for (const std::string& message : TakeSent()) {
      EXPECT_EQ(uint8_t(message[0]), 120);
      EXPECT_EQ(uint8_t(message.back()), 1);
      cards.push_back(message.substr(3, uint8_t(message[1])));
    }
    return cards;
  }

  // Borrowed from the BatchTopUp global, which owns the model.
  TForm4* batch = nullptr;
};

TEST_F(BatchTopUpTest, ThreeCardsAreSentOneAnswerAtATime) {
  batch->Memo1 = {"1000000001 pass000001", "1000000002 pass000002", "1000000003 pass000003"};
  batch->Button1Click();
  EXPECT_FALSE(batch->Button1Enabled);
  EXPECT_EQ(batch->Button1Caption, "正在冲卡");
  Run(280);
  EXPECT_TRUE(SentCards().empty());  // the first step waits 300 ms too
  Run(20);
  EXPECT_EQ(SentCards(), std::vector<std::string>{"1000000001"});
  Run(1000);
  EXPECT_TRUE(SentCards().empty());  // waiting for the answer
  ASSERT_TRUE(batch->IsWaiting());
  batch->AddResult("1000000001", 0);
  batch->SetState(TForm4::kRunning);
  Run(300);
  EXPECT_EQ(SentCards(), std::vector<std::string>{"1000000002"});
  batch->AddResult("1000000002", 3);
  batch->SetState(TForm4::kRunning);
  Run(300);
  // Result 9 has no text of its own, so the line expected below ends right after the blank behind
  // the number.
  batch->AddResult("1000000003", 9);
  batch->SetState(TForm4::kRunning);
  Run(300);
  EXPECT_EQ(batch->Memo2,
            (std::vector<std::string>{"冲卡开始", "1000000001 成功", "1000000002 卡已使用过",
                                      "1000000003 ", "冲卡完毕！"}));
  // The closing line appears in one step and the button comes back in a later one, hence the extra
  // tick.
  Run(20);
  EXPECT_TRUE(batch->Button1Enabled);
  EXPECT_EQ(batch->Button1Caption, "冲卡");
}

TEST_F(BatchTopUpTest, BadAndRepeatedLinesAreLeftOut) {
  batch->Memo1 = {"1000000001 aaaaaaaaaa", "1000000001 bbbbbbbbbb", "1000000002",
                  "100000000 cccccccccc", "1000000003 dddddddddd"};
  batch->Button1Click();
  ASSERT_EQ(batch->Cards.size(), 2u);
  EXPECT_EQ(batch->Cards[0].password, "aaaaaaaaaa");
  EXPECT_EQ(batch->Cards[1].number, "1000000003");
}

TEST_F(BatchTopUpTest, AtMostFiftyCardsAreTakenAndThePlayerIsTold) {
  for (int k = 0; k < 60; ++k)
    batch->Memo1.push_back(std::to_string(2000000000 + k) + " pppppppppp");
  batch->Button1Click();
  EXPECT_EQ(batch->Cards.size(), 50u);
  // Numbers count up from 2000000000, so the fiftieth card ends in 49 and the later ten are
  // dropped.
  EXPECT_EQ(batch->Cards.back().number, "2000000049");
  // A start within the limit writes one line; the second one here tells of the limit.
  EXPECT_EQ(batch->Memo2.size(), 2u);
}

TEST_F(BatchTopUpTest, AnEmptyInputStartsNothing) {
  batch->Button1Click();
  EXPECT_EQ(batch->Memo2, std::vector<std::string>{"无卡号信息"});
  EXPECT_TRUE(batch->Button1Enabled);
  EXPECT_EQ(batch->State, TForm4::kIdle);
}

TEST_F(BatchTopUpTest, TooFastSendsTheSameCardAgain) {
  batch->Memo1 = {"1000000001 pass000001", "1000000002 pass000002"};
  batch->Button1Click();
  Run(300);
  EXPECT_EQ(SentCards(), std::vector<std::string>{"1000000001"});
  // Result 8 adds no line to Memo2 and leaves the position alone, so the next send repeats the
  // card.
  batch->AddResult("1000000001", 8);
  batch->SetState(TForm4::kRunning);
  Run(300);
  EXPECT_EQ(SentCards(), std::vector<std::string>{"1000000001"});
  EXPECT_EQ(batch->Memo2.size(), 1u);
}

TEST_F(BatchTopUpTest, StopIsFinal) {
  batch->Memo1 = {"1000000001 pass000001", "1000000002 pass000002"};
  batch->Button1Click();
  Run(300);
  // Takes the first card away, so that the later check for silence sees new messages alone.
  SentCards();
  batch->Button2Click();
  EXPECT_FALSE(batch->IsWaiting());
  // Even an answer that set the window running again sends nothing more.
  batch->SetState(TForm4::kRunning);
  Run(1000);
  EXPECT_TRUE(SentCards().empty());
  EXPECT_EQ(batch->Memo2.back(), "冲卡中断！");
  EXPECT_TRUE(batch->Button1Enabled);
}

TEST_F(BatchTopUpTest, TheWindowInTheGameHandsTheTypedCardsToTheModel) {
  ShowBatchTopUp();
  ASSERT_TRUE(BatchTopUpForm);
  EXPECT_TRUE(batch->Visible);
  EXPECT_EQ(MenuHandler->Focus, BatchTopUpForm->CardMemo);
  for (const char* line : {"1000000001 pass000001", "1000000002 pass000002"}) {
    // The characters go to whatever holds the focus, which is why the focus on CardMemo is checked
    // first. The text is fed byte by byte, and Enter ends each card line.
    for (const char* c = line; *c; ++c) MenuHandler->CharInput(uint8_t(*c));
    uint16_t enter = platform::kVkReturn;
    MenuHandler->KeyDown(enter, 0);
  }
  Twb_BatchTopUpForm& form = *BatchTopUpForm;
  // The point 365, 30 inside the window starts the run, and 365, 70 below it stops the run.
  form.MouseDown(0, form.Left + 365, form.Top + 30);
  EXPECT_EQ(batch->Cards.size(), 2u);
  EXPECT_EQ(batch->Memo2.front(), "冲卡开始");
  form.MouseDown(0, form.Left + 365, form.Top + 70);
  EXPECT_EQ(batch->Memo2.back(), "冲卡中断！");
  MenuHandler->ShowForm(&form, false);
  EXPECT_FALSE(batch->Visible);
}

}  // namespace
