/*
 * Edits a text held as Lines, each with a one-byte line end, through a working copy of the caret's
 * line, CurrentLine, which has no end. TopLine and Row together locate that line, and Column
 * counts bytes in it. Typing and deleting change CurrentLine and put it back into Lines at once,
 * so moving to another line only has to load that one through Edit. TotalLength counts the line
 * ends as well and is held against MaxTotal before typed text or a new line goes in.
 */
#include "ui/memo_editor.h"

#include <algorithm>
#include <numeric>

#include "platform/keys.h"
#include "ui/gbk_line.h"
#include "ui/kit_clock.h"
#include "ui/kit_draw.h"

namespace {

constexpr uint32_t kMemoBlinkMs = 250;

// A listed line without its line end (empty for an empty line).
std::string_view WithoutLineEnd(std::string_view line) {
  return line.substr(0, line.empty() ? 0 : line.size() - 1);
}

// Removes the character before a line's end, both bytes of a double-byte one; a line holding
// only its end becomes empty. Answers the new length without the end.
int32_t TrimLastChar(std::string& line) {
  if (line.size() <= 1) {
    line.clear();
    return 0;
  }
  // "ab\r" becomes "a\r" and answers 1.
  const std::string_view text(line.data(), line.size() - 1);
  const int32_t size = GbkSizeBefore(text, int32_t(text.size()));
  line.erase(text.size() - size_t(size), size_t(size));
  return int32_t(line.size()) - 1;
}

}  // namespace

TMemoEditor::TMemoEditor(Twb_GrBasic* parent, const MemoRules& rules)
    : Twb_GrBasic(parent), rules_(rules) {
  Enabled = true;
  FontColor = 0xFFFF;
  BackColor = 0;
  CaretPicture = FindKitPicture("crt002");
}

Twb_GrBasic& TMemoEditor::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  Twb_GrBasic::SetBounds(left, top, width, height);
  // Setting the bounds empties Lines, and CharsPerLine is what SetText cuts by, so the bounds have
  // to be set before the text. A width of 200 with 8-pixel cells gives (200 - 8) / 8 = 24 bytes
  // per line.
  ResetLines();
  CharsPerLine = (Width - 8) / CharWidth;
  VisibleRows = (Height - 8) / (CharHeight + 2);
  wrapOn_ = true;
  return *this;
}

void TMemoEditor::ResetLines() {
  TopLine = Column = Row = 0;
  TextLeft = Left + 4;
  TextTop = Top + 8;
  // An empty memo still has one line holding just its end, so the caret has a line to edit; hence
  // the length of 1.
  Lines.assign(1, "\r");
  TotalLength = 1;
  LineCount = 1;
}

void TMemoEditor::Clear() {
  CurrentLine.clear();
  LineLength = 0;
  ResetLines();
}

void TMemoEditor::SetText(const std::string& text) {
  Clear();
  if (text.empty()) return;
  Lines = rules_.cutText(text, CharsPerLine);
  // Edit reads the first line, so cutText has to answer at least one line for a text that is not
  // empty.
  Edit(0);
  Recount();
}

// Counts afresh where lines were replaced or removed as a whole; "ab\r" and "c\r" give 3 + 2 = 5.
void TMemoEditor::Recount() {
  TotalLength = std::accumulate(Lines.begin(), Lines.end(), 0,
                                [](int32_t sum, const auto& l) { return sum + int32_t(l.size()); });
  LineCount = int32_t(Lines.size());
}

char TMemoEditor::LineEndFor(const std::string& listed) const {
  // Without keepsLineEnds an edited line takes "\r" whatever end it had before.
  return rules_.keepsLineEnds && !listed.empty() ? listed.back() : '\r';
}

void TMemoEditor::WriteBack() {
  if (!ValidLine(LineIndex())) return;
  std::string& listed = Lines[size_t(LineIndex())];
  listed = CurrentLine + LineEndFor(listed);
}

// The index must be valid. Column stays as it was, so a caller that changes lines has to fit it to
// the new one.
void TMemoEditor::Edit(int32_t index) {
  CurrentLine = WithoutLineEnd(Lines[size_t(index)]);
  LineLength = int32_t(CurrentLine.size());
}

// Moves only the view; callers adjust Row by the opposite amount where the caret is to stay on its
// line.
void TMemoEditor::ScrollBy(int32_t lines) {
  TopLine += lines;
  if (auto* form = dynamic_cast<Twb_Form*>(Parent)) form->ContentChanged();
}

