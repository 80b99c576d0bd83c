// The shared ten-line hint window of the mall: shown modal, centred on the mouse and kept on the
// screen, closed by its own button.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "ui/wb_menu.h"

class Twb_Button;

inline constexpr size_t kHintLines = 10;
inline constexpr size_t kHintLineBytes = 128;

class TWex_ShowHint : public Twb_Form {
 public:
  TWex_ShowHint();

  void Paint() override;
  // Only while shown: the lines, then the close button.
  void Draw(Twb_MenuHandler& handler) override;

  // Creates and registers the one window on first use, then shows the lines (the first ten,
  // each cut to 128 bytes).
  static void ShowLines(const std::vector<std::string>& lines);

  bool Shown = false;
  uint8_t FirstLine = 0, LastLine = 0;
  Twb_Button* CloseButton = nullptr;
  std::vector<std::string> Lines;
};

inline Global<TWex_ShowHint> ShowHintForm;
