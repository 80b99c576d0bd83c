// The small three-mode OK/cancel dialog: mode 0 asks to raise one of five resistance
// attributes, mode 1 shows the pet's two battle settings as lines a click flips, mode 2 asks
// whether to gamble the slot machine's prize on high or low. One at a time; a caller that finds
// it open reuses it.
#pragma once

#include <cstdint>
#include <string>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;

class Ttal_OkCancelForm : public Twb_Form {
 public:
  static constexpr int32_t kTextLeft = 26, kTextTop = 25, kLineStep = 20;

  Ttal_OkCancelForm();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Stores mode and value; mode 2 lets go of the slot machine's hold. Focused and modal.
  void Setup(uint8_t mode, int32_t value);
  // Mode 1: the line under the pointer flips its flag of the control bar.
  void ToggleLine();
  // Sends the mode's request, then closes.
  void Confirm();
  // Mode 1 puts the flags saved at opening back, mode 2 holds the slot machine again; the
  // dialog leaves the window manager and its global.
  void Close();

  // The question of mode 0 or 2, or the text of line 0 / 1 of mode 1.
  std::string LineText(int32_t line) const;
  // The mode-1 line under the screen point, or -1.
  int32_t LineAt(int32_t x, int32_t y) const;

  uint8_t DialogMode = 0;
  int32_t DialogValue = 0;
  uint8_t SavedReinforce = 0;
  uint8_t SavedActive = 0;
  Twb_Button* OkButton = nullptr;
  Twb_Button* CancelButton = nullptr;
  Twb_Button* CloseButton = nullptr;
};

inline FormGlobal<Ttal_OkCancelForm> PetSettingsDialog;

// Makes and registers the dialog when it is not open; the dialog either way.
Ttal_OkCancelForm& OpenPetSettingsDialog();
// Item use of the reinforcement items: the control bar's flags saved, then mode 1.
void AskPetReinforcement();
