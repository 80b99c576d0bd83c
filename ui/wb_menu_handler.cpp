// The window manager: registration, focus, modality, the show, hide and free queues, and the
// drawing of every window with the hint and the dragged item icon.
#include <algorithm>
#include <exception>
#include <utility>

#include "ui/kit_clock.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/kit_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_listbox.h"
#include "ui/wb_menu.h"

namespace {

// Takes out every occurrence, so a widget queued more than once is gone after one call; an absent
// widget changes nothing.
void Erase(std::vector<Twb_GrBasic*>& queue, const Twb_GrBasic* widget) {
  queue.erase(std::remove(queue.begin(), queue.end(), widget), queue.end());
}

}  // namespace

Twb_MenuHandler::~Twb_MenuHandler() {
  // The queue is moved out before the loop, so a window whose destructor queues something cannot
  // alter the vector being walked.
  for (Twb_GrBasic* window : std::exchange(FreeQueue, {})) {
    RemoveForm(window);
    delete window;
  }
}

// No duplicate check is made here; Forget therefore repeats RemoveForm until the window is no
// longer registered.
void Twb_MenuHandler::AddForm(Twb_GrBasic* window) {
  Windows.Add(window);
  ++WindowCount;
}

void Twb_MenuHandler::RemoveForm(Twb_GrBasic* window) {
  // A removed window is freed soon after: nothing of the manager may still point at it.
  if (window && Popup == window) SetPopup(nullptr);
  if (window && DropDown == window) SetDropDown(nullptr);
  CancelShow(window);
  CancelHide(window);
  // The slots and queues above are cleaned even for a window that was never registered; the count,
  // focus and mouse-over below change only for a registered one.
  if (!IsRegistered(window)) return;
  Windows.Remove(window);
  --WindowCount;
  // Contains is true for nullptr, so without a focus this merely stores nullptr again.
  if (window->Contains(Focus)) Focus = nullptr;
  ForgetMouseOver(window);
}

// A scene object under the mouse is no widget of the window.
void Twb_MenuHandler::ForgetMouseOver(const Twb_GrBasic* window) {
  // The null check is essential: Contains answers true for nullptr, so without it a scene object's
  // claim on the mouse-over would be wiped as if it were this window's child.
  if (Twb_GrBasic* over = MouseOverWidget(); over && window->Contains(over)) ClearMouseOver();
  if (Twb_GrBasic* prev = PrevMouseOverWidget(); prev && window->Contains(prev)) {
    prevMouseOver_ = nullptr;
    prevMouseOverWidget_ = nullptr;
  }
}

// An unregistered window is not made visible or hidden here, but a hide request still takes focus,
// mouse-over and modality away from it.
void Twb_MenuHandler::ShowForm(Twb_GrBasic* window, bool visible) {
  if (!window) return;
  if (IsRegistered(window)) window->SetVisible(visible);
  if (visible) return;
  if (window->Contains(Focus)) {
    Focus = nullptr;
    // Clearing the window's flag also clears that of its direct children, so a focused child loses
    // it without being called.
    window->SetFocused(false);
  }
  if (MouseOverWidget() == window) ClearMouseOver();
  // Hiding the modal window ends its modality directly; DismissModal is not called on this path.
  if (Modal == window) {
    ModalFlags = 0;
    Modal = nullptr;
  }
}

void Twb_MenuHandler::MoveToTop(Twb_GrBasic* window) {
  Windows.BringToFront(Windows.IndexOf(window));
}

// Returns the previous focus. The registered window that holds the widget is shown and raised as a
// side effect; a widget in no registered window still becomes the focus, but its SetFocused is not
// called.
Twb_GrBasic* Twb_MenuHandler::SetFocus(Twb_GrBasic* widget) {
  Twb_GrBasic* previous = Focus;
  // Setting the same focus again neither shows nor raises the window, so callers that need it
  // visible must do that themselves, as Tick does.
  if (widget == Focus) return previous;
  if (Focus) Focus->SetFocused(false);
  if (widget) {
    for (int32_t i = Windows.Count() - 1; i >= 0; --i) {
      Twb_GrBasic* window = Windows.Get(i);
      if (!window->Contains(widget)) continue;
      window->SetVisible(true);
      MoveToTop(window);
      widget->SetFocused(true);
      break;
    }
  }
  Focus = widget;
  return previous;
}

