// End to end, the school rules window of the school's leader: message 191 sub-code 6 opens it
// on the rules; on the punishment page the leader ticks a second criterion, picks its
// punishment and minutes, and saving clears the three unticked criteria and sets the two ticked.
// The notes window (message 191 sub-code 27) shows the titles, the empty slots and the selected
// note's text in display lines.
#include <string>

#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientSchoolRulesTest : public ClientTest {};

// The window at (65, 37).
constexpr int kRulesLeft = 65, kRulesTop = 37;
constexpr uint16_t kRuleLineColour = 0x0841, kMinutesRed = 0xF800, kKindYellow = 0xFFE0;

// The role (10001) belongs to school 120, whose record (message 67) names it the leader; the
// rules record holds rule 1 and criterion 1's punishment: jail for 30 minutes at PK 0 to 100.
const std::string kSchoolSteps =
    "enter-world 51 9001 300 400 attr:65:120\n"
    "arrive\n"
    "send 67 w:120 l:10001 w:120 s1:Qing z:4 z:32\n"
    "send 191 b:6 s1:Respect z:93 z:1414 b:1 l:0 l:100 b:1 b:30 z:44\n";

TEST_F(ClientSchoolRulesTest, TheLeaderSetsAPunishmentAndSavesThePage) {
  boxClicksUntil_ = 0;
  const int exitCode =
      Play(kLoginSteps + kSchoolSteps +
               "expect 161 4\n"
               "expect 161 4\n"
               "expect 161 4\n"
               "expect 161 = 03 01 01 00 00 00 00 64 00 00 00 01 1e 02 01 00 00 00 00 00 00 00 "
               "00 02 2d\n",
           {{300, "move 600 560"},
            {304, "shot school_rules.bmp"},
            {306, "move 501 484"},
            {308, "click 501 484"},  // the punishment page
            {312, "move 163 245"},
            {314, "click 163 245"},  // criterion 2's box
            {318, "move 618 245"},
            {320, "click 618 245"},  // its choose button
            {324, "move 502 265"},
            {326, "click 502 265"},  // "2.无法学习武功"
            {332, "type 45"},
            {334, "key 13"},
            {340, "move 700 560"},
            {354, "shot school_punishments.bmp"},
            {356, "move 379 445"},
            {358, "click 379 445"},  // save
            {370, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Image rules = Shot("school_rules.bmp"), punishments = Shot("school_punishments.bmp");
  EXPECT_TRUE(drawing.ShowsText(rules, "1.Respect", kRuleLineColour, 200, 165, 600));
  EXPECT_TRUE(drawing.ShowsText(rules, "2.", kRuleLineColour, 200, 215, 600));
  EXPECT_TRUE(drawing.ShowsText(punishments, "PK 值", kRuleLineColour, kRulesLeft + 115,
                                kRulesTop + 150, 100));
  EXPECT_TRUE(drawing.ShowsText(punishments, "同门相残", kRuleLineColour, kRulesLeft + 115,
                                kRulesTop + 200, 100));
  EXPECT_TRUE(
      drawing.ShowsText(punishments, "30分", kMinutesRed, kRulesLeft + 580, kRulesTop + 151, 80));
  EXPECT_TRUE(drawing.ShowsText(punishments, "2.无法学习武功", kKindYellow, kRulesLeft + 420,
                                kRulesTop + 201, 150));
  EXPECT_TRUE(
      drawing.ShowsText(punishments, "45分", kMinutesRed, kRulesLeft + 580, kRulesTop + 201, 80));
  EXPECT_FALSE(drawing.ShowsText(punishments, "1.Respect", kRuleLineColour, 200, 165, 600));
  EXPECT_EQ(Received(161).size(), 4u);
}

// The notes window at (125, 80): titles from (490, 190) a row of 20 apart, the shown title at
// (258, 180), the text lines from (210, 220).
constexpr int kNotesLeft = 125, kNotesTop = 80;
constexpr int kTitlesX = kNotesLeft + 365, kTitlesY = kNotesTop + 110;
constexpr int kLinesX = kNotesLeft + 85, kLinesY = kNotesTop + 140;
constexpr uint16_t kWhite = 0xFFFF, kLabelBlue = 0x001F;

// Note 1 "Rules" with a 40-byte text, note 3 "Feast" with a short one, the rest blank.
const std::string kNotesSteps =
    "send 191 b:27 "
    "b:56 t:Rules x:2020202020202020202020 t:TheSchoolMeetsAtDawnEachDayInTheMainHall z:60 "
    "z:117 "
    "b:26 t:Feast x:2020202020202020202020 t:RiceAndTea z:90 "
    "z:1404\n";

TEST_F(ClientSchoolRulesTest, TheNotesWindowShowsTitlesEmptySlotsAndTheSelectedText) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kLoginSteps + kSchoolSteps.substr(0, kSchoolSteps.find("send 191")) +
                                kNotesSteps,
                            {{300, "move 700 560"},
                             {304, "shot school_notes.bmp"},
                             {306, "move 495 236"},
                             {308, "click 495 236"},  // note 3's title
                             {310, "move 700 560"},
                             {314, "shot school_note_3.bmp"},
                             {320, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Image notes = Shot("school_notes.bmp"), third = Shot("school_note_3.bmp");
  EXPECT_TRUE(drawing.ShowsLargeText(notes, "门派记事", kWhite, kNotesLeft + 236, kNotesTop + 50,
                                     120));
  EXPECT_TRUE(drawing.ShowsText(notes, "标题_", kLabelBlue, kNotesLeft + 85, kNotesTop + 100, 48));
  EXPECT_TRUE(drawing.ShowsText(notes, "内容_", kLabelBlue, kNotesLeft + 85, kNotesTop + 120, 48));
  // The selected note 1 is dark on white; the others white, the blank ones "新记事".
  EXPECT_TRUE(drawing.ShowsOutlinedText(notes, "Rules", kRuleLineColour, kWhite, kTitlesX,
                                        kTitlesY, 140, false, 0));
  for (int row = 1; row < 10; ++row) {
    EXPECT_TRUE(drawing.ShowsText(notes, row == 2 ? "Feast" : "新记事", kWhite, kTitlesX,
                                  kTitlesY + 20 * row, 140))
        << row;
  }
  // The leader's buttons.
  EXPECT_TRUE(
      drawing.ShowsText(notes, "掌门编辑", kWhite, kNotesLeft + 363, kNotesTop + 355, 80));
  EXPECT_TRUE(
      drawing.ShowsText(notes, "删除记事", kWhite, kNotesLeft + 457, kNotesTop + 355, 80));
  EXPECT_TRUE(drawing.ShowsText(notes, "Rules", kRuleLineColour, kNotesLeft + 133,
                                kNotesTop + 100, 200));
  EXPECT_TRUE(drawing.ShowsText(notes, "TheSchoolMeetsAtDawnEachDayInTh", kRuleLineColour, kLinesX,
                                kLinesY, 270));
  EXPECT_TRUE(
      drawing.ShowsText(notes, "eMainHall", kRuleLineColour, kLinesX, kLinesY + 20, 270));
  // A click on note 3's title shows its text instead.
  EXPECT_TRUE(drawing.ShowsOutlinedText(third, "Feast", kRuleLineColour, kWhite, kTitlesX,
                                        kTitlesY + 40, 140, false, 0));
  EXPECT_TRUE(drawing.ShowsText(third, "Rules", kWhite, kTitlesX, kTitlesY, 140));
  EXPECT_TRUE(drawing.ShowsText(third, "Feast", kRuleLineColour, kNotesLeft + 133,
                                kNotesTop + 100, 200));
  EXPECT_TRUE(drawing.ShowsText(third, "RiceAndTea", kRuleLineColour, kLinesX, kLinesY, 270));
  EXPECT_FALSE(drawing.ShowsText(third, "eMainHall", kRuleLineColour, kLinesX, kLinesY + 20, 270));
}

}  // namespace
