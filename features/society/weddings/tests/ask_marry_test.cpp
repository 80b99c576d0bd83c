// The proposal's answer: the checks of the accept in their order, the school's question, the
// decline, and the five minutes after which the window declines by itself.
#include "features/society/weddings/ask_marry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/now_time.h"
#include "features/society/weddings/tests/wedding_windows_fixture.h"
#include "tests/support/bytes.h"
#include "ui/ports/society_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialogs.h"

namespace {

using Strings = std::vector<std::string>;

constexpr int32_t kProposer = 601;
constexpr char kSchoolQuestion[] = "贵门派结婚会触发叛派，确定要结婚吗？";

class AskMarryTest : public WeddingWindowsTest {
 protected:
  void Propose(const std::string& question = "Me，你愿意和Ann白头偕老") {
    Reach<SocietyPort>().OpenAskMarry(kProposer, question);
  }
  void Permit(uint16_t item) {
    ItemDef permit;
    permit.SetName("permit").SetId(item).SetKind(18);
    ItemTable->Add(permit);
    // A failed assertion here leaves only this helper; the calling test goes on.
    ASSERT_TRUE(role().AddItem(item, 0, 1, 0));
  }
  static std::string Answer(uint8_t answer) {
    // The expected request is wedding command 7 with the proposer's id in four bytes and the
    // answer in one: 1 accepts, 2 declines.
    return Wedding(7, Bytes().I32(kProposer).U8(answer).str());
  }
  // Asks for modality, not existence, because the question's form lives on hidden after it is
  // closed.
  bool QuestionShown() const { return MenuHandler->Modal == OKCancelForm.get(); }
};

TEST_F(AskMarryTest, TheProposalOpensModalWithItsQuestionAndProposer) {
  Propose();
  ASSERT_TRUE(AskMarryForm);
  EXPECT_EQ(AskMarryForm->ProposerId, kProposer);
  EXPECT_EQ(AskMarryForm->Question, "Me，你愿意和Ann白头偕老");
  EXPECT_EQ(AskMarryForm->OpenTime, wb_NowTime);
  EXPECT_EQ(MenuHandler->Modal, AskMarryForm.get());
  const auto bounds = [](const Twb_GrBasic& w) {
    return std::vector<int32_t>{w.Left, w.Top, w.Width, w.Height};
  };
  // Left, top, width and height; the buttons' places count from the window's corner, not the
  // screen's.
  EXPECT_EQ(bounds(*AskMarryForm), (std::vector<int32_t>{222, 100, 352, 255}));
  EXPECT_EQ(bounds(*AskMarryForm->AcceptButton), (std::vector<int32_t>{83, 182, 56, 30}));
  EXPECT_EQ(bounds(*AskMarryForm->DeclineButton), (std::vector<int32_t>{217, 182, 56, 30}));
}

// A proposer the client does not know: an empty question, answered with the id the server sent.
TEST_F(AskMarryTest, AnUnknownProposerIsAnsweredWithTheSentId) {
  Propose("");
  EXPECT_EQ(AskMarryForm->Question, "");
  AskMarryForm->DeclineButton->MouseDown(0, 0, 0);
  EXPECT_EQ(TakeRequests(), Strings{Answer(2)});
  EXPECT_FALSE(AskMarryForm);
}

TEST_F(AskMarryTest, TheAcceptChecksTheMarriageAndTheSchoolInOrder) {
  // Each row sets up a role and names the one outcome of pressing accept: a notice, the school's
  // question or the request. A refusal by notice closes the window too. A spouse name of blanks
  // counts as unmarried, and the item of school 23 does not help a member of school 19, so a new
  // school rule needs a row with its own item and one without.
  const struct {
    const char* name;
    int32_t spouseId;
    const char* spouseName;
    uint16_t school;
    uint16_t permit;  // held; 0 none
    const char* notice;
    bool asks;
    bool sends;
  } cases[] = {
      {"married by id", 99, "", 0, 0, "你已婚", false, false},
      {"married by name", 0, "Bo", 10, 50060, "你已婚", false, false},
      {"blank spouse name", 0, "  ", 0, 0, nullptr, false, true},
      {"lay school without permit", 0, "", 10, 0, "俗家弟子才能结婚", false, false},
      {"lay school with permit", 0, "", 10, 50060, nullptr, false, true},
      {"school 19 without its item", 0, "", 19, 0, nullptr, true, false},
      {"school 19 with its item", 0, "", 19, 50521, nullptr, false, true},
      {"school 19 with school 23's item", 0, "", 19, 50606, nullptr, true, false},
      {"school 23 without its item", 0, "", 23, 0, nullptr, true, false},
      {"school 23 with its item", 0, "", 23, 50606, nullptr, false, true},
      {"another school", 0, "", 5, 0, nullptr, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // One role serves all the rows, so every field a row depends on is set again and the bag
    // emptied; otherwise a permit from an earlier row would still count.
    role().spouseId = c.spouseId;
    role().spouseName = c.spouseName;
    role().SetSchool(c.school);
    role().ClearItems();
    if (c.permit != 0) Permit(c.permit);
    Propose();
    AskMarryForm->AcceptButton->MouseDown(0, 0, 0);
    EXPECT_EQ(NoticeTexts(), c.notice ? Strings{c.notice} : Strings{});
    EXPECT_EQ(TakeRequests(), c.sends ? Strings{Answer(1)} : Strings{});
    EXPECT_EQ(QuestionShown(), c.asks);
    EXPECT_EQ(bool(AskMarryForm), c.asks) << "the window stays only while the school asks";
    if (c.asks) {
      EXPECT_EQ(OKCancelForm->Prompt, kSchoolQuestion);
    }
    // A row that ends in the question leaves its window open, and the next proposal would reuse
    // it. The notices are cleared by hand because the next row compares the whole list, while
    // TakeRequests empties its own.
    if (AskMarryForm) AskMarryForm->CloseWindow();
    MenuHandler->Tick();
    kit->notices.clear();
  }
}

TEST_F(AskMarryTest, TheSchoolsQuestionAcceptsOrDeclines) {
  // The role holds no permit item, so the accept leads to the question in both rounds. Cancelling
  // the question does not return to the proposal: it declines, as answer 2.
  role().SetSchool(19);
  for (const bool ok : {true, false}) {
    Propose();
    AskMarryForm->AcceptButton->MouseDown(0, 0, 0);
    ASSERT_TRUE(QuestionShown());
    AnswerQuestion(ok);
    EXPECT_EQ(TakeRequests(), Strings{Answer(ok ? 1 : 2)});
    EXPECT_FALSE(AskMarryForm);
  }
}

TEST_F(AskMarryTest, FiveMinutesWithoutAnAnswerDeclineOnce) {
  Propose();
  const uint32_t opened = wb_NowTime;
  // The limit is exclusive: at kTimeOutMs the window still waits, and one millisecond later it
  // declines. Setting the clock alone does nothing, as the time is checked when a frame runs.
  wb_NowTime = opened + TVorn_AskMarry::kTimeOutMs;
  Frame();
  EXPECT_TRUE(TakeRequests().empty()) << "exactly five minutes still wait";
  ASSERT_TRUE(AskMarryForm);
  wb_NowTime = opened + TVorn_AskMarry::kTimeOutMs + 1;
  Frame();
  EXPECT_EQ(TakeRequests(), Strings{Answer(2)});
  EXPECT_FALSE(AskMarryForm);
  // Another frame past the limit shows that the decline goes out once and is not repeated.
  Frame();
  EXPECT_TRUE(TakeRequests().empty());
}

// The school's question left open past the time-out goes with the window; its late answer
// finds no window and sends nothing.
TEST_F(AskMarryTest, TheTimeOutClosesTheSchoolsQuestion) {
  role().SetSchool(23);
  Propose();
  AskMarryForm->AcceptButton->MouseDown(0, 0, 0);
  ASSERT_TRUE(QuestionShown());
  wb_NowTime += TVorn_AskMarry::kTimeOutMs + 1;
  Frame();
  EXPECT_EQ(TakeRequests(), Strings{Answer(2)});
  EXPECT_FALSE(AskMarryForm);
  // Two separate conditions: the question must give up modality, or it would go on holding the
  // input, and it must also be hidden.
  EXPECT_FALSE(QuestionShown());
  EXPECT_FALSE(OKCancelForm->Visible);
  // The OK arrives after the proposal window is gone, so the question's handler has to look the
  // window up and must not rely on a pointer kept from the accept.
  AnswerQuestion(true);
  EXPECT_TRUE(TakeRequests().empty());
}

// A second proposal while the window is open takes the new proposer and starts the clock anew.
TEST_F(AskMarryTest, ASecondProposalTakesOverTheOpenWindow) {
  Propose();
  TVorn_AskMarry* first = AskMarryForm.get();
  // Moves the clock on so that a restarted OpenTime differs from the first one; without this step
  // the last check would pass even if the old time were kept.
  wb_NowTime += 1000;
  Reach<SocietyPort>().OpenAskMarry(700, "again");
  // The same object must serve both proposals: the window is refilled, not replaced.
  EXPECT_EQ(AskMarryForm.get(), first);
  EXPECT_EQ(AskMarryForm->ProposerId, 700);
  EXPECT_EQ(AskMarryForm->OpenTime, wb_NowTime);
}

}  // namespace
