// The login road's failures, the automatic login of a later start, the password change and the
// login-stage messages that keep the connection, inside one process on the fake clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/account/chg_passwd_form.h"
#include "app/account/dark_code_form.h"
#include "app/account/login_form.h"
#include "app/account/month_card_form.h"
#include "app/account/new_role_form.h"
#include "app/account/remembered_password.h"
#include "app/account/save_month_card_form.h"
#include "app/game_set.h"
#include "app/main_form.h"
#include "app/resume_record.h"
#include "app/stage_ctrl.h"
#include "app/tests/box_probe.h"
#include "app/tests/login_road_fixture.h"
#include "gfx/wb_file.h"
#include "handlers/core/login_state.h"
#include "handlers/core/resumable_action.h"
#include "net/commute.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "windows/chat/note_form.h"
#include "world/ports/trade_port.h"

namespace {

// Reports that there is an action to resume. With it in place, a lost connection takes the quiet
// way out instead of showing a message.
class BusyRole : public ResumeCapture {
 public:
  bool CaptureResumableAction() override { return true; }
};

// The lines of the message strip so far, emptying it.
std::vector<std::string> TakeNotices() {
  std::vector<std::string> texts;
  // A missing strip gives the same empty result as a strip without lines, so a test that expects
  // no notices should make sure the strip exists.
  if (!NoteForm) return texts;
  for (const Twb_NoteForm::NoticeEntry& entry : NoteForm->NoticeQueue) texts.push_back(entry.text);
  NoteForm->NoticeQueue.clear();
  return texts;
}

class ResumeRoadTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so every test gets its own road.
  LoginRoadRun road;
};

TEST_F(ResumeRoadTest, ARefusedConnectionIsToldAtOnceAndEndsWithStatusOne) {
  // The server has to stop listening before Submit starts the connection, or the attempt would be
  // accepted.
  road.server.StopListening();
  road.Submit();
  for (int i = 0; i < 100 && !BoxShown(); ++i) road.Tick();  // two seconds at most
  ASSERT_TRUE(BoxShown());
  EXPECT_EQ(CloseBox(), "连接不到服务器，游戏即将结束");
  EXPECT_FALSE(LoginState->loginWaiting) << "the time-out has nothing left to wait for";
  // The quit that follows the closed message is checked after one more tick.
  road.Tick();
  EXPECT_TRUE(road.run.form->CloseRequested);
  EXPECT_EQ(road.run.form->ExitStatus(), 1);
}

TEST_F(ResumeRoadTest, AResetConnectionIsTheDisconnectErrorAndItsMessageStays) {
  road.LogIn();
  road.server.ResetConnection();
  for (int i = 0; i < 100 && !BoxShown(); ++i) road.Tick();
  road.TickFor(200);  // the disconnect event follows the error
  // The text is read after the later disconnect event, so it also proves that this event did not
  // replace the first message.
  EXPECT_EQ(CloseBox(), "网路传输中断，游戏即将结束");
  EXPECT_FALSE(Commute->connected);
}

