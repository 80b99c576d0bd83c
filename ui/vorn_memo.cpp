/*
 * Edits a block of text one line at a time. Keys and characters change CurrentLine, the working
 * copy of Lines[Row], and WriteBack stores it; once Row has changed, EditRow has to load the copy
 * again or the next edit would overwrite the wrong line. Paint reads Lines, so typing shows only
 * after it is written back. Column, LineLength and LineMax count bytes, and a two-byte GBK
 * character takes two cells. Font size and caption must be set before SetBounds, which derives its
 * limits from them.
 */
#include "ui/vorn_memo.h"

#include <algorithm>

#include "platform/keys.h"
#include "ui/gbk_line.h"
#include "ui/kit_draw.h"
#include "ui/markup.h"

namespace {

// The blink is counted in paints, not in time: the caret flips on every third paint that finds the
// memo focused.
constexpr uint32_t kBlinkPaints = 3;

// Empty once spaces and control characters are trimmed from both ends.
bool Blank(const std::string& text) {
  // Without the cast, bytes from 0x80 up would be negative where char is signed, and GBK text
  // would count as blank.
  return std::all_of(text.begin(), text.end(), [](char c) { return uint8_t(c) <= ' '; });
}

}  // namespace

TVorn_Memo::TVorn_Memo(Twb_GrBasic* parent) : Twb_GrBasic(parent) {
  Enabled = true;
  FontColor = 0xFFFF;
  BackColor = 0;
  TextColor = 0x07E0;
  CaretPicture = FindKitPicture("crt002");
}

// Changes the cell size only; MaxRow, MaxLength and VisibleCells keep their old values until the
// next SetBounds.
void TVorn_Memo::SetFontSize(uint8_t size) {
  FontSize = size;
  GetFontCellSize(size, CharWidth, CharHeight);
}

void TVorn_Memo::SetMaxLength(int32_t n) {
  if (n < 0) return;
  MaxLength = n;
  MaxLengthOn = n > 0;
}

void TVorn_Memo::Layout() {
  TopLine = 0;
  CaptionX = Left + 2;
  const int32_t captionWidth = int32_t(Caption.size()) * CharWidth + 4;
  // Width 200 with a 4-byte caption and 8-pixel cells: the caption takes 4 * 8 + 4 = 36, leaving
  // (200 - 36 - 2) / 8 = 20 cells.
  VisibleCells = (Width - captionWidth - 2) / CharWidth;
  TextX = Left + captionWidth;
  Column = ViewColumn = 0;
  TextY = CaptionY = Top + 2;
}

Twb_GrBasic& TVorn_Memo::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  Twb_GrBasic::SetBounds(left, top, width, height);
  Layout();
  // Replaces any limit given earlier, so SetMaxLength has to be called after SetBounds.
  MaxLength = Width / CharWidth;
  // The last row index that fits: height 170 with 15-pixel characters gives 170 / 17 - 1 = 9, and
  // Paint draws rows 0 to 9.
  MaxRow = Height / (CharHeight + 2) - 1;
  MaxLengthOn = true;
  return *this;
}

void TVorn_Memo::SetLineText(const std::string& text) {
  CurrentLine = text;
  LineLength = int32_t(text.size());
  uint16_t end = platform::kVkEnd;
  // End places the caret at LineLength, so the length must be set first.
  KeyDown(end, 0);
}

void TVorn_Memo::WriteBack() {
  if (ValidRow()) Lines[size_t(Row)] = CurrentLine;
}

// An invalid Row yields an empty line. Column is left alone, so callers place or clamp the caret
// themselves.
void TVorn_Memo::EditRow() {
  CurrentLine = ValidRow() ? Lines[size_t(Row)] : std::string();
  LineLength = int32_t(CurrentLine.size());
}

// With LineMax 30 a chunk is 29 bytes, or 30 when a two-byte character would be cut at 29.
size_t TVorn_Memo::ChunkSize(const std::string& text) const {
  const int32_t at = std::max(LineMax - 1, 0);
  return size_t(GbkEndsCharAt(text, at) ? at : at + 1);
}

