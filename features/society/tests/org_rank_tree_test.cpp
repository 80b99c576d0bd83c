// The organisation's rank tree and member input: the names centred in their slots, the figures
// right-aligned, the entries placed by level, the headquarters' requests on opening, the three
// ways out, and the member input's result text.
#include "features/society/org_rank_tree.h"

#include <gtest/gtest.h>

#include <string>

#include "features/society/org_rank_input.h"
#include "features/society/tests/org_windows_fixture.h"
#include "ui/ports/society_port.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_edit.h"
#include "ui/wb_label.h"

namespace {

std::string Entry(const std::string& name, uint8_t level, const std::string& hint) {
  return char(name.size()) + name + char(level) + char(hint.size()) + hint;
}

class OrgRankTreeTest : public OrgWindowsTest {
 protected:
  Twb_ViewOrgRankForm& Open(const std::string& entries, uint16_t first = 12, int64_t second = 0,
                            uint16_t third = 345) {
    Twb_ViewOrgRankForm::Open(first, second, third, entries, told.Continuation());
    return *ViewOrgRankForm;
  }
  std::string Caption(int32_t slot) { return ViewOrgRankForm->Slots[size_t(slot)]->Caption; }
  Told told;
};

TEST(OrgRankNames, NamesAreCentredByBlanksAndTheOrganisationLabelByItsLeft) {
  const struct {
    size_t bytes, blanks;
  } names[] = {{4, 6}, {1, 8}, {16, 0}, {17, 0}, {0, 0}};
  for (const auto& c : names) {
    const std::string name(c.bytes, 'a');
    EXPECT_EQ(CentredRankName(name), std::string(c.blanks, ' ') + name) << c.bytes;
  }
  const struct {
    size_t bytes;
    int32_t left;
  } labels[] = {{6, 314}, {4, 322}, {17, 270}, {18, 266}, {20, 266}, {0, 338}};
  for (const auto& c : labels) EXPECT_EQ(CentredOrgNameLeft(c.bytes), c.left) << c.bytes;
}

// Entries fill their level's slots in order; a level's slots once full drop the rest, and
// levels outside 1..4 and empty names stay out.
TEST_F(OrgRankTreeTest, EntriesFillTheirLevelsSlotsInOrder) {
  Open(Entry("AAAA", 2, "h1") + Entry("BBBB", 2, "h2") + Entry("CCCC", 2, "h3") +
       Entry("Lead", 1, "boss") + Entry("Five", 5, "") + Entry("", 3, "") + Entry("Four", 4, "x"));
  EXPECT_EQ(MenuHandler->Focus, ViewOrgRankForm.get());
  ViewOrgRankForm->Draw(*MenuHandler);  // each frame places the entries
  for (int32_t s = 1; s <= 15; ++s) EXPECT_TRUE(ViewOrgRankForm->Slots[size_t(s)]->ShowHintFlag);
  const std::string pad(6, ' ');
  EXPECT_EQ(Caption(1), pad + "Lead");
  EXPECT_EQ(ViewOrgRankForm->Slots[1]->Hint, "boss");
  EXPECT_EQ(Caption(2), pad + "AAAA");
  EXPECT_EQ(Caption(3), pad + "BBBB");
  EXPECT_EQ(ViewOrgRankForm->Slots[3]->Hint, "h2");
  for (int32_t s = 4; s <= 7; ++s) EXPECT_EQ(Caption(s), "") << s;
  EXPECT_EQ(Caption(8), pad + "Four");
  EXPECT_EQ(ViewOrgRankForm->NameLabel->Caption, "青龙会");
  EXPECT_EQ(ViewOrgRankForm->NameLabel->Left, 314);
}

TEST_F(OrgRankTreeTest, SixteenEntriesShowFifteen) {
  std::string entries;
  for (int i = 0; i < 16; ++i) entries += Entry(std::string(1, char('a' + i)), 4, "");
  entries += Entry("z", 1, "");
  Open(entries);
  EXPECT_EQ(ViewOrgRankForm->Entries.size(), 15u);
  ViewOrgRankForm->Paint();
  EXPECT_EQ(Caption(1), "") << "the level-1 entry came sixteenth";
  EXPECT_EQ(Caption(15), std::string(8, ' ') + "h");
  ViewOrgRankForm->Entries.clear();
  ViewOrgRankForm->Paint();
  EXPECT_EQ(Caption(15), "") << "each paint places the entries afresh";
}

TEST_F(OrgRankTreeTest, FiguresEndAtTheSameRightEdge) {
  Open("", 0, -1234567890123, 65535);
  EXPECT_EQ(ViewOrgRankForm->FirstLabel->Left, 607);
  const Rect close = ViewOrgRankForm->CloseButton->GetBoundsRect();
  EXPECT_EQ(std::make_pair(close.left, close.bottom), std::make_pair(640, 44));
  EXPECT_EQ(ViewOrgRankForm->SecondLabel->Left, 615 - 8 * 14);
  EXPECT_EQ(ViewOrgRankForm->Slots[0]->Left, 575);
  ViewOrgRankForm->Paint();
  EXPECT_EQ(ViewOrgRankForm->FirstLabel->Caption, "0");
  EXPECT_EQ(ViewOrgRankForm->SecondLabel->Caption, "-1234567890123");
  EXPECT_EQ(ViewOrgRankForm->Slots[0]->Caption, "65535");
}

// Opening asks for the sea headquarters' beast value while it is unknown and the own
// organisation holds that headquarters, then for the feeding price of a held city
// headquarters; a second message 88 while the tree is open changes nothing.
TEST_F(OrgRankTreeTest, OpeningAsksWhatTheHeldHeadquartersShow) {
  const struct {
    int32_t beast;
    uint16_t sea, city3;
    std::vector<std::string> sent;
    bool feeding;
  } cases[] = {
      {-1, kOwnOrg, kOwnOrg, {Raw({166, 4}), Raw({155, 33})}, true},
      {-1, kOwnOrg, 0, {Raw({166, 4})}, false},
      {5, kOwnOrg, kOwnOrg, {Raw({155, 33})}, true},
      {-1, 4, kOwnOrg, {Raw({155, 33})}, true},
      {-1, 4, 4, {}, false},
  };
  for (const auto& c : cases) {
    shell->beast = c.beast;
    OrgManager->territories[9] = c.sea;
    OrgManager->territories[3] = c.city3;
    Open(Entry("Lead", 1, ""));
    EXPECT_EQ(TakeRequests(), c.sent) << c.beast << " " << c.sea << " " << c.city3;
    EXPECT_EQ(ViewOrgRankForm->Feeding, c.feeding);
    EXPECT_TRUE(MenuHandler->IsRegistered(ViewOrgRankForm.get()));
    EXPECT_EQ(MenuHandler->Modal, ViewOrgRankForm.get());
    Twb_ViewOrgRankForm::Open(1, 2, 3, "", nullptr);
    EXPECT_TRUE(TakeRequests().empty()) << "ignored while open";
    EXPECT_EQ(ViewOrgRankForm->FirstFigure, 12);
    ViewOrgRankForm->CloseClicked();
    TakeRequests();
  }
}

TEST_F(OrgRankTreeTest, OnlyRankOneChangesRanks) {
  SetOwnRank(3);
  Open(Entry("Lead", 1, "")).ChangeRank();
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"第一位阶才能修改"});
  EXPECT_EQ(told.calls, (std::vector<std::pair<bool, std::string>>{{false, ""}}));
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Flag36()});
  EXPECT_FALSE(ViewOrgRankForm);
  EXPECT_EQ(MenuHandler->Modal, nullptr);

  SetOwnRank(1);
  Open("").ChangeRank();
  EXPECT_EQ(told.calls.back(), std::make_pair(true, std::string("ChangeRank")));
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Flag36()});
  Open("").ViewRules();
  EXPECT_EQ(told.calls.back(), std::make_pair(true, std::string("ViewRule")));
  EXPECT_TRUE(TakeRequests().empty()) << "viewing the rules leaves without [36]";
  Open("").CloseClicked();
  EXPECT_EQ(told.calls.back(), std::make_pair(false, std::string()));
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Flag36()});
  EXPECT_FALSE(ViewOrgRankForm);
}