void Twb_MenuHandler::FocusMouseOver() {
  if (static_cast<void*>(Focus) == MouseOverObject()) return;
  if (Focus) Focus->SetFocused(false);
  Twb_GrBasic* over = MouseOverWidget();
  // A scene object under the mouse is no widget, so pressing on the scene drops the focus.
  if (!over) {
    Focus = nullptr;
    return;
  }
  for (int32_t i = Windows.Count() - 1; i >= 0; --i) {
    Twb_GrBasic* window = Windows.Get(i);
    if (!window->Contains(over)) continue;
    MoveToTop(window);
    over->SetFocused(true);
    Focus = over;
    return;
  }
}

// A new window dismisses the current one only if their flags share a bit. With ModalFlags 1, flags
// 3 gives 3 & 1 = 1 and DismissModal runs; flags 2 gives 0 and the old window is replaced without
// a call. Flags 0 end modality whatever window is passed.
void Twb_MenuHandler::SetModal(uint8_t flags, Twb_Form* window) {
  if ((flags & ModalFlags) != 0 && Modal) {
    // Modal is emptied before DismissModal runs, so a handler that hides its window finds the
    // modality already gone.
    Twb_Form* dismissed = std::exchange(Modal, nullptr);
    ModalFlags = 0;
    dismissed->DismissModal();
  }
  Reach<SkillsPort>().ApplyPracticeRule(window);
  ModalFlags = flags;
  Modal = flags != 0 ? window : nullptr;
}

void Twb_MenuHandler::ShowLater(Twb_GrBasic* window) {
  ShowQueue.push_back(window);
}
void Twb_MenuHandler::HideLater(Twb_GrBasic* window) {
  HideQueue.push_back(window);
}

void Twb_MenuHandler::FreeLater(Twb_GrBasic* window) {
  // Queued twice, it would be freed twice.
  if (window && std::find(FreeQueue.begin(), FreeQueue.end(), window) == FreeQueue.end()) {
    FreeQueue.push_back(window);
  }
}

void Twb_MenuHandler::CancelShow(Twb_GrBasic* widget) {
  Erase(ShowQueue, widget);
}
void Twb_MenuHandler::CancelHide(Twb_GrBasic* window) {
  Erase(HideQueue, window);
}

// The old pop-up disappears at once, while the new one waits in the show queue until the next
// Tick, which also gives it the focus.
void Twb_MenuHandler::SetPopup(Twb_GrBasic* window) {
  if (Popup) Popup->SetVisible(false);
  Popup = window;
  if (window) ShowLater(window);
}

void Twb_MenuHandler::SetDropDown(TVorn_PopForm* window) {
  if (DropDown) DropDown->SetVisible(false);
  DropDown = window;
  if (window) ShowLater(window);
}

// Forgetting the previous mouse-over as well means no MouseLeave fires for it afterwards.
// Registered windows, the queues and the pop-up and drop-down slots are left as they are.
void Twb_MenuHandler::Reset() {
  prevMouseOver_ = nullptr;
  prevMouseOverWidget_ = nullptr;
  ClearMouseOver();
  if (Focus) Focus->SetFocused(false);
  Focus = nullptr;
  ModalFlags = 0;
  Modal = nullptr;
}

void Twb_MenuHandler::SetMousePos(int32_t x, int32_t y) {
  // Only a real change of position restarts the rest time that DrawAll measures before it shows a
  // hint.
  if (x != MouseX || y != MouseY) LastMoveTime = MainLoopClock;
  MouseX = x;
  MouseY = y;
}

// A freed window must leave no reference behind in the manager.
void Twb_MenuHandler::Forget(const Twb_GrBasic* window) {
  while (IsRegistered(window)) RemoveForm(const_cast<Twb_GrBasic*>(window));
  // RemoveForm leaves Modal alone, so it is cleared here, also when the modal window is a
  // descendant of the one being freed.
  if (Modal && window->Contains(Modal)) {
    Modal = nullptr;
    ModalFlags = 0;
  }
  // The null test comes first because Contains is true for nullptr; the parameter is generic
  // because the slots have different pointer types.
  const auto clear = [window](auto*& reference) {
    if (reference && window->Contains(reference)) reference = nullptr;
  };
  clear(Popup);
  clear(DropDown);
  clear(RightDragSource);
  clear(Focus);
  ForgetMouseOver(window);
  Erase(ShowQueue, window);
  Erase(HideQueue, window);
}

