// The invitation aboard (TVorn_InvitManGetOnShip): before leaving port the captain picks other
// players on the map to sail with him. The window lists numbered places by ship type and the
// names of those who accepted; OK goes on to the crew allotment, or asks whether to sail alone;
// cancel sends every accepted player off the ship again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;

// The numbered places a ship type offers: 1 for types 2 and 7, 3 for 3, 4 for 4, 6 for 5 and 6,
// none for the others.
uint8_t InvitationPlaces(int32_t shipType);

class TVorn_InvitManGetOnShip final : public Twb_Form {
 public:
  TVorn_InvitManGetOnShip();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Takes the places of the panel's ship type, focuses and becomes modal.
  void Open();
  void CloseWindow();
  void OkClicked();
  void CancelClicked();
  // The cursor's pick: the man under the mouse is invited unless a rule refuses him.
  void InvitePicked();
  void DismissConfirmed(bool confirmed, const std::string& name);
  void SailConfirmed(bool confirmed);
  // 0: modal again; 1: on to the crew allotment.
  void Proceed(uint8_t flag);

  // The accepted names, kept in order of arrival; a name is listed once.
  void AddName(const std::string& name);
  void RemoveName(const std::string& name);

  int32_t ShipType = 0;
  uint8_t Places = 0;
  std::vector<std::string> Names;
  Twb_Button* OkButton = nullptr;
  Twb_Button* CancelButton = nullptr;

 private:
  int32_t background_ = -1;
};

inline FormGlobal<TVorn_InvitManGetOnShip> InvitManGetOnShip;

// Created, registered and opened unless one exists.
void OpenInvitManGetOnShip();
