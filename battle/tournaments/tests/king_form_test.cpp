// The champion-king sign-up window: registering, joining by row or leader's name, leaving, the
// members query, their refusals and requests; scrolling; opening and closing.
#include "battle/tournaments/king_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/tournaments/tests/king_fixture.h"
#include "ui/tests/kit_fixture.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_scroll.h"

namespace {

using KingStrings = std::vector<std::string>;

// Drives the sign-up window through mouse presses, Join and the arrow and slider handlers, and
// judges it by the queued requests, the recorded notices and the selection lists. SetUp prepares
// the kit first because SetUpKingWorld adds the shared prompts to MenuHandler, then opens the
// window, so a test starts with KingForm alive. Sent and TakeNotices empty what they return, so a
// check sees just what happened since the previous one. The prompts are shared and keep their
// state from one case to the next.
class KingFormTest : public KitTest, public KingWorld {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    SetUpKingWorld();
    RefreshKingForm(true);
  }
  // Dereferences KingForm, so it must not be called once the close button or the members query has
  // freed the window.
  static TZQI_KingForm& Form() { return *KingForm; }
  // A press on button j (0 register, 1 join, 2 leave, 3 members) under the list.
  static void PressButton(int32_t j) { Form().MouseDown(kLeftButton, 340 + 114 * j, 450); }
  // The text prompt counts as open while it is the modal form; the OK/Cancel question does not
  // count.
  static bool Asking() { return MenuHandler->Modal == TextInputForm.get(); }
};

// The first five cases each break one condition, and the last meets them all at the limits: 19
// places taken leave one free, and four members are enough where three were refused. The case that
// opens the prompt has to stay last, because nothing in the loop closes it and the checks after
// the loop read the text and limit it left behind.
TEST_F(KingFormTest, RegisteringIsRefusedUnlessTheOwnManLeadsAGroupOfFourNotYetSignedUp) {
  const struct {
    const char* what;
    int32_t teams;  // places filled by others
    bool grouped, leads;
    int32_t others;
    bool ownTeam;
    const char* notice;  // nullptr: none
    bool asks;
  } cases[] = {
      {"all places taken", 20, true, true, 4, false, "队伍已满/0", false},
      {"no group", 0, false, false, 0, false, "你尚未组队无法报名/0", false},
      {"a member of a group", 0, true, false, 5, false, nullptr, false},
      {"three members", 0, true, true, 3, false, "人数不对/0", false},
      {"leads a team already", 3, true, true, 4, true, "已报名过../0", false},
      {"four members", 19, true, true, 4, false, nullptr, true},
  };
  for (const auto& c : cases) {
    KingData() = {};
    for (int32_t t = 1; t <= c.teams; ++t) SetTeam(t, "", Members("L" + std::to_string(t), 2));
    if (c.ownTeam) SetTeam(2, "", Members("Own", 1));
    // The group and the own man's links to it outlive an iteration, so they are cleared before the
    // case builds its own.
    LeaveGroup();
    if (c.grouped) JoinGroup(c.leads, c.others);
    PressButton(0);
    EXPECT_EQ(TakeNotices(), c.notice ? KingStrings{c.notice} : KingStrings{}) << c.what;
    EXPECT_EQ(Asking(), c.asks) << c.what;
    EXPECT_EQ(Sent(), KingStrings{}) << c.what;
  }
  EXPECT_EQ(TextInputForm->Prompt, "请输入密码,(空白将不设定密码)");
  EXPECT_EQ(TextInputForm->TextEditor->MaxLength, 8);
}

// The length is judged after masking, which turns "xx" into four asterisks. "abcdefxx" fits the
// field with 8 bytes but is too long at 10, so neither question nor request follows, while "abxx"
// becomes 6 bytes and is both shown and sent masked. An empty password skips the question and
// sends the two request bytes alone.
TEST_F(KingFormTest, APasswordIsAskedForMaskedAndConfirmedBeforeTheTeamIsRegistered) {
  JoinGroup(true, 4);
  const struct {
    const char* typed;
    bool confirmed;        // the answer to the question about the password
    const char* question;  // nullptr: none asked
    KingStrings sent;
  } cases[] = {
      {"", true, nullptr, {Request({0x31, 'f'})}},
      {"ab", true, "确定将密码设定为: 「ab」？", {Request({0x31, 'f'}, "ab")}},
      {"ab", false, "确定将密码设定为: 「ab」？", {}},
      {"abcdefxx", true, nullptr, {}},  // ten bytes once masked
      {"abxx", true, "确定将密码设定为: 「ab****」？", {Request({0x31, 'f'}, "ab****")}},
  };
  for (const auto& c : cases) {
    // A selection is planted so that the -1 expected after the question proves it was cleared.
    Form().SelectedRow = 4;
    PressButton(0);
    Type(c.typed);
    // The text field is shared, so the password's limit of 8 has to be back at 16 after the
    // answer, or the next user of the prompt would inherit it.
    EXPECT_EQ(TextInputForm->TextEditor->MaxLength, 16) << c.typed;
    if (c.question) {
      EXPECT_FALSE(Form().Visible) << "hidden while asked";
      EXPECT_EQ(OKCancelForm->Prompt, c.question);
      c.confirmed ? OKCancelForm->Confirm() : OKCancelForm->Cancel();
      EXPECT_TRUE(Form().Visible) << c.typed;
      EXPECT_EQ(Form().SelectedRow, -1);
    }
    EXPECT_EQ(Sent(), c.sent) << c.typed;
  }
  // Cancelling goes another way than Confirm, yet it too must send nothing and give the limit
  // back.
  PressButton(0);
  TextInputForm->Cancel();
  EXPECT_EQ(Sent(), KingStrings{});
  EXPECT_EQ(TextInputForm->TextEditor->MaxLength, 16);
}