TEST_F(ResumeRoadTest, WithTheResumeOptionABusyRoleQuitsAtOnceAndKeepsItsRecord) {
  road.LogIn();
  StageCtrl->Resume.password = ScrambleRememberedPassword("SECRET1");
  ASSERT_TRUE(StageCtrl->Resume.HasAccount());  // the login window remembered it
  // The idle pass shows the message and loses the record; the busy pass shows none and keeps it.
  // The order matters, because the adopted BusyRole stays in place afterwards.
  for (const bool busy : {false, true}) {
    SCOPED_TRACE(busy);
    if (busy) ResumeCaptureLink.Adopt(std::make_unique<BusyRole>());
    LoginState->resumeOption = true;
    // A request left standing would make the next loss show the message even for a busy role, as
    // the end of this test shows.
    LoginState->resumeRequested = false;
    StageCtrl->LossReported = false;
    road.run.form->CloseRequested = false;
    StageCtrl->OnSocketError(platform::SocketErrorKind::Disconnect, 104);
    EXPECT_EQ(BoxShown(), !busy);
    if (!busy) {
      CloseBox();
      EXPECT_FALSE(StageCtrl->Resume.HasAccount()) << "the message's quit forgets the record";
      EXPECT_FALSE(StageCtrl->Resume.HasPassword());
      // The message's quit has just wiped the record, so it is filled in again for the busy pass
      // to keep.
      StageCtrl->Resume.account = "PLAYER";
      StageCtrl->Resume.password = ScrambleRememberedPassword("SECRET1");
    }
    EXPECT_TRUE(road.run.form->CloseRequested);
  }
  EXPECT_TRUE(LoginState->resumeRequested);
  EXPECT_EQ(StageCtrl->Resume.account, "PLAYER");
  EXPECT_EQ(road.run.form->ExitStatus(), 1);
  // The re-login is under way: a second loss is told, not resumed again.
  StageCtrl->LossReported = false;
  // BusyRole is still adopted and the option still on; what differs from the busy pass is that
  // resumeRequested stayed true.
  StageCtrl->OnSocketError(platform::SocketErrorKind::Disconnect, 104);
  EXPECT_EQ(CloseBox(), "网路传输中断，游戏即将结束");
}

TEST_F(ResumeRoadTest, TheNextStartLogsInByItselfWithTheRememberedPassword) {
  ResumeRecord record;
  record.serverAddress = "127.0.0.1";
  record.account = "PLAYER";
  record.password = ScrambleRememberedPassword("SECRET1");
  // The record must be on disk before the new controller is created, since creation is when it is
  // read.
  SaveResumeRecord(record);
  // The next start: a fresh stage controller reads the record and leaves the intro.
  MenuHandler->RemoveForm(LoginForm.get());
  // The window leaves the handler's list before it is freed, so that the handler is not left with
  // a pointer to a dead window.
  LoginForm.Free();
  MenuHandler->RemoveForm(DarkCodeForm.get());
  DarkCodeForm.Free();
  StageCtrl.Free();
  StageCtrl.Create();
  EXPECT_EQ(StageCtrl->Resume.account, "PLAYER");
  StageCtrl->LeaveStage();
  ASSERT_EQ(StageCtrl->CurrentStage, 1);
  // Leaving the intro fills both editors from the record, with the password unscrambled.
  EXPECT_EQ(LoginForm->AccountEditor->RawText, "PLAYER");
  EXPECT_EQ(LoginForm->PasswordEditor->RawText, "SECRET1");
  road.Accept();
  // Waits for the first message, for 50 ticks at most, so a login that never comes fails the
  // comparison below instead of hanging.
  for (int i = 0; i < 50 && road.Wire().empty(); ++i) road.Tick();
  // Two head bytes, then three texts, each after its 16-bit length: 6 for the account, 7 for the
  // password, 7 for the version. The editors hold capitals, but the wire carries small letters.
  const std::string login =
      Bytes{1, 0}.U16(6).Raw("player").U16(7).Raw("secret1").U16(7).Raw("1.0.0.1").str();
  EXPECT_EQ(road.Wire(), std::vector<std::string>{login});
}

TEST_F(ResumeRoadTest, TheRecordComesBackAsItWasSaved) {
  ResumeRecord record;
  record.serverAddress = "10.0.0.250";
  record.account = "ABCDEFGHIJKLMNOPQ";  // one more than the field holds
  record.password = ScrambleRememberedPassword("ABC");
  record.actionKind = 37;
  SaveResumeRecord(record);
  const ResumeRecord loaded = LoadResumeRecord();
  EXPECT_EQ(loaded.serverAddress, "10.0.0.250");
  // The field holds 16 bytes, so the seventeenth letter, Q, is cut and the rest survives. Saving
  // shortens a long account rather than refusing the record.
  EXPECT_EQ(loaded.account, "ABCDEFGHIJKLMNOP");
  EXPECT_EQ(loaded.password, ScrambleRememberedPassword("ABC"));
  EXPECT_EQ(loaded.actionKind, 37);
}

