/*
 * Shows a scrolling list of text lines in one of four fixed layouts and passes on the line that is
 * pressed. ShowList takes the counts from Lines and records the purpose, so it has to be called
 * again when Lines changes; a press then adds TopLine to the row to find the line, and the purpose
 * decides who receives it. The arrows change TopLine and move the thumb to match, while a drag
 * works the other way, from thumb to TopLine.
 */
#include "features/society/air_light_list.h"

#include <algorithm>
#include <iterator>

#include "features/society/forget_window.h"
#include "features/society/name_input_form.h"
#include "ui/kit_draw.h"
#include "ui/ports/society_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_scroll.h"

struct RowColours {
  uint16_t font, back;
  int32_t width;  // 0: 17 pixels per byte of the line
};

// Positions are offsets from the window's top left corner. Hovering starts at drawLeft and
// pressing at clickLeft, so in the first two layouts a press counts 5 pixels further left than the
// highlight.
struct AirLightLayout {
  const char* name;
  int32_t width, height;
  Point up, down, thumb;
  int32_t rangeStart, rangeEnd;
  bool track;
  Rect trackPart;
  Point trackAt;
  Point text;
  int32_t drawLeft, clickLeft, right;
  RowColours hovered, plain, chosen;
  bool closeButton;
};

namespace {

constexpr int32_t kRowHeight = 17, kLineHeight = 20, kSecondColumnX = 150;

constexpr AirLightLayout kLayouts[] = {
    {"tnd005", 86, 107, {70, 6}, {70, 90}, {72, 16}, 17, 81, true, {0, 0, 10, 85}, {72, 6},
     {5, 5}, 10, 5, 224, {0xFFE0, 0xF800, 144}, {0xFFFF, 0, 128}, {0xFFE0, 0, 128}, false},
    {"tnd006", 474, 107, {458, 3}, {458, 92}, {460, 13}, 13, 83, true, {0, 0, 10, 92}, {460, 6},
     {5, 5}, 10, 5, 448, {0xFFE0, 0xF800, 0}, {0xF800, 0, 0}, {0xFFE0, 0, 0}, false},
    {"add007", 254, 300, {230, 13}, {230, 276}, {232, 23}, 23, 266, true, {0, 0, 10, 270},
     {231, 15}, {15, 15}, 15, 15, 230, {31, 2016, 0}, {0x0841, 0, 0}, {31, 0, 0}, false},
    {"alf001", 599, 422, {518, 87}, {518, 314}, {520, 97}, 98, 304, false, {}, {}, {75, 90}, 75,
     75, 525, {0xFFE0, 0xF800, 0}, {0xFFFF, 0, 0}, {0xFFE0, 0, 0}, true},
};
// An index into kLayouts, here add007, so it must follow if the entries are reordered.
constexpr size_t kNameInputLayout = 2;

// An unknown name gets the add007 geometry, while the constructor still looks up the picture under
// the name it was given.
const AirLightLayout& LayoutNamed(const std::string& name) {
  for (const AirLightLayout& layout : kLayouts)
    if (name == layout.name) return layout;
  return kLayouts[kNameInputLayout];
}

Twb_Button* MakeArrow(Twb_GrBasic* parent, Point at, const char* picture, TNotifyEvent click) {
  auto* button = new Twb_Button(parent);
  button->SetBounds(at.x, at.y, 12, 12);
  button->Picture = FindKitPicture(picture);
  button->OnClick = std::move(click);
  return button;
}

// Both edges count as inside, so a row from top to top + 16 covers 17 pixels and meets the next
// one without gap or overlap.
bool Inside(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return x >= left && x <= right && y >= top && y <= bottom;
}

}  // namespace

Tvwo_AirLightList::Tvwo_AirLightList(const std::string& layout)
    : LayoutName(layout), layout_(LayoutNamed(layout)) {
  Twb_GrBasic::SetBounds(0, 0, layout_.width, layout_.height);
  Picture = FindKitPicture(layout);
  Visible = true;
  if (layout_.closeButton) {
    CloseButton = new Twb_CloseButton(this);
    CloseButton->SetBounds(555, 28, 16, 16);
    CloseButton->Picture = FindKitPicture("cls002");
    // This handler only returns the list to its first line; it doesn't call HideList.
    CloseButton->OnClick = [this] {
      TopLine = 0;
      PlaceThumb();
    };
  }
  UpButton = MakeArrow(this, layout_.up, "lvr008", [this] { ScrollUp(); });
  DownButton = MakeArrow(this, layout_.down, "lvr009", [this] { ScrollDown(); });
  Thumb = new Twb_ScrollButton(this);
  Thumb->SetBounds(layout_.thumb.x, layout_.thumb.y, 10, 10);
  Thumb->Picture = FindKitPicture("scr005");
  Thumb->Orientation = 1;
  Thumb->MinPos = layout_.rangeStart;
  Thumb->MaxPos = layout_.rangeEnd;
  Thumb->OnMove = [this] { TrackThumb(); };
  // During a drag the thumb stays where it was pulled; on release it snaps to the position that
  // belongs to TopLine.
  Thumb->OnRelease = [this] { PlaceThumb(); };
  if (layout_.track) TrackPicture = FindKitPicture("scr004");
}

