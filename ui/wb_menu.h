// The widget kit's base classes and its window manager.
//
// Every control is a Twb_GrBasic and every in-game window a Twb_Form; none is an operating-system
// window. The manager draws the registered windows into the back surface after the scene in every
// frame, and hit testing is done by that drawing: each widget drawn under the mouse claims the
// mouse-over object, so the topmost one drawn last wins and the next frame's input uses it.
//
// A widget owns its children: they are made with `new Child(parent)` and freed with the parent.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/globals.h"
#include "gfx/mouse_over.h"
#include "platform/rect.h"
#include "ui/kit_records.h"

class Twb_GrBasic;
class Twb_Form;
class TVorn_PopForm;
class WidgetReader;

struct Point {
  int32_t x = 0, y = 0;
};

// The modifier keys and mouse buttons held during an input event.
using TShiftState = uint8_t;
inline constexpr TShiftState kShiftKey = 1;
inline constexpr TShiftState kAltKey = 2;
inline constexpr TShiftState kCtrlKey = 4;
inline constexpr TShiftState kLeftButton = 8;
inline constexpr TShiftState kRightButton = 16;
inline constexpr TShiftState kMiddleButton = 32;
inline constexpr TShiftState kDoubleClick = 64;

// Events run only when assigned.
using TNotifyEvent = std::function<void()>;
using TIdEvent = std::function<void(int32_t)>;
using TDropEvent = std::function<void(Twb_GrBasic* source, Twb_GrBasic* target)>;

template <class Event, class... Args>
void FireEvent(const Event& event, Args&&... args) {
  if (event) event(std::forward<Args>(args)...);
}

// An ordered list of widgets that does not own them: position 0 is the bottom, the last entry
// the top, drawn last.
class Twb_ZOrderList {
 public:
  int32_t Count() const { return int32_t(items_.size()); }
  Twb_GrBasic* Get(int32_t index) const;  // nullptr outside 0..Count-1
  int32_t Add(Twb_GrBasic* widget);
  void Remove(const Twb_GrBasic* widget);  // the first occurrence
  void Delete(int32_t index);
  void BringToFront(int32_t index);
  int32_t IndexOf(const Twb_GrBasic* widget) const;

 private:
  std::vector<Twb_GrBasic*> items_;
};

class Twb_MenuHandler;

class Twb_GrBasic {
 public:
  explicit Twb_GrBasic(Twb_GrBasic* parent = nullptr);
  virtual ~Twb_GrBasic();
  Twb_GrBasic(const Twb_GrBasic&) = delete;
  Twb_GrBasic& operator=(const Twb_GrBasic&) = delete;

  virtual int32_t GetKind();
  virtual void SetVisible(bool visible);
  virtual void SetKind(int32_t kind);
  virtual void Paint() = 0;
  // Draws and hit-tests the widget: nothing when hidden; Paint; claims the mouse-over when the
  // mouse lies on it.
  virtual void Draw(Twb_MenuHandler& handler) = 0;
  virtual void ShowHint() {}
  virtual void MouseEnter();
  virtual void MouseLeave();
  virtual void DblClick() {}
  // Mouse coordinates are surface coordinates.
  virtual void MouseDown(TShiftState, int32_t /*x*/, int32_t /*y*/) {}
  virtual void MouseUp(TShiftState, int32_t /*x*/, int32_t /*y*/) {}
  virtual void RightMouseDown(TShiftState, int32_t /*x*/, int32_t /*y*/) {}
  virtual void RightMouseUp(TShiftState, int32_t /*x*/, int32_t /*y*/) {}
  virtual void MouseDrag(TShiftState, int32_t /*x*/, int32_t /*y*/) {}
  virtual void MouseHover() {}
  virtual void KeyDown(uint16_t& /*key*/, TShiftState) {}
  virtual void KeyUp(uint16_t& /*key*/, TShiftState) {}
  // Throws StreamError when the stream ends early or a length does not fit in it.
  virtual void LoadFromStream(WidgetReader& stream);
  virtual void SaveToStream(std::string& stream) const;
  virtual int32_t AddChild(Twb_GrBasic* child);
  // Stores the four values as they are.
  virtual Twb_GrBasic& SetBounds(int32_t left, int32_t top, int32_t width, int32_t height);
  // True for this widget, for nullptr, and for any descendant.
  virtual bool Contains(const Twb_GrBasic* widget) const;

  void RemoveChild(Twb_GrBasic* child);
  Rect GetBoundsRect() const { return {Left, Top, Left + Width, Top + Height}; }
  // Negative values become 0.
  Twb_GrBasic& SetLeft(int32_t value);
  Twb_GrBasic& SetTop(int32_t value);
  void SetWidth(int32_t value);
  void SetHeight(int32_t value);
  void SetBackColor(uint16_t colour) { BackColor = colour; }
  void SetFontColor(uint16_t colour) { FontColor = colour; }
  void SetEnabled(bool enabled) { Enabled = enabled; }
  void SetShowHint(bool show) { ShowHintFlag = show; }
  void SetHint(const std::string& text) { Hint = text; }
  void SetCaption(const std::string& text) { Caption = text; }
  // Clearing also clears the Focused byte of the direct children, without calling them.
  void SetFocused(bool focused);

