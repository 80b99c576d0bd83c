#include "ui/general_memo.h"

#include <algorithm>

#include "platform/keys.h"
#include "ui/gbk_line.h"
#include "ui/kit_clock.h"
#include "ui/kit_draw.h"
#include "ui/memo_lines.h"

namespace {

constexpr uint32_t kMemoBlinkMs = 250;

}  // namespace

Tvwo_GeneralMemo::Tvwo_GeneralMemo(Twb_GrBasic* parent) : Twb_GrBasic(parent) {
  Enabled = true;
  FontColor = 0xFFFF;
  BackColor = 0;
  CaretPicture = FindKitPicture("crt002");
}

void Tvwo_GeneralMemo::SetFontSize(uint8_t kind) {
  FontKind = kind;
  MemoFontCell(kind, CharWidth, LineHeight);
}

Twb_GrBasic& Tvwo_GeneralMemo::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  Twb_GrBasic::SetBounds(left, top, width, height);
  Reset();
  CharsPerLine = (Width - 8) / CharWidth;
  VisibleRows = (Height - 8) / (LineHeight + 2);
  BoundsSet = true;
  return *this;
}

void Tvwo_GeneralMemo::Reset() {
  FirstLine = 0;
  TextLeft = Left + 4;
  TextTop = Top + 8;
  CaretColumn = CaretRow = 0;
  Lines.assign(1, "\r");
  TotalLength = 1;
  LineCount = 1;
}

void Tvwo_GeneralMemo::Clear() {
  Line.clear();
  LineLength = 0;
  Reset();
}

void Tvwo_GeneralMemo::Recount() {
  TotalLength = TotalBytes(Lines);
  LineCount = int32_t(Lines.size());
}

void Tvwo_GeneralMemo::SetText(const std::string& text) {
  Clear();
  if (text.empty()) return;
  Lines.clear();
  const size_t longest = size_t(std::max(CharsPerLine + 1, 1));
  std::string_view rest(text);
  size_t end;
  while ((end = rest.find('\r')) != std::string_view::npos) {
    const size_t take = std::min(end + 1, longest);
    Lines.emplace_back(rest.substr(0, take));
    rest.remove_prefix(take);
  }
  if (!rest.empty()) Lines.emplace_back(rest);
  TakeLine();
  Recount();
}

void Tvwo_GeneralMemo::TakeLine() {
  Line = WithoutTerminator(Lines[size_t(LineIndex())]);
  LineLength = int32_t(Line.size());
}

void Tvwo_GeneralMemo::WriteBack() {
  if (!ValidLine(LineIndex())) return;
  std::string& line = ListLine();
  const char end = line.empty() ? '\r' : line.back();
  line = Line + end;
}

void Tvwo_GeneralMemo::ScrollBy(int32_t lines) {
  FirstLine += lines;
  if (auto* form = dynamic_cast<Twb_Form*>(Parent)) form->ContentChanged();
}

void Tvwo_GeneralMemo::KeepCaretVisible() {
  if (const int32_t by = RowIntoView(CaretRow, VisibleRows)) ScrollBy(by);
}

void Tvwo_GeneralMemo::Backspace() {
  if (ReadOnly || (CaretColumn == 0 && LineIndex() == 0) || !ValidLine(LineIndex())) return;
  if (CaretColumn > 0) {
    const int32_t size = GbkSizeBefore(Line, CaretColumn);
    Line.erase(size_t(CaretColumn - size), size_t(size));
    CaretColumn -= size;
    WriteBack();
    LineLength = int32_t(Line.size());
    Recount();
    return;
  }
  if (CaretRow == 0) {  // the line above the view comes into it
    ScrollBy(-1);
    ++CaretRow;
  }
  const int32_t above = LineIndex() - 1;
  std::string& line = Lines[size_t(above)];
  const int32_t length = TrimLast(line);
  if (line.empty()) {
    Lines.erase(Lines.begin() + above);  // the caret stays at the start of its line
  } else {
    Line = line.substr(0, size_t(length));
    CaretColumn = length;
  }
  --CaretRow;
  LineLength = int32_t(Line.size());
  Recount();
}

void Tvwo_GeneralMemo::Enter() {
  if (ReadOnly || TotalLength >= MaxLength || !ValidLine(LineIndex())) return;
  const size_t at = size_t(std::clamp(CaretColumn, 0, LineLength));
  const std::string after = Line.substr(at);
  const int32_t index = LineIndex();
  Lines[size_t(index)] = Line.substr(0, at) + "\r";
  Lines.insert(Lines.begin() + index + 1, after + "\r");
  CaretColumn = 0;
  if (CaretRow + 1 >= VisibleRows) {
    ScrollBy(1);
  } else {
    ++CaretRow;
  }
  Line = after;
  LineLength = int32_t(Line.size());
  Recount();
}

