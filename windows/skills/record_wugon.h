// The list of the arts the server has on record for the role, with their levels. Filling it
// reports to the server every recorded art the role no longer holds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/form_global.h"
#include "ui/scroll_form.h"

class TVorn_RecordWugon : public TVorn_ScrollForm {
 public:
  static constexpr int32_t kRows = 10;

  TVorn_RecordWugon();
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void CloseClicked() override;

  // Records of [art:2][level:2]; a trailing part of a record is ignored.
  void ShowRecords(std::string_view payload);
  // The drawn row (0-based) at a window-relative point; -1 off the rows.
  int32_t RowAt(int32_t x, int32_t y) const;

  std::vector<std::string> names;
  std::vector<uint16_t> levels;
  int32_t trackPicture = -1;
};

inline FormGlobal<TVorn_RecordWugon> RecordWugonWindow;

// Creates and registers the window and fills it.
void OpenRecordedArts(std::string_view payload);
