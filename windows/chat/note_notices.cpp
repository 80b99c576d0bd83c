// The notice strip: notices scroll through one line at the top of the message window, one
// character a step, faster the longer the queue grows.
#include <algorithm>

#include "base/now_time.h"
#include "ui/kit_draw.h"
#include "ui/ports/shell_port.h"
#include "windows/chat/note_form.h"

namespace {

constexpr int32_t kMinimumGap = 6;
constexpr int32_t kNoticeTop = 10;

struct NoticeColours {
  uint16_t text, back;
};
constexpr NoticeColours kNoticeColourRows[Twb_NoteForm::kNoticeColours] = {
    {0xFFFF, 0xC08B}, {0xFFE0, 0x0000}, {0x0841, 0xF800}, {0x0000, 0x07FF}, {0x0000, 0x0000}};

// Tells a character's size only at its first byte, since a second byte may lie above 0x7F as well.
bool IsLead(char c) {
  return uint8_t(c) > 0x7F;
}

// The tag holds the gap in its high byte and the colour index in its low one, so a gap must stay
// below 256 columns.
int32_t GapOf(uint16_t tag) {
  return tag >> 8;
}

// Milliseconds per single-byte character for the number of notices still queued.
uint8_t StepTimeFor(size_t queued) {
  if (queued < 5) return 100;
  if (queued < 10) return 50;
  if (queued < 15) return 20;
  if (queued <= 20) return 10;
  return 0;
}

}  // namespace

std::string CutToColumns(const std::string& text, int32_t n) {
  if (n <= 0) return {};
  size_t end = 0;
  while (end < text.size()) {
    // A double-byte character that would pass column n is dropped whole: with n = 3, two of them
    // yield 2 bytes. A lead byte that ends the text still counts as 2, hence the min below.
    const size_t size = IsLead(text[end]) ? 2 : 1;
    if (end + size > size_t(n)) break;
    end += size;
  }
  return text.substr(0, std::min(end, text.size()));
}

void Twb_NoteForm::AddNotice(const std::string& text, int32_t colour) {
  if (NoticeQueue.empty()) {
    ScrollPosition = 0;
    StepStart = wb_NowTime;
  }
  int64_t total = 0;
  for (const NoticeEntry& entry : NoticeQueue)
    total += int64_t(entry.text.size()) + GapOf(entry.tag);
  const int64_t remaining = total - ScrollPosition;
  // The gap lets the notice enter at the strip's right end: with 40 columns and 30 still to pass
  // it is 10, with 38 it stays at the minimum of 6.
  int32_t gap = kMinimumGap;
  if (remaining < Columns) gap = std::max<int32_t>(kMinimumGap, Columns - int32_t(remaining));
  const int32_t shade = colour >= 0 && colour < kNoticeColours ? colour : 0;
  NoticeQueue.push_back({text, uint16_t(gap << 8 | shade)});
}

void Twb_NoteForm::TickNotices() {
  if (NoticeQueue.empty()) return;
  const NoticeEntry& first = NoticeQueue.front();
  const int32_t gap = GapOf(first.tag);
  const int32_t length = gap + int32_t(first.text.size());
  // The column at the left edge decides the step: a gap blank or a single byte moves 1, a lead
  // byte moves 2 after twice the time, so the step lands on a character's start.
  const uint8_t byte =
      ScrollPosition < gap ? ' ' : uint8_t(first.text[size_t(ScrollPosition - gap)]);
  const uint32_t elapsed = wb_NowTime - StepStart;
  if (elapsed > StepTime && byte <= 0x7F) {
    ++ScrollPosition;
    StepStart = wb_NowTime;
  } else if (elapsed > 2u * StepTime && byte > 0x7F) {
    ScrollPosition += 2;
    StepStart = wb_NowTime;
  }
  if (ScrollPosition >= length) {
    NoticeQueue.pop_front();
    ScrollPosition = 0;
    StepTime = StepTimeFor(NoticeQueue.size());
  }
  // Notices that are not shown still scroll and leave the queue; just the drawing is skipped.
  if (!Reach<ShellPort>().ShowSystemMessages()) return;
  for (const NoticePiece& piece : NoticePieces()) {
    const NoticeColours& colours = kNoticeColourRows[piece.colour];
    DrawKitText(0, Left + kTextLeft + piece.offset, Top + kNoticeTop, 1, piece.text, CharHeight,
                Width, colours.back, colours.text, 0);
  }
}

std::vector<Twb_NoteForm::NoticePiece> Twb_NoteForm::NoticePieces() const {
  std::vector<NoticePiece> pieces;
  const int32_t stripEnd = Columns * CharWidth;
  int32_t u = 0;
  for (size_t i = 0; i < NoticeQueue.size() && u < stripEnd; ++i) {
    const NoticeEntry& entry = NoticeQueue[i];
    const int32_t gap = GapOf(entry.tag);
    std::string text = entry.text;
    if (i > 0) {
      u += gap * CharWidth;
    } else if (ScrollPosition < gap) {
      // With CharWidth 8, a gap of 40 and position 10 give pixel 240. Once the gap is used up, the
      // bytes already passed are cut off instead.
      u = (gap - ScrollPosition) * CharWidth;
    } else {
      text.erase(0, size_t(ScrollPosition - gap));
    }
    if (u >= stripEnd) break;
    pieces.push_back(
        {u, CutToColumns(text, (stripEnd - u) / CharWidth), uint8_t(entry.tag & 0xFF)});
    u += int32_t(text.size()) * CharWidth;
  }
  return pieces;
}