// Hides run first, then shows, then frees. A window queued for both hiding and showing therefore
// ends up visible, and one queued for freeing is still alive while the other two queues are worked
// off.
void Twb_MenuHandler::Tick() {
  // Requests made while the queues are emptied wait for the next tick.
  for (Twb_GrBasic* window : std::exchange(HideQueue, {})) {
    if (window) ShowForm(window, false);
  }
  for (Twb_GrBasic* widget : std::exchange(ShowQueue, {})) {
    if (!widget) continue;
    SetFocus(widget);
    // SetFocus returns early when the widget already has the focus, and otherwise shows only the
    // enclosing window, so the widget itself is made visible here.
    widget->SetVisible(true);
  }
  for (Twb_GrBasic* window : std::exchange(FreeQueue, {})) {
    // Must precede the delete, since Forget calls Contains on the window to find references to its
    // descendants.
    Forget(window);
    delete window;
  }
}

void Twb_MenuHandler::DrawAll() {
  // Drawing from bottom to top leaves the mouse-over with the topmost widget, which the hint code
  // below then reads for this same frame.
  for (int32_t i = 0; i < Windows.Count(); ++i) Windows.Get(i)->Draw(*this);
  Reach<ChatPort>().DrawNoteOverlay();
  Twb_GrBasic* over = MouseOverWidget();
  // The mouse must have rested for more than 400 clock units: after a move at 1000, a clock of
  // 1400 shows nothing and 1401 shows the hint. An open pop-up or a carrying cursor suppresses it.
  if (!Popup && MainLoopClock - LastMoveTime > 400 && !Reach<KitPort>().CursorCarries() && over &&
      over->ShowHintFlag) {
    over->ShowHint();
  }
  if (RightDragSource && Reach<ItemsPort>().DragsItemIcon(RightDragSource)) {
    DrawKitItemIcon(MouseX - 18, MouseY - 18, DragPicture, true);
  }
  // Reset in every frame, so the picture has to be set again before the next frame's icon is
  // drawn.
  DragPicture = 0;
}

void Twb_MenuHandler::FireMouseEnterLeave() {
  // The raw pointers are compared, so moving from a widget to a scene object counts as a change
  // and fires only the widget's leave.
  if (::MouseOver != prevMouseOver_ && (ButtonState & kHeldOnWidget) == 0) {
    try {
      if (Twb_GrBasic* previous = PrevMouseOverWidget()) previous->MouseLeave();
      if (Twb_GrBasic* over = MouseOverWidget()) over->MouseEnter();
    } catch (const std::exception&) {
      // A failing enter or leave handler only loses its own event.
    }
  }
  prevMouseOver_ = ::MouseOver;
  prevMouseOverWidget_ = MouseOverWidget();
  // Drawing claims the mouse-over afresh, so an object that is no longer drawn cannot stay under
  // the mouse.
  ClearMouseOver();
}

void Twb_MenuHandler::ClaimMouseOver(Twb_GrBasic* widget) {
  ::MouseOver = widget;
  // Both pointers are set together. The scene writes only the global one, and the resulting
  // mismatch is how MouseOverWidget recognises that a widget's claim was overwritten.
  mouseOverWidget_ = widget;
}

// Returns the widget only while the global pointer still equals it; a scene object yields nullptr
// and is never treated as a widget.
Twb_GrBasic* Twb_MenuHandler::MouseOverWidget() const {
  return mouseOverWidget_ && ::MouseOver == static_cast<void*>(mouseOverWidget_) ? mouseOverWidget_
                                                                                 : nullptr;
}

void Twb_MenuHandler::ClearMouseOver() {
  ::MouseOver = nullptr;
  mouseOverWidget_ = nullptr;
}

Twb_GrBasic* Twb_MenuHandler::PrevMouseOverWidget() const {
  return prevMouseOverWidget_ && prevMouseOver_ == static_cast<void*>(prevMouseOverWidget_)
             ? prevMouseOverWidget_
             : nullptr;
}
