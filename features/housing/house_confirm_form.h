// The housing confirmation window (Tmev_OkCancelForm): one small modal OK/cancel window whose
// lines and OK action follow the housing handler's ConfirmMode - buying the selected plot (0),
// paying a loan instalment of the current house (2), selling to a buy-up stall line (3),
// cancelling an own buy-up line (4) and taking a good back from the own sales stall (5).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;

class Tmev_OkCancelForm final : public Twb_Form {
 public:
  // A text of the window, at its offset from the window's corner.
  struct Line {
    int32_t x = 0, y = 0;
    std::string text;
  };

  // Laid out for the ConfirmMode of this moment; the lines follow the mode while painting.
  Tmev_OkCancelForm();

  // The background and the mode's lines; the base drawing adds the buttons.
  void Paint() override;

  // Focused and modal.
  void Show();
  // The modality ends, the window leaves the window manager and its global empties.
  void Close();
  // The OK button: the mode's checks, its request and, unless a refusal keeps it, the closing.
  void Confirm();
  // What the window shows for the current ConfirmMode; nothing for a mode it does not know.
  std::vector<Line> Lines() const;

  Twb_Button* OkButton = nullptr;
  Twb_Button* CancelButton = nullptr;
};

inline FormGlobal<Tmev_OkCancelForm> HousingConfirmForm;

// The window made and registered when absent, then shown.
void OpenHousingConfirm();
