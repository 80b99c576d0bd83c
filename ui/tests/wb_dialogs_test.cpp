/*
 * Exercises the shared message, text-input, OK/Cancel and timed OK/Cancel boxes, all registered
 * with one handler over a FakeGame. Each recorded answer appends a line such as "count no -1" to
 * answers_, so a test sees both what was answered and in which order. Tests press buttons through
 * MouseDown or send keys, then use Run to advance MainLoopClock, because a pressed button hides
 * its box only after a delay. Asking a question while another is open answers the open one with
 * no.
 */
#include "ui/wb_dialogs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "tests/support/port_layers.h"
#include "ui/kit_clock.h"
#include "ui/ports/assistant_port.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/net_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/tests/fake_game.h"
#include "ui/tests/kit_fixture.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_edit.h"

namespace {

class DialogTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    // One FakeGame answers for all ten ports. Ownership goes to LayerAnswer, so game_ only borrows
    // the object.
    game_ = &LayerAnswer<ShellPort, ScenePort, MenPort, BattlePort, ChatPort, NetPort, SeaPort,
                         RolePort, SkillsPort, AssistantPort>(std::make_unique<FakeGame>());
    Handler().AddForm(&MessageForm.Create());
    Handler().AddForm(&TextInputForm.Create());
    Handler().AddForm(&OKCancelForm.Create());
    Handler().AddForm(&TimedOKCancelForm.Create());
  }
  void TearDown() override {
    // The handler was given raw pointers to these boxes, so they are taken out while the base
    // fixture is still up.
    for (Twb_Form* box : std::initializer_list<Twb_Form*>{
             MessageForm.get(), TextInputForm.get(), OKCancelForm.get(), TimedOKCancelForm.get()}) {
      Handler().RemoveForm(box);
    }
    KitTest::TearDown();
  }
  // Frames of the main loop for `ms` milliseconds, 20 ms apart.
  void Run(uint32_t ms) {
    // The clock moves before Tick, so timers see the new time. A length that is no multiple of 20
    // is rounded up: Run(50) makes three frames, 60 ms.
    for (uint32_t t = 0; t < ms; t += 20) {
      MainLoopClock += 20;
      Handler().Tick();
      Frame();
    }
  }
  TNumberAnswer RecordNumber(const std::string& name) {
    // The name is captured by value because the answer can come long after this call returns; the
    // fixture itself must still be alive then.
    return [this, name](bool ok, int32_t n) {
      answers_.push_back(name + (ok ? " yes " : " no ") + std::to_string(n));
    };
  }
  TTextAnswer RecordText(const std::string& name) {
    return [this, name](bool ok, const std::string& t) {
      // The quotes keep an empty answer visible, as in "name no ''".
      answers_.push_back(name + (ok ? " yes '" : " no '") + t + "'");
    };
  }

  FakeGame* game_ = nullptr;
  std::vector<std::string> answers_;
};

TEST_F(DialogTest, AQuestionAskedOverTheTextPromptCancelsThePrompt) {
  TextInputForm->AskNumber("How many?", 99, RecordNumber("count"));
  EXPECT_EQ(Handler().Modal, TextInputForm.get());
  EXPECT_EQ(Handler().Focus, TextInputForm->TextEditor);
  OKCancelForm->Ask(3, "Sure?", RecordNumber("sure"));
  // The cancelled number prompt answers -1, and does so inside Ask, before any Tick. Modal has
  // moved to the new box by then too; visibility is checked only after a Tick.
  EXPECT_EQ(answers_, std::vector<std::string>{"count no -1"});
  EXPECT_EQ(Handler().Modal, OKCancelForm.get());
  Handler().Tick();
  EXPECT_FALSE(TextInputForm->Visible);
  EXPECT_TRUE(OKCancelForm->Visible);
  // The same for a text prompt.
  answers_.clear();
  TextInputForm->AskText("Name?", RecordText("name"));
  // It works the other way round as well: the open OK/Cancel box hands back the 3 it was asked
  // with, not -1.
  EXPECT_EQ(answers_, std::vector<std::string>{"sure no 3"});
  OKCancelForm->AskWithString("x", "Sure?", RecordText("sure"));
  EXPECT_EQ(answers_.back(), "name no ''");
}

