// The table games' modal choice: a title and a column of centred choices; a press on a choice
// closes the window and hands its number to the continuation.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/globals.h"
#include "ui/wb_menu.h"

class TWex_SelectForm : public Twb_Form {
 public:
  // (kind, chosen entry 1..n); the kind is always 1
  using TSelectEvent = std::function<void(uint8_t, int32_t)>;

  // Relative to the window's corner.
  struct Entry {
    std::string Text;
    int32_t X = 0, Y = 0, Width = 0, Height = 0;
    uint32_t Color = 0;
  };

  TWex_SelectForm();

  void Paint() override;
  // Only while shown: also picks the entry under the mouse.
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // texts[0] is the title and is never chosen; at most 255 choices follow it.
  void ShowChoices(const std::vector<std::string>& texts, TSelectEvent onSelect);

  bool Shown = false;
  uint8_t Selected = 0;  // 0 none
  TSelectEvent OnSelect;
  std::vector<Entry> Entries;
};

// The one window, made at the kit's setup.
inline Global<TWex_SelectForm> TableGamesSelectForm;
