/*
 * Tests the agreement window: loading its scrambled text, answering by button or by closing, and
 * scrolling by key. The modal loop is driven by ScriptedEvents, which the fixture installs as the
 * global ModalEvents and which feeds one prepared step into the window per pump. The drawing goes
 * to a fake screen that counts how often it was opened and presented.
 */
#include "app/account/agreement_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/account/agreement_text.h"
#include "app/modal_events.h"
#include "app/tests/shell_fixture.h"
#include "base/globals.h"
#include "gfx/back_surface.h"
#include "gfx/wb_tpu_chin.h"
#include "platform/keys.h"
#include "tests/support/temp_dir.h"

namespace {

// Plays one step per pump: a click at a point, a key, or closing the window.
class ScriptedEvents : public ModalEventSource {
 public:
  using Step = std::function<bool(platform::InputSink&)>;
  bool Pump(platform::InputSink& sink, uint32_t) override {
    ++pumps;
    // An empty script goes on returning true, the value that keeps the window running, so the last
    // step of a script has to be one that ends it.
    if (steps.empty()) return true;
    // The step is copied out first, since erasing the front element destroys the function stored
    // there.
    Step step = steps.front();
    steps.erase(steps.begin());
    return step(sink);
  }
  static Step Click(int32_t x, int32_t y) {
    return [x, y](platform::InputSink& sink) {
      sink.MouseDown(platform::kButtonLeft, platform::kShiftLeft, x, y);
      return true;
    };
  }
  static Step Key(uint16_t key) {
    return [key](platform::InputSink& sink) {
      // A captured value is const inside this lambda, so a local copy is made for a parameter that
      // may be changed.
      uint16_t k = key;
      sink.KeyDown(k, 0);
      return true;
    };
  }
  static Step Close() {
    return [](platform::InputSink&) { return false; };
  }

  std::vector<Step> steps;
  int pumps = 0;
};

class AgreementTest : public ::testing::Test {
 protected:
  // This also frees the event source adopted by Script, so no script reaches the next test.
  void TearDown() override { FreeAllGlobals(); }
  ScriptedEvents& Script(std::vector<ScriptedEvents::Step> steps) {
    auto& events = ModalEvents.Adopt(std::make_unique<ScriptedEvents>());
    events.steps = std::move(steps);
    return events;
  }

  TempDir dir;
  FakeScreen screen;
};

TEST_F(AgreementTest, TheFileIsUnscrambledLineByLine) {
  // The same function scrambles and unscrambles here: the test passes only if applying it twice
  // gives the line back. The blank line must survive, and the final line break must not add a
  // fourth line.
  const std::string file = dir.Write(
      "agrees.dat", UnscrambleLine("第一行") + "\r\n\r\n" + UnscrambleLine("third") + "\r\n");
  TForm2 form;
  ASSERT_TRUE(form.LoadText(file));
  EXPECT_EQ(form.Memo1, (std::vector<std::string>{"第一行", "", "third"}));
  // A missing file loads nothing and is no failure.
  TForm2 empty;
  EXPECT_TRUE(empty.LoadText(dir / "none.dat"));
  EXPECT_TRUE(empty.Memo1.empty());
}

TEST_F(AgreementTest, TheButtonsAnswerAgreedOrDeclined) {
  // On a screen 800 wide the integer arithmetic gives 275 and 469, five pixels to the right of 270
  // and 464.
  const int32_t agreeX = 800 * 27 / 80 + 5, declineX = 800 * 29 / 50 + 5, y = 550;
  const struct {
    const char* what;
    std::vector<ScriptedEvents::Step> steps;
    int result;
  } cases[] = {
      {"agree", {ScriptedEvents::Click(agreeX, y)}, TForm2::kAccepted},
      {"decline", {ScriptedEvents::Click(declineX, y)}, TForm2::kDeclined},
      {"close", {ScriptedEvents::Close()}, TForm2::kDeclined},
      {"beside the buttons first",
       {ScriptedEvents::Click(20, 20), ScriptedEvents::Click(agreeX, y)},
       TForm2::kAccepted},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Script(c.steps);
    TForm2 form;
    EXPECT_EQ(form.ShowModal(screen, false, "caption"), c.result);
    EXPECT_EQ(screen.opens, 1);
    EXPECT_GT(screen.presents, 0);
    // The drawing objects made for the window are gone again.
    EXPECT_FALSE(BackSurface);
    EXPECT_FALSE(TextRenderer);
    // The screen is shared by the cases, so the count is cleared for the next one to expect
    // exactly one opening again.
    screen.opens = 0;
  }
}

TEST_F(AgreementTest, WithoutEventsTheAgreementCannotBeAccepted) {
  TForm2 form;
  EXPECT_EQ(form.ShowModal(screen, false, "caption"), TForm2::kDeclined);
  EXPECT_EQ(screen.opens, 0);
}

TEST_F(AgreementTest, TheKeysScrollTheTextWithinItsLength) {
  TForm2 form;
  form.Memo1.assign(100, "line");
  // The largest top line that still fills the window; scrolling down must stop there.
  const int32_t last = 100 - form.VisibleLines();
  const struct {
    uint16_t key;
    int32_t top;
  } steps[] = {{platform::kVkUp, 0},
               {platform::kVkDown, 1},
               {platform::kVkNext, 1 + form.VisibleLines()},
               {platform::kVkEnd, last},
               {platform::kVkDown, last},
               {platform::kVkPrior, last - form.VisibleLines()},
               {platform::kVkHome, 0}};
  // The steps share one form, so each expected top builds on the one before: Up stays at 0, Down
  // gives 1, and Page Down adds a full page to that 1. After End a further Down changes nothing,
  // and Page Up goes back one page from the last top.
  for (const auto& step : steps) {
    form.KeyDown(step.key);
    EXPECT_EQ(form.TopLine, step.top) << step.key;
  }
}

}  // namespace
