// The first-login secrets window and the identity registration window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/account/chg_passwd_form.h"
#include "app/account/dark_code_form.h"
#include "app/account/real_name_form.h"
#include "app/setting_picture.h"
#include "app/stage_ctrl.h"
#include "app/tests/box_probe.h"
#include "app/tests/shell_run.h"
#include "base/identity_number.h"
#include "gfx/cache_pic_db.h"
#include "gfx/tests/picture_entries.h"
#include "gfx/wb_file.h"
#include "net/commute.h"
#include "platform/keys.h"
#include "tests/support/bytes.h"
#include "tools/content_writer/mrg_writer.h"
#include "ui/kit_clock.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_menu.h"

namespace {

// Copies the normal queue without clearing it, so repeated calls within a test see earlier
// requests again. Commute must exist.
std::vector<std::string> Queued() {
  return {Commute->normalQueue.begin(), Commute->normalQueue.end()};
}

// Runs the secrets window inside a whole shell, with a menu archive of its own so that error
// pictures can be compared.
class DarkCodeFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The window and its error notes, so that the test can tell the notes apart.
    MrgWriter menu;
    for (const char* name : {"dpserr", "dpserrs", "dpsscope", "dpsscopes", "pserr", "pserrs",
                             "psscope", "psscopes", "xchgps", "xchgpss"}) {
      // The 16 pixels fill a 4 by 4 picture. The looks are alike; the tests tell the notes apart
      // by which entry is found.
      menu.Add(name, picture_fixtures::CountedEntry(4, 4, std::vector<uint16_t>(16, 0xFFFF)));
    }
    run.folder.WriteDataFile("pic/menu.mrg", menu.Build());
    // The archive has to be written before this and before the stage is left, because the window
    // and its notes are looked up afterwards.
    CreateCachePicDB(2, 2);
    run.LeaveStage();
    form = DarkCodeForm.get();
  }

  // Fills the editors in their order, first the p pair and then the c pair, and submits at once.
  void Type(const std::string& p1, const std::string& p2, const std::string& c1,
            const std::string& c2) {
    const std::string texts[4] = {p1, p2, c1, c2};
    for (int i = 0; i < 4; ++i) form->Editors[size_t(i)]->SetText(texts[i]);
    form->Submit();
  }

  ShellRun run;
  Twb_DarkCodeForm* form = nullptr;
};

// The first case has both pairs differing and expects "pserr", which fixes that the p pair is
// compared before the c pair. The later cases fail in one way apiece: differing c texts, five
// characters, a space inside, and five digits.
TEST_F(DarkCodeFormTest, TheFirstFailingCheckShowsItsNote) {
  const struct {
    const char *p1, *p2, *c1, *c2;
    const char *note, *sNote;
  } cases[] = {
      {"abcdef", "abcdeg", "123456", "123457", "pserr", "pserrs"},
      {"abcdef", "abcdef", "123456", "123457", "dpserr", "dpserrs"},
      {"abcde", "abcde", "123456", "123456", "psscope", "psscopes"},
      {"abc def", "abc def", "123456", "123456", "psscope", "psscopes"},
      {"abcdef", "abcdef", "12345", "12345", "dpsscope", "dpsscopes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.note);
    Type(c.p1, c.p2, c.c1, c.c2);
    EXPECT_TRUE(form->ErrorShown);
    EXPECT_EQ(form->ErrorPicture, FindSettingPicture(c.note, c.sNote));
    // Cleared by hand so that the next case has to raise its own note and cannot pass on the
    // previous one.
    form->ErrorShown = false;
  }
  // None of the refused entries may have queued a request.
  EXPECT_TRUE(Queued().empty());
}

// The pairs are compared without regard to case, and the first spelling is what goes out. The
// second submit must add nothing, so the queue holds a single request: the code 88, then length
// and text for "abcdef" (6) and for the ten digits.
TEST_F(DarkCodeFormTest, CaseDoesNotMatterAndTheSecretsGoOutOnce) {
  Type("abcdef", "ABCDEF", "0123456789", "0123456789");
  Type("abcdef", "ABCDEF", "0123456789", "0123456789");
  EXPECT_FALSE(form->ErrorShown);
  const std::string request = Bytes{88}.U16(6).Raw("abcdef").U16(10).Raw("0123456789").str();
  EXPECT_EQ(Queued(), std::vector<std::string>{request});
}

TEST_F(DarkCodeFormTest, TheNoteShowsTwoSecondsAndKeepsTheEditorsFromThePointer) {
  MenuHandler->SetFocus(form->Editors[0]);
  Type("abcdef", "abcdeg", "123456", "123456");
  const Point editor = form->Editors[1]->ScreenPos();
  // Five pixels inside the second editor, a spot that would count as over it if the note were not
  // showing.
  MenuHandler->SetMousePos(editor.x + 5, editor.y + 5);
  MenuHandler->ClearMouseOver();
  form->Draw(*MenuHandler);
  EXPECT_NE(MenuHandler->MouseOverWidget(), form->Editors[1]);
  // One past the limit, so the note has expired whether the limit itself still counts or not.
  MainLoopClock += Twb_DarkCodeForm::kErrorShowMs + 1;
  MenuHandler->ClearMouseOver();
  form->Draw(*MenuHandler);
  EXPECT_FALSE(form->ErrorShown);
  EXPECT_EQ(MenuHandler->MouseOverWidget(), form->Editors[1]);
}

TEST_F(DarkCodeFormTest, EnterAndTabWalkTheEditorsForwardAndRoundOnBothSecretWindows) {
  // Enter and Tab go on to the next editor; in the last, Tab goes round to the first and Enter
  // submits. No key goes back.
  const auto walk = [](const auto& editors) {
    const size_t n = editors.size();
    // With four editors, Tab in editor 3 leads to (3 + 1) % 4 = 0, the first. The count comes from
    // the window, so the same walk serves both.
    for (size_t i = 0; i < n; ++i) {
      SCOPED_TRACE(i);
      for (uint16_t key : {uint16_t(platform::kVkTab), uint16_t(platform::kVkReturn)}) {
        // Enter in the last editor submits instead of moving on, so it is left out here and tested
        // separately below.
        if (key == platform::kVkReturn && i + 1 == n) continue;
        MenuHandler->SetFocus(editors[i]);
        // KeyDown gets a copy, which keeps the loop's key intact for the failure message.
        uint16_t pressed = key;
        editors[i]->KeyDown(pressed, 0);
        EXPECT_EQ(MenuHandler->Focus, editors[(i + 1) % n]) << "key " << key;
      }
    }
  };
  walk(form->Editors);
  OpenChgPasswdForm();
  ASSERT_TRUE(ChgPasswdForm);
  walk(ChgPasswdForm->Editors);

  MenuHandler->SetFocus(form->Editors[3]);
  // Valid texts in both pairs let the submit pass its checks, so Sent shows that Enter alone
  // triggered it.
  for (size_t i = 0; i < 4; ++i) form->Editors[i]->SetText(i < 2 ? "abcdef" : "123456");
  uint16_t enter = platform::kVkReturn;
  form->Editors[3]->KeyDown(enter, 0);
  EXPECT_TRUE(form->Sent);
}

// Opens the registration window after the stage is left and keeps a pointer to it for the tests.
class RealNameFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    run.LeaveStage();
    OpenRealNameForm();
    form = MonthCardForm3.get();
  }

  void Register(const std::string& name, const std::string& number) {
    form->NameEditor->SetText(name);
    form->NumberEditor->SetText(number);
    form->Submit();
  }

  // An 18-character number of that birth date whose check character is `check`.
  static std::string Number(const std::string& date, char check) {
    // Six region digits, eight of the date and three of the serial make 17; the serial is raised
    // from 100 until the computed check character is the wanted one. An empty result means no
    // serial fits.
    for (int serial = 100; serial < 1000; ++serial) {
      const std::string first = "110105" + date + std::to_string(serial);
      if (IdentityCheckChar(first) == check) return first + check;
    }
    return "";
  }

  ShellRun run;
  Twb_MonthCardForm3* form = nullptr;
};

