// Sending invitations: one typed or picked name, or the friend list while the cards last.
#include "features/society/weddings/send_invitation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/society/weddings/tests/wedding_windows_fixture.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_button.h"
#include "ui/wb_edit.h"

namespace {

using Strings = std::vector<std::string>;

class SendInvitationTest : public WeddingWindowsTest {
 protected:
  // The reference stays usable only until the window closes: sending and cancelling clear
  // SendInvitationForm, so later lines test the global and leave the reference alone.
  TVorn_SendInvitation& Open() {
    OpenSendInvitation();
    return *SendInvitationForm;
  }
  // Builds the expected body of a request: a length byte before the bytes of the name, so "Ann"
  // becomes 3, 'A', 'n', 'n'. The names run on without a separator or a count.
  static std::string Entries(const Strings& names) {
    std::string entries;
    for (const std::string& name : names) entries += char(name.size()) + name;
    return entries;
  }
  // The numbered names, f0, f1, f2 and on, let a test see both the order and the point where the
  // walk stopped.
  static Strings Friends(int32_t n) {
    Strings names;
    for (int32_t i = 0; i < n; ++i) names.push_back("f" + std::to_string(i));
    return names;
  }
};

TEST_F(SendInvitationTest, TheWindowOpensModalWithTheEditorFocused) {
  kit->friendNames = {"Ann", "Bo"};
  TVorn_SendInvitation& window = Open();
  EXPECT_EQ(MenuHandler->Modal, &window);
  EXPECT_EQ(MenuHandler->Focus, window.NameEditor);
  EXPECT_EQ(window.Pop->Count, 2);
  EXPECT_FALSE(window.Pop->Visible);
  // The buttons and the editor are placed relative to the window. The pop-up's 90, 50 hold only
  // until it drops down, which moves it to window.Left + 50 and window.Top + 134.
  const auto bounds = [](const Twb_GrBasic* w) {
    return std::vector<int32_t>{w->Left, w->Top, w->Width, w->Height};
  };
  EXPECT_EQ(bounds(&window), (std::vector<int32_t>{300, 170, 254, 240}));
  EXPECT_EQ(bounds(window.OkButton), (std::vector<int32_t>{58, 172, 48, 20}));
  EXPECT_EQ(bounds(window.CancelButton), (std::vector<int32_t>{145, 172, 48, 20}));
  EXPECT_EQ(bounds(window.NameEditor), (std::vector<int32_t>{48, 114, 136, 20}));
  EXPECT_EQ(bounds(window.DropDownButton), (std::vector<int32_t>{189, 114, 17, 20}));
  EXPECT_EQ(bounds(window.Pop.get()), (std::vector<int32_t>{90, 50, 140, 199}));
}

TEST_F(SendInvitationTest, OneNameIsSentAsTypedUnlessBlankOrOwn) {
  const struct {
    const char* typed;
    const char* notice;
    bool sends;
  } cases[] = {
      {"", "姓名不能空白", false}, {"   ", "姓名不能空白", false}, {"Me", nullptr, false},
      {" Ann ", nullptr, true},    {"Ann", nullptr, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    TVorn_SendInvitation& window = Open();
    window.NameEditor->SetText(c.typed);
    window.OkButton->MouseDown(0, 0, 0);
    EXPECT_EQ(NoticeTexts(), c.notice ? Strings{c.notice} : Strings{});
    // " Ann " must arrive with its blanks, as length 5. Blanks matter only for the refusal of a
    // name that has nothing else.
    EXPECT_EQ(TakeRequests(), c.sends ? Strings{Wedding(4, Entries({c.typed}))} : Strings{});
    EXPECT_EQ(bool(SendInvitationForm), !c.sends) << "a refused name keeps the window open";
    // A refused name leaves the window open, so it is closed here for the next case to start with
    // a new one. The notices are cleared below for the same reason.
    if (SendInvitationForm) SendInvitationForm->CloseWindow();
    MenuHandler->Tick();
    kit->notices.clear();
  }
}

TEST_F(SendInvitationTest, EnterPressesOk) {
  TVorn_SendInvitation& window = Open();
  window.NameEditor->SetText("Ann");
  window.EnterPressed();
  EXPECT_EQ(TakeRequests(), Strings{Wedding(4, Entries({"Ann"}))});
}

// The walk takes one name past the cards and never more than 51; unusable entries do not count.
TEST_F(SendInvitationTest, TheFriendListSendsWhileTheCardsLast) {
  // The two names sit on both sides of the 16-byte limit: 16 bytes still go out, 17 do not.
  const std::string seventeen(17, 'x'), sixteen(16, 'y');
  const struct {
    const char* name;
    int32_t cards;
    Strings friends;
    Strings sent;
  } cases[] = {
      {"3 cards, 10 friends", 3, Friends(10), {"f0", "f1", "f2", "f3"}},
      {"no card", 0, Friends(3), {"f0"}},
      {"fewer friends than cards", 5, Friends(2), {"f0", "f1"}},
      {"a 17-byte friend is skipped", 1, {seventeen, sixteen, "b", "c"}, {sixteen, "b"}},
      {"blank friends are skipped, blanks around kept", 1, {"  ", "", " a ", "b"}, {" a ", "b"}},
      {"no usable friend", 3, {"", " "}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // GiveCards adds to what the role holds, so without this the cards of earlier cases would
    // raise the number of names sent.
    role().ClearItems();
    GiveCards(c.cards);
    kit->friendNames = c.friends;
    Open().SendToFriends();
    // With no usable friend a request still goes out, holding only 138 and 4, and the window
    // closes as usual.
    EXPECT_EQ(TakeRequests(), Strings{Wedding(4, Entries(c.sent))});
    EXPECT_FALSE(SendInvitationForm);
    MenuHandler->Tick();
  }
}

// One name past 60 cards would be 61, so here the cap of 51 decides and not the cards or the list.
TEST_F(SendInvitationTest, SixtyCardsAndSixtyFriendsSendFiftyOne) {
  GiveCards(60);
  kit->friendNames = Friends(60);
  Open().SendToFriends();
  const Strings sent = TakeRequests();
  ASSERT_EQ(sent.size(), 1u);
  const Strings first51(kit->friendNames.begin(), kit->friendNames.begin() + 51);
  EXPECT_EQ(sent[0], Wedding(4, Entries(first51)));
}

TEST_F(SendInvitationTest, AClickOnTheFriendsLineSendsToTheFriends) {
  kit->friendNames = {"Ann"};
  TVorn_SendInvitation& window = Open();
  // The click carries the window's own position: with the window at 300, 170 this is 342, 240, and
  // the hit below is 458, 256.
  window.MouseDown(0, window.Left + 42, window.Top + 70);
  EXPECT_TRUE(TakeRequests().empty()) << "left of the line";
  window.MouseDown(0, window.Left + 158, window.Top + 86);
  EXPECT_EQ(TakeRequests(), Strings{Wedding(4, Entries({"Ann"}))});
}

TEST_F(SendInvitationTest, TheDropDownPicksAFriendIntoTheEditor) {
  kit->friendNames = Friends(300);
  TVorn_SendInvitation& window = Open();
  window.DropDownButton->MouseDown(0, 0, 0);
  EXPECT_EQ(MenuHandler->DropDown, window.Pop.get());
  EXPECT_EQ(window.Pop->Left, window.Left + 50);
  EXPECT_EQ(window.Pop->Top, window.Top + 134);
  window.Pop->ScrollDown();
  MenuHandler->MouseX = window.Pop->Left + 10;
  // The point lies 22 + 40 = 62 below the pop-up's top, on the third row shown. After one step of
  // scrolling that row holds index 3, hence "f3".
  MenuHandler->MouseY = window.Pop->Top + 22 + 20 * 2;
  window.Pop->MouseDown(0, MenuHandler->MouseX, MenuHandler->MouseY);
  EXPECT_EQ(window.NameEditor->RawText, "f3");
  // A name longer than the editor's 16 bytes is cut before a character it would split.
  window.Pop->Names[0] =
      "abcdefghijklmno"
      "\xC4\xE3"
      "xyz";
  // Fifteen letters and a two-byte character make 17 bytes. A plain cut at 16 would leave half of
  // that character, so only the letters remain.
  window.PickFriend(0);
  EXPECT_EQ(window.NameEditor->RawText, "abcdefghijklmno");
  window.PickFriend(256);
  EXPECT_EQ(window.NameEditor->RawText, "abcdefghijklmno") << "entries past 255 are not picked";
}

// The pop-up leaves the window manager with the window.
TEST_F(SendInvitationTest, CancelClosesTheWindowAndItsPopUp) {
  TVorn_SendInvitation& window = Open();
  // The pop-up is opened first, so that the null DropDown below shows that cancelling removed it.
  window.DropDownButton->MouseDown(0, 0, 0);
  window.CancelButton->MouseDown(0, 0, 0);
  EXPECT_FALSE(SendInvitationForm);
  EXPECT_EQ(MenuHandler->DropDown, nullptr);
  EXPECT_EQ(MenuHandler->Modal, nullptr);
  MenuHandler->Tick();
  EXPECT_TRUE(TakeRequests().empty());
}

}  // namespace
