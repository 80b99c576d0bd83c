/*
 * Keeps a list of text lines, draws those that fit and turns presses on them into selection and
 * events. TopIndex is the first item shown: the arrows and the track change it through
 * SetTopIndex, which places the thumb, while a drag moves the thumb first and ThumbToTop derives
 * the index from it. Count is the number of items in use and can be smaller than Items, which
 * SetCapacity fills with spare records. Painting and hit testing walk the same rows from TopIndex,
 * and since listeners may change the items, bounds are tested again after an event.
 */
#include "features/trade/b_list_box.h"

#include <algorithm>

#include "ui/kit_draw.h"
#include "ui/nearest.h"
#include "ui/picture_label.h"
#include "ui/wb_button.h"

namespace {

constexpr int32_t kListRowHeight = 16;
constexpr int32_t kMaxRows = 128;
constexpr uint16_t kDefaultTextColor = 0x0841;
constexpr uint16_t kSelectedBackColor = 0x07FF;

std::string ItemText(std::string_view text) {
  return std::string(text.substr(0, kListItemTextBytes));
}

bool MouseIn(int32_t left, int32_t top, int32_t width, int32_t height) {
  return MouseX >= left && MouseX < left + width && MouseY >= top && MouseY < top + height;
}

}  // namespace

std::string CutRowText(std::string_view text, int32_t limit) {
  if (int64_t(text.size()) <= limit) return std::string(text);
  // Start is the 1-based position of the next character. With three two-byte characters and a
  // limit of 5 it goes 1, 3, 5 and stops, keeping 4 bytes, so no character is split.
  int64_t start = 1;
  while (start < limit) start += uint8_t(text[size_t(start - 1)]) < 127 ? 1 : 2;
  return std::string(text.substr(0, size_t(start - 1)));
}

// The track must exist before SetBackground, whose row layout reads its Left. The parts are placed
// while the list's corner is still (0, 0), which is what MoveTo builds on.
TB_ListBox::TB_ListBox(Twb_GrBasic& owner) : Twb_GrBasic(&owner), owner_(owner) {
  Enabled = true;
  UpButton = new Twb_Button(&owner);
  DownButton = new Twb_Button(&owner);
  Track = new TB_Image(&owner);
  Thumb = new TB_Image(&owner);
  SetBackground("lote02", 0, 0, 263, 312);
  SetUpButton("ash013", 245, 7, 12, 12);
  // Lays the rows out again, now with the real right edge: (312 - 20) / 16 gives 18 rows, reaching
  // from 10 to 236.
  SetTrack("ash011", 246, 7, 10, 296);
  SetThumb("tel006", 246, 19, 10, 10);
  SetDownButton("ash014", 245, 293, 12, 12);
  UpButton->OnClick = [this] { ScrollUp(); };
  DownButton->OnClick = [this] { ScrollDown(); };
  Track->OnPress = [this](int32_t) { PageJump(); };
  Thumb->OnPress = [this](int32_t) { StartDrag(); };
  Thumb->OnRelease = [this](int32_t) { EndDrag(); };
}

TB_ListBox::~TB_ListBox() {
  // The owner frees its later children first; parts it still holds go with the list.
  for (Twb_GrBasic* part :
       {static_cast<Twb_GrBasic*>(UpButton), static_cast<Twb_GrBasic*>(DownButton),
        static_cast<Twb_GrBasic*>(Track), static_cast<Twb_GrBasic*>(Thumb)}) {
    if (owner_.Children.IndexOf(part) >= 0) delete part;
  }
}

Point TB_ListBox::WindowCorner() const {
  return {owner_.Left, owner_.Top};
}

// Count and Items are separate public fields, so both limits are tested before an item is indexed.
bool TB_ListBox::Shows(int64_t item) const {
  return item < Count && item < int64_t(Items.size());
}

// ---- items ----

int64_t TB_ListBox::AddItem(std::string_view text) {
  const TB_ListItem item{ItemText(text), 0, 0};
  // Spare records are used up before the list grows: after SetCapacity(5) the first five calls
  // fill slots 0 to 4 and the sixth appends.
  if (Count >= int64_t(Items.size())) {
    Items.push_back(item);
  } else {
    Items[size_t(Count)] = item;
  }
  ++Count;
  // The index stays the same, but the thumb's place depends on Count, which has just changed.
  SetTopIndex(TopIndex);
  return Count - 1;
}

