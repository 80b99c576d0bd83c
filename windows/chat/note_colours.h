// The chat colours of eight channels of the message log: the channel window lists them, each in
// its colour, with a reset; a channel opens the colour picker with its palette and three number
// fields (red 0-31, green 0-63, blue 0-31).
#pragma once

#include <array>
#include <cstdint>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_CloseButton;
class Twb_Editor;
class Twb_ModalButton;

class TVorn_SetNoteColor : public Twb_Form {
 public:
  static constexpr int32_t kSlots = 8;

  TVorn_SetNoteColor();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void Open();
  void Close();
  // Every slot takes its default colour.
  void ResetColours();
  // The slot row under the mouse, -1 for none.
  int32_t SlotAtMouse() const;

  int32_t ChosenSlot = -1;
  Twb_CloseButton* CloseButton = nullptr;
};

class TVorn_SelectColor : public Twb_Form {
 public:
  TVorn_SelectColor();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void Open(int32_t slot);
  void Accept();
  void Close();
  // The fields show the chosen colour's components.
  void ShowComponents();
  // Per field: a value past its range empties it; a changed one rebuilds the colour, an empty
  // field counting 0.
  void ReadFields();

  int32_t Slot = 0;
  uint16_t Colour = 0;
  uint8_t Red = 0, Green = 0, Blue = 0;
  std::array<Twb_Editor*, 3> Fields{};
  Twb_ModalButton* OkButton = nullptr;
  Twb_ModalButton* CancelButton = nullptr;
};

inline FormGlobal<TVorn_SetNoteColor> SetNoteColor;
inline FormGlobal<TVorn_SelectColor> SelectColor;

// The name pop-up's third item: creates, registers and opens the channel window.
void OpenNoteColours();
