// The drop-down of friend names that fills a name editor: eight rows of the friend list, the
// kit's scroll buttons and thumb; a clicked row's entry goes to OnPick.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/wb_listbox.h"

class Tmev_SearchFriPop : public TVorn_PopForm {
 public:
  static constexpr int32_t kVisibleRows = 8;
  explicit Tmev_SearchFriPop(std::vector<std::string> names);

  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // The row under the point relative to the pop-up; -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;

  std::vector<std::string> Names;
  TIdEvent OnPick;
  bool KeyedBackground = true;
};
