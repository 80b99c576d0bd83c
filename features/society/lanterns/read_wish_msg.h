// The read-a-wish window, Tmev_ReadWishMsg: the wish hung on one lantern, closed by a press
// anywhere on it.
#pragma once

#include <cstdint>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Tmev_ReadWishMsg : public Twb_Form {
 public:
  Tmev_ReadWishMsg();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Made and registered when none is open, then ShowWish.
  static void ShowWishOf(uint8_t lantern);
  // Keeps the lantern 1..36, focuses the window and makes it modal.
  void ShowWish(uint8_t lantern);
  void Close();

  uint8_t Lantern = 0;
  int32_t Background = -1;
};

inline FormGlobal<Tmev_ReadWishMsg> ReadWishMsg;