// Row and TopLine shift against each other, so the caret keeps its line. With 5 visible rows, Row
// 7 becomes 4 and the view scrolls by 3; Row -1 becomes 0 and the view scrolls by -1.
void TMemoEditor::BringRowIntoView() {
  int32_t by = 0;
  if (Row < 0) {
    by = Row;
    Row = 0;
  } else if (Row >= VisibleRows) {
    by = Row - VisibleRows + 1;
    Row = VisibleRows - 1;
  }
  if (by != 0) ScrollBy(by);
}

void TMemoEditor::RowDown() {
  ++Row;
  if (Row >= VisibleRows) {
    --Row;
    ScrollBy(1);
  }
}

// Expects CurrentLine to hold the typed character already, while Column and TotalLength are still
// those from before it. With 10 bytes per line, "x" typed at the end of a full line leaves 10
// bytes in head and "x" in rest; Column becomes 10 + 1 - 10 = 1 on the next row, and TotalLength
// grows by 2, the character and the new line end.
void TMemoEditor::Wrap(int32_t n, int32_t replaced, int32_t before) {
  const bool fullCut = !rules_.fullCutNeedsFullLine || before >= CharsPerLine;
  int32_t cut = fullCut ? CharsPerLine : CharsPerLine - 1;
  if (!GbkEndsCharAt(CurrentLine, cut)) --cut;  // a character never goes half to each line
  cut = std::clamp(cut, 0, int32_t(CurrentLine.size()));
  const std::string head = CurrentLine.substr(0, size_t(cut));
  const std::string rest = CurrentLine.substr(size_t(cut));
  const int32_t index = LineIndex();
  std::string& listed = Lines[size_t(index)];
  listed = head + LineEndFor(listed);
  // The insert can move the strings in memory, so the reference listed must not be used after it.
  Lines.insert(Lines.begin() + index + 1, rest + "\r");
  ++LineCount;
  TotalLength += n - replaced + 1;
  // The caret follows the typed character: onto the new line when the cut falls before its end.
  if (Column + n > cut) {
    Column += n - cut;
    ++Row;
    CurrentLine = rest;
  } else {
    Column += n;
    CurrentLine = head;
  }
  LineLength = int32_t(CurrentLine.size());
  if (Row == VisibleRows) {
    ScrollBy(1);
    --Row;
  }
}

void TMemoEditor::CharInput(uint16_t code) {
  const uint8_t byte = uint8_t(code & 0xFF);
  if (ReadOnly) return;
  // Backspace and Enter act through KeyDown, so their character codes are dropped here, as are tab
  // and escape. While a second byte is awaited the value belongs to the character and passes.
  if (!awaitTrail_ && (byte == 8 || byte == 9 || byte == 13 || byte == 27)) return;
  BringRowIntoView();
  if (NumbersOnly == 1 && (byte < '0' || byte > '9')) return;
  // Goes on only once pending_ holds a complete character, of one or two bytes.
  if (!AssembleTypedChar(byte, awaitTrail_, pending_)) return;
  if (!ValidLine(LineIndex())) return;
  const int32_t n = int32_t(pending_.size());
  // Overwriting takes out the whole character under the caret, so a one-byte character typed over
  // a double-byte one shortens the line by a byte. At the line's end there is nothing to replace.
  const int32_t replaced =
      InsertMode || Column >= LineLength ? 0 : GbkSizeAfter(CurrentLine, Column);
  const int32_t before = LineLength;
  // A character that makes the line wrap needs one byte more, for the new line end.
  const bool wraps = before + n - replaced > CharsPerLine;
  // Tested before anything changes, so a refused character leaves the text as it was. With
  // MaxTotal 100 and 99 bytes used, a one-byte character fits, but not if it makes the line wrap.
  if (TotalLength + n - replaced + (wraps ? 1 : 0) > MaxTotal) return;
  CurrentLine.replace(size_t(std::clamp(Column, 0, LineLength)), size_t(replaced), pending_);
  if (wrapOn_ && wraps) {
    Wrap(n, replaced, before);
    return;
  }
  Column += n;
  WriteBack();
  LineLength = int32_t(CurrentLine.size());
  TotalLength += n - replaced;
}

