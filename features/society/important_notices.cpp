/*
 * Scrolls queued notices through a strip, counting in single-byte characters and turning them into
 * pixels only for drawing. AddMessage fixes the blanks ahead of a line when it is queued, Step
 * moves ScrollPos through the front line's blanks and text, and Layout cuts the queue into the
 * pieces Paint draws. Painting with an empty queue only queues LastNotice again; the line begins
 * to move on a later frame. Layout's pieces view the queue's strings, so Paint uses them before
 * anything changes the queue.
 */
#include "features/society/important_notices.h"

#include <array>

#include "base/now_time.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "windows/chat/control_form.h"
#include "windows/chat/note_form2.h"

namespace {

constexpr std::array<uint16_t, 5> kColours = {0xFFFF, 0xFFE0, 0x0841, 0, 0};
constexpr uint16_t kBackColour = 0xA800;

bool DoubleByteLead(char c) {
  // Meaningful only at the start of a character, since a second byte may be high as well.
  return uint8_t(c) >= 0x80;
}

}  // namespace

Tmev_ImportantMes::Tmev_ImportantMes() : Tmev_FloatForm(0) {
  SetBounds(549, 570, 270, 34);
  SetBorderWidth(8);
  Picture = FindKitPicture("GamePost");
  // (270 - 32) / 8 gives 29 characters.
  VisibleChars = (Width - 32) / kCharWidth;
  Rows = (Height - 44) / 16;
  Enabled = true;
}

std::string_view Tmev_ImportantMes::FitText(std::string_view text, int32_t n) {
  if (n <= 0) return {};
  if (text.size() <= size_t(n)) return text;
  size_t end = 0;
  while (end < text.size()) {
    const size_t next = end + (DoubleByteLead(text[end]) ? 2 : 1);
    // Two double-byte characters cut to 3 bytes leave one, 2 bytes long.
    if (next > size_t(n)) break;
    end = next;
  }
  return text.substr(0, end);
}

uint16_t Tmev_ImportantMes::TextColour(uint8_t index) {
  return index < kColours.size() ? kColours[index] : 0;
}

void Tmev_ImportantMes::AddMessage(const std::string& text, uint8_t colour) {
  int32_t total = 0;
  for (const QueuedLine& line : Queue) total += int32_t(line.text.size()) + line.Gap();
  if (Queue.empty()) {
    // Restarts the clock too, or the time spent with an empty queue would count as waiting and
    // move the line at once.
    ScrollPos = 0;
    LastStepTime = wb_NowTime;
  }
  const int32_t rest = total - ScrollPos;
  int32_t gap = kMinGap;
  // Fills the strip up to its right edge, where the new line then enters. With 10 characters still
  // to scroll the gap is 19; with 25 the 4 left over are too few and it stays 6.
  if (rest < VisibleChars && VisibleChars - rest > kMinGap - 1) gap = VisibleChars - rest;
  Queue.push_back({text, uint16_t(gap * 256 + colour)});
}

void Tmev_ImportantMes::Step(uint32_t now) {
  if (Queue.empty()) return;
  const QueuedLine& first = Queue.front();
  const int32_t length = first.Gap() + int32_t(first.text.size());
  if (ScrollPos < length) {
    // Inside the gap the strip scrolls blanks, single-byte characters.
    const bool wide =
        ScrollPos >= first.Gap() && DoubleByteLead(first.text[size_t(ScrollPos - first.Gap())]);
    // Unsigned subtraction stays right when the clock wraps past its largest value.
    const uint32_t waited = now - LastStepTime;
    if (!wide && waited > StepTime) {
      // One character at most per call, and the clock restarts at now: after a long pause the
      // strip does not jump ahead.
      ScrollPos += 1;
      LastStepTime = now;
    } else if (wide && waited > 2 * StepTime) {
      ScrollPos += 2;
      LastStepTime = now;
    }
  }
  if (ScrollPos >= length) {
    Queue.erase(Queue.begin());
    // The next line becomes the front one and is counted from the start of its own gap.
    ScrollPos = 0;
  }
}

