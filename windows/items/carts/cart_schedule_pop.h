// The line list of the timetable window: a drop-down of entry texts shown ten to a page, with
// two buttons that turn the page; a click picks the entry under the mouse.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/wb_listbox.h"

class TVorn_CartSchedulePop : public TVorn_PopForm {
 public:
  static constexpr int32_t kPageRows = 10;

  TVorn_CartSchedulePop();

  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // New entries, shown from the first page.
  void SetEntries(std::vector<std::string> entries);
  // Moves one page back or on, within the entries.
  void TurnPage(int32_t step);
  // The entry under the mouse; -1 off the entries.
  int32_t EntryAtMouse() const;

  std::vector<std::string> Entries;
  int32_t Page = 0;
  std::function<void(int32_t entry)> OnPick;
};