Tvwo_AirLightList::~Tvwo_AirLightList() {
  ForgetWindow(this);
}

std::array<Twb_GrBasic*, 3> Tvwo_AirLightList::ScrollButtons() const {
  return {UpButton, DownButton, Thumb};
}

// TopLine and ChosenLine keep their values here, and the counts are set even when there is no menu
// handler to show the window.
void Tvwo_AirLightList::ShowList(ListPurpose purpose) {
  Purpose = purpose;
  LineCount = int32_t(Lines.size());
  ShownRows = std::min(VisibleLines, LineCount);
  if (!MenuHandler) return;
  MenuHandler->SetModal(0, this);
  MenuHandler->ShowLater(this);
}

void Tvwo_AirLightList::HideList() {
  if (MenuHandler) MenuHandler->HideLater(this);
}

void Tvwo_AirLightList::ScrollUp() {
  if (TopLine <= 0) return;
  --TopLine;
  PlaceThumb();
}

void Tvwo_AirLightList::ScrollDown() {
  // For a list that fits the window the limit is zero or less, so it never scrolls.
  if (TopLine >= LineCount - VisibleLines) return;
  ++TopLine;
  PlaceThumb();
}

// Maps TopLine onto the thumb's range. In alf001, with 10 lines beyond the visible ones, TopLine 5
// puts the thumb at 98 + 103 = 201. A list that fits keeps the thumb at the start, which also
// avoids a range of zero.
void Tvwo_AirLightList::PlaceThumb() {
  const int32_t start = layout_.rangeStart, span = layout_.rangeEnd - layout_.rangeStart;
  Thumb->Top = LineCount > VisibleLines
                   ? start + ScaleSpan(TopLine, span, int64_t{LineCount} - VisibleLines)
                   : start;
}

// The reverse of PlaceThumb: a thumb at 201 in that example gives TopLine 5. The thumb isn't
// placed again here, so it doesn't jump under the mouse.
void Tvwo_AirLightList::TrackThumb() {
  if (LineCount <= VisibleLines) return;
  TopLine = ScaleSpan(int64_t{Thumb->Top} - layout_.rangeStart, int64_t{LineCount} - VisibleLines,
                      int64_t{layout_.rangeEnd} - layout_.rangeStart);
}

int32_t Tvwo_AirLightList::RowAt(int32_t x, int32_t y) const {
  for (int32_t row = 0; row < ShownRows; ++row) {
    const int32_t top = Top + layout_.text.y + kRowHeight * row;
    if (Inside(x, y, Left + layout_.clickLeft, top, Left + layout_.right, top + 16)) return row;
  }
  return -1;
}

void Tvwo_AirLightList::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  // ShownRows dates from the last ShowList, so Lines may have become shorter since; this keeps the
  // index within it.
  if (row < 0 || row + TopLine >= int32_t(Lines.size())) return;
  // Kept as a line index, not a row, so the mark moves with its line when the list scrolls.
  ChosenLine = row + TopLine;
  switch (Purpose) {
    case ListPurpose::kTheme:
      return Reach<SocietyPort>().TakeLanternTheme(ChosenLine);
    case ListPurpose::kWish:
      return Reach<SocietyPort>().TakeLanternWish(ChosenLine);
    case ListPurpose::kName:
      if (FriendInputForm) FriendInputForm->TakeListLine(Lines[size_t(ChosenLine)]);
      return;
    // A press on a member only marks the line.
    case ListPurpose::kMembers:
      return;
  }
}

void Tvwo_AirLightList::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  if (layout_.track) {
    DrawKitPictureRect(TrackPicture, Left + layout_.trackAt.x, Top + layout_.trackAt.y,
                       layout_.trackPart, true);
  }
}

void Tvwo_AirLightList::DrawRow(int32_t row, bool hovered) const {
  const size_t line = size_t(row + TopLine);
  const int32_t x = Left + layout_.text.x, y = Top + layout_.text.y + kRowHeight * row;
  const auto draw = [&](const RowColours& colours) {
    const auto text = [&](int32_t left, const std::string& words) {
      // A width of 0 in the layout means it follows the text: 5 bytes give 85 pixels.
      const int32_t width = colours.width ? colours.width : 17 * int32_t(words.size());
      DrawKitText(0, left, y, 0, words, kLineHeight, width, colours.back, colours.font, 0);
    };
    text(x, Lines[line]);
    // The second column may have fewer entries than Lines; the rows past its end show the first
    // column only.
    if (SecondColumnOn && line < SecondColumn.size())
      text(Left + kSecondColumnX, SecondColumn[line]);
  };
  draw(hovered ? layout_.hovered : layout_.plain);
  // Drawn over the first pass, so a chosen line shows its own colours even while hovered.
  if (int32_t(line) == ChosenLine) draw(layout_.chosen);
}

void Tvwo_AirLightList::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  for (int32_t row = 0; row < ShownRows && row + TopLine < int32_t(Lines.size()); ++row) {
    const int32_t top = Top + layout_.text.y + kRowHeight * row;
    const bool hovered = Inside(handler.MouseX, handler.MouseY, Left + layout_.drawLeft, top,
                                Left + layout_.right, top + 16);
    DrawRow(row, hovered);
  }
  // The buttons come last so that they lie on top of the rows.
  DrawChildren(handler);
}
