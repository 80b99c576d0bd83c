// The widget and window bases and their byte stream.
#include <algorithm>
#include <cstdio>

#include "base/errors.h"
#include "ui/kit_draw.h"
#include "ui/wb_menu.h"
#include "ui/widget_stream.h"

namespace {
// The largest coordinate or size a widget stream may hold: a million pixels.
constexpr int32_t kStreamCoordinateLimit = 1 << 20;
}  // namespace

// ---- Twb_ZOrderList ----

Twb_GrBasic* Twb_ZOrderList::Get(int32_t index) const {
  return index >= 0 && index < Count() ? items_[size_t(index)] : nullptr;
}

// The list holds bare pointers and accepts duplicates. The returned index stays valid only until
// an earlier entry is removed or moved.
int32_t Twb_ZOrderList::Add(Twb_GrBasic* widget) {
  items_.push_back(widget);
  return Count() - 1;
}

void Twb_ZOrderList::Remove(const Twb_GrBasic* widget) {
  const int32_t index = IndexOf(widget);
  if (index >= 0) Delete(index);
}

// Only forgets the entry: the widget is not freed, and the entries after it move down by one.
void Twb_ZOrderList::Delete(int32_t index) {
  if (index >= 0 && index < Count()) items_.erase(items_.begin() + index);
}

// The front is the end of the list: moving index 0 of A, B, C gives B, C, A.
void Twb_ZOrderList::BringToFront(int32_t index) {
  if (index < 0 || index >= Count()) return;
  Twb_GrBasic* widget = items_[size_t(index)];
  items_.erase(items_.begin() + index);
  items_.push_back(widget);
}

int32_t Twb_ZOrderList::IndexOf(const Twb_GrBasic* widget) const {
  const auto found = std::find(items_.begin(), items_.end(), widget);
  return found == items_.end() ? -1 : int32_t(found - items_.begin());
}

// ---- Twb_GrBasic ----

Twb_GrBasic::Twb_GrBasic(Twb_GrBasic* parent) {
  if (parent) parent->AddChild(this);
}

// A widget owns its children: those whose Parent is still this widget are deleted, so they must
// come from new unless they are destroyed or removed earlier. The child's own destructor calls
// RemoveChild on this widget, and that call is what shortens the list and lets the loop end.
Twb_GrBasic::~Twb_GrBasic() {
  // Each child's destruction takes it out of this list.
  while (Children.Count() > 0) {
    Twb_GrBasic* child = Children.Get(Children.Count() - 1);
    if (child->Parent != this) {  // not ours to free; only forget it
      Children.Delete(Children.Count() - 1);
      continue;
    }
    delete child;
  }
  if (Parent) Parent->RemoveChild(this);
}

int32_t Twb_GrBasic::GetKind() {
  return Kind;
}

// Showing a widget shows its whole subtree, including children that were hidden one by one. Hiding
// drops the focus all the way down, and showing does not give it back.
void Twb_GrBasic::SetVisible(bool visible) {
  Visible = visible;
  if (!visible) Focused = false;
  for (int32_t i = 0; i < Children.Count(); ++i) Children.Get(i)->SetVisible(visible);
}

void Twb_GrBasic::SetKind(int32_t kind) {
  Kind = kind;
}

void Twb_GrBasic::MouseEnter() {
  FireEvent(OnMouseEnter);
}
void Twb_GrBasic::MouseLeave() {
  FireEvent(OnMouseLeave);
}

