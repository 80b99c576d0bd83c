// Catches the message boxes a test's code shows, instead of showing them.
#pragma once

#include <string>
#include <vector>

#include "platform/sysinfo.h"

// Records the message boxes shown while it lives.
class ShownBoxes {
 public:
  ShownBoxes() {
    texts_ = &texts;
    platform::SetMessageBoxHook([](const std::string& text) { texts_->push_back(text); });
  }
  ~ShownBoxes() {
    platform::SetMessageBoxHook(nullptr);
    texts_ = nullptr;
  }
  ShownBoxes(const ShownBoxes&) = delete;
  ShownBoxes& operator=(const ShownBoxes&) = delete;

  std::vector<std::string> texts;

 private:
  static inline std::vector<std::string>* texts_ = nullptr;
};
