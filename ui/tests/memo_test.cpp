/*
 * Types into three memo controls byte by byte and key by key, and checks the stored lines, the
 * caret and the length limits. One fixture template serves them all: it creates the memo in a
 * window and feeds CharInput and KeyDown. The mail and general memos keep a terminator at the end
 * of their lines and count it in TotalLength; the multi-line editor stores its lines bare. In the
 * mail memo SetBounds resets the text, so bounds come before content.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/keys.h"
#include "ui/general_memo.h"
#include "ui/mail_memo.h"
#include "ui/tests/kit_fixture.h"
#include "ui/vorn_memo.h"

namespace {

// A window that counts the scroll reports of its memo.
class CountingForm : public Twb_Form {
 public:
  void ContentChanged() override { ++changes; }
  int changes = 0;
};

template <class Memo>
class MemoTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    // The override outlives a single test, so TearDown lifts it again; otherwise later tests would
    // run under it.
    platform::SetSystemLocaleOverride(true);
    memo_ = new Memo(&window_);
  }
  void TearDown() override {
    platform::SetSystemLocaleOverride(std::nullopt);
    KitTest::TearDown();
  }
  void Type(const std::string& bytes) {
    // A double-byte character reaches the memo as two calls, lead byte first. The cast keeps bytes
    // above 0x7F from turning negative.
    for (char c : bytes) memo_->CharInput(uint8_t(c));
  }
  void Key(uint16_t key) { memo_->KeyDown(key, 0); }

  CountingForm window_;
  Memo* memo_ = nullptr;
};

// ---- The mail memo ----

// 24 bytes a line (8 * 24 + 8 wide), five rows.
using MailMemoTest = MemoTest<TRusk_Memo>;

TEST_F(MailMemoTest, NewAndBoundedMemosHoldOneEmptyLine) {
  EXPECT_EQ(memo_->Lines, std::vector<std::string>{"\r"});
  EXPECT_EQ(memo_->TotalLength, 1);
  memo_->SetText("abc");
  // Setting the bounds throws "abc" away and leaves one empty line, whose terminator makes up the
  // length of 1. The size gives (200 - 8) / 8 = 24 bytes a line and (108 - 8) / 20 = 5 rows.
  memo_->SetBounds(0, 0, 200, 108);
  EXPECT_EQ(memo_->Lines, std::vector<std::string>{"\r"});
  EXPECT_EQ(memo_->CharsPerLine, 24);
  EXPECT_EQ(memo_->VisibleRows, 5);
}

TEST_F(MailMemoTest, SetTextCutsLinesOf24Bytes) {
  memo_->SetBounds(0, 0, 200, 108);
  const std::string text = std::string(24, 'a') + std::string(24, 'b') + std::string(12, 'c');
  memo_->SetText(text);
  ASSERT_EQ(memo_->Lines.size(), 3u);
  EXPECT_EQ(memo_->Lines[0], std::string(24, 'a') + " ");
  EXPECT_EQ(memo_->Lines[1], std::string(24, 'b') + " ");
  EXPECT_EQ(memo_->Lines[2], std::string(12, 'c'));
  EXPECT_EQ(memo_->CurrentLine, std::string(24, 'a'));
  // The two cut lines each gain a space as their terminator and the last line has none: 25 + 25 +
  // 12 = 62. CurrentLine leaves the terminator out.
  EXPECT_EQ(memo_->TotalLength, 62);
  EXPECT_EQ(memo_->LineCount, 3);
  // A double-byte character ending at byte 25 stays on its line.
  memo_->SetText(std::string(23, 'a') + "中" + "z");
  EXPECT_EQ(memo_->Lines[0], std::string(23, 'a') + "中 ");
  EXPECT_EQ(memo_->Lines[1], "z");
}

TEST_F(MailMemoTest, TypingStopsAtTheWholeTextLimit) {
  memo_->SetBounds(0, 0, 200, 108);
  memo_->MaxTotal = 30;
  Type(std::string(24, 'a'));
  EXPECT_EQ(memo_->TotalLength, 25);
  Type("bcde");  // the first wraps: 24 + 1 + 1 + 1 line ends
  EXPECT_EQ(memo_->Lines, (std::vector<std::string>{std::string(24, 'a') + "\r", "bcde\r"}));
  EXPECT_EQ(memo_->TotalLength, 30);
  // The limit of 30 is already used up by 25 bytes in the first line and 5 in the second, so this
  // byte is dropped without a trace.
  Type("f");
  EXPECT_EQ(memo_->TotalLength, 30);
  EXPECT_EQ(memo_->Lines[1], "bcde\r");
}

TEST_F(MailMemoTest, The226thByteIsRefused) {
  memo_->SetBounds(0, 0, 200, 400);
  // A full line takes 24 characters and a terminator, so nine of them make 9 * 25 = 225 bytes.
  // That lets 216 of the 300 characters in, and Enter is refused as well because its new
  // terminator would be byte 226.
  for (int i = 0; i < 300; ++i) Type("x");
  EXPECT_EQ(memo_->TotalLength, 225);
  size_t sum = 0;
  for (const std::string& line : memo_->Lines) sum += line.size();
  EXPECT_EQ(sum, 225u);
  Key(platform::kVkReturn);
  EXPECT_EQ(memo_->TotalLength, 225);
}

TEST_F(MailMemoTest, TypingPastTheLineMovesTheCaretToANewLine) {
  memo_->SetBounds(0, 0, 200, 108);
  Type(std::string(24, 'a') + "b");
  EXPECT_EQ(memo_->Lines.size(), 2u);
  EXPECT_EQ(memo_->CurrentLine, "b");
  EXPECT_EQ(memo_->Column, 1);
  EXPECT_EQ(memo_->Row, 1);
  // In overwrite mode a same-size character keeps a full line whole.
  Key(platform::kVkUp);
  Key(platform::kVkHome);
  Key(platform::kVkInsert);
  Type("z");
  EXPECT_EQ(memo_->Lines[0], "z" + std::string(23, 'a') + "\r");
  EXPECT_EQ(memo_->Lines.size(), 2u);
}

TEST_F(MailMemoTest, BackspaceAtALineStartTakesFromTheLineAbove) {
  memo_->SetBounds(0, 0, 200, 108);
  Type("ab中");
  Key(platform::kVkReturn);
  Type("cd");
  Key(platform::kVkHome);
  // The key deletes the last character of the line above, both bytes of it, and moves the caret
  // there, but it does not join the two lines. The length is then 3 + 3 = 6.
  Key(platform::kVkBack);
  EXPECT_EQ(memo_->Lines, (std::vector<std::string>{"ab\r", "cd\r"}));
  EXPECT_EQ(memo_->CurrentLine, "ab");
  EXPECT_EQ(memo_->Column, 2);
  EXPECT_EQ(memo_->TotalLength, 6);
  // An upper line that holds only its terminator goes; the caret stays at the line start.
  memo_->Clear();
  // Two Enters leave two empty lines above "xy", and the one directly above it is removed.
  Key(platform::kVkReturn);
  Key(platform::kVkReturn);
  Type("xy");
  Key(platform::kVkHome);
  Key(platform::kVkBack);
  EXPECT_EQ(memo_->Lines, (std::vector<std::string>{"\r", "xy\r"}));
  EXPECT_EQ(memo_->CurrentLine, "xy");
  EXPECT_EQ(memo_->Column, 0);
}

TEST_F(MailMemoTest, ScrollingTellsTheWindow) {
  memo_->SetBounds(0, 0, 200, 48);  // 2 rows
  Type("a");
  for (int i = 0; i < 3; ++i) Key(platform::kVkReturn);
  EXPECT_EQ(memo_->TopLine, 2);
  EXPECT_EQ(memo_->Row, 1);
  EXPECT_EQ(window_.changes, 2);
  for (int i = 0; i < 3; ++i) Key(platform::kVkUp);
  EXPECT_EQ(memo_->TopLine, 0);
  EXPECT_EQ(memo_->CurrentLine, "a");
}

TEST_F(MailMemoTest, ReadOnlyRefusesEdits) {
  memo_->SetBounds(0, 0, 200, 108);
  memo_->SetText("hello\r");
  memo_->ReadOnly = true;
  Type("x");
  Key(platform::kVkDelete);
  Key(platform::kVkReturn);
  EXPECT_EQ(memo_->Lines, std::vector<std::string>{"hello\r"});
}

// ---- The multi-line editor ----

// 30 bytes a line, rows 0 to 4 in a box 100 high.
using VornMemoTest = MemoTest<TVorn_Memo>;

TEST_F(VornMemoTest, LinesBreakNearTheirEnd) {
  memo_->SetBounds(0, 0, 252, 100);
  EXPECT_EQ(memo_->MaxRow, 4);
  int enters = 0;
  memo_->OnEnter = [&] { ++enters; };
  memo_->SetMaxLength(100);
  Type(std::string(28, 'a'));
  EXPECT_EQ(enters, 0);
  // The line breaks before its 30 bytes are used: byte 29 stays on it, an empty line follows, and
  // OnEnter runs as if Enter had been pressed.
  Type("b");  // the 29th byte
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(memo_->Lines, (std::vector<std::string>{std::string(28, 'a') + "b", ""}));
  EXPECT_EQ(memo_->Row, 1);
}

TEST_F(VornMemoTest, TheLastTwoRowsStayShort) {
  memo_->SetBounds(0, 0, 252, 100);
  memo_->SetMaxLength(100);
  int enters = 0;
  memo_->OnEnter = [&] { ++enters; };
  // The memo starts with one line, so three Enters reach row 3 and the last two add nothing,
  // though OnEnter runs for all five.
  for (int i = 0; i < 5; ++i) Key(platform::kVkReturn);
  EXPECT_EQ(memo_->Lines.size(), 4u);  // Enter stops creating lines on row 3
  EXPECT_EQ(enters, 5);
  Type(std::string(40, 'c'));
  // On this row typing stops at 28 bytes, one short of the byte that would break the line, and the
  // other 12 are dropped.
  EXPECT_EQ(memo_->Lines[3], std::string(28, 'c'));
}

TEST_F(VornMemoTest, TypingOffStillLetsKeysEdit) {
  memo_->SetBounds(0, 0, 252, 100);
  Type("ab");
  // TypingOff stops CharInput but not KeyDown, so the "c" is lost while Backspace still removes
  // the "b" and Enter still adds a line.
  memo_->TypingOff = true;
  Type("c");
  Key(platform::kVkBack);
  EXPECT_EQ(memo_->Lines[0], "a");
  Key(platform::kVkReturn);
  EXPECT_EQ(memo_->Lines.size(), 2u);
}

TEST_F(VornMemoTest, BackspaceJoinsOnlyBelowAFullLine) {
  memo_->SetBounds(0, 0, 252, 200);
  memo_->SetMaxLength(100);
  memo_->Lines = {std::string(30, 'a'), "bb"};
  memo_->Row = 1;
  // Changing Lines and Row directly does not load the line being edited, so SetLineText has to
  // follow with the same text.
  memo_->SetLineText("bb");
  Key(platform::kVkHome);
  Key(platform::kVkBack);
  EXPECT_EQ(memo_->Lines.size(), 2u);
  // The refused key left the caret at the start of row 1. With 3 bytes above instead of a full 30
  // the lines join, and the caret stands at the seam, column 3.
  memo_->Lines = {"xyz", "bb"};
  Key(platform::kVkBack);
  EXPECT_EQ(memo_->Lines, std::vector<std::string>{"xyzbb"});
  EXPECT_EQ(memo_->Row, 0);
  EXPECT_EQ(memo_->Column, 3);
}

TEST_F(VornMemoTest, SetLineTextLeavesTheListAlone) {
  memo_->SetBounds(0, 0, 252, 100);
  memo_->SetLineText("hello");
  EXPECT_EQ(memo_->Lines, std::vector<std::string>{""});
  EXPECT_EQ(memo_->Column, 5);
  // The edited line is a copy of its own, written back to Lines by the next edit: until this key
  // the list still holds the empty line.
  Key(platform::kVkBack);
  EXPECT_EQ(memo_->Lines, std::vector<std::string>{"hell"});
}

TEST_F(VornMemoTest, ReflowCutsChunksWithoutSplittingCharacters) {
  memo_->Lines = {std::string(28, 'a') + "中文", "bc"};
  // Joined, the text is 28 + 4 + 2 = 34 bytes. The first chunk ends after a whole character at
  // byte 30, and the other 4 bytes make the second.
  memo_->Reflow(-1);
  EXPECT_EQ(memo_->Lines, (std::vector<std::string>{std::string(28, 'a') + "中", "文bc"}));
  memo_->Lines = {"ab", "  ", "tail"};
  memo_->Reflow(0);  // a blank join keeps line k and leaves the lines after k + 1
  EXPECT_EQ(memo_->Lines, (std::vector<std::string>{"ab  ", "tail"}));
}

// ---- The general memo ----

// 24 bytes a line, 10 rows.
using GeneralMemoTest = MemoTest<Tvwo_GeneralMemo>;

TEST_F(GeneralMemoTest, The226thByteAndEnterAtTheLimitAreRefused) {
  EXPECT_EQ(memo_->Lines, std::vector<std::string>{"\r"});
  EXPECT_EQ(memo_->TotalLength, 1);
  memo_->SetBounds(0, 0, 200, 208);
  // As in the mail memo, nine full lines of 24 + 1 bytes reach 225. The box has ten rows, so it is
  // the length and not the height that stops the typing.
  for (int i = 0; i < 300; ++i) Type("x");
  EXPECT_EQ(memo_->TotalLength, 225);
  Key(platform::kVkReturn);
  EXPECT_EQ(memo_->TotalLength, 225);
  size_t sum = 0;
  for (const std::string& line : memo_->Lines) sum += line.size();
  EXPECT_EQ(sum, 225u);
}

TEST_F(GeneralMemoTest, WrappingMovesTheCaretWithTheTypedCharacter) {
  memo_->SetBounds(0, 0, 200, 208);
  Type(std::string(24, 'a') + "b");
  EXPECT_EQ(memo_->Lines, (std::vector<std::string>{std::string(24, 'a') + "\r", "b\r"}));
  EXPECT_EQ(memo_->Line, "b");
  EXPECT_EQ(memo_->CaretRow, 1);
  EXPECT_EQ(memo_->CaretColumn, 1);
}

TEST_F(GeneralMemoTest, OverwritingAFullLine) {
  memo_->SetBounds(0, 0, 200, 208);
  Type(std::string(24, 'a'));
  Key(platform::kVkInsert);
  Key(platform::kVkHome);
  Type("b");
  EXPECT_EQ(memo_->Lines.size(), 1u);
  // Overwriting one byte with one byte leaves 24 characters and the terminator, so nothing wraps.
  EXPECT_EQ(memo_->TotalLength, 25);
  // The last one-byte character replaced by a double-byte one moves to a new line.
  Key(platform::kVkEnd);
  Key(platform::kVkLeft);
  // The caret is on the last byte of the line. Two bytes in place of one would make 23 + 2 = 25,
  // one more than the line holds, so 23 bytes stay above and the new character starts the next
  // line.
  Type("中");
  EXPECT_EQ(memo_->Lines, (std::vector<std::string>{"b" + std::string(22, 'a') + "\r", "中\r"}));
  EXPECT_EQ(memo_->CaretColumn, 2);
  EXPECT_EQ(memo_->CaretRow, 1);
}

// A double-byte character typed into the last place of a line that was not full goes whole to
// the new line with the caret after it; the caret never stays past the end of its line.
TEST_F(GeneralMemoTest, ACharacterTypedAcrossTheCutGoesWholeToTheNewLine) {
  memo_->SetBounds(0, 0, 200, 208);
  Type(std::string(23, 'a'));
  Key(platform::kVkLeft);
  // The line would become 22 + 2 + 1 = 25 bytes, one too many, and the "a" behind the caret moves
  // down together with the new character.
  Type("中");
  EXPECT_EQ(memo_->Lines, (std::vector<std::string>{std::string(22, 'a') + "\r", "中a\r"}));
  EXPECT_EQ(memo_->CaretRow, 1);
  EXPECT_EQ(memo_->CaretColumn, 2);
  Key(platform::kVkBack);
  EXPECT_EQ(memo_->Line, "a");
  EXPECT_EQ(memo_->CaretColumn, 0);
}

TEST_F(GeneralMemoTest, ALeadByteTakesAnyTrailByte) {
  memo_->SetBounds(0, 0, 200, 208);
  memo_->CharInput(0xB0);
  // Byte 8 is the backspace code, but after a lead byte it is stored as the second half of the
  // character.
  memo_->CharInput(8);
  EXPECT_EQ(memo_->Line, "\xB0\x08");
  memo_->NumbersOnly = 1;
  memo_->CharInput(0xB0);  // refused: no double-byte character in a numbers memo
  // Since the lead byte was refused, the digit is not taken as its trail byte and goes in as a
  // character of its own.
  memo_->CharInput('5');
  EXPECT_EQ(memo_->Line,
            "\xB0\x08"
            "5");
}

TEST_F(GeneralMemoTest, BackspaceRemovesAnEmptyUpperLineAndKeepsCharactersWhole) {
  memo_->SetBounds(0, 0, 200, 208);
  memo_->SetText("ab\r\rcd\r");
  // SetText leaves the caret on the first line, so two Downs bring it to "cd", below the empty
  // line.
  Key(platform::kVkDown);
  Key(platform::kVkDown);
  Key(platform::kVkBack);
  EXPECT_EQ(memo_->Lines, (std::vector<std::string>{"ab\r", "cd\r"}));
  EXPECT_EQ(memo_->Line, "cd");
  EXPECT_EQ(memo_->CaretColumn, 0);
  // The last character of the line above goes whole, whatever its bytes look like.
  memo_->SetText("中a\rz\r");
  Key(platform::kVkDown);
  Key(platform::kVkBack);
  EXPECT_EQ(memo_->Lines[0], "中\r");
  Key(platform::kVkDown);
  Key(platform::kVkEnd);
  Key(platform::kVkUp);  // column 1 on "中": moved back to the character's start
  EXPECT_EQ(memo_->CaretColumn, 0);
}

TEST_F(GeneralMemoTest, SetTextKeepsEachLineEnd) {
  memo_->SetBounds(0, 0, 200, 208);
  memo_->SetText("one\rtwo ");
  EXPECT_EQ(memo_->Lines, (std::vector<std::string>{"one\r", "two "}));
  EXPECT_EQ(memo_->Line, "one");
  // The space that ends "two " is counted like the "\r" of the first line: 4 + 4 = 8.
  EXPECT_EQ(memo_->TotalLength, 8);
  memo_->SetText(std::string(30, 'x') + "\r");  // no line longer than 25 bytes
  EXPECT_EQ(memo_->Lines[0].size(), 25u);
}

}  // namespace