std::vector<Tmev_ImportantMes::Piece> Tmev_ImportantMes::Layout() const {
  std::vector<Piece> pieces;
  const int32_t edge = VisibleChars * kCharWidth;
  int32_t left = VisibleChars;  // characters still free
  int32_t used = 0;             // pixels used from the left
  for (size_t i = 0; i < Queue.size(); ++i) {
    const QueuedLine& line = Queue[i];
    Piece piece{0, {}, TextColour(line.Colour())};
    if (i > 0) {
      piece.x = line.Gap() * kCharWidth + used;
      // A gap reaching past the right edge makes the count zero or negative, for which FitText
      // returns nothing.
      piece.text = FitText(line.text, left - line.Gap());
    } else if (ScrollPos < line.Gap()) {
      piece.x = (line.Gap() - ScrollPos) * kCharWidth;
      // At position 9 of a gap of 29 the text starts at x 160 with room for 9 characters.
      piece.text = FitText(line.text, left + ScrollPos - line.Gap());
    } else {
      const size_t dropped = size_t(ScrollPos - line.Gap());
      // Cut from the line's start, dropped part included, so that FitText begins on a whole
      // character. With gap 6 and position 10 it keeps up to 33 bytes, 4 are dropped and 29
      // remain.
      const std::string_view cut = FitText(line.text, left + ScrollPos - line.Gap());
      piece.text = dropped < cut.size() ? cut.substr(dropped) : std::string_view();
    }
    used = piece.x + kCharWidth * int32_t(piece.text.size());
    pieces.push_back(std::move(piece));
    if (used >= edge) break;
    // What is left counts from the pixels used, so a third line still reaches the right edge.
    left = VisibleChars - used / kCharWidth;
  }
  return pieces;
}

int32_t Tmev_ImportantMes::TextTop() const {
  const uint8_t layout = ControlForm ? ControlForm->NoteForm2State : 0;
  if (layout == 0) return NoteForm2 ? NoteForm2->Top - 22 : -1;
  return layout == 1 ? 578 : -1;
}

void Tmev_ImportantMes::Paint() {
  if (!Enabled) return;
  if (Queue.empty()) {
    AddMessage(LastNotice, 0);
    return;
  }
  // Stepped before the place is tested, so notices go on scrolling while the strip draws nothing.
  Step(wb_NowTime);
  const int32_t top = TextTop();
  if (top < 0) return;
  for (const Piece& piece : Layout()) {
    if (piece.text.empty()) continue;
    DrawKitText(0, Left + 10 + piece.x, top, 0, piece.text, LineHeight, Width, kBackColour,
                piece.colour, 0);
  }
}

void Tmev_ImportantMes::Draw(Twb_MenuHandler& handler) {
  // Hidden on a war map or behind a hosted game, it leaves the mouse to what lies under it.
  if (!Visible) return;
  Paint();
  if (Enabled && MouseInside(handler)) handler.ClaimMouseOver(this);
}

void ShowImportantNotices() {
  ShowWindow(&RegisteredForm(ImportantMes), true);
}

void FreeImportantNotices() {
  if (!ImportantMes) return;
  if (MenuHandler) {
    // A queued showing or hiding is cancelled before Free, or it would be left with a pointer to
    // the freed strip.
    MenuHandler->CancelShow(ImportantMes.get());
    MenuHandler->CancelHide(ImportantMes.get());
    MenuHandler->RemoveForm(ImportantMes.get());
  }
  ImportantMes.Free();
}

void QueueImportantNotice(bool shown) {
  if (!MenuHandler || !ImportantMes) return;
  if (shown) {
    MenuHandler->ShowLater(ImportantMes.get());
  } else {
    MenuHandler->HideLater(ImportantMes.get());
  }
}