// Reads the fields in the order SaveToStream writes them, so the two must change together.
// Rectangle and caption position wait in locals until both are checked: a failed range check
// leaves the old geometry in place, with only Id replaced.
void Twb_GrBasic::LoadFromStream(WidgetReader& stream) {
  Id = stream.I32();
  // Declarators are evaluated left to right, so left is read before top. As arguments of one call
  // the reads would have no fixed order.
  const int32_t left = stream.I32(), top = stream.I32();
  const int32_t width = stream.I32(), height = stream.I32();
  // Positions are summed along the parents and with the sizes for hit tests: keep every field
  // far from the ends of the integer range.
  const auto fits = [](int32_t v, int32_t low) { return v >= low && v <= kStreamCoordinateLimit; };
  if (!fits(left, -kStreamCoordinateLimit) || !fits(top, -kStreamCoordinateLimit) ||
      !fits(width, 0) || !fits(height, 0)) {
    char text[96];
    std::snprintf(text, sizeof text, "widget stream: rectangle %d,%d %dx%d out of range", int(left),
                  int(top), int(width), int(height));
    throw StreamError(text);
  }
  const int32_t captionX = stream.I32(), captionY = stream.I32();
  if (!fits(captionX, -kStreamCoordinateLimit) || !fits(captionY, -kStreamCoordinateLimit)) {
    char text[96];
    std::snprintf(text, sizeof text, "widget stream: caption at %d,%d out of range", int(captionX),
                  int(captionY));
    throw StreamError(text);
  }
  Left = left;
  Top = top;
  Width = width;
  Height = height;
  CaptionX = captionX;
  CaptionY = captionY;
  Kind = stream.I32();
  Tag = uint32_t(stream.I32());
  BackColor = stream.U16();
  FontColor = stream.U16();
  TextColor = stream.U16();
  Caption = stream.Text(stream.I32());
  ShowHintFlag = stream.U8() != 0;
  // The hint follows only a set flag; with the flag clear, the old Hint text stays.
  if (ShowHintFlag) Hint = stream.Text(stream.I32());
}

void Twb_GrBasic::SaveToStream(std::string& stream) const {
  // Tag is cast because the braced list needs a single element type; loading casts it back.
  for (int32_t v : {Id, Left, Top, Width, Height, CaptionX, CaptionY, Kind, int32_t(Tag)}) {
    WriteI32(stream, v);
  }
  WriteU16(stream, BackColor);
  WriteU16(stream, FontColor);
  WriteU16(stream, TextColor);
  WriteI32(stream, int32_t(Caption.size()));
  stream += Caption;
  WriteU8(stream, ShowHintFlag);
  if (ShowHintFlag) {
    WriteI32(stream, int32_t(Hint.size()));
    stream += Hint;
  }
}

// Does not detach the child from an earlier parent, whose list keeps the pointer. The Parent test
// in the destructor keeps that parent from deleting it.
int32_t Twb_GrBasic::AddChild(Twb_GrBasic* child) {
  const int32_t index = Children.Add(child);
  ChildCount = Children.Count();
  child->Parent = this;
  return index;
}

Twb_GrBasic& Twb_GrBasic::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  Left = left;
  Top = top;
  Width = width;
  Height = height;
  return *this;
}

// Null counts as contained. The search goes down the whole subtree, not just the direct children.
bool Twb_GrBasic::Contains(const Twb_GrBasic* widget) const {
  if (widget == nullptr || widget == this) return true;
  for (int32_t i = 0; i < Children.Count(); ++i) {
    if (Children.Get(i)->Contains(widget)) return true;
  }
  return false;
}

void Twb_GrBasic::RemoveChild(Twb_GrBasic* child) {
  Children.Remove(child);
  // A changed count shows that the child was in the list; a widget that was not there keeps its
  // Parent.
  if (ChildCount != Children.Count()) {
    ChildCount = Children.Count();
    child->Parent = nullptr;
  }
}

// Clamps at 0, unlike SetBounds and LoadFromStream, which accept negative positions.
Twb_GrBasic& Twb_GrBasic::SetLeft(int32_t value) {
  Left = std::max(value, 0);
  return *this;
}

Twb_GrBasic& Twb_GrBasic::SetTop(int32_t value) {
  Top = std::max(value, 0);
  return *this;
}

void Twb_GrBasic::SetWidth(int32_t value) {
  Width = std::max(value, 0);
}
void Twb_GrBasic::SetHeight(int32_t value) {
  Height = std::max(value, 0);
}

// Losing the focus clears the flag of direct children only; gaining it touches no other widget.
void Twb_GrBasic::SetFocused(bool focused) {
  Focused = focused;
  if (focused) return;
  for (int32_t i = 0; i < Children.Count(); ++i) Children.Get(i)->Focused = false;
}

// A form's Left and Top count as screen coordinates, so the climb ends at the nearest form above.
// With a form at (100, 50), border 4 and title 20, the origin is (104, 74), and a child at (10, 5)
// lands on (114, 79).
Point Twb_GrBasic::Origin() const {
  if (!Parent) return {};
  if (const auto* form = dynamic_cast<const Twb_Form*>(Parent)) return form->GetClientOrigin();
  return Parent->ScreenPos();
}

