// The invitation to join an organisation and the list of members online: what message 84 and
// 92 show, the answers they send, paging, and records cut anywhere.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/society/ask_join_org_form.h"
#include "features/society/org_man_online.h"
#include "features/society/society_answers.h"
#include "tests/support/bytes.h"
#include "ui/ports/society_port.h"
#include "ui/wb_button.h"
#include "ui/tests/kit_fixture.h"
#include "ui/wb_label.h"
#include "windows/chat/control_form.h"
#include "windows/tests/list_procedure_fixture.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/men/men_answers.h"
#include "world/role/own_role.h"

namespace {

constexpr int32_t kInvitedOwnId = 5000, kInviterId = 4321, kInvitedOtherId = 4400;

// Numbers count from 1 while the record's arrays count from 0, so "m15" is found in members[14].
std::string InvitedMemberName(size_t n) {
  return "m" + std::to_string(n);
}

std::string InvitedRuleText(size_t n) {
  return "rule" + std::to_string(n);
}

// A whole record: names m1..m15, figures 11, 22, 33 (first, second, third), rules rule1..15.
std::string InvitationRecord(const std::string& orgName) {
  Bytes record;
  // The name takes 21 bytes and each member 17, which puts the end of the members at 21 + 15 * 17
  // = 276.
  record.ShortText(orgName, 21);
  for (size_t n = 1; n <= 15; ++n) record.ShortText(InvitedMemberName(n), 17);
  // The third figure comes before the second in the record: first at 276, third at 280, then the
  // 8-byte second at 284. The rules follow from 292, 101 bytes each, up to 1807.
  record.I32(11).I32(33).U64(22);
  for (size_t n = 1; n <= 15; ++n) record.ShortText(InvitedRuleText(n), 101);
  return record.str();
}

// Members have no fixed size: a length byte and the name, the rank byte, then a length byte and
// the title. "Ann" with "chief" takes 1 + 3 + 1 + 1 + 5 = 11 bytes.
std::string OnlineMember(const std::string& name, uint8_t rank, const std::string& title) {
  return Bytes{}.U8(uint8_t(name.size())).Raw(name).U8(rank).U8(uint8_t(title.size())).Raw(title)
      .str();
}

// The payload carries no count, so the end of the bytes is what ends the list. Names start at p0,
// which makes the tenth member p9.
std::string OnlineMembers(int32_t count) {
  std::string payload;
  for (int32_t n = 0; n < count; ++n) payload += OnlineMember("p" + std::to_string(n), 2, "t");
  return payload;
}

// Sets up the own player "Me" and two others known by name, Ann123 and Bob, because the windows
// under test are given names and have to find the ids behind them.
class OrgInvitationTest : public ListProcedureTest {
 protected:
  void SetUp() override {
    ListProcedureTest::SetUp();
    InstallMenAnswers();
    InstallSocietyAnswers();
    wb_Role1.Create().roleId = kInvitedOwnId;
    PlayerManager.Create();
    ManManager.Create(kInvitedOwnId).AddOwnMan();
    // Needs the own man added just above, since the name is set on his player entry.
    SetPlayerName(*GetOwnMan()->player, "Me");
    for (const auto& [id, name] : {std::pair{kInviterId, "Ann123"}, {kInvitedOtherId, "Bob"}})
      SetPlayerName(*PlayerManager->GetPlayer(PlayerManager->AddPlayer(id)), name);
  }
  // Joins inviter and record with the "@#@" that the window splits them at.
  void Invite(const std::string& inviter, const std::string& record) {
    Reach<SocietyPort>().ShowOrgInvitation(inviter + "@#@" + record);
  }
};

TEST_F(OrgInvitationTest, TheInvitationShowsTheRecordAndCentresItsTexts) {
  Invite("Ann123", InvitationRecord("Wolves"));
  ASSERT_TRUE(AskJoinOrgForm);
  Twb_AskJoinOrgForm& window = *AskJoinOrgForm;
  EXPECT_EQ(MenuHandler->Modal, &window);
  EXPECT_EQ(window.InviterName, "Ann123");
  EXPECT_EQ(window.Record.members[14], "m15");
  EXPECT_EQ(window.Record.firstFigure, 11);
  EXPECT_EQ(window.Record.secondFigure, 22);
  EXPECT_EQ(window.Record.thirdFigure, 33);
  EXPECT_EQ(window.Record.rules[14], "rule15");
  // The question's left depends on the length of the inviter's name; the drawing test below
  // expects the question at this same 307.
  EXPECT_EQ(window.QuestionLeft(), 307) << "a 6-byte inviter";
  window.Paint();
  EXPECT_EQ(window.NameLabel->Caption, "Wolves");
  // Six letters at 8 each are 48 wide, so in the 144 wide space the label moves (144 - 48) / 2 =
  // 48 to the right, to 285.
  EXPECT_EQ(window.NameLabel->Left, 237 + (144 - 48) / 2);

  Invite("Bob", InvitationRecord("Bears"));
  EXPECT_EQ(AskJoinOrgForm->InviterName, "Ann123") << "a second invitation waits for the first";
}

TEST_F(OrgInvitationTest, ALongNameKeepsTheLabelAtItsLeft) {
  // 18 letters at 8 each fill the 144 exactly, which leaves nothing to share out and the label at
  // 237.
  Invite("Ann123", InvitationRecord(std::string(18, 'n')));
  AskJoinOrgForm->Paint();
  EXPECT_EQ(AskJoinOrgForm->NameLabel->Left, 237);
}

TEST_F(OrgInvitationTest, TheRuleButtonsStopAtTheFirstAndLastRule) {
  Invite("Ann123", InvitationRecord("Wolves"));
  Twb_AskJoinOrgForm& window = *AskJoinOrgForm;
  window.RuleUpButton->OnClick();
  EXPECT_EQ(window.ShownRule, 1);
  // Fourteen presses reach rule 15; the other six must change nothing.
  for (int k = 0; k < 20; ++k) window.RuleDownButton->OnClick();
  EXPECT_EQ(window.ShownRule, 15);
  // One press up has to give 14 at once. A counter that had run on past 15 unseen would need
  // several presses to come back.
  window.RuleUpButton->OnClick();
  EXPECT_EQ(window.ShownRule, 14);
}

TEST_F(OrgInvitationTest, AcceptAndDeclineAnswerTheInviterAndClose) {
  const struct {
    bool accept;
    uint8_t flag;
  } cases[] = {{true, 1}, {false, 0}};
  for (const auto& c : cases) {
    Invite("Ann123", InvitationRecord("Wolves"));
    ASSERT_TRUE(AskJoinOrgForm);
    // The click destroys the window, so this pointer is afterwards compared with the modal one but
    // never dereferenced.
    Twb_AskJoinOrgForm* window = AskJoinOrgForm.get();
    (c.accept ? window->AcceptButton : window->DeclineButton)->OnClick();
    EXPECT_FALSE(AskJoinOrgForm) << c.accept;
    EXPECT_NE(MenuHandler->Modal, window);
    // The reply is 79, the flag and the inviter's 32-bit id, which is found from the name "Ann123"
    // registered in SetUp.
    EXPECT_EQ(TakeSent(), std::vector<std::string>{Bytes{}.U8(79).U8(c.flag).U32(kInviterId).str()})
        << c.accept;
    MenuHandler->Tick();
  }
}

// Every cut keeps the fields that came whole and leaves the rest empty.
TEST(OrgInvitationRecordTest, ACutRecordKeepsTheWholeFields) {
  const std::string record = InvitationRecord("Wolves");
  // The cuts below count on the built record having exactly the size the reader expects.
  ASSERT_EQ(record.size(), OrgInvitationRecord::kSize);
  // A field counts from the length at which its last byte is there: the name at 21, m1 at 38, m15
  // at 276, the first figure at 280, rule1 at 393 and rule15 at 1807.
  for (size_t length = 0; length <= record.size(); ++length) {
    const OrgInvitationRecord read = ReadOrgInvitation(record.substr(0, length));
    EXPECT_EQ(read.name, length >= 21 ? "Wolves" : "") << length;
    for (size_t n = 1; n <= 15; ++n) {
      EXPECT_EQ(read.members[n - 1], length >= 21 + 17 * n ? InvitedMemberName(n) : "") << length;
      EXPECT_EQ(read.rules[n - 1], length >= 292 + 101 * n ? InvitedRuleText(n) : "") << length;
    }
    EXPECT_EQ(read.firstFigure, length >= 280 ? 11 : 0) << length;
    // The second figure needs 292 bytes and not 288, because the third figure's four bytes lie
    // before it.
    EXPECT_EQ(read.secondFigure, length >= 292 ? 22 : 0) << length;
  }
  EXPECT_EQ(ReadOrgInvitation(record + "more").rules[14], "rule15") << "bytes past the record";
}

// With no separator the whole text is taken as the inviter's name, and the window still opens,
// with an empty record.
TEST_F(OrgInvitationTest, AnInvitationWithoutItsSeparatorShowsNoRecord) {
  Reach<SocietyPort>().ShowOrgInvitation("Ann123");
  ASSERT_TRUE(AskJoinOrgForm);
  EXPECT_EQ(AskJoinOrgForm->InviterName, "Ann123");
  EXPECT_EQ(AskJoinOrgForm->Record.name, "");
}

// ---- Members online ----

TEST_F(OrgInvitationTest, MembersArePagedByNine) {
  // The page count is the member count over nine, rounded up. The last line is an index into the
  // whole list, so nine members end at 8, and -1 stands for an empty list.
  const struct {
    int32_t count;
    int16_t pages, last;
    bool next;
  } cases[] = {{0, 0, -1, false}, {1, 1, 0, false}, {9, 1, 8, false}, {10, 2, 8, true}};
  for (const auto& c : cases) {
    Reach<SocietyPort>().ShowMembers(OnlineMembers(c.count));
    ASSERT_TRUE(OrgManOnLine) << c.count;
    Twb_OrgManOnLine& window = *OrgManOnLine;
    EXPECT_EQ(window.MemberCount(), c.count);
    EXPECT_EQ(window.PageCount, c.pages) << c.count;
    EXPECT_EQ(window.LastLine, c.last) << c.count;
    EXPECT_FALSE(window.PreviousButton->Visible) << c.count;
    EXPECT_EQ(window.NextButton->Visible, c.next) << c.count;
    EXPECT_EQ(MenuHandler->Modal, &window);
    // Closing resets the global that owns the window, so the reference must not be used from here
    // on.
    window.Close();
    EXPECT_FALSE(OrgManOnLine);
    MenuHandler->Tick();
  }
}

TEST_F(OrgInvitationTest, TheSecondPageShowsTheTenthMember) {
  Reach<SocietyPort>().ShowMembers(OnlineMembers(10));
  Twb_OrgManOnLine& window = *OrgManOnLine;
  // The lists hold the members of all pages, not just the nine shown, and ranks are kept as text.
  EXPECT_EQ(window.Names[9], "p9");
  EXPECT_EQ(window.Ranks[9], "2");
  window.PreviousPage();
  EXPECT_EQ(window.FirstLine, 0) << "no page before the first";
  window.NextPage();
  EXPECT_EQ(window.FirstLine, 9);
  // The second page holds a single member, so its first and last line are both 9.
  EXPECT_EQ(window.LastLine, 9);
  EXPECT_TRUE(window.PreviousButton->Visible);
  EXPECT_FALSE(window.NextButton->Visible);
  window.NextPage();
  // Pages count from 0, so 1 is the second and last page.
  EXPECT_EQ(window.Page, 1) << "no page after the last";
  window.PreviousPage();
  EXPECT_EQ(window.LastLine, 8);
  EXPECT_FALSE(window.PreviousButton->Visible);
  EXPECT_TRUE(window.NextButton->Visible);
}

TEST_F(OrgInvitationTest, AMiddlePageShowsBothPageButtons) {
  Reach<SocietyPort>().ShowMembers(OnlineMembers(19));
  Twb_OrgManOnLine& window = *OrgManOnLine;
  EXPECT_EQ(window.PageCount, 3);
  window.NextPage();
  EXPECT_TRUE(window.PreviousButton->Visible);
  EXPECT_TRUE(window.NextButton->Visible);
  window.NextPage();
  EXPECT_FALSE(window.NextButton->Visible);
  EXPECT_EQ(window.FirstLine, 18);
  EXPECT_EQ(window.LastLine, 18);
}

TEST_F(OrgInvitationTest, ASecondListWaitsForTheFirst) {
  Reach<SocietyPort>().ShowMembers(OnlineMembers(3));
  Reach<SocietyPort>().ShowMembers(OnlineMembers(5));
  EXPECT_EQ(OrgManOnLine->MemberCount(), 3);
}

// Cut at every length, the list keeps the whole members before the cut; garbage lengths that
// run past the end keep what came whole and every shown line stays inside the lists.
TEST_F(OrgInvitationTest, ACutOrGarbageListKeepsTheWholeMembers) {
  // The first member takes 11 bytes and the second 5, as its empty title still needs a length
  // byte. At 15 bytes that byte is missing, so the second member is dropped.
  const std::string first = OnlineMember("Ann", 1, "chief"), second = OnlineMember("Bo", 4, "");
  const std::string whole = first + second;
  for (size_t length = 0; length <= whole.size(); ++length) {
    Reach<SocietyPort>().ShowMembers(whole.substr(0, length));
    ASSERT_TRUE(OrgManOnLine) << length;
    Twb_OrgManOnLine& window = *OrgManOnLine;
    const int32_t kept = length >= whole.size() ? 2 : length >= first.size() ? 1 : 0;
    EXPECT_EQ(window.MemberCount(), kept) << length;
    EXPECT_EQ(window.LastLine, kept - 1) << length;
    // Names, ranks and titles are separate lists read by the same index, so a member cut in the
    // middle must not leave one list longer than the others.
    EXPECT_EQ(window.Ranks.size(), size_t(kept)) << length;
    EXPECT_EQ(window.Titles.size(), size_t(kept)) << length;
    window.Close();
    MenuHandler->Tick();
  }
  // In turn: a length of 255 with nothing after it; a whole member, then a length of 254 with one
  // byte left; three zeros, which form a whole member with empty name, rank 0 and empty title; and
  // a whole member, then two zeros that lack the title's length byte.
  const std::string garbage[] = {std::string("\xff", 1), first + "\xfe\x01", std::string(3, '\0'),
                                 first + std::string(1, '\0') + std::string(1, '\0')};
  const int32_t kept[] = {0, 1, 1, 1};
  for (size_t g = 0; g < std::size(garbage); ++g) {
    Reach<SocietyPort>().ShowMembers(garbage[g]);
    ASSERT_TRUE(OrgManOnLine) << g;
    Twb_OrgManOnLine& window = *OrgManOnLine;
    EXPECT_EQ(window.MemberCount(), kept[g]) << g;
    // Stops the test before the drawing and the click below would use a line that is not in the
    // lists.
    ASSERT_LE(window.LastLine + 1, window.MemberCount()) << g;
    window.Draw(*MenuHandler);
    window.MouseDown(0, window.Left + 300, window.Top + 105 + 8);
    // The click may already have closed the window, so the global is asked again instead of using
    // the reference.
    if (OrgManOnLine) OrgManOnLine->Close();
    MenuHandler->Tick();
  }
}

// Lines start 105 below the window's top, 20 apart, from 60 to 400 across. The member becomes
// the chat bar's whisper partner when the bar shows.
TEST_F(OrgInvitationTest, AClickOnAnotherKnownMemberClosesTheList) {
  Twb_ControlForm& bar = ControlForm.Create();
  // The own name and an unknown one leave the list open. Bob closes it in both of his rows, but he
  // becomes the talk partner only in the row where the bar shows.
  const struct {
    const char* name;
    bool barShown, closes;
    int32_t partner;
  } cases[] = {{"Me", true, false, 0},
               {"Nobody", true, false, 0},
               {"Bob", false, true, 0},
               {"Bob", true, true, kInvitedOtherId}};
  for (const auto& c : cases) {
    bar.TalkPartner = 0;
    bar.Visible = c.barShown;
    Reach<SocietyPort>().ShowMembers(OnlineMember(c.name, 3, "t") + OnlineMember("x", 1, ""));
    ASSERT_TRUE(OrgManOnLine);
    Twb_OrgManOnLine& window = *OrgManOnLine;
    // 8 below the start of the first line, so the press hits the member named in the row and not
    // the "x" after it.
    window.MouseDown(0, window.Left + 300, window.Top + 105 + 8);
    EXPECT_EQ(!OrgManOnLine, c.closes) << c.name;
    EXPECT_EQ(bar.TalkPartner, c.partner) << c.name << c.barShown;
    if (OrgManOnLine) OrgManOnLine->Close();
    MenuHandler->Tick();
  }
}

// A cut last record is dropped; the whole ones before it stay.
TEST_F(OrgInvitationTest, ACutMemberListKeepsTheWholeMembers) {
  // Each member takes 1 + 3 + 1 + 1 + 4 = 10 bytes, so the length divided by ten gives the whole
  // ones: 29 bytes keep two.
  const std::string one = OnlineMember("Ann", 2, "boss");
  const std::string payload = one + one + one;
  for (size_t length = 0; length <= payload.size(); ++length) {
    Reach<SocietyPort>().ShowMembers(payload.substr(0, length));
    ASSERT_TRUE(OrgManOnLine) << length;
    EXPECT_EQ(OrgManOnLine->MemberCount(), int32_t(length / one.size())) << length;
    OrgManOnLine->Close();
    MenuHandler->Tick();
  }
}

}  // namespace