void Tvwo_GeneralMemo::KeyDown(uint16_t& key, TShiftState) {
  KeepCaretVisible();
  switch (key) {
    case platform::kVkBack:
      Backspace();
      break;
    case platform::kVkReturn:
      Enter();
      break;
    case platform::kVkUp:
      if (LineIndex() <= 0 || !ValidLine(LineIndex() - 1)) break;
      if (--CaretRow < 0) {
        CaretRow = 0;
        ScrollBy(-1);
      }
      TakeLine();
      CaretColumn = GbkAlignColumn(Line, CaretColumn);
      break;
    case platform::kVkDown:
      if (!ValidLine(LineIndex() + 1)) break;
      if (CaretRow + 1 >= VisibleRows) {
        ScrollBy(1);
      } else {
        ++CaretRow;
      }
      TakeLine();
      CaretColumn = GbkAlignColumn(Line, CaretColumn);
      break;
    case platform::kVkDelete: {
      if (ReadOnly || CaretColumn >= LineLength || Line.empty()) break;
      const int32_t size = GbkSizeAfter(Line, CaretColumn);
      Line.erase(size_t(CaretColumn), size_t(size));
      WriteBack();
      LineLength = int32_t(Line.size());
      TotalLength -= size;
      break;
    }
    default:
      MoveMemoCaret(key, Line, LineLength, CaretColumn, InsertMode);
      break;
  }
}

void Tvwo_GeneralMemo::CharInput(uint16_t code) {
  const uint8_t byte = uint8_t(code & 0xFF);
  if (ReadOnly) return;
  if (!LeadPending && (byte == 8 || byte == 9 || byte == 13 || byte == 27)) return;
  KeepCaretVisible();
  if (NumbersOnly == 1 && (byte < '0' || byte > '9')) return;
  if (!AssembleTypedChar(byte, LeadPending, Pending)) return;
  if (!ValidLine(LineIndex())) return;
  const int32_t n = int32_t(Pending.size());
  const int32_t g = InsertMode || CaretColumn >= LineLength ? 0 : GbkSizeAfter(Line, CaretColumn);
  const int32_t before = LineLength;
  const bool wraps = before + n - g > CharsPerLine;
  if (TotalLength + n - g + (wraps ? 1 : 0) > MaxLength) return;
  Line.replace(size_t(std::clamp(CaretColumn, 0, LineLength)), size_t(g), Pending);
  if (!BoundsSet || !wraps) {
    CaretColumn += n;
    WriteBack();
    LineLength = int32_t(Line.size());
    TotalLength += n - g;
    return;
  }
  // The cut falls after CharsPerLine bytes only where that keeps a character whole.
  const int32_t cut = std::clamp(
      before >= CharsPerLine && GbkEndsCharAt(Line, CharsPerLine) ? CharsPerLine : CharsPerLine - 1,
      0, int32_t(Line.size()));
  const std::string head = Line.substr(0, size_t(cut));
  const std::string rest = Line.substr(size_t(cut));
  const int32_t index = LineIndex();
  const char end = ListLine().empty() ? '\r' : ListLine().back();
  Lines[size_t(index)] = head + end;
  Lines.insert(Lines.begin() + index + 1, rest + "\r");
  ++LineCount;
  TotalLength += n - g + 1;
  if (CaretColumn + n > CharsPerLine) {
    CaretColumn = n;
    ++CaretRow;
    Line = rest;
  } else {
    CaretColumn += n;
    Line = head;
  }
  LineLength = int32_t(Line.size());
  if (CaretRow == VisibleRows) {
    ScrollBy(1);
    --CaretRow;
  }
}

void Tvwo_GeneralMemo::Paint() {
  PaintTerminatedRows(*this, Lines, FirstLine, VisibleRows, TextLeft, TextTop, LineHeight);
  if (MainLoopClock - BlinkTime > kMemoBlinkMs) {
    BlinkTime = MainLoopClock;
    CaretOn = !CaretOn;
  }
  if (CaretRow < 0 || CaretRow >= VisibleRows) return;
  if (Focused && !ReadOnly && !CaretOn) return;
  const Point origin = Origin();
  const int32_t rowHeight = LineHeight + 2;
  DrawKitPictureRect(CaretPicture, origin.x + TextLeft + CaretColumn * CharWidth,
                     origin.y + TextTop + CaretRow * rowHeight - 1, Rect{0, 0, 1, LineHeight},
                     false);
}

void Tvwo_GeneralMemo::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
}
