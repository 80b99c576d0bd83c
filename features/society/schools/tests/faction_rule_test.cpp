// The school rules window: the received record split into rule lines and punishment state, the
// pages of the master and of a reader, the requests a save sends, the punishment picker and the
// rule editor's round trip.
#include "features/society/schools/faction_rule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/byte_order.h"
#include "features/society/org_rule_editor.h"
#include "features/society/schools/tests/school_fixture.h"
#include "ui/add_button.h"
#include "ui/ports/society_port.h"
#include "ui/vorn_memo.h"
#include "ui/wb_button.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "ui/wb_label.h"

namespace {

using Requests = std::vector<std::string>;

// One criterion's punishment as a test states it; the defaults describe an unticked criterion. The
// fields stand in the order in which RuleRecord writes them.
struct PunishSpec {
  uint8_t set = 0;
  int32_t low = 0, high = 0;
  uint8_t kind = 0, minutes = 0;
};

// The 1570-byte record: rules by number, punishments by criterion.
std::string RuleRecord(const std::vector<std::pair<int, std::string>>& rules,
                       const std::vector<std::pair<int, PunishSpec>>& punishments = {}) {
  std::string record(1570, '\0');
  for (const auto& [n, text] : rules) {
    // Each of the 15 rules has a slot of 101 bytes, a length and up to 100 bytes of text. A longer
    // text here would run into the next slot.
    record[size_t(n - 1) * 101] = char(text.size());
    record.replace(size_t(n - 1) * 101 + 1, text.size(), text);
  }
  for (const auto& [c, p] : punishments) {
    // The punishments follow the rules at 15 * 101 = 1515, 11 bytes each: the tick, two
    // little-endian 32-bit bounds, the kind and the minutes. Criterion 5 thus starts at 1559 and
    // its minutes are the record's last byte, 1569.
    char* b = record.data() + 1515 + 11 * (c - 1);
    b[0] = char(p.set);
    StoreLe32(b + 1, uint32_t(p.low));
    StoreLe32(b + 5, uint32_t(p.high));
    b[9] = char(p.kind);
    b[10] = char(p.minutes);
  }
  return record;
}

class FactionRuleTest : public SchoolWindowsTest {
 protected:
  // Delivers the record through the society port, as a received answer would come. Mode 1 opens
  // the master's window, mode 2 the reader's, which has no save button. The reference must not be
  // used after CloseWindow, which empties FactionRule.
  TVorn_FactionRule& Open(uint8_t mode, const std::string& payload) {
    Reach<SocietyPort>().FillFactionRule(mode, payload);
    return *FactionRule;
  }
  // A request as the tests expect it: the bytes 161 and sub, then the data. Sub 2 carries changed
  // rules, 3 sets a punishment and 4 clears one.
  static std::string Sent(int sub, const std::string& data) { return Raw({161, sub}) + data; }
};

TEST_F(FactionRuleTest, RulesSplitInTwoLinesAfterTheirNumber) {
  // The first line holds at most 49 bytes of the rule, the number not counted. Fifty bytes
  // therefore leave one for the second line, while exactly 49, as in rule 15, leave it empty.
  const std::string fifty(50, 'a'), hundred = std::string(49, 'b') + "甲" + std::string(49, 'c');
  TVorn_FactionRule& window =
      Open(1, RuleRecord({{1, "Be kind"}, {7, fifty}, {12, hundred}, {15, std::string(49, 'd')}}));
  EXPECT_EQ(window.Rules[1].first, "1.Be kind");
  EXPECT_EQ(window.Rules[2].first, "2.");
  EXPECT_EQ(window.Rules[7].first, "7." + std::string(49, 'a'));
  EXPECT_EQ(window.Rules[7].second, "a");
  EXPECT_EQ(window.Rules[12].first, "12." + std::string(49, 'b'));
  // The character stays whole and the 51 bytes left of a 100-byte rule all show.
  EXPECT_EQ(window.Rules[12].second, "甲" + std::string(49, 'c'));
  EXPECT_EQ(window.Rules[15].first, "15." + std::string(49, 'd'));
  EXPECT_EQ(window.Rules[15].second, "");
  EXPECT_EQ(window.TitleLabel->Caption, "青城派");
  // The three characters of the name are 48 pixels wide and centred in 144 pixels from x 277, so
  // the label starts at 325.
  EXPECT_EQ(window.TitleLabel->Left, 277 + (144 - 48) / 2);
  EXPECT_EQ(MenuHandler->Modal, &window);
}

// Cut at every length, the rules and punishments before the cut are read and nothing after;
// a length byte beyond the 100-byte slot keeps 100 bytes.
TEST_F(FactionRuleTest, ACutRecordReadsWhatIsThere) {
  const std::string full = RuleRecord({{1, "one"}, {15, "last"}}, {{5, {1, -3, 9, 2, 30}}});
  for (size_t length = 0; length <= full.size(); ++length) {
    // The expected values come from the same cut filled up with zeros. Cut to 2 bytes, rule 1
    // still has its length of 3 and reads as "o" and two zero bytes.
    std::string zeroed = full.substr(0, length);
    zeroed.resize(full.size(), '\0');
    TVorn_FactionRule& window = Open(2, full.substr(0, length));
    // A length byte that arrived counts; the text bytes that did not read as zero.
    EXPECT_EQ(window.Rules[1].first, "1." + zeroed.substr(1, uint8_t(zeroed[0]))) << length;
    EXPECT_EQ(window.Rules[15].first, "15." + zeroed.substr(1415, uint8_t(zeroed[1414]))) << length;
    // The tick of criterion 5 is byte 1559, so it has arrived from length 1560 on; the minutes
    // need the full 1570.
    EXPECT_EQ(window.Punish.ticked[4], length > 1559) << length;
    EXPECT_EQ(window.Punish.minutes[4], length == full.size() ? 30 : 0) << length;
    window.CloseWindow();
  }
  std::string wide = RuleRecord({{3, std::string(100, 'x')}});
  // Byte 202 is 2 * 101, the length byte of rule 3.
  wide[202] = char(200);
  EXPECT_EQ(Open(2, wide).ReceivedRule(3), std::string(100, 'x'));
}

TEST_F(FactionRuleTest, AReaderPagesOnToThePunishmentsAndBack) {
  TVorn_FactionRule& window = Open(2, RuleRecord({}));
  EXPECT_FALSE(window.SaveButton);
  EXPECT_FALSE(window.Fields[0]->Editable);
  // Each step presses one button and gives the state after it. Paging back at rule 1 and on at the
  // punishments changes nothing. The punishment page sets FirstRule to 12, yet paging back from it
  // gives 11, not 7.
  const struct {
    bool next;
    int32_t first;
    bool punishments;
  } steps[] = {{false, 1, false}, {true, 6, false},   {true, 11, false}, {true, 12, true},
               {true, 12, true},  {false, 11, false}, {false, 6, false}, {false, 1, false}};
  for (const auto& s : steps) {
    s.next ? window.NextPage() : window.PrevPage();
    EXPECT_EQ(window.FirstRule, s.first);
    EXPECT_EQ(window.PunishPage, s.punishments);
  }
  // The steps above ended at rule 1, so three pages on lead to the punishments again.
  window.NextPage();
  window.NextPage();
  window.NextPage();
  window.Draw(*MenuHandler);
  EXPECT_TRUE(window.PrevButton->Visible);
  EXPECT_FALSE(window.NextButton->Visible);
  EXPECT_FALSE(window.Fields[0]->Visible) << "a reader sees the numbers, not the editors";
  window.Save();
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(FactionRuleTest, TheMastersPagesStopAtRuleFifteen) {
  TVorn_FactionRule& window = Open(1, RuleRecord({}));
  // Two presses reach rule 11 and the other two have no effect: the master gets to the punishments
  // through ShowPunishPage, not by paging.
  for (int i = 0; i < 4; ++i) window.NextPage();
  EXPECT_EQ(window.FirstRule, 11);
  EXPECT_FALSE(window.PunishPage);
  window.ShowPunishPage();
  window.Draw(*MenuHandler);
  EXPECT_TRUE(window.Fields[5]->Visible);
  EXPECT_TRUE(window.ChooseButtons[0]->Visible);
  EXPECT_FALSE(window.PrevButton->Visible);
  EXPECT_FALSE(window.EditButtons[0]->Visible);
  window.ShowRulesPage();
  window.Draw(*MenuHandler);
  EXPECT_FALSE(window.Fields[5]->Visible);
  EXPECT_TRUE(window.EditButtons[0]->Visible);
  EXPECT_FALSE(window.NextButton->Visible);
}

// Only criterion 2 ticked: the four others are cleared one by one, then criterion 2 is set
// with no range.
TEST_F(FactionRuleTest, SavingClearsTheUntickedAndSetsTheTicked) {
  TVorn_FactionRule& window = Open(1, RuleRecord({}, {{1, {1, 5, 9, 1, 10}}}));
  window.ShowPunishPage();
  // Criterion 1 came ticked and is cleared by its flip; criterion 2 came blank and is set by its
  // own.
  window.FlipTick(1);
  window.FlipTick(2);
  window.ChoosePunishment(2);
  EXPECT_EQ(MenuHandler->Popup, window.Pop.get());
  EXPECT_EQ(window.Pop->Left, window.Left + 417);
  EXPECT_EQ(window.Pop->Top, window.Top + 168 + 50);
  window.Pop->MouseDown(kLeftButton, window.Pop->Left + 10, window.Pop->Top + 30);  // row 2
  EXPECT_EQ(TextInputForm->Prompt, "请输入处罚无法使用门频(最长120分钟)");
  AnswerNumber(45);
  EXPECT_EQ(MenuHandler->Modal, &window);
  window.Save();
  // The clears carry just the criterion and come before the set, in rising order. The set holds
  // the criterion, the tick, two zero bounds, kind 3 from the picked row and the 45 minutes. Raw
  // builds it because a string literal would end at the first zero byte.
  EXPECT_EQ(TakeRequests(),
            (Requests{Sent(4, "\x01"), Sent(4, "\x03"), Sent(4, "\x04"), Sent(4, "\x05"),
                      Sent(3, Raw({2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 3, 45}))}));
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"设定处罚成功"});
}

