/*
 * Pins down the rules widgets share: z-order, parent and child links, visibility and focus,
 * geometry, hit testing and the byte stream a window is saved to. Probe is a minimal widget that
 * claims the mouse while it is drawn and logs its id when destroyed. Parents free their children,
 * so most children here are created with new and left to the window; deleting one by hand also
 * takes it out of its parent. The stream tests load a saved window into a fresh one, then feed in
 * handmade damaged bytes that must end in StreamError.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/errors.h"
#include "tests/support/bytes.h"
#include "ui/tests/kit_fixture.h"
#include "ui/wb_button.h"
#include "ui/wb_label.h"
#include "ui/wb_menu.h"
#include "ui/widget_stream.h"

namespace {

// A plain widget that is hit on its rectangle and reports its destruction.
class Probe : public Twb_GrBasic {
 public:
  // The list is borrowed and must outlive the probe, because the destructor writes to it. Without
  // a list the probe logs nothing.
  explicit Probe(Twb_GrBasic* parent, std::vector<int32_t>* freed = nullptr, int32_t id = 0)
      : Twb_GrBasic(parent), freed_(freed) {
    Id = id;
  }
  ~Probe() override {
    // This runs before the base destructor frees the children, so a parent's id is logged ahead of
    // theirs.
    if (freed_) freed_->push_back(Id);
  }
  void Paint() override {}
  // The hit test is part of drawing: a hidden probe makes no claim. The call is not passed on to
  // the probe's own children.
  void Draw(Twb_MenuHandler& handler) override {
    if (Visible && MouseInside(handler)) handler.ClaimMouseOver(this);
  }

 private:
  std::vector<int32_t>* freed_;
};

TEST(ZOrderListTest, OrderAndBounds) {
  Probe a(nullptr), b(nullptr), c(nullptr);
  Twb_ZOrderList list;
  EXPECT_EQ(list.Add(&a), 0);
  list.Add(&b);
  list.Add(&c);
  // The same widget may be listed twice, so the order is now a, b, c, a.
  list.Add(&a);
  EXPECT_EQ(list.Get(4), nullptr);
  EXPECT_EQ(list.Get(-1), nullptr);
  // An index just outside either end is ignored and leaves the order as it was.
  for (int32_t index : {-1, 4}) {
    list.BringToFront(index);
    EXPECT_EQ(list.Get(0), &a);
    EXPECT_EQ(list.Get(3), &a);
  }
  // The front is the end of the list: a, b, c, a becomes a, c, a, b.
  list.BringToFront(1);  // b on top
  EXPECT_EQ(list.Get(3), &b);
  // Dropping the leading a leaves c, a, b, which is why a is then found at index 1.
  list.Remove(&a);  // the first occurrence only
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.IndexOf(&a), 1);
  EXPECT_EQ(list.IndexOf(nullptr), -1);
}

// Two separate trees: window_ holds child_, which holds grandchild_, while other_ holds stranger_.
// The raw pointers are borrowed from the trees and die with them.
class WidgetTreeTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    window_ = std::make_unique<Twb_Form>();
    child_ = new Probe(window_.get());
    grandchild_ = new Probe(child_);
    other_ = std::make_unique<Twb_Form>();
    stranger_ = new Probe(other_.get());
  }

  std::unique_ptr<Twb_Form> window_, other_;
  Probe* child_ = nullptr;
  Probe* grandchild_ = nullptr;
  Probe* stranger_ = nullptr;
};

TEST_F(WidgetTreeTest, Contains) {
  // Null counts as contained, and so does the widget itself.
  EXPECT_TRUE(window_->Contains(nullptr));
  EXPECT_TRUE(window_->Contains(window_.get()));
  EXPECT_TRUE(window_->Contains(grandchild_));
  EXPECT_FALSE(window_->Contains(stranger_));
  EXPECT_FALSE(child_->Contains(window_.get()));
  // Contains looks down through all levels, but ChildCount covers direct children only.
  EXPECT_EQ(window_->ChildCount, 1);
  EXPECT_EQ(grandchild_->Parent, child_);
}

TEST_F(WidgetTreeTest, VisibilityReachesEveryDescendant) {
  window_->SetVisible(true);
  // Focus is set by hand on two levels to show that hiding the window clears it along with Visible
  // all the way down.
  grandchild_->Focused = child_->Focused = true;
  window_->SetVisible(false);
  for (Twb_GrBasic* w :
       {static_cast<Twb_GrBasic*>(window_.get()), static_cast<Twb_GrBasic*>(child_),
        static_cast<Twb_GrBasic*>(grandchild_)}) {
    EXPECT_FALSE(w->Visible);
    EXPECT_FALSE(w->Focused);
  }
  grandchild_->SetVisible(false);
  window_->SetVisible(true);
  EXPECT_TRUE(grandchild_->Visible);  // hidden on its own before, shown again
}

TEST_F(WidgetTreeTest, UnfocusingReachesOneLevel) {
  window_->Focused = child_->Focused = grandchild_->Focused = true;
  window_->SetFocused(false);
  EXPECT_FALSE(window_->Focused);
  EXPECT_FALSE(child_->Focused);
  // Unlike hiding, which clears focus at every depth, SetFocused(false) stops at the direct
  // children.
  EXPECT_TRUE(grandchild_->Focused);
}

TEST_F(WidgetTreeTest, SettersClampButBoundsStoreAsGiven) {
  // The single setters raise negative values to 0 and can be chained.
  child_->SetLeft(-5).SetTop(-7);
  child_->SetWidth(-1);
  child_->SetHeight(-2);
  EXPECT_EQ(child_->Left, 0);
  EXPECT_EQ(child_->Top, 0);
  EXPECT_EQ(child_->Width, 0);
  EXPECT_EQ(child_->Height, 0);
  // SetBounds does not clamp, so the right edge is -5 + -7 = -12 and the bottom edge -6 + -8 =
  // -14.
  child_->SetBounds(-5, -6, -7, -8);
  const Rect bounds = child_->GetBoundsRect();
  EXPECT_EQ(bounds.left, -5);
  EXPECT_EQ(bounds.top, -6);
  EXPECT_EQ(bounds.right, -12);
  EXPECT_EQ(bounds.bottom, -14);
}

TEST_F(WidgetTreeTest, RemovingAStrangerChangesNothing) {
  window_->RemoveChild(stranger_);
  EXPECT_EQ(window_->ChildCount, 1);
  EXPECT_EQ(stranger_->Parent, other_.get());
  // Removal clears Parent and passes ownership to the caller.
  window_->RemoveChild(child_);
  EXPECT_EQ(window_->ChildCount, 0);
  EXPECT_EQ(child_->Parent, nullptr);
  delete child_;  // no longer the window's to free
}

TEST(WidgetLifeTest, ChildrenAreFreedLastFirstAndLeaveTheirParent) {
  // Declared before the window so that it is still there when the probes write to it.
  std::vector<int32_t> freed;
  auto window = std::make_unique<Twb_Form>();
  new Probe(window.get(), &freed, 1);
  auto* second = new Probe(window.get(), &freed, 2);
  new Probe(second, &freed, 21);
  new Probe(window.get(), &freed, 3);
  // Deleting a child directly detaches it from the window, which then holds only 1 and 3 and will
  // not free it again.
  delete second;
  EXPECT_EQ(freed,
            (std::vector<int32_t>{2, 21}));  // a widget frees its children after its own part
  EXPECT_EQ(window->ChildCount, 2);
  // The remaining children go in reverse order of adding, 3 before 1.
  window.reset();
  EXPECT_EQ(freed, (std::vector<int32_t>{2, 21, 3, 1}));
}

TEST(FormTest, ClientAreaCountsBorderAndTitle) {
  Twb_Form window;
  window.SetBounds(100, 50, 200, 120);
  window.SetBorderWidth(-3);
  EXPECT_EQ(window.BorderWidth, 0);
  window.SetBorderWidth(4);
  window.TitleHeight = 10;
  // The origin is the corner plus the border, and vertically also the title: 100 + 4 = 104 and 50
  // + 4 + 10 = 64.
  const Point origin = window.GetClientOrigin();
  EXPECT_EQ(origin.x, 104);
  EXPECT_EQ(origin.y, 64);
  const Rect client = window.GetClientRect();
  EXPECT_EQ(client.left, 104);
  EXPECT_EQ(client.top, 64);
  // The far edges lose only the border: 100 + 200 - 4 = 296 and 50 + 120 - 4 = 166.
  EXPECT_EQ(client.right, 296);
  EXPECT_EQ(client.bottom, 166);
  Probe child(&window);
  child.SetBounds(5, 6, 1, 1);
  // A child's position counts from the client origin: 104 + 5 = 109 and 64 + 6 = 70.
  EXPECT_EQ(child.ScreenPos().x, 109);
  EXPECT_EQ(child.ScreenPos().y, 70);
  // The child lives on the stack, so it is taken from the window, which frees the children it
  // still holds.
  window.RemoveChild(&child);
}

// ---- Hit testing by drawing ----

TEST_F(KitTest, OverlappingChildrenTheFirstAddedWins) {
  Twb_Form window;
  window.SetBounds(10, 10, 300, 200);
  auto* first = new Probe(&window);
  auto* second = new Probe(&window);
  first->SetBounds(0, 0, 50, 50);
  second->SetBounds(20, 20, 50, 50);
  Handler().AddForm(&window);
  window.SetVisible(true);
  struct Case {
    int32_t x, y;
    Twb_GrBasic* over;
  };
  // The point 40,40 is 30,30 from the window's corner and lies in both children; 75,75 lies only
  // in the second, 200,150 only in the window, and 5,5 outside it.
  for (const Case& c :
       {Case{40, 40, first}, Case{75, 75, second}, Case{200, 150, &window}, Case{5, 5, nullptr}}) {
    MoveMouse(c.x, c.y);
    // The widget under the mouse is worked out while drawing, so a frame must follow each move.
    Frame();
    EXPECT_EQ(Handler().MouseOverWidget(), c.over) << c.x << "," << c.y;
  }
  first->SetVisible(false);
  MoveMouse(40, 40);
  Frame();
  EXPECT_EQ(Handler().MouseOverWidget(), second);
  Handler().RemoveForm(&window);
}

// ---- Stream ----

TEST(WidgetStreamTest, AWindowWithLabelsComesBackAsSaved) {
  Twb_Form window;
  // The fields get different values so that two swapped in the stream would be noticed.
  window.SetBounds(1, 2, 3, 4);
  window.Id = 7;
  window.Tag = 0xDEADBEEF;
  window.CaptionX = -1;
  window.Kind = 9;
  window.BackColor = 0x1234;
  window.FontColor = 0x5678;
  window.TextColor = 0x9ABC;
  window.Caption = "窗口";
  auto* label = new Twb_Label(&window);
  label->Caption = "abc";
  label->ShowHintFlag = true;
  label->Hint = "hint";
  new Twb_FixedLabel(&window);
  new TVorn_Label(&window);
  std::string stream;
  EXPECT_THROW(window.SaveToStream(stream), StreamError);  // the fixed labels have no code
  // The higher index goes first; deleting index 1 first would shift the other label down and leave
  // index 2 empty.
  delete window.Children.Get(2);
  delete window.Children.Get(1);
  // Whatever the failed save wrote must not precede the good one.
  stream.clear();
  window.SaveToStream(stream);

  Twb_Form copy;
  WidgetReader reader(stream);
  copy.LoadFromStream(reader);
  // The reader must use up exactly what was saved, or a following widget would start at the wrong
  // byte.
  EXPECT_EQ(reader.Position(), stream.size());
  EXPECT_EQ(copy.Id, 7);
  EXPECT_EQ(copy.Top, 2);
  EXPECT_EQ(copy.Height, 4);
  EXPECT_EQ(copy.CaptionX, -1);
  EXPECT_EQ(copy.Kind, 9);
  EXPECT_EQ(copy.Tag, 0xDEADBEEFu);
  EXPECT_EQ(copy.TextColor, 0x9ABC);
  EXPECT_EQ(copy.Caption, "窗口");
  ASSERT_EQ(copy.ChildCount, 1);
  auto* loaded = dynamic_cast<Twb_Label*>(copy.Children.Get(0));
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Parent, &copy);
  EXPECT_EQ(loaded->Caption, "abc");
  EXPECT_EQ(loaded->Hint, "hint");
}

TEST(WidgetStreamTest, SizesOfTheFields) {
  Twb_Form window;
  std::string stream;
  window.SaveToStream(stream);
  // 9 integers, 3 colours, the caption length, the hint flag, the child count
  EXPECT_EQ(stream.size(), size_t(9 * 4 + 3 * 2 + 4 + 1 + 4));
  // The last five bytes are the hint flag and the child count, zero without a hint or children.
  EXPECT_EQ(stream.substr(stream.size() - 5), std::string(5, '\0'));
}

// A stream of the base fields with the given caption and hint parts, the rectangle
// (left, top, width, height) and the caption's place (x, y) given.
std::string BaseFields(int32_t captionLength, std::string_view caption, uint8_t hintFlag,
                       std::array<int32_t, 4> rect = {1, 2, 3, 4},
                       std::array<int32_t, 2> captionAt = {5, 6}) {
  Bytes b;
  // Writes nine integers, three 16-bit colours, the caption length, the caption and the hint flag,
  // 47 bytes with an empty caption. The length is written as given, not measured, so a case can
  // make it disagree with the text. Hint text and child count are left to the caller.
  b.I32(0);
  for (const int32_t v : rect) b.I32(v);
  for (const int32_t v : captionAt) b.I32(v);
  for (int i = 7; i < 9; ++i) b.I32(i);
  b.U16(1).U16(2).U16(3).I32(captionLength).Raw(caption).U8(hintFlag);
  return b.str();
}

TEST(WidgetStreamTest, DamagedStreamsAreRefused) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  // Integers appended after the base fields are the child count, then a child's class code: 1 is a
  // label, 2 an editor, and 3 is unknown. The window's two caption cases end with a child count of
  // 0, so those streams are complete and only the position is at fault.
  const Case cases[] = {
      {"caption longer than the stream", BaseFields(100, "abc", 0)},
      {"negative caption length", BaseFields(-1, "", 0)},
      {"hint length past the end", BaseFields(3, "abc", 1) + Bytes().I32(5).Raw("hi").str()},
      {"ends inside the fields", BaseFields(0, "", 0).substr(0, 20)},
      {"negative child count", BaseFields(0, "", 0) + Bytes().I32(-1).str()},
      {"unknown class code", BaseFields(0, "", 0) + Bytes().I32(1).I32(3).str()},
      {"child cut short", BaseFields(0, "", 0) + Bytes().I32(1).I32(1).I32(5).str()},
      {"left far out", BaseFields(0, "", 0, {INT32_MAX, 0, 10, 10})},
      {"top far out", BaseFields(0, "", 0, {0, INT32_MIN, 10, 10})},
      {"negative width", BaseFields(0, "", 0, {0, 0, -1, 10})},
      {"huge height", BaseFields(0, "", 0, {0, 0, 10, (1 << 20) + 1})},
      {"caption x far out",
       BaseFields(0, "", 0, {0, 0, 10, 10}, {INT32_MAX, 0}) + Bytes().I32(0).str()},
      {"caption y far out",
       BaseFields(0, "", 0, {0, 0, 10, 10}, {0, INT32_MIN}) + Bytes().I32(0).str()},
      {"label caption x far out", BaseFields(0, "", 0) + Bytes().I32(1).I32(1).str() +
                                      BaseFields(0, "", 0, {0, 0, 10, 10}, {INT32_MAX, 0})},
      {"editor caption y far out", BaseFields(0, "", 0) + Bytes().I32(1).I32(2).str() +
                                       BaseFields(0, "", 0, {0, 0, 10, 10}, {0, INT32_MAX})},
  };
  for (const Case& c : cases) {
    // Each case gets a new window, so fields read before a failure do not carry over.
    Twb_Form window;
    WidgetReader reader(c.bytes);
    EXPECT_THROW(window.LoadFromStream(reader), StreamError) << c.name;
  }
}

}  // namespace
