#include "ui/mail_memo.h"

#include <algorithm>
#include <utility>

#include "platform/keys.h"
#include "ui/gbk_line.h"
#include "ui/kit_clock.h"
#include "ui/kit_draw.h"
#include "ui/memo_lines.h"

namespace {

constexpr uint32_t kMailMemoBlinkMs = 250;
constexpr size_t kSetTextLine = 24;

bool IsDigit(uint8_t byte) {
  return byte >= '0' && byte <= '9';
}

}  // namespace

TRusk_Memo::TRusk_Memo(Twb_GrBasic* parent) : Twb_GrBasic(parent) {
  Enabled = true;
  FontColor = 0xFFFF;
  BackColor = 0;
  TextColor = 0x07E0;
  CaretPicture = FindKitPicture("crt002");
}

void TRusk_Memo::SetFontSize(uint8_t size) {
  FontSize = size;
  MemoFontCell(size, CharWidth, CharHeight);
}

Twb_GrBasic& TRusk_Memo::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  Twb_GrBasic::SetBounds(left, top, width, height);
  ResetLines();
  CharsPerLine = (Width - 8) / CharWidth;
  VisibleRows = (Height - 8) / (CharHeight + 2);
  WrapOn = true;
  return *this;
}

void TRusk_Memo::ResetLines() {
  TopLine = Column = Row = 0;
  TextLeft = Left + 4;
  TextTop = Top + 8;
  Lines.assign(1, "\r");
  TotalLength = 1;
  LineCount = 1;
}

void TRusk_Memo::Clear() {
  CurrentLine.clear();
  LineLength = 0;
  ResetLines();
}

void TRusk_Memo::SetText(const std::string& text) {
  Clear();
  if (text.empty()) return;
  Lines.clear();
  std::string_view rest(text);
  for (;;) {
    // Walk until byte 25 is reached; a double-byte character ending there stays on the line.
    size_t at = 0;
    while (at < rest.size() && at < kSetTextLine) at += uint8_t(rest[at]) >= 0x80 ? 2 : 1;
    if (at < kSetTextLine || at > rest.size()) break;
    Lines.push_back(std::string(rest.substr(0, at)) + " ");
    rest.remove_prefix(at);
  }
  if (!rest.empty()) Lines.emplace_back(rest);
  Edit(0);
  Recount();
}

void TRusk_Memo::Recount() {
  TotalLength = TotalBytes(Lines);
  LineCount = int32_t(Lines.size());
}

void TRusk_Memo::WriteBack() {
  if (ValidLine(LineIndex())) Lines[size_t(LineIndex())] = CurrentLine + "\r";
}

void TRusk_Memo::Edit(int32_t index) {
  CurrentLine = WithoutTerminator(Lines[size_t(index)]);
  LineLength = int32_t(CurrentLine.size());
}

void TRusk_Memo::ScrollBy(int32_t lines) {
  TopLine += lines;
  if (auto* form = dynamic_cast<Twb_Form*>(Parent)) form->ContentChanged();
}

void TRusk_Memo::BringRowIntoView() {
  if (const int32_t by = RowIntoView(Row, VisibleRows)) ScrollBy(by);
}

void TRusk_Memo::RowDown() {
  ++Row;
  if (Row >= VisibleRows) {
    --Row;
    ScrollBy(1);
  }
}

std::string TRusk_Memo::SplitAt(int32_t k) {
  if (k > 0 && int32_t(CurrentLine.size()) > k) {
    const int32_t cut = GbkEndsCharAt(CurrentLine, k) ? k : k - 1;
    std::string first = CurrentLine.substr(0, size_t(cut));
    CurrentLine.erase(0, size_t(cut));
    return first;
  }
  if (k <= 0) return {};
  return std::exchange(CurrentLine, std::string());
}

// The edited line has grown past CharsPerLine by the n typed bytes (the line grew by `grown`).
void TRusk_Memo::Wrap(int32_t n, int32_t grown) {
  const std::string first = SplitAt(CharsPerLine);
  const int32_t index = LineIndex();
  if (ValidLine(index)) {
    Lines[size_t(index)] = first + "\r";
    Lines.insert(Lines.begin() + index + 1, CurrentLine + "\r");
  }
  ++LineCount;
  TotalLength += grown + 1;
  if (Column + n > CharsPerLine) {
    Column = n;
    ++Row;
  } else {
    Column += n;
    CurrentLine = first;
  }
  LineLength = int32_t(CurrentLine.size());
  if (Row == VisibleRows) {
    ScrollBy(1);
    --Row;
  }
}

