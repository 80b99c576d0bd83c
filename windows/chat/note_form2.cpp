/*
 * Shows a message window at the lower right of the screen: a strip of notices running leftwards
 * above a scrollable log of wrapped, coloured lines. AddNotice queues text for the strip and
 * AddLogLine cuts text into log lines; Draw calls Paint, which moves and draws the strip and then
 * the rows from TopLine on. Log, scroll buttons and thumb share TopLine, LineCount and
 * VisibleRows, with UpdateThumb turning the view into a thumb position and ThumbReleased doing the
 * reverse. A drag of the top edge changes the height while the bottom stays put, so the row count
 * and the thumb's range have to be worked out anew.
 */
#include "windows/chat/note_form2.h"

#include <algorithm>
#include <cstdio>

#include "base/file_log.h"
#include "base/now_time.h"
#include "ui/gbk_line.h"
#include "ui/kit_draw.h"
#include "ui/wb_button.h"
#include "ui/wb_cursor.h"
#include "ui/wb_scroll.h"
#include "ui/widget_stream.h"

namespace {

// Left edge and width add up to 800, start top and height to 600, which is kScreenBottom.
constexpr int32_t kLeftEdge = 548, kStartTop = 492, kWindowWidth = 252, kStartHeight = 108;
constexpr int32_t kScreenBottom = 600;
constexpr int32_t kLinesTop = 32;
constexpr int32_t kThumbMin = 36;
constexpr int32_t kEdgeBand = 10;
constexpr int32_t kWrapIndent = 4;  // the notice channels wrap this many columns earlier
constexpr int32_t kLeastGap = 6;    // columns between two queued notices
constexpr int32_t kTrackX = 779;    // the scroll track and the clear button's letter
constexpr int32_t kVerticalResizeKind = -7;
constexpr uint16_t kClearLetterColour = 21130;
constexpr const char* kContinuation = "    ";

struct LineColours {
  // The two differ only for channels 10, 11, 12, 14 and 16.
  uint16_t normal, underMouse;
};
// Channels 0 to 16.
constexpr LineColours kChatColours[] = {
    {2027, 2027},   {2046, 2046},   {65504, 65504}, {2002, 2002},   {40928, 40928}, {65028, 65028},
    {61471, 61471}, {2016, 2016},   {63510, 63510}, {63488, 63488}, {65504, 63488}, {2016, 31},
    {2047, 63488},  {65504, 65504}, {65504, 31},    {65535, 65535}, {2046, 31},
};
// DrawLines gives this channel its own fixed colours in place of its table entry.
constexpr uint8_t kHighlightedChannel = 14;

struct AnnouncementColours {
  uint16_t text, back;
  uint8_t style;
};
// Channels 21 to 28.
constexpr uint8_t kFirstNoticeChannel = 21, kLastNoticeChannel = 28;
constexpr AnnouncementColours kNoticeChannelColours[] = {
    {2016, 31, 1}, {65504, 0, 0}, {65535, 0, 0}, {63488, 0, 0},
    {1048, 0, 0},  {2016, 0, 0},  {64512, 0, 0}, {34815, 0, 0},
};
// The strip, by colour index.
constexpr AnnouncementColours kStripColourTable[Twb_NoteForm2::kStripColours] = {
    {65535, 0, 0}, {65504, 63488, 0}, {2113, 2047, 0}, {0, 0, 0}, {0, 0, 0}};

bool IsAnnouncementChannel(uint8_t channel) {
  return channel >= kFirstNoticeChannel && channel <= kLastNoticeChannel;
}

// The longest prefix of at most n bytes that ends on a whole character.
std::string CutToBytes(const std::string& text, int32_t n) {
  return text.substr(0, size_t(GbkAlignColumn(text, n)));
}

// The strip's step time for the notices left in the queue.
uint8_t StepForQueue(size_t left) {
  // The fuller the queue, the faster the strip: 3 notices left give 100, 12 give 20, and more than
  // 20 give 0, a step at each tick on which the clock has moved.
  if (left < 5) return 100;
  if (left < 10) return 50;
  if (left < 15) return 20;
  if (left <= 20) return 10;
  return 0;
}

}  // namespace

