// The message window's notice strip and log: timing of the strip, wrapping, item links, the
// 200-line limits and the view, and malformed lines.
#include <random>
#include <string>

#include "base/now_time.h"
#include "ui/wb_scroll.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/chat/note_form.h"
#include "windows/tests/chat_fakes.h"
#include "windows/tests/chat_fixture.h"

namespace {

class NoteLogTest : public ChatTest {
 protected:
  Twb_NoteForm& note() { return *NoteForm; }
  // Moves the clock by ms and runs one frame of the strip.
  void Tick(uint32_t ms) {
    // Runs the strip once however large ms is, so the tests loop over short waits to take several
    // steps.
    wb_NowTime += ms;
    note().TickNotices();
  }
  // A tag holds the blanks before the notice above its low byte and the colour in the low byte: 31
  // blanks with colour 1 are 7937.
  static int32_t Gap(const Twb_NoteForm::NoticeEntry& entry) { return entry.tag >> 8; }
};

TEST_F(NoteLogTest, AFirstNoticeStartsAtTheRightEdgeAndStepsBySingleAndDoubleBytes) {
  ASSERT_EQ(note().Columns, 31);
  note().AddNotice("a中", 0);
  ASSERT_EQ(Gap(note().NoticeQueue[0]), 31);
  Tick(100);
  EXPECT_EQ(note().ScrollPosition, 0);  // the step needs more than 100 ms
  Tick(1);
  EXPECT_EQ(note().ScrollPosition, 1);
  // 30 more steps use up the 31 blanks; then "a" needs a wait above 100 ms and the double-byte
  // character one above 200, after which the notice leaves the queue.
  for (int i = 0; i < 30; ++i) Tick(101);
  ASSERT_EQ(note().ScrollPosition, 31);
  Tick(101);  // "a"
  ASSERT_EQ(note().ScrollPosition, 32);
  Tick(200);  // a double-byte character waits twice as long
  EXPECT_EQ(note().ScrollPosition, 32);
  Tick(1);
  EXPECT_TRUE(note().NoticeQueue.empty());
}

TEST_F(NoteLogTest, TheStepTimeFollowsTheNoticesLeft) {
  // The step is chosen anew when a notice has passed, by the number left: six queued leave five
  // and give 50, while five queued leave four and give 100. Likewise 10 left give 20, 15 and 20
  // left give 10, and 21 left give 0.
  const struct {
    int queued;
    uint8_t step;
  } cases[] = {{5, 100}, {6, 50}, {11, 20}, {16, 10}, {21, 10}, {22, 0}};
  for (const auto& c : cases) {
    note().NoticeQueue.clear();
    for (int i = 0; i < c.queued; ++i) note().AddNotice("x", 0);
    // The case before may have left a shorter step, so each one starts from 100.
    note().StepTime = 100;
    while (note().NoticeQueue.size() == size_t(c.queued)) Tick(101);
    EXPECT_EQ(note().StepTime, c.step) << c.queued;
    EXPECT_EQ(note().ScrollPosition, 0) << c.queued;
  }
}

TEST_F(NoteLogTest, ANoticeFollowsTheOneBeforeByTheColumnsTheStripStillLacks) {
  note().AddNotice("x", 0);  // 31 blanks and one byte
  while (note().ScrollPosition < 22) Tick(101);
  // The first takes 32 columns in all and ten are left at position 22, so 31 - 10 = 21 blanks
  // bring the next in at the right edge. With these and the four bytes of "next" 35 columns are
  // waiting, more than the strip holds, and the least gap of six applies.
  note().AddNotice("next", 0);  // 10 columns of the first are left
  EXPECT_EQ(Gap(note().NoticeQueue[1]), 21);
  note().AddNotice("third", 0);  // the strip is full: six blanks
  EXPECT_EQ(Gap(note().NoticeQueue[2]), 6);
  note().AddNotice("bad colour", 7);
  EXPECT_EQ(note().NoticeQueue[3].tag & 0xFF, 0);
}

TEST_F(NoteLogTest, TheStripShowsTheQueueFromItsPositionCutAtTheRightEdge) {
  using Piece = Twb_NoteForm::NoticePiece;
  note().AddNotice("hello", 1);
  note().AddNotice("中文", 2);
  // Three columns of "llo" and the six blanks of the second notice put its text in column 9, x 72.
  note().ScrollPosition = 33;  // the first gap and "he" have passed
  EXPECT_EQ(note().NoticePieces(), (std::vector<Piece>{{0, "llo", 1}, {72, "中文", 2}}));
  note().ScrollPosition = 10;  // still in the first gap: the second lies beyond the edge
  EXPECT_EQ(note().NoticePieces(), (std::vector<Piece>{{168, "hello", 1}}));
  note().ScrollPosition = 0;
  EXPECT_TRUE(note().NoticePieces().empty());
  note().NoticeQueue.clear();
  note().AddNotice("ab中文", 0);
  // 26 blanks are left, hence x 208; "ab中" takes four of the five columns and the next character
  // would need two.
  note().ScrollPosition = 5;  // five columns left: the second character would straddle
  EXPECT_EQ(note().NoticePieces(), (std::vector<Piece>{{208, "ab中", 0}}));
}

TEST_F(NoteLogTest, ChatLinesWrapAtTheColumnsNeverSplittingACharacter) {
  // Both rows carry the index of the message in History, but the first alone names the speaker.
  // The second has four blanks and room for 27 more bytes.
  note().AddLogLine(std::string(40, 'a'), 1, false, 77);
  ASSERT_EQ(LogTexts(),
            (std::vector<std::string>{std::string(31, 'a'), "    " + std::string(9, 'a')}));
  EXPECT_EQ(note().Lines[0].speaker, 77);
  EXPECT_EQ(note().Lines[1].speaker, -1);
  EXPECT_EQ(note().Lines[1].message, note().Lines[0].message);

  note().ClearLog();
  note().AddLogLine(std::string(30, 'a') + "中文", 1, false, 5);
  EXPECT_EQ(note().Lines[0].text, std::string(30, 'a'));
  EXPECT_EQ(note().Lines[1].text, "    中文");

  note().ClearLog();
  note().AddLogLine(std::string(40, 'n'), 10, true, -1);  // notices wrap four columns earlier
  EXPECT_EQ(LogTexts(),
            (std::vector<std::string>{std::string(27, 'n'), "    " + std::string(13, 'n')}));

  note().ClearLog();
  note().AddLogLine("rumour", 9, false, 12);
  EXPECT_EQ(note().Lines[0].speaker, -1);
}

TEST_F(NoteLogTest, ALinkThatWouldStraddleTheEdgeMovesWholeToTheNextLine) {
  AddItem(501, "剑");
  // 26 columns and the six of the shown link make 32, one too many. On its new row the link begins
  // behind the four blanks, hence the offset of 32 pixels.
  note().AddLogLine(std::string(26, 'a') + Link(501, 9, 2) + "bb", 1, false, 3);
  ASSERT_EQ(LogTexts(), (std::vector<std::string>{std::string(26, 'a'), "    【剑】bb"}));
  const Twb_NoteForm::LinkHotspot& link = note().Lines[1].links[0];
  EXPECT_EQ(link.text, "【剑】");
  EXPECT_EQ(link.offset, 4 * 8);
  EXPECT_EQ(link.ref, (ItemLinkRef{501, 9, 2}));

  // A link ending right at the edge stays on the line; the cut falls behind its marker.
  note().ClearLog();
  AddItem(503, "剑剑");
  note().AddLogLine(std::string(23, 'a') + Link(503) + std::string(8, 'b'), 1, false, 3);
  EXPECT_EQ(LogTexts(), (std::vector<std::string>{std::string(23, 'a') + "【剑剑】",
                                                  "    " + std::string(8, 'b')}));
}

TEST_F(NoteLogTest, ALinkWiderThanALineGoesAloneOnItsLine) {
  AddItem(502, std::string(40, 'L'));
  // The name and its brackets take 44 columns. As no row can hold them, the link is shown uncut
  // beyond the width and the text after it starts a new row; if nothing follows, no empty row is
  // added.
  const std::string wide = "    【" + std::string(40, 'L') + "】";
  note().AddLogLine("ab" + Link(502) + "cd" + Link(502) + "ef", 1, false, 3);
  EXPECT_EQ(LogTexts(), (std::vector<std::string>{"ab", wide, "    cd", wide, "    ef"}));
  note().ClearLog();
  note().AddLogLine("ab" + Link(502), 1, false, 3);
  EXPECT_EQ(LogTexts(), (std::vector<std::string>{"ab", wide}));
}

TEST_F(NoteLogTest, AMessageWrapsByItsOwnLinksOnly) {
  AddItem(501, "剑");
  // 28 columns plus six overrun the row, so this message takes rows 0 and 1 and the next starts at
  // row 2. A link position kept from here would cut that one at column 28.
  note().AddLogLine(std::string(28, 'a') + Link(501), 1, false, 3);
  note().AddLogLine(std::string(40, 'b'), 1, false, 3);  // no link of its own at column 28
  EXPECT_EQ(note().Lines[2].text, std::string(31, 'b'));
}

TEST_F(NoteLogTest, WithTheLinkCheckOnlyAnnouncedLinksShow) {
  AddItem(501, "剑");
  AddItem(502, "盾");
  note().AnnouncedLinks.count = 1;
  note().AnnouncedLinks.refs[0] = {502, 0, 0};
  // The third argument turns the check on. Item 501 is not announced and its marker vanishes
  // before the wrapping, so the offset counts "ab" alone and 8 + 23 columns fill the row; History
  // keeps the unwrapped text.
  note().AddLogLine("a" + Link(501) + "b" + Link(502) + std::string(40, 'c'), 1, true, 3);
  EXPECT_EQ(note().Lines[0].text, "ab【盾】" + std::string(23, 'c'));
  EXPECT_EQ(note().Lines[0].links[0].offset, 2 * 8);
  EXPECT_EQ(note().Lines[1].text, "    " + std::string(17, 'c'));
  EXPECT_EQ(note().History.back(), "ab【盾】" + std::string(40, 'c'));
}

TEST_F(NoteLogTest, AtMostFiveLinksOfAMessageAndFourOfALineAreShown) {
  AddItem(7, "x");
  std::string text;
  for (int i = 0; i < 6; ++i) text += Link(7);
  note().ExpandItemLinks(text, false);
  EXPECT_EQ(note().CurrentLinkCount, 5);
  // A shown link is five columns wide here, so the first 20 bytes hold four of them.
  note().AddLogLine(text, 10, false, -1);  // notice lines do not move links
  const Twb_NoteForm::LogLine& first = note().Lines[0];
  EXPECT_EQ(first.text.substr(0, 20), "【x】【x】【x】【x】");
  EXPECT_FALSE(first.links[3].text.empty());
}

TEST_F(NoteLogTest, The201stLineDropsTheOldestWithItsLinksAndTheMessageIndexesMove) {
  AddItem(501, "剑");
  note().AddLogLine("first" + Link(501), 1, false, 1);
  // Dropping the first message moves the message indexes down by one; otherwise the last would be
  // 200 and point past the 200 entries of History.
  for (int i = 2; i <= 201; ++i) note().AddLogLine("line " + std::to_string(i), 1, false, i);
  ASSERT_EQ(note().Lines.size(), 200u);
  EXPECT_EQ(note().Lines.front().text, "line 2");
  EXPECT_EQ(note().Lines.front().speaker, 2);
  EXPECT_TRUE(note().Lines.front().links[0].text.empty());
  ASSERT_EQ(note().History.size(), 200u);
  EXPECT_EQ(note().History.front(), "line 2");
  EXPECT_EQ(note().Lines.front().message, 0);
  EXPECT_EQ(note().Lines.back().message, 199);
}

TEST_F(NoteLogTest, AddingKeepsAViewScrolledUpAndFollowsTheEnd) {
  // 20 rows are visible, so 30 lines put the end at 10. Two steps up from 11 give 9, which the
  // 32nd line leaves alone while the end moves to 12.
  for (int i = 0; i < 30; ++i) note().AddLogLine("l" + std::to_string(i), 1, false, 1);
  EXPECT_EQ(note().FirstShown, 10);
  note().AddLogLine("more", 1, false, 1);
  EXPECT_EQ(note().FirstShown, 11);
  note().ScrollUp();
  const int32_t thumbAtEnd = note().Thumb->MaxPos;
  EXPECT_LT(note().Thumb->Top, thumbAtEnd);
  note().ScrollUp();
  note().AddLogLine("again", 1, false, 1);
  EXPECT_EQ(note().FirstShown, 9);
  note().ScrollToEnd();
  EXPECT_EQ(note().FirstShown, 12);
  note().ScrollDown();
  EXPECT_EQ(note().FirstShown, 12);
}

TEST_F(NoteLogTest, TheThumbAndTheFirstShownLineFollowEachOther) {
  for (int i = 0; i < 60; ++i) note().AddLogLine("l", 1, false, 1);
  ASSERT_EQ(note().FirstShown, 40);
  EXPECT_EQ(note().Thumb->MinPos, 36);
  EXPECT_EQ(note().Thumb->Top, note().Thumb->MaxPos);
  // Half of the thumb's travel stands for half of the 40 rows above the last page.
  note().Thumb->Top = 36 + (note().Thumb->MaxPos - 36) / 2;
  note().ThumbMoved();
  EXPECT_EQ(note().FirstShown, 20);
  note().ClearLog();
  EXPECT_EQ(note().FirstShown, 0);
  EXPECT_EQ(note().Thumb->Top, 36);
  EXPECT_TRUE(note().History.empty());
}

TEST_F(NoteLogTest, MalformedLinesNeverReadPastTheTextAndTheLogStaysBounded) {
  AddItem(7, "x");
  note().AddLogLine(std::string("abc\0\x07\x00", 6), 1, false, 1);  // a marker cut short
  EXPECT_EQ(note().Lines[0].text, std::string("abc\0\x07\x00", 6));
  // A link to an item the table lacks leaves the rest of the message as it is.
  const std::string unknown = "a" + Link(999) + "b";
  note().AddLogLine(unknown, 1, false, 1);
  EXPECT_EQ(note().History.back(), unknown);
  EXPECT_EQ(note().Lines.back().text, unknown);
  // The fixed seed lets a failure be repeated. About one byte in ten is NUL, one is 7 and one lies
  // from 0xB0 to 0xD7, which yields broken markers and half characters in many places.
  std::mt19937 random(31);
  for (int round = 0; round < 300; ++round) {
    std::string text(size_t(random() % 1000), 'x');
    for (char& c : text) {
      const uint32_t pick = random() % 10;
      c = pick == 0 ? '\0' : pick == 1 ? char(0xB0 + random() % 40) : pick == 2 ? char(7) : 'y';
    }
    note().AddLogLine(text, int32_t(random() % 17), random() % 2 == 0, 1);
  }
  EXPECT_EQ(note().Lines.size(), 200u);
  EXPECT_EQ(note().History.size(), 200u);
  for (const Twb_NoteForm::LogLine& line : note().Lines) {
    EXPECT_LE(line.message, 199);
    EXPECT_LE(line.text.size(), 250u);  // at most 31 bytes with four links shown
  }
}

TEST_F(NoteLogTest, AFriendComingOnlineIsAnnouncedOnlyForAListedPlayer) {
  // Being a player or having a friend's name is not enough alone: Bob is no friend, 9999 is no
  // player, and ids 100 and 300 stay silent although their name is in friendNames. The second
  // argument picks the coming or going text.
  kit->players = {{100, "Gm", ""}, {300, "Gm", ""}, {2001, "Amy", ""}, {2002, "Bob", ""}};
  kit->friendNames = {"Amy", "Gm"};
  note().ShowFriendOnline(100, 1);
  note().ShowFriendOnline(300, 1);
  note().ShowFriendOnline(2002, 1);
  note().ShowFriendOnline(9999, 1);
  EXPECT_TRUE(Notices().empty());
  note().ShowFriendOnline(2001, 1);
  note().ShowFriendOnline(2001, 0);
  EXPECT_EQ(Notices(), (std::vector<std::string>{"好友：Amy  上线罗！", "好友：Amy  下线罗！"}));
}

TEST(CutToColumnsTest, NeverSplitsACharacter) {
  // A double-byte character counts as two columns and is left out whole when one remains; a count
  // of zero or less gives an empty text.
  EXPECT_EQ(CutToColumns("ab中文", 3), "ab");
  EXPECT_EQ(CutToColumns("ab中文", 4), "ab中");
  EXPECT_EQ(CutToColumns("ab", 9), "ab");
  EXPECT_EQ(CutToColumns("ab", 1), "a");
  EXPECT_EQ(CutToColumns("中", 1), "");
  EXPECT_EQ(CutToColumns("ab", 0), "");
  EXPECT_EQ(CutToColumns("ab", -3), "");
}

// While quick point spending runs, the drawn window reminds of it once a minute.
TEST_F(NoteLogTest, QuickPointSpendingIsRemindedEveryMinute) {
  note().NoticeQueue.clear();
  Panel().quickPointSpending = true;
  note().Draw(*MenuHandler);  // arms the reminder
  // The reminder is due 60000 ms after the arming draw: 59999 brings nothing, one more does. With
  // the setting off, a further minute adds none.
  wb_NowTime += 59999;
  note().Draw(*MenuHandler);
  EXPECT_TRUE(Notices().empty());
  wb_NowTime += 1;
  note().Draw(*MenuHandler);
  EXPECT_EQ(Notices(), std::vector<std::string>{"你现在是快速消点状态下....."});
  Panel().quickPointSpending = false;
  wb_NowTime += 60000;
  note().Draw(*MenuHandler);
  EXPECT_EQ(Notices().size(), 1u);
}

}  // namespace
