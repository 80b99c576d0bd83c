// The chat line of a screen that takes the control bar's place at sea: Enter sends the line
// through the control bar's chat (and clears it once the bar took it), two keys walk the bar's
// history.
#pragma once

#include <cstdint>

#include "ui/wb_edit.h"

class TVorn_ShipChatLine final : public Twb_Editor {
 public:
  // `previousKey`, `nextKey`: the keys of the bar's previous and next history line.
  TVorn_ShipChatLine(Twb_GrBasic* parent, uint16_t previousKey, uint16_t nextKey);

  void KeyDown(uint16_t& key, TShiftState shift) override;

 private:
  void Send();
  uint16_t previousKey_, nextKey_;
};
