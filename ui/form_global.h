// The global of a window that closes itself from its own buttons or its own drawing: it holds
// the open window, and closing hands the window to the window manager, which frees it at its
// next tick, after the handler that closed it has returned.
#pragma once

#include <memory>
#include <utility>

#include "base/globals.h"
#include "ui/wb_menu.h"

template <class T>
class FormGlobal final : public GlobalBase {
 public:
  template <class... Args>
  T& Create(Args&&... args) {
    window_ = std::make_unique<T>(std::forward<Args>(args)...);
    return *window_;
  }
  void Free() override { window_.reset(); }
  // Empties the global; the manager frees the window later (at once when there is none).
  void FreeLater() {
    T* window = window_.release();
    if (MenuHandler) {
      MenuHandler->FreeLater(window);
    } else {
      delete window;
    }
  }

  T* get() const { return window_.get(); }
  T* operator->() const { return window_.get(); }
  T& operator*() const { return *window_; }
  explicit operator bool() const { return window_ != nullptr; }

 private:
  std::unique_ptr<T> window_;
};

// Shows or hides a window through the window manager, when both exist.
inline void ShowWindow(Twb_GrBasic* window, bool visible) {
  if (MenuHandler && window) MenuHandler->ShowForm(window, visible);
}