TEST_F(ResumeRoadTest, ADamagedOrHalfRecordStartsWithoutAnAutomaticLogin) {
  ResumeRecord record;
  record.account = "PLAYER";  // no password: nothing to log in with
  SaveResumeRecord(record);
  // The file does hold an account here, but loading reports none when the password is missing.
  EXPECT_FALSE(LoadResumeRecord().HasAccount());
  record.password = "x";
  SaveResumeRecord(record);
  EXPECT_TRUE(LoadResumeRecord().HasAccount());
  std::string bytes;
  ASSERT_TRUE(platform::ReadWholeFile(MainRoot + "Resume.dat", bytes));
  // The first byte of the file is the length of the address. A length beyond the field makes
  // loading give up the whole record, including the account that follows.
  bytes[0] = char(40);  // an address longer than its field
  platform::WriteWholeFile(MainRoot + "Resume.dat", bytes);
  EXPECT_FALSE(LoadResumeRecord().HasAccount());
}

TEST_F(ResumeRoadTest, ARememberedPasswordTurnsTheResumeOptionOnWhenTheSettingsLoad) {
  road.run.folder.dir.MakeDir("share/prlfile");
  ASSERT_TRUE(GameSet);
  StageCtrl->Resume.password = ScrambleRememberedPassword("ABC");
  EXPECT_EQ(StageCtrl->Resume.password, ScrambleRememberedPassword("ABC"));
  const std::string file = GameSetFileName(5);
  GameSet->Save(file);
  // Cleared after saving, so the 1 found below has to come from Load.
  GameSet->Options[21] = 0;
  GameSet->Load(file);
  EXPECT_EQ(GameSet->Options[21], 1);
  EXPECT_TRUE(LoginState->resumeOption);
}

TEST_F(ResumeRoadTest, PlayTimeRunOutAtLoginOpensTheRenewalWindowAndKeepsTheConnection) {
  road.LogIn();
  road.Deliver(5, Bytes{}.I32(0).U8(3).str());
  EXPECT_TRUE(Commute->connected);
  EXPECT_FALSE(BoxShown());
  ASSERT_TRUE(SaveMonthCardForm);
  // The login wait ends although the connection stays, so the time-out has nothing to act on while
  // the player renews.
  EXPECT_FALSE(LoginState->loginWaiting);
}

TEST_F(ResumeRoadTest, AReRollAnswerPutsTheNewValuesInTheRoleWindow) {
  road.LogIn();
  StageCtrl->NextStage = 2;
  StageCtrl->LeaveStage();
  ASSERT_TRUE(NewRoleForm);
  // The first byte is the kind, 3 for a re-roll, and seven values follow. They fall from 9 to 3,
  // so value i must be 9 - i: index 0 holds 9 and index 6 holds 3.
  road.Deliver(90, Bytes{3, 9, 8, 7, 6, 5, 4, 3}.str());
  for (int i = 0; i < 7; ++i) EXPECT_EQ(NewRoleForm->BaseValues[size_t(i)], 9 - i) << i;
  road.Deliver(90, Bytes{2, 1, 1, 1, 1, 1, 1, 1}.str());  // another kind: not a re-roll
  // The values of the kind 2 message were all 1, so a 9 here means that it was ignored.
  EXPECT_EQ(NewRoleForm->BaseValues[0], 9);
}

TEST_F(ResumeRoadTest, ThePasswordChangeSendsRequest20AndResendsItWhenAsked) {
  road.LogIn();
  road.AcceptLogin("%&wen!elor*1", 20001);
  road.TickFor(1000);
  OpenChgPasswdForm();
  ASSERT_TRUE(ChgPasswdForm);
  ChgPasswdForm->Paint();
  const char* texts[] = {"old123", "new456", "new456", "code789"};
  for (size_t i = 0; i < 4; ++i) ChgPasswdForm->Editors[i]->SetText(texts[i]);
  uint16_t enter = platform::kVkReturn;
  ChgPasswdForm->Editors[3]->KeyDown(enter, 0);  // Enter in the last editor submits
  road.TickFor(100);
  std::vector<std::string> requests;
  // The wire also carries the messages of the login, so requests are picked out by their first
  // byte.
  for (const std::string& m : road.Wire()) {
    if (uint8_t(m[0]) == 20) requests.push_back(m);
  }
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0],
            Bytes{20}.U16(6).Raw("old123").U16(6).Raw("new456").U16(7).Raw("code789").str());
  // The texts are kept in LoginState, in capitals, and not just in the window. That lets the
  // request be sent again after the window has gone.
  EXPECT_EQ(LoginState->passwordChange[0], "OLD123");
  EXPECT_FALSE(ChgPasswdForm) << "the window closes once the request is sent";
  // Message 22 with the value 2 is the server asking for the request once more.
  road.Deliver(22, Bytes{2}.str());
  road.TickFor(100);
  std::vector<std::string> again;
  for (const std::string& m : road.Wire()) {
    if (uint8_t(m[0]) == 20) again.push_back(m);
  }
  // Wire still returns the earlier messages, so the count is two: the first request and its
  // repeat.
  ASSERT_EQ(again.size(), 2u);
  EXPECT_EQ(again[1], again[0]);
}

