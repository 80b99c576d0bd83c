/*
 * Hit-tests, updates and draws the small battle widgets. Event methods read the pointer or key
 * from the shared BattleHandle and change flags, rows or text, which the Draw methods then turn
 * into pictures. Draw also advances the timed states, such as the end of a button's pressed look
 * and the caret's blinking, so these move on only while the widget is drawn.
 */
#include "battle/stage/battle_widgets.h"

#include <algorithm>

#include "base/stopwatch.h"
#include "battle/stage/battle_input.h"
#include "ui/kit_draw.h"

namespace {

constexpr int64_t kPressShowMs = 100;
constexpr int64_t kCaretOnMs = 200;
constexpr int64_t kBlinkMs = 400;
constexpr size_t kEditBoxChars = 17;
constexpr uint16_t kTextColor = 0xFFE0;
constexpr uint16_t kEntryColor = 2113;

bool HandleIn(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  const TLUMEK_Handle* handle = BattleHandle.get();
  return handle && left < handle->X && handle->X < right && top < handle->Y && handle->Y < bottom;
}

// The first of count rows of rowHeight, from (x, y) and width wide, under the input root's
// position; each row is hit 5 pixels above where it is drawn.
int32_t RowUnderHandle(int32_t x, int32_t y, int32_t width, int32_t count, int32_t rowHeight) {
  // The row found here is later used as an index into Entries, so a count above the array's size
  // must not get through.
  count = std::clamp<int32_t>(count, 0, int32_t(kBattleListEntries));
  for (int32_t a = 0; a < count; ++a) {
    // Both edges are exclusive: with y 335 and rowHeight 18, row 0 takes 331 to 347 and row 1
    // takes 349 to 365, while 348 belongs to no row.
    if (HandleIn(x, y + a * rowHeight - 5, x + width, y + (a + 1) * rowHeight - 5)) return a;
  }
  return -1;
}

int32_t ShownEntries(int32_t count) {
  return std::clamp<int32_t>(count, 0, int32_t(kBattleListEntries));
}

}  // namespace

// ---- TLUMEK_Box, TBasicObj ----

bool TLUMEK_Box::Contains() const {
  return HandleIn(X, Y, X + Width, Y + Height);
}

// The source rectangle gets the same size as the box on screen; sx and sy only choose where in the
// picture it starts.
void TLUMEK_Box::SetBounds(int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t w, int32_t h) {
  X = x;
  Y = y;
  Width = w;
  Height = h;
  SourceRect = Rect{sx, sy, sx + w, sy + h};
}

void TBasicObj::Press() {
  Pressed = true;
  PressTime = LocalTimeMs();
}

void TBasicObj::ReleaseIfDue() {
  if (Pressed && LocalTimeMs() - PressTime > kPressShowMs) Pressed = false;
}

void TBasicObj::Draw() const {
  DrawKitPictureRect(Picture, X, Y, Pressed ? PressedRect : SourceRect, true);
}

// ---- TLUMEK_Button ----

TLUMEK_Button::TLUMEK_Button(int32_t pictureIndex, std::string_view pictureName) {
  // Exactly one of the two arguments may name the picture; giving both leaves Picture at 0, just
  // as giving neither does.
  if (pictureIndex == -1 && !pictureName.empty()) {
    Picture = FindKitPicture(pictureName);
  } else if (pictureIndex != -1 && pictureName.empty()) {
    Picture = pictureIndex;
  }
}

void TLUMEK_Button::Show() {
  Visible = true;
  Pressed = false;
}

bool TLUMEK_Button::Press() {
  if (!Visible || !Contains()) return false;
  TBasicObj::Press();
  return true;
}

void TLUMEK_Button::Draw() {
  if (!Visible) return;
  TBasicObj::Draw();
  // Released after drawing, so even a press older than the limit is shown for one frame.
  ReleaseIfDue();
}

// ---- TLUMEK_EditBox ----

