/*
 * Provides a pop-up list and the one-line editor that opens it. A press on a row or a call of
 * SelectIndex goes through Pick, which stores the choice and then fires OnSelect; the combo box
 * answers by copying the text into its editor. FirstLine and the thumb's Top describe the same
 * scroll position: the arrows convert the first into the second, a drag converts back. The editor
 * and its button are children of the owner window, while the list is registered with the window
 * manager and is released through it.
 */
#include "features/trade/b_combo_box.h"

#include <algorithm>

#include "ui/kit_draw.h"
#include "ui/nearest.h"
#include "ui/picture_label.h"
#include "ui/wb_button.h"
#include "ui/wb_edit.h"

namespace {

constexpr int32_t kRowHeight = 20;
constexpr int32_t kRowWidth = 130;
// Nine rows of 20 below a margin of 8 end at 188, inside this height.
constexpr int32_t kFullHeight = 199;
constexpr size_t kSearchedEntries = 256;

bool MouseIn(const Rect& r) {
  return MouseX >= r.left && MouseX < r.right && MouseY >= r.top && MouseY < r.bottom;
}

Rect Moved(const Rect& r, int32_t dx, int32_t dy) {
  return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

}  // namespace

// ---- TB_SelectForm ----

TB_SelectForm::TB_SelectForm() {
  // The thumb is made first, so that it lies on top of the track.
  ThumbImage = new TB_Image(this);
  // Both arrows are made before the track, which covers their whole column, so by the same order
  // they lie above it.
  UpButton = new Twb_Button(this);
  DownButton = new Twb_Button(this);
  TrackImage = new TB_Image(this);
  CornerImage = new TB_Image(this);
  Twb_GrBasic::SetBounds(0, 32, 140, kFullHeight);
  Picture = FindKitPicture("mev001");
  for (int32_t i = 0; i < VisibleLines; ++i) {
    LineRects.push_back(Rect{8, 8 + kRowHeight * i, 8 + kRowWidth, 8 + kRowHeight * (i + 1)});
  }
  UpButton->Picture = FindKitPicture("cwugon22");
  UpButton->SetBounds(140, 0, 15, 15);
  UpButton->OnClick = [this] { ScrollUp(); };
  DownButton->Picture = FindKitPicture("cwugon23");
  DownButton->SetBounds(140, 185, 15, 15);
  DownButton->OnClick = [this] { ScrollDown(); };
  TrackImage->Picture = FindKitPicture("cwugon21");
  TrackImage->SetBounds(140, 0, 15, 200);
  CornerImage->SetBounds(143, 180, 10, 10);
  CornerImage->SourceRect = Rect{0, 286, 10, 296};
  ThumbImage->Picture = FindKitPicture("cwugon24");
  ThumbImage->SetBounds(140, TrackTop, 13, 13);
  ThumbImage->OnPress = [this](int32_t) { StartDrag(); };
  ThumbImage->OnRelease = [this](int32_t) { EndDrag(); };
}

void TB_SelectForm::Clear() {
  Lines.clear();
  FirstLine = 0;
  SelectedText.clear();
  SelectedIndex = -1;
}

std::string TB_SelectForm::GetItem(int32_t index) const {
  return index >= 0 && size_t(index) < Lines.size() ? Lines[size_t(index)] : std::string();
}

int32_t TB_SelectForm::IndexOf(std::string_view text) const {
  const size_t searched = std::min(Lines.size(), kSearchedEntries);
  for (size_t i = 0; i < searched; ++i) {
    if (Lines[i] == text) return int32_t(i);
  }
  return -1;
}

// The index must already lie inside Lines, as it is used unchecked. Both fields are set before the
// event because the listener reads SelectedText.
void TB_SelectForm::Pick(int32_t index) {
  SelectedIndex = index;
  SelectedText = Lines[size_t(index)];
  FireEvent(OnSelect);
}

void TB_SelectForm::SelectIndex(int32_t index) {
  // With FirstLine 3 the accepted indexes are 3 to 11; any other is ignored without an event.
  if (index >= FirstLine && index <= FirstLine + VisibleLines - 1 && size_t(index) < Lines.size()) {
    Pick(index);
  }
}

void TB_SelectForm::SetListHeight(int32_t h) {
  // Leaves room for the 13-pixel thumb above the down arrow: a height of 185 gives 170, so the
  // lowest thumb ends at 183.
  TrackBottom = h + TrackTop - 30;
  DownButton->SetBounds(140, h, 15, 15);
  TrackImage->SetBounds(140, 0, 15, h);
  CornerImage->SetBounds(140, 0, 15, h);
}

void TB_SelectForm::Paint() {
  if (Height > kFullHeight - 1) {
    DrawKitPictureRect(Picture, Left, Top, Rect{0, 0, Width, Height}, true);
  } else {
    // A shorter window keeps the picture's top and closes with its bottom edge.
    DrawKitPictureRect(Picture, Left, Top, Rect{0, 0, Width, Height}, true);
    // For a Height of 100 this takes the picture from row 119 to its end at 199 and draws it from
    // Top + 20, so the 80 rows finish exactly at the window's lower edge.
    DrawKitPictureRect(Picture, Left, Top + 20, Rect{0, 219 - Height, Width, kFullHeight}, true);
  }
  for (size_t row = 0; row < LineRects.size() && FirstLine + row < Lines.size(); ++row) {
    const Rect r = Moved(LineRects[row], Left, Top);
    DrawKitText(0, r.left, r.top, 1, Lines[FirstLine + row], r.bottom - r.top, r.right - r.left,
                MouseIn(r) ? HoverBackColor : BackColor, TextColor, 0);
  }
  if (Dragging) {
    // A drag is followed here, once per paint, from the current mouse position. The clamp holds
    // the thumb between the arrows when the pointer leaves the track.
    ThumbImage->SetTop(std::clamp(MouseY - DragOffset - Top, TrackTop, TrackBottom));
    ThumbToFirst();
  }
}

void TB_SelectForm::MouseDown(TShiftState, int32_t, int32_t) {
  for (size_t row = 0; row < LineRects.size() && FirstLine + row < Lines.size(); ++row) {
    if (MouseIn(Moved(LineRects[row], Left, Top))) {
      Pick(int32_t(FirstLine + row));
      return;
    }
  }
}

void TB_SelectForm::ScrollUp() {
  if (FirstLine == 0) return;
  --FirstLine;
  FirstToThumb();
}

void TB_SelectForm::ScrollDown() {
  // Stops when the last line is on show: with 12 lines, FirstLine goes no higher than 3.
  if (size_t(FirstLine) + VisibleLines >= Lines.size()) return;
  ++FirstLine;
  FirstToThumb();
}

void TB_SelectForm::FirstToThumb() {
  const int64_t hidden = int64_t(Lines.size()) - VisibleLines;
  // Without hidden lines there is nothing to scroll, and the division below would be by zero.
  if (hidden <= 0 || FirstLine > hidden) return;
  // With 12 lines three are hidden, so FirstLine 1 gives 15 + 157 / 3, rounded to 67.
  const int64_t top =
      TrackTop + NearestEven(double(FirstLine) * (TrackBottom - TrackTop) / double(hidden));
  ThumbImage->SetTop(int32_t(std::clamp<int64_t>(top, TrackTop, TrackBottom)));
}

void TB_SelectForm::ThumbToFirst() {
  const int64_t hidden = int64_t(Lines.size()) - VisibleLines;
  if (hidden < 0 || TrackBottom == TrackTop) return;
  const double share = double(ThumbImage->Top - TrackTop) / double(TrackBottom - TrackTop);
  FirstLine = uint16_t(std::clamp<int64_t>(NearestEven(share * double(hidden)), 0, hidden));
}

void TB_SelectForm::StartDrag() {
  Dragging = true;
  // Remembers how far below the thumb's top edge it was gripped, so that it does not jump to the
  // pointer at the next paint.
  DragOffset = MouseY - Top - ThumbImage->Top;
}

// ---- TB_ComboBox ----

TB_ComboBox::TB_ComboBox(Twb_GrBasic& owner) : Twb_GrBasic(&owner), owner_(owner) {
  // Made before the editor, whose span of 5 to 155 covers the button's 136 to 153, so that the
  // button lies on top.
  DropButton = new Twb_Button(&owner);
  DropButton->Picture = FindKitPicture("ivt005");
  DropButton->SetBounds(136, 6, 17, 20);
  DropButton->OnClick = [this] { ToggleDropDown(); };
  Editor = new Twb_Editor(&owner);
  Editor->SetBounds(5, 0, 150, 32);
  Editor->SetFontColor(0xFFE0);
  Editor->SetMaxLength(16);
  Editor->CaretPicture = FindKitPicture("crt007");
  Editor->Picture = FindKitPicture("yes003");
  DropDown = new TB_SelectForm();
  if (MenuHandler) MenuHandler->AddForm(DropDown);
  // The handler captures this combo box, so the destructor has to clear it before the list is
  // handed over.
  DropDown->OnSelect = [this] { Editor->SetText(DropDown->SelectedText); };
}

TB_ComboBox::~TB_ComboBox() {
  // The owner frees its later children first; parts it still holds go with the combo box.
  for (Twb_GrBasic* part :
       {static_cast<Twb_GrBasic*>(DropButton), static_cast<Twb_GrBasic*>(Editor)}) {
    // A part the owner has already freed is no longer among its children; deleting it here would
    // free it twice.
    if (owner_.Children.IndexOf(part) >= 0) delete part;
  }
  // The list can outlive the combo box until the manager's next tick, so it is first cut off from
  // the editor and hidden.
  DropDown->OnSelect = nullptr;
  DropDown->SetVisible(false);
  if (MenuHandler) {
    MenuHandler->FreeLater(DropDown);  // it leaves the manager's lists at the next tick
  } else {
    delete DropDown;
  }
}

void TB_ComboBox::Draw(Twb_MenuHandler& handler) {
  if (DropDown->Visible) DropDown->Draw(handler);
}

std::string TB_ComboBox::GetText() const {
  // The text need not be one of the list's entries; IndexOf then gives -1.
  return Editor->RawText;
}

void TB_ComboBox::SetText(const std::string& text) {
  Editor->SetText(text);
}

void TB_ComboBox::ToggleDropDown() {
  if (DropDown->Visible) {
    if (MenuHandler) MenuHandler->HideLater(DropDown);
  } else {
    Twb_PopForm::PopupAt(*DropDown, Left, Top);
  }
}

void TB_ComboBox::Offset(int32_t dx, int32_t dy) {
  DropButton->SetLeft(DropButton->Left + dx);
  DropButton->SetTop(DropButton->Top + dy);
  Editor->SetLeft(Editor->Left + dx);
  Editor->SetTop(Editor->Top + dy);
  // The list stands in screen coordinates, the button and editor in the owner's, hence the added
  // owner corner. It is added at every call, so the owner must be in place first and a second call
  // would shift the list by it again.
  DropDown->SetLeft(DropDown->Left + dx + owner_.Left);
  DropDown->SetTop(DropDown->Top + dy + owner_.Top);
}

void TB_ComboBox::SetShown(bool shown) {
  Shown = shown;
  DropButton->SetVisible(shown);
  Editor->SetVisible(shown);
  // An open list is a window of its own and would stay on screen after its editor is hidden.
  // Showing the combo box does not open the list.
  if (!shown && DropDown->Visible && MenuHandler) MenuHandler->HideLater(DropDown);
}