namespace {

class OrgInvitationDrawTest : public KitDrawTest {};

// The invitation draws at fixed screen points: the first member alone, the others in pairs, the
// figures ending at x 652, the shown rule and the question centred on the inviter's name.
TEST_F(OrgInvitationDrawTest, TheInvitationDrawsItsRecordAtItsPlaces) {
  Twb_AskJoinOrgForm window;
  MenuHandler->AddForm(&window);
  window.ShowInvitation("Ann123@#@" + InvitationRecord("Wolves"), nullptr);
  // Moves on from rule 1, so the drawn line must carry the new number as well as its text,
  // "2.rule2".
  window.RuleDown();
  Frame();
  // m2 and m3 share a row at x 229 and 365. The figures run 11, 22, 33 downwards although the
  // record stores the third before the second, and two digits at 8 each start at 652 - 16 = 636.
  const struct {
    std::string text;
    int32_t x, y, width;
  } cases[] = {{"m1", 229, 145, 114},
               {"m2", 229, 163, 114},
               {"m3", 365, 163, 114},
               {"m8", 229, 221, 114},
               {"m14", 229, 281, 114},
               {"m15", 365, 281, 114},
               {"11", 636, 143, 114},
               {"22", 636, 162, 114},
               {"33", 636, 181, 114},
               {"2.rule2", 165, 335, 500},
               {"Ann123邀请是否愿意加入组织？", 307, 395, 500}};
  for (const auto& c : cases)
    EXPECT_TRUE(ShowsText(c.text, 0xFFFF, c.x, c.y, 0, c.width)) << c.text;
}

// The members list: yellow headers, then one white line per shown member 20 apart; the line
// under the mouse again in green on red.
TEST_F(OrgInvitationDrawTest, TheMembersListDrawsItsHeadersAndLines) {
  Twb_OrgManOnLine window;
  MenuHandler->AddForm(&window);
  window.ShowMembers(OnlineMembers(10));
  const int32_t left = window.Left, top = window.Top;
  // The lines start at 105, so the second covers 125 to 145, and 85 + 40 + 5 = 130 falls inside
  // it. The mouse has to be there before the frame is drawn for the line to come out highlighted.
  MoveMouse(left + 300, top + 85 + 40 + 5);  // on the second line
  Frame();
  // Places are relative to the window. 2016 is pure green in 16-bit colour, and the ninth line
  // stands at 105 + 8 * 20 = 265.
  const struct {
    std::string text;
    uint16_t colour;
    int32_t x, y, width;
  } cases[] = {{"姓名", 0xFFE0, 125, 85, 114},
               {"位阶", 0xFFE0, 220, 85, 32},
               {"封号", 0xFFE0, 315, 85, 80},
               {"p0", 0xFFFF, 60, 105, 144},
               {"2", 0xFFFF, 236, 105, 16},
               {"t", 0xFFFF, 270, 105, 80},
               {"p1", 2016, 60, 125, 144},
               {"t", 2016, 270, 125, 80},
               {"p8", 0xFFFF, 60, 265, 144}};
  for (const auto& c : cases)
    EXPECT_TRUE(ShowsText(c.text, c.colour, left + c.x, top + c.y, 0, c.width)) << c.text;
  // A tenth line would stand at 285, but p9 belongs to the second page.
  EXPECT_FALSE(ShowsText("p9", 0xFFFF, left + 60, top + 285, 0, 144)) << "the tenth waits";
}

}  // namespace
