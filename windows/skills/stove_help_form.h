// The alchemy stove's help page, opened by using the stove item: how alchemy is learnt, its two
// kinds and the time a composition takes. Its button opens the stove for a role that has learnt
// alchemy.
#pragma once

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;

class Tmev_ExplainForm : public Twb_Form {
 public:
  static constexpr int32_t kLeft = 240, kTop = 30, kWidth = 317, kHeight = 449;

  Tmev_ExplainForm();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void ShowModal();
  // The stove opens when the role has an alchemy kind, else the notice; the help closes.
  void OpenStove();
  void CloseForm();

  Twb_Button* StoveButton = nullptr;
};

inline FormGlobal<Tmev_ExplainForm> StoveHelpWindow;

// The stove item's use: the help made and registered when absent, then shown modal.
void OpenStoveHelp();
