// What the home and headquarters arrangement windows share: the tool and the page of their kind
// list, which the list box reads as its owner, and the kind chosen by a line.
#pragma once

#include <cstdint>

#include "ui/paged_list_boxes.h"
#include "ui/wb_menu.h"

class LayoutWorkWindow : public Twb_Form, public PagedListOwner {
 public:
  // The tool is what the list box asks as its request count, a click on a line takes the place
  // tool (0) again, and the selected line's kind is chosen every frame.
  int32_t Page() const override { return page; }
  uint8_t RequestCount() const override { return tool; }
  void ResetRequestCount() override { tool = 0; }
  void SelectEntry(int32_t line) override { SelectKind(line); }

  virtual void SelectKind(int32_t line) = 0;

  uint8_t tool = 0;
  int32_t page = 0;
};