  // The surface point that Left and Top count from: the parent's client origin, (0, 0) for a
  // top-level window.
  Point Origin() const;
  // The widget's top-left corner on the surface.
  Point ScreenPos() const;
  // Whether the mouse lies inside the widget's rectangle (right and bottom edges excluded).
  bool MouseInside(const Twb_MenuHandler& handler) const;

  Twb_GrBasic* Parent = nullptr;
  Twb_ZOrderList Children;
  int32_t ChildCount = 0;
  int32_t Picture = 0;
  uint8_t TextFlag = 0;
  int32_t BorderWidth = 0;
  int32_t Id = 0;
  int32_t Left = 0, Top = 0, Width = 0, Height = 0;
  uint16_t BackColor = 0;
  uint16_t FontColor = 0;
  bool Enabled = false;
  bool ShowHintFlag = false;
  bool Visible = false;
  bool Focused = false;
  int32_t Kind = 0;
  uint32_t Tag = 0;
  std::string Hint;
  std::string Caption;
  int32_t CaptionX = 0, CaptionY = 0;
  uint8_t FontKind = 0;
  uint16_t TextColor = 0;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;
};

class Twb_Form : public Twb_GrBasic {
 public:
  explicit Twb_Form(Twb_GrBasic* parent = nullptr);

  void Paint() override {}
  // Paints, claims the mouse-over, then draws the children from the last added to the first,
  // so that the first added lies on top and wins the hit test.
  void Draw(Twb_MenuHandler& handler) override;
  // The rest of Draw after painting: claims the mouse-over, then draws the children. A window
  // that draws over its own picture paints, draws, then calls this, so nothing paints twice.
  void DrawChildren(Twb_MenuHandler& handler);
  void LoadFromStream(WidgetReader& stream) override;
  void SaveToStream(std::string& stream) const override;

  virtual Point GetClientOrigin() const;
  virtual Rect GetClientRect() const;
  // A child memo calls it after its text changed.
  virtual void ContentChanged() {}
  // The manager calls it when another window takes over this one's modality. A window that is
  // not a shared dialog simply stops being modal and stays visible.
  virtual void DismissModal() {}

  void SetBorderWidth(int32_t width) { BorderWidth = width < 0 ? 0 : width; }
  void UseDefaultFrame();
  void UseFrameSet2();
  void UseFrameSet3();

  int32_t TitleHeight = 0;
  std::array<int32_t, 9> Frame{};
};

// The class of the windows opened in the manager's pop-up slot.
class Twb_PopForm : public Twb_Form {
 public:
  using Twb_Form::Twb_Form;
  // Moves the window to (x, y) when both are non-zero and opens it as the pop-up.
  static void PopupAt(Twb_PopForm& window, int32_t x, int32_t y);
  // How the window manager routes a press while this window is the pop-up, and the scroll-up,
  // scroll-down and thumb buttons that a list pop-up keeps open under a press.
  virtual PopupKind RoutingKind() const { return PopupKind::kPlain; }
  virtual std::array<Twb_GrBasic*, 3> ScrollButtons() const { return {}; }
};

// Bits of Twb_MenuHandler::ButtonState.
inline constexpr uint8_t kHeldOnWidget = 1;  // the focus receives MouseDrag
inline constexpr uint8_t kLeftDown = 2;
inline constexpr uint8_t kRightDown = 4;

// The one window manager: the registered windows in z-order, focus, modality, the pop-up and
// drop-down slots, and the queues through which windows are shown, hidden and freed at the next
// tick, so that a window's own event handler can ask for them while the list is being walked.
class Twb_MenuHandler {
 public:
  Twb_MenuHandler() = default;
  // Frees the windows still queued to be freed; registered windows belong to their globals.
  ~Twb_MenuHandler();
  Twb_MenuHandler(const Twb_MenuHandler&) = delete;
  Twb_MenuHandler& operator=(const Twb_MenuHandler&) = delete;

  void AddForm(Twb_GrBasic* window);
  void RemoveForm(Twb_GrBasic* window);
  void ShowForm(Twb_GrBasic* window, bool visible);
  Twb_GrBasic* SetFocus(Twb_GrBasic* widget);
  void FocusMouseOver();
  void SetModal(uint8_t flags, Twb_Form* window);
  void ShowLater(Twb_GrBasic* window);
  void HideLater(Twb_GrBasic* window);
  // The manager takes the window (made with new) and frees it at the next tick.
  void FreeLater(Twb_GrBasic* window);
  void CancelShow(Twb_GrBasic* widget);
  void CancelHide(Twb_GrBasic* window);
  void SetPopup(Twb_GrBasic* window);
  void SetDropDown(TVorn_PopForm* window);
  void Reset();
  void SetMousePos(int32_t x, int32_t y);
  void Tick();
  void DrawAll();
  // Start of each frame, before anything is drawn: fires leave and enter when the thing under
  // the mouse changed (never during a left-button drag), then forgets this frame's mouse-over.
  void FireMouseEnterLeave();