TEST_F(FactionRuleTest, ARangedPunishmentCarriesItsFieldsAndARefusalSendsNothing) {
  TVorn_FactionRule& window = Open(1, RuleRecord({}, {{5, {1, -1000, 1000, 1, 20}}}));
  window.ShowPunishPage();
  EXPECT_EQ(window.Fields[4]->RawText, "-1000");
  EXPECT_EQ(window.Fields[5]->RawText, "1000");
  window.Save();
  // Little-endian bounds: -1000 is 0xFFFFFC18, sent as 18 FC FF FF, and 1000 is 0x3E8, sent as E8
  // 03 00 00.
  const std::string set5 = Raw({5, 1, 0x18, 0xFC, 0xFF, 0xFF, 0xE8, 3, 0, 0, 1, 20});
  EXPECT_EQ(TakeRequests(), (Requests{Sent(4, "\x01"), Sent(4, "\x02"), Sent(4, "\x03"),
                                      Sent(4, "\x04"), Sent(3, set5)}));
  // One below the lower limit. The range is checked before anything is sent, so not even the
  // clears of the other criteria go out, and the focus moves to the refused field.
  window.Fields[4]->SetText("-1001");
  window.Save();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(MenuHandler->Focus, window.Fields[4]);
  EXPECT_EQ(NoticeTexts().back(), "善恶值范围在-1000与1000之间");
}

