/*
 * Drives the second message window through its methods and reads the resulting fields, without
 * comparing pixels. The fixture shows the one global window at a clock of 50000. Added text is
 * wrapped into rows, which move the view and the thumb, while notices advance when the clock has
 * moved on and TickNotices runs. A new height, from a drag or from a stream, changes the number of
 * visible rows.
 */
#include "windows/chat/note_form2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/errors.h"
#include "base/now_time.h"
#include "ui/tests/kit_fixture.h"
#include "ui/wb_button.h"
#include "ui/wb_scroll.h"
#include "ui/widget_stream.h"

namespace {

using Piece = Twb_NoteForm2::StripPiece;

class NoteForm2Test : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    wb_NowTime = 50000;
    log_ = &NoteForm2.Create();
    Handler().AddForm(log_);
    Handler().ShowForm(log_, true);
  }
  void TearDown() override {
    wb_NowTime = 0;
    KitTest::TearDown();
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& line : log_->Lines) texts.push_back(line.text);
    return texts;
  }
  void AddLines(int n, uint8_t channel = 0) {
    for (int i = 0; i < n; ++i) log_->AddLogLine("line " + std::to_string(i), channel, 7);
  }
  // Runs the strip for ms milliseconds in 20 ms frames.
  void RunStrip(uint32_t ms) {
    // The strip is ticked once per frame and the time passes in grains of 20 ms, so a wait that
    // must exceed 100 ms ends at 120.
    for (uint32_t t = 0; t < ms; t += 20) {
      wb_NowTime += 20;
      log_->TickNotices();
    }
  }

  Twb_NoteForm2* log_ = nullptr;
};

TEST_F(NoteForm2Test, StartsAtTheScreensCornerWithItsSizes) {
  EXPECT_EQ(log_->Left, 548);
  EXPECT_EQ(log_->Top, 492);
  EXPECT_EQ(log_->Width, 252);
  EXPECT_EQ(log_->Height, 108);
  EXPECT_EQ(log_->Columns, 27);
  // Height 108 less 44 leaves 64 pixels, four rows of 16; the button and the thumb's end stand 32
  // and 46 above the bottom edge.
  EXPECT_EQ(log_->VisibleRows, 4);
  EXPECT_EQ(log_->DownButton->Top, 76);
  EXPECT_EQ(log_->Thumb->MaxPos, 62);
}

TEST_F(NoteForm2Test, LinesWrapAtTheWindowsWidthWithoutSplittingACharacter) {
  // Continuation rows begin with four blanks that count as columns, so they take 23 bytes: 60
  // bytes fall into 27, 23 and 10. A double-byte character that would begin in the last column
  // moves on whole.
  const std::string twentySix(26, 'a');
  struct Case {
    const char* name;
    std::string text;
    uint8_t channel;
    std::vector<std::string> lines;
  } cases[] = {
      {"27 bytes fit", std::string(27, 'a'), 0, {std::string(27, 'a')}},
      {"28 bytes wrap", std::string(27, 'a') + "b", 0, {std::string(27, 'a'), "    b"}},
      {"a character at 27-28", twentySix + "中x", 0, {twentySix, "    中x"}},
      {"notice channels wrap at 23", std::string(24, 'n'), 21, {std::string(23, 'n'), "    n"}},
      {"channel 9 wraps at 27", std::string(27, 'r'), 9, {std::string(27, 'r')}},
      {"channel 10 wraps at 23", std::string(24, 'm'), 10, {std::string(23, 'm'), "    m"}},
      {"three pieces",
       std::string(60, 'z'),
       0,
       {std::string(27, 'z'), "    " + std::string(23, 'z'), "    " + std::string(10, 'z')}},
      {"an empty text adds nothing", "", 0, {}},
  };
  for (const Case& c : cases) {
    log_->ClearLog();
    log_->AddLogLine(c.text, c.channel, 5);
    EXPECT_EQ(Texts(), c.lines) << c.name;
  }
}

TEST_F(NoteForm2Test, OnlyTheFirstPieceKeepsItsSpeakerAndChannelNineHasNone) {
  log_->AddLogLine(std::string(30, 'a'), 3, 77);
  log_->AddLogLine("rumour", 9, 78);
  ASSERT_EQ(log_->LineCount, 3);
  EXPECT_EQ(log_->Lines[0].speaker, 77);
  EXPECT_EQ(log_->Lines[1].speaker, -1);
  EXPECT_EQ(log_->Lines[1].channel, 3);
  EXPECT_EQ(log_->Lines[2].speaker, -1);
}