Twb_NoteForm2::Twb_NoteForm2() {
  SetBounds(kLeftEdge, kStartTop, kWindowWidth, kStartHeight);
  SetBorderWidth(8);
  TrackPicture = FindKitPicture("scr004");
  Picture = FindKitPicture("yu005");
  // Sets the cell size that RecountRows divides by, so it comes first. Cells of 8 by 15 give 220 /
  // 8 = 27 columns and 64 / 16 = 4 rows at the starting size.
  SetFontMode(0);
  RecountRows();
  TextColor = 31;

  ClearButton = new Twb_Button(this);
  ClearButton->SetBounds(230, 6, 12, 12);
  ClearButton->Picture = FindKitPicture("scr009");
  ClearButton->OnClick = [this] { ClearClicked(); };
  UpButton = new Twb_Button(this);
  UpButton->SetBounds(230, 20, 12, 12);
  UpButton->Picture = FindKitPicture("scr007");
  UpButton->OnClick = [this] { ScrollUp(); };
  DownButton = new Twb_Button(this);
  DownButton->SetBounds(230, Height - 32, 12, 12);
  DownButton->Picture = FindKitPicture("scr008");
  DownButton->OnClick = [this] { ScrollDown(); };
  Thumb = new Twb_ScrollButton(this);
  Thumb->SetBounds(230, kThumbMin, 10, 10);
  Thumb->Picture = FindKitPicture("scr005");
  Thumb->Orientation = 1;
  Thumb->SetMin(kThumbMin);
  Thumb->SetMax(Height - 46);
  // The view follows when the thumb is let go, not while it is being dragged.
  Thumb->OnRelease = [this] { ThumbReleased(); };
}

// Sets the cell size alone; Columns and VisibleRows are stale until RecountRows runs. A mode above
// 2 changes nothing.
void Twb_NoteForm2::SetFontMode(uint8_t mode) {
  static constexpr int32_t kCells[3][2] = {{8, 15}, {10, 19}, {12, 24}};
  if (mode > 2) return;
  FontMode = mode;
  CharWidth = kCells[mode][0];
  RowHeight = kCells[mode][1];
}

void Twb_NoteForm2::RecountRows() {
  Columns = (Width - 32) / CharWidth;
  VisibleRows = (Height - 44) / (RowHeight + 1);
}

// ---- The log ----

int32_t Twb_NoteForm2::WrapLength(const std::string& text, int32_t n) {
  // 0 means that the text fits, which AddLogLine takes as the sign to append the rest whole.
  if (int32_t(text.size()) <= n) return 0;
  return GbkAlignColumn(text, n);
}

void Twb_NoteForm2::AppendLine(const std::string& text, uint8_t channel, int32_t speaker) {
  // LineCount has to match the size of Lines. In a full log one line goes and one comes, so the
  // count stays as it is.
  if (int32_t(Lines.size()) >= Capacity) {
    Lines.pop_front();  // the view keeps its TopLine
  } else {
    ++LineCount;
  }
  Lines.push_back({text, channel, speaker});
}

void Twb_NoteForm2::AddLogLine(const std::string& text, uint8_t channel, int32_t speaker) {
  // Such a line is reported but still added under its own channel number; DrawLines picks the
  // substitute colours.
  if (channel >= std::size(kChatColours) && !IsAnnouncementChannel(channel)) {
    char line[80];
    std::snprintf(line, sizeof line, "Twb_NoteForm2.AddLogLine: channel %d draws as 0",
                  int(channel));
    WriteErrorLog(line);
  }
  // Taken before any piece is appended, for the scroll test at the end.
  const int32_t countBefore = LineCount;
  if (channel == 9) speaker = -1;
  // With 27 columns, channels above 9 are cut at 23 bytes and the others at 27.
  const int32_t wrapAt = channel > 9 ? Columns - kWrapIndent : Columns;
  std::string rest = text;
  // Empty text adds no line. A 60-byte single-byte text at 27 columns becomes lines of 27, 27 and
  // 14 bytes, the later two starting with the four-space indent. As each round puts four bytes
  // back, a cut has to exceed four bytes for the rest to shrink.
  while (!rest.empty()) {
    const int32_t cut = WrapLength(rest, wrapAt);
    // A width too small for one character would cut nothing; the piece is then taken whole.
    if (cut <= 0) {
      AppendLine(rest, channel, speaker);
      break;
    }
    AppendLine(rest.substr(0, size_t(cut)), channel, speaker);
    rest = kContinuation + rest.substr(size_t(cut));
    // Only the first piece carries the speaker.
    speaker = -1;
  }
  // The view follows new text only if the log's end was in sight before. With 10 lines and 4 rows,
  // a TopLine of 6 follows, while 5 stays where the player scrolled to.
  if (TopLine + VisibleRows >= countBefore) ScrollToEnd();
}

