// The shark's attribute-points window (TWex_SharkPoint): free points distributed over strength,
// speed, stamina and burst, or the attributes reshaped by a pill within its limits.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class TWex_SharkPoint final : public Twb_Form {
 public:
  enum Mode : uint8_t { kFreePoints = 0, kQiankunPill = 1, kResetPill = 2 };
  // Strength, speed, stamina, burst, then the free points.
  using Values = std::array<uint8_t, 5>;
  static constexpr size_t kPointsAt = 4;

  TWex_SharkPoint();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  void Open(uint8_t mode, uint8_t allowance, const std::string& itemText);
  void Plus(size_t i);
  void Minus(size_t i);
  void Confirm();
  // Close and cancel.
  void Close();

  Values Initial{};
  Values Current{};
  int32_t PointsLeft = 0;
  uint8_t Mode = kFreePoints;
  uint8_t Allowance = 0;
  std::string ItemText;
  std::string Title;
  bool Confirmed = false;

 private:
  // A pill's reset keeps each attribute within a share of where it began.
  bool WithinResetLimit(size_t i, bool raising) const;

  int32_t background_ = -1;
};

inline FormGlobal<TWex_SharkPoint> SharkPoints;

// The window made and registered on first use, then opened.
void OpenSharkPoints(uint8_t mode, uint8_t allowance, const std::string& itemText);
