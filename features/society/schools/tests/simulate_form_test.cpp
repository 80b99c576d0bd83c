// The explanation pages: the file's records read without trusting the count, the answers laid
// out by their lengths, the steps between pages and back, the example's parts, and the closing
// text whose OK runs the command panel's remembered school action.
#include "features/society/schools/simulate_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/society/schools/my_faction_form.h"
#include "features/society/schools/school_message_form.h"
#include "features/society/schools/simulate_file_format.h"
#include "features/society/tests/org_windows_fixture.h"
#include "gfx/wb_file.h"
#include "tests/support/temp_dir.h"
#include "ui/ports/society_port.h"
#include "windows/chat/commands/command_actions.h"
#include "windows/chat/lists/panel_values.h"

namespace {

SimulatePage Page(std::string question, std::vector<std::pair<std::string, uint8_t>> answers,
                  std::string example = {}) {
  SimulatePage page;
  page.question = std::move(question);
  // One slot is filled per pair with no check, so a page must not get more answers than it has
  // slots.
  for (size_t i = 0; i < answers.size(); ++i) {
    page.answers[i] = answers[i].first;
    page.nextSteps[i] = answers[i].second;
  }
  page.example = std::move(example);
  return page;
}

// Six pages: page 0 leads to page 4 (step 5) and to the closing text; page 4 back to page 1.
std::vector<SimulatePage> Guide() {
  // A step n leads to the record with index n - 1: step 5 opens index 4 and step 3 opens index 2.
  // Step 0 ends the guide, step 1 stays, and step 7 lies past the six records.
  return {Page("first?", {{"to five", 5}, {"stay", 1}, {"done", 0}}),
          Page("second?", {{"end here", 0}}),
          Page("third?", {}),
          Page("fourth?", {}),
          Page("fifth?", {{"to two", 3}, {"beyond", 7}}),
          Page("sixth?", {})};
}

TEST(SimulateRecords, AnswersStandBelowTheQuestionByTheirLines) {
  // The cases fit y = 50 + 20 per line above, with 54 characters to a line. A question of 54 puts
  // the first answer at 70, one of 55 at 90 and an empty one at 50. In the third case the
  // 55-character answer at 70 takes two lines, so the next stands at 110.
  const struct {
    size_t question;
    std::array<size_t, 5> answers;
    std::array<int32_t, 5> ys;  // -1 absent
  } cases[] = {
      {54, {1, 0, 0, 0, 0}, {70, -1, -1, -1, -1}},
      {55, {1, 0, 0, 0, 0}, {90, -1, -1, -1, -1}},
      {0, {54, 55, 1, 0, 0}, {50, 70, 110, -1, -1}},
      // An answer after an absent one follows the last present one.
      {1, {10, 0, 10, 0, 108}, {70, -1, 90, -1, 110}},
  };
  for (const auto& c : cases) {
    SimulateRd record;
    record.question.assign(c.question, 'q');
    for (size_t i = 0; i < 5; ++i) record.answers[i].assign(c.answers[i], 'a');
    const auto places = LayoutAnswers(record);
    for (size_t i = 0; i < 5; ++i) {
      EXPECT_EQ(places[i].present, c.ys[i] >= 0) << c.question << " answer " << i;
      if (c.ys[i] >= 0) {
        EXPECT_EQ(places[i].y, c.ys[i]) << c.question << " answer " << i;
      }
    }
  }
}

TEST(SimulateRecords, ExamplePartsWrapAfterTheirLabels) {
  const std::string label(6, 'L'), last(10, 'K');
  // Past a 6-character label, 22 characters fill one line and 23 need two; past the last part's
  // 10-character label, 19 already need two. Each line moves the next part down by 20: 15, then
  // 35, then 75. The third part is only a label, has no lines, and leaves the fourth at 75 too.
  const auto parts = ParseExample(label + std::string(22, 'x') + "@" + label + std::string(23, 'y') +
                                  "@" + label + "@" + last + std::string(19, 'z'));
  EXPECT_EQ(parts[0].text, label + std::string(22, 'x'));
  const int32_t lines[] = {1, 2, 0, 2}, ys[] = {15, 35, 75, 75};
  for (size_t i = 0; i < kExampleParts; ++i) {
    EXPECT_EQ(parts[i].lines, lines[i]) << i;
    EXPECT_EQ(parts[i].y, ys[i]) << i;
  }
  // Without an '@' the whole text becomes the first part. Its 5 characters are shorter than the
  // 6-character label, so no lines are counted.
  const auto alone = ParseExample("short");
  EXPECT_EQ(alone[0].text, "short");
  EXPECT_TRUE(alone[1].text.empty() && alone[3].text.empty());
  EXPECT_EQ(alone[0].lines, 0) << "no text past the label";
}

// Every cut of a two-record file reads only the whole records, never past the end.
TEST(SimulateRecords, AShortFileKeepsItsWholeRecords) {
  const std::string file = SimulateFileBytes({Page("a", {{"b", 0}}), Page("c", {{"d", 2}})});
  for (size_t length = 0; length <= file.size(); ++length) {
    const auto records = ReadSimulateRecords(std::string_view(file).substr(0, length));
    // Four bytes come before the fixed-size records. They are the same in each cut that holds
    // them, so the number of records read has to follow from the length.
    const size_t whole = length < 4 ? 0 : (length - 4) / kSimulateRecordSize;
    ASSERT_EQ(records.size(), whole) << length;
  }
  const auto records = ReadSimulateRecords(file);
  EXPECT_EQ(records[1].question, "c");
  EXPECT_EQ(records[1].nextSteps[0], 2);
  // A question keeps at most 255 characters; the 256th, the 'x', is dropped.
  std::string full(255, 'w');
  EXPECT_EQ(ReadSimulateRecords(SimulateFileBytes({Page(full + "x", {})}))[0].question, full);
}

class SimulateFormTest : public OrgWindowsTest {
 protected:
  void SetUp() override {
    OrgWindowsTest::SetUp();
    // DataRoot is global, so its old value is kept and put back in TearDown; otherwise later tests
    // would look in this test's directory.
    savedRoot_ = DataRoot;
    DataRoot = dir_.Path();
  }
  void TearDown() override {
    DataRoot = savedRoot_;
    OrgWindowsTest::TearDown();
  }
  TVorn_Simulate& Show() {
    // The file has to be written before the action is explained, since the window is opened from
    // it. Code 3017 also leaves action 3 remembered on the panel, which the closing text test
    // relies on.
    dir_.Write("dat/Simulate.dat", SimulateFileBytes(Guide()));
    ExplainSchoolAction(3017);
    return *SimulateForm;
  }
  // A click on answer i (0..4) of the current page.
  static void ClickAnswer(TVorn_Simulate& window, size_t i) {
    // The height comes from the current page's layout, so this works only for an answer that is
    // present there.
    window.MouseDown(kLeftButton, window.Left + 17, window.Top + window.Answers[i].y);
  }
  static void ClickBack(TVorn_Simulate& window) {
    window.MouseDown(kLeftButton, window.Left + 200, window.Top + 430);
  }

