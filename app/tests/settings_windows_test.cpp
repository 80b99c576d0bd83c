// The system menu, the special settings window and the password confirmation window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/account/chg_passwd_form.h"
#include "app/account/delete_role_form.h"
#include "app/account/remembered_password.h"
#include "app/account/special_form.h"
#include "app/game_set.h"
#include "app/main_form.h"
#include "app/stage_ctrl.h"
#include "app/sys_form.h"
#include "app/tests/account_fixture.h"
#include "app/tests/shell_fixture.h"
#include "net/msg_sender.h"
#include "tests/support/bytes.h"
#include "ui/wb_button.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/chat/note_form.h"
#include "windows/skills/skill_delete_form.h"

namespace {

class SettingsWindowsTest : public AccountTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, since MenuHandler is used right after it to register the menu.
    AccountTest::SetUp();
    GameSet.Create();
    MenuHandler->AddForm(&SysForm.Create());
  }
  // Presses a menu button and lets it close the menu and run its action.
  void Press(int tag) {
    MenuHandler->ShowForm(SysForm.get(), true);
    SysForm->Buttons[size_t(tag)]->MouseDown(0, 0, 0);
    // The button's action does not run inside the press itself: the menu closes first, so enough
    // frames are run for both to happen before the test looks at the result.
    for (int frame = 0; frame < 20; ++frame) Frame();
  }
  // Clicks option n of the special settings window.
  void ClickOption(int option) {
    // Options count from 1 and fill two columns row by row, odd ones on the left. Option 4 gives c
    // = 1 and r = 1, a click at 140, 50 from the window's corner; option 23 gives c = 0 and r =
    // 11, a click at 30, 250.
    const int c = (option - 1) % 2, r = (option - 1) / 2;
    SpecialForm->MouseDown(0, SpecialForm->Left + 30 + 110 * c, SpecialForm->Top + 30 + 20 * r);
  }
};

TEST_F(SettingsWindowsTest, TheOnlineTimeIsShownInHoursAndMinutes) {
  // One unit is 75 seconds. 3,750 seconds are 1 hour and 2.5 minutes, and the half minute is
  // dropped from the text.
  account->onlineUnits = 50;  // 3,750 seconds
  Press(0);
  EXPECT_EQ(MessageShown(), "累计上线时间：1小时2分");
}

TEST_F(SettingsWindowsTest, InJailThePasswordButtonOnlyTellsSo) {
  net->own.map = 1802;
  Press(1);
  EXPECT_EQ(kit->notices, std::vector<std::string>{"狱中不能使用任何指令"});
  net->own.map = 100;
  // Empties the recorded calls, so that the last check sees only those of the second press.
  account->Take();
  Press(1);
  ASSERT_TRUE(ChgPasswdForm);
  EXPECT_TRUE(ChgPasswdForm->Visible);
  EXPECT_EQ(account->Take(), std::vector<std::string>{"cancel battle command"});
}

TEST_F(SettingsWindowsTest, MusicAndLogSwitchBackAndForth) {
  // Button 8 switches this form's log display, so the form has to exist before the press.
  NoteForm.Create();
  Press(3);
  Press(3);
  Press(8);
  Press(8);
  EXPECT_EQ(kit->notices,
            (std::vector<std::string>{"音乐打开", "音乐关闭", "荧幕对话打开", "荧幕对话关闭"}));
  EXPECT_EQ(GameSet->MusicOn, 0);
  EXPECT_FALSE(NoteForm->LogShown);
}

TEST_F(SettingsWindowsTest, EveryMenuActionCancelsAPendingBattleCommand) {
  for (int tag : {0, 2, 4, 5, 6, 9}) {
    // Drops the calls of the previous round; otherwise an old cancel could satisfy the check for
    // this button.
    account->Take();
    Press(tag);
    // Only the last call is compared, as some actions may record other calls before the cancel.
    const std::vector<std::string> calls = account->Take();
    ASSERT_FALSE(calls.empty()) << tag;
    EXPECT_EQ(calls.back(), "cancel battle command") << tag;
    EXPECT_FALSE(SysForm->Visible) << tag;
  }
}

