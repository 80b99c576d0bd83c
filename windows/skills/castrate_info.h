// The warning page before self-castration: confirm leads to the password confirmation, cancel
// closes the page.
#pragma once

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Tmev_CastrateInfo : public Twb_Form {
 public:
  Tmev_CastrateInfo();
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  void ShowModal();
  void ConfirmClicked();
  void CloseForm();
};

inline FormGlobal<Tmev_CastrateInfo> CastrateInfoWindow;

// Created once, registered and shown modally.
void OpenCastrateInfo();