void Twb_NoteForm2::ClearLog() {
  // Goes to 0 together with Lines, because DrawLines bounds its index into Lines by LineCount.
  LineCount = 0;
  Lines.clear();
  TopLine = 0;
  if (Thumb) Thumb->Top = Thumb->MinPos;
}

// ---- The strip ----

void Twb_NoteForm2::AddNotice(const std::string& text, int32_t colour) {
  // The colour later indexes the strip's colour table, so a value outside it is replaced here,
  // before it is stored.
  if (colour < 0 || colour >= kStripColours) {
    char line[64];
    std::snprintf(line, sizeof line, "Twb_NoteForm2.AddNotice: colour %d runs as 0", int(colour));
    WriteErrorLog(line);
    colour = 0;
  }
  // Position and clock may be left over from an earlier notice, so a strip that was empty starts
  // from zero.
  if (Notices.empty()) {
    NoticePos = 0;
    NoticeSince = wb_NowTime;
  }
  // The columns that still have to pass before the queue has run out, counting each notice's gap
  // and text.
  int32_t remaining = -NoticePos;
  for (const Notice& n : Notices) remaining += int32_t(n.text.size()) + n.Indent();
  // Places the new notice just beyond the right edge or, behind a longer queue, at the least gap.
  // With 27 columns, an empty queue gives an indent of 27, 20 remaining columns give 7, and 25 or
  // more give 6.
  const int32_t indent = std::max(remaining < Columns ? Columns - remaining : kLeastGap, kLeastGap);
  // The indent goes in the high byte and the colour in the low one: 27 and colour 1 make 6913. The
  // indent has to stay below 256 to fit.
  Notices.push_back({text, uint16_t(indent * 256 + colour)});
}

std::vector<Twb_NoteForm2::StripPiece> Twb_NoteForm2::StripPieces() const {
  std::vector<StripPiece> pieces;
  if (Notices.empty()) return pieces;
  const Notice& first = Notices.front();
  const int32_t indent = first.Indent();
  // Cuts the first text at the strip's right edge. With 27 columns, an indent of 27 and NoticePos
  // 10, at most 10 bytes show, starting at column 17.
  const std::string shown = CutToBytes(first.text, NoticePos + Columns - indent);
  int32_t column = 0;  // where the last piece ended
  if (NoticePos < indent) {
    column = indent - NoticePos;
    if (!shown.empty()) pieces.push_back({column * CharWidth, shown, first.Colour()});
    column += int32_t(shown.size());
  } else {
    // The gap has passed, so the text now loses its leading bytes: NoticePos 30 with an indent of
    // 27 drops 3. The min keeps substr from throwing when the position lies past the end of the
    // cut text.
    const std::string rest = shown.substr(std::min(shown.size(), size_t(NoticePos - indent)));
    pieces.push_back({0, rest, first.Colour()});
    column = int32_t(rest.size());
  }
  // Each later notice starts its own gap after the end of the one before, until the strip's
  // columns are used up.
  for (size_t i = 1; i < Notices.size() && column < Columns; ++i) {
    const Notice& next = Notices[i];
    column += next.Indent();
    if (column >= Columns) break;
    const std::string cut = CutToBytes(next.text, Columns - column);
    if (!cut.empty()) pieces.push_back({column * CharWidth, cut, next.Colour()});
    column += int32_t(cut.size());
  }
  return pieces;
}

void Twb_NoteForm2::TickNotices() {
  // While the strip is switched off its queue stands still and nothing is dropped.
  if (!ShowNotices || Notices.empty()) return;
  const Notice& first = Notices.front();
  // With the gap spelled out as spaces, NoticePos can run through gap and text as one count.
  const std::string display = std::string(size_t(first.Indent()), ' ') + first.text;
  const uint32_t waited = wb_NowTime - NoticeSince;
  // A byte of 0x80 or more begins a two-byte character. Both bytes pass in one step, so the strip
  // never starts on half a character, and the step takes twice the time to keep the speed even.
  const bool doubleByte =
      NoticePos < int32_t(display.size()) && uint8_t(display[size_t(NoticePos)]) >= 0x80;
  if (!doubleByte && waited > NoticeStep) {
    ++NoticePos;
    NoticeSince = wb_NowTime;
  } else if (doubleByte && waited > 2u * NoticeStep) {
    NoticePos += 2;
    NoticeSince = wb_NowTime;
  }
  // Once gap and text have both passed, the next notice takes over with its own gap from position
  // 0. The speed is worked out here alone, so notices added in between change it only when one
  // leaves.
  if (NoticePos >= int32_t(display.size())) {
    Notices.pop_front();
    NoticePos = 0;
    NoticeStep = StepForQueue(Notices.size());
  }
  for (const StripPiece& piece : StripPieces()) {
    const AnnouncementColours& c = kStripColourTable[piece.colour];
    DrawKitText(0, Left + TextLeft + piece.offset, Top + NoticeTop, 1, piece.text, RowHeight, Width,
                c.back, c.text, 0);
  }
}

