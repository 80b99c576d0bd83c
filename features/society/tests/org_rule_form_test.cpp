// The organisation's rules window and rule editor: the rules read from message 89 and split in
// two lines, the pages, who may edit, the edited rule taken back, the request sent on leaving
// only when something changed, and the editor's lines and dragging.
#include "features/society/org_rule_form.h"

#include <gtest/gtest.h>

#include <string>

#include "base/now_time.h"
#include "features/society/org_rule_editor.h"
#include "features/society/tests/org_windows_fixture.h"
#include "features/trade/unregister_window.h"
#include "ui/ports/society_port.h"
#include "ui/vorn_memo.h"
#include "ui/wb_button.h"
#include "ui/wb_label.h"

namespace {

std::string Rule(uint8_t n, const std::string& text) {
  return std::string{char(n), char(text.size())} + text;
}

class OrgRuleFormTest : public OrgWindowsTest {
 protected:
  Twb_OrgRuleForm& Open(const std::string& payload) {
    Twb_OrgRuleForm::Open(payload, told.Continuation());
    return *OrgRuleForm;
  }
  // The request the window sends for the rules with these texts (rule n at index n - 1).
  static std::string Request(const std::vector<std::string>& texts) {
    std::string body{char(70)};
    for (uint8_t n = 1; n <= 15; ++n) {
      const std::string text = n <= texts.size() ? texts[n - 1] : std::string();
      body += std::string{char(n), char(text.size())} + text;
    }
    return body;
  }
  Told told;
};

TEST(OrgRuleLines, LongRulesSplitWithoutHalvingACharacter) {
  const std::string letters49(49, 'a');
  const std::string chinese = "1." + std::string(24, 'a') + "甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未";
  const struct {
    std::string text;
    size_t first, second;
  } cases[] = {
      {"1." + letters49, 49, 2},      // 51 bytes
      {"1." + std::string(47, 'a'), 49, 0},
      {"1." + std::string(48, 'a'), 49, 1},
      {"1." + std::string(47, 'a') + "甲", 49, 2},  // the character goes whole to the second line
      {"1." + std::string(46, 'a') + "甲", 50, 0},
      {"12." + std::string(150, 'b'), 49, 50},    // the rest is dropped
      {chinese, 50, 12},
  };
  for (const auto& c : cases) {
    const OrgRuleLines lines = SplitRule(c.text);
    EXPECT_EQ(lines.first.size(), c.first) << c.text;
    EXPECT_EQ(lines.second.size(), c.second) << c.text;
    EXPECT_EQ(lines.first + lines.second, c.text.substr(0, c.first + c.second));
  }
  const OrgRuleLines wide = SplitRule("1." + std::string(47, 'a') + std::string(30, '\xB0'));
  EXPECT_EQ(wide.first.size(), 49u);
  EXPECT_EQ(wide.second.size(), 30u) << "30 bytes of double-byte characters stay whole";
}

// Rules 2 and 7 received: the others show their number and point; the leader's edit buttons show
// the empty rules.
TEST_F(OrgRuleFormTest, RulesNotReceivedShowTheirNumberAlone) {
  Twb_OrgRuleForm& window = Open(Rule(2, "No stealing") + Rule(7, "Be kind"));
  EXPECT_EQ(window.Rules[1].first, "1.");
  EXPECT_EQ(window.Rules[2].first, "2.No stealing");
  EXPECT_EQ(window.Rules[3].first, "3.");
  EXPECT_EQ(window.Rules[5].second, "");
  EXPECT_EQ(window.Rules[7].first, "7.Be kind");
  EXPECT_EQ(window.TitleLabel->Left, 314);
  EXPECT_TRUE(window.MayEdit);
  window.Draw(*MenuHandler);
  for (int32_t r = 1; r <= 5; ++r) {
    EXPECT_TRUE(window.EditButtons[size_t(r)]->Visible);
    EXPECT_EQ(window.RowEmpty(r), r != 2) << r;
  }
  EXPECT_TRUE(window.RowEmpty(16)) << "past the rules";
  EXPECT_EQ(window.TitleLabel->Caption, "青龙会");
  EXPECT_FALSE(window.UpButton->Visible);
  EXPECT_TRUE(window.EditButtons[0]->Visible);
  EXPECT_EQ(MenuHandler->Modal, &window);
}

TEST_F(OrgRuleFormTest, PagesRunFromOneToFifteen) {
  SetOwnRank(2);
  Twb_OrgRuleForm& window = Open("");
  EXPECT_FALSE(window.MayEdit);
  const struct {
    bool down;
    int32_t first;
  } steps[] = {{false, 1}, {true, 6}, {true, 11}, {true, 11}, {false, 6}, {false, 1}};
  for (const auto& s : steps) {
    s.down ? window.PageDown() : window.PageUp();
    EXPECT_EQ(window.FirstRule, s.first);
    EXPECT_EQ(window.LastRule, s.first + 4);
  }
  window.PageDown();
  window.PageDown();
  window.Draw(*MenuHandler);
  EXPECT_TRUE(window.UpButton->Visible);
  EXPECT_FALSE(window.EditButtons[0]->Visible);
  for (int32_t r = 1; r <= 5; ++r) EXPECT_FALSE(window.EditButtons[size_t(r)]->Visible) << r;
}

TEST_F(OrgRuleFormTest, AnUnchangedRuleSendsNothingAChangedOneAllFifteen) {
  Twb_OrgRuleForm& window = Open(Rule(1, " first ") + Rule(2, "second"));
  window.ApplyEditedRule(true, "1. first");  // what the editor gives back for rule 1
  window.ApplyEditedRule(false, "2.other");
  window.ApplyEditedRule(true, "16.too far");
  EXPECT_FALSE(window.Changed);
  window.CloseClicked();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Flag36()});
  EXPECT_EQ(told.calls.back(), std::make_pair(false, std::string()));
  EXPECT_FALSE(OrgRuleForm);
  EXPECT_FALSE(MenuHandler->IsRegistered(&window));
  EXPECT_EQ(MenuHandler->Modal, nullptr);

  Twb_OrgRuleForm& changed = Open(Rule(1, " first ") + Rule(2, "second"));
  changed.ApplyEditedRule(true, "3.new rule");
  EXPECT_TRUE(changed.Changed);
  EXPECT_EQ(changed.Rules[3].first, "3.new rule");
  changed.CloseClicked();
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{
                                Request({" first", "second", "new rule"}), Flag36()}));
}