TEST_F(DialogTest, AskingTheOpenBoxAgainAnswersTheFirstQuestionAndStaysShown) {
  OKCancelForm->Ask(1, "First?", RecordNumber("first"));
  Handler().Tick();
  OKCancelForm->Ask(2, "Second?", RecordNumber("second"));
  EXPECT_EQ(answers_, std::vector<std::string>{"first no 1"});
  // 300 ms outlasts the delay of a pressed button, so a hide left over from the first question
  // would show here.
  Run(300);
  EXPECT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(Handler().Modal, OKCancelForm.get());
  EXPECT_EQ(OKCancelForm->Prompt, "Second?");
  // The answer is given and Modal released during the press itself; only the hiding waits.
  OKCancelForm->OKButton->MouseDown(0, 0, 0);
  EXPECT_EQ(answers_.back(), "second yes 2");
  EXPECT_EQ(Handler().Modal, nullptr);
  Run(300);  // the pressed button hides its box
  EXPECT_FALSE(OKCancelForm->Visible);
}

TEST_F(DialogTest, NumberPromptReadsTheTypedText) {
  struct Case {
    std::string typed;
    int32_t number;
  };
  // Empty text counts as a yes with -1, and leading zeros are dropped. The 0 passed to AskNumber
  // does not cap the number, since 12 comes back as 12.
  for (const Case& c : std::vector<Case>{{"", -1}, {"12", 12}, {"007", 7}}) {
    TextInputForm->AskNumber("How many?", 0, RecordNumber("n"));
    uint32_t tagged = 0;
    TextInputForm->Tag = 5;
    // This callback runs besides the recorded answer and receives the form's Tag.
    TextInputForm->OnNumberTag = [&](bool, int32_t, uint32_t tag) { tagged = tag; };
    for (char ch : c.typed) TextInputForm->TextEditor->CharInput(uint8_t(ch));
    uint16_t enter = 13;
    TextInputForm->TextEditor->KeyDown(enter, 0);  // Enter presses OK
    EXPECT_EQ(answers_.back(), "n yes " + std::to_string(c.number)) << c.typed;
    EXPECT_EQ(tagged, 5u);
  }
  TextInputForm->AskText("Name?", RecordText("name"));
  bool tagRan = false;
  TextInputForm->OnTextTag = [&](bool, const std::string&, uint32_t) { tagRan = true; };
  TextInputForm->CancelButton->MouseDown(0, 0, 0);
  EXPECT_EQ(answers_.back(), "name no ''");
  // Cancel still gives the recorded answer but skips the tag callback.
  EXPECT_FALSE(tagRan);
}

TEST_F(DialogTest, TimedBoxAnswersCancelWhenItsSecondsRunOut) {
  TimedOKCancelForm->AskTimed(8, "Join?", 5, RecordNumber("join"));
  // 20 ms of the 5 seconds are left, and the remaining seconds are rounded up to 1. The next 40 ms
  // carry the clock past the limit.
  Run(4980);
  EXPECT_TRUE(answers_.empty());
  EXPECT_EQ(TimedOKCancelForm->RemainingSeconds, 1);
  Run(40);
  EXPECT_EQ(answers_, std::vector<std::string>{"join no 8"});
  Run(300);
  EXPECT_FALSE(TimedOKCancelForm->Visible);
  // With 0 seconds it waits.
  TimedOKCancelForm->AskTimed(9, "Wait?", 0, RecordNumber("wait"));
  Run(20000);
  EXPECT_EQ(answers_.size(), 1u);
  EXPECT_TRUE(TimedOKCancelForm->Visible);
}