TEST_F(KingFormTest, JoiningATeamByItsRow) {
  SetTeam(1, "", Members("Nine", 9));
  SetTeam(2, "pw", Members("Ten", 10));  // full before its password is asked
  SetTeam(3, "pw", Members("Lock", 3));
  const struct {
    const char* what;
    int32_t team;
    bool grouped, ownInTeam;
    const char* notice;
    KingStrings sent;
    bool asks;
  } cases[] = {
      {"nine members", 1, false, false, nullptr, {Request({0x31, 'g', 1})}, false},
      {"ten members", 2, false, false, "队伍已满/0", {}, false},
      {"an empty place", 4, false, false, nullptr, {}, false},
      {"in a group", 1, true, false, "组队状况下,不能使用此指令/0", {}, false},
      {"already signed up", 1, false, true, "已报名过../0", {}, false},
      {"a password", 3, false, false, nullptr, {}, true},
  };
  for (const auto& c : cases) {
    LeaveGroup();
    if (c.grouped) JoinGroup(false, 2);
    // Place 5 is rewritten for each case. The own man stands there as second member, so being
    // signed up has to be noticed for more than the leader, and the empty list removes him again.
    SetTeam(5, "", c.ownInTeam ? KingStrings{"Other", "Own"} : KingStrings{});
    Form().Join(c.team);
    EXPECT_EQ(TakeNotices(), c.notice ? KingStrings{c.notice} : KingStrings{}) << c.what;
    EXPECT_EQ(Sent(), c.sent) << c.what;
    EXPECT_EQ(Asking(), c.asks) << c.what;
  }
  EXPECT_EQ(TextInputForm->Prompt, "请输入密码");
  EXPECT_EQ(TextInputForm->TextEditor->MaxLength, 8);
  // PendingTeam carries the place from the prompt to its answer: this 3 becomes the third byte of
  // the request below.
  EXPECT_EQ(Form().PendingTeam, 3);
  Type("pw");
  EXPECT_EQ(Sent(), KingStrings{Request({0x31, 'g', 3}, "pw")});
  EXPECT_EQ(TextInputForm->TextEditor->MaxLength, 16);
  Form().Join(3);
  Type("abcdefxx");  // too long once masked
  EXPECT_EQ(Sent(), KingStrings{});
}

TEST_F(KingFormTest, ARowClickJoinsTheTeamItShowsAfterScrolling) {
  SetTeam(6, "", Members("Six", 2));
  for (int32_t i = 0; i < 3; ++i) Form().DownButton->OnClick();
  // With three places scrolled away, row 2 shows index 3 + 2 = 5, which is place 6 counted from 1.
  // The click below falls at y 165, inside that row, which starts at 162.
  ASSERT_EQ(Form().ScrollTop, 3);
  // Row 2 of the list, inside its rectangle from x Left + 45 to Left + 450.
  Form().MouseDown(kLeftButton, 280 + 46, 40 + 80 + 21 * 2 + 3);
  EXPECT_EQ(Sent(), KingStrings{Request({0x31, 'g', 6})});
  EXPECT_EQ(Form().SelectedRow, -1) << "joining clears the selection";
  Form().MouseDown(kLeftButton, 280 + 44, 40 + 80 + 21 * 2 + 3);
  EXPECT_EQ(Sent(), KingStrings{}) << "left of the rows";
}