void TLUMEK_EditBox::SetBounds(int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t w, int32_t h) {
  TLUMEK_Box::SetBounds(x, y, sx, sy, w, h);
  CaretRect = Rect{0, 0, 30, 15};
}

void TLUMEK_EditBox::MouseDown() {
  if (!Visible) return;
  // A press outside the box takes the focus away, and KeyDown then ignores keys.
  Focused = Contains();
  if (Focused) BlinkStart = LocalTimeMs();
}

void TLUMEK_EditBox::KeyDown() {
  if (!Visible || !Focused || !BattleHandle) return;
  const uint16_t key = BattleHandle->Key;
  // Both codes remove the last character, since the box keeps no caret position inside the text.
  if (key == 8 || key == 46) {
    if (!Text.empty()) Text.pop_back();
  } else if (key == 32 || (key >= 48 && key <= 57) || (key >= 65 && key <= 90)) {
    if (Text.size() < kEditBoxChars) Text += char(key);
  }
  TextLength = int32_t(Text.size());
  // Draw aligns the text to the right with this width, at 8 pixels per character: 5 characters
  // start 40 + 11 pixels left of the right edge. It is refreshed only here, so code that sets Text
  // directly must set it too.
  TextWidth = TextLength * 8;
}

void TLUMEK_EditBox::Draw() {
  if (!Visible) return;
  DrawKitPictureRect(BoxPicture, X, Y, SourceRect, true);
  DrawKitText(0, X + Width - TextWidth - 11, Y + 8, 1, Text, 20, Width - 18, 0, kTextColor, 0);
  if (Focused && CaretOn) DrawKitPictureRect(CaretPicture, X + Width - 10, Y + 8, CaretRect, true);
  const int64_t elapsed = LocalTimeMs() - BlinkStart;
  // The caret shows for the first 200 ms and stays off until 400 ms have passed, when the cycle
  // restarts. The value takes effect in the next Draw, as the caret was drawn above.
  CaretOn = elapsed <= kCaretOnMs;
  if (elapsed > kBlinkMs) BlinkStart = LocalTimeMs();
}

// ---- entries ----

void FitBattleEntries(TBattleEntries& entries, int32_t count, int32_t width) {
  // A width below 8 would give -1, which as a size_t would be a huge length; the lower bound turns
  // it into empty entries.
  const size_t bytes = size_t(std::max(width / 8 - 1, 0));
  for (int32_t i = 0; i < ShownEntries(count); ++i) entries[size_t(i)].resize(bytes, ' ');
}

// ---- TLUMEK_ComboBox ----

TLUMEK_ComboBox::TLUMEK_ComboBox() {
  DropButton.Picture = 391;
  Field.Picture = 386;
  List.Picture = 392;
}

int32_t TLUMEK_ComboBox::RowAt() const {
  return RowUnderHandle(List.X + ListOffsetX, List.Y + ListOffsetY, List.Width, EntryCount,
                        RowHeight);
}

// The press that opens the list leaves Consumed false. Any press while it is open sets Consumed
// and closes the list, but changes the selection only if it hits a row.
void TLUMEK_ComboBox::MouseDown() {
  if (!Visible) return;
  Consumed = false;
  if (!Open) {
    if (!DropButton.Contains()) return;
    DropButton.Press();
    Open = true;
    HoverRow = -1;
    return;
  }
  Consumed = true;
  if (List.Contains()) {
    const int32_t row = RowAt();
    if (row != -1) SelectedRow = row;
  }
  Open = false;
}

void TLUMEK_ComboBox::MouseMove() {
  if (Visible && Open) HoverRow = List.Contains() ? RowAt() : -1;
}