TEST_F(SettingsWindowsTest, LeavingTheGameIsAskedAndOnlyAConfirmationQuits) {
  Press(9);
  ASSERT_EQ(MenuHandler->Modal, OKCancelForm.get());
  OKCancelForm->Cancel();
  // Cancelling closes the question without sending a byte; the confirmation below sends the single
  // byte 5.
  EXPECT_TRUE(TakeSent().empty());
  Press(9);
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{std::string(1, '\x05')});
}

TEST_F(SettingsWindowsTest, OkWithEveryOptionOffReportsThem) {
  GameSet->Options.fill(0);
  Press(7);
  ASSERT_TRUE(SpecialForm);
  EXPECT_EQ(MenuHandler->Modal, SpecialForm.get());
  // Discards whatever was sent before OK, so that the next check sees the report alone.
  TakeSent();
  SpecialForm->OKButton->MouseDown(0, 0, 0);
  // After the code 36 come pairs of option number and value. An option that is off is reported as
  // 2, except option 14, which is reported as 1. The pairs keep the order shown, which is not
  // numeric.
  EXPECT_EQ(TakeSent(),
            std::vector<std::string>{Bytes({36, 7, 2,  6, 2,  3, 2,  4, 2,  8, 2,  10, 2,
                                            11, 2, 12, 2, 13, 2, 14, 1, 15, 2, 16, 2})
                                         .str()});
  EXPECT_EQ(MessageShown(), "");
}

TEST_F(SettingsWindowsTest, OptionsFlipOnlyInsideTheirRectanglesAndAreStoredOnOk) {
  GameSet->Options.fill(0);
  Press(7);
  // Between the two columns and between two rows nothing is hit.
  EXPECT_EQ(SpecialForm->OptionAt(SpecialForm->Left + 120, SpecialForm->Top + 30), 0);
  // Rows lie 20 apart, but a point 12 below a row's click point already misses, so a rectangle
  // does not fill its whole row.
  EXPECT_EQ(SpecialForm->OptionAt(SpecialForm->Left + 30, SpecialForm->Top + 42), 0);
  ClickOption(4);
  ClickOption(32);
  EXPECT_EQ(GameSet->Options[4], 0);  // the window keeps its own copy until OK
  SpecialForm->Apply();
  EXPECT_EQ(GameSet->Options[4], 1);
  EXPECT_EQ(GameSet->Options[32], 1);
}

TEST_F(SettingsWindowsTest, TheResumeOptionAsksForThePasswordToRemember) {
  // Confirming the password shows a warning in this list, so it must exist beforehand; StageCtrl
  // is where the password is kept.
  SelectionList.Create();
  StageCtrl.Create();
  Press(7);
  ClickOption(21);
  ASSERT_EQ(MenuHandler->Modal, TextInputForm.get());
  // The shared input window swaps its plain editor for the password editor here, and has to swap
  // back when it closes, or the next user of the window would find no plain editor.
  EXPECT_FALSE(TextInputForm->TextEditor->Visible);
  TextInputForm->Cancel();
  EXPECT_EQ(SpecialForm->Options[21], 0);
  EXPECT_TRUE(TextInputForm->TextEditor->Visible);

  ClickOption(21);
  // The 20 characters are upper-cased and cut to 16 before scrambling, which leaves
  // SECRET1234567890.
  TextInputForm->PasswordEditor->SetText("secret12345678901234");
  TextInputForm->Confirm();
  EXPECT_EQ(SpecialForm->Options[21], 1);
  EXPECT_EQ(StageCtrl->Resume.password, ScrambleRememberedPassword("SECRET1234567890"));
  EXPECT_TRUE(SelectionList->Shown);
  EXPECT_EQ(SelectionList->Title, "！警告！");
}

TEST_F(SettingsWindowsTest, TheMaterialFilterOpensTheMaterialPageWhenSwitchedOn) {
  GameSet->Options[26] = 0;
  Press(7);
  account->Take();
  // The first click switches the filter on and opens the page; the second switches it off and must
  // open nothing, hence a single recorded call.
  ClickOption(26);
  ClickOption(26);
  EXPECT_EQ(account->Take(), std::vector<std::string>{"child window 9"});
}

