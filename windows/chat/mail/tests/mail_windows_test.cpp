// The mail bird, the list, read and write windows, the friend picker and the archive, driven as
// the server's mail messages and the player's clicks drive them.
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "base/now_time.h"
#include "base/talk_gates.h"
#include "net/commute.h"
#include "tests/support/bytes.h"
#include "ui/kit_draw.h"
#include "ui/mail_list_box.h"
#include "ui/mail_memo.h"
#include "ui/wb_edit.h"
#include "ui/wb_label.h"
#include "ui/wb_scroll.h"
#include "windows/chat/control_buttons.h"
#include "windows/chat/control_form.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/chat/mail/confession_tables.h"
#include "windows/chat/mail/mail_archive.h"
#include "windows/chat/mail/mail_data.h"
#include "windows/chat/mail/mail_messages.h"
#include "windows/chat/mail/mail_read.h"
#include "windows/chat/mail/mail_write.h"
#include "windows/tests/contact_fixture.h"

namespace {

// Pads with spaces or cuts to 30 bytes, the fixed width of a title in the records below. The size
// counts bytes, not characters, so a Chinese title uses two per character.
std::string Title(const std::string& text) {
  std::string title = text;
  title.resize(30, ' ');
  return title;
}

// Builds one record of the list message: sender, read flag, padded title. The flag is 1 for a read
// letter and 0 for an unread one; records are simply joined to make a longer list.
std::string ListRecord(const std::string& sender, uint8_t read, const std::string& title) {
  return Bytes{}.ShortText(sender, 0).U8(read).Raw(Title(title)).str();
}

// Builds one record of the letter message. The byte after the sender counts title and body
// together, so "body" gives 30 + 4 = 34; being one byte, it can count a body of at most 225 bytes.
std::string Letter(const std::string& sender, const std::string& title, const std::string& body) {
  return Bytes{}
      .ShortText(sender, 0)
      .U8(uint8_t(30 + body.size()))
      .Raw(Title(title))
      .Raw(body)
      .str();
}

class MailTest : public ContactTest {
 protected:
  // Looked up through ControlForm on each call, so the control form must exist before a test
  // touches the bird.
  Twb_BirdButton& bird() { return *ControlForm->Bird; }
  // Runs the bird's frames until the clock reaches `ms` later.
  void Fly(uint32_t ms) {
    // The time is rounded up to whole steps of 20 ms: Fly(121) paints seven times and moves the
    // clock by 140 ms. The clock is advanced before each paint, so the bird sees the new time.
    for (uint32_t t = 0; t < ms; t += 20) {
      wb_NowTime += 20;
      bird().Paint();
    }
  }
  // The letter text of a queued request, without its date and time.
  static std::string WithoutTime(const std::string& request) {
    // Cuts at the last pair of spaces, which stands before the date. A text ending in one space
    // keeps it: in "hello " followed by two spaces and the date, the last pair starts after that
    // first space.
    return request.substr(0, request.rfind("  "));
  }
};

// Each Fly(121) is long enough for exactly one picture step, so the frame numbers can be checked
// one by one.
TEST_F(MailTest, TheBirdFliesInRestsAndFlapsWhileTheListShows) {
  SetMailWaiting(true, true);
  std::vector<int32_t> frames;
  for (int i = 0; i < 13; ++i) {
    frames.push_back(bird().Frame);
    Fly(121);
  }
  // The frame is noted before each flight, so the row starts at 0; the last flight already runs
  // with the bird on frame 12.
  EXPECT_EQ(frames, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  // A second more, or 50 paints, must leave the bird at rest on frame 12 instead of starting the
  // strip again.
  Fly(1000);
  EXPECT_EQ(bird().Frame, 12);
  EXPECT_EQ(bird().Picture, FindKitPicture("yu058"));
  // State 1 is the one an open list sets. Setting it by hand lets the flapping be tested without a
  // list window.
  bird().MailWindowState = 1;
  bird().Frame = 6;
  std::vector<int32_t> flaps;
  for (int i = 0; i < 8; ++i) {
    Fly(121);
    flaps.push_back(bird().Frame);
  }
  // Here the frame is noted after each flight, so the row starts at 7; after 9 the flapping wraps
  // to 6.
  EXPECT_EQ(flaps, (std::vector<int32_t>{7, 8, 9, 6, 7, 8, 9, 6}));
  // The list opened from the resting bird: it flaps at once instead of leaving its strip.
  bird().Frame = 12;
  flaps.clear();
  for (int i = 0; i < 5; ++i) {
    Fly(121);
    flaps.push_back(bird().Frame);
  }
  EXPECT_EQ(flaps, (std::vector<int32_t>{6, 7, 8, 9, 6}));
}

// One click has three outcomes, tried in turn: a request when mail waits, the write window when
// none does, and a notice when the player may not talk.
TEST_F(MailTest, TheRestingBirdAsksForWaitingMailOrOpensTheWriteWindow) {
  SetMailWaiting(true, false);
  bird().MouseDown(0, 0, 0);
  EXPECT_EQ(Queued(), (std::vector<std::string>{"\x38"}));
  EXPECT_FALSE(PersonalMailForm);
  bird().SetMailFlag(false);
  bird().MouseDown(0, 0, 0);
  ASSERT_TRUE(PersonalMailForm);
  EXPECT_EQ(bird().MailWindowState, 3);
  bird().MouseDown(0, 0, 0);  // busy: nothing more
  // Queued() still holds the first request, so a count of one shows that neither later click asked
  // the server for mail.
  EXPECT_EQ(Queued().size(), 1u);
  PersonalMailForm->CloseWindow();
  EXPECT_EQ(bird().MailWindowState, 0);
  // The window was closed first, so the bird is idle and the talk gate alone can stop the click
  // from opening a new one.
  ChatGates->mayTalk = false;
  bird().MouseDown(0, 0, 0);
  EXPECT_EQ(Notices(), (std::vector<std::string>{"您已经被禁言了"}));
  EXPECT_FALSE(PersonalMailForm);
}

// An empty message still opens the list, with no lines. The list is closed before the second
// message because a new window opens from the idle bird.
TEST_F(MailTest, TheListOpensWhenIdleAndCountsTheUnreadLetters) {
  ShowMailList("");
  ASSERT_TRUE(ListMailForm);
  EXPECT_EQ(ListedMail->Count(), 0u);
  EXPECT_EQ(bird().MailWindowState, 1);
  ListMailForm->CloseWindow();
  EXPECT_EQ(bird().MailWindowState, 0);

  ShowMailList(ListRecord("Amy", 1, "hello") + ListRecord("Bob", 0, "news") +
               ListRecord("Cat", 1, "x"));
  EXPECT_EQ(bird().SystemFlag, 0);
  EXPECT_EQ(ListMailForm->CountLabel->Caption, "3");
  EXPECT_EQ(ListMailForm->UnreadLabel->Caption, "1");
  // The state word and the title share one line. The 13 bytes are a space, four bytes for the two
  // characters, a space, "news" and three of the title's padding spaces.
  EXPECT_EQ(ListMailForm->List->Lines[1].substr(0, 13), " 未读 news   ");
  // A click on the second line's text asks for that letter.
  ListMailForm->List->OnReadMail(1);
  // The request is the code 0x3A and the line's position counted from zero, so the second line
  // sends 1.
  EXPECT_EQ(Queued(), (std::vector<std::string>{std::string("\x3A\x01", 2)}));
}

// State 2 marks a letter being read. A list message arriving then must not open a window over it,
// but ListedMail has to take the new records.
TEST_F(MailTest, AListWhileALetterIsReadOnlyReplacesTheData) {
  ShowMailLetters(Letter("Amy", "hi", "body"));
  ASSERT_TRUE(ReadMailForm);
  EXPECT_EQ(bird().MailWindowState, 2);
  ShowMailList(ListRecord("Bob", 1, "t"));
  EXPECT_FALSE(ListMailForm);
  EXPECT_EQ(ListedMail->Senders, (std::vector<std::string>{"Bob"}));
  EXPECT_EQ(bird().MailWindowState, 2);
}

// The read window leaves the bird's state alone while the list stays open; once neither
// window remains, the bird is idle again: its click and message 62 work.
TEST_F(MailTest, TheBirdIsIdleOnceNeitherTheListNorTheLetterRemains) {
  // One way of leaving the read window and the bird state expected right after it. The lambdas
  // capture nothing, so they fit a plain function pointer and reach the window through its global
  // slot.
  struct Case {
    const char* name;
    bool listOpen;
    void (*leave)();
    uint8_t stateAfter;
  };
  const Case cases[] = {
      {"closed, no list", false, [] { ReadMailForm->CloseWindow(); }, 0},
      {"replied, no list", false, [] { ReadMailForm->Reply(); }, 0},
      {"closed, list open", true, [] { ReadMailForm->CloseWindow(); }, 2},
      {"replied, list open", true, [] { ReadMailForm->Reply(); }, 2},
  };
  for (const Case& c : cases) {
    // The list has to come before the letter: while a letter is read, a list message replaces the
    // data without opening the window.
    if (c.listOpen) ShowMailList(ListRecord("Amy", 0, "hi"));
    ShowMailLetters(Letter("Amy", "hi", "body"));
    c.leave();
    EXPECT_EQ(bird().MailWindowState, c.stateAfter) << c.name;
    // With the list still open the state stays 2, and closing the list is what makes the bird
    // idle. The reply's write window is closed too, so that the list below can open and the next
    // case starts idle.
    if (ListMailForm) ListMailForm->CloseWindow();
    if (PersonalMailForm) PersonalMailForm->CloseWindow();
    ShowMailList(ListRecord("Bob", 1, "t"));
    ASSERT_TRUE(ListMailForm) << c.name;
    ListMailForm->CloseWindow();
  }
  // A write window opened from the idle bird while the letter shows keeps its state.
  ShowMailList(ListRecord("Amy", 0, "hi"));
  ShowMailLetters(Letter("Amy", "hi", "body"));
  ListMailForm->CloseWindow();
  bird().MouseDown(0, 0, 0);
  ASSERT_TRUE(PersonalMailForm);
  ReadMailForm->CloseWindow();
  // Closing the letter would idle the bird if it ignored the write window; state 3 must survive
  // until that window is closed.
  EXPECT_EQ(bird().MailWindowState, 3);
}

// Covers the shortest records, the changes made to a sender's name for display, and a message that
// holds no whole letter.
TEST_F(MailTest, LettersAreShownFilteredAndMasked) {
  // M below 30: title only, no body.
  TRusk_Mail mail;
  // The count of 10 is below the title's 30 bytes, so all ten bytes belong to the title and
  // nothing is left for a body.
  std::string shortRecord = Bytes{}.ShortText("Amy", 0).U8(10).Raw("0123456789").str();
  ASSERT_TRUE(mail.AddReadRecord(shortRecord));
  EXPECT_EQ(mail.Bodies[0], "");
  // AddReadRecord removes what it has read from the string, which is how a caller moves on to the
  // next record.
  EXPECT_TRUE(shortRecord.empty());

  ShowMailLetters(Letter(" ab ", "t", "the text"));
  // Spaces in the name are shown as line breaks, so a name padded with blanks can be told from the
  // plain one.
  EXPECT_EQ(ReadMailForm->SenderLabel->Caption, "\nab\n");
  ShowMailLetters(Letter("\xA1\x40xy", "t", "second"));
  // The byte pair A1 40 is replaced by a visible character for display.
  EXPECT_EQ(ReadMailForm->SenderLabel->Caption, "》xy");
  EXPECT_EQ(ReadMailForm->Text->Lines[0], "second");
  // No whole letter: nothing changes.
  ShowMailLetters(Bytes{}.ShortText("Cut", 0).U8(40).Raw("short").str());
  // The record promises 40 bytes and has five, so the earlier letter stays. Its sender is kept
  // with the original bytes; the replacement touches the label alone.
  EXPECT_EQ(ReadMail->Senders, (std::vector<std::string>{"\xA1\x40xy"}));
}

// Cuts the second record at every length from nothing to one byte short. The whole record before
// it must be kept each time, and the cut one dropped.
TEST_F(MailTest, CutRecordsEndTheListWithoutReadingPastIt) {
  const std::string whole = ListRecord("Amy", 0, "a");
  for (size_t cut = 0; cut < whole.size(); ++cut) {
    ShowMailList(ListRecord("Bob", 1, "b") + whole.substr(0, cut));
    EXPECT_EQ(ListedMail->Count(), 1u) << cut;
  }
}

TEST_F(MailTest, AnEmptyTitleIsSentAndArchivedAsUntitled) {
  OpenNewMail();
  TRusk_EditMailForm& form = *PersonalMailForm;
  form.Recipient->SetText("Amy");
  form.Text->SetText("hello ");  // the memo ends its last line with a marker
  form.SendMail();
  // The three characters take six bytes, and 24 spaces fill the title to its 30.
  const std::string untitled = "无标题" + std::string(24, ' ');
  ASSERT_EQ(Queued().size(), 1u);
  // The request is 0x37 0xFF, the number of recipients, each name behind its length byte, the
  // 30-byte title, then the text.
  EXPECT_EQ(WithoutTime(Queued()[0]),
            std::string("\x37\xFF\x01\x03", 4) + "Amy" + untitled + "hello ");
  const std::vector<ArchivedLetter> archive = ReadMailArchive(kOwnId);
  ASSERT_EQ(archive.size(), 1u);
  EXPECT_EQ(archive[0].title, untitled);
  EXPECT_EQ(archive[0].text, "hello ");
  EXPECT_FALSE(PersonalMailForm);
}

// Follows the recipient line through picking, unpicking and a reopened picker, then checks how the
// comma-ended names are split for sending.
TEST_F(MailTest, PickedFriendsBecomeTheRecipients) {
  contacts->friendNames = {"甲", "乙"};
  OpenNewMail();
  TRusk_EditMailForm& form = *PersonalMailForm;
  form.OpenFriendPicker();
  ASSERT_TRUE(FriendPicker);
  Tmev_FriListForm& picker = *FriendPicker;
  const auto pick = [&](int32_t line) {
    MoveMouse(picker.Left + 20, picker.Top + 80 + 21 * line + 2);
    picker.MouseDown(0, 0, 0);
  };
  pick(0);
  pick(1);
  pick(0);
  pick(0);
  // The clicks give "甲,", then "甲,乙,", then "乙," as the second click on 甲 removes it, and last
  // "乙,甲,": a name picked again goes to the end.
  EXPECT_EQ(form.Recipient->RawText, "乙,甲,");
  EXPECT_FALSE(form.Recipient->Editable);
  picker.CloseWindow();
  form.OpenFriendPicker();
  FriendPicker->MouseDown(0, 0, 0);  // picks 甲 again in the new picker
  EXPECT_EQ(form.Recipient->RawText, "乙,甲,");
  form.Title->SetText("t");
  form.SendMail();
  ASSERT_EQ(Queued().size(), 1u);
  // Nine bytes cover the four of the header with the first length, 乙, the second length and 甲. The
  // count is 2, so the comma at the end makes no empty third recipient.
  EXPECT_EQ(Queued()[0].substr(0, 9), std::string("\x37\xFF\x02\x02", 4) + "乙" + "\x02" + "甲");
}

TEST_F(MailTest, TheOrganisationLetterGoesAsOneRequestWhateverElseIsOpen) {
  OpenNewMail();
  OpenOrgMail();
  EXPECT_EQ(bird().MailWindowState, 3);
  EXPECT_EQ(OrgMailForm->Recipient->RawText, "全组织人员");
  OrgMailForm->Title->SetText("t");
  OrgMailForm->SendMail();
  ASSERT_EQ(Queued().size(), 1u);
  EXPECT_EQ(Queued()[0][0], '\x55');
  // Sending the organisation's letter also closes the personal window opened before it, which is
  // why the bird can go idle.
  EXPECT_FALSE(PersonalMailForm);
  EXPECT_EQ(bird().MailWindowState, 0);
}

// The answer to the question decides: anything but OK opens no window. The recipient is fixed
// text, so its field is disabled and the player fills in the title and text.
TEST_F(MailTest, TheSectLetterOpensOnOKAndGoesToTheWholeSect) {
  OpenSectMailForm(false);
  EXPECT_FALSE(SectMailForm);
  OpenSectMailForm(true);
  ASSERT_TRUE(SectMailForm);
  TRusk_EditMailForm& form = *SectMailForm;
  EXPECT_EQ(bird().MailWindowState, 3);
  EXPECT_EQ(form.Recipient->RawText, "全门派人员");
  EXPECT_FALSE(form.Recipient->Enabled);
  EXPECT_TRUE(form.Title->RawText.empty());
  form.Title->SetText("t");
  form.SendMail();
  ASSERT_EQ(Queued().size(), 1u);
  EXPECT_EQ(Queued()[0].substr(0, 2), "\xA1\x0E");
  EXPECT_EQ(bird().MailWindowState, 0);
}

// The held item and the attribute together make the confession fail its conditions. The letter is
// archived before that check, so a refused text is not lost, and the window closes either way.
TEST_F(MailTest, ARefusedConfessionIsArchivedButNotSent) {
  contacts->heldItem = 37280;
  contacts->role.attributes[60] = 500000;
  OpenConfessionMail();
  ConfessionMailForm->Recipient->SetText("Amy");
  ConfessionMailForm->SendMail();
  EXPECT_TRUE(Queued().empty());
  EXPECT_EQ(Notices(), (std::vector<std::string>{"您的条件不符合，请参考月老的刊登告白教学。"}));
  EXPECT_EQ(ReadMailArchive(kOwnId).size(), 1u);
  EXPECT_FALSE(ConfessionMailForm);

  contacts->heldItem = 0;
  OpenConfessionMail();
  ConfessionMailForm->Recipient->SetText("Amy");
  ConfessionMailForm->SendMail();
  // Without the held item the same letter passes and sends two requests, the confession's own
  // first and the mail after it.
  ASSERT_EQ(Queued().size(), 2u);
  EXPECT_EQ(Queued()[0], std::string("\x31\xAA\x02\x01", 4));
  EXPECT_EQ(Queued()[1][0], '\x37');
}

TEST_F(MailTest, AConfessionReplyAsksForAListingOnlyWhenNoneAnswersIt) {
  // A listing of the board: the first name at byte 8, the second at 272, the flag at 281.
  std::string listing(ConfessionTables::kListingSize, '\0');
  // The name's length byte stands at 8 and the name from 9. The literal is split because the A of
  // "Amy" is a hex digit and would be read as part of the escape.
  listing.replace(8, 4, std::string("\x03") + "Amy");
  listing.replace(272, 3, std::string("\x02") + "Me");
  listing[281] = 1;
  Confessions.Create().listings = {listing};
  // The answered case must run first, as the other one clears the flag in the stored listing and
  // nothing sets it again.
  for (const bool answered : {true, false}) {
    if (!answered) Confessions->listings[0][281] = 0;
    // This title is what makes the reply from the read window a confession instead of a personal
    // letter.
    ShowMailLetters(Letter("Amy", "情人节告白信", "x"));
    ReadMailForm->Reply();
    ASSERT_TRUE(ConfessionMailForm);
    EXPECT_FALSE(ConfessionMailForm->Recipient->Editable);
    ConfessionMailForm->SendMail();
    std::vector<std::string> codes;
    // Four bytes tell the requests apart. The reply request is expected to equal its three bytes,
    // so it carries nothing more.
    for (const std::string& request : Queued()) codes.push_back(request.substr(0, 4));
    const std::string reply("\x31\xAA\x01", 3), posting("\x31\xAA\x02\x02", 4);
    const std::string mail = std::string("\x37\xFF\x01\x03", 4);
    const std::vector<std::string> expected = answered
                                                  ? std::vector<std::string>{reply, mail}
                                                  : std::vector<std::string>{reply, posting, mail};
    EXPECT_EQ(codes, expected) << answered;
    // Queued() does not empty the queues, so both are cleared to keep the first round's requests
    // out of the second.
    Commute->normalQueue.clear();
    Commute->priorityQueue.clear();
  }
}

TEST_F(MailTest, TheServiceLetterLocksItsButtonsUntilTheNextLetter) {
  OpenServiceMail();
  // The reference stays good through OpenNewMail because the open window is reused, not replaced.
  // It ends with CloseWindow below, after which the slot is used again.
  TRusk_EditMailForm& form = *PersonalMailForm;
  EXPECT_EQ(form.Recipient->RawText, "客服中心");
  EXPECT_FALSE(form.FriendButton->Enabled);
  EXPECT_FALSE(form.ArchiveButton->Enabled);
  OpenNewMail();
  EXPECT_TRUE(form.FriendButton->Enabled);
  EXPECT_TRUE(form.ArchiveButton->Enabled);
  // The organisation's letter takes no friends.
  OpenOrgMail();
  form.OpenFriendPicker();
  EXPECT_FALSE(FriendPicker);
  EXPECT_TRUE(form.Recipient->Editable);
  form.CloseWindow();
  // A letter opened while the service letter is still open goes to its recipient.
  OpenServiceMail();
  OpenNewMail();
  PersonalMailForm->Recipient->SetText("Bob");
  PersonalMailForm->SendMail();
  ASSERT_EQ(Queued().size(), 1u);
  // 0x37 0xFF is the ordinary mail request; a service letter would start with 0xC7 0x03, as the
  // reply test shows.
  EXPECT_EQ(Queued()[0].substr(0, 2), "\x37\xFF");
}

TEST_F(MailTest, AReplyTakesTheSenderAndACutTitle) {
  const std::string title(30, 'T');
  ShowMailLetters(Letter("客服中心", title, "x"));
  ReadMailForm->Reply();
  ASSERT_TRUE(PersonalMailForm);
  // "Re:" takes three of the 30 bytes, so a full title loses its last three.
  EXPECT_EQ(PersonalMailForm->Title->RawText, "Re:" + std::string(27, 'T'));
  EXPECT_EQ(PersonalMailForm->Recipient->RawText, "客服中心");
  // The sender's name alone turns the reply into a service letter. The flag chooses the request
  // and must be cleared by sending, or the next letter would go to the service too.
  EXPECT_TRUE(Panel().serviceReply);
  PersonalMailForm->SendMail();
  ASSERT_EQ(Queued().size(), 1u);
  EXPECT_EQ(Queued()[0].substr(0, 2), "\xC7\x03");
  EXPECT_FALSE(Panel().serviceReply);
}

// The first line has the confession title, which from the read window would open the confession
// window. From the list it must not, and the stored confession record must stay.
TEST_F(MailTest, AReplyFromTheListIsAlwaysAPersonalLetter) {
  Confessions.Create().received = {std::string(ConfessionTables::kReceivedSize, 'r')};
  ShowMailList(ListRecord("Amy", 1, "情人节告白信") + ListRecord("Bob", 1, "news"));
  for (const int32_t line : {0, 1}) {
    ListMailForm->List->Selected = line;
    ListMailForm->ReplySelected();
    ASSERT_TRUE(PersonalMailForm) << line;
    EXPECT_FALSE(ConfessionMailForm) << line;
    EXPECT_TRUE(PersonalMailForm->Recipient->Editable) << line;
    EXPECT_TRUE(PersonalMailForm->Title->Editable) << line;
    EXPECT_EQ(PersonalMailForm->Recipient->RawText, line == 0 ? "Amy" : "Bob");
    EXPECT_EQ(PersonalMailForm->Title->RawText.substr(0, 3), "Re:");
  }
  // Neither the confession records nor the server hear of it.
  EXPECT_TRUE(Queued().empty());
  EXPECT_EQ(Confessions->received.size(), 1u);
}

TEST_F(MailTest, DraggingTheThumbScrollsTheLetter) {
  const std::string body(2000, 'x');
  ShowMailLetters(Letter("Amy", "long", body));
  OpenNewMail();
  PersonalMailForm->Text->SetText(body);
  // Pairs a text area with its thumb, so the read and write windows go through the same checks.
  struct Window {
    TRusk_Memo* text;
    Twb_ScrollButton* thumb;
  };
  for (const Window window : {Window{ReadMailForm->Text, ReadMailForm->Thumb},
                              Window{PersonalMailForm->Text, PersonalMailForm->Thumb}}) {
    // The highest top line that still fills the area: 40 lines with 15 visible would give 25.
    const int32_t last = int32_t(window.text->Lines.size()) - window.text->VisibleRows;
    ASSERT_GT(last, 0);
    window.thumb->GrabOffset = 0;
    // 233 is the lower end of the thumb's travel and 111 the upper, in both windows; they must
    // reach the last and the first line exactly.
    window.thumb->MoveTo(233);
    EXPECT_EQ(window.text->TopLine, last);
    window.thumb->MoveTo(111);
    EXPECT_EQ(window.text->TopLine, 0);
  }
}

TEST_F(MailTest, DeletingSendsTheMarkedPositionsAndRecounts) {
  std::string list;
  // The flag is the remainder by two, so S1 and S3 are read and S0, S2 and S4 unread.
  for (int i = 0; i < 5; ++i) list += ListRecord("S" + std::to_string(i), uint8_t(i % 2), "t");
  ShowMailList(list);
  TRusk_ListMailForm& form = *ListMailForm;
  form.DeleteMarked();  // nothing marked: the request alone
  form.List->Marks[1] = "1";
  form.List->Marks[3] = "1";
  form.DeleteMarked();
  // The marked positions follow the code 0x42 as single bytes counted from zero, with no number of
  // marks before them. Both refer to the list as it was before anything was removed.
  EXPECT_EQ(Queued(), (std::vector<std::string>{"\x42", std::string("\x42\x01\x03", 3)}));
  EXPECT_EQ(ListedMail->Senders, (std::vector<std::string>{"S0", "S2", "S4"}));
  EXPECT_EQ(form.CountLabel->Caption, "3");
  // The two deleted letters were the read ones, so all three that remain count as unread.
  EXPECT_EQ(form.UnreadLabel->Caption, "3");
}

// Eleven letters push out the first, and a text of 300 bytes is cut to 255, the most that fits
// behind its length byte in 256.
TEST_F(MailTest, TheArchiveKeepsTheLastTenLettersCutAndScrambled) {
  for (int i = 1; i <= 11; ++i) AppendToMailArchive("t" + std::to_string(i), "body");
  std::vector<ArchivedLetter> letters = ReadMailArchive(kOwnId);
  ASSERT_EQ(letters.size(), 10u);
  EXPECT_EQ(letters.front().title, Title("t2"));
  EXPECT_EQ(letters.back().title, Title("t11"));

  AppendToMailArchive("long", std::string(300, 'b'));
  letters = ReadMailArchive(kOwnId);
  EXPECT_EQ(letters.back().text, std::string(255, 'b'));
  const std::string file = PrlFile("zqi0000000007_mail.lst");
  // The file has two bytes in front and then records of 512. The tenth starts at 4610, its text
  // half 256 later, and one byte is skipped, so the text begins at 4867.
  const std::string stored = file.substr(2 + 512 * 9 + 256 + 1, 255);
  EXPECT_NE(stored, std::string(255, 'b'));
  // Scrambling twice gives the text back, so one function serves both writing and reading.
  EXPECT_EQ(ScrambleArchiveText(stored), std::string(255, 'b'));

  // A count past ten or past the file's length reads what the file holds.
  WritePrlFile("zqi0000000007_mail.lst", file.substr(0, 2 + 512 * 3 + 100));
  // The cut leaves the count in front as it was, but the file now holds three whole records and
  // 100 bytes of a fourth, which must not be returned.
  EXPECT_EQ(ReadMailArchive(kOwnId).size(), 3u);
}

TEST_F(MailTest, AnArchivedLetterIsCopiedIntoTheWriteWindow) {
  AppendToMailArchive("old", "again");
  OpenNewMail();
  ShowMailArchive(*PersonalMailForm);
  ASSERT_TRUE(ArchivedMailList);
  Tmev_MailListForm& list = *ArchivedMailList;
  MoveMouse(list.Left + 20, list.Top + 72);
  list.MouseDown(0, 0, 0);
  // The archived text ends with its space, which the memo takes for the line's end marker.
  EXPECT_EQ(PersonalMailForm->Body(), "again");
  list.CloseWindow();
  EXPECT_FALSE(PersonalMailForm->ArchiveView);
}

// With two write windows open, the list must fill the one it was opened for. The other's body
// stays empty, and closing the list ends the archive view of its own window.
TEST_F(MailTest, TheArchiveListServesTheWindowWhoseButtonWasPressed) {
  AppendToMailArchive("old", "again");
  OpenNewMail();
  OpenConfessionMail();
  ShowMailArchive(*ConfessionMailForm);
  ASSERT_TRUE(ArchivedMailList);
  Tmev_MailListForm& list = *ArchivedMailList;
  EXPECT_EQ(list.Thumb->Top, 35);
  EXPECT_EQ(list.Thumb->MinPos, 45);
  MoveMouse(list.Left + 20, list.Top + 72);
  list.MouseDown(0, 0, 0);
  EXPECT_EQ(ConfessionMailForm->Body(), "again");
  EXPECT_EQ(PersonalMailForm->Body(), "");
  list.CloseWindow();
  EXPECT_FALSE(ConfessionMailForm->ArchiveView);
}

}  // namespace
