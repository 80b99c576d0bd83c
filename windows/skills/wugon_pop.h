// The drop-down list of the martial-art creation: kind 1 offers the wizard's entries (with the
// reference arts' levels when it has them), kind 2 the light bar's sounds. A press on a row
// hands the entry's index to its owner; the window manager closes the list on the press.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/wb_listbox.h"

class TVorn_WugonPop : public TVorn_PopForm {
 public:
  static constexpr uint8_t kWizard = 1, kSounds = 2;

  explicit TVorn_WugonPop(uint8_t kind);
  void CreateControls() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The entries and, for reference arts, their levels (empty: none shown).
  void SetEntries(std::vector<std::string> entries, std::vector<uint16_t> levels = {});
  // The visible row (0-based) at a window-relative point; -1 off the rows.
  int32_t RowAt(int32_t x, int32_t y) const;

  uint8_t kind;
  std::vector<std::string> entries;
  std::vector<uint16_t> levels;
  std::function<void(int32_t index)> OnChoose;
};