// Viewing the ranks sends the changed rules only while the request rate allows.
TEST_F(OrgRuleFormTest, ViewingTheRanksUnderARefusingLimiterSendsNoRules) {
  for (bool refusing : {false, true}) {
    Twb_OrgRuleForm& window = Open(Rule(1, "a"));
    window.ApplyEditedRule(true, "1.b");
    if (refusing) {
      while (role().CanSendRequest()) {
      }
    }
    window.ViewRanks();
    const std::vector<std::string> sent = TakeRequests();
    const std::vector<std::string> expected =
        refusing ? std::vector<std::string>{Flag36()}
                 : std::vector<std::string>{Request({"b"}), Flag36()};
    EXPECT_EQ(sent, expected) << refusing;
    EXPECT_EQ(told.calls.back(), std::make_pair(true, std::string("ViewRank")));
    wb_NowTime += 2000;
  }
}

TEST_F(OrgRuleFormTest, OnlyRankOneModifies) {
  SetOwnRank(2);
  Open("").Modify();
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"第一位阶才能修改"});
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Flag36()});
  EXPECT_TRUE(told.calls.empty());
  EXPECT_FALSE(OrgRuleForm);
  SetOwnRank(1);
  Twb_OrgRuleForm& window = Open("");
  window.MayEdit = false;
  window.Modify();
  EXPECT_TRUE(window.EditMode);
  EXPECT_TRUE(OrgRuleForm);
}

// Through the answers: a second message 89 while the window is open is ignored; view ranks asks
// for the rank tree; the shell sees the window open.
TEST_F(OrgRuleFormTest, TheAnswersOpenOneWindowThatLeadsToTheRanks) {
  Reach<SocietyPort>().ShowRules(Rule(1, "a"));
  Reach<SocietyPort>().ShowRules(Rule(1, "b"));
  EXPECT_EQ(OrgRuleForm->Rules[1].first, "1.a");
  OrgRuleForm->ViewRanks();
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Raw({81, 2}), Flag36()}));
}

