// The game-master command window, its list windows and the choice over a picked player.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/account/gm_form.h"
#include "app/account/gm_list_form.h"
#include "app/account/gm_sel_form.h"
#include "app/tests/account_fakes.h"
#include "app/tests/account_fixture.h"
#include "tests/support/bytes.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"

namespace {

// Drives the game-master windows through the same calls a player's input makes. Open prepares a
// command window for a given id and address, Answer fills in one prompt, and Command builds the
// message a command should have sent. A command that needs several values shows its prompts one
// after another, so the tests call Answer in that order.
class GmToolsTest : public AccountTest {
 protected:
  // The command window of a game master with that id, on a machine with that address.
  NQV_GMForm& Open(int32_t id, const std::string& address = "10.0.0.5") {
    // The id and the flag have to be in place before OpenGmForm, which refuses to make the window
    // without them.
    net->own.id = id;
    kit->gameMaster = true;
    OpenGmForm();
    EXPECT_TRUE(GmForm);
    // Builds the list again for the address under test, since rights depend on it as well as on
    // the id.
    GmForm->BuildCommandList(id, address);
    return *GmForm;
  }
  // Answers the prompt of a step of the running command.
  void Answer(Global<Twb_TextInputForm>& prompt, const std::string& text) {
    // A failed ASSERT leaves just this helper, not the test that called it. The prompt must exist
    // and be the modal window, which also proves that the command asked for the expected step.
    ASSERT_TRUE(prompt);
    ASSERT_EQ(MenuHandler->Modal, prompt.get());
    prompt->TextEditor->SetText(text);
    prompt->Confirm();
  }
  static std::string Command(int32_t target, uint8_t command, const std::string& text = "") {
    // The text follows the command byte raw, with no length in front of it.
    return Bytes({115}).I32(target).U8(command).Raw(text).str();
  }
};

TEST_F(GmToolsTest, F9OpensTheWindowOnlyForGameMasterIds) {
  kit->gameMaster = true;
  // Both ids are refused although the flag is set, and below id 100 is refused while the flag is
  // off: the id and the flag must both fit.
  for (int32_t id : {69, 401}) {
    net->own.id = id;
    OpenGmForm();
    EXPECT_FALSE(GmForm) << id;
  }
  net->own.id = 100;
  kit->gameMaster = false;
  OpenGmForm();
  EXPECT_FALSE(GmForm);
  kit->gameMaster = true;
  OpenGmForm();
  ASSERT_TRUE(GmForm);
  EXPECT_EQ(MenuHandler->Modal, GmForm.get());
}

TEST_F(GmToolsTest, TheIdChoosesTheList) {
  const struct {
    int32_t id;
    const char* slot9;
    const char* slot13;
  } cases[] = {
      {100, "帮玩家改名字(无此权限)", "要物品"},
      {81, "帮玩家改名字", "无"},
      {158, "帮玩家改名字", "无"},
      {120, "帮玩家改名字(无此权限)", "无"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    NQV_GMForm& form = Open(c.id);
    ASSERT_EQ(form.Lines.size(), 22u);
    EXPECT_EQ(form.Lines[8], c.slot9);
    EXPECT_EQ(form.Lines[12], c.slot13);
    EXPECT_EQ(form.LineCount, 22);
  }
  // At the test server's address the list holds 44 lines, yet LineCount stays at 22.
  NQV_GMForm& staff = Open(120, kTestServerAddress);
  EXPECT_EQ(staff.Lines.size(), 44u);
  EXPECT_EQ(staff.LineCount, 22);
}

TEST_F(GmToolsTest, RightsDependOnTheOwnId) {
  const struct {
    int32_t id;
    int32_t slot;
    const char* address;
    const char* notice;  // nullptr: no notice
    // Refusal comes in two forms: id 355 gets no reaction on slot 4, while id 120 gets a notice on
    // slot 9. At the test server's address id 120 may use slot 1.
    bool prompts;
  } cases[] = {
      {355, 16, "10.0.0.5", nullptr, true},  // allowed in the 351-360 set
      {355, 4, "10.0.0.5", nullptr, false},  // silently not
      {81, 9, "10.0.0.5", nullptr, true},          {120, 9, "10.0.0.5", "无此权限", false},
      {120, 1, kTestServerAddress, nullptr, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " slot " + std::to_string(c.slot));
    NQV_GMForm& form = Open(c.id, c.address);
    // Notices from earlier cases would otherwise count for this one.
    kit->notices.clear();
    form.RunCommand(c.slot - 1);
    EXPECT_EQ(kit->notices.empty(), c.notice == nullptr);
    if (c.notice) {
      EXPECT_EQ(kit->notices[0], c.notice);
    }
    // The prompt object can remain from an earlier case, so its existence proves nothing; it has
    // to be the modal window.
    EXPECT_EQ(GmTextInputForm1 && MenuHandler->Modal == GmTextInputForm1.get(), c.prompts);
    // Cancelling closes the prompt for the next case and must send nothing, as the next check
    // shows.
    if (GmTextInputForm1) GmTextInputForm1->Cancel();
    EXPECT_TRUE(TakeSent().empty());
  }
}

TEST_F(GmToolsTest, TheRenamedNameFollowsLaterCommands) {
  NQV_GMForm& form = Open(81, kTestServerAddress);
  form.RunCommand(8);  // "帮玩家改名字", code 8
  Answer(GmTextInputForm1, "42");
  Answer(GmTextInputForm2, "NewName");
  EXPECT_EQ(TakeSent(), std::vector<std::string>{Command(42, 8, "NewName")});
  // This command asks for a target alone, yet its message still carries the name typed for the
  // rename. The form keeps that text between commands.
  form.RunCommand(0);  // "禁言"
  Answer(GmTextInputForm1, "7");
  EXPECT_EQ(TakeSent(), std::vector<std::string>{Command(7, 1, "NewName")});
}

TEST_F(GmToolsTest, SlotsBecomeTheirCommandCodes) {
  NQV_GMForm& form = Open(81, kTestServerAddress);
  // The code sent is not simply the slot number: slot 19 sends 17 and slot 22 sends 20, while slot
  // 4 sends 4.
  const struct {
    int32_t slot;
    std::vector<std::string> sent;
  } cases[] = {
      {19, {Command(5, 17)}},  // "解鎖"
      {22, {Command(5, 20)}},  // "查询实战经验"
      {4, {Command(5, 4)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    form.RunCommand(c.slot - 1);
    Answer(GmTextInputForm1, "5");
    EXPECT_EQ(TakeSent(), c.sent);
  }
  // The battle slots are for game masters from 90 on and also ask to observe.
  form.RunCommand(20);
  EXPECT_TRUE(TakeSent().empty());
  Open(100, kTestServerAddress).RunCommand(20);
  Answer(GmTextInputForm1, "5");
  EXPECT_EQ(TakeSent(),
            (std::vector<std::string>{Command(5, 20), std::string("\x96\x03\x05\x00", 4)}));
  form.RunCommand(17);  // "观战"
  Answer(GmTextInputForm1, "9");
  // Watching goes through the fake account port instead of a command message.
  EXPECT_EQ(account->Take(), std::vector<std::string>{"watch 9"});
  EXPECT_EQ(MenuHandler->GmLastFunction, 17);
}

TEST_F(GmToolsTest, TheJailAndLockCommandsAskTwiceAndKeepTheTarget) {
  NQV_GMForm& form = Open(81, kTestServerAddress);
  form.RunCommand(10);  // "关人", code 10
  Answer(GmTextInputForm1, "33");
  // The days travel in one byte, which ends at 255, so 300 is dropped and no message leaves.
  Answer(GmTextInputForm2, "300");  // more days than the field holds
  EXPECT_TRUE(TakeSent().empty());
  form.RunCommand(10);
  Answer(GmTextInputForm1, "33");
  Answer(GmTextInputForm2, "7");
  EXPECT_EQ(TakeSent(), std::vector<std::string>{Bytes({115}).I32(33).U8(10).U8(7).str()});
  form.RunCommand(4);  // "锁帐号"
  Answer(GmTextInputForm1, "44");
  Answer(GmTextInputForm2, "60");
  // The lock command differs from the jail command: its code is 5, its number takes 16 bits, and a
  // byte 1 follows.
  EXPECT_EQ(TakeSent(), std::vector<std::string>{Bytes({115}).I32(44).U8(5).U16(60).U8(1).str()});
  // The organisation command uses the last target unchanged.
  form.RunCommand(13);
  Answer(GmTextInputForm1, "Org");
  EXPECT_EQ(TakeSent(), std::vector<std::string>{Command(44, 13, "Org")});
}

TEST_F(GmToolsTest, GivingAnItemAsksForTheTargetTheItemAndTheCount) {
  NQV_GMForm& form = Open(100);
  form.RunCommand(12);  // "要物品"
  Answer(GmTextInputForm1, "55");
  Answer(GmTextInputForm2, "30001");
  Answer(GmTextInputForm3, "3");
  // The item number needs 16 bits, and the count is a single byte.
  EXPECT_EQ(TakeSent(),
            std::vector<std::string>{Bytes({115}).I32(55).U8(12).U16(30001).U8(3).str()});
}

TEST_F(GmToolsTest, APickedPlayerCanBeJoinedAndEveryWindowCloses) {
  account->characters = {{501, 0, 0, "A"}, {502, 0, 0, "B"}};
  NQV_GMForm& form = Open(350);
  form.RunCommand(5);  // "查询同场景玩家ID", code 22
  ASSERT_TRUE(ShowAtrForm);
  EXPECT_EQ(ShowAtrForm->Lines,
            (std::vector<std::string>{"玩家ID:501  暱稱:A", "玩家ID:502  暱稱:B"}));
  // Lines are 21 pixels apart and start 80 below the top, so this point is two pixels into the
  // second line, index 1, which is player 502.
  ShowAtrForm->MouseDown(0, ShowAtrForm->Left + 20, ShowAtrForm->Top + 80 + 21 + 2);
  EXPECT_EQ(ShowAtrForm->Current, 1);
  EXPECT_EQ(GmForm->ChosenPlayer, 502);
  ASSERT_TRUE(GmSelForm);
  GmSelForm->MouseDown(0, GmSelForm->Left + 30, GmSelForm->Top + 47);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{Command(502, 3)});
  // The windows are looked for after a tick of the menu handler, by which time the three of them
  // must be gone.
  MenuHandler->Tick();
  EXPECT_FALSE(GmSelForm);
  EXPECT_FALSE(ShowAtrForm);
  EXPECT_FALSE(GmForm);
}

TEST_F(GmToolsTest, TheListScrollsOverMoreThanTwelveLines) {
  ShowLockList(std::vector<std::string>(20, "line"));
  ASSERT_TRUE(LockForm);
  NQV_LockForm& list = *LockForm;
  EXPECT_EQ(list.PageLines, 12);
  list.ScrollUp();
  EXPECT_EQ(list.TopLine, 0);
  // With 20 lines and a page of 12 the last top line is 20 - 12 = 8, so ten steps down end there.
  for (int k = 0; k < 10; ++k) list.ScrollDown();
  EXPECT_EQ(list.TopLine, 8);
  ShowLockList({"one"});
  EXPECT_EQ(list.PageLines, 1);
  // The same window now holds one line, so a point on the second line hits nothing and gives -1
  // instead of an index.
  EXPECT_EQ(list.LineAt(list.Left + 20, list.Top + 80 + 21 + 2), -1);
}

}  // namespace
