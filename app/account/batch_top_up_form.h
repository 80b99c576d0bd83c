// The batch top-up window shown in the game's own window: the card input, the start and stop
// buttons and the result lines of the TForm4 model, over the game like any other window.
#pragma once

#include <cstdint>

#include "base/globals.h"
#include "ui/wb_menu.h"

class Tvwo_GeneralMemo;
class Twb_CloseButton;

class Twb_BatchTopUpForm : public Twb_Form {
 public:
  Twb_BatchTopUpForm();
  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void SetVisible(bool visible) override;

  // The model's buttons: 1 start, 2 stop; 0 for a point on neither.
  int32_t ButtonAt(int32_t x, int32_t y) const;

  Tvwo_GeneralMemo* CardMemo = nullptr;
  Twb_CloseButton* CloseButton = nullptr;
};

inline Global<Twb_BatchTopUpForm> BatchTopUpForm;

// The assistant's menu item: registers the window when needed and shows it.
void ShowBatchTopUp();