void TVorn_Memo::Reflow(int32_t k) {
  if (k < 0) {
    std::string joined;
    for (const std::string& line : Lines) joined += line;
    Lines.clear();
    // 70 single-byte characters with LineMax 30 become lines of 29, 29 and 12.
    while (joined.size() > LineMax) {
      const size_t chunk = ChunkSize(joined);
      Lines.push_back(joined.substr(0, chunk));
      joined.erase(0, chunk);
    }
    if (!joined.empty()) Lines.push_back(joined);
    // Lines must not become empty, since the caret needs a row to stand on.
    if (Lines.empty()) Lines.emplace_back();
    return;
  }
  if (size_t(k) + 1 >= Lines.size()) return;
  // Lines of 20 and 15 single-byte characters make 35: line k keeps 29 and line k + 1 gets 6. When
  // the two fit together, or the rest is blank, line k + 1 is removed.
  std::string joined = Lines[size_t(k)] + Lines[size_t(k) + 1];
  bool split = false;
  while (joined.size() > LineMax) {
    const size_t chunk = ChunkSize(joined);
    Lines[size_t(k)] = joined.substr(0, chunk);
    joined.erase(0, chunk);
    split = true;
  }
  if (split && !Blank(joined)) {
    Lines[size_t(k) + 1] = joined;
    return;
  }
  // Line k always remains, so that the caller's caret on it stays valid.
  if (!split) Lines[size_t(k)] = joined;
  Lines.erase(Lines.begin() + k + 1);
}

void TVorn_Memo::CharInput(uint16_t code) {
  const uint8_t byte = uint8_t(code & 0xFF);
  // Backspace, Tab, Return and Escape are not text. While a trail byte is awaited the test is
  // skipped, so that the second half of a character is not lost.
  if ((!AwaitTrail && (byte == 8 || byte == 9 || byte == 13 || byte == 27)) || TypingOff) return;
  if (NumbersOnly == 1 && (byte < '0' || byte > '9')) return;
  if (!AssembleTypedChar(byte, AwaitTrail, Pending)) return;
  const int32_t n = int32_t(Pending.size());
  if (InsertMode || Column == LineLength) {
    if (MaxLengthOn && LineLength + n > MaxLength) return;
    // Enter refuses to break from row MaxRow - 1 on, so the caret must stop there: with LineMax
    // 30, no further than column 28.
    if (Row >= MaxRow - 1 && Column + n > LineMax - 2) return;
    CurrentLine.insert(size_t(std::clamp(Column, 0, LineLength)), Pending);
    Column += n;
    LineLength += n;
    WriteBack();
    if (Column > LineMax - 2) {
      uint16_t enter = platform::kVkReturn;
      KeyDown(enter, 0);  // the automatic line break
    }
    // Reached when text is inserted before the end of a full line. All lines are joined and cut
    // again, which drops the player's own breaks too, so the edited row has to be reloaded.
    if (LineLength > LineMax) {
      Reflow(-1);
      EditRow();
    }
    if (AlignMode == 0 && ViewColumn + n <= VisibleCells) ViewColumn += n;
    return;
  }
  // Overwriting may swap characters of different sizes: one byte typed over a two-byte character
  // shortens the line by one.
  const int32_t m = GbkSizeAfter(CurrentLine, Column);
  if (MaxLengthOn && LineLength + n - m > MaxLength) return;
  CurrentLine.replace(size_t(Column), size_t(m), Pending);
  Column += n;
  LineLength = int32_t(CurrentLine.size());
  WriteBack();
  if (AlignMode == 0 && ViewColumn + n <= VisibleCells) ViewColumn += n;
  if (AlignMode == 2 && ViewColumn + m >= n && ViewColumn + m <= VisibleCells) ViewColumn += m;
}

void TVorn_Memo::RemoveRow() {
  if (Lines.size() <= 1) {
    Lines.assign(1, std::string());
  } else if (ValidRow()) {
    Lines.erase(Lines.begin() + Row);
  }
}

void TVorn_Memo::Backspace() {
  if (LineLength == 0) {
    RemoveRow();
    Row = std::max(Row - 1, 0);
    TopLine = std::max(TopLine - 1, 0);
    EditRow();
    Column = LineLength;
    return;
  }
  if (Column > 0) {
    const int32_t size = GbkSizeBefore(CurrentLine, Column);
    CurrentLine.erase(size_t(Column - size), size_t(size));
    LineLength -= size;
    Column -= size;
    if (ViewColumn > 0) ViewColumn -= size;
    WriteBack();
    return;
  }
  // Caret at the start of a line: it is joined to the one above, unless that one is already full.
  if (Row < 1 || !ValidRow() || int32_t(Lines[size_t(Row) - 1].size()) >= LineMax) return;
  // The seam must be noted before Reflow changes the line above. Joining 5 bytes to 12 leaves the
  // caret at column 12.
  Column = int32_t(Lines[size_t(Row) - 1].size());
  Reflow(Row - 1);
  --Row;
  EditRow();
  ViewColumn =
      LineLength < VisibleCells ? LineLength : GbkViewColumnAtEnd(CurrentLine, VisibleCells);
}

