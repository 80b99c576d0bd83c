// The growth points window: the selected pet's points are spent on learning, strength,
// stamina and speed with plus and minus buttons; OK sends the points added to each.
#pragma once

#include <array>
#include <cstdint>

#include "ui/wb_menu.h"

class Tvwo_PetPointForm : public Twb_Form {
 public:
  static constexpr int32_t kAttributes = 4;  // learning, strength, stamina, speed
  static constexpr uint8_t kLimit = 200;

  Tvwo_PetPointForm();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  void Refresh();
  void Open();
  // Clears the modality and hides the window; nothing is written back.
  void Close();
  void Raise(int32_t attribute);
  void Lower(int32_t attribute);
  // [151][18] with [attribute:1][points added:1] per changed attribute, then Close.
  void Confirm();

  uint8_t PointsLeft = 0;
  std::array<uint8_t, kAttributes> Was{};
  std::array<uint8_t, kAttributes> Set{};
};