// Through the answers: the tree's change-rank opens the member input in mode 2, whose OK goes to
// the rank request; its view-rules asks for the rules.
TEST_F(OrgRankTreeTest, TheTreeLeadsToTheMemberInputAndTheRules) {
  Reach<SocietyPort>().ShowRanks(1, 2, 3, Entry("Lead", 1, ""));
  ViewOrgRankForm->ChangeRank();
  ASSERT_TRUE(OrgRankForm);
  EXPECT_EQ(OrgRankForm->Mode, Twb_OrgRankForm::kRankMode);
  EXPECT_EQ(MenuHandler->Modal, OrgRankForm.get());
  TakeRequests();
  OrgRankForm->NameEditor->SetText("Bob");
  OrgRankForm->SecondEditor->SetText("4");
  OrgRankForm->Confirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Raw({72, 6, 0, 0, 0, 4})});
  Reach<SocietyPort>().ShowRanks(1, 2, 3, "");
  ViewOrgRankForm->ViewRules();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Raw({81, 3})});
}

// Cut at every length, message 88's entries keep the whole ones before the cut.
TEST(OrgRankEntries, ACutEntryEndsTheListAndKeepsTheOnesBefore) {
  const std::string entries[] = {Entry("Lead", 1, "boss"), Entry("甲乙", 2, ""), Entry("x", 4, "h")};
  std::string data;
  std::vector<size_t> ends;
  for (const std::string& e : entries) ends.push_back((data += e).size());
  for (size_t length = 0; length <= data.size(); ++length) {
    size_t whole = 0;
    while (whole < ends.size() && ends[whole] <= length) ++whole;
    const std::vector<OrgRankEntry> read = ReadRankEntries(std::string_view(data).substr(0, length));
    ASSERT_EQ(read.size(), whole) << length;
    if (whole > 1) {
      EXPECT_EQ(read[0].hint, "boss");
      EXPECT_EQ(read[1].name, "      甲乙");
    }
  }
}