void TVorn_Memo::Enter() {
  // Fires even when the row limit then refuses the break.
  FireEvent(OnEnter);
  if (Row >= MaxRow - 1 || !ValidRow()) return;
  const size_t at = size_t(std::clamp(Column, 0, int32_t(CurrentLine.size())));
  const std::string after = at == 0 ? std::string() : CurrentLine.substr(at);
  if (at > 0) Lines[size_t(Row)] = CurrentLine.substr(0, at);
  Lines.insert(Lines.begin() + Row + 1, after);
  ++Row;
  if (Row - TopLine > MaxRow) ++TopLine;
  EditRow();
  Column = ViewColumn = 0;
}

void TVorn_Memo::Delete() {
  if (LineLength == 0) {
    // Has to be read before RemoveRow shortens Lines. A middle row is replaced by the one below
    // it, so only a removed last row moves the caret up.
    const bool wasLast = Row >= int32_t(Lines.size()) - 1;
    RemoveRow();
    if (wasLast) Row = std::max(Row - 1, 0);
    TopLine = std::max(TopLine - 1, 0);
    EditRow();
    Column = Row > 0 ? LineLength : 0;
    return;
  }
  const int32_t size = GbkSizeAfter(CurrentLine, Column);
  CurrentLine.erase(size_t(std::clamp(Column, 0, LineLength)), size_t(size));
  LineLength -= size;
  WriteBack();
}

void TVorn_Memo::KeyDown(uint16_t& key, TShiftState) {
  switch (key) {
    case platform::kVkBack:
      Backspace();
      break;
    case platform::kVkReturn:
      Enter();
      break;
    case platform::kVkEnd:
      Column = LineLength;
      ViewColumn =
          LineLength < VisibleCells ? LineLength : GbkViewColumnAtEnd(CurrentLine, VisibleCells);
      break;
    case platform::kVkHome:
      Column = ViewColumn = 0;
      break;
    case platform::kVkLeft: {
      // Steps by whole characters, so the caret does not stop between the two bytes of one.
      const int32_t size = GbkSizeBefore(CurrentLine, Column);
      Column -= size;
      if (ViewColumn >= 1) ViewColumn -= size;
      break;
    }
    case platform::kVkRight: {
      const int32_t size = GbkSizeAfter(CurrentLine, Column);
      Column += size;
      if (ViewColumn + size <= VisibleCells) ViewColumn += size;
      break;
    }
    case platform::kVkUp:
      Row = std::max(Row - 1, 0);
      TopLine = std::max(TopLine - 1, 0);
      EditRow();
      // The new row may be shorter than the old one.
      Column = std::min(Column, LineLength);
      break;
    case platform::kVkDown:
      if (Row >= MaxRow) break;
      Row = std::min(Row + 1, int32_t(Lines.size()) - 1);
      EditRow();
      Column = std::min(Column, LineLength);
      break;
    case platform::kVkInsert:
      InsertMode = !InsertMode;
      break;
    case platform::kVkDelete:
      Delete();
      break;
    default:
      break;
  }
}

void TVorn_Memo::Paint() {
  const Point origin = Origin();
  const int32_t rowHeight = CharHeight + 2;
  for (int32_t i = 0; i <= MaxRow && TopLine + i >= 0 && TopLine + i < int32_t(Lines.size()); ++i) {
    DrawKitText(0, origin.x + TextX, origin.y + TextY + i * rowHeight, 1,
                Lines[size_t(TopLine + i)], CharHeight, Width, BackColor, FontColor, 0);
  }
  if (!Focused) return;
  if (++BlinkCount >= kBlinkPaints) {
    BlinkCount = 0;
    BlinkPhase = !BlinkPhase;
  }
  if (!BlinkPhase) return;
  DrawKitPictureRect(CaretPicture, origin.x + TextX + Column * CharWidth,
                     origin.y + TextY + (Row - TopLine) * rowHeight, Rect{0, 0, 1, CharHeight},
                     false);
}

void TVorn_Memo::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
}
