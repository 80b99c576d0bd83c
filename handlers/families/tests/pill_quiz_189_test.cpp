// Message 189's quiz question, inner-pill values and exchange codes: the multi-purpose form opened
// and refreshed by its mode, the code window reached through the shell, and malformed bodies
// dropped with a RangeError before anything is stored.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/file_log.h"
#include "features/events/normal_form.h"
#include "handlers/core/receive_dispatch.h"
#include "handlers/tests/social_fixture.h"
#include "platform/files.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "tests/support/temp_dir.h"
#include "ui/ports/shell_port.h"
#include "world/role/inner_pill.h"
#include "world/role/own_role_id.h"

namespace {

// The code window as the shell answers for it.
class CodeWindowHooks : public ShellPort {
 public:
  // Shares its flag with ExchangeWindowShown, so a test shows or hides both windows at once.
  bool CodeEntryShown() const override { return shown; }
  void SetCodeEntryValues(int32_t first, int32_t second, bool clearThird) override {
    calls.push_back("values " + std::to_string(first) + " " + std::to_string(second) +
                    (clearThird ? " clear" : ""));
  }
  bool ExchangeWindowShown() const override { return shown; }
  // False on the first try and true from the second on; true is what makes the handler close the
  // form.
  bool CountExchangeTry() override {
    calls.push_back("try");
    return ++tries >= 2;
  }
  void CloseCodeForm() override { calls.push_back("close"); }
  bool shown = true;
  int tries = 0;
  Strings calls;
};

class PillQuiz189Test : public SocialTest {
 protected:
  // The form and the pill values are globals that outlast a test; left in place, they would break
  // checks such as a bonus of 0 or no open form in the next one.
  void TearDown() override {
    TWex_NormalForm::CloseForm();
    InnerPillHolder.Free();
    SocialTest::TearDown();
  }
  // Goes through Dispatch, not DispatchLogged, so a RangeError reaches the test.
  void Send(uint8_t sub, const std::string& body) {
    Dispatch(189, std::string(1, char(sub)) + body);
  }
  TWex_NormalForm& ShownForm(uint8_t mode) {
    TWex_NormalForm& form = OpenNormalForm(mode);
    // Set by hand because the handler refreshes a form only while it is shown.
    form.Visible = true;
    return form;
  }
  static std::string PillRecord(uint8_t element, uint8_t gathered) {
    // A full-length record of zeros in which the first two bytes alone matter to these tests.
    std::string record(InnerPillValues::kRecordSize, '\0');
    record[0] = char(element);
    record[1] = char(gathered);
    return record;
  }
};

// The body is a 16-bit number, a mark byte and the text to the end. An open form of mode 4 gives
// way to one of mode 1. Mark 1 sets the bonus and mark 2 clears it, as the second question shows.
TEST_F(PillQuiz189Test, AQuestionReplacesTheOpenFormWithItsNumberAndMark) {
  TWex_NormalForm& pillForm = ShownForm(4);
  Send(66, Bytes().U16(26).U8(1).Raw("Which?").str());
  ASSERT_TRUE(NormalForm);
  EXPECT_NE(NormalForm.get(), &pillForm);
  EXPECT_EQ(NormalForm->mode, 1);
  EXPECT_EQ(NormalForm->mainLabel.text, "Q:Which?");
  EXPECT_EQ(NormalForm->numberLabel.text, "第26题");
  EXPECT_EQ(NormalForm->bonus, 1);
  EXPECT_EQ(NormalForm->countdownLabel.text, "倒数5");
  Send(66, Bytes().U16(3).U8(2).Raw("Next").str());
  EXPECT_EQ(NormalForm->numberLabel.text, "第3题");
  EXPECT_EQ(NormalForm->bonus, 0);
}

TEST_F(PillQuiz189Test, PillValuesAreKeptAndRefreshTheShownFormByItsMode) {
  Send(69, Bytes().U8(2).Raw(PillRecord(5, 1)).str());
  Send(69, Bytes().U8(3).U16(850).str());
  EXPECT_EQ(InnerPill().element, 5);
  EXPECT_EQ(InnerPill().gathered, 1);
  EXPECT_EQ(InnerPill().levelValue, 850);
  EXPECT_EQ(InnerPill().attackBonus, 0) << "the bonus follows only while the form is shown";
  TWex_NormalForm& small = ShownForm(3);
  // The same value is sent again because the bonus is worked out when the message arrives with the
  // form shown, not when the form opens. The expected 53 agrees with 850 / 16 rounded down.
  Send(69, Bytes().U8(3).U16(850).str());
  EXPECT_EQ(InnerPill().attackBonus, 53);
  ASSERT_EQ(small.infoLines.size(), 4u);
  EXPECT_EQ(small.infoLines[0].text, "内丹属性:火");
  Send(69, Bytes().U8(4).I32(777).str());
  EXPECT_EQ(small.infoLines[3].text, "内丹值:777");
  // The small window leaves the full lines alone, yet the result is still told: this is the first
  // of the two success notices checked at the end.
  Send(69, Bytes().U8(8).U8(1).U8(7).str());
  EXPECT_EQ(small.fullInfoShown, 0) << "the full lines are the large window's";
  TWex_NormalForm& full = ShownForm(4);
  Send(69, Bytes().U8(8).U8(1).U8(7).str());
  EXPECT_EQ(InnerPill().strengthLevel, 7);
  ASSERT_EQ(full.infoLines.size(), 6u);
  EXPECT_EQ(full.infoLines[3].text, "增加攻90");
  // After a failed result the level is 0, not the 243 in the message.
  Send(69, Bytes().U8(8).U8(2).U8(243).str());
  EXPECT_EQ(InnerPill().strengthLevel, 0);
  EXPECT_EQ(TakeNotices(), (Strings{"强化成功", "强化成功", "强化失败"}));
}

TEST_F(PillQuiz189Test, ExchangeResultsReachTheCodeWindowThroughTheShell) {
  auto& hooks = LayerAnswer<ShellPort>(std::make_unique<CodeWindowHooks>());
  const int32_t own = OwnRoleId();
  Send(68, Bytes().U8(1).I32(own).I32(7).I32(8).str());
  // Everything but the closing result byte, which each send adds: 2 counts a try, 1 closes the
  // form at once, 0 is a plain failure.
  const std::string head = Bytes().U8(2).I32(own).I32(0).U16(0).U8(1).Raw("x").I32(3).I32(4).str();
  Send(68, head + Bytes().U8(2).str());
  Send(68, head + Bytes().U8(2).str());
  Send(68, head + Bytes().U8(1).str());
  // Each result first writes 3 and 4 and clears the third field. The first try returns false and
  // leaves the form open, the second returns true and closes it.
  EXPECT_EQ(hooks.calls, (Strings{"values 7 8", "values 3 4 clear", "try", "values 3 4 clear",
                                  "try", "close", "values 3 4 clear", "close"}));
  hooks.calls.clear();
  // Sent while the window is still shown, so the silence is due to the foreign role id. The next
  // send has the own id but a hidden window: no calls, though the failure is still told.
  Send(68, Bytes().U8(1).I32(own + 1).I32(7).I32(8).str());
  hooks.shown = false;
  Send(68, head + Bytes().U8(0).str());
  EXPECT_TRUE(hooks.calls.empty());
  EXPECT_EQ(TakeNotices().back(), "兑换失败！");
}

// A malformed body is dropped whole: the values stay as they were.
TEST_F(PillQuiz189Test, MalformedPillAndQuizBodiesAreDroppedBeforeAnythingIsStored) {
  // Known values to compare against: a case that stored part of its body would change 2, 0 or 900.
  // By the same division by 16, the 4200 below would give 262, more than the 255 a byte holds.
  Send(69, Bytes().U8(2).Raw(PillRecord(2, 0)).str());
  Send(69, Bytes().U8(3).U16(900).str());
  const struct {
    uint8_t sub;
    std::string body;
  } cases[] = {
      {66, Bytes().U16(1).str()},                                     // no mark byte
      {69, Bytes().U8(1).U8(3).str()},                                // a choice result of 3
      {69, Bytes().U8(2).Raw(PillRecord(4, 1).substr(0, 28)).str()},  // a record cut short
      {69, Bytes().U8(2).Raw(PillRecord(6, 1)).str()},                // an element beyond fire
      {69, Bytes().U8(3).U16(4200).str()},                            // a bonus beyond a byte
      {69, Bytes().U8(3).U8(1).str()},                                // a cut level value
      {69, Bytes().U8(4).U16(1).str()},                               // a cut pill value
      {69, Bytes().U8(8).U8(1).str()},                                // no level byte
  };
  for (const auto& c : cases) {
    EXPECT_THROW(Send(c.sub, c.body), RangeError) << int(c.sub) << " " << c.body.size();
    EXPECT_EQ(InnerPill().element, 2);
    EXPECT_EQ(InnerPill().gathered, 0);
    EXPECT_EQ(InnerPill().levelValue, 900);
    EXPECT_FALSE(NormalForm);
  }
  TempDir logs;
  OpenClientLogs(logs.Path() + "/");
  // Send is bypassed here, so the body has to bring its own sub-code, 69. The log must name the
  // reason for the drop, not merely that one happened.
  DispatchLogged(189, Bytes().U8(69).U8(2).Raw(PillRecord(6, 1)).str());
  const std::string logFile = ErrorLogFile->FileName();
  CloseClientLogs();
  std::string log;
  ASSERT_TRUE(platform::ReadWholeFile(logFile, log));
  EXPECT_NE(log.find("dropped: inner-pill element 6"), std::string::npos) << log;
}

}  // namespace
