// The allocation of the seven basic attributes after a rebirth or an attribute pill: a plus and
// a minus per attribute and the free points; what may move depends on the kind the server asked
// for. OK sends the seven values; the server's answer closes the window.
#pragma once

#include <array>
#include <cstdint>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;

class NQVTransmigration : public Twb_Form {
 public:
  static constexpr int32_t kAttributes = 7;

  NQVTransmigration();
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  void ShowModal();
  // The server's opening: attribute k shows and starts from the value.
  void SetValue(int32_t k, uint8_t value);
  void PlusClicked(int32_t k);
  void MinusClicked(int32_t k);
  void ResetClicked();
  void OKClicked();
  void CloseClicked();

  // The band around the starting value that plus and minus keep to.
  static int32_t Band(int32_t base);
  bool PlusInBand(int32_t k) const;
  bool MinusInBand(int32_t k) const;
  // Kinds 5, 6, 7, 9 and 10 get back one free point on reset.
  bool ResetGivesPoint() const;

  std::array<int32_t, kAttributes> values{};
  std::array<int32_t, kAttributes> bases{};
  int32_t freePoints = 0;
  uint8_t kind = 1;
  std::array<Twb_Button*, kAttributes> plusButtons{}, minusButtons{};

 private:
  void ShowStepButtons(bool visible);
};

inline FormGlobal<NQVTransmigration> TransmigrationWindow;

// Made anew, registered and shown modally.
void OpenTransmigration();
void CloseTransmigration();
