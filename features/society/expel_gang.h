// The expel window, TTal_ExpelGang: an officer types the name of the member to expel, or asks
// the server for the list of all members and picks from it.
#pragma once

#include <cstdint>
#include <string>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Editor;
class Twb_ModalButton;

class TTal_ExpelGang : public Twb_Form {
 public:
  TTal_ExpelGang();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Made and registered when none is open, then focused and modal.
  static void Open();
  void Show();
  void Confirm();
  void Close();

  Twb_ModalButton* OkButton = nullptr;
  Twb_ModalButton* CancelButton = nullptr;
  Twb_Editor* NameEditor = nullptr;
  int32_t Background = -1;
};

inline FormGlobal<TTal_ExpelGang> ExpelGang;