// ---- Geometry, drawing and scrolling ----

int32_t Twb_NoteForm2::RowTop(int32_t row) const {
  // Relative to the window's top: with 16 pixels a row, row 2 is at 64. A row that is not visible
  // gives -1.
  return row >= 0 && row < VisibleRows ? row * (RowHeight + 1) + kLinesTop : -1;
}

int32_t Twb_NoteForm2::RowUnderMouse() const {
  const int32_t dx = MouseX - (Left + TextLeft), dy = MouseY - (Top + kLinesTop);
  if (dx >= 0 && dx < CharWidth * Columns && dy >= 0 && dy < (RowHeight + 1) * VisibleRows) {
    return dy / (RowHeight + 1);
  }
  return -1;
}

void Twb_NoteForm2::DrawLines() {
  if (!ShowLines) return;
  // Negative when TopLine lies past the last line; the loop then draws nothing.
  const int32_t rows = std::min(LineCount - TopLine, VisibleRows);
  // Rows are highlighted only while the strip is switched on as well.
  const int32_t underMouse = ShowNotices ? RowUnderMouse() : -1;
  for (int32_t r = 0; r < rows; ++r) {
    const LogLine& line = Lines[size_t(TopLine + r)];
    const int32_t x = Left + TextLeft, y = Top + kLinesTop + r * (RowHeight + 1);
    const auto draw = [&](uint8_t transparent, uint16_t back, uint16_t text, uint8_t style) {
      DrawKitText(0, x, y, transparent, line.text, RowHeight + 1, Width, back, text, style);
    };
    // Announcement rows look the same under the mouse, so they skip the highlight below.
    if (IsAnnouncementChannel(line.channel)) {
      const AnnouncementColours& c = kNoticeChannelColours[line.channel - kFirstNoticeChannel];
      draw(0, c.back, c.text, c.style);
      continue;
    }
    // A channel outside both tables is drawn as channel 0.
    const uint8_t channel = line.channel < std::size(kChatColours) ? line.channel : 0;
    const LineColours& c = kChatColours[channel];
    if (r == underMouse) {
      if (channel == kHighlightedChannel) {
        draw(0, 65504, 31, 0);
      } else {
        draw(0, BackColor, c.underMouse, 0);
      }
    } else if (channel == kHighlightedChannel) {
      draw(0, 31, 65504, 1);
    } else {
      draw(1, 0, c.normal, 0);
    }
  }
}

void Twb_NoteForm2::ScrollUp() {
  if (TopLine < 1) return;
  --TopLine;
  UpdateThumb();
}

void Twb_NoteForm2::ScrollDown() {
  // Stops with the last line in the bottom row: 10 lines in 4 rows let TopLine reach 6.
  if (TopLine >= LineCount - VisibleRows) return;
  ++TopLine;
  UpdateThumb();
}

void Twb_NoteForm2::ScrollToEnd() {
  TopLine = std::max(0, LineCount - VisibleRows);
  UpdateThumb();
}

void Twb_NoteForm2::UpdateThumb() {
  if (!Thumb) return;
  const int32_t min = Thumb->MinPos, max = Thumb->MaxPos;
  // The thumb covers max - min while TopLine covers LineCount - VisibleRows; the test keeps that
  // second span above zero.
  if (VisibleRows < LineCount) {
    Thumb->Top = min + ScaleSpan(TopLine, max - min, LineCount - VisibleRows);
  } else {
    Thumb->Top = min;
    // All lines fit, so the view returns to the first one. This matters when the window has grown
    // while scrolled down.
    TopLine = 0;
  }
  if (Thumb->Top > max) Thumb->Top = max;
}

