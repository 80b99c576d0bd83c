// The special-skill point exchange: the character sheet's frame (portrait, health chart and its
// marker) with the five special skills, whose plus buttons ask to turn learning points into a
// point of that skill. Opened by an NPC service; modal until its close button.
#pragma once

#include <array>
#include <cstdint>

#include "ui/form_global.h"
#include "ui/wb_menu.h"
#include "windows/skills/sheet_chart.h"

class Twb_AddButton;
class Twb_CloseButton;
class Twb_FixedLabel;
class TVorn_ScrollBar;

class Ttal_ExchangePoint : public Twb_Form {
 public:
  static constexpr uint16_t kLeastLearningPoints = 16300;
  static constexpr uint8_t kMostPoints = 80;

  Ttal_ExchangePoint();

  void Paint() override;
  // Drawn from its registration on, visible or not: each draw keeps it focused and modal.
  void Draw(Twb_MenuHandler& handler) override;

  // Focus and modality, while no confirmation dialog is open.
  void KeepModal();
  // Skill i (1..5): refused without learning points or at the skill's maximum, else the
  // confirmation dialog asks, unless it is open already.
  void PlusClicked(int32_t skill);
  void CloseClicked();

  SheetChart Chart;
  Twb_CloseButton* CloseButton = nullptr;
  TVorn_ScrollBar* ScrollBar = nullptr;
  std::array<Twb_AddButton*, 6> PlusButtons{};  // 1..5
  Twb_FixedLabel* NameLabel = nullptr;
};

inline FormGlobal<Ttal_ExchangePoint> ExchangePointWindow;

// NPC service 130, past its checks: made and registered when absent.
void OpenPointExchange();