  TempDir dir_;
  std::string savedRoot_;
};

TEST_F(SimulateFormTest, StepsLeadBetweenPagesAndBack) {
  TVorn_Simulate& window = Show();
  EXPECT_EQ(MenuHandler->Modal, &window);
  ClickBack(window);
  EXPECT_EQ(window.Current, 0) << "back on the first page stays";
  ClickAnswer(window, 1);
  EXPECT_EQ(window.Current, 0) << "step 1 does nothing";
  ClickAnswer(window, 0);
  EXPECT_EQ(window.Current, 4);
  ClickAnswer(window, 1);
  EXPECT_EQ(window.Current, 4) << "a step past the records is ignored";
  ClickAnswer(window, 0);
  EXPECT_EQ(window.Current, 2);
  // Only real moves are recorded: neither step 1 nor the step past the records left an entry.
  EXPECT_EQ(window.History, (std::vector<int32_t>{0, 4, 2}));
  ClickBack(window);
  EXPECT_EQ(window.Current, 4);
  EXPECT_TRUE(window.Answers[1].present && !window.Answers[2].present)
      << "the page gone back to shows its own answers";
  ClickBack(window);
  EXPECT_EQ(window.Current, 0);
  // Past the last button of the button row nothing happens.
  window.MouseDown(kLeftButton, window.Left + 490, window.Top + 440);
  EXPECT_EQ(window.Current, 0);
  // Beside the answers' column and below the last answer nothing happens.
  window.MouseDown(kLeftButton, window.Left + 451, window.Top + window.Answers[0].y);
  // The last answer takes a single line of 20 pixels, so this point is just below it.
  window.MouseDown(kLeftButton, window.Left + 17, window.Top + window.Answers[2].y + 20);
  EXPECT_EQ(window.Current, 0);
}

TEST_F(SimulateFormTest, TheClosingTextsOkRunsThePanelsSchoolAction) {
  TVorn_Simulate& window = Show();
  // This answer has step 0, so the window closes and the answer's own text becomes the closing
  // message.
  ClickAnswer(window, 2);
  EXPECT_FALSE(SimulateForm);
  ASSERT_TRUE(SchoolMessageForm);
  EXPECT_EQ(SchoolMessageForm->Text, "done");
  EXPECT_EQ(MenuHandler->Modal, SchoolMessageForm.get());
  // This must be set before the message closes, because closing it runs the remembered action and
  // the command window then opens on page 3.
  Panel().sectManage = 3;
  SchoolMessageForm->CloseWindow();
  EXPECT_FALSE(SchoolMessageForm);
  ASSERT_TRUE(MyFactionForm) << "action 3 opens the school command window";
  EXPECT_EQ(MyFactionForm->Page, 3);
  EXPECT_EQ(MenuHandler->Modal, MyFactionForm.get());
}

TEST_F(SimulateFormTest, TheExampleButtonPopsUpTheCurrentExample) {
  // A single page with an example replaces the guide, so the test writes its own file instead of
  // calling Show.
  dir_.Write("dat/Simulate.dat",
             SimulateFileBytes({Page("q", {}, "LabelAtext one@LabelBtext two")}));
  ExplainSchoolAction(3014);
  TVorn_Simulate& window = *SimulateForm;
  window.MouseDown(kLeftButton, window.Left + 295, window.Top + 454);
  ASSERT_TRUE(window.Pop);
  EXPECT_EQ(MenuHandler->Popup, window.Pop.get());
  EXPECT_EQ(window.Pop->Parts[1].text, "LabelBtext two");
  // Closing the window must also take its popup off the handler, or the handler would keep
  // pointing at a popup whose window has gone.
  window.CloseWindow();
  EXPECT_EQ(MenuHandler->Popup, nullptr);
  EXPECT_EQ(Panel().schoolAction, 2);
}

TEST_F(SimulateFormTest, AMissingOrEmptyFileOpensNothing) {
  // No file has been written yet. The action is remembered all the same, though no window opens.
  ExplainSchoolAction(3012);
  EXPECT_FALSE(SimulateForm);
  EXPECT_EQ(Panel().schoolAction, 1);
  // The file now exists but holds no records, which is treated like a missing one.
  dir_.Write("dat/Simulate.dat", SimulateFileBytes({}));
  ExplainSchoolAction(3017);
  EXPECT_FALSE(SimulateForm);
  EXPECT_EQ(MenuHandler->Modal, nullptr);
}

}  // namespace