void TB_ListBox::Clear() {
  Count = 0;
  TopIndex = 0;
  Items.clear();
  // Puts the thumb directly below the up arrow, at 7 + 12 = 19 in the default layout.
  Thumb->SetTop(UpButton->Top + UpButton->Height);
}

void TB_ListBox::DeleteItem(int64_t index) {
  if (Count <= 0) return;
  // As an unsigned number a negative index becomes huge, so it skips the move below just like one
  // past the end, and the last item is dropped.
  const uint64_t at = uint64_t(index);
  if (at < uint64_t(Count - 1)) {
    std::move(Items.begin() + int64_t(at) + 1, Items.begin() + Count, Items.begin() + int64_t(at));
  }
  --Count;
  // This also discards spare records left from SetCapacity.
  Items.resize(size_t(Count));
}

void TB_ListBox::SetCapacity(int64_t n) {
  Count = 0;
  TopIndex = 0;
  Items.assign(size_t(std::max<int64_t>(n, 0)), TB_ListItem{});
}

TB_ListItem TB_ListBox::GetItem(int64_t index) const {
  if (index < 0 || index >= int64_t(Items.size())) return {};
  return Items[size_t(index)];
}

void TB_ListBox::SetItem(int64_t index, const TB_ListItem& item) {
  if (index < 0 || index >= int64_t(Items.size())) return;
  Items[size_t(index)] = item;
  // The copied record may carry a longer text, so the 30-byte limit is applied again.
  Items[size_t(index)].Text = ItemText(item.Text);
}

void TB_ListBox::SetItemText(int64_t index, std::string_view text) {
  if (index >= 0 && index < int64_t(Items.size())) Items[size_t(index)].Text = ItemText(text);
}

void TB_ListBox::SetItemColor(int64_t index, uint16_t colour) {
  if (index >= 0 && index < int64_t(Items.size())) Items[size_t(index)].Color = colour;
}

// ---- layout ----

void TB_ListBox::SetTopIndex(uint32_t index) {
  // The index is not checked here; ScrollUp, ScrollDown and PageJump bound it before they call.
  TopIndex = index;
  UpdateThumb();
}

void TB_ListBox::SetBackground(std::string_view name, int32_t x, int32_t y, int32_t width,
                               int32_t height) {
  // Paint takes -1 as no picture and draws just the rows.
  Picture = name.empty() ? -1 : FindKitPicture(name);
  SetLeft(x);
  SetTop(y);
  SetWidth(width);
  SetHeight(height);
  LayoutRows();
}

void TB_ListBox::SetUpButton(std::string_view name, int32_t x, int32_t y, int32_t width,
                             int32_t height) {
  UpButton->Picture = FindKitPicture(name);
  // The list's corner is added at the time of the call, so SetBackground, which sets that corner,
  // has to come before the calls that place the parts.
  UpButton->SetBounds(x + Left, y + Top, width, height);
}

void TB_ListBox::SetDownButton(std::string_view name, int32_t x, int32_t y, int32_t width,
                               int32_t height) {
  DownButton->Picture = FindKitPicture(name);
  DownButton->SetBounds(x + Left, y + Top, width, height);
}

void TB_ListBox::SetThumb(std::string_view name, int32_t x, int32_t y, int32_t width,
                          int32_t height) {
  Thumb->Picture = FindKitPicture(name);
  Thumb->SetBounds(x + Left, y + Top, width, height);
}

void TB_ListBox::SetTrack(std::string_view name, int32_t x, int32_t y, int32_t width,
                          int32_t height) {
  Track->Picture = FindKitPicture(name);
  Track->SetBounds(x + Left, y + Top, width, height);
  LayoutRows();
}

void TB_ListBox::MoveTo(int32_t x, int32_t y) {
  // The rows need no new layout, because they are kept relative to the list's corner.
  SetLeft(x);
  SetTop(y);
  for (Twb_GrBasic* part :
       {static_cast<Twb_GrBasic*>(UpButton), static_cast<Twb_GrBasic*>(Track),
        static_cast<Twb_GrBasic*>(Thumb), static_cast<Twb_GrBasic*>(DownButton)}) {
    part->SetBounds(part->Left + Left, part->Top + Top, part->Width, part->Height);
  }
}

