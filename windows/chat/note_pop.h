// The selection list's companion pop-up: a scrollable column of text lines that a list kind
// fills and opens while the mouse rests on one of its lines.
#pragma once

#include <string>
#include <vector>

#include "ui/wb_listbox.h"

class TValentNotePop : public TVorn_PopForm {
 public:
  TValentNotePop();

  // The base's arrows and thumb, re-placed and re-pictured for this window.
  void CreateControls() override;
  void Draw(Twb_MenuHandler& handler) override;

  std::vector<std::string> Notes;
};