TEST_F(NoteForm2Test, TheViewFollowsNewLinesOnlyWhileTheEndIsInView) {
  // Ten lines with four visible put the end at 6. From 4, three more lines leave the view alone;
  // once it is back at 9, the fourteenth line takes it to 10.
  AddLines(10);
  EXPECT_EQ(log_->TopLine, 6);
  log_->ScrollUp();
  log_->ScrollUp();
  EXPECT_EQ(log_->TopLine, 4);
  AddLines(3);
  EXPECT_EQ(log_->TopLine, 4);  // scrolled back: it stays
  while (log_->TopLine < log_->LineCount - log_->VisibleRows) log_->ScrollDown();
  AddLines(1);
  EXPECT_EQ(log_->TopLine, 10);
  log_->ScrollDown();
  EXPECT_EQ(log_->TopLine, 10);  // never past the last row
}

TEST_F(NoteForm2Test, TheHundredAndFirstLineDropsTheFirst) {
  AddLines(100);
  EXPECT_EQ(log_->Lines.front().text, "line 0");
  log_->AddLogLine("newest", 0, 1);
  EXPECT_EQ(log_->LineCount, 100);
  EXPECT_EQ(log_->Lines.size(), 100u);
  EXPECT_EQ(log_->Lines.front().text, "line 1");
  EXPECT_EQ(log_->Lines.back().text, "newest");
}

TEST_F(NoteForm2Test, TheThumbFollowsTheViewAndTheViewTheReleasedThumb) {
  // The thumb runs from 36 to 62, 26 pixels for 26 rows, so 13 rows down it stands at 49 and a
  // release at 42 shows row 6. After the clearing there is no range left to divide, and a release
  // must leave the view at 0.
  AddLines(30);  // 26 rows above the last four
  EXPECT_EQ(log_->TopLine, 26);
  EXPECT_EQ(log_->Thumb->Top, 62);
  while (log_->TopLine > 13) log_->ScrollUp();
  EXPECT_EQ(log_->Thumb->Top, 36 + 26 * 13 / 26);
  log_->Thumb->Top = 42;
  log_->ThumbReleased();
  EXPECT_EQ(log_->TopLine, (42 - 36) * 26 / 26);
  log_->ClearLog();
  EXPECT_EQ(log_->Thumb->Top, 36);
  EXPECT_EQ(log_->TopLine, 0);
  log_->ThumbReleased();
  EXPECT_EQ(log_->TopLine, 0);
}

TEST_F(NoteForm2Test, DraggingTheTopEdgeResizesWithinItsBand) {
  MoveMouse(600, 495);
  EXPECT_EQ(log_->GetKind(), -7);
  MoveMouse(600, 540);
  EXPECT_NE(log_->GetKind(), -7);
  MoveMouse(600, 595);
  EXPECT_EQ(log_->GetKind(), -7);  // the bottom band too

  log_->MouseDown(kLeftButton, 600, 540);
  log_->MouseDrag(kLeftButton, 600, 450);
  EXPECT_EQ(log_->Top, 492);  // not pressed on the top band
  log_->MouseDown(kLeftButton, 600, 495);
  ASSERT_TRUE(log_->Resizing);
  int moves = 0;
  log_->OnTopMoved = [&moves] { ++moves; };
  // Points beyond the range are ignored, not clamped, so OnTopMoved does not run. The bottom edge
  // stays at 600: a top of 402 gives height 198 and (198 - 44) / 16 = 9 rows.
  for (int y : {401, 493}) {
    log_->MouseDrag(kLeftButton, 600, y);
    EXPECT_EQ(log_->Top, 492) << y;
  }
  EXPECT_EQ(moves, 0);
  log_->MouseDrag(kLeftButton, 600, 402);
  EXPECT_EQ(moves, 1);
  EXPECT_EQ(log_->Top, 402);
  EXPECT_EQ(log_->Height, 198);
  EXPECT_EQ(log_->VisibleRows, 9);
  EXPECT_EQ(log_->DownButton->Top, 166);
  EXPECT_EQ(log_->Thumb->MaxPos, 152);
  log_->MouseUp(kLeftButton, 600, 402);
  EXPECT_FALSE(log_->Resizing);
  log_->MouseDrag(kLeftButton, 600, 450);
  EXPECT_EQ(log_->Top, 402);  // released: no more resizing
}

TEST_F(NoteForm2Test, RowsUnderTheMouse) {
  // Text starts 20 right of and 32 below the window's corner, with 27 columns of 8 and rows of 16.
  // For y 587, (587 - 524) / 16 is 3; 588 would be row 4, which is not visible.
  struct Case {
    int32_t x, y, row;
  } cases[] = {{568, 524, 0},  {568 + 215, 524, 0}, {568 + 216, 524, -1}, {567, 524, -1},
               {568, 523, -1}, {600, 540, 1},       {600, 587, 3},        {600, 588, -1}};
  for (const Case& c : cases) {
    MoveMouse(c.x, c.y);
    EXPECT_EQ(log_->RowUnderMouse(), c.row) << c.x << "," << c.y;
  }
  EXPECT_EQ(log_->RowTop(0), 32);
  EXPECT_EQ(log_->RowTop(3), 80);
  EXPECT_EQ(log_->RowTop(4), -1);
}