// The reverse of UpdateThumb: the thumb's share of its travel becomes TopLine. A log that fits
// gives 0.
void Twb_NoteForm2::ThumbReleased() {
  const int32_t min = Thumb->MinPos, max = Thumb->MaxPos;
  TopLine =
      VisibleRows < LineCount ? ScaleSpan(Thumb->Top - min, LineCount - VisibleRows, max - min) : 0;
}

void Twb_NoteForm2::ClearClicked() {
  ClearLog();
  AddNotice("荧幕对话清除", 0);
}

void Twb_NoteForm2::MoveTopTo(int32_t y) {
  // A y out of range is ignored, not clamped, so the edge stays at the last accepted place.
  if (y < kLowestTop || y > kHighestTop) return;
  Top = y;
  // The bottom edge stays at 600, so Height follows from Top, and the rows, the down button and
  // the thumb's range follow from Height. UpdateThumb reads the new row count and range and so
  // comes after them; OnTopMoved fires once all of it is in place.
  Height = kScreenBottom - y;
  RecountRows();
  DownButton->Top = Height - 32;
  Thumb->SetMax(Height - 46);
  UpdateThumb();
  FireEvent(OnTopMoved);
}

// ---- The window ----

bool Twb_NoteForm2::InEdgeBand(int32_t x, int32_t y, int32_t edge) const {
  // Both ends of the band count, so it is 11 pixels high: an edge at 492 takes 492 to 502.
  return x >= Left && x < Left + Width && y >= edge && y <= edge + kEdgeBand;
}

int32_t Twb_NoteForm2::GetKind() {
  if (InEdgeBand(MouseX, MouseY, Top) || InEdgeBand(MouseX, MouseY, Top + Height - kEdgeBand)) {
    return kVerticalResizeKind;
  }
  return Twb_Form::GetKind();
}

void Twb_NoteForm2::MouseDown(TShiftState, int32_t x, int32_t y) {
  // A resize starts at the top edge alone, as MoveTopTo keeps the bottom edge fixed.
  if (InEdgeBand(x, y, Top)) Resizing = true;
}

void Twb_NoteForm2::MouseDrag(TShiftState, int32_t, int32_t y) {
  if (Resizing) MoveTopTo(y);
}

void Twb_NoteForm2::MouseUp(TShiftState, int32_t, int32_t) {
  // A release that ends no resize leaves the cursor as it is.
  if (!Resizing) return;
  if (Cursor) Cursor->SetCarrying(false);
  Resizing = false;
}

void Twb_NoteForm2::Paint() {
  if (ShowNotices) {
    // The picture keeps its starting place on the screen, while its first 98 rows are drawn again
    // at the present top edge.
    DrawKitPicture(Picture, Left, kStartTop, true);
    DrawKitPictureRect(Picture, Left, Top, Rect{0, 0, Width, 98}, true);
  }
  // The track is Height - 80 long and ends where the 8-row end piece is drawn: at height 108 it
  // covers Top + 44 to Top + 71, and the end piece begins at Top + 72.
  DrawKitPictureRect(TrackPicture, kTrackX, Top + 44, Rect{0, 0, 10, Height - 80}, true);
  DrawKitPictureRect(TrackPicture, kTrackX, Top + Height - 36, Rect{0, 288, 10, 296}, true);
  if (ShowNotices) TickNotices();
  DrawLines();
}

void Twb_NoteForm2::Draw(Twb_MenuHandler& handler) {
  // A hidden window skips Paint too, so its strip does not move on.
  if (!Visible) return;
  Paint();
  if (ShowNotices && MouseInside(handler)) handler.ClaimMouseOver(this);
  for (int32_t i = Children.Count() - 1; i >= 0; --i) Children.Get(i)->Draw(handler);
  // Comes after the children, to lie over the clear button.
  DrawKitText(0, kTrackX, Top + 11, 1, "c", 16, 16, 0, kClearLetterColour, 0);
}

void Twb_NoteForm2::SaveToStream(std::string& stream) const {
  WriteI32(stream, Height);
}

void Twb_NoteForm2::LoadFromStream(WidgetReader& stream) {
  const int32_t height = stream.I32();
  // Heights are 600 less the top, so the limits change places: the highest top value gives the
  // least height. The value has already been read, so a rejected one does not shift what follows
  // in the stream.
  if (height < kScreenBottom - kHighestTop || height > kScreenBottom - kLowestTop) {
    char line[80];
    std::snprintf(line, sizeof line, "Twb_NoteForm2.LoadFromStream: height %d left out",
                  int(height));
    WriteErrorLog(line);
    return;
  }
  Height = height;
  RecountRows();
}