TEST_F(SettingsWindowsTest, TheDisplayModeChangesOnlyWhenItEndsDifferent) {
  FakeScreen screen;
  FakeDesktop desktop;
  MainForm.Create(screen, desktop).FullScreen = false;
  Press(7);
  // Two clicks bring the option back to its starting value. Apply compares the end state with the
  // current mode, so nothing changes and no message appears.
  ClickOption(23);
  ClickOption(23);
  SpecialForm->Apply();
  EXPECT_EQ(MessageShown(), "");
  EXPECT_FALSE(MainForm->FullScreen);
  ClickOption(23);
  // The mode's text follows the click at once, while the mode itself waits for Apply.
  EXPECT_EQ(DisplayModeText, "全萤幕模式");
  SpecialForm->Apply();
  EXPECT_EQ(MessageShown(), "您的显示模式将会在下次执行时变更");
  EXPECT_TRUE(MainForm->FullScreen);
  // The form was created with the local fakes, so it is freed while they still exist.
  MainForm.Free();
}

// Option 30 is worded the other way round: stored 1 reads as off and 0 as on, unlike option 1.
// Option 23 names a display mode instead of on or off.
TEST(SpecialFormLabels, Option30ShowsItsOffTextWhileStoredOn) {
  EXPECT_STREQ(Twb_SpecialForm::OptionLabel(30, 1), "人物置中 关");
  EXPECT_STREQ(Twb_SpecialForm::OptionLabel(30, 0), "人物置中 开");
  EXPECT_STREQ(Twb_SpecialForm::OptionLabel(1, 1), "切磋叫战 开");
  EXPECT_STREQ(Twb_SpecialForm::OptionLabel(23, 0), "视窗模式");
}

class ConfirmationTest : public AccountTest {
 protected:
  // Creates and registers a new window, then lets Confirm lay it out for the purpose. The purpose
  // also decides which request SendConfirmed builds.
  Twb_DeleteRoleForm& Open(int purpose) {
    MenuHandler->AddForm(&DeleteRoleForm.Create());
    DeleteRoleForm->Confirm(purpose);
    return *DeleteRoleForm;
  }
  void Type(const std::string& password, const std::string& code) {
    DeleteRoleForm->PasswordEditor->SetText(password);
    DeleteRoleForm->CodeEditor->SetText(code);
  }
};

TEST_F(ConfirmationTest, EachPurposeSendsItsRequestUpperCased) {
  // Each request carries the password behind a length byte. Purposes 1 and 7 append the code
  // without a length, the others put a length byte before it too. The literals are split before
  // CODE because C is a hexadecimal digit and would be read as part of the \x04 escape.
  const struct {
    int purpose;
    std::string expected;
  } cases[] = {
      {1, std::string("\x33\x01\x03PWDCODE", 10)},
      {2, std::string("\x67") + Bytes().U32(0).str()},  // the sequence value follows
      {4, std::string("\x98\x0D\x03PWD\x04"
                      "CODE",
                      11)},
      {5, std::string("\x99\x13\x03PWD\x04"
                      "CODE",
                      11)},
      {6, std::string("\xA3\x10\x03PWD\x04"
                      "CODE",
                      11)},
      {7, std::string("\xA4\x05\x03PWDCODE", 10)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.purpose);
    Open(c.purpose);
    Type("pwd", "code");
    DeleteRoleForm->SendConfirmed();
    const std::vector<std::string> sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    // Bytes 1 to 4 hold a sequence value that is not fixed, so only the code byte and the part
    // from byte 5 on are compared.
    if (c.purpose == 2) {
      EXPECT_EQ(sent[0].substr(0, 1), c.expected.substr(0, 1));
      EXPECT_EQ(sent[0].substr(5), std::string("\x03PWD\x04"
                                               "CODE",
                                               9));
    } else {
      EXPECT_EQ(sent[0], c.expected);
    }
    // The window is not gone right after sending; the handler's next tick frees it.
    MenuHandler->Tick();
    EXPECT_FALSE(DeleteRoleForm);
  }
}