  bool IsRegistered(const Twb_GrBasic* window) const { return Windows.IndexOf(window) >= 0; }

  // The mouse routing. Button 0 is the left, 1 the right, 2 the middle one; X and Y are surface
  // coordinates. Each event is offered in a fixed order to the intro stage, the hosted games, the
  // pop-up and drop-down windows, the modal window, the cursor's command modes, the widget under
  // the mouse or with the focus, and finally the scene under the mouse or the ground.
  void MouseDown(int32_t button, TShiftState shift, int32_t x, int32_t y);
  void MouseUp(int32_t button, TShiftState shift, int32_t x, int32_t y);
  void MouseMove(TShiftState shift, int32_t x, int32_t y);
  void DblClick();
  // A press the scene controller passes on from a mini-game to the windows.
  void WindowMouseDown(int32_t button, TShiftState shift, int32_t x, int32_t y);
  void PopupMouseDown(int32_t button, TShiftState shift, int32_t x, int32_t y);
  // A press while the cursor is in command mode; true when it was used.
  bool CommandClick(int32_t button, TShiftState shift, int32_t x, int32_t y);

  // The keyboard routing: a typed byte goes to the focused editor or memo; a key press to the
  // play assistant, the hot keys, the modal window, the games and the focus, in that order.
  void CharInput(uint16_t code);
  void KeyDown(uint16_t& key, TShiftState shift);
  void KeyUp(uint16_t& key, TShiftState shift);

  // The mouse-over object is shared with the scene's drawing, which claims it for characters
  // and other scene objects; widgets claim it through here, so the manager knows a widget.
  void ClaimMouseOver(Twb_GrBasic* widget);
  void* MouseOverObject() const { return ::MouseOver; }
  Twb_GrBasic* MouseOverWidget() const;
  void ClearMouseOver();
  void* PrevMouseOverObject() const { return prevMouseOver_; }
  Twb_GrBasic* PrevMouseOverWidget() const;

  std::vector<Twb_GrBasic*> ShowQueue;
  std::vector<Twb_GrBasic*> HideQueue;
  std::vector<Twb_GrBasic*> FreeQueue;  // owned
  Twb_GrBasic* Popup = nullptr;
  TVorn_PopForm* DropDown = nullptr;
  Twb_ZOrderList Windows;
  uint8_t ButtonState = 0;
  uint32_t LastMoveTime = 0;
  Twb_GrBasic* Focus = nullptr;
  Twb_Form* Modal = nullptr;
  Twb_GrBasic* RightDragSource = nullptr;
  int32_t WindowCount = 0;
  int32_t& MouseX = ::MouseX;
  int32_t& MouseY = ::MouseY;
  uint8_t ModalFlags = 0;
  bool MapKeyOpen = false;
  bool ShowMapOpen = false;
  uint32_t LastSceneEntryTime = 0;
  // The war map the headquarters-war entries lead to: the NPC talk window sets it before it
  // calls them.
  int32_t TargetMap = 0;
  int32_t GmHqScene = 0;
  int32_t GmHqSeconds = 0;
  std::string GmLastText;
  int32_t GmLastTarget = 0;
  int32_t GmLastValue = 0;
  uint8_t GmLastFunction = 0;
  uint8_t GmLastExtra = 0;
  int32_t DragPicture = 0;

 private:
  void MoveToTop(Twb_GrBasic* window);
  void ForgetMouseOver(const Twb_GrBasic* window);
  void Forget(const Twb_GrBasic* window);

  // Parts of the mouse routing; each answers true when it took the press.
  bool PopupPress(int32_t button, TShiftState shift, int32_t x, int32_t y);
  bool DropDownPress(int32_t button, TShiftState shift, int32_t x, int32_t y);
  bool CommandModePress(int32_t button, TShiftState shift, int32_t x, int32_t y);
  bool PracticeFilter() const;
  bool WorkCursorPress(int32_t button, TShiftState shift, int32_t x, int32_t y);
  void LeftPress(TShiftState shift, int32_t x, int32_t y);
  bool RightPress(TShiftState shift, int32_t x, int32_t y);
  void WalkToGround(int32_t button, TShiftState shift, int32_t x, int32_t y);
  void PressTail(int32_t button, TShiftState shift, int32_t x, int32_t y);
  // Parts of the keyboard routing: the hot keys answer true when the routing ends there.
  bool HotKey(uint16_t key, TShiftState shift);
  bool FunctionKey(uint16_t key, TShiftState shift);
  void PlainKey(uint16_t& key, TShiftState shift);

  // Set when a key press moved the focus to the chat line: the character of that same key is
  // not typed there.
  bool dropNextChar_ = false;

  Twb_GrBasic* mouseOverWidget_ = nullptr;  // the last widget that claimed ::MouseOver
  void* prevMouseOver_ = nullptr;
  Twb_GrBasic* prevMouseOverWidget_ = nullptr;
};

inline Global<Twb_MenuHandler> MenuHandler;