// Two teams share the leader "Boss", and the later place, 7, wins over 3. The match is
// case-sensitive, and an empty name must not match the empty places.
TEST_F(KingFormTest, JoiningByTheLeadersNameTakesHisLastTeam) {
  SetTeam(3, "", Members("Boss", 2));
  SetTeam(7, "", Members("Boss", 4));
  SetTeam(9, "", Members("Full", 10));
  const struct {
    const char* name;
    const char* notice;
    KingStrings sent;
  } cases[] = {
      {"Boss", nullptr, {Request({0x31, 'g', 7})}},
      {"boss", "无此队伍,请输入正确的队长名称/0", {}},
      {"", "无此队伍,请输入正确的队长名称/0", {}},
      {"Full", "队伍已满/0", {}},
  };
  for (const auto& c : cases) {
    PressButton(1);
    EXPECT_EQ(TextInputForm->Prompt, "请输入队长名称");
    EXPECT_EQ(TextInputForm->TextEditor->MaxLength, 16);
    Type(c.name);
    EXPECT_EQ(TakeNotices(), c.notice ? KingStrings{c.notice} : KingStrings{}) << c.name;
    EXPECT_EQ(Sent(), c.sent) << c.name;
  }
  PressButton(1);
  // The field holds a name that would match, so a Cancel that still read it would send a request
  // for place 7.
  TextInputForm->TextEditor->SetText("Boss");
  TextInputForm->Cancel();
  EXPECT_EQ(TakeNotices(), KingStrings{}) << "a cancelled name looks for no team";
  EXPECT_EQ(Sent(), KingStrings{});
}

// The own man is in places 4 and 8 and the first is used, unlike the search by leader, which takes
// the last. The list pads each name to 16 characters and skips the empty second member, so "Own"
// follows "Lead" directly.
TEST_F(KingFormTest, LeavingAndTheMembersQueryFindTheOwnTeam) {
  PressButton(2);
  PressButton(3);
  EXPECT_EQ(Sent(), KingStrings{});
  EXPECT_EQ(TakeNotices(), KingStrings{"你尚未加入队伍/0"});
  SetTeam(4, "", {"Lead", "", "Own", "Third"});
  SetTeam(8, "", {"Other", "Own"});
  PressButton(2);
  EXPECT_EQ(Sent(), KingStrings{Request({0x31, 'h', 4})});
  // The address is kept beforehand because KingForm is empty after the query, and the handler must
  // no longer know that window.
  const TZQI_KingForm* form = KingForm.get();
  PressButton(3);
  EXPECT_EQ(fakes->lists, KingStrings{"20:Lead            Own             Third           "});
  EXPECT_FALSE(KingForm) << "the query closes the window";
  EXPECT_FALSE(Handler().IsRegistered(form));
}

TEST_F(KingFormTest, TheArrowsAndTheSliderScrollTheSixHiddenPlaces) {
  Twb_ScrollButton& s = *Form().Slider;
  // Nine presses exceed the range on purpose: 20 places less 14 shown leave 6 steps, so the scroll
  // stops there.
  for (int32_t i = 0; i < 9; ++i) Form().DownButton->OnClick();
  EXPECT_EQ(Form().ScrollTop, 6);
  EXPECT_EQ(s.Top, 345);
  Form().UpButton->OnClick();
  EXPECT_EQ(Form().ScrollTop, 5);
  // The slider travels 303 pixels from 42, and the division truncates: 303 * 5 / 6 is 252, which
  // gives 294.
  EXPECT_EQ(s.Top, 42 + 303 * 5 / 6);
  const struct {
    int32_t position, scrollTop;
  } cases[] = {{42, 0}, {92, 0}, {93, 1}, {300, 5}, {345, 6}};
  // The way back truncates as well: at 92 the slider has moved 50 pixels, and 50 * 6 / 303 is
  // still 0, while 51 pixels at 93 give 1.
  for (const auto& c : cases) {
    s.Top = c.position;
    s.OnMove();
    EXPECT_EQ(Form().ScrollTop, c.scrollTop) << c.position;
  }
  for (int32_t i = 0; i < 9; ++i) Form().UpButton->OnClick();
  EXPECT_EQ(Form().ScrollTop, 0);
  EXPECT_EQ(s.Top, 42);
}

TEST_F(KingFormTest, TheMessagesCreateTheWindowOnlyWhenAskedAndTheCloseButtonFreesIt) {
  EXPECT_TRUE(Handler().IsRegistered(KingForm.get()));
  EXPECT_EQ(Handler().Focus, KingForm.get());
  EXPECT_EQ(Form().RowCount, 20);
  EXPECT_EQ(Form().LastRow, 14);
  Form().CloseButton->OnClick();
  EXPECT_FALSE(KingForm);
  // With the window gone, false must leave it closed; only true may create it again.
  RefreshKingForm(false);
  EXPECT_FALSE(KingForm) << "a team change opens nothing";
  RefreshKingForm(true);
  EXPECT_TRUE(KingForm);
}

}  // namespace
