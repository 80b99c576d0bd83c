// The house command menu (Tmev_PickUpForm) for the housing handler's MenuKind: a small modal
// list of lines through which the owner authorises names, puts up a shop sign, sets furniture
// rights, pays the house tax or disposes of an empty plot. A chosen line closes the menu and
// sends a request, asks first, or hands over to another housing window.
#pragma once

#include <cstdint>
#include <string>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;

class Tmev_PickUpForm final : public Twb_Form {
 public:
  // The contents the handler's MenuKind chooses.
  enum Kind : uint8_t { kAuthorise, kWithdraw, kSign, kFurniture, kHouseTax, kVacantPlot };
  static constexpr uint8_t kKinds = 6;

  // The kind picks the background and the button's place, so it is fixed for the menu's life.
  explicit Tmev_PickUpForm(uint8_t kind);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Focused, which shows it, and modal.
  void Popup();
  // Clears the panel's tax-item flag and frees the menu through the window manager's queue; a
  // menu no longer in the global is left alone.
  void Close();

  // Line i's text ("" for an empty row of the tax list) and the line under a surface point
  // (-1 for none).
  std::string LineText(int32_t line) const;
  int32_t LineAt(int32_t x, int32_t y) const;
  int32_t LineCount() const;

  const uint8_t MenuKind;
  // The own plots listed (entries with a plot number) and the houses among them.
  uint8_t HouseCount = 0;
  uint8_t BuiltHouseCount = 0;
  Twb_Button* CancelButton = nullptr;
};

inline FormGlobal<Tmev_PickUpForm> HouseCommandMenu;

// The opener: the menu of the handler's MenuKind (a menu of another kind is made anew),
// registered when it is not yet, and popped up.
void OpenHouseCommandMenu();
// The own plot list's menu: made (not registered) when the global is empty, given the counts;
// true when this call made it.
bool CreatePickUpMenu(uint8_t plots, uint8_t houses);
void FreePickUpMenu();
void PopupPickUpMenu();
// What a chosen line does, by the menu's kind (house_menu_commands.cpp).
void RunHouseMenuLine(uint8_t kind, int32_t line, bool taxItemUsed);