// The arrays count from 0, so criterion 4 is index 3; its range stands in fields 2 and 3.
TEST_F(FactionRuleTest, UntickingForgetsThePunishmentAndZeroesTheRange) {
  TVorn_FactionRule& window = Open(1, RuleRecord({}, {{4, {1, 10, 500, 2, 60}}}));
  window.ShowPunishPage();
  EXPECT_EQ(window.KindName(window.Punish.kind[3]), "2.无法学习武功");
  EXPECT_EQ(window.KindName(1), "") << "jail shows only its minutes";
  // The box of criterion 4 at x 90-106, y 300-316 of the window.
  window.MouseDown(kLeftButton, window.Left + 95, window.Top + 305);
  EXPECT_FALSE(window.Punish.ticked[3]);
  EXPECT_EQ(window.Punish.kind[3], 0);
  EXPECT_EQ(window.Punish.minutes[3], 0);
  EXPECT_EQ(window.Fields[2]->RawText, "0");
  EXPECT_EQ(window.Fields[3]->RawText, "0");
  // An unticked criterion gets a notice instead of the picker.
  window.ChoosePunishment(4);
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"请先勾选此处罚"});
  EXPECT_EQ(MenuHandler->Popup, nullptr);
  // Reset takes the tick, range and minutes from the received record again, undoing the click.
  window.Reset();
  EXPECT_TRUE(window.Punish.ticked[3]);
  EXPECT_EQ(window.Fields[3]->RawText, "500");
  EXPECT_EQ(window.Punish.minutes[3], 60);
  // The first and last criteria flip too; unticked, their ranges read 0.
  for (int32_t c : {1, 5}) {
    window.FlipTick(c);
    EXPECT_TRUE(window.Punish.ticked[size_t(c - 1)]) << c;
    window.Fields[size_t(LowFieldOf(c))]->SetText("9");
    window.FlipTick(c);
    EXPECT_EQ(window.Fields[size_t(LowFieldOf(c))]->RawText, "0") << c;
  }
  // On the rules page the boxes are not drawn and take no click.
  window.ShowRulesPage();
  window.MouseDown(kLeftButton, window.Left + 95, window.Top + 305);
  EXPECT_TRUE(window.Punish.ticked[3]);
}