TEST_F(ResumeRoadTest, ThePasswordChangeRefusesUnequalOrNonAsciiNewPasswords) {
  if (!NoteForm) NoteForm.Create();  // the message strip of the game, where the window opens
  // The first pair fails for being unequal. The others are equal but contain characters outside
  // 0x20 to 0x7E; 0x1F and 0x7F are the nearest neighbours on either side.
  const struct {
    const char *fresh, *again, *notice;
  } cases[] = {
      {"new456", "other1", "新密码输入错误"},
      {"新456", "新456", "密码请用英文字母或数字"},
      {"new\x7F", "new\x7F", "密码请用英文字母或数字"},
      {"new\x1F", "new\x1F", "密码请用英文字母或数字"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.again);
    OpenChgPasswdForm();
    // Opened again, the window starts empty at the first editor.
    EXPECT_EQ(MenuHandler->Focus, ChgPasswdForm->Editors[0]);
    for (const Twb_PasswdEditor* editor : ChgPasswdForm->Editors) {
      EXPECT_TRUE(editor->RawText.empty());
    }
    ChgPasswdForm->Editors[0]->SetText("old123");
    ChgPasswdForm->Editors[3]->SetText("code789");
    ChgPasswdForm->Editors[1]->SetText(c.fresh);
    ChgPasswdForm->Editors[2]->SetText(c.again);
    ChgPasswdForm->Submit();
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{c.notice});
    EXPECT_TRUE(ChgPasswdForm) << "kept for another try";
    // A refusal wipes just the two new-password editors, so the player need not type the old
    // password again.
    EXPECT_TRUE(ChgPasswdForm->Editors[1]->RawText.empty());
    EXPECT_TRUE(ChgPasswdForm->Editors[2]->RawText.empty());
    EXPECT_EQ(ChgPasswdForm->Editors[0]->RawText, "old123");
  }
  // No refused attempt may have put anything on the wire.
  EXPECT_TRUE(road.Wire().empty());
  // The first and last printable characters are taken.
  ChgPasswdForm->Editors[1]->SetText(" ab~");
  // Space is 0x20 and the tilde 0x7E, both inside the range. The old password is still in editor 0
  // from the last refused try.
  ChgPasswdForm->Editors[2]->SetText(" ab~");
  ChgPasswdForm->Submit();
  road.Tick();
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_FALSE(ChgPasswdForm);
}

// The first money button opens the item mall, the second the month-card window.
TEST_F(ResumeRoadTest, TheMoneyButtonsOpenTheMallAndTheMonthCardWindow) {
  // Counts the calls instead of opening a mall, which lets the test tell the two buttons apart.
  struct Mall final : public TradePort {
    void OpenMallStore() override { ++opened; }
    int opened = 0;
  };
  Mall& mall = LayerAnswer<TradePort>(std::make_unique<Mall>());
  StageCtrl->OpenMoneyButton(0);
  EXPECT_EQ(mall.opened, 1);
  EXPECT_FALSE(MonthCardForm);
  StageCtrl->OpenMoneyButton(1);
  ASSERT_TRUE(MonthCardForm);
  // Still one: the second button must not open the mall as well.
  EXPECT_EQ(mall.opened, 1);
}

}  // namespace
