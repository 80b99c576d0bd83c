// The drop-down lists of the travel windows: rows of texts 20 pixels apart, the row under the
// mouse lit, a click picks a row (the window manager closes the list on any press).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/wb_listbox.h"

class TVorn_CartListPop : public TVorn_PopForm {
 public:
  // The list's own bounds; the rows start `rowsTop` pixels below its top.
  TVorn_CartListPop(int32_t left, int32_t top, int32_t rowsTop);

  void CreateControls() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void SetRows(std::vector<std::string> rows);
  // The row of the list under the mouse; -1 off the rows.
  int32_t RowAtMouse() const;

  std::vector<std::string> Rows;
  // The owner's answer to a picked row: false keeps the selection the list had. Without it
  // every pick is taken.
  std::function<bool(int32_t row)> OnPick;

 private:
  int32_t rowsTop_;
};