TEST_F(NoteForm2Test, ClearingEmptiesTheLogAndRunsItsNoticeInFromTheRight) {
  AddLines(8);
  log_->ClearButton->MouseDown(kLeftButton, 0, 0);
  EXPECT_EQ(log_->LineCount, 0);
  EXPECT_TRUE(log_->Lines.empty());
  ASSERT_EQ(log_->Notices.size(), 1u);
  EXPECT_EQ(log_->Notices[0].text, "荧幕对话清除");
  EXPECT_EQ(log_->Notices[0].Indent(), 27);
  EXPECT_EQ(log_->Notices[0].Colour(), 0);
  EXPECT_TRUE(log_->StripPieces().empty());  // it waits beyond the strip's right end
  // One column every 100 ms while the indent passes.
  RunStrip(100);
  EXPECT_EQ(log_->NoticePos, 0);
  RunStrip(20);
  EXPECT_EQ(log_->NoticePos, 1);
  EXPECT_TRUE(log_->StripPieces().empty());  // one column left: no whole character fits
  // The second step leaves 25 blanks and two free columns, just enough for one double-byte
  // character at x 200.
  RunStrip(120);
  EXPECT_EQ(log_->StripPieces(), std::vector<Piece>({{25 * 8, "荧", 0}}));
}

TEST_F(NoteForm2Test, TheStripStepsADoubleByteCharacterInTwiceTheTime) {
  log_->AddNotice("中a", 1);
  log_->NoticePos = 27;  // the indent has passed
  // Starts the wait at the present clock: after 200 ms the character still stands, after 220 it
  // has passed.
  log_->NoticeSince = wb_NowTime;
  RunStrip(200);
  EXPECT_EQ(log_->NoticePos, 27);
  RunStrip(20);
  EXPECT_EQ(log_->NoticePos, 29);
  EXPECT_EQ(log_->StripPieces(), std::vector<Piece>({{0, "a", 1}}));
  RunStrip(120);
  EXPECT_TRUE(log_->Notices.empty());  // passed through: gone
}

TEST_F(NoteForm2Test, QueuedNoticesFollowSixColumnsApartAndSpeedUpTheStrip) {
  log_->AddNotice("first", 0);
  log_->AddNotice("second", 2);
  EXPECT_EQ(log_->Notices[1].Indent(), 6);  // 32 columns still to pass
  // Three bytes of "first" have gone; "st" takes two columns and six blanks follow, so "second"
  // begins in column 8.
  log_->NoticePos = 27 + 3;
  EXPECT_EQ(log_->StripPieces(), std::vector<Piece>({{0, "st", 0}, {8 * 8, "second", 2}}));
  log_->NoticePos = 31;
  log_->AddNotice("third", 9);  // 32 + 12 - 31 = 13 columns left: it enters at 27 - 13
  EXPECT_EQ(log_->Notices[2].Indent(), 14);
  EXPECT_EQ(log_->Notices[2].Colour(), 0);  // colours above 4 run as 0

  for (int i = 0; i < 4; ++i) log_->AddNotice("n", 0);
  ASSERT_EQ(log_->Notices.size(), 7u);
  // One byte short of the 32 columns of "first": the next step drops it, and with six notices left
  // the step falls to 50 ms.
  log_->NoticePos = 31;
  RunStrip(120);
  EXPECT_EQ(log_->Notices.size(), 6u);
  EXPECT_EQ(log_->NoticeStep, 50);
}

TEST_F(NoteForm2Test, ItsStreamHoldsTheHeightAloneAndRefusesHeightsItCannotTake) {
  log_->MoveTopTo(402);
  std::string stream;
  log_->SaveToStream(stream);
  EXPECT_EQ(stream, std::string("\xC6\x00\x00\x00", 4));

  Twb_NoteForm2 copy;
  WidgetReader reader(stream);
  copy.LoadFromStream(reader);
  EXPECT_EQ(copy.Height, 198);
  EXPECT_EQ(copy.VisibleRows, 9);
  EXPECT_EQ(copy.Top, 492);

  // 107 and 199 lie just outside the range 108 to 198. A complete but refused height leaves the
  // window as it was without an exception, while fewer than four bytes throw.
  for (int32_t height : {107, 199, -1, 0, 0x7FFFFFFF, int32_t(0x80000000)}) {
    Twb_NoteForm2 other;
    std::string bytes;
    WriteI32(bytes, height);
    WidgetReader r(bytes);
    other.LoadFromStream(r);
    EXPECT_EQ(other.Height, 108) << height;
    EXPECT_EQ(other.VisibleRows, 4) << height;
  }
  for (size_t cut = 0; cut < 4; ++cut) {
    Twb_NoteForm2 other;
    WidgetReader r(std::string_view(stream).substr(0, cut));
    EXPECT_THROW(other.LoadFromStream(r), StreamError) << cut;
    EXPECT_EQ(other.Height, 108);
  }
}

}  // namespace