TEST_F(DialogTest, PromptsAreCentredByTheirLength) {
  // The values follow 98 - 4 * length: 10 letters give 58 and 20 give 18. Longer prompts stay at
  // 18, where 25 letters would otherwise give -2.
  for (const auto& [length, x] :
       std::vector<std::pair<size_t, int32_t>>{{20, 18}, {25, 18}, {10, 58}, {0, 98}}) {
    // Each pass replaces the question still open from the pass before, so cancelling one that has
    // no answer callback must work too.
    OKCancelForm->Ask(0, std::string(length, 'a'), nullptr);
    EXPECT_EQ(OKCancelForm->CaptionX, x) << length;
    EXPECT_EQ(OKCancelForm->CaptionY, 24);
  }
}

TEST_F(DialogTest, MessageBoxRunsItsContinuationWhenClosed) {
  MessageForm->ShowMessage("Done");
  Handler().Tick();
  EXPECT_TRUE(MessageForm->Visible);
  EXPECT_EQ(Handler().Modal, MessageForm.get());
  MessageForm->CloseButton->MouseDown(0, 0, 0);
  Run(300);
  EXPECT_FALSE(MessageForm->Visible);
  EXPECT_EQ(Handler().Modal, nullptr);
  int closed = 0;
  MessageForm->ShowMessageThen("Again", [&] { ++closed; });
  Handler().Tick();
  MessageForm->CloseButton->MouseDown(0, 0, 0);
  Run(200);
  EXPECT_EQ(closed, 0);  // the button shows its press for 250 ms first
  Run(100);
  EXPECT_EQ(closed, 1);
}

TEST_F(DialogTest, MessageBoxClosesOnEnterAndEscBeforeTheHotKeys) {
  // In game Esc slides the bars away; with the box open it closes the box instead.
  game_->stage = {.exists = true, .stage = 3};
  for (const uint16_t pressed : {platform::kVkReturn, platform::kVkEscape}) {
    int closed = 0;
    MessageForm->ShowMessageThen("Gone", [&] { ++closed; });
    Handler().Tick();
    uint16_t key = pressed;
    Handler().KeyDown(key, 0);
    // A key closes the box and runs the continuation at once, without the button's delay, so no
    // Run is needed.
    EXPECT_EQ(closed, 1) << pressed;
    EXPECT_FALSE(MessageForm->Visible);
    EXPECT_EQ(Handler().Modal, nullptr);
    // An empty log shows that the key did not also reach the game.
    EXPECT_EQ(game_->Take(), std::vector<std::string>{}) << pressed;
  }
  // Without the box the key is the hot key's again.
  uint16_t key = platform::kVkEscape;
  Handler().KeyDown(key, 0);
  EXPECT_EQ(game_->Take(), std::vector<std::string>{"escape"});
}

TEST_F(DialogTest, OKDuringAMiniGameAnswersNo) {
  game_->scene.mode = 3;
  OKCancelForm->AskWithString("Bob", "Trade?", RecordText("trade"));
  OKCancelForm->OKButton->MouseDown(0, 0, 0);
  // OK is turned into a no, yet the string passed with the question is still handed back.
  EXPECT_EQ(answers_.back(), "trade no 'Bob'");
  EXPECT_EQ(game_->Take(), std::vector<std::string>{"notice 请先离开小游戏"});
}

TEST_F(DialogTest, CloseButtonShowsTheCloseCursorAndHidesItsWindow) {
  Twb_Form window;
  auto* close = new Twb_CloseButton(&window);
  EXPECT_EQ(close->GetKind(), 9);
  Handler().AddForm(&window);
  window.SetVisible(true);
  close->MouseDown(0, 0, 0);
  Run(200);
  EXPECT_TRUE(window.Visible);
  Run(100);
  EXPECT_FALSE(window.Visible);
  // The window is a local, so the handler must let go of it before it is destroyed; the button is
  // freed with the window.
  Handler().RemoveForm(&window);
}

}  // namespace