void TRusk_Memo::CharInput(uint16_t code) {
  const uint8_t byte = uint8_t(code & 0xFF);
  if (ReadOnly) return;
  if (!AwaitTrail && (byte == 8 || byte == 9 || byte == 13 || byte == 27)) return;
  BringRowIntoView();
  if (NumbersOnly == 1 && !IsDigit(byte)) return;
  if (!AssembleTypedChar(byte, AwaitTrail, Pending)) return;
  const int32_t n = int32_t(Pending.size());
  // A character that makes the line wrap needs one byte more, for the new terminator.
  if (InsertMode || Column == LineLength) {
    const bool wraps = LineLength + n > CharsPerLine;
    if (TotalLength + n + (wraps ? 1 : 0) > MaxTotal) return;
    CurrentLine.insert(size_t(std::clamp(Column, 0, LineLength)), Pending);
    if (WrapOn && wraps) {
      Wrap(n, n);
      return;
    }
    Column += n;
    WriteBack();
    LineLength = int32_t(CurrentLine.size());
    TotalLength += n;
    return;
  }
  const int32_t m = GbkSizeAfter(CurrentLine, Column);
  const bool wraps = LineLength + n - m > CharsPerLine;
  if (TotalLength + n - m + (wraps ? 1 : 0) > MaxTotal) return;
  CurrentLine.replace(size_t(Column), size_t(m), Pending);
  if (WrapOn && wraps) {
    Wrap(n, n - m);
    return;
  }
  Column += n;
  WriteBack();
  LineLength = int32_t(CurrentLine.size());
  TotalLength += n - m;
}

void TRusk_Memo::Backspace() {
  if (ReadOnly || (Column == 0 && LineIndex() == 0)) return;
  if (Column > 0) {
    const int32_t b = GbkSizeBefore(CurrentLine, Column);
    CurrentLine.erase(size_t(Column - b), size_t(b));
    LineLength -= b;
    Column -= b;
    TotalLength -= b;
    WriteBack();
    return;
  }
  if (Row == 0) {  // the line above comes into view first
    ScrollBy(-1);
    ++Row;
  }
  const int32_t above = LineIndex() - 1;
  if (!ValidLine(above)) return;
  std::string& line = Lines[size_t(above)];
  const int32_t length = TrimLast(line);
  if (line.empty()) {
    Lines.erase(Lines.begin() + above);  // the current line moves up and stays edited
    Column = 0;
  } else {
    CurrentLine = line.substr(0, size_t(length));
    Column = length;
  }
  --Row;
  LineLength = int32_t(CurrentLine.size());
  Recount();
}

void TRusk_Memo::Enter() {
  if (ReadOnly || TotalLength >= MaxTotal) return;
  const int32_t index = LineIndex();
  if (!ValidLine(index)) return;
  const size_t at = size_t(std::clamp(Column, 0, int32_t(CurrentLine.size())));
  const std::string after = CurrentLine.substr(at);
  Lines[size_t(index)] = CurrentLine.substr(0, at) + "\r";
  Lines.insert(Lines.begin() + index + 1, after + "\r");
  Column = 0;
  RowDown();
  ++TotalLength;
  ++LineCount;
  CurrentLine = after;
  LineLength = int32_t(CurrentLine.size());
}

void TRusk_Memo::KeyDown(uint16_t& key, TShiftState) {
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
      --Row;
      BringRowIntoView();
      Edit(LineIndex());
      Column = GbkAlignColumn(CurrentLine, Column);
      break;
    case platform::kVkDown:
      if (!ValidLine(LineIndex() + 1)) break;
      RowDown();
      Edit(LineIndex());
      Column = GbkAlignColumn(CurrentLine, Column);
      break;
    case platform::kVkDelete: {
      if (ReadOnly || Column >= LineLength || CurrentLine.empty()) break;
      const int32_t b = GbkSizeAfter(CurrentLine, Column);
      CurrentLine.erase(size_t(Column), size_t(b));
      WriteBack();
      LineLength -= b;
      TotalLength -= b;
      break;
    }
    default:
      MoveMemoCaret(key, CurrentLine, LineLength, Column, InsertMode);
      break;
  }
}

void TRusk_Memo::Paint() {
  PaintTerminatedRows(*this, Lines, TopLine, VisibleRows, TextLeft, TextTop, CharHeight);
  if (MainLoopClock - LastBlink > kMailMemoBlinkMs) {
    LastBlink = MainLoopClock;
    BlinkPhase = !BlinkPhase;
  }
  if (Row < 0 || Row >= VisibleRows) return;
  // Focused and editable, the caret blinks; otherwise it stands.
  if (Focused && !ReadOnly && !BlinkPhase) return;
  const Point origin = Origin();
  const int32_t rowHeight = CharHeight + 2;
  DrawKitPictureRect(CaretPicture, origin.x + TextLeft + Column * CharWidth,
                     origin.y + TextTop + Row * rowHeight - 1, Rect{0, 0, 1, CharHeight}, false);
}

void TRusk_Memo::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
}
