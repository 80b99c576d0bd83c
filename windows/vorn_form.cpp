/*
 * Prepares the shared list for showing. SetBounds blanks the settings and lines, so a builder
 * fills them in afterwards, and ShowForm then works out where the lines go. While the list is
 * shown both calls do nothing, so it must be closed before a new build.
 */
#include "windows/vorn_form.h"

void TVorn_Form::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  if (Shown) return;
  Left = left;
  Top = top;
  Width = width;
  Height = height;
  ResetLayout();
}

void TVorn_Form::ResetLayout() {
  CloseButton = {Width - 23, 8, true, ListOption::kCloseList};
  ScrollBar = {Width - 23, 70, 15, Height - 87};
  DownButtonLeft = ScrollBar.left;
  LargeTitle = false;
  LineColor = TitleColor = 0x001F;
  TextTop = LineLeft = 0;
  Title.clear();
  Subtitle.clear();
  Note.clear();
  TitleTop = 30;
  SubtitleTop = NoteTop = 65;
  HoverHighlight = true;
  OnChoose = OnRightChoose = OnHover = ListOption::kNone;
  OkButton.option = CancelButton.option = ListOption::kNone;
  CloseOnChoose = CloseOnRightChoose = true;
  Context = 0;
  ClearLines();
}

void TVorn_Form::ClearLines() {
  Lines.clear();
  Values.clear();
  Texts2.clear();
}

void TVorn_Form::AddLine(const std::string& text) {
  Lines.push_back(text);
}

void TVorn_Form::ShowForm(uint8_t mode) {
  if (Shown) return;
  Shown = true;
  Mode = mode;
  if (mode == 1) {
    TextTop = 80;
    // The lines share what is left of the height: at Height 310, four lines get (310 - 110) / 4 =
    // 50 each. The empty check avoids a division by zero.
    LineHeight = Lines.empty() ? 0 : (Height - 110) / int32_t(Lines.size());
  } else {
    // Adds to the offset set since the reset: 10 becomes 100.
    TextTop += 90;
    LineHeight = 20;
  }
  OkButton.visible = CancelButton.visible = false;
}

void TVorn_Form::SetTextTop(int16_t y) {
  if (Mode == 1) TextTop = y;
}

void TVorn_Form::MoveScrollBar(int16_t dx, int16_t dy) {
  if (ScrollBar.left + dx <= 0) return;
  ScrollBar.left += dx;
  ScrollBar.top += dy;
  DownButtonLeft += dx;
  TextTop += dy;
}