TEST_F(RealNameFormTest, MalformedEntriesAreRefusedAndTheWindowOpensAgain) {
  // Each entry is wrong in one respect only. The month 13 number carries a correct check
  // character, so the date itself must be what refuses it; the last one swaps a correct 5 for a 4.
  const struct {
    std::string name, number;
  } cases[] = {
      {"王A", Number("19800101", '5')},                       // a name of 3 bytes
      {"王小", Number("19800101", '5').substr(0, 17)},        // 17 characters
      {"王小", Number("19801301", '5')},                      // no month 13
      {"王小", Number("19800101", '5').substr(0, 17) + "4"},  // a wrong check character
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    Register(c.name, c.number);
    // The name is already cleared while the notice is up, and the registration window is modal
    // again once the box closes.
    EXPECT_TRUE(form->NameEditor->RawText.empty());
    EXPECT_EQ(CloseBox(), "您所提供的认证资讯不规范");
    EXPECT_EQ(MenuHandler->Modal, form);
  }
  EXPECT_TRUE(Queued().empty());
}

// The name and number are well formed, so the birth date alone decides. Closing the box must leave
// the main window asked to close, with nothing sent.
TEST_F(RealNameFormTest, AMinorIsToldAndTheGameEnds) {
  Register("王小", Number("20160101", '5'));
  EXPECT_EQ(CloseBox(),
            "很抱歉，您属于未成年人，无法继续游戏，游戏即将结束。请您好好学习，天天向上。");
  EXPECT_TRUE(run.form->CloseRequested);
  EXPECT_TRUE(Queued().empty());
}

TEST_F(RealNameFormTest, AnAdultsRegistrationIsSentWithTheLoginCode) {
  const std::string number = Number("19800101", 'X');
  // Number returns an empty string when its search fails, and back() on that would be undefined.
  ASSERT_FALSE(number.empty());
  std::string typed = number;
  // The check character is computed as a capital X but typed small: the window has to accept it
  // and send it as typed.
  typed.back() = 'x';
  Register("王小", typed);
  std::string sent = number;
  sent.back() = 'x';
  // Two bytes of 1 come first, then the name with its length of 4 bytes and the number with its
  // length of 18.
  const std::string request = Bytes{1, 1}.U16(4).Raw("王小").U16(18).Raw(sent).str();
  EXPECT_EQ(Queued(), std::vector<std::string>{request});
  CloseRealNameForm();
  // Closing destroys the window as well as hiding it, and no modal window may remain behind.
  EXPECT_FALSE(MonthCardForm3);
  EXPECT_EQ(MenuHandler->Modal, nullptr);
}

}  // namespace