// The editor opened on a row edits that rule and hands it back on OK, with modality back to the
// rules window.
TEST_F(OrgRuleFormTest, TheEditorEditsTheRowsRuleAndGivesItBack) {
  Twb_OrgRuleForm& window = Open(Rule(12, "abc"));
  window.PageDown();
  window.PageDown();
  window.EditRow(2);
  ASSERT_TRUE(window.Editor);
  Twb_EditOrgRule& editor = *window.Editor;
  EXPECT_EQ(editor.Number, "12");
  EXPECT_EQ(editor.Memo->Lines, std::vector<std::string>{"abc"});
  EXPECT_EQ(MenuHandler->Modal, &editor);
  EXPECT_EQ(MenuHandler->Focus, editor.Memo);
  editor.Memo->Lines = {" abd ", "ef"};
  editor.Confirm();
  EXPECT_EQ(window.Rules[12].first, "12.abdef");
  EXPECT_TRUE(window.Changed);
  EXPECT_EQ(MenuHandler->Modal, &window);
  window.EditRow(1);
  editor.Cancel();
  EXPECT_EQ(window.Rules[11].first, "11.");
  EXPECT_EQ(MenuHandler->Modal, &window);
}

TEST_F(OrgRuleFormTest, TheEditorCutsTheRuleInLinesOfThirtyBytes) {
  Twb_EditOrgRule editor;
  MenuHandler->AddForm(&editor);
  const struct {
    std::string body;
    std::vector<size_t> lines;
  } cases[] = {
      {std::string(30, 'a'), {30}},
      {std::string(31, 'a'), {29, 2}},
      {std::string(59, 'a'), {29, 29, 1}},
      {std::string(60, 'a'), {29, 29, 2}},
      {std::string(28, 'a') + "甲乙", {30, 2}},
      {"", {0}},
  };
  for (const auto& c : cases) {
    editor.Open("3." + c.body, nullptr, nullptr);
    std::vector<size_t> sizes;
    for (const std::string& line : editor.Memo->Lines) sizes.push_back(line.size());
    EXPECT_EQ(sizes, c.lines) << c.body;
  }
  // OK keeps 100 bytes of whole characters.
  editor.Memo->Lines = {std::string(99, 'a') + "甲"};
  EXPECT_EQ(editor.EditedText(), "3." + std::string(99, 'a'));
  editor.Memo->Lines = {std::string(98, 'a') + "甲乙"};
  EXPECT_EQ(editor.EditedText(), "3." + std::string(98, 'a') + "甲");
  UnregisterWindow(&editor);
}

TEST_F(OrgRuleFormTest, TheEditorDroppedOffTheScreenComesBack) {
  Twb_EditOrgRule editor;
  const struct {
    int32_t x, y, left, top;
  } drops[] = {{900 + 10, 300 + 10, 780, 300},   {10 - 400, 10 - 300, 20 - 353, 20 - 217},
               {10 + 799, 10 + 599, 799, 599},   {10 - 352, 10 - 217, -352, -217},
               {10 + 100, 10 + 650, 100, 580}};
  for (const auto& d : drops) {
    editor.Left = 0;
    editor.Top = 0;
    editor.MouseDown(kLeftButton, 10, 10);
    editor.MouseDrag(kLeftButton, d.x, d.y);
    editor.MouseUp(kLeftButton, d.x, d.y);
    EXPECT_EQ(editor.Left, d.left) << d.x;
    EXPECT_EQ(editor.Top, d.top) << d.y;
  }
}

// Cut at every length, message 89 keeps the whole rules before the cut; numbers outside 1..15
// are skipped.
TEST_F(OrgRuleFormTest, ACutRuleEndsTheListAndKeepsTheOnesBefore) {
  const std::string data = Rule(0, "zero") + Rule(2, "two") + Rule(16, "x") + Rule(15, "last");
  for (size_t length = 0; length <= data.size(); ++length) {
    Twb_OrgRuleForm& window = Open(data.substr(0, length));
    const bool two = length >= 11, last = length == data.size();
    EXPECT_EQ(window.Rules[2].first, two ? "2.two" : "2.") << length;
    EXPECT_EQ(window.Rules[15].first, last ? "15.last" : "15.") << length;
    for (int32_t n = 1; n <= 15; ++n) EXPECT_FALSE(window.Rules[size_t(n)].first.empty());
    window.CloseClicked();
  }
}

}  // namespace