TEST_F(ConfirmationTest, Purposes2And9SendTheSameRequest) {
  std::vector<std::string> requests;
  for (int purpose : {2, 9}) {
    Open(purpose);
    Type("a", "b");
    DeleteRoleForm->SendConfirmed();
    // The comparison starts at byte 5, behind the code byte and the sequence value. TakeSent also
    // empties the list, so the next line proves that no second request went out.
    requests.push_back(TakeSent().at(0).substr(5));
    EXPECT_EQ(TakeSent().size(), 0u);
  }
  EXPECT_EQ(requests[0], requests[1]);
}

TEST_F(ConfirmationTest, TheDeleteRoleLayoutSitsLowerAndTheTextsAreWipedAfterOk) {
  Twb_DeleteRoleForm& form = Open(1);
  EXPECT_EQ(form.PasswordEditor->Top, 105);
  EXPECT_EQ(form.Prompt, "！！！删除角色将丧失所有资料(含物流中心物品)");
  // Confirm may be called again on an open window and lays it out anew: the password field moves
  // up from 105 to 80.
  form.Confirm(5);
  EXPECT_EQ(form.PasswordEditor->Top, 80);
  EXPECT_EQ(form.OKButton->Top, 186);
  Type("mine", "secret");
  form.SendConfirmed();
  // The raw buffers are searched, not the shown text, since the typed secrets must not stay in
  // memory. The password's buffer is overwritten rather than emptied, as the last check shows.
  EXPECT_EQ(form.PasswordEditor->RawText.find("mine"), std::string::npos);
  EXPECT_EQ(form.CodeEditor->RawText.find("secret"), std::string::npos);
  EXPECT_FALSE(form.PasswordEditor->RawText.empty());
}

// The deletion window prepares its list and advanced entries; OK sends them and frees it, a
// cancel frees it too (it waits hidden and unregistered).
TEST_F(ConfirmationTest, SkillDeletionSendsTheFurtherEntriesEvenWithoutAListText) {
  SkillDeleteWindow.Create().requestKind = 2;
  SkillDeleteWindow->pendingAdvanced = {"E1", "E2"};
  Open(3);
  Type("p", "c");
  DeleteRoleForm->SendConfirmed();
  // With no list text, only the advanced entries go out, one request for each, and every one
  // repeats the password and the code. The entry follows the code without a length byte.
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{std::string("\xA0\x05\x01P\x01"
                                                              "CE1",
                                                              8),
                                                  std::string("\xA0\x05\x01P\x01"
                                                              "CE2",
                                                              8)}));
  EXPECT_FALSE(SkillDeleteWindow);

  SkillDeleteWindow.Create().requestKind = 2;
  // The opposite case: a list text and no advanced entries give one request with a different code
  // byte.
  SkillDeleteWindow->requestText = "LIST";
  Open(3);
  Type("p", "c");
  DeleteRoleForm->SendConfirmed();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{std::string("\x6A\x02\x01P\x01"
                                                             "CLIST",
                                                             10)});

  SkillDeleteWindow.Create().requestText = "LIST";
  // The deletion window is not registered with the handler, so cancelling here has to free it, or
  // it would linger with its prepared list.
  Open(3).CancelButton->MouseDown({}, 0, 0);
  EXPECT_FALSE(SkillDeleteWindow);
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(ConfirmationTest, TheTransferListsServerKeyFollowsAndIsEmptied) {
  SelectionList.Create().ServerText = "XY";
  Open(8);
  Type("p", "c");
  DeleteRoleForm->SendConfirmed();
  // The key XY is appended straight after the code, with no length byte of its own. Sending uses
  // it up, so the list must be given a new key before another transfer request.
  EXPECT_EQ(TakeSent(), std::vector<std::string>{std::string("\x31\x49\x01P\x01"
                                                             "CXY",
                                                             8)});
  EXPECT_TRUE(SelectionList->ServerText.empty());
}

}  // namespace