// ---- The member input ----

class OrgRankInputTest : public OrgWindowsTest {
 protected:
  Twb_OrgRankForm& Open(uint8_t mode) {
    Twb_OrgRankForm::Open(mode, told.Continuation());
    return *OrgRankForm;
  }
  Told told;
};

TEST_F(OrgRankInputTest, OkReportsTheTrimmedNamesLengthTheNameAndTheSecondField) {
  const struct {
    const char *name, *second, *result;
  } cases[] = {{"  abc  ", "x", "3@#@abcx"}, {"甲乙", "5", "4@#@甲乙5"}, {"", "", "0@#@"}};
  for (const auto& c : cases) {
    Twb_OrgRankForm& window = Open(Twb_OrgRankForm::kTitleMode);
    window.NameEditor->SetText(c.name);
    window.SecondEditor->SetText(c.second);
    window.Confirm();
    EXPECT_EQ(told.calls.back(), std::make_pair(true, std::string(c.result)));
    EXPECT_FALSE(OrgRankForm);
  }
  Open(Twb_OrgRankForm::kRankMode).Cancel();
  EXPECT_EQ(told.calls.back(), std::make_pair(false, std::string()));
  EXPECT_EQ(MenuHandler->Modal, nullptr);
}

TEST_F(OrgRankInputTest, TheModesLayTheWindowOut) {
  Twb_OrgRankForm& titles = Open(Twb_OrgRankForm::kTitleMode);
  EXPECT_EQ(titles.SecondEditor->MaxLength, 10);
  EXPECT_EQ(titles.OkButton->Left, 117);
  EXPECT_EQ(titles.DropButton, nullptr);
  EXPECT_EQ(MenuHandler->Focus, titles.NameEditor);
  FireEvent(titles.NameEditor->OnEnter);
  EXPECT_EQ(MenuHandler->Focus, titles.SecondEditor);
  Twb_OrgRankForm& ranks = Open(Twb_OrgRankForm::kRankMode);
  EXPECT_EQ(ranks.SecondEditor->MaxLength, 1);
  EXPECT_EQ(ranks.OkButton->Left, 137);
  ASSERT_NE(ranks.DropButton, nullptr);
  EXPECT_EQ(ranks.Left, 220);
  EXPECT_EQ(ranks.Width, 352);
}

// The pop-up's lines are 18 apart from top + 8, each 11 high to a press; a hit puts its rank's
// digit into the second field, a press elsewhere nothing.
TEST_F(OrgRankInputTest, ThePopUpPutsThePickedRanksDigit) {
  Twb_OrgRankForm& window = Open(Twb_OrgRankForm::kRankMode);
  FireEvent(window.DropButton->OnClick);
  EXPECT_EQ(MenuHandler->Popup, window.Pop.get());
  Twb_RankPop& pop = *window.Pop;
  const struct {
    int32_t x, y;
    const char* digit;
  } presses[] = {{452 + 5, 288 + 36 + 2, "4"}, {452, 288, "2"}, {452 + 63, 288 + 54 + 10, "5"},
                 {452, 288 + 11, "5"},  // the gap under a line
                 {452 + 64, 288 + 18, "5"}};
  for (const auto& p : presses) {
    pop.MouseDown(kLeftButton, p.x, p.y);
    EXPECT_EQ(window.SecondEditor->RawText, p.digit) << p.x << "," << p.y;
  }
  EXPECT_EQ(pop.Chosen, 5);
  // The pop-up goes with its window, also out of the manager's pop-up slot.
  window.Cancel();
  MenuHandler->Tick();
  EXPECT_EQ(MenuHandler->Popup, nullptr);
  EXPECT_EQ(MenuHandler->Windows.IndexOf(&pop), -1);
}

}  // namespace