void TLUMEK_ComboBox::Draw() {
  if (!Visible) return;
  Field.Draw();
  // SelectedRow starts at -1 and may lie past the end once EntryCount shrinks, so it is checked
  // before indexing.
  if (SelectedRow >= 0 && SelectedRow < ShownEntries(EntryCount)) {
    DrawKitText(0, Field.X + 5, Field.Y + 5, 1, Entries[size_t(SelectedRow)], RowHeight,
                Field.Width - 8, 0, kTextColor, 0);
  }
  DropButton.Draw();
  if (Open) {
    List.Draw();
    for (int32_t i = 0; i < ShownEntries(EntryCount); ++i) {
      const bool hovered = i == HoverRow;
      DrawKitText(0, List.X + ListOffsetX, List.Y + ListOffsetY + i * RowHeight, 1,
                  Entries[size_t(i)], RowHeight, List.Width - 8, hovered ? 0xF800 : 0,
                  hovered ? 0xFFFF : kEntryColor, 0);
    }
  }
  // TBasicObj::Draw does not release a press by itself, unlike TLUMEK_Button::Draw.
  DropButton.ReleaseIfDue();
}

// ---- TLUMEK_ScrollBar ----

TLUMEK_ScrollBar::TLUMEK_ScrollBar() {
  Track.Picture = 1027;
  UpButton.Picture = 816;
  DownButton.Picture = 817;
  Thumb.Picture = 818;
}

void TLUMEK_ScrollBar::MouseDown() {
  if (!Visible || !BattleHandle || BattleHandle->Button != 0) return;
  for (TBasicObj* part : {&Thumb, &UpButton, &DownButton}) {
    if (part->Contains()) part->Press();
  }
  // The thumb moves one step per press and stops at its limits: a track at Y 100 and 200 high
  // keeps it between 120 and 258.
  if (UpButton.Pressed) Thumb.Y = std::max(Thumb.Y - ThumbStep, ThumbTopLimit());
  if (DownButton.Pressed) Thumb.Y = std::min(Thumb.Y + ThumbStep, ThumbBottomLimit());
}

void TLUMEK_ScrollBar::MouseMove() {
  if (!Visible || !BattleHandle) return;
  if (Thumb.Pressed) {
    // The top limit is applied last, so it wins on a track under 62 pixels high, where the two
    // limits cross.
    Thumb.Y = std::max(std::min(BattleHandle->Y, ThumbBottomLimit()), ThumbTopLimit());
  }
  for (TBasicObj* arrow : {&UpButton, &DownButton}) {
    // Only the arrows are released when the pointer leaves them; the thumb stays pressed until
    // MouseUp, so a drag goes on beside it.
    if (!arrow->Contains()) arrow->Pressed = false;
  }
}

void TLUMEK_ScrollBar::MouseUp() {
  if (!Visible || !BattleHandle || BattleHandle->Button != 0) return;
  Thumb.Pressed = UpButton.Pressed = DownButton.Pressed = false;
}

void TLUMEK_ScrollBar::Draw() {
  if (!Visible) return;
  Track.Draw();
  UpButton.Draw();
  DownButton.Draw();
  Thumb.Draw();
}

// ---- TLUMEK_ListBox ----

void TLUMEK_ListBox::Show() {
  Visible = true;
  HoverRow = PressedRow = -1;
}

int32_t TLUMEK_ListBox::RowAt() const {
  return RowUnderHandle(X, Y, Width, EntryCount, RowHeight);
}

bool TLUMEK_ListBox::Press() {
  if (!Visible || !Contains()) return false;
  PressedRow = RowAt();
  // A press inside the box but below the last row returns false and clears PressedRow to -1.
  return PressedRow != -1;
}

void TLUMEK_ListBox::Hover() {
  if (Visible) HoverRow = Contains() ? RowAt() : -1;
}

void TLUMEK_ListBox::Draw() const {
  if (!Visible) return;
  for (int32_t i = 0; i < ShownEntries(EntryCount); ++i) {
    const bool hovered = i == HoverRow;
    DrawKitText(0, X, Y + i * RowHeight, 1, Entries[size_t(i)], RowHeight, Width,
                hovered ? HoverBackColor : 0, hovered ? HoverTextColor : TextColor, 0);
  }
}