TEST_F(FactionRuleTest, MinutesOutsideOneToOneHundredTwentyAreDropped) {
  TVorn_FactionRule& window = Open(1, RuleRecord({}, {{3, {1, 0, 0, 2, 7}}}));
  window.ShowPunishPage();
  // PunishmentPicked is given only the kind, so the criterion must be chosen first; that choice
  // holds for all the picks below.
  window.ChoosePunishment(3);
  // The values just outside the limits leave the earlier 7 minutes in place, as does a cancelled
  // prompt; 120 itself is accepted.
  for (int32_t minutes : {0, 121}) {
    window.PunishmentPicked(2);
    AnswerNumber(minutes);
    EXPECT_EQ(window.Punish.kind[2], 2) << minutes;
    EXPECT_EQ(window.Punish.minutes[2], 7) << minutes;
  }
  window.PunishmentPicked(1);
  CancelNumber();
  EXPECT_EQ(window.Punish.minutes[2], 7);
  window.PunishmentPicked(1);
  AnswerNumber(120);
  EXPECT_EQ(window.Punish.minutes[2], 120);
  EXPECT_EQ(MenuHandler->Modal, &window);
}

// The rule editor (the school kind) edits the row's rule; saving sends the changed rules only.
TEST_F(FactionRuleTest, AnEditedRuleIsSentWithoutItsNumber) {
  TVorn_FactionRule& window = Open(1, RuleRecord({{1, "old"}, {12, "keep"}}));
  window.ShowRulesPage();
  window.NextPage();
  window.NextPage();
  // Rows count from 1 on the page shown: two pages on, FirstRule is 11, so row 2 is rule 12 and
  // row 3 is rule 13.
  window.EditRuleLine(2);
  ASSERT_TRUE(window.Editor);
  Twb_EditOrgRule& editor = *window.Editor;
  EXPECT_EQ(editor.Kind, Twb_EditOrgRule::kSchoolRules);
  EXPECT_EQ(editor.Number, "12");
  EXPECT_EQ(MenuHandler->Modal, &editor);
  editor.Confirm();  // unchanged
  EXPECT_EQ(MenuHandler->Modal, &window);
  window.Save();
  EXPECT_TRUE(TakeRequests().empty());
  // A 100-byte rule keeps all its bytes, the number in front notwithstanding.
  window.EditRuleLine(3);
  editor.Memo->Lines = {std::string(60, 'x'), std::string(40, 'y')};
  editor.Confirm();
  EXPECT_EQ(window.Rules[13].first, "13." + std::string(49, 'x'));
  EXPECT_EQ(window.EditedRule(13), std::string(60, 'x') + std::string(40, 'y'));
  // The number in the text decides which rule changes, not the page shown: rule 1 is edited while
  // rules 11 to 15 are up. Number 16 is past the last rule and is ignored.
  window.RuleLineEdited(true, "1.new");
  window.RuleLineEdited(true, "16.none");
  window.Save();
  // The braces make a string of the two bytes 13 and 100, the rule's number and length;
  // parentheses would mean 13 copies of one character.
  const std::string rule13 = std::string{13, 100} + std::string(60, 'x') + std::string(40, 'y');
  // All changed rules share one request, ordered by number, so rule 1 comes before rule 13
  // although it was edited later.
  EXPECT_EQ(TakeRequests(), (Requests{Sent(2, std::string{1, 3} + "new" + rule13)}));
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"修定成功"});
  // Reset goes back to the received text even after the save, and a save that follows finds no
  // changed rule to send.
  window.Reset();
  EXPECT_EQ(window.Rules[1].first, "1.old");
  window.Save();
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(FactionRuleTest, ClosingSendsNothingAndFreesThePopUpAndTheEditor) {
  TVorn_FactionRule& window = Open(1, RuleRecord({{1, "a"}}));
  window.ShowRulesPage();
  window.EditRuleLine(1);
  window.Editor->Cancel();
  // Leaves an unsaved change in the window, so that closing has something it could have sent.
  window.RuleLineEdited(true, "1.b");
  // The addresses are taken before closing, while the window still owns both forms; afterwards
  // they serve only for the lookup.
  const Twb_GrBasic* editor = window.Editor.get();
  const Twb_GrBasic* pop = window.Pop.get();
  window.CloseWindow();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_FALSE(FactionRule);
  EXPECT_EQ(MenuHandler->Modal, nullptr);
  // The registrations are checked after a tick of the handler, not straight after closing.
  MenuHandler->Tick();
  for (const Twb_GrBasic* gone : {editor, pop}) EXPECT_FALSE(MenuHandler->IsRegistered(gone));
}

}  // namespace