void TB_ListBox::LayoutRows() {
  // A list too low for one row has none.
  const int32_t count = std::clamp((Height - 2 * Margin) / kListRowHeight, 0, kMaxRows);
  // Track->Left is relative to the owner window, so the list's Left is taken off to get a row edge
  // relative to the list.
  const int32_t right = Track->Left - Left - Margin;
  Rows.clear();
  for (int32_t i = 0; i < count; ++i) {
    const int32_t top = Margin + kListRowHeight * i;
    Rows.push_back(Rect{Margin, top, right, top + kListRowHeight});
  }
}

// ---- drawing ----

void TB_ListBox::Paint() {
  const Point origin = Origin();
  if (Picture >= 0) {
    DrawKitPictureRect(Picture, origin.x + Left, origin.y + Top, Rect{0, 0, Width, Height}, true);
  }
  // Draw reads this after the paint to tell listeners when no row was under the mouse.
  Hovering = false;
  if (Rows.empty() || Count <= 0) return;
  const Point corner = WindowCorner();
  for (int32_t i = 0; i < RowCount(); ++i) {
    const int64_t e = int64_t(TopIndex) + i;
    if (!Shows(e)) break;
    const TB_ListItem& item = Items[size_t(e)];
    const Rect& row = Rows[size_t(i)];
    const int32_t rowWidth = row.right - row.left;
    const int32_t x = corner.x + Left + row.left, y = corner.y + Top + row.top;
    // Colour and background are read before the hover event, because a listener that changes Items
    // can leave the item reference dangling; the text is fetched afresh afterwards.
    const uint16_t colour = item.Color != 0 ? item.Color : kDefaultTextColor;
    uint16_t back = item.Selected != 0 ? kSelectedBackColor : 0;
    if (HoverHighlight && MouseIn(x, y, rowWidth, kListRowHeight)) {
      back = HoverColor;
      if (OnHover) {
        // Draw tests Dragging after this paint, so a drag ends in the same frame once a
        // listened-to row lies under the pointer.
        Dragging = false;
        OnHover(int32_t(e));
      }
      Hovering = true;
    }
    // The hover event may have changed the items.
    if (!Shows(e)) break;
    // The text limit counts 8 pixels per byte: a row 226 wide takes a limit of 28.
    DrawKitText(0, x, y, 1, CutRowText(Items[size_t(e)].Text, rowWidth / 8), kListRowHeight,
                rowWidth, back, colour, 0);
  }
}

void TB_ListBox::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // Index -1 tells the listener that no row is hovered; it is sent again at each such draw.
  if (!Hovering) FireEvent(OnHover, -1);
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
  Track->Draw(handler);
  UpButton->Draw(handler);
  DownButton->Draw(handler);
  Thumb->Draw(handler);
  if (!Dragging) return;
  const Point corner = WindowCorner();
  const int32_t y = handler.MouseY - DragOffset;
  const int32_t base = corner.y + Top;
  // A position outside the arrows is ignored, not clamped, so the thumb stays where it last was.
  // In the default layout its Top can run from 19 to 283.
  if (base + UpButton->Top + UpButton->Height <= y && y <= base + DownButton->Top - Thumb->Height) {
    Thumb->SetTop(y - base);
  }
  ThumbToTop();
}

// ---- scrolling ----

void TB_ListBox::UpdateThumb() {
  // When the items fit the rows the thumb stays put, and the divisor below cannot reach zero.
  if (Count < 2 || RowCount() >= Count) return;
  // The thumb's free way, 293 - 7 - 12 - 10 = 264 by default. With 40 items and 18 rows, TopIndex
  // 11 of 22 puts it 132 below its highest place, at 151.
  const int32_t span = DownButton->Top - UpButton->Top - DownButton->Height - Thumb->Height;
  Thumb->SetTop(UpButton->Top + UpButton->Height +
                int32_t(NearestEven(double(TopIndex) * span / double(Count - RowCount()))));
}