void TMemoEditor::Backspace() {
  // At the very start of the text there is nothing to remove.
  if (ReadOnly || (Column == 0 && LineIndex() == 0) || !ValidLine(LineIndex())) return;
  if (Column > 0) {
    const int32_t size = GbkSizeBefore(CurrentLine, Column);
    CurrentLine.erase(size_t(Column - size), size_t(size));
    Column -= size;
    LineLength -= size;
    TotalLength -= size;
    WriteBack();
    return;
  }
  if (Row == 0) {  // the line above comes into view first
    // Scrolling up by one and moving Row down by one keep the caret on its line while giving Row
    // room to go up.
    ScrollBy(-1);
    ++Row;
  }
  const int32_t above = LineIndex() - 1;
  if (!ValidLine(above)) return;
  std::string& line = Lines[size_t(above)];
  // At column 0 the two lines are not joined: the line above loses its last character and the
  // caret goes to its end. If it held only its line end, it is removed instead.
  const int32_t length = TrimLastChar(line);
  if (line.empty()) {
    Lines.erase(Lines.begin() + above);  // the edited line moves up, the caret at its start
    Column = 0;
  } else {
    CurrentLine = line.substr(0, size_t(length));
    Column = length;
  }
  --Row;
  LineLength = int32_t(CurrentLine.size());
  Recount();
}

void TMemoEditor::Enter() {
  const int32_t index = LineIndex();
  // The split adds one line end, so a text already at MaxTotal refuses it.
  if (ReadOnly || TotalLength >= MaxTotal || !ValidLine(index)) return;
  const size_t at = size_t(std::clamp(Column, 0, LineLength));
  const std::string after = CurrentLine.substr(at);
  // With the caret at 2, "abcd" becomes "ab\r" and "cd\r", and the caret starts the second line.
  Lines[size_t(index)] = CurrentLine.substr(0, at) + "\r";
  Lines.insert(Lines.begin() + index + 1, after + "\r");
  Column = 0;
  RowDown();
  ++TotalLength;
  ++LineCount;
  CurrentLine = after;
  LineLength = int32_t(CurrentLine.size());
}

void TMemoEditor::KeyDown(uint16_t& key, TShiftState) {
  BringRowIntoView();
  switch (key) {
    case platform::kVkBack:
      Backspace();
      break;
    case platform::kVkReturn:
      Enter();
      break;
    case platform::kVkUp:
      if (LineIndex() <= 0 || !ValidLine(LineIndex() - 1)) break;
      // Row may become -1 here; BringRowIntoView turns that into a scroll before LineIndex is
      // used.
      --Row;
      BringRowIntoView();
      Edit(LineIndex());
      // The old column may fall inside a double-byte character of the new line, so it is moved to
      // a character boundary.
      Column = GbkAlignColumn(CurrentLine, Column);
      break;
    case platform::kVkDown:
      if (!ValidLine(LineIndex() + 1)) break;
      RowDown();
      Edit(LineIndex());
      Column = GbkAlignColumn(CurrentLine, Column);
      break;
    case platform::kVkDelete: {
      // Delete works within the line; at its end it does nothing and the next line stays separate.
      if (ReadOnly || Column >= LineLength || CurrentLine.empty()) break;
      const int32_t size = GbkSizeAfter(CurrentLine, Column);
      CurrentLine.erase(size_t(Column), size_t(size));
      WriteBack();
      LineLength -= size;
      TotalLength -= size;
      break;
    }
    case platform::kVkEnd:
      Column = LineLength;
      break;
    case platform::kVkHome:
      Column = 0;
      break;
    case platform::kVkLeft:
      Column -= GbkSizeBefore(CurrentLine, Column);
      break;
    case platform::kVkRight:
      Column += GbkSizeAfter(CurrentLine, Column);
      break;
    case platform::kVkInsert:
      InsertMode = !InsertMode;
      break;
    default:
      break;
  }
}

void TMemoEditor::Paint() {
  const Point origin = Origin();
  const int32_t rowHeight = CharHeight + 2;
  for (int32_t i = 0; i < VisibleRows && ValidLine(TopLine + i); ++i) {
    // The small renderer whatever the font size.
    DrawKitText(0, origin.x + TextLeft, origin.y + TextTop + i * rowHeight, 1,
                WithoutLineEnd(Lines[size_t(TopLine + i)]), CharHeight, Width, BackColor, FontColor,
                0);
  }
  // The phase flips at most once per Paint, after more than 250 ms on the main loop's clock.
  if (MainLoopClock - lastBlink_ > kMemoBlinkMs) {
    lastBlink_ = MainLoopClock;
    blinkPhase_ = !blinkPhase_;
  }
  if (Row < 0 || Row >= VisibleRows) return;
  // Focused and editable, the caret blinks; otherwise it stands.
  if (Focused && !ReadOnly && !blinkPhase_) return;
  // Each byte takes one cell, so Column 3 with 8-pixel cells puts the caret 24 pixels from the
  // text's left edge.
  DrawKitPictureRect(CaretPicture, origin.x + TextLeft + Column * CharWidth,
                     origin.y + TextTop + Row * rowHeight - 1, Rect{0, 0, 1, CharHeight}, false);
}

void TMemoEditor::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
}