Point Twb_GrBasic::ScreenPos() const {
  const Point origin = Origin();
  return {origin.x + Left, origin.y + Top};
}

bool Twb_GrBasic::MouseInside(const Twb_MenuHandler& handler) const {
  const Point at = ScreenPos();
  // The right and bottom edges are outside, so touching neighbours never both match and an empty
  // box is never hit.
  return handler.MouseX >= at.x && handler.MouseX < at.x + Width && handler.MouseY >= at.y &&
         handler.MouseY < at.y + Height;
}

// ---- Twb_Form ----

namespace {

using FrameNames = std::array<const char*, 9>;
constexpr FrameNames kDefaultFrame{"brd001", "brd003", "brd005", "brd007", "brd002",
                                   "brd004", "brd006", "brd008", nullptr};
constexpr FrameNames kFrameSet2{"brd201", "brd202", "brd203", "brd204", "brd205",
                                "brd206", "brd207", "brd208", "brd211"};
constexpr FrameNames kFrameSet3{"brd301", "brd302", "brd304", "brd303", "brd305",
                                "brd308", "brd307", "brd306", "brd309"};

void LoadFrame(std::array<int32_t, 9>& frame, const FrameNames& names) {
  for (size_t i = 0; i < names.size(); ++i) {
    // A null name leaves the slot as it was, so the default set does not touch the ninth picture.
    if (names[i]) frame[i] = FindKitPicture(names[i]);
  }
}

}  // namespace

Twb_Form::Twb_Form(Twb_GrBasic* parent) : Twb_GrBasic(parent) {
  UseDefaultFrame();
}

void Twb_Form::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawChildren(handler);
}

// Children run from last to first, so child 0 is painted last, over its siblings. The form claims
// the mouse before its children get their turn.
void Twb_Form::DrawChildren(Twb_MenuHandler& handler) {
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
  for (int32_t i = Children.Count() - 1; i >= 0; --i) Children.Get(i)->Draw(handler);
}

void Twb_Form::LoadFromStream(WidgetReader& stream) {
  Twb_GrBasic::LoadFromStream(stream);
  const int32_t count = stream.I32();
  if (count < 0) {
    char text[64];
    std::snprintf(text, sizeof text, "widget stream: child count %d", count);
    throw StreamError(text);
  }
  for (int32_t i = 0; i < count; ++i) {
    // The class code precedes each child's fields. The load is virtual, so a child form reads its
    // own children in turn.
    Twb_GrBasic* child = CreateStreamChild(stream.I32(), *this);
    child->LoadFromStream(stream);
  }
}

void Twb_Form::SaveToStream(std::string& stream) const {
  Twb_GrBasic::SaveToStream(stream);
  // All direct children are checked before the count is written, so one without a code throws
  // before any child record is appended. The form's own fields are already in the stream by then.
  for (int32_t i = 0; i < Children.Count(); ++i) {
    if (StreamClassCode(*Children.Get(i)) == 0) {
      throw StreamError("widget stream: a child of a class without a stream code");
    }
  }
  WriteI32(stream, Children.Count());
  for (int32_t i = 0; i < Children.Count(); ++i) {
    const Twb_GrBasic& child = *Children.Get(i);
    WriteI32(stream, StreamClassCode(child));
    child.SaveToStream(stream);
  }
}

Point Twb_Form::GetClientOrigin() const {
  return {Left + BorderWidth, Top + BorderWidth + TitleHeight};
}

Rect Twb_Form::GetClientRect() const {
  return {Left + BorderWidth, Top + BorderWidth + TitleHeight, Left + Width - BorderWidth,
          Top + Height - BorderWidth};
}

void Twb_Form::UseDefaultFrame() {
  LoadFrame(Frame, kDefaultFrame);
}
void Twb_Form::UseFrameSet2() {
  LoadFrame(Frame, kFrameSet2);
}
void Twb_Form::UseFrameSet3() {
  LoadFrame(Frame, kFrameSet3);
}

// ---- Twb_PopForm ----

void Twb_PopForm::PopupAt(Twb_PopForm& window, int32_t x, int32_t y) {
  // A zero in either coordinate keeps both: (0, 200) opens the window where it already is.
  if (x != 0 && y != 0) {
    window.SetLeft(x);
    window.SetTop(y);
  }
  if (MenuHandler) MenuHandler->SetPopup(&window);
}