void TB_ListBox::ThumbToTop() {
  if (Count < 2) return;
  const int32_t span = DownButton->Top - UpButton->Top - UpButton->Height - Thumb->Height;
  if (span == 0) return;
  // The inverse of UpdateThumb: an offset of 132 out of 264 with 22 items out of view gives
  // TopIndex 11. With fewer items than rows the product is negative and is raised to 0.
  const int32_t offset = Thumb->Top - UpButton->Top - UpButton->Height;
  TopIndex = uint32_t(
      std::max<int64_t>(0, NearestEven(double(Count - RowCount()) * offset / double(span))));
}

void TB_ListBox::ScrollUp() {
  if (TopIndex > 0) SetTopIndex(TopIndex - 1);
}

void TB_ListBox::ScrollDown() {
  // With 40 items and 18 rows the last step leads to 22, where the final item fills the bottom
  // row.
  if (Count > 0 && int64_t(TopIndex) < Count - RowCount()) SetTopIndex(TopIndex + 1);
}

void TB_ListBox::PageJump() {
  if (Count < 2) return;
  const int64_t rows = RowCount();
  const int64_t y = MouseY - WindowCorner().y;
  int64_t top;
  if (y < Thumb->Top) {
    // The comparison comes before the subtraction, so a result below zero never reaches the
    // unsigned index.
    top = TopIndex <= rows ? 0 : TopIndex - rows;
  } else {
    // The inner limit keeps the last page full; the outer one gives 0 when the list is shorter
    // than a page.
    top = std::max<int64_t>(std::min<int64_t>(TopIndex + 2 * rows, Count - rows), 0);
  }
  SetTopIndex(uint32_t(top));
}

void TB_ListBox::StartDrag() {
  Dragging = true;
  // Takes off the same corner and Top that Draw takes off, so the thumb keeps its place under the
  // pointer. The clamp fits the result to the int8_t field.
  const int32_t offset = MouseY - WindowCorner().y - Top - Thumb->Top;
  DragOffset = int8_t(std::clamp(offset, -128, 127));
}

void TB_ListBox::EndDrag() {
  Dragging = false;
}

// ---- input ----

int64_t TB_ListBox::RowUnderMouse() const {
  const Point corner = WindowCorner();
  for (int32_t i = 0; i < RowCount(); ++i) {
    const int64_t e = int64_t(TopIndex) + i;
    if (!Shows(e)) break;
    const Rect& row = Rows[size_t(i)];
    if (MouseIn(corner.x + Left + row.left, corner.y + Top + row.top, row.right - row.left,
                kListRowHeight)) {
      // This is the index in Items, with TopIndex already included, not the row number on screen.
      return e;
    }
  }
  return -1;
}

void TB_ListBox::MouseDown(TShiftState, int32_t, int32_t) {
  if (!Enabled || Count <= 0) return;
  // DblClick relies on this flag, so a press beside the rows must clear it.
  RowPressed = false;
  const int64_t index = RowUnderMouse();
  if (index >= 0) {
    RowPressed = true;
    // Listeners run before the selection changes and still see the old Selected value.
    FireEvent(OnItemClick, int32_t(index));
    // The click event may have emptied the list.
    if (index < int64_t(Items.size())) {
      TB_ListItem& pressed = Items[size_t(index)];
      // A second press on a selected row clears it again. Unless MultiSelect is set, the loop
      // below clears the others, so at most one item stays selected.
      pressed.Selected = pressed.Selected != 0 ? 0 : 1;
      if (MultiSelect == 0) {
        for (size_t i = 0; i < Items.size(); ++i) {
          if (int64_t(i) != index) Items[i].Selected = 0;
        }
      }
      LastIndex = int32_t(index);
    }
  }
  FireEvent(OnMouseDown);
}

void TB_ListBox::RightMouseDown(TShiftState, int32_t, int32_t) {
  if (!Enabled || Count <= 0) return;
  const int64_t index = RowUnderMouse();
  // A right press reports the item but leaves the selection, RowPressed and LastIndex alone.
  if (index >= 0) FireEvent(OnItemRightClick, int32_t(index));
  FireEvent(OnRightMouseDown);
}

void TB_ListBox::DblClick() {
  if (Enabled && RowPressed) FireEvent(OnDblClick);
}
